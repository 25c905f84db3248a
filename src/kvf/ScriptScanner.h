#pragma once
// The characters and tokens of a decoded resource script: the classes of its characters, one
// token read at a place of the text (a word, a number, a string with its escapes resolved, a
// punctuation mark), the value of a number as written, and a token as a message names it. The
// lexer (ScriptLexer.h) walks the text with these; a #define's value is read with them too.
#include "kvf/ScriptError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvf::rc {

enum class TokenType { End, Word, Number, String, Punct };

struct Token
{
    TokenType type = TokenType::End;
    std::string_view text; // as written, in the decoded text or a kept #define line
    std::string value;     // a string's characters, escapes resolved
    size_t line = 0;
    size_t offset = 0;  // into the decoded text
    size_t openIfs = 0; // #if levels open around the token, all in their taken branch
};

// A fault of the text itself (a string or comment without its end, #if structure): it spoils
// everything after it, so no dialog of the file is read.
class SourceError : public ScriptError
{
public:
    using ScriptError::ScriptError;
};

// ---- Characters ---------------------------------------------------------------------------------

// The classes of the characters the lexer tells apart, one table lookup each.
enum CharClass : unsigned char {
    kWordStart = 1, kWord = 2, kDigit = 4, kLineEnd = 8, kBlank = 16, kLineTurn = 32, kMarkStop = 64
};

constexpr std::array<unsigned char, 256> MakeCharClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char bits = 0;
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
        const bool digit = c >= '0' && c <= '9';
        if (letter)
            bits |= kWordStart | kWord;
        if (digit)
            bits |= kWord | kDigit;
        if (c == '\r' || c == '\n')
            bits |= kLineEnd;
        else if (c <= 32)
            bits |= kBlank;
        // Where a preprocessor line may go on, or hold a comment or a string.
        if (c == '\\' || c == '/' || c == '"')
            bits |= kLineTurn;
        // Where the passing over of what lies between block marks must look closer: a line end, a
        // string, a comment, a brace, and the first letters of BEGIN and END.
        if (c == '\r' || c == '\n' || c == '"' || c == '/' || c == '{' || c == '}' || c == 'B' || c == 'b' ||
            c == 'E' || c == 'e')
            bits |= kMarkStop;
        classes[size_t(c)] = bits;
    }
    return classes;
}

inline constexpr std::array<unsigned char, 256> kCharClasses = MakeCharClasses();

inline bool HasClass(char c, unsigned char bits)
{
    return kCharClasses[static_cast<unsigned char>(c)] & bits;
}

inline bool IsWordStart(char c)
{
    return HasClass(c, kWordStart);
}

inline bool IsWordChar(char c)
{
    return HasClass(c, kWord);
}

inline bool IsDigit(char c)
{
    return HasClass(c, kDigit);
}

inline bool IsLineEnd(char c)
{
    return HasClass(c, kLineEnd);
}

inline bool IsBlank(char c)
{
    return HasClass(c, kBlank);
}

inline char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// text in ASCII capitals.
std::string UpperText(std::string_view text);
// Two names equal without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);
// FNV-1a of a name: quick for the short names of a script.
uint32_t NameHash(std::string_view name);

// Past the line end at pos (CR LF counts once).
inline size_t PastLineEnd(std::string_view text, size_t pos)
{
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

// ---- Tokens -------------------------------------------------------------------------------------

// One token at pos, which holds neither a blank, a line end nor a comment; pos moves past it,
// and line with the lines a string goes on over. Raises SourceError for a string without its end.
Token ScanToken(std::string_view text, size_t &pos, size_t &line);

// A whole number as written (decimal, 0x hex, 0o octal, with L and U suffixes), or none.
std::optional<uint32_t> NumberValue(std::string_view text);

// A word equal to keyword (upper case) without regard to ASCII case.
bool IsWord(const Token &token, std::string_view keyword);
bool IsBlockStart(const Token &token);
bool IsBlockEnd(const Token &token);
bool IsPunct(const Token &token, char c);
// How a token is named in a message: its text, a string in quotes, cut when long; a string's
// control characters as escapes (\n, \x01), so that a message is one line.
std::string Describe(const Token &token);

} // namespace kvf::rc
