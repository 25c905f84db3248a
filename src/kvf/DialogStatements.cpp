// The statements of a dialog: the keywords of its controls and header options, the reading of
// a statement's values and the working out of one, and the passing over of what cannot be read.
#include "kvf/DialogStatements.h"

#include "kvf/Translation.h"

#include <algorithm>

namespace kvf::rc {

namespace {

// Values of one statement at most (CONTROL has ten).
constexpr size_t kMaxArguments = 16;

// The LeftOut rows are here so that these controls are read to their end and counted quietly; a
// keyword missing from the table is warned of as no control statement. The alignment matters for
// labels only. FindControl hands out pointers into this table, which stay valid for the whole run.
constexpr ControlStatement kControls[] = {
    {"LTEXT", Shape::TextFirst, Role::Label, Alignment::Left},
    {"CTEXT", Shape::TextFirst, Role::Label, Alignment::Center},
    {"RTEXT", Shape::TextFirst, Role::Label, Alignment::Right},
    {"GROUPBOX", Shape::TextFirst, Role::Frame},
    {"EDITTEXT", Shape::IdFirst, Role::Field},
    {"PUSHBUTTON", Shape::TextFirst, Role::LeftOut},
    {"DEFPUSHBUTTON", Shape::TextFirst, Role::LeftOut},
    {"PUSHBOX", Shape::TextFirst, Role::LeftOut},
    {"CHECKBOX", Shape::TextFirst, Role::LeftOut},
    {"AUTOCHECKBOX", Shape::TextFirst, Role::LeftOut},
    {"RADIOBUTTON", Shape::TextFirst, Role::LeftOut},
    {"AUTORADIOBUTTON", Shape::TextFirst, Role::LeftOut},
    {"STATE3", Shape::TextFirst, Role::LeftOut},
    {"AUTO3STATE", Shape::TextFirst, Role::LeftOut},
    {"USERBUTTON", Shape::TextFirst, Role::LeftOut},
    {"COMBOBOX", Shape::IdFirst, Role::LeftOut},
    {"LISTBOX", Shape::IdFirst, Role::LeftOut},
    {"SCROLLBAR", Shape::IdFirst, Role::LeftOut},
    {"ICON", Shape::Icon, Role::LeftOut},
    {"CONTROL", Shape::Control, Role::ByClass},
};

// A word that begins a statement wherever it stands: a control's keyword in the body, an
// option's in the header.
bool beginsStatement(const Token &token, StatementReader::Within within)
{
    // The same word can end one kind of skipping and not the other: CAPTION stops it in a header,
    // LTEXT in a body.
    return within == StatementReader::Within::Body ? FindControl(token) != nullptr : IsOptionWord(token);
}

} // namespace

// ---- The keywords -------------------------------------------------------------------------------

const ControlStatement *FindControl(const Token &token)
{
    for (const ControlStatement &control : kControls)
        if (IsWord(token, control.keyword))
            return &control;
    return nullptr;
}

// TextFirst needs text, id and a box of four, which makes 6; IdFirst lacks the text, so 5. ICON
// may leave out its width and height, so 4. CONTROL adds a class and a style to the first six,
// which makes 8. The reader indexes values on the strength of these numbers.
size_t LeastArguments(Shape shape)
{
    switch (shape) {
    case Shape::TextFirst:
        return 6;
    case Shape::IdFirst:
        return 5;
    case Shape::Icon:
        return 4;
    case Shape::Control:
        break;
    }
    return 8;
}

// The least values plus the optional ones: 6 + 3 for TextFirst and 5 + 3 for IdFirst. CONTROL has
// only 8 + 2, since its style is already among the required values.
size_t MostArguments(Shape shape)
{
    switch (shape) {
    case Shape::TextFirst:
        return 9;
    case Shape::IdFirst:
        return 8;
    case Shape::Icon:
        return 9;
    case Shape::Control:
        break;
    }
    return 10;
}

bool IsMemoryOption(const Token &token)
{
    for (std::string_view option :
         {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE", "SHARED", "NONSHARED"})
        if (IsWord(token, option))
            return true;
    return false;
}

// A word added here is also accepted by DialogReader as an option with one value, unless it has a
// branch of its own, and it ends SkipStatement in a header.
bool IsOptionWord(const Token &token)
{
    for (std::string_view option :
         {"CAPTION", "FONT", "LANGUAGE", "STYLE", "EXSTYLE", "MENU", "CLASS", "CHARACTERISTICS", "VERSION"})
        if (IsWord(token, option))
            return true;
    return false;
}

std::string Unclosed(const Token &open)
{
    // The keyword is put in upper case, so "begin" is reported as "BEGIN without END".
    return IsPunct(open, '{') ? KVF_TR("kvf::ResourceScript", "'{' without '}'")
                              : Format(KVF_TR("kvf::ResourceScript", "%1 without END"), {UpperText(open.text)});
}

// ---- Reading and passing over -------------------------------------------------------------------

ScriptWarning &StatementReader::Warn(size_t line, std::string message)
{
    // The reference returned is good only until the next warning is added, as the list may then
    // move its entries.
    return m_warnings.emplace_back(ScriptWarning{std::string(), line, std::move(message)});
}

std::vector<Argument> StatementReader::Arguments(size_t most, const std::string &statement)
{
    std::vector<Argument> values;
    for (;;) {
        values.push_back(argument());
        if (!IsPunct(m_stream.Peek(), ','))
            return values;
        const Token comma = m_stream.Take();
        // Checked once a comma follows, before another value is read. With most at 4, a comma
        // after the fourth value throws, and what comes after it stays in the stream for
        // SkipUnlessRead.
        if (values.size() == std::min(most, kMaxArguments))
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "too many values for %1"), {statement}), comma.line);
    }
}

size_t StatementReader::PassArguments(size_t most, const std::string &statement)
{
    // Starts at 1 because each pass reads a value before the count is used; the limit is therefore
    // the same as in Arguments.
    for (size_t count = 1;; ++count) {
        const Token &next = m_stream.Peek();
        if (next.type == TokenType::String) {
            // A run of neighbouring strings counts as one value, just as argument() joins them.
            while (m_stream.Peek().type == TokenType::String)
                m_stream.Take();
        } else {
            m_evaluator.Parse(m_stream, EvalMode::Syntax, next.offset, next.line);
        }
        if (!IsPunct(m_stream.Peek(), ','))
            return count;
        const Token comma = m_stream.Take();
        if (count == std::min(most, kMaxArguments))
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "too many values for %1"), {statement}), comma.line);
    }
}

Argument StatementReader::argument()
{
    Argument value;
    const Token &next = m_stream.Peek();
    if (next.type == TokenType::String) {
        // Strings side by side are one, as in the resource compiler's string tables.
        value.tokens.push_back(m_stream.Take());
        while (m_stream.Peek().type == TokenType::String) {
            const Token more = m_stream.Take();
            // Only the first token is kept and its value grows: "Na" "me" becomes a single token
            // with the value Name.
            value.tokens[0].value += more.value;
        }
        return value;
    }
    // Copied out first, since next refers to the peeked token and Parse moves the stream on.
    const size_t offset = next.offset;
    const size_t line = next.line;
    value.tokens.reserve(8); // most values are a few names or numbers
    // From here the stream records the tokens Parse takes. Syntax mode only finds where the
    // expression ends; its value is worked out later from these tokens.
    m_stream.Capture(&value.tokens);
    try {
        m_evaluator.Parse(m_stream, EvalMode::Syntax, offset, line);
    } catch (...) {
        // The capture must end on this path too, or the stream would go on writing to a vector
        // that is destroyed by the throw.
        m_stream.Capture(nullptr);
        throw;
    }
    m_stream.Capture(nullptr);
    return value;
}

void StatementReader::SkipStatement(Within within)
{
    for (;;) {
        const Token &next = m_stream.Peek();
        // Tested before the line rule below, so a keyword ends the statement even right after a
        // comma. The token is left for the caller's loop.
        if (next.type == TokenType::End || IsBlockEnd(next) || beginsStatement(next, within))
            return;
        if (IsBlockStart(next)) {
            if (within == Within::Header)
                return;
            // A block that stays open has stopped at the dialog's own end or at the end of the
            // text, both of which ReadBody then handles.
            if (const std::optional<Token> open = SkipBlock())
                Warn(open->line, Format(KVF_TR("kvf::ResourceScript", "%1; the statement's block ends with the dialog"),
                                        {Unclosed(*open)}));
            return;
        }
        // After "FOO 1, 2" a word on the next line ends the skipping; after "FOO 1," it does not,
        // as the comma carries the statement on. A number or string at the start of a line is
        // passed over as part of the statement.
        if (next.type == TokenType::Word && next.line > m_stream.LastLine() && !m_stream.LastGoesOn())
            return;
        m_stream.Take();
    }
}

std::optional<Token> StatementReader::SkipBlock()
{
    // The caller must have seen a block's start as the next token; it is taken unchecked.
    const Token start = m_stream.Take();
    // Works on a copy, so m_body still describes the dialog's body alone, whatever happens in the
    // block.
    Nesting nesting = m_body;
    nesting.Open(start);
    const size_t outside = m_body.Depth();
    while (nesting.Depth() > outside) {
        const Token &next = m_stream.Peek();
        // Without this test a block that is never closed would keep the loop going at the end of
        // the text.
        if (next.type == TokenType::End)
            return start;
        if (IsBlockStart(next)) {
            nesting.Open(next);
        } else if (IsBlockEnd(next)) {
            // With the body open, outside is 1. A mark that would bring the depth from 2 to 0
            // closes the body as well, so it is not taken and ReadBody finds it as the dialog's
            // end.
            if (nesting.DepthAfter(next) < outside)
                return start;
            nesting.Close(next);
        }
        m_stream.Take();
    }
    return std::nullopt;
}

} // namespace kvf::rc
