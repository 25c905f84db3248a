/*
 * Guesses the encoding of a block of bytes and rewrites the block as UTF-8. Detection goes from
 * the surest sign to the weakest: a byte-order mark, then the pattern of zero bytes, then whether
 * the bytes are valid UTF-8, with Windows-1252 as the fallback. The result selects one of three
 * converters; they write through AppendUtf8, except that well-formed UTF-8 is copied as it is. One
 * sequence check serves validation, repair and searching, so these agree on what is well-formed.
 * Nothing is kept between calls.
 */
#include "kvf/TextDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kvf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Bytes 0x80 to 0x9F of Windows-1252. The five bytes the code page leaves undefined map to the
// control characters of the same number, so that every byte round-trips.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the well-formed UTF-8 sequence at p, or 0.
size_t sequenceLength(const unsigned char *p, const unsigned char *end)
{
    // Reads the lead byte unchecked, so p must be before end.
    const unsigned char lead = *p;
    if (lead < 0x80)
        return 1;
    size_t length;
    // Only the first continuation byte ever has a narrower range, and only after the leads E0, ED,
    // F0 and F4; later ones are checked against the full 80 to BF below.
    unsigned char low = 0x80, high = 0xBF; // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 0x90 would spell a character below U+10000, which three
        // bytes already hold.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        // A stray continuation byte (80 to BF), C0 and C1, which could only start overlong forms,
        // and F5 to FF, which would lie beyond U+10FFFF.
        return 0;
    }
    // The length is compared first, so that p[1] and the bytes after it are not read past the end.
    if (static_cast<size_t>(end - p) < length || p[1] < low || p[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

std::string repairedUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const size_t length = sequenceLength(p, end);
        if (length == 0) {
            // Only one byte is given up at a time, so that a good character right after a broken
            // one is kept: E2 82 41 becomes U+FFFD, U+FFFD, "A".
            AppendUtf8(out, kReplacement);
            ++p;
        } else {
            out.append(reinterpret_cast<const char *>(p), length);
            p += length;
        }
    }
    return out;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) -> char32_t {
        return bigEndian ? char32_t(p[2 * i] << 8 | p[2 * i + 1]) : char32_t(p[2 * i] | p[2 * i + 1] << 8);
    };
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char32_t next = unit(i + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
                // extra step of i then skips the low half, which would otherwise come out as a
                // lone surrogate.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, u); // a lone surrogate becomes U+FFFD there
    }
    // An odd last byte is half a unit; it leaves a visible mark and is not dropped silently.
    if (bytes.size() % 2 != 0)
        AppendUtf8(out, kReplacement);
    return out;
}

std::string fromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        AppendUtf8(text, FromWindows1252(static_cast<unsigned char>(c)));
    return text;
}

// The byte of each pair that is zero in UTF-16 without a mark: 1 little-endian, 0 big-endian;
// -1 for bytes that are no such text.
int utf16ZeroByte(std::string_view bytes)
{
    constexpr size_t kSample = size_t(64) << 10;
    const size_t pairs = std::min(bytes.size(), kSample) / 2;
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < pairs * 2; ++i)
        zeros[i % 2] += bytes[i] == '\0';
    // A tie picks side 0, but it never gets through the test below: equal counts fail one of its
    // two conditions, and so does empty input with 0 <= 0.
    const int side = zeros[1] > zeros[0] ? 1 : 0;
    // For 48 00 69 00 there are 2 pairs, most is 2 and other is 0: 8 > 2 and 0 <= 2, so the answer
    // is 1, little-endian.
    const size_t most = zeros[side], other = zeros[1 - side];
    // More than a quarter of the pairs; on the other side only where a character is rare
    // (U+0100, U+0200 ...) or the file damaged: a run of zero bytes has them on both sides.
    if (most * 4 <= pairs || other * 8 > most)
        return -1;
    return side;
}

} // namespace

bool IsUtf16(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
    case Encoding::Utf16LEWithoutMark:
    case Encoding::Utf16BEWithoutMark:
        return true;
    case Encoding::Utf8:
    case Encoding::Utf8WithMark:
    case Encoding::Windows1252:
        break;
    }
    return false;
}

Encoding DetectEncoding(std::string_view bytes, TextEnd end)
{
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        return Encoding::Utf8WithMark;
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return Encoding::Utf16LE;
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return Encoding::Utf16BE;
    // Has to come before the UTF-8 test, because zero bytes are valid UTF-8 and plain English text
    // in UTF-16 would pass it.
    if (const int zero = utf16ZeroByte(bytes); zero >= 0)
        return zero == 1 ? Encoding::Utf16LEWithoutMark : Encoding::Utf16BEWithoutMark;
    // Without a Ctrl+Z, find gives npos and substr keeps everything.
    if (end == TextEnd::CtrlZ)
        bytes = bytes.substr(0, bytes.find('\x1A'));
    return IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1252;
}

std::string ToUtf8(std::string_view bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8WithMark:
        // The mark is cut off by length without being looked at, so encoding must be the one
        // detected for these same bytes; on a shorter view substr throws.
        return repairedUtf8(bytes.substr(kUtf8Mark.size()));
    case Encoding::Utf16LE:
        return fromUtf16(bytes.substr(2), false);
    case Encoding::Utf16BE:
        return fromUtf16(bytes.substr(2), true);
    case Encoding::Utf16LEWithoutMark:
        return fromUtf16(bytes, false);
    case Encoding::Utf16BEWithoutMark:
        return fromUtf16(bytes, true);
    case Encoding::Utf8:
        return repairedUtf8(bytes);
    case Encoding::Windows1252:
        break;
    }
    return fromWindows1252(bytes);
}

std::string ToUtf8(std::string_view bytes)
{
    // Detects with the default TextEnd::Bytes, so bytes after a Ctrl+Z count towards the encoding
    // here.
    return ToUtf8(bytes, DetectEncoding(bytes));
}

size_t FirstInvalidUtf8(std::string_view bytes)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *p = begin;
    const auto *end = p + bytes.size();
    while (p < end) {
        // Most text is ASCII: eight bytes at a time while none has its top bit set.
        while (end - p >= 8) {
            uint64_t word;
            // memcpy, as p need not be aligned for a uint64_t.
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ull)
                break;
            p += 8;
        }
        // The loop above may have consumed exactly the last eight bytes, and *p would then lie
        // outside the view.
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const size_t length = sequenceLength(p, end);
        if (length == 0)
            return static_cast<size_t>(p - begin);
        p += length;
    }
    return bytes.size();
}

size_t FirstUtf8Sequence(std::string_view bytes)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = begin + bytes.size();
    for (const auto *p = begin; p < end; ++p)
        if (*p >= 0x80 && sequenceLength(p, end) > 1)
            return static_cast<size_t>(p - begin);
    return bytes.size();
}

std::string ShortUtf8(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return std::string(text);
    size_t end = limit;
    // text[end] is the first byte cut off; while it is a continuation byte the cut falls inside a
    // character and moves back. With 61 C3 A9 and limit 2, it goes from A9 to C3 and leaves
    // "a...". The dots come on top of limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "...";
}

bool IsValidUtf8(std::string_view bytes)
{
    return FirstInvalidUtf8(bytes) == bytes.size();
}

char32_t FromWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

int ToWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // U+20AC is at index 0 and gives 0x80. U+0080 itself is not in the table and gives -1, while
    // U+0081 comes back as 0x81.
    for (size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

void AppendUtf8(std::string &out, char32_t c)
{
    // Replacing these values first keeps everything appended below well-formed, whatever the
    // caller passes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace kvf
