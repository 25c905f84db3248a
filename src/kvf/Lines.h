#pragma once
// Splitting a layout file's bytes into lines.
#include <cstddef>
#include <string_view>

namespace kvf {

// The part of a file that is read: everything before the first Ctrl+Z (code 26), without a
// UTF-8 byte-order mark at the start.
std::string_view ReadablePart(std::string_view bytes);

// Walks the lines of a file. CR LF, a lone CR and a lone LF each end a line; a Ctrl+Z ends
// the input, and the text before it on its line is still a line. The lines are views into the
// given bytes, which must outlive the reader.
class LineReader
{
public:
    explicit LineReader(std::string_view bytes);
    // The next line without its line end; false when the input is exhausted.
    bool Next(std::string_view &line);

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

} // namespace kvf
