#include "kvf/ResourceScript.h"

#include "kvf/ScriptSource.h"

#include <algorithm>
#include <map>
#include <set>

namespace kvf {

namespace {

using rc::EvalMode;
using rc::Token;
using rc::TokenType;

// Tokens of one value at most; a longer one is no number or name a dialog uses.
constexpr size_t kMaxArgumentTokens = 4096;
// Values of one statement at most (CONTROL has ten).
constexpr size_t kMaxArguments = 16;
// Dialogs of one file at most: real scripts hold a few hundred; the list stays small.
constexpr size_t kMaxDialogs = 100000;

constexpr uint32_t kStaticTypeMask = 0x1F;
constexpr uint32_t kButtonTypeMask = 0xF;
constexpr uint32_t kGroupBoxStyle = 0x7;
constexpr uint32_t kReadOnlyStyle = 0x800;

std::string upperText(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && upperText(a) == upperText(b);
}

// A text as a mask can hold it: line breaks and control characters other than tabs become
// blanks, and it is cut to the limit at a character boundary.
std::string maskText(std::string_view text)
{
    std::string result;
    result.reserve(std::min(text.size(), kImportedTextLimit));
    size_t i = 0;
    for (; i < text.size() && result.size() < kImportedTextLimit; ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one break
        result += static_cast<unsigned char>(c) < 32 && c != '\t' ? ' ' : c;
    }
    if (i < text.size()) {
        // Cut: a character whose bytes did not all fit goes.
        size_t lead = result.size();
        while (lead > 0 && (static_cast<unsigned char>(result[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto first = static_cast<unsigned char>(result[lead - 1]);
            const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
            if (lead - 1 + length > result.size())
                result.resize(lead - 1);
        }
    }
    return result;
}

// The whole-line // comments right above the line that holds offset, top to bottom.
std::vector<std::string> notesAbove(std::string_view text, size_t offset)
{
    auto lineStart = [&](size_t pos) {
        while (pos > 0 && text[pos - 1] != '\n' && text[pos - 1] != '\r')
            --pos;
        return pos;
    };
    std::vector<std::string> notes;
    size_t start = lineStart(offset);
    while (start > 0) {
        size_t end = start - 1; // the line end before start
        if (text[end] == '\n' && end > 0 && text[end - 1] == '\r')
            --end;
        const size_t previous = lineStart(end);
        std::string_view line = text.substr(previous, end - previous);
        while (!line.empty() && static_cast<unsigned char>(line.front()) <= 32)
            line.remove_prefix(1);
        if (line.substr(0, 2) != "//")
            break;
        line.remove_prefix(2);
        if (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        std::string note = maskText(line);
        while (!note.empty() && static_cast<unsigned char>(note.back()) <= 32)
            note.pop_back(); // the mask reader trims its lines
        notes.push_back(std::move(note));
        start = previous;
    }
    std::reverse(notes.begin(), notes.end());
    return notes;
}

// The lexer's tokens with a look-ahead, recording the tokens taken while a value is read.
class Stream : public rc::TokenSource
{
public:
    explicit Stream(rc::Lexer &lexer) : m_lexer(lexer) {}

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
        while (m_count <= ahead)
            m_ahead[(m_first + m_count++) % 2] = m_lexer.Next();
        return m_ahead[(m_first + ahead) % 2];
    }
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
                throw ScriptError("the value is too long", token.line);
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
    static bool goesOn(const Token &token)
    {
        if (token.type == TokenType::Punct)
            return token.text != ")";
        return rc::IsWord(token, "NOT");
    }

    rc::Lexer &m_lexer;
    Token m_ahead[2];
    size_t m_first = 0;
    size_t m_count = 0;
    std::vector<Token> *m_capture = nullptr;
    size_t m_lastLine = 0;
    bool m_lastGoesOn = false;
};

// One comma-separated value of a statement: a string, or the tokens of an expression.
struct Argument
{
    std::vector<Token> tokens;

    bool IsString() const { return tokens.size() == 1 && tokens[0].type == TokenType::String; }
    size_t Line() const { return tokens.front().line; }
    // As written, with one blank where the source had space or a comment between tokens.
    std::string Written() const
    {
        std::string text;
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (i > 0 && tokens[i].offset > tokens[i - 1].offset + tokens[i - 1].text.size())
                text += ' ';
            text += tokens[i].text;
        }
        return text;
    }
};

enum class Shape { TextFirst, IdFirst, Icon, Control };
enum class Role { Label, Field, Frame, LeftOut, ByClass };

struct ControlStatement
{
    std::string_view keyword;
    Shape shape;
    Role role;
    Alignment alignment = Alignment::Left;
};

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

// The fewest and most values of each shape: text, id, x, y, width, height, then style,
// extended style and help id.
size_t leastArguments(Shape shape)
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

size_t mostArguments(Shape shape)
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

const ControlStatement *findControl(const Token &token)
{
    for (const ControlStatement &control : kControls)
        if (rc::IsWord(token, control.keyword))
            return &control;
    return nullptr;
}

bool isMemoryOption(const Token &token)
{
    for (std::string_view option :
         {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE", "SHARED", "NONSHARED"})
        if (rc::IsWord(token, option))
            return true;
    return false;
}

bool isDialogKeyword(const Token &token)
{
    return rc::IsWord(token, "DIALOG") || rc::IsWord(token, "DIALOGEX");
}

bool isResourceName(const Token &token)
{
    return (token.type == TokenType::Word || token.type == TokenType::Number || token.type == TokenType::String) &&
           !rc::IsBlockStart(token) && !rc::IsBlockEnd(token);
}

// A dialog's name is all that stands before DIALOG without a blank or a comment between: the
// tokens of "x-y", "a.b" or "../x" are read as one name, as the list shows it.
class NameRun
{
public:
    // A token taken at the top level outside a dialog's header continues the run when it
    // follows the one before without a gap; any other token ends it.
    void Add(const Token &token, bool topLevel)
    {
        if (!topLevel || !isPart(token)) {
            m_start = kNone;
            return;
        }
        if (!Continues(token))
            m_start = token.offset;
        m_end = token.offset + token.text.size();
    }
    // Whether token belongs to the tokens taken before it.
    bool Continues(const Token &token) const { return m_start != kNone && m_end == token.offset && isPart(token); }
    // The text of the run with last, which continues it.
    std::string_view Through(std::string_view text, const Token &last) const
    {
        return text.substr(m_start, last.offset + last.text.size() - m_start);
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    static bool isPart(const Token &token)
    {
        return token.type != TokenType::End && !rc::IsBlockStart(token) && !rc::IsBlockEnd(token) &&
               !rc::IsPunct(token, ',');
    }
    size_t m_start = kNone;
    size_t m_end = 0;
};

struct Header
{
    std::string name;
    size_t line = 0;
    std::optional<std::string> caption;
    DialogSize size{0, 0};
    FontSpec font;
};

// Counts the left-out controls by kind, without regard to ASCII case, in order of first use.
class LeftOutCounter
{
public:
    explicit LeftOutCounter(std::vector<LeftOutKind> &kinds) : m_kinds(kinds) {}
    void Add(const std::string &kind)
    {
        const auto [place, added] = m_index.emplace(upperText(kind), m_kinds.size());
        if (added)
            m_kinds.push_back({kind, 0});
        ++m_kinds[place->second].count;
    }

private:
    std::vector<LeftOutKind> &m_kinds;
    std::map<std::string, size_t> m_index;
};

// A token as a warning names a statement by it: a text in double quotes, cut when long; a name
// or number as written.
std::string shown(const Token &token)
{
    const std::string described = rc::Describe(token);
    return token.type == TokenType::Word || token.type == TokenType::Number ? described.substr(1, described.size() - 2)
                                                                             : described;
}

// Reads one dialog statement from its name on. What cannot be read is passed over with a
// warning, so that the rest of the dialog is read.
class DialogReader
{
public:
    DialogReader(Stream &stream, rc::Evaluator &evaluator, std::vector<ScriptWarning> &warnings)
        : m_stream(stream), m_evaluator(evaluator), m_warnings(warnings)
    {
    }

    // The header and its option statements, up to BEGIN; false when the dialog has none.
    bool ReadHeader(Header &header)
    {
        const Token name = m_stream.Take();
        header.name = maskText(name.type == TokenType::String ? std::string_view(name.value) : name.text);
        header.line = name.line;
        const Token keyword = m_stream.Take();
        while (isMemoryOption(m_stream.Peek()))
            m_stream.Take();
        const std::string statement = upperText(keyword.text);
        try {
            const std::vector<Argument> values = arguments(5, statement);
            if (values.size() < 4)
                throw ScriptError(statement + " needs x, y, width and height", keyword.line);
            const int32_t width = position(values[2]);
            header.size = {width, position(values[3])};
        } catch (const ScriptError &error) {
            warn(error.line() ? error.line() : keyword.line, "the dialog's size cannot be worked out (" + std::string(error.what()) +
                                   "); it gets the default size");
            skipStatement(Within::Header);
        }
        for (;;) {
            const Token &next = m_stream.Peek();
            if (rc::IsBlockStart(next))
                return true;
            if (next.type == TokenType::End) {
                warn(header.line, "the dialog has no BEGIN: it has no controls");
                return false;
            }
            const Token option = m_stream.Take();
            const std::string word = option.type == TokenType::Word ? upperText(option.text) : std::string();
            try {
                if (word == "CAPTION") {
                    const std::vector<Argument> caption = arguments(1, word);
                    if (!caption[0].IsString())
                        throw ScriptError("CAPTION needs a text in double quotes", caption[0].Line());
                    header.caption = maskText(caption[0].tokens[0].value);
                } else if (word == "FONT") {
                    const std::vector<Argument> font = arguments(5, word);
                    if (font.size() < 2 || !font[1].IsString())
                        throw ScriptError("FONT needs a size and a face name in double quotes", option.line);
                    const int32_t points = position(font[0]);
                    header.font.points = points;
                    header.font.face = maskText(font[1].tokens[0].value);
                } else if (word == "LANGUAGE") {
                    if (passArguments(2, word) != 2)
                        throw ScriptError("LANGUAGE needs a language and a sublanguage", option.line);
                } else if (word == "STYLE" || word == "EXSTYLE" || word == "MENU" || word == "CLASS" ||
                           word == "CHARACTERISTICS" || word == "VERSION") {
                    passArguments(1, word);
                } else {
                    warn(option.line, shown(option) + " is not a statement of a dialog; it is skipped");
                    skipStatement(Within::Header);
                }
            } catch (const ScriptError &error) {
                warn(error.line() ? error.line() : option.line, std::string(error.what()) + "; " + word + " is skipped");
                skipStatement(Within::Header);
            }
        }
    }

    // BEGIN, the control statements and END, after ReadHeader.
    void ReadBody(ImportedDialog &dialog)
    {
        const Token begin = m_stream.Take(); // ReadHeader stops at it
        LeftOutCounter leftOut(dialog.leftOut);
        LeftOutCounter skipped(dialog.skipped);
        for (;;) {
            const Token &next = m_stream.Peek();
            if (next.type == TokenType::End) {
                warn(begin.line, "the dialog's BEGIN has no END");
                return;
            }
            if (rc::IsBlockEnd(next)) {
                m_stream.Take();
                return;
            }
            const ControlStatement *control = findControl(next);
            if (!control) {
                const Token first = m_stream.Take();
                warn(first.line, shown(first) + " is not a control statement; it is skipped");
                skipped.Add(first.type == TokenType::Word ? upperText(first.text) : rc::Describe(first));
                skipStatement(Within::Body);
                continue;
            }
            const Token keyword = m_stream.Take();
            const std::string statement(control->keyword);
            const std::string named = statement + ' ' + shown(m_stream.Peek());
            try {
                readControl(*control, dialog, leftOut);
            } catch (const ScriptError &error) {
                if (control->role == Role::LeftOut) {
                    leftOut.Add(statement); // not part of a mask in any case
                } else {
                    ++dialog.unreadable;
                    warn(error.line() ? error.line() : keyword.line, named + " is left out: " + error.what());
                }
                skipStatement(Within::Body);
            }
        }
    }

private:
    enum class Within { Header, Body };

    void warn(size_t line, std::string message) { m_warnings.push_back({std::string(), line, std::move(message)}); }

    // One control statement after its keyword.
    void readControl(const ControlStatement &control, ImportedDialog &dialog, LeftOutCounter &leftOut)
    {
        const std::string statement(control.keyword);
        const size_t line = m_stream.Peek().line;
        const std::vector<Argument> values = arguments(mostArguments(control.shape), statement);
        if (values.size() < leastArguments(control.shape))
            throw ScriptError(statement + " needs at least " + std::to_string(leastArguments(control.shape)) + " values",
                              line);
        // A DIALOGEX control may carry data of its own.
        if (rc::IsBlockStart(m_stream.Peek()) && !skipBlock())
            throw ScriptError("BEGIN without END", line);
        switch (control.role) {
        case Role::Label: {
            LabelItem label{control.alignment, text(values[0]), box(values, 2)};
            dialog.items.emplace_back(std::move(label));
            break;
        }
        case Role::Frame: {
            FrameItem frame{text(values[0]), box(values, 2)};
            dialog.items.emplace_back(std::move(frame));
            break;
        }
        case Role::Field: {
            EditItem field{fieldText(values[0]), box(values, 1),
                           values.size() > 5 && (style(values[5]) & kReadOnlyStyle) != 0};
            dialog.items.emplace_back(std::move(field));
            break;
        }
        case Role::LeftOut:
            leftOut.Add(statement);
            break;
        case Role::ByClass:
            byClass(values, dialog, leftOut);
            break;
        }
    }

    // Passes over the rest of a statement that cannot be read: up to a word that begins a line
    // and does not go on with an expression or a list of values, a block's end, or in a header
    // the dialog's BEGIN. In the body, blocks on the way (a statement's data) are passed whole.
    void skipStatement(Within within)
    {
        for (;;) {
            const Token &next = m_stream.Peek();
            if (next.type == TokenType::End || rc::IsBlockEnd(next))
                return;
            if (rc::IsBlockStart(next)) {
                if (within == Within::Header)
                    return;
                skipBlock();
                continue;
            }
            if (next.type == TokenType::Word && next.line > m_stream.LastLine() && !m_stream.LastGoesOn())
                return;
            m_stream.Take();
        }
    }

    // value (',' value)*, at most `most` of them.
    std::vector<Argument> arguments(size_t most, const std::string &statement)
    {
        std::vector<Argument> values;
        for (;;) {
            values.push_back(argument());
            if (!rc::IsPunct(m_stream.Peek(), ','))
                return values;
            const Token comma = m_stream.Take();
            if (values.size() == std::min(most, kMaxArguments))
                throw ScriptError("too many values for " + statement, comma.line);
        }
    }

    // As arguments, for values nothing is made of: they are read past, not kept. Returns how
    // many there were.
    size_t passArguments(size_t most, const std::string &statement)
    {
        for (size_t count = 1;; ++count) {
            const Token &next = m_stream.Peek();
            if (next.type == TokenType::String) {
                while (m_stream.Peek().type == TokenType::String)
                    m_stream.Take();
            } else {
                m_evaluator.Parse(m_stream, EvalMode::Syntax, next.offset, next.line);
            }
            if (!rc::IsPunct(m_stream.Peek(), ','))
                return count;
            const Token comma = m_stream.Take();
            if (count == std::min(most, kMaxArguments))
                throw ScriptError("too many values for " + statement, comma.line);
        }
    }

    Argument argument()
    {
        Argument value;
        const Token &next = m_stream.Peek();
        if (next.type == TokenType::String) {
            // Strings side by side are one, as in the resource compiler's string tables.
            value.tokens.push_back(m_stream.Take());
            while (m_stream.Peek().type == TokenType::String) {
                const Token more = m_stream.Take();
                value.tokens[0].value += more.value;
            }
            return value;
        }
        const size_t offset = next.offset;
        const size_t line = next.line;
        value.tokens.reserve(8); // most values are a few names or numbers
        m_stream.Capture(&value.tokens);
        try {
            m_evaluator.Parse(m_stream, EvalMode::Syntax, offset, line);
        } catch (...) {
            m_stream.Capture(nullptr);
            throw;
        }
        m_stream.Capture(nullptr);
        return value;
    }

    rc::Value evaluate(const Argument &value, EvalMode mode)
    {
        if (value.IsString())
            throw ScriptError("a number is expected, found " + rc::Describe(value.tokens[0]), value.Line());
        rc::VectorSource source(value.tokens);
        return m_evaluator.Parse(source, mode, value.tokens.front().offset, value.Line());
    }

    // A position, size or font size: within the 16 bits the resource compiler stores.
    int32_t position(const Argument &value)
    {
        const auto number = static_cast<int32_t>(evaluate(value, EvalMode::Strict).bits);
        if (number < -32768 || number > 32767)
            throw ScriptError(std::to_string(number) + " is out of range for a position or size (-32768 to 32767)",
                              value.Line());
        return number;
    }

    uint32_t style(const Argument &value) { return evaluate(value, EvalMode::Lenient).bits; }

    Box box(const std::vector<Argument> &values, size_t first)
    {
        Box result;
        result.left = position(values[first]);
        result.top = position(values[first + 1]);
        result.width = position(values[first + 2]);
        result.height = position(values[first + 3]);
        return result;
    }

    static std::string text(const Argument &value)
    {
        return maskText(value.IsString() ? value.tokens[0].value : value.Written());
    }

    // A field's text is its id as written: that is where the mask keeps a field's name.
    static std::string fieldText(const Argument &value)
    {
        if (value.IsString())
            throw ScriptError("the id of a field cannot be a text in double quotes", value.Line());
        std::string written = maskText(value.Written());
        while (!written.empty() && written.back() == ' ')
            written.pop_back();
        return written;
    }

    void byClass(const std::vector<Argument> &values, ImportedDialog &dialog, LeftOutCounter &leftOut)
    {
        const Argument &classValue = values[2];
        std::string name;
        if (classValue.IsString())
            name = classValue.tokens[0].value;
        else if (classValue.tokens.size() == 1 && classValue.tokens[0].type == TokenType::Word)
            name = std::string(classValue.tokens[0].text);
        else
            throw ScriptError("CONTROL needs a class name, found " + classValue.Written(), classValue.Line());
        if (sameName(name, "Static")) {
            const uint32_t type = style(values[3]) & kStaticTypeMask;
            const Alignment alignment = type == 1 ? Alignment::Center : type == 2 ? Alignment::Right : Alignment::Left;
            // SS_LEFT, SS_SIMPLE and SS_LEFTNOWORDWRAP are left-aligned texts too; the other
            // types are pictures, rectangles and lines.
            if (type <= 2 || type == 0xB || type == 0xC) {
                LabelItem label{alignment, text(values[0]), box(values, 4)};
                dialog.items.emplace_back(std::move(label));
                return;
            }
        } else if (sameName(name, "Edit")) {
            EditItem field{fieldText(values[1]), box(values, 4), (style(values[3]) & kReadOnlyStyle) != 0};
            dialog.items.emplace_back(std::move(field));
            return;
        } else if (sameName(name, "Button")) {
            if ((style(values[3]) & kButtonTypeMask) == kGroupBoxStyle) {
                FrameItem frame{text(values[0]), box(values, 4)};
                dialog.items.emplace_back(std::move(frame));
                return;
            }
        }
        leftOut.Add("CONTROL \"" + maskText(name) + '"');
    }

    // From BEGIN past its END; false when the text ends first.
    bool skipBlock()
    {
        m_stream.Take();
        size_t depth = 1;
        while (depth > 0) {
            const Token token = m_stream.Take();
            if (token.type == TokenType::End)
                return false;
            if (rc::IsBlockStart(token))
                ++depth;
            else if (rc::IsBlockEnd(token))
                --depth;
        }
        return true;
    }

    Stream &m_stream;
    rc::Evaluator &m_evaluator;
    std::vector<ScriptWarning> &m_warnings;
};

std::string counted(size_t count, std::string_view singular, std::string_view plural)
{
    return std::to_string(count) + ' ' + std::string(count == 1 ? singular : plural);
}

} // namespace

// ---- ResourceScript -----------------------------------------------------------------------------

struct ResourceScript::Data
{
    struct Entry
    {
        Token start; // the dialog's name, where reading starts again; its place only
        std::vector<std::string> notes;
    };

    std::shared_ptr<const void> keeper; // holds the bytes when the text is them
    std::string decoded;                 // else the text
    std::string_view text;
    kvf::Encoding encoding = kvf::Encoding::Utf8;
    rc::Defines defines;
    std::vector<ScriptWarning> warnings;
    std::vector<Entry> entries;
    // The names are read with the file; the captions and sizes when the list is first asked for.
    mutable std::vector<ScriptDialog> dialogs;
    mutable bool headersRead = false;
};

ResourceScript::ResourceScript(std::string_view bytes, const IncludeOptions &includes)
    : ResourceScript(bytes, nullptr, includes)
{
}

ResourceScript::ResourceScript(std::string_view bytes, std::shared_ptr<const void> keeper, const IncludeOptions &includes)
{
    auto data = std::make_shared<Data>();
    data->encoding = DetectEncoding(bytes);
    if (keeper && data->encoding == kvf::Encoding::Utf8) {
        data->keeper = std::move(keeper);
        data->text = bytes;
    } else {
        data->decoded = ToUtf8(bytes, data->encoding);
        data->text = data->decoded;
    }

    // One walk over the whole file: block depth is followed so that only statements at the top
    // level count as dialogs (DESIGNINFO blocks name dialogs too); inside blocks only their
    // marks are looked at, which keeps the walk quick.
    rc::IncludeReader included(data->defines, includes, data->warnings);
    rc::Lexer lexer(data->text, &data->defines, &included.Script());
    Stream stream(lexer);
    size_t depth = 0;
    size_t notesLine = 0;
    std::vector<std::string> notes;
    bool inHeader = false; // between a dialog's name and its BEGIN, only the marks count
    NameRun run;
    for (;;) {
        const bool marksOnly = depth > 0 || inHeader;
        const Token &next = marksOnly ? stream.PeekMark() : stream.PeekAt(0);
        if (next.type == TokenType::End)
            break;
        if (rc::IsBlockStart(next)) {
            inHeader = false;
            ++depth;
        } else if (rc::IsBlockEnd(next)) {
            depth -= depth > 0 ? 1 : 0;
        } else if (depth == 0 && (isResourceName(next) || run.Continues(next)) && isDialogKeyword(stream.PeekAt(1))) {
            if (data->dialogs.size() == kMaxDialogs)
                throw ScriptError("the file holds more than " + std::to_string(kMaxDialogs) + " dialogs", next.line);
            Data::Entry entry;
            entry.start.offset = next.offset;
            entry.start.line = next.line;
            entry.start.openIfs = next.openIfs;
            if (notesLine != next.line) { // dialogs on one line share the comments above it
                notes = notesAbove(data->text, next.offset);
                notesLine = next.line;
            }
            entry.notes = notes;
            // The rest of the header (caption, size) is read when the list is first asked for.
            const Token name = stream.Take();
            const std::string_view written = run.Continues(name) ? run.Through(data->text, name)
                                             : name.type == TokenType::String ? std::string_view(name.value)
                                                                               : name.text;
            data->dialogs.push_back({maskText(written), std::string(), DialogSize{0, 0}, name.line});
            data->entries.push_back(std::move(entry));
            inHeader = true;
            run = {};
            continue;
        }
        const Token taken = stream.Take();
        run.Add(taken, !marksOnly && depth == 0);
    }
    if (data->dialogs.empty())
        throw ScriptError("the file holds no DIALOG or DIALOGEX statement", 0);
    m_data = std::move(data);
}

kvf::Encoding ResourceScript::Encoding() const
{
    return m_data->encoding;
}

const std::vector<ScriptWarning> &ResourceScript::Warnings() const
{
    return m_data->warnings;
}

const std::vector<ScriptDialog> &ResourceScript::Dialogs() const
{
    if (!m_data->headersRead) {
        rc::Evaluator evaluator(m_data->defines);
        for (size_t i = 0; i < m_data->entries.size(); ++i) {
            rc::Lexer lexer(m_data->text, nullptr);
            lexer.Restart(m_data->entries[i].start);
            Stream stream(lexer);
            // The list shows what could be read; importing the dialog says what was not.
            std::vector<ScriptWarning> warnings;
            DialogReader reader(stream, evaluator, warnings);
            Header header;
            reader.ReadHeader(header);
            ScriptDialog &dialog = m_data->dialogs[i];
            dialog.caption = header.caption.value_or(std::string());
            dialog.size = header.size;
        }
        m_data->headersRead = true;
    }
    return m_data->dialogs;
}

std::optional<size_t> ResourceScript::Find(std::string_view name) const
{
    // A name as the list shows it is found, also where another differs from it in case alone.
    for (size_t i = 0; i < m_data->dialogs.size(); ++i)
        if (m_data->dialogs[i].name == name)
            return i;
    for (size_t i = 0; i < m_data->dialogs.size(); ++i)
        if (sameName(m_data->dialogs[i].name, name))
            return i;
    return std::nullopt;
}

ImportedDialog ResourceScript::Import(size_t index) const
{
    if (index >= m_data->entries.size())
        throw ScriptError("the file has no dialog number " + std::to_string(index + 1), 0);
    const Data::Entry &entry = m_data->entries[index];
    rc::Lexer lexer(m_data->text, nullptr);
    lexer.Restart(entry.start);
    Stream stream(lexer);
    rc::Evaluator evaluator(m_data->defines);
    ImportedDialog dialog;
    DialogReader reader(stream, evaluator, dialog.warnings);

    Header header;
    const bool hasBody = reader.ReadHeader(header);
    dialog.name = m_data->dialogs[index].name; // the whole name, which the reader's first token may be a part of
    dialog.line = header.line;
    dialog.caption = header.caption;
    dialog.size = header.size;
    dialog.font = header.font;
    dialog.notes = entry.notes;
    if (hasBody)
        reader.ReadBody(dialog);
    return dialog;
}

ImportedDialog ResourceScript::Import(std::string_view name) const
{
    const std::optional<size_t> index = Find(name);
    if (!index)
        throw ScriptError("no dialog named " + maskText(name), 0);
    return Import(*index);
}

// ---- The message --------------------------------------------------------------------------------

size_t ImportedDialog::Labels() const
{
    return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                             [](const ImportedItem &i) { return std::holds_alternative<LabelItem>(i); }));
}

size_t ImportedDialog::Fields() const
{
    return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                             [](const ImportedItem &i) { return std::holds_alternative<EditItem>(i); }));
}

size_t ImportedDialog::Frames() const
{
    return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                             [](const ImportedItem &i) { return std::holds_alternative<FrameItem>(i); }));
}

namespace {

std::string kindsText(const std::vector<LeftOutKind> &kinds)
{
    std::string text;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(kinds[i].count) + ' ' + kinds[i].kind;
    }
    return text;
}

} // namespace

std::string ImportMessage(const ImportedDialog &dialog)
{
    std::vector<std::string> parts;
    if (const size_t labels = dialog.Labels())
        parts.push_back(counted(labels, "label", "labels"));
    if (const size_t fields = dialog.Fields())
        parts.push_back(counted(fields, "field", "fields"));
    if (const size_t frames = dialog.Frames())
        parts.push_back(counted(frames, "frame", "frames"));
    std::string message = "Imported ";
    if (parts.empty())
        message += "no labels, fields or frames";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            message += i + 1 == parts.size() ? " and " : ", ";
        message += parts[i];
    }
    message += '.';
    if (dialog.leftOut.empty() && dialog.unreadable == 0 && dialog.skipped.empty())
        return message + " Nothing was left out.";
    if (!dialog.leftOut.empty())
        message += " Not part of a mask and left out: " + kindsText(dialog.leftOut) + '.';
    if (dialog.unreadable > 0)
        message += " Could not be read and left out: " + counted(dialog.unreadable, "control", "controls") + '.';
    if (!dialog.skipped.empty())
        message += " Not statements of a dialog and skipped: " + kindsText(dialog.skipped) + '.';
    return message;
}

std::vector<std::string> WarningLines(std::string_view scriptName, const std::vector<ScriptWarning> &warnings)
{
    std::vector<std::string> lines;
    for (const ScriptWarning &warning : warnings)
        lines.push_back(LocatedMessage(warning.file.empty() ? scriptName : std::string_view(warning.file), warning.line,
                                       warning.message));
    return lines;
}

std::string ImportSummary(std::string_view scriptName, const ResourceScript &script, const ImportedDialog &dialog)
{
    std::string summary = ImportMessage(dialog);
    for (const std::vector<ScriptWarning> *warnings : {&script.Warnings(), &dialog.warnings})
        for (const std::string &line : WarningLines(scriptName, *warnings))
            summary += '\n' + line;
    return summary;
}

namespace {

// The longest name a file gets: the 255 bytes of the file systems' names, less the ".BAK" a
// backup of the mask adds.
constexpr size_t kLongestFileName = 255 - 4;
constexpr std::string_view kMaskExtension = ".kvf";

// The code points of UTF-8 text; a byte that starts no whole character stands for itself.
std::vector<uint32_t> codePoints(std::string_view text)
{
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        bool whole = i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            point = point << 6 | (next & 0x3F);
        }
        points.push_back(whole ? point : lead);
        i += whole ? length : 1;
    }
    return points;
}

void appendPoint(std::string &text, uint32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | point >> 6);
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | point >> 12);
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | point >> 18);
        text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The small letter of a capital, for the scripts whose letters Windows and macOS compare
// without regard to case: Latin (with Latin-1 and Extended-A), Greek and Cyrillic.
uint32_t smallLetter(uint32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs a capital with the small letter after it, the capital on even
    // points except from U+0139 to U+0148 and from U+0179 to U+017E.
    if (c >= 0x100 && c <= 0x17F) {
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool unpaired = c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F;
        return !unpaired && (c % 2 == 1) == oddCapitals ? c + 1 : c;
    }
    return c;
}

// The file name as a file system that ignores case compares it.
std::string caseFolded(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    for (const uint32_t point : codePoints(name))
        appendPoint(folded, smallLetter(point));
    return folded;
}

// Names Windows keeps for its devices, whatever follows them after a dot: "CON", "nul.txt".
bool isDeviceName(std::string_view stem)
{
    static constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    const std::string upper = upperText(stem);
    for (const std::string_view device : kDevices)
        if (upper == device)
            return true;
    // COM0 to COM9 and LPT0 to LPT9, and with the superscript digits 1, 2 and 3.
    if (upper.size() < 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0))
        return false;
    const std::string_view digit = std::string_view(upper).substr(3);
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xC2\xB9" || digit == "\xC2\xB2" ||
           digit == "\xC2\xB3";
}

// The dialog's name as the start of a file name that every system takes: a character a file
// name cannot hold (/ \ : * ? " < > |, control characters) as _, a leading dot as _ (no hidden
// file, no . or ..), a device name of Windows with _ after it, "dialog" for an empty name.
std::string fileNameBase(std::string_view name)
{
    std::string base(name);
    for (char &c : base)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    for (char &c : base) {
        if (c != '.')
            break;
        c = '_';
    }
    if (base.empty())
        return "dialog";
    size_t stemEnd = std::min(base.find('.'), base.size());
    while (stemEnd > 0 && base[stemEnd - 1] == ' ')
        --stemEnd;
    if (isDeviceName(std::string_view(base).substr(0, stemEnd)))
        base.insert(stemEnd, "_");
    return base;
}

// A short mark of the whole name (FNV-1a), which tells apart names cut to the same start.
std::string nameMark(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string mark(8, '0');
    for (size_t i = 0; i < 8; ++i)
        mark[7 - i] = kDigits[hash >> (4 * i) & 0xF];
    return mark;
}

// The file name of base with suffix ("" or "-2"...), within the longest file name: a base too
// long is cut at a character's start and ends in "~" and the mark of the dialog's whole name.
std::string fittedFileName(const std::string &base, const std::string &suffix, std::string_view name)
{
    if (base.size() + suffix.size() + kMaskExtension.size() <= kLongestFileName)
        return base + suffix + std::string(kMaskExtension);
    const std::string mark = '~' + nameMark(name);
    size_t cut = kLongestFileName - kMaskExtension.size() - suffix.size() - mark.size();
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
        --cut;
    return base.substr(0, cut) + mark + suffix + std::string(kMaskExtension);
}

} // namespace

std::vector<std::string> MaskFileNames(const std::vector<ScriptDialog> &dialogs)
{
    std::vector<std::string> bases;
    bases.reserve(dialogs.size());
    for (const ScriptDialog &dialog : dialogs)
        bases.push_back(fileNameBase(dialog.name));
    std::vector<std::string> names(dialogs.size());
    std::set<std::string> taken; // case-folded
    // A dialog whose name is a good file name gets it first, then one whose name had to change;
    // the second of a name (in any case) and the later ones get "-2", "-3"..., past every name
    // another dialog has.
    for (const bool changed : {false, true})
        for (size_t i = 0; i < dialogs.size(); ++i)
            if ((bases[i] != dialogs[i].name) == changed) {
                std::string name = fittedFileName(bases[i], std::string(), dialogs[i].name);
                if (taken.insert(caseFolded(name)).second)
                    names[i] = std::move(name);
            }
    std::map<std::string, size_t> nextNumber; // by the case-folded base
    for (size_t i = 0; i < dialogs.size(); ++i) {
        if (!names[i].empty())
            continue;
        size_t &number = nextNumber.try_emplace(caseFolded(bases[i]), 2).first->second;
        for (;;) {
            std::string name = fittedFileName(bases[i], '-' + std::to_string(number++), dialogs[i].name);
            if (taken.insert(caseFolded(name)).second) {
                names[i] = std::move(name);
                break;
            }
        }
    }
    return names;
}

} // namespace kvf
