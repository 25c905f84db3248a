#pragma once
// Text encoding at the window boundary: layout files are bytes; they are UTF-8 when they are
// valid UTF-8, otherwise Windows-1252 (the code page of masks made on Windows).
#include <QByteArray>
#include <QString>
#include <string_view>

enum class TextEncoding { Utf8, Windows1252 };

bool IsValidUtf8(std::string_view bytes);
TextEncoding DetectEncoding(std::string_view bytes);

QString DecodeText(std::string_view bytes, TextEncoding encoding);
QByteArray EncodeText(const QString &text, TextEncoding encoding);
// Whether every character of text has a Windows-1252 byte.
bool FitsWindows1252(const QString &text);
