#include "kvf/Lines.h"

#include <algorithm>

namespace kvf {

std::string_view ReadablePart(std::string_view bytes, TextEnd end)
{
    // Editors on Windows often start a UTF-8 file with a byte-order mark; it is no text of
    // the first line (which may be a note).
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        bytes.remove_prefix(kUtf8Mark.size());
    return end == TextEnd::CtrlZ ? bytes.substr(0, bytes.find('\x1A')) : bytes;
}

size_t LineAt(std::string_view readable, size_t offset)
{
    size_t line = 1;
    offset = std::min(offset, readable.size());
    for (size_t i = 0; i < offset; ++i)
        if (readable[i] == '\n' || (readable[i] == '\r' && (i + 1 >= readable.size() || readable[i + 1] != '\n')))
            ++line;
    return line;
}

LineReader::LineReader(std::string_view bytes, TextEnd end) : m_text(ReadablePart(bytes, end)) {}

bool LineReader::Next(std::string_view &line)
{
    if (m_pos >= m_text.size())
        return false;
    const size_t end = m_text.find_first_of("\r\n", m_pos);
    if (end == std::string_view::npos) {
        line = m_text.substr(m_pos);
        m_pos = m_text.size();
        return true;
    }
    line = m_text.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    if (m_text[end] == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
        ++m_pos;
    return true;
}

} // namespace kvf
