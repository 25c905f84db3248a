/*
 * Strict conversion of text to 32-bit integers, with the trimming and digit helpers around it.
 * TryStrToInt skips leading blanks and lets the prefix choose the hexadecimal or decimal reader;
 * StrToInt turns its empty result into a ConvertError.
 */
#include "kvf/Number.h"

#include "kvf/Translation.h"

namespace kvf {

std::string_view Trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    // Without the cast, bytes from 128 up would be negative where char is signed and be trimmed as
    // blanks.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    // The view points into the caller's text.
    return text.substr(begin, end - begin);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

std::optional<int32_t> readHex(std::string_view digits)
{
    // Leading zeros count toward the eight digits.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    // The top bit becomes the sign: "FFFFFFFF" gives -1.
    return static_cast<int32_t>(value);
}

std::optional<int32_t> readDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" passes and "2147483648" fails.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit value from overflowing, however long the
        // text.
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace

std::optional<int32_t> TryStrToInt(std::string_view text)
{
    size_t i = 0;
    // A NUL ends the skipping, unlike in Trim, and is then refused as a digit.
    while (i < text.size() && text[i] != '\0' && static_cast<unsigned char>(text[i]) <= 32)
        ++i;
    text.remove_prefix(i);
    if (text.empty())
        return std::nullopt;
    // A sign cannot precede a prefix: "-$10" reaches readDecimal and fails at "$".
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X')
        return readHex(text.substr(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return readHex(text.substr(2));
    return readDecimal(text);
}

// The base is initialized first, so the message is built before text is moved from.
ConvertError::ConvertError(std::string text)
    : std::runtime_error(Format(KVF_TR("kvf::Number", "'%1' is not a valid integer value"), {text})),
      m_text(std::move(text))
{
}

int32_t StrToInt(std::string_view text)
{
    if (const std::optional<int32_t> value = TryStrToInt(text))
        return *value;
    throw ConvertError(std::string(text));
}

} // namespace kvf
