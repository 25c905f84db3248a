#pragma once
// A mask's texts in the editor and as the bytes of its file: UTF-8, or Windows-1252 (the code
// page of masks made on Windows). Which encoding a file is in is the core's one decoder's rule
// (kvf/TextDecoding.h).
#include <QByteArray>
#include <QString>
#include <string_view>

enum class TextEncoding { Utf8, Windows1252 };

// The bytes of a QByteArray as the core reads them (valid while the array lives unchanged).
inline std::string_view BytesView(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString DecodeText(std::string_view bytes, TextEncoding encoding);
// A character without a Windows-1252 byte becomes '?'; see FitsWindows1252.
QByteArray EncodeText(const QString &text, TextEncoding encoding);
// Whether every character of text has a Windows-1252 byte.
bool FitsWindows1252(const QString &text);
