// The tokens of a resource script: a token read at a place of the text with its string escapes,
// the value of a number as written, and a token as a message names it.
#include "kvf/ScriptScanner.h"

#include "kvf/Number.h"
#include "kvf/TextDecoding.h"
#include "kvf/Translation.h"

namespace kvf::rc {

namespace {

constexpr size_t kDescribeLimit = 40; // bytes of a token named in a message

// A digit's value for any base up to 16; 99 for a character that is no digit.
int digitValue(char c)
{
    const int value = HexDigitValue(c);
    // 99 lies above every base in use, so NumberValue refuses a stray letter and a digit too high
    // for the base with the same comparison.
    return value < 0 ? 99 : value;
}

// The escape after a backslash at pos (pointing at the character after it); appends its
// character and returns the position after the escape.
size_t escape(std::string_view text, size_t pos, bool wide, std::string &value)
{
    const char c = text[pos];
    switch (c) {
    case 'n':
        value += '\n';
        return pos + 1;
    case 't':
        value += '\t';
        return pos + 1;
    case 'r':
        value += '\r';
        return pos + 1;
    case 'a':
        value += '\b'; // the resource compiler's right-alignment mark of menus
        return pos + 1;
    case '\\':
    case '"':
        value += c;
        return pos + 1;
    case 'x':
    case 'X': {
        // The cap decides where the escape stops: in a narrow string \x414 is the character 0x41,
        // 'A', followed by a plain '4', while in a wide one all three digits make one code.
        const size_t most = wide ? 4 : 2;
        uint32_t code = 0;
        size_t i = pos + 1;
        while (i < text.size() && i - pos - 1 < most && digitValue(text[i]) < 16)
            code = code * 16 + static_cast<uint32_t>(digitValue(text[i++]));
        // With no hex digit after the x there is no escape, and control drops to the end of the
        // function, where the backslash is kept.
        if (i == pos + 1)
            break;
        AppendUtf8(value, wide ? code : FromWindows1252(static_cast<unsigned char>(code)));
        return i;
    }
    default:
        if (c >= '0' && c <= '7') {
            uint32_t code = 0;
            size_t i = pos;
            while (i < text.size() && i - pos < 3 && text[i] >= '0' && text[i] <= '7')
                code = code * 8 + static_cast<uint32_t>(text[i++] - '0');
            // Three octal digits reach 511, so a narrow code is cut to its low byte: \101 gives
            // 65, 'A', and \777 gives 255.
            AppendUtf8(value, wide ? code : FromWindows1252(static_cast<unsigned char>(code & 0xFF)));
            return i;
        }
        break;
    }
    // Not an escape: the backslash stays, as in file names written with single backslashes.
    value += '\\';
    // The character after the backslash is not consumed here; ScanToken reads it next as an
    // ordinary one, so \d yields both characters.
    return pos;
}

} // namespace

// Only ASCII letters change, byte for byte, so the length stays the same and the bytes of longer
// UTF-8 characters are untouched.
std::string UpperText(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && UpperText(a) == UpperText(b);
}

// FNV-1a over the bytes as they stand, wrapping at 32 bits. Case counts here, unlike in SameName,
// so names meant to match in any case must be brought to one case before hashing.
uint32_t NameHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Needs pos inside the text and at the start of a token, since blanks and comments are passed over
// by the caller. At least one character is consumed, so a caller's loop moves on. Both pos and
// line are advanced for the caller; line changes only where a string is continued, and the token
// keeps the line it began on. Lexer::passString walks strings by the same rules and must end at
// the same place.
Token ScanToken(std::string_view text, size_t &pos, size_t &line)
{
    Token token;
    token.line = line;
    token.offset = pos;
    const char c = text[pos];
    const bool wide = (c == 'L' || c == 'l') && pos + 1 < text.size() && text[pos + 1] == '"';
    if (c == '"' || wide) {
        token.type = TokenType::String;
        pos += wide ? 2 : 1;
        for (;;) {
            if (pos >= text.size() || IsLineEnd(text[pos]))
                throw SourceError(KVF_TR("kvf::ScriptSource", "unterminated string"), token.line);
            const char s = text[pos];
            if (s == '"') {
                // A doubled quote stands for one: "a""b" has the value a"b.
                if (pos + 1 < text.size() && text[pos + 1] == '"') {
                    token.value += '"';
                    pos += 2;
                    continue;
                }
                ++pos;
                token.text = text.substr(token.offset, pos - token.offset);
                return token;
            }
            if (s == '\\' && pos + 1 < text.size()) {
                // Neither the backslash nor the line end enters the value, but the line still has
                // to be counted.
                if (IsLineEnd(text[pos + 1])) { // continued on the next line
                    pos = PastLineEnd(text, pos + 1);
                    ++line;
                    continue;
                }
                pos = escape(text, pos + 1, wide, token.value);
                continue;
            }
            token.value += s;
            ++pos;
        }
    }
    const size_t start = pos;
    if (IsDigit(c)) {
        token.type = TokenType::Number;
        // Takes letters too, so 0x1F and 10L are one token each; so is 12ab, which NumberValue
        // then refuses.
        while (pos < text.size() && IsWordChar(text[pos]))
            ++pos;
    } else if (IsWordStart(c)) {
        token.type = TokenType::Word;
        while (pos < text.size() && IsWordChar(text[pos]))
            ++pos;
    } else {
        token.type = TokenType::Punct;
        ++pos;
    }
    token.text = text.substr(start, pos - start);
    return token;
}

// Gives none for a bad digit or a value beyond 32 bits. An empty text gives 0, so callers rule it
// out first, as literalCondition does.
std::optional<uint32_t> NumberValue(std::string_view text)
{
    for (int i = 0; i < 2 && text.size() > 1; ++i) {
        const char last = UpperAscii(text.back());
        if (last != 'L' && last != 'U')
            break;
        text.remove_suffix(1);
    }
    uint32_t base = 10;
    // A leading zero alone does not mean octal: 010 is ten and 0o10 is eight. A bare 0x stays
    // decimal and fails on its x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'o' || text[1] == 'O')) {
        base = 8;
        text.remove_prefix(2);
    }
    uint64_t value = 0;
    for (char c : text) {
        const int d = digitValue(c);
        if (d >= static_cast<int>(base))
            return std::nullopt;
        value = value * base + static_cast<uint64_t>(d);
        // Checked after each digit, so the 64-bit value cannot overflow however long the number
        // is; 4294967296 is the first one refused.
        if (value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// The keyword must be given in capitals, as only the token's letters are raised before comparing.
bool IsWord(const Token &token, std::string_view keyword)
{
    if (token.type != TokenType::Word || token.text.size() != keyword.size())
        return false;
    for (size_t i = 0; i < keyword.size(); ++i)
        if (UpperAscii(token.text[i]) != keyword[i])
            return false;
    return true;
}

bool IsBlockStart(const Token &token)
{
    return IsPunct(token, '{') || IsWord(token, "BEGIN");
}

bool IsBlockEnd(const Token &token)
{
    return IsPunct(token, '}') || IsWord(token, "END");
}

bool IsPunct(const Token &token, char c)
{
    return token.type == TokenType::Punct && token.text.size() == 1 && token.text[0] == c;
}

std::string Describe(const Token &token)
{
    // The limit applies before control characters are written out, so the text shown can be longer
    // than it.
    const auto cut = [](std::string_view text) { return ShortUtf8(text, kDescribeLimit); };
    switch (token.type) {
    case TokenType::End:
        return KVF_TR("kvf::ScriptSource", "the end", "what a message names where a value or a mark is expected");
    case TokenType::String: {
        // Control characters as the script writes them, so that a message stays one line.
        const std::string value = cut(token.value);
        std::string shown;
        size_t plain = 0; // where the characters not yet appended begin
        for (size_t i = 0; i < value.size(); ++i) {
            const auto code = static_cast<unsigned char>(value[i]);
            // The unsigned code keeps bytes from 128 up, parts of UTF-8 characters, out of the
            // control range.
            if (code >= 32)
                continue;
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown.append(value, plain, i - plain);
            plain = i + 1;
            switch (value[i]) {
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\0':
                shown += "\\0";
                break;
            default:
                shown += std::string("\\x") + kHex[code >> 4] + kHex[code & 0xF];
            }
        }
        // Each control character sets plain to at least 1, so 0 means none was found and the value
        // can be shown as it is.
        if (plain == 0)
            return '"' + value + '"';
        shown.append(value, plain, std::string::npos);
        return '"' + shown + '"';
    }
    default:
        return "'" + cut(token.text) + "'";
    }
}

} // namespace kvf::rc
