// The store-page opener hands the URI to the desktop's opener with an environment that holds
// none of the game's secrets, so neither it nor what it launches sees the SDK key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/SecretVariables.h"
#include "app/UriOpener.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// An xdg-open of our own, first on the path, that writes down the environment it was given.
class FakeOpener {
public:
    FakeOpener() {
        const fs::path script = dir.path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nenv > '" << dumped().string() << ".part'\nmv '"
                              << dumped().string() << ".part' '" << dumped().string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* path = getenv("PATH");
        previousPath = path ? path : "";
        setenv("PATH", (dir.path().string() + ":" + previousPath).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", previousPath.c_str(), 1); }

    fs::path dumped() const { return dir.path() / "environment"; }
    // The environment the opener saw, once it has run.
    std::string Environment() const {
        for (int tries = 0; tries < 500 && !fs::exists(dumped()); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dumped());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TempDir dir;
    std::string previousPath;
};

TEST(StorePageOpenerTest, RunsWithoutTheSdkKey) {
    FakeOpener opener;
    setenv(SecretVariables::mediationSdkKey, "0123456789abcdef", 1);
    setenv("TUMBLETOT_KEPT", "yes", 1);
    OpenWithDesktop("market://details?id=com.example.tumbletot");
    const std::string environment = opener.Environment();
    unsetenv(SecretVariables::mediationSdkKey);
    unsetenv("TUMBLETOT_KEPT");

    ASSERT_THAT(environment, HasSubstr("TUMBLETOT_KEPT=yes")) << "the rest is passed on";
    EXPECT_THAT(environment, Not(HasSubstr("0123456789abcdef")));
    EXPECT_THAT(environment, Not(HasSubstr(SecretVariables::mediationSdkKey)));
}

}  // namespace
