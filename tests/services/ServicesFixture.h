#pragma once
// The game flow with the stand-in services of a real run: their worker threads moved on with
// the game's clock, and their files in the test's data directory.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "flow/FlowFixture.h"
#include "sdk/SdkPump.h"

class ServicesFixture : public FlowFixture {
protected:
    ServicesFixture() { scene().CreateObject("SdkPump").AddComponent<sdk::SdkPump>(); }

    // Every line of a service file of the data directory, parsed.
    std::vector<nlohmann::json> JsonLines(const std::string& file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dataDir.path() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    nlohmann::json JsonFile(const std::string& file) const {
        std::ifstream in(dataDir.path() / file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
        std::filesystem::path path = dataDir.path() / name;
        std::ofstream(path) << text;
        return path;
    }
};
