#pragma once
// The tokens of a decoded resource script, with comments removed and the preprocessor lines
// carried out (the #define lines of the files it includes among them), and the values of its
// number expressions. Used by ResourceScript.cpp only.
#include "kvf/ResourceScript.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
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

// A word equal to keyword (upper case) without regard to ASCII case.
bool IsWord(const Token &token, std::string_view keyword);
bool IsBlockStart(const Token &token);
bool IsBlockEnd(const Token &token);
bool IsPunct(const Token &token, char c);
// The name the system's headers give value among the names that begin with prefix ("SS_",
// "WS_", "WS_EX_"; "WS_" does not take "WS_EX_" names), the first in the headers' order (WS_GROUP
// rather than WS_MINIMIZEBOX); none when no such name has that value.
std::optional<std::string_view> KnownName(std::string_view prefix, uint32_t value);
// How a token is named in a message: its text, a string in quotes, cut when long; a string's
// control characters as escapes (\n, \x01), so that a message is one line.
std::string Describe(const Token &token);

// A fault of the text itself (a string or comment without its end, #if structure): it spoils
// everything after it, so no dialog of the file is read.
class SourceError : public ScriptError
{
public:
    using ScriptError::ScriptError;
};

// One #define or #undef, in the order of reading. Kept small, as a header may hold tens of
// thousands: its value's tokens are made when the name is first used (most names of a header
// never are), and kept by Defines.
struct Definition
{
    std::string_view name;
    std::string_view text; // what follows the name
    size_t offset = 0; // of its '#' in the script, or of the #include that read it: it counts for what comes after
    size_t line = 0;   // in its file
    uint32_t file = 0; // 0: the script; else the included file of that number
    bool removed = false; // #undef

    // Worked out on first use (Defines::Prepare).
    struct Prepared
    {
        // Why the definition cannot stand for a number: it takes arguments, or its body is too
        // long to keep or holds an unclosed string; empty when it can.
        std::string unusable;
        std::vector<Token> body;
    };
};

// The definitions point into the texts they were read from: those texts live as long as the
// definitions (the script's own with the script, the others kept here).
class Defines
{
public:
    void Add(Definition definition);
    // Room for more definitions, so that adding them moves nothing.
    void Reserve(size_t more);
    // Keeps a text for as long as the definitions, which may point into it.
    std::string_view Keep(std::string text);
    // The definition's tokens, made on first use.
    const Definition::Prepared &Prepare(const Definition &definition) const;
    // The definition of name that counts at offset, or none.
    const Definition *Find(std::string_view name, size_t offset) const;
    // How many definitions come before offset: equal numbers mean equal meanings of all names.
    size_t Generation(size_t offset) const;
    size_t IndexOf(const Definition *definition) const { return static_cast<size_t>(definition - m_all.data()); }
    size_t Size() const { return m_all.size(); }
    // The included files, numbered from 1 in the order they were read, by the path they were read from.
    size_t AddFile(std::string path);
    const std::string &FileName(size_t file) const { return m_files[file]; }
    // How a definition is named in a message: "#define X", with its place when it is not the script's.
    std::string Named(const Definition &definition) const;

private:
    // The slot of name in m_slots: the one that holds it, or the empty one where it belongs.
    size_t slotOf(std::string_view name) const;
    void growSlots(size_t names);

    std::vector<Definition> m_all;
    std::vector<std::string> m_files{std::string()};
    // Each name's first definition (its index plus one; 0: empty), found by an open-addressing
    // table kept at most half full: a header of thousands of names costs no allocation for each.
    std::vector<uint32_t> m_slots;
    size_t m_names = 0;
    // The names defined more than once, by their first definition: all their definitions in order.
    std::unordered_map<size_t, std::vector<size_t>> m_redefined;
    mutable std::unordered_map<size_t, Definition::Prepared> m_prepared; // by definition
    std::deque<std::string> m_kept;
};

// What the first reading of a file hands on besides its tokens: its #include lines, and the
// faults of its preprocessor lines, which are passed over with a warning.
class Includer
{
public:
    virtual ~Includer() = default;
    // An #include in a branch that is read: what follows the word, its line and the offset of its '#'.
    virtual void Include(std::string_view target, size_t line, size_t offset) = 0;
    virtual void Warn(size_t line, std::string message) = 0;
};

// Walks the tokens of the decoded text. Lines end with CR LF, a lone CR or a lone LF.
class Lexer
{
public:
    // defines: where #define and #undef are recorded; includer: where #include lines and
    // warnings go. Both are none when the text is read again.
    Lexer(std::string_view text, Defines *defines, Includer *includer = nullptr);
    // For an included file: its definitions are of that file and count from offset of the script.
    void RecordAs(size_t file, size_t offset);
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
    void passString(size_t from);
    void lineEnd();
    void skipLine();
    void blockComment(std::string *into);
    void directive();
    std::string_view directiveText(std::string &built);
    void define(std::string_view text, size_t offset, size_t line);
    size_t recordedOffset(size_t offset) const { return m_recordOffset == SIZE_MAX ? offset : m_recordOffset; }
    void conditionalWithoutIf(std::string_view name, size_t line);

    std::string_view m_text;
    Defines *m_defines;
    Includer *m_includer;
    size_t m_file = 0;
    size_t m_recordOffset = SIZE_MAX; // SIZE_MAX: each definition counts from its own place
    size_t m_pos = 0;
    size_t m_line = 1;
    bool m_lineStart = true;
    std::vector<IfLevel> m_ifs;
};

// A number expression's value: bits, and the bits a NOT asked to clear. The resource compiler's
// arithmetic is 32 bits wide: a value is a whole number from -2^31 to 2^32 - 1, read as signed
// after a minus or a complement made it negative, else as unsigned.
struct Value
{
    uint32_t bits = 0;
    uint32_t cleared = 0;
    bool negative = false; // bits are a number below 0 (their top bit is set)
    bool guessed = false;  // a name in it could not be worked out and counted 0 (Lenient only)

    int64_t Number() const { return negative ? int64_t(int32_t(bits)) : int64_t(bits); }
};

// An expression whose arithmetic (+ - * / % or a minus sign) leaves the 32-bit range of its
// numbers, in a Strict reading: what() names the step ("1073741824 * 4 = 4294967296").
class OverflowError : public ScriptError
{
public:
    using ScriptError::ScriptError;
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
// is an error, and so is arithmetic beyond 32 bits (OverflowError). Lenient: such a name counts 0
// (for styles, whose names come from headers), and arithmetic wraps around at 32 bits as the
// resource compiler's does (flags use all 32 bits).
enum class EvalMode { Syntax, Strict, Lenient };

class Evaluator
{
public:
    explicit Evaluator(const Defines &defines) : m_defines(defines) {}
    // One expression from the source; offset and line are those of the place it stands in.
    Value Parse(TokenSource &source, EvalMode mode, size_t offset, size_t line);

private:
    Value expression(TokenSource &source, size_t depth);
    Value term(TokenSource &source, size_t depth);
    Value arithmetic(char op, const Value &left, const Value &right, size_t line) const;
    Value unary(TokenSource &source, size_t depth);
    Value primary(TokenSource &source, size_t depth);
    Value name(const Token &token, size_t depth);
    // Raises ScriptError, or OverflowError for overflow, naming the #define being worked out.
    [[noreturn]] void fail(const std::string &message, size_t line, bool overflow = false) const;

    const Defines &m_defines;
    EvalMode m_mode = EvalMode::Syntax;
    size_t m_offset = 0;
    size_t m_line = 0;
    const Definition *m_within = nullptr; // the #define being worked out, named in messages
    size_t m_generation = SIZE_MAX;
    std::unordered_map<size_t, Value> m_cache[2]; // Strict, Lenient
    std::vector<bool> m_inProgress;
    size_t m_steps = 0;
};

// Reads the files a script includes: each one's #define, #undef and conditional lines are
// recorded as if they stood at the #include. Standard headers of the system are not read (the
// names a dialog takes from them are known); a file is read once; what cannot be read is a warning.
class IncludeReader
{
public:
    IncludeReader(Defines &defines, const IncludeOptions &options, std::vector<ScriptWarning> &warnings);
    ~IncludeReader();
    // Where the script's own lexer hands its #include lines and warnings.
    Includer &Script();

private:
    class Scope;
    void include(const Scope &from, std::string_view target, size_t line, size_t offset);
    void warn(size_t file, size_t line, std::string message);

    Defines &m_defines;
    const IncludeOptions &m_options;
    std::vector<ScriptWarning> &m_warnings;
    std::unique_ptr<Scope> m_script;
    std::vector<std::string> m_open; // the files being read, outermost first, by identity
    std::set<std::string> m_read;    // every file read, by identity
    size_t m_bytes = 0;              // read so far
};

} // namespace kvf::rc
