// The lexer of a resource script: blanks, line ends and comments passed over, the tokens made,
// the preprocessor lines carried out, and the quick walk over what lies between block marks.
#include "kvf/ScriptLexer.h"

#include "kvf/Number.h"
#include "kvf/ScriptDefines.h"
#include "kvf/Translation.h"

#include <utility>

namespace kvf::rc {

namespace {

// A plain number after #if, or none for a condition this reader does not work out.
std::optional<uint32_t> literalCondition(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || !IsDigit(text.front()))
        return std::nullopt;
    return NumberValue(text);
}

} // namespace

Lexer::Lexer(std::string_view text, Defines *defines, Includer *includer)
    : m_text(text), m_defines(defines), m_includer(includer)
{
}

void Lexer::RecordAs(size_t file, size_t offset)
{
    m_file = file;
    m_recordOffset = offset;
}

void Lexer::Restart(const Token &from)
{
    m_pos = from.offset;
    m_line = from.line;
    m_lineStart = false;
    m_ifs.assign(from.openIfs, IfLevel{true, true, from.line});
}

void Lexer::lineEnd()
{
    m_pos = PastLineEnd(m_text, m_pos);
    ++m_line;
    m_lineStart = true;
}

void Lexer::skipLine()
{
    while (m_pos < m_text.size() && !IsLineEnd(m_text[m_pos]))
        ++m_pos;
}

// At "/*": moves past the comment's end, counting its lines; a blank stands for it in into.
void Lexer::blockComment(std::string *into)
{
    const size_t startLine = m_line;
    m_pos += 2;
    for (;;) {
        if (m_pos >= m_text.size())
            throw SourceError(KVF_TR("kvf::ScriptSource", "unterminated comment"), startLine);
        const char c = m_text[m_pos];
        if (c == '*' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
            m_pos += 2;
            break;
        }
        if (IsLineEnd(c)) {
            m_pos = PastLineEnd(m_text, m_pos);
            ++m_line;
        } else {
            ++m_pos;
        }
    }
    if (into)
        *into += ' ';
}

Token Lexer::Next()
{
    return next(false);
}

Token Lexer::NextMark()
{
    return next(true);
}

Token Lexer::next(bool marksOnly)
{
    for (;;) {
        if (m_pos >= m_text.size()) {
            if (!m_ifs.empty() && m_includer)
                m_includer->Warn(m_ifs.back().line, KVF_TR("kvf::ScriptSource", "#if without #endif"));
            m_ifs.clear();
            Token end;
            end.line = m_line;
            end.offset = m_pos;
            return end;
        }
        const char c = m_text[m_pos];
        if (IsLineEnd(c)) {
            lineEnd();
            continue;
        }
        if (IsBlank(c)) {
            do
                ++m_pos;
            while (m_pos < m_text.size() && IsBlank(m_text[m_pos]));
            continue;
        }
        if (m_lineStart && c == '#') {
            directive();
            continue;
        }
        if (!active()) {
            skipLine();
            continue;
        }
        const char next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (c == '/' && next == '/') {
            skipLine();
            continue;
        }
        if (c == '/' && next == '*') {
            blockComment(nullptr);
            continue;
        }
        m_lineStart = false;
        if (marksOnly && !isMark()) {
            skipToPossibleMark();
            continue;
        }
        Token token = ScanToken(m_text, m_pos, m_line);
        token.openIfs = m_ifs.size();
        return token;
    }
}

// Between marks, on one line: from the start of a token that is no mark, passes over words,
// numbers, punctuation and strings in one run, and stops where a mark, a comment or the line's
// end may begin. Most bytes are looked at once, by one table lookup.
void Lexer::skipToPossibleMark()
{
    const char *const text = m_text.data();
    const char *const end = text + m_text.size();
    const char *const start = text + m_pos;
    const char *p = start;
    for (;;) {
        while (p < end && !(kCharClasses[static_cast<unsigned char>(*p)] & kMarkStop))
            ++p;
        if (p == end)
            break;
        const char c = *p;
        if (c == '"') {
            m_pos = static_cast<size_t>(p - text);
            passString(m_pos + 1);
            p = text + m_pos;
            continue;
        }
        if (c == '/') {
            if (p + 1 < end && (p[1] == '/' || p[1] == '*'))
                break;
            ++p;
            continue;
        }
        if (!IsWordChar(c))
            break; // a line end or a brace
        // B or E: within a word it is a letter like any other; at a word's start the word may be BEGIN or END.
        if (p != start && IsWordChar(p[-1])) {
            ++p;
            continue;
        }
        const char *word = p;
        while (p < end && IsWordChar(*p))
            ++p;
        const size_t length = static_cast<size_t>(p - word);
        if (length == 3 || length == 5) {
            m_pos = static_cast<size_t>(word - text);
            if (isMark())
                return;
        }
    }
    m_pos = static_cast<size_t>(p - text);
}

bool Lexer::isMark() const
{
    const char c = m_text[m_pos];
    if (c == '{' || c == '}')
        return true;
    if (c != 'B' && c != 'b' && c != 'E' && c != 'e')
        return false;
    size_t end = m_pos;
    while (end < m_text.size() && IsWordChar(m_text[end]))
        ++end;
    const std::string_view word = m_text.substr(m_pos, end - m_pos);
    const std::string_view keyword = word.size() == 5 ? "BEGIN" : "END";
    if (word.size() != keyword.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (UpperAscii(word[i]) != keyword[i])
            return false;
    return true;
}

// Moves past a string whose characters begin at from, as scanToken would, without making it.
void Lexer::passString(size_t from)
{
    const size_t line = m_line;
    m_pos = from;
    for (;;) {
        if (m_pos >= m_text.size() || IsLineEnd(m_text[m_pos]))
            throw SourceError(KVF_TR("kvf::ScriptSource", "unterminated string"), line);
        const char s = m_text[m_pos];
        if (s == '"') {
            if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
                m_pos += 2;
                continue;
            }
            ++m_pos;
            return;
        }
        if (s == '\\' && m_pos + 1 < m_text.size()) {
            if (IsLineEnd(m_text[m_pos + 1])) {
                m_pos = PastLineEnd(m_text, m_pos + 1);
                ++m_line;
            } else {
                m_pos += 2; // whatever the escape, the character after the backslash is in the string
            }
            continue;
        }
        ++m_pos;
    }
}

// The text of the directive line at '#', without the '#', its comments and its line ends:
// a backslash at the end of a line continues it on the next one. A view of the text itself,
// or where comments or continuations were taken out, of built.
std::string_view Lexer::directiveText(std::string &built)
{
    ++m_pos;
    // Most lines hold no continuation, comment or string: they are their text as it stands.
    const size_t start = m_pos;
    size_t end = start;
    while (end < m_text.size() && !HasClass(m_text[end], kLineEnd | kLineTurn))
        ++end;
    if (end == m_text.size() || IsLineEnd(m_text[end])) {
        m_pos = end;
        return m_text.substr(start, end - start);
    }
    std::string &text = built;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (IsLineEnd(c))
            break;
        const char next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
        if (c == '\\' && IsLineEnd(next)) {
            m_pos = PastLineEnd(m_text, m_pos + 1);
            ++m_line;
            text += ' ';
            continue;
        }
        if (c == '/' && next == '/') {
            skipLine();
            break;
        }
        if (c == '/' && next == '*') {
            blockComment(&text);
            continue;
        }
        if (c == '"') { // copied whole, so that no // inside it starts a comment
            text += c;
            ++m_pos;
            while (m_pos < m_text.size() && !IsLineEnd(m_text[m_pos])) {
                const char s = m_text[m_pos++];
                text += s;
                if (s == '\\' && m_pos < m_text.size() && !IsLineEnd(m_text[m_pos]))
                    text += m_text[m_pos++];
                else if (s == '"')
                    break;
            }
            continue;
        }
        text += c;
        ++m_pos;
    }
    return text;
}

void Lexer::directive()
{
    const size_t offset = m_pos;
    const size_t line = m_line;
    std::string built;
    const std::string_view text = directiveText(built);
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const size_t nameStart = pos;
    while (pos < text.size() && IsWordChar(text[pos]))
        ++pos;
    const std::string_view name = text.substr(nameStart, pos - nameStart);
    const std::string_view rest = text.substr(pos);

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        bool taken = true;
        if (name == "if")
            if (const std::optional<uint32_t> value = literalCondition(rest))
                taken = *value != 0;
        const bool enclosing = active();
        m_ifs.push_back({enclosing && taken, !enclosing || taken, line});
    } else if (name == "elif" || name == "else") {
        if (m_ifs.empty())
            return conditionalWithoutIf(name, line);
        IfLevel &level = m_ifs.back();
        bool taken = !level.taken;
        if (taken && name == "elif")
            if (const std::optional<uint32_t> value = literalCondition(rest))
                taken = *value != 0;
        level.active = parentActive() && taken;
        level.taken = level.taken || taken;
    } else if (name == "endif") {
        if (m_ifs.empty())
            return conditionalWithoutIf(name, line);
        m_ifs.pop_back();
    } else if (active() && m_includer && name == "include") {
        m_includer->Include(rest, line, offset);
    } else if (active() && m_defines && (name == "define" || name == "undef")) {
        // A line put together from several is kept: the definitions point into it.
        const bool definition = name == "define";
        const std::string_view kept = built.empty() ? rest : m_defines->Keep(std::move(built)).substr(pos);
        if (definition) {
            define(kept, offset, line);
        } else {
            Definition removal;
            const std::string_view removed = Trim(kept);
            removal.name = removed.substr(0, removed.find_first_of(" \t"));
            removal.offset = recordedOffset(offset);
            removal.file = static_cast<uint32_t>(m_file);
            removal.line = line;
            removal.removed = true;
            m_defines->Add(std::move(removal));
        }
    }
    m_lineStart = false;
}

// A script taken from the middle of a conditional block: the line is passed over.
void Lexer::conditionalWithoutIf(std::string_view name, size_t line)
{
    if (m_includer)
        m_includer->Warn(line, Format(KVF_TR("kvf::ScriptSource", "%1 without #if is passed over"), {"#" + std::string(name)}));
    m_lineStart = false;
}

void Lexer::define(std::string_view text, size_t offset, size_t line)
{
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const size_t nameStart = pos;
    while (pos < text.size() && IsWordChar(text[pos]))
        ++pos;
    if (pos == nameStart)
        return; // "#define" with no name defines nothing
    Definition definition;
    definition.name = text.substr(nameStart, pos - nameStart);
    definition.text = text.substr(pos);
    definition.offset = recordedOffset(offset);
    definition.file = static_cast<uint32_t>(m_file);
    definition.line = line;
    m_defines->Add(std::move(definition));
}

} // namespace kvf::rc
