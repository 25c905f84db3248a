// The resource-script reader's error and the "file:line: message" form of its messages.
#include "kvf/ScriptError.h"

namespace kvf {

ScriptError::ScriptError(const std::string &message, size_t line) : std::runtime_error(message), m_line(line) {}

std::string LocatedMessage(std::string_view fileName, size_t line, std::string_view message)
{
    std::string text(fileName);
    if (line > 0)
        text += ':' + std::to_string(line);
    text += ": ";
    text += message;
    return text;
}

} // namespace kvf
