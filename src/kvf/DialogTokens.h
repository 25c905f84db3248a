#pragma once
// The tokens as the reader of dialogs takes them from the lexer: a stream with a look-ahead of
// two that ends at the next dialog and records the tokens of a value as it is read
// (TokenStream), and the blocks open at a place of the script (Nesting).
#include "kvf/ScriptEvaluator.h"
#include "kvf/ScriptLexer.h"
#include "kvf/Translation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvf::rc {

// Tokens of one value at most; a longer one is no number or name a dialog uses.
constexpr size_t kMaxArgumentTokens = 4096;

// The lexer's tokens with a look-ahead, recording the tokens taken while a value is read.
class TokenStream : public TokenSource
{
public:
    explicit TokenStream(Lexer &lexer) : m_lexer(lexer) {}

    const Token &Peek() override { return PeekAt(0); }
    // Inside a block that is not a dialog's, only the block marks count.
    const Token &PeekMark()
    {
        if (m_count == 0) {
            m_ahead[m_first] = m_lexer.NextMark();
            m_count = 1;
        }
        return m_ahead[m_first];
    }
    // ahead is 0 or 1.
    const Token &PeekAt(size_t ahead)
    {
        while (m_count <= ahead) {
            Token &token = m_ahead[(m_first + m_count++) % 2];
            token = m_lexer.Next();
            if (token.offset >= m_limit)
                endAtLimit(token);
        }
        return m_ahead[(m_first + ahead) % 2];
    }
    // The text ends for this stream at offset: a dialog is never read into the next one.
    void Limit(size_t offset) { m_limit = offset; }
    Token Take() override
    {
        PeekAt(0);
        Token token = std::move(m_ahead[m_first]);
        m_first = (m_first + 1) % 2;
        --m_count;
        m_lastLine = token.line;
        m_lastGoesOn = goesOn(token);
        if (m_capture) {
            if (m_capture->size() == kMaxArgumentTokens)
                throw ScriptError(KVF_TR("kvf::ResourceScript", "the value is too long"), token.line);
            m_capture->push_back(token);
        }
        return token;
    }
    void Capture(std::vector<Token> *into) { m_capture = into; }
    // The line of the token taken last, and whether that token wants another after it (a comma,
    // an operator, an opening parenthesis): the statement goes on, also on the next line.
    size_t LastLine() const { return m_lastLine; }
    bool LastGoesOn() const { return m_lastGoesOn; }

private:
    // A token at or after the limit: the end of the text, where the token stands.
    void endAtLimit(Token &token) const
    {
        const size_t line = token.line;
        token = Token();
        token.line = line;
        token.offset = m_limit;
    }

    static bool goesOn(const Token &token)
    {
        if (token.type == TokenType::Punct)
            return token.text != ")" && !IsBlockStart(token) && !IsBlockEnd(token);
        return IsWord(token, "NOT");
    }

    Lexer &m_lexer;
    Token m_ahead[2];
    size_t m_first = 0;
    size_t m_count = 0;
    std::vector<Token> *m_capture = nullptr;
    size_t m_lastLine = 0;
    bool m_lastGoesOn = false;
    size_t m_limit = SIZE_MAX;
};

// The blocks open at a place of the script, as the reader follows them. BEGIN and '{', END and
// '}' are the same to the resource compiler, and scripts mix them; but a closing mark that has
// a block of its own kind open closes that one (and the blocks within it, left open), so that a
// vendor's '{' without its '}' does not take the END of the dialog it stands in. A mark whose
// kind no open block has closes the innermost block.
class Nesting
{
public:
    void Open(const Token &mark)
    {
        m_open.push_back(IsPunct(mark, '{'));
        m_braces += m_open.back() ? 1 : 0;
    }
    // How many blocks are open after the closing mark closes what it closes.
    size_t DepthAfter(const Token &mark) const
    {
        const bool brace = IsPunct(mark, '}');
        const size_t ofKind = brace ? m_braces : m_open.size() - m_braces;
        if (ofKind == 0)
            return m_open.empty() ? 0 : m_open.size() - 1;
        size_t depth = m_open.size();
        while (m_open[depth - 1] != brace)
            --depth;
        return depth - 1;
    }
    void Close(const Token &mark)
    {
        for (size_t depth = DepthAfter(mark); m_open.size() > depth; m_open.pop_back())
            m_braces -= m_open.back() ? 1 : 0;
    }
    size_t Depth() const { return m_open.size(); }

private:
    std::vector<bool> m_open; // true: a brace
    size_t m_braces = 0;
};

} // namespace kvf::rc
