// The evaluator of a resource script's number expressions: the operators and their 32-bit
// arithmetic, the names worked out through their definitions (each once for a meaning of the
// names), and the limits that keep a malformed file from taking unbounded time.
#include "kvf/ScriptEvaluator.h"

#include "kvf/ScriptDefines.h"
#include "kvf/ScriptSystemNames.h"
#include "kvf/Translation.h"

#include <utility>

namespace kvf::rc {

namespace {

// Limits that keep malformed files from taking unbounded time or memory; real scripts stay
// far below each.
constexpr size_t kMaxDepth = 200;        // nested parentheses, unary operators and #define names
constexpr size_t kMaxSteps = 20'000'000; // #define body tokens worked out by one reading

// A limit of the reader was reached: passed on as it is, never taken for a malformed #define.
class LimitError : public ScriptError
{
public:
    using ScriptError::ScriptError;
};

// What a name that cannot be worked out counts in a Lenient reading.
Value guessedZero()
{
    Value value;
    value.guessed = true;
    return value;
}

} // namespace

void Evaluator::fail(const std::string &message, size_t line, bool overflow) const
{
    std::string text = message;
    if (m_within) {
        // A line of an included file is not a line of the script: the place of use is named.
        text = Format(KVF_TR("kvf::ScriptSource", "%1 (in %2)", "a message and the #define it arose in"),
                      {text, m_defines.Named(*m_within)});
        if (m_within->file != 0)
            line = 0;
    }
    if (!line)
        line = m_line;
    if (overflow)
        throw OverflowError(text, line);
    throw ScriptError(text, line);
}

Value Evaluator::Parse(TokenSource &source, EvalMode mode, size_t offset, size_t line)
{
    m_mode = mode;
    m_offset = offset;
    m_line = line;
    m_within = nullptr;
    if (mode != EvalMode::Syntax) {
        const size_t generation = m_defines.Generation(offset);
        if (generation != m_generation) {
            m_cache[0].clear();
            m_cache[1].clear();
            m_generation = generation;
        }
    }
    return expression(source, 0);
}

// The resource compiler gives its operators + - | & no precedence: they apply left to right.
// * / and % (which other resource compilers take) bind more tightly, as in C.
Value Evaluator::expression(TokenSource &source, size_t depth)
{
    Value left = term(source, depth);
    for (;;) {
        const Token &next = source.Peek();
        if (next.type != TokenType::Punct || next.text.size() != 1)
            return left;
        const char op = next.text[0];
        if (op != '+' && op != '-' && op != '|' && op != '&')
            return left;
        const size_t line = source.Take().line;
        const Value right = term(source, depth);
        Value result;
        if (op == '+' || op == '-') {
            result = arithmetic(op, left, right, line);
        } else {
            result.bits = op == '|' ? left.bits | right.bits : left.bits & right.bits;
            result.negative = left.negative || right.negative;
        }
        // "a | NOT b" clears the bits of b.
        result.bits &= ~right.cleared;
        result.cleared = left.cleared | right.cleared;
        result.negative = result.negative && (result.bits & 0x80000000u) != 0;
        result.guessed = result.guessed || left.guessed || right.guessed;
        left = result;
    }
}

Value Evaluator::term(TokenSource &source, size_t depth)
{
    Value left = unary(source, depth);
    for (;;) {
        const Token &next = source.Peek();
        if (next.type != TokenType::Punct || next.text.size() != 1 ||
            (next.text[0] != '*' && next.text[0] != '/' && next.text[0] != '%'))
            return left;
        const Token op = source.Take();
        const Value right = unary(source, depth);
        Value result = arithmetic(op.text[0], left, right, op.line);
        result.bits &= ~right.cleared;
        result.cleared = left.cleared | right.cleared;
        result.negative = result.negative && (result.bits & 0x80000000u) != 0;
        result.guessed = result.guessed || left.guessed || right.guessed;
        left = result;
    }
}

// One step of arithmetic on whole numbers. A result outside -2^31 to 2^32 - 1 fits neither a
// signed nor an unsigned 32-bit number: in a Strict reading that is an error, in a Lenient one
// it wraps around as the resource compiler's 32-bit arithmetic does.
Value Evaluator::arithmetic(char op, const Value &left, const Value &right, size_t line) const
{
    if (m_mode == EvalMode::Syntax)
        return {};
    const int64_t a = left.Number();
    const int64_t b = right.Number();
    // The operands lie within -2^31 to 2^32 - 1: sums and differences fit 64 bits, and so do
    // products but those of two large positive numbers, which fit 64 bits unsigned.
    int64_t result = 0;
    switch (op) {
    case '+':
        result = a + b;
        break;
    case '-':
        result = a - b;
        break;
    case '*':
        if (__builtin_mul_overflow(a, b, &result)) {
            const uint64_t product = static_cast<uint64_t>(a) * static_cast<uint64_t>(b);
            result = static_cast<int64_t>(product); // its low 32 bits are the wrapped value
            if (m_mode == EvalMode::Strict)
                fail(std::to_string(a) + " * " + std::to_string(b) + " = " + std::to_string(product), line, true);
            Value wrapped;
            wrapped.bits = static_cast<uint32_t>(product);
            return wrapped;
        }
        break;
    default: // '/' and '%', which round towards 0 as in C
        if (b == 0) {
            if (m_mode == EvalMode::Strict)
                fail(KVF_TR("kvf::ScriptSource", "a division by 0"), line);
            Value nothing;
            nothing.guessed = true;
            return nothing;
        }
        result = op == '/' ? a / b : a % b;
        break;
    }
    Value value;
    value.bits = static_cast<uint32_t>(static_cast<uint64_t>(result));
    if (result < int64_t(INT32_MIN) || result > int64_t(UINT32_MAX)) {
        if (m_mode == EvalMode::Strict)
            fail(std::to_string(a) + ' ' + op + ' ' + std::to_string(b) + " = " + std::to_string(result), line, true);
        return value; // wrapped around
    }
    value.negative = result < 0;
    return value;
}

Value Evaluator::unary(TokenSource &source, size_t depth)
{
    if (depth > kMaxDepth)
        throw LimitError(KVF_TR("kvf::ScriptSource", "the expression is nested too deeply"), m_line);
    const Token &next = source.Peek();
    if (IsPunct(next, '-') || IsPunct(next, '+') || IsPunct(next, '~')) {
        const Token op = source.Take();
        const Value operand = unary(source, depth + 1);
        Value result;
        if (op.text[0] == '-') {
            const int64_t negated = -operand.Number();
            result.bits = static_cast<uint32_t>(static_cast<uint64_t>(negated));
            if (negated >= int64_t(INT32_MIN))
                result.negative = negated < 0;
            else if (m_mode == EvalMode::Strict)
                fail(Format(KVF_TR("kvf::ScriptSource", "the negation of %1"), {std::to_string(operand.Number())}), op.line,
                     true);
        } else if (op.text[0] == '~') {
            // A complement is read as C reads ~ on an int: ~0 is -1.
            result.bits = ~operand.bits;
            result.negative = (result.bits & 0x80000000u) != 0;
        } else {
            result = operand;
            result.cleared = 0;
        }
        result.guessed = operand.guessed;
        return result;
    }
    if (IsWord(next, "NOT")) {
        source.Take();
        const Value operand = unary(source, depth + 1);
        Value result;
        result.cleared = operand.bits;
        result.guessed = operand.guessed;
        return result;
    }
    return primary(source, depth);
}

Value Evaluator::primary(TokenSource &source, size_t depth)
{
    const Token &next = source.Peek();
    if (next.type == TokenType::Number) {
        const Token token = source.Take();
        if (m_mode == EvalMode::Syntax)
            return {};
        const std::optional<uint32_t> value = NumberValue(token.text);
        if (!value)
            fail(Format(KVF_TR("kvf::ScriptSource", "%1 is not a number"), {Describe(token)}), token.line);
        return Value{*value, 0};
    }
    if (next.type == TokenType::Word && !IsBlockStart(next) && !IsBlockEnd(next))
        return name(source.Take(), depth);
    if (IsPunct(next, '(')) {
        source.Take();
        const Value inner = expression(source, depth + 1);
        if (!IsPunct(source.Peek(), ')'))
            fail(Format(KVF_TR("kvf::ScriptSource", "')' is expected, found %1"), {Describe(source.Peek())}),
                 source.Peek().line);
        source.Take();
        return inner;
    }
    fail(Format(KVF_TR("kvf::ScriptSource", "a number is expected, found %1"), {Describe(next)}), next.line);
}

Value Evaluator::name(const Token &token, size_t depth)
{
    if (m_mode == EvalMode::Syntax)
        return {};
    const bool strict = m_mode == EvalMode::Strict;
    const Definition *definition = m_defines.Find(token.text, m_offset);
    if (definition && !definition->removed) {
        const Definition::Prepared &prepared = m_defines.Prepare(*definition);
        if (!prepared.unusable.empty()) {
            if (strict)
                fail(Format(Translate("kvf::ScriptSource", prepared.unusable.c_str()), {m_defines.Named(*definition)}),
                     token.line);
            return guessedZero();
        }
        const size_t index = m_defines.IndexOf(definition);
        std::unordered_map<size_t, Value> &cache = m_cache[strict ? 0 : 1];
        if (const auto cached = cache.find(index); cached != cache.end())
            return cached->second;
        m_steps += prepared.body.size() + 1;
        if (m_steps > kMaxSteps)
            throw LimitError(KVF_TR("kvf::ScriptSource", "the #define names take too long to work out"), m_line);
        if (m_inProgress.size() <= index)
            m_inProgress.resize(m_defines.Size());
        if (m_inProgress[index])
            throw LimitError(Format(KVF_TR("kvf::ScriptSource", "%1 refers back to itself"), {m_defines.Named(*definition)}),
                             m_line);
        // Marks the definition as being worked out, and names it in messages, until it is done.
        struct Expansion
        {
            Evaluator &evaluator;
            size_t index;
            const Definition *within;
            Expansion(Evaluator &e, size_t i, const Definition *definition)
                : evaluator(e), index(i), within(std::exchange(e.m_within, definition))
            {
                evaluator.m_inProgress[index] = true;
            }
            ~Expansion()
            {
                evaluator.m_inProgress[index] = false;
                evaluator.m_within = within;
            }
        };
        Value value;
        bool whole = false;
        try {
            const Expansion expansion(*this, index, definition);
            VectorSource body(prepared.body);
            if (!prepared.body.empty()) {
                value = expression(body, depth + 1);
                whole = body.Peek().type == TokenType::End;
            }
        } catch (const LimitError &) {
            throw;
        } catch (const ScriptError &) {
            if (strict)
                throw;
            // For a style, a #define this reader cannot work out counts 0, as a name from a header.
        }
        if (!whole) {
            if (strict)
                fail(Format(prepared.body.empty() ? KVF_TR("kvf::ScriptSource", "%1 has no value")
                                                  : KVF_TR("kvf::ScriptSource", "%1 is not a number"),
                            {m_defines.Named(*definition)}),
                     token.line);
            value = guessedZero();
        }
        cache[index] = value;
        return value;
    }
    if (const std::optional<uint32_t> known = SystemNameValue(token.text))
        return Value{*known, 0};
    if (strict)
        fail(Format(KVF_TR("kvf::ScriptSource", "'%1' is not defined"), {token.text}), token.line);
    return guessedZero();
}

} // namespace kvf::rc
