#pragma once
// What the resource-script reader says of a script: the error that stops a reading, the
// warnings of what it passed over or left out, and the "file:line: message" form they are
// shown in.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvf {

// A resource script that cannot be read, or a dialog of it that cannot be imported. what() is
// the message alone ("unterminated string"); line() is the 1-based line it is about, or 0 when
// it is about the whole file.
class ScriptError : public std::runtime_error
{
public:
    ScriptError(const std::string &message, size_t line);
    size_t line() const { return m_line; }

private:
    size_t m_line;
};

// "file:12: message", or "file: message" for line 0: the form of the headless modes' messages.
std::string LocatedMessage(std::string_view fileName, size_t line, std::string_view message);

// Something the reader passed over or left out. file is empty for the script itself, else the
// path an included file was read from; line is 1-based, 0 for the whole file.
struct ScriptWarning
{
    std::string file;
    size_t line = 0;
    std::string message;
    // The control of the line was left out, as it could not be read (counted in unreadable).
    bool controlLeftOut = false;
};

} // namespace kvf
