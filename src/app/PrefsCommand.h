#pragma once
// `tumbletot prefs ...`: reads and edits the player's settings from the command line.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "prefs": {"list"}, {"get", KEY}, {"set", KEY, "int"|"string",
// VALUE} or {"delete", KEY}; set and delete save at once. `list` prints "KEY\tKIND\tVALUE"
// lines sorted by key, `get` the value alone. Returns the exit status: 0 done, 1 `get` of a
// missing key, 2 a malformed command or a store that cannot be used (one line on `err`).
// Log lines of the store go to `err` meanwhile, so `out` stays clean for scripts.
int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err);
