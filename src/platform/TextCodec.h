#pragma once
// Text encoding at the window boundary: layout files are bytes; they are UTF-8 when they are
// valid UTF-8, otherwise Windows-1252 (the code page of masks made on Windows). A file in
// UTF-16 is made UTF-8 before it is read.
#include <QByteArray>
#include <QString>
#include <string_view>

enum class TextEncoding { Utf8, Windows1252 };

// The bytes of a QByteArray as the core reads them (valid while the array lives unchanged).
inline std::string_view BytesView(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool IsValidUtf8(std::string_view bytes);
TextEncoding DetectEncoding(std::string_view bytes);

QString DecodeText(std::string_view bytes, TextEncoding encoding);
QByteArray EncodeText(const QString &text, TextEncoding encoding);
// Whether every character of text has a Windows-1252 byte.
bool FitsWindows1252(const QString &text);

// Whether bytes are UTF-16, and in which byte order: by a byte-order mark, or without one by the
// zero bytes that the characters below U+0100 (every letter of a mask's keywords, every digit
// and punctuation mark) have on one side of each pair and not on the other.
enum class Utf16Order { None, LittleEndian, BigEndian };
Utf16Order DetectUtf16(std::string_view bytes);
// The bytes of a text in UTF-16 as UTF-8, without the byte-order mark; other bytes as they are.
QByteArray Utf16FileAsUtf8(const QByteArray &bytes);
