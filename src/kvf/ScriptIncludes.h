#pragma once
// The files a resource script includes: how one is found and read from the disk (the file
// input, which a caller may replace), the options of where to look, and the reader that follows
// the #include lines of a script and records the preprocessor lines of each file it reads.
#include "kvf/ScriptError.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// Larger included files are not read: no header of a real script comes near.
constexpr size_t kIncludedFileLimit = 16u << 20;

struct IncludedFile
{
    enum class Status { Read, Missing, TooLarge };
    Status status = Status::Missing;
    std::string bytes;    // when read
    // The file's own path, the same for any path to it (read twice, a file counts once); the
    // files it includes are looked for in its folder. Empty: the path it was read by.
    std::string identity;
    // When set, bytes is empty and load reads them, once the file is known to be new to the
    // reading (a file included again is known by its identity alone); none when they cannot
    // be read.
    std::function<std::optional<std::string>()> load;
};

// Finds a regular file of the disk of at most kIncludedFileLimit bytes, which its load reads.
// A name not found as written is looked for without regard to ASCII case, folder by folder, as
// scripts written on Windows name their files in any case.
IncludedFile FindIncludedFile(const std::string &path);

struct IncludeOptions
{
    // The script's own path: its folder is searched first ("" for the current folder).
    std::string scriptPath;
    // Then these folders, in order.
    std::vector<std::string> folders;
    // How a file is found and read; FindIncludedFile when not set.
    std::function<IncludedFile(const std::string &path)> read;
};

namespace rc {

class Defines;
class Includer;

// Reads the files a script includes: each one's #define, #undef and conditional lines are
// recorded as if they stood at the #include. Standard headers of the system are not read (the
// names a dialog takes from them are known); a file is read once; what cannot be read is a warning.
class IncludeReader
{
public:
    IncludeReader(Defines &defines, const IncludeOptions &options, std::vector<ScriptWarning> &warnings);
    ~IncludeReader();
    // Where the script's own lexer hands its #include lines and warnings.
    Includer &Script();

private:
    class Scope;
    void include(const Scope &from, std::string_view target, size_t line, size_t offset);
    void warn(size_t file, size_t line, std::string message);

    Defines &m_defines;
    const IncludeOptions &m_options;
    std::vector<ScriptWarning> &m_warnings;
    std::unique_ptr<Scope> m_script;
    std::vector<std::string> m_open; // the files being read, outermost first, by identity
    std::set<std::string> m_read;    // every file read, by identity
    size_t m_bytes = 0;              // read so far
};

} // namespace rc

} // namespace kvf
