#include "TextCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 to 0x9F of Windows-1252. The five bytes the code page leaves undefined map to
// the control characters of the same number, so that every byte round-trips.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

// Checks the bytes in place, without decoding them: files may be large.
bool IsValidUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        int more;
        unsigned char low = 0x80, high = 0xBF; // the range of the first continuation byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0)
                low = 0xA0; // no overlong forms
            else if (lead == 0xED)
                high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F; // nothing above U+10FFFF
        } else {
            return false;
        }
        if (end - p < more || *p < low || *p > high)
            return false;
        for (++p, --more; more > 0; --more, ++p)
            if (*p < 0x80 || *p > 0xBF)
                return false;
    }
    return true;
}

TextEncoding DetectEncoding(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString DecodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
    return text;
}

QByteArray EncodeText(const QString &text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = windows1252Byte(c.unicode());
        bytes.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return bytes;
}

bool FitsWindows1252(const QString &text)
{
    for (QChar c : text)
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

Utf16Order DetectUtf16(std::string_view bytes)
{
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return Utf16Order::LittleEndian;
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return Utf16Order::BigEndian;
    // The start of the file tells: a mask begins with its header or notes.
    constexpr size_t kSample = 4096;
    const std::string_view sample = bytes.substr(0, std::min(bytes.size(), kSample) & ~size_t(1));
    size_t zeroFirst = 0, zeroSecond = 0;
    for (size_t i = 0; i < sample.size(); i += 2) {
        zeroFirst += sample[i] == '\0';
        zeroSecond += sample[i + 1] == '\0';
    }
    // A quarter of the characters at least below U+0100, and zero bytes on the other side only
    // where a character is rare (U+0100, U+0200, ...) or the file damaged: text in an 8-bit
    // encoding has no zero bytes, and a run of zero bytes has them on both sides.
    const size_t units = sample.size() / 2;
    const auto oneSided = [units](size_t zeros, size_t otherZeros) {
        return zeros > 0 && zeros * 4 >= units && otherZeros * 8 <= zeros;
    };
    if (oneSided(zeroSecond, zeroFirst))
        return Utf16Order::LittleEndian;
    if (oneSided(zeroFirst, zeroSecond))
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

QByteArray Utf16FileAsUtf8(const QByteArray &bytes)
{
    const Utf16Order order = DetectUtf16(BytesView(bytes));
    if (order == Utf16Order::None)
        return bytes;
    QStringDecoder decoder(order == Utf16Order::LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    // The decoder leaves out a byte-order mark at the start.
    return QString(decoder.decode(bytes)).toUtf8();
}
