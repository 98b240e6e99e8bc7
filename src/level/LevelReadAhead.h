#pragma once
// Level files read and parsed on a worker thread while a level plays, so that starting the next
// level, or the same one again, costs only its build. A copy is used only while the file's stamp
// is unchanged; the caller reports what the read found (missing file, warnings, errors) as if it
// had read the file then.
#include <future>
#include <optional>
#include <string>

#include "level/LevelFileReader.h"

class LevelReadAhead {
public:
    struct Read {
        bool found = false;  // false: there is no such file
        LevelFileReader::Result result;
    };

    LevelReadAhead() = default;
    LevelReadAhead(const LevelReadAhead&) = delete;
    LevelReadAhead& operator=(const LevelReadAhead&) = delete;
    ~LevelReadAhead();

    // Starts reading `name` in the background; the copy taken last is kept as well.
    void Start(const std::string& name);
    // The read of `name`: the copy read ahead or taken last if it is still the file's, else read
    // now. It stands until the next call.
    const Read& Take(const std::string& name);
    // The level read ahead for `name`, if the read found one, waiting for the read. It tells
    // what is coming and is not checked against the file: Take gives what is played.
    const LevelData* Peek(const std::string& name);

private:
    struct Copy {
        std::string name;
        std::optional<std::string> stamp;
        Read read;
    };

    static Copy ReadNow(const std::string& name, std::optional<std::string> stamp);
    static bool Fresh(const std::optional<Copy>& copy, const std::string& name,
                      const std::optional<std::string>& stamp);
    void Finish();

    std::future<Copy> pending_;
    std::optional<Copy> ahead_, last_;
};
