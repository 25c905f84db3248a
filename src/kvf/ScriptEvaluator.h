#pragma once
// The number expressions of a resource script, as the resource compiler works them out: 32-bit
// values, + - | & applied left to right, * / % before them, the unary - + ~ and NOT, and
// parentheses; names looked up among the script's definitions, then the system's names.
#include "kvf/ScriptScanner.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvf::rc {

class Defines;
struct Definition;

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

} // namespace kvf::rc
