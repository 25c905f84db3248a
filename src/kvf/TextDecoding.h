#pragma once
// The one decoder of the program's text files, masks and resource scripts alike: which encoding
// a file's bytes are in, and their text as UTF-8. The editor's own encoding of a mask's values
// (UTF-8 or Windows-1252) is built on the same tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvf {

// UTF-8 with or without a byte-order mark; UTF-16 with a byte-order mark in either order, or
// without one, known by its zero bytes; Windows-1252 for every other file that is not valid
// UTF-8.
enum class Encoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Utf16LEWithoutMark, Utf16BEWithoutMark, Windows1252 };

bool IsUtf16(Encoding encoding);

// Where a text's content ends: at the end of its bytes, or for a mask file at its first Ctrl+Z
// (code 26), after which nothing is read and nothing decides the encoding.
enum class TextEnd { Bytes, CtrlZ };

// The encoding of bytes. UTF-16 without a mark: the characters below U+0100 (every letter of
// the keywords, every digit, blank, comma and line end) have a zero byte on one side of their
// pair, so more than a quarter of the pairs of the first 64 KiB have it there and hardly any on
// the other side; no text in an 8-bit encoding holds zero bytes like that.
Encoding DetectEncoding(std::string_view bytes, TextEnd end = TextEnd::Bytes);

// The text in UTF-8, without a byte-order mark. Broken UTF-8 sequences and lone UTF-16
// surrogates become U+FFFD. A Windows-1252 byte becomes its character; the five bytes the code
// page leaves undefined become the control characters of the same number, so that every byte
// comes back.
std::string ToUtf8(std::string_view bytes, Encoding encoding);
// The text of bytes in the encoding found for them.
std::string ToUtf8(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The first byte of bytes that is not part of a well-formed UTF-8 sequence; the size when all are.
size_t FirstInvalidUtf8(std::string_view bytes);

// The first well-formed UTF-8 sequence of more than one byte in bytes; the size when there is
// none. In a Windows-1252 text such a sequence is most likely UTF-8 text among the 8-bit text.
size_t FirstUtf8Sequence(std::string_view bytes);

// The start of UTF-8 text as a message quotes it: at most limit bytes, cut before a character
// and not inside it, and "..." after them; text as it is when it is no longer.
std::string ShortUtf8(std::string_view text, size_t limit);

// Windows-1252: the character of a byte, and the byte of a character (-1 when it has none).
char32_t FromWindows1252(unsigned char byte);
int ToWindows1252(char32_t c);

// Appends the UTF-8 form of c (U+FFFD for a surrogate or a value beyond U+10FFFF).
void AppendUtf8(std::string &out, char32_t c);

} // namespace kvf
