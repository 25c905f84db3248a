#pragma once
// The tokens of a decoded resource script, with comments removed and the preprocessor lines
// carried out, and the values of its number expressions. Used by ResourceScript.cpp only.
#include "kvf/ResourceScript.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The control statements a mask has no item for.
constexpr std::string_view kOtherControls[] = {
    "PUSHBUTTON", "DEFPUSHBUTTON", "PUSHBOX",  "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
    "STATE3",     "AUTO3STATE",    "USERBUTTON", "COMBOBOX", "LISTBOX",    "SCROLLBAR",   "ICON", "CONTROL"};

// A word equal to keyword (upper case) without regard to ASCII case.
bool IsWord(const Token &token, std::string_view keyword);
bool IsBlockStart(const Token &token);
bool IsBlockEnd(const Token &token);
bool IsPunct(const Token &token, char c);
// How a token is named in a message: its text, a string in quotes, cut when long.
std::string Describe(const Token &token);

// A fault of the text itself (a string or comment without its end, #if structure): it spoils
// everything after it, so no dialog of the file is read.
class SourceError : public ScriptError
{
public:
    using ScriptError::ScriptError;
};

// One #define or #undef, in file order.
struct Definition
{
    std::string_view name;
    size_t offset = 0; // of its '#': it counts for what comes after
    bool removed = false;  // #undef
    // Why the definition cannot stand for a number: it takes arguments, or its body is too
    // long to keep or holds an unclosed string. Empty when it can.
    std::string unusable;
    std::vector<Token> body;
};

class Defines
{
public:
    void Add(Definition definition);
    // Keeps the text of a #define line for as long as the definitions, which point into it.
    std::string_view Keep(std::string text);
    // The definition of name that counts at offset, or none.
    const Definition *Find(std::string_view name, size_t offset) const;
    // How many definitions come before offset: equal numbers mean equal meanings of all names.
    size_t Generation(size_t offset) const;
    size_t IndexOf(const Definition *definition) const { return static_cast<size_t>(definition - m_all.data()); }
    size_t Size() const { return m_all.size(); }

private:
    std::vector<Definition> m_all;
    std::unordered_map<std::string_view, std::vector<size_t>> m_byName;
    std::deque<std::string> m_kept;
};

// Walks the tokens of the decoded text. Lines end with CR LF, a lone CR or a lone LF.
class Lexer
{
public:
    // defines: where #define and #undef are recorded; none when the text is read again.
    Lexer(std::string_view text, Defines *defines);
    // Goes on reading at a token read before.
    void Restart(const Token &from);
    Token Next();
    // The next BEGIN, END, { or } (or the end), passing over the tokens between them.
    Token NextMark();

private:
    struct IfLevel
    {
        bool active;
        bool taken;
        size_t line;
    };

    bool active() const { return m_ifs.empty() || m_ifs.back().active; }
    void skipToPossibleMark();
    bool parentActive() const { return m_ifs.size() < 2 || m_ifs[m_ifs.size() - 2].active; }
    Token next(bool marksOnly);
    bool isMark() const;
    void passToken();
    void lineEnd();
    void skipLine();
    void blockComment(std::string *into);
    void directive();
    std::string directiveText();
    void define(std::string_view text, size_t offset, size_t line);

    std::string_view m_text;
    Defines *m_defines;
    size_t m_pos = 0;
    size_t m_line = 1;
    bool m_lineStart = true;
    std::vector<IfLevel> m_ifs;
};

// A number expression's value: bits, and the bits a NOT asked to clear.
struct Value
{
    uint32_t bits = 0;
    uint32_t cleared = 0;
};

class TokenSource
{
public:
    virtual ~TokenSource() = default;
    virtual const Token &Peek() = 0;
    virtual Token Take() = 0;
};

class VectorSource : public TokenSource
{
public:
    explicit VectorSource(const std::vector<Token> &tokens) : m_tokens(tokens)
    {
        if (!tokens.empty())
            m_end.line = tokens.back().line;
    }
    const Token &Peek() override { return m_next < m_tokens.size() ? m_tokens[m_next] : m_end; }
    Token Take() override
    {
        Token token = Peek();
        if (m_next < m_tokens.size())
            ++m_next;
        return token;
    }

private:
    const std::vector<Token> &m_tokens;
    Token m_end; // on the line of the last token
    size_t m_next = 0;
};

// Syntax: only checks the form (names are not looked up). Strict: a name that is not defined
// is an error. Lenient: such a name counts 0 (for styles, whose names come from headers).
enum class EvalMode { Syntax, Strict, Lenient };

class Evaluator
{
public:
    explicit Evaluator(const Defines &defines) : m_defines(defines) {}
    // One expression from the source; offset and line are those of the place it stands in.
    Value Parse(TokenSource &source, EvalMode mode, size_t offset, size_t line);

private:
    Value expression(TokenSource &source, size_t depth);
    Value unary(TokenSource &source, size_t depth);
    Value primary(TokenSource &source, size_t depth);
    Value name(const Token &token, size_t depth);
    [[noreturn]] void fail(const std::string &message, size_t line) const;

    const Defines &m_defines;
    EvalMode m_mode = EvalMode::Syntax;
    size_t m_offset = 0;
    size_t m_line = 0;
    std::string m_within; // the #define being worked out, named in messages
    size_t m_generation = SIZE_MAX;
    std::unordered_map<size_t, Value> m_cache[2]; // Strict, Lenient
    std::vector<bool> m_inProgress;
    size_t m_steps = 0;
};

} // namespace kvf::rc
