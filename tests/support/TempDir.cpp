/*
 * Creates a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumbletot-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
