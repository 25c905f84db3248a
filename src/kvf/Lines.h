#pragma once
// Splitting a layout file's bytes into lines.
#include "kvf/TextDecoding.h"

#include <cstddef>
#include <string_view>

namespace kvf {

// The part of a text that is read: without a UTF-8 byte-order mark at the start, and in a file
// everything before the first Ctrl+Z (code 26). Pasted text is no file: there a Ctrl+Z is a
// character like any other.
std::string_view ReadablePart(std::string_view bytes, TextEnd end = TextEnd::CtrlZ);

// The number of the line (1-based, as LineReader counts them) that the byte at offset of the
// readable part stands in.
size_t LineAt(std::string_view readable, size_t offset);

// Walks the lines of a text. CR LF, a lone CR and a lone LF each end a line; in a file a Ctrl+Z
// ends the input, and the text before it on its line is still a line. The lines are views into
// the given bytes, which must outlive the reader.
class LineReader
{
public:
    explicit LineReader(std::string_view bytes, TextEnd end = TextEnd::CtrlZ);
    // The next line without its line end; false when the input is exhausted.
    bool Next(std::string_view &line);

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

} // namespace kvf
