/*
 * Converts text to and from file bytes, leaving UTF-8 to Qt and mapping Windows-1252 one unit at a
 * time through the core.
 */
#include "TextCodec.h"

#include "kvf/TextDecoding.h"

QString DecodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    // Through unsigned char, byte 0x80 goes in as 128, not as -128 where char is signed.
    for (char b : bytes)
        *out++ = QChar(static_cast<char16_t>(kvf::FromWindows1252(static_cast<unsigned char>(b))));
    return text;
}

QByteArray EncodeText(const QString &text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    // Goes by UTF-16 units, so a character beyond U+FFFF is looked up as two surrogates.
    for (QChar c : text) {
        const int b = kvf::ToWindows1252(c.unicode());
        bytes.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return bytes;
}

bool FitsWindows1252(const QString &text)
{
    for (QChar c : text)
        if (kvf::ToWindows1252(c.unicode()) < 0)
            return false;
    return true;
}
