#pragma once
// The rows of a validation, one per level, as text for a terminal and as a Markdown table.
#include <string>
#include <vector>

#include "LevelRun.h"

namespace ValidationTable {

std::string Header();
std::string Row(const LevelRunResult& result);
std::string Markdown(const std::vector<LevelRunResult>& results);
// "68 of 69 levels completed; 2714 s of play took 31.2 s (87 times real time)".
std::string Summary(const std::vector<LevelRunResult>& results, double wallSeconds);

}  // namespace ValidationTable
