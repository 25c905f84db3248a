#include "kvf/Lines.h"

namespace kvf {

std::string_view ReadablePart(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\x1A'));
}

LineReader::LineReader(std::string_view bytes) : m_text(ReadablePart(bytes)) {}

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
