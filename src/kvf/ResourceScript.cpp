#include "kvf/ResourceScript.h"

#include "kvf/ScriptDefines.h"
#include "kvf/ScriptEvaluator.h"
#include "kvf/ScriptLexer.h"
#include "kvf/ScriptScanner.h"
#include "kvf/ScriptSystemNames.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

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

// What maskText changed in a text.
struct TextChange
{
    size_t lineBreaks = 0; // LF, CR LF or a CR alone
    size_t nuls = 0;
    size_t others = 0;  // other control characters but tabs
    size_t cutFrom = 0; // the text's bytes when it was cut, else 0
    size_t cutTo = 0;

    bool Any() const { return lineBreaks + nuls + others > 0 || cutFrom > 0; }
};

// A text as a mask can hold it: line breaks and control characters other than tabs become
// blanks, and it is cut to the limit at a character boundary. change, when given, learns what
// was changed.
std::string maskText(std::string_view text, TextChange *change = nullptr)
{
    std::string result;
    result.reserve(std::min(text.size(), kImportedTextLimit));
    TextChange changed;
    size_t i = 0;
    for (; i < text.size() && result.size() < kImportedTextLimit; ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one break
        if (static_cast<unsigned char>(c) >= 32 || c == '\t') {
            result += c;
            continue;
        }
        result += ' ';
        ++(c == '\n' || c == '\r' ? changed.lineBreaks : c == '\0' ? changed.nuls : changed.others);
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
        changed.cutFrom = text.size();
        changed.cutTo = result.size();
    }
    if (change)
        *change = changed;
    return result;
}

// The text a change is of, as a warning names it.
enum class TextOf { It, Text, Name, FaceName };

// "2 line breaks and a NUL character in its text became blanks, and its text is cut to 900 of
// its 1400 bytes": what maskText changed in the text named by what ("its text", "it").
std::string changeText(const TextChange &change, TextOf what)
{
    std::vector<std::string> kinds;
    if (const size_t n = change.lineBreaks)
        kinds.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "a line break")
                               : KVF_TR("kvf::ResourceScript", "%n line breaks", nullptr, CountOf(n)));
    if (const size_t n = change.nuls)
        kinds.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "a NUL character")
                               : KVF_TR("kvf::ResourceScript", "%n NUL characters", nullptr, CountOf(n)));
    if (const size_t n = change.others)
        kinds.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "a control character")
                               : KVF_TR("kvf::ResourceScript", "%n control characters", nullptr, CountOf(n)));
    std::string blanks;
    if (!kinds.empty()) {
        const bool one = change.lineBreaks + change.nuls + change.others == 1;
        std::string message;
        switch (what) {
        case TextOf::It:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in it became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in it became blanks");
            break;
        case TextOf::Text:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in its text became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in its text became blanks");
            break;
        case TextOf::Name:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in its name became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in its name became blanks");
            break;
        case TextOf::FaceName:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in its face name became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in its face name became blanks");
            break;
        }
        blanks = Format(message, {AndList(kinds)});
    }
    if (change.cutFrom == 0)
        return blanks;
    std::string cut;
    switch (what) {
    case TextOf::It:
        cut = KVF_TR("kvf::ResourceScript", "it is cut to %1 of its %2 bytes");
        break;
    case TextOf::Text:
        cut = KVF_TR("kvf::ResourceScript", "its text is cut to %1 of its %2 bytes");
        break;
    case TextOf::Name:
        cut = KVF_TR("kvf::ResourceScript", "its name is cut to %1 of its %2 bytes");
        break;
    case TextOf::FaceName:
        cut = KVF_TR("kvf::ResourceScript", "its face name is cut to %1 of its %2 bytes");
        break;
    }
    cut = Format(cut, {std::to_string(change.cutTo), std::to_string(change.cutFrom)});
    if (blanks.empty())
        return cut;
    return Format(KVF_TR("kvf::ResourceScript", "%1, and %2", "what became blanks in a text, and how it is cut"),
                  {blanks, cut});
}

// The whole-line // comments right above the line that holds offset (line), top to bottom; a
// note that had to change to fit a mask is a warning of its line. Blanks at a note's end go
// without one: the mask reader trims its lines, and nobody reads them.
std::vector<std::string> notesAbove(std::string_view text, size_t offset, size_t line,
                                    std::vector<ScriptWarning> &warnings)
{
    auto lineStart = [&](size_t pos) {
        while (pos > 0 && text[pos - 1] != '\n' && text[pos - 1] != '\r')
            --pos;
        return pos;
    };
    std::vector<std::string> notes;
    std::vector<ScriptWarning> changed;
    size_t start = lineStart(offset);
    while (start > 0) {
        size_t end = start - 1; // the line end before start
        if (text[end] == '\n' && end > 0 && text[end - 1] == '\r')
            --end;
        const size_t previous = lineStart(end);
        std::string_view comment = text.substr(previous, end - previous);
        while (!comment.empty() && static_cast<unsigned char>(comment.front()) <= 32)
            comment.remove_prefix(1);
        if (comment.substr(0, 2) != "//")
            break;
        comment.remove_prefix(2);
        if (!comment.empty() && comment.front() == ' ')
            comment.remove_prefix(1);
        TextChange change;
        std::string note = maskText(comment, &change);
        if (change.Any()) {
            rc::Token shown;
            shown.type = rc::TokenType::String;
            shown.value = std::string(comment.substr(0, 64)); // Describe shows the first 40 bytes
            changed.push_back({std::string(), line - notes.size() - 1,
                               Format(KVF_TR("kvf::ResourceScript", "the note %1: %2"),
                                      {rc::Describe(shown), changeText(change, TextOf::It)})});
        }
        while (!note.empty() && static_cast<unsigned char>(note.back()) <= 32)
            note.pop_back(); // the mask reader trims its lines
        notes.push_back(std::move(note));
        start = previous;
    }
    std::reverse(notes.begin(), notes.end());
    warnings.insert(warnings.end(), changed.rbegin(), changed.rend());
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
            return token.text != ")" && !rc::IsBlockStart(token) && !rc::IsBlockEnd(token);
        return rc::IsWord(token, "NOT");
    }

    rc::Lexer &m_lexer;
    Token m_ahead[2];
    size_t m_first = 0;
    size_t m_count = 0;
    std::vector<Token> *m_capture = nullptr;
    size_t m_lastLine = 0;
    bool m_lastGoesOn = false;
    size_t m_limit = SIZE_MAX;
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
        const auto [place, added] = m_index.emplace(rc::UpperText(kind), m_kinds.size());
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
        m_open.push_back(rc::IsPunct(mark, '{'));
        m_braces += m_open.back() ? 1 : 0;
    }
    // How many blocks are open after the closing mark closes what it closes.
    size_t DepthAfter(const Token &mark) const
    {
        const bool brace = rc::IsPunct(mark, '}');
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

// ---- What a mask keeps of a control's styles ---------------------------------------------------

constexpr uint32_t kChildStyle = 0x40000000;   // WS_CHILD
constexpr uint32_t kVisibleStyle = 0x10000000; // WS_VISIBLE
constexpr uint32_t kBorderStyle = 0x00800000;  // WS_BORDER
constexpr uint32_t kGroupStyle = 0x00020000;   // WS_GROUP
constexpr uint32_t kTabStopStyle = 0x00010000; // WS_TABSTOP
constexpr uint32_t kEveryControl = kChildStyle | kVisibleStyle;

// The styles of a window class: their prefix, and the fields of several bits that hold one value
// (a static's type, a button's alignment) rather than flags.
struct StyleFamily
{
    std::string_view prefix;
    std::array<uint32_t, 3> fields;
};

constexpr StyleFamily kStaticStyles{"SS_", {0x1F, 0xC000, 0}};
constexpr StyleFamily kEditStyles{"ES_", {0x3, 0, 0}};
constexpr StyleFamily kButtonStyles{"BS_", {0xF, 0x300, 0xC00}};

// A control's style as a mask's item keeps it.
struct KeptStyle
{
    const StyleFamily *family;
    uint32_t implied; // what the statement sets without a style written: WS_CHILD | WS_VISIBLE and its own
    uint32_t mask;    // what the statement a mask writes for the item sets
    // What changes nothing among labels, fields and frames, and is not named either way:
    // WS_CHILD, which every control has; WS_GROUP, which begins a group for the arrow keys, and
    // matters for buttons alone; WS_TABSTOP on a label or frame, which never takes the focus.
    uint32_t ignored;
};

KeptStyle labelStyle(Alignment alignment, uint32_t implied)
{
    const uint32_t type = alignment == Alignment::Center ? 1 : alignment == Alignment::Right ? 2 : 0;
    return {&kStaticStyles, implied, type | kGroupStyle | kEveryControl, kChildStyle | kGroupStyle | kTabStopStyle};
}

KeptStyle fieldStyle(bool readOnly, uint32_t implied)
{
    return {&kEditStyles, implied, kBorderStyle | kTabStopStyle | kEveryControl | (readOnly ? kReadOnlyStyle : 0),
            kChildStyle | kGroupStyle};
}

KeptStyle frameStyle(uint32_t implied)
{
    return {&kButtonStyles, implied, kGroupBoxStyle | kEveryControl, kChildStyle | kGroupStyle | kTabStopStyle};
}

std::string hexText(uint32_t value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kHex[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return "0x" + digits;
}

// A style's name among those of prefix, or its value in hex.
std::string styleName(std::string_view prefix, uint32_t value)
{
    if (const std::optional<std::string_view> name = rc::KnownName(prefix, value))
        return std::string(*name);
    return hexText(value);
}

// The styles a control has (style over what its statement implies) and its mask item has not, and
// those its item has and it has not ("NOT WS_TABSTOP"), by ascending bits.
std::vector<std::string> stylesNotKept(const rc::Value &style, const KeptStyle &kept)
{
    const uint32_t effective = (kept.implied & ~style.cleared) | style.bits;
    std::vector<std::string> names;
    uint32_t fields = 0;
    for (const uint32_t field : kept.family->fields) {
        fields |= field;
        if (field != 0 && (effective & field) != (kept.mask & field))
            names.push_back(styleName(kept.family->prefix, effective & field));
    }
    const uint32_t differ = (effective ^ kept.mask) & ~fields & ~kept.ignored;
    std::vector<std::string> missing;
    for (uint32_t rest = differ; rest != 0; rest &= rest - 1) {
        const uint32_t bit = rest & (0u - rest); // the lowest bit left
        const std::string name = styleName(bit < 0x10000 ? kept.family->prefix : "WS_", bit);
        if (effective & bit)
            names.push_back(name);
        else
            missing.push_back("NOT " + name);
    }
    names.insert(names.end(), missing.begin(), missing.end());
    return names;
}

// A value as a message shows it: as written, on one line, cut when long.
std::string shortWritten(std::string written)
{
    for (char &c : written)
        if (static_cast<unsigned char>(c) < 32)
            c = ' '; // a tab or a control character in a string as written
    constexpr size_t kShown = 40;
    if (written.size() <= kShown)
        return written;
    size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(written[end]) & 0xC0) == 0x80)
        --end;
    return written.substr(0, end) + "...";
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
    // changed counts the texts changed to fit a mask.
    bool ReadHeader(Header &header, size_t *changed = nullptr)
    {
        const Token name = m_stream.Take();
        header.name = maskText(name.type == TokenType::String ? std::string_view(name.value) : name.text);
        header.line = name.line;
        const Token keyword = m_stream.Take();
        while (isMemoryOption(m_stream.Peek()))
            m_stream.Take();
        const std::string statement = rc::UpperText(keyword.text);
        m_statementRead = false;
        try {
            const std::vector<Argument> values = arguments(5, statement);
            m_statementRead = true;
            if (values.size() < 4)
                throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 needs x, y, width and height"), {statement}),
                                  keyword.line);
            const int32_t width = position(values[2]);
            header.size = {width, position(values[3])};
        } catch (const ScriptError &error) {
            warn(error.line() ? error.line() : keyword.line,
                 Format(KVF_TR("kvf::ResourceScript", "the dialog's size cannot be worked out (%1); it gets the default size"),
                        {error.what()}));
            if (!m_statementRead)
                skipStatement(Within::Header);
        }
        for (;;) {
            const Token &next = m_stream.Peek();
            if (rc::IsBlockStart(next))
                return true;
            if (next.type == TokenType::End) {
                warn(header.line, KVF_TR("kvf::ResourceScript", "the dialog has no BEGIN: it has no controls"));
                return false;
            }
            const Token option = m_stream.Take();
            const std::string word = option.type == TokenType::Word ? rc::UpperText(option.text) : std::string();
            m_statementRead = false;
            try {
                if (word == "CAPTION") {
                    const std::vector<Argument> caption = arguments(1, word);
                    m_statementRead = true;
                    if (!caption[0].IsString())
                        throw ScriptError(KVF_TR("kvf::ResourceScript", "CAPTION needs a text in double quotes"),
                                          caption[0].Line());
                    TextChange change;
                    header.caption = maskText(caption[0].tokens[0].value, &change);
                    if (change.Any())
                        changedText(change, "CAPTION " + shown(caption[0].tokens[0]), TextOf::It, option.line, changed);
                } else if (word == "FONT") {
                    const std::vector<Argument> font = arguments(5, word);
                    m_statementRead = true;
                    if (font.size() < 2 || !font[1].IsString())
                        throw ScriptError(KVF_TR("kvf::ResourceScript", "FONT needs a size and a face name in double quotes"),
                                          option.line);
                    const int32_t points = position(font[0]);
                    TextChange change;
                    header.font.points = points;
                    header.font.face = maskText(font[1].tokens[0].value, &change);
                    if (change.Any())
                        changedText(change, "FONT " + shown(font[1].tokens[0]), TextOf::FaceName, option.line, changed);
                } else if (word == "LANGUAGE") {
                    if (passArguments(2, word) != 2)
                        throw ScriptError(KVF_TR("kvf::ResourceScript", "LANGUAGE needs a language and a sublanguage"),
                                          option.line);
                } else if (isOptionWord(option)) {
                    passArguments(1, word);
                } else {
                    warn(option.line, Format(KVF_TR("kvf::ResourceScript", "%1 is not a statement of a dialog; it is skipped"),
                                             {shown(option)}));
                    skipStatement(Within::Header);
                }
            } catch (const ScriptError &error) {
                warn(error.line() ? error.line() : option.line,
                     Format(KVF_TR("kvf::ResourceScript", "%1; %2 is skipped", "a message and the statement it is about"),
                            {error.what(), word}));
                if (!m_statementRead)
                    skipStatement(Within::Header);
            }
        }
    }

    // BEGIN, the control statements and END, after ReadHeader.
    void ReadBody(ImportedDialog &dialog)
    {
        const Token begin = m_stream.Take(); // ReadHeader stops at it
        m_body.Open(begin);
        LeftOutCounter leftOut(dialog.leftOut);
        LeftOutCounter skipped(dialog.skipped);
        for (;;) {
            const Token &next = m_stream.Peek();
            if (next.type == TokenType::End) {
                warn(begin.line, KVF_TR("kvf::ResourceScript", "the dialog's BEGIN has no END"));
                return;
            }
            if (rc::IsBlockEnd(next)) {
                m_stream.Take();
                return;
            }
            const ControlStatement *control = findControl(next);
            if (!control) {
                const Token first = m_stream.Take();
                warn(first.line,
                     Format(KVF_TR("kvf::ResourceScript", "%1 is not a control statement; it is skipped"), {shown(first)}));
                skipped.Add(first.type == TokenType::Word ? rc::UpperText(first.text) : rc::Describe(first));
                skipStatement(Within::Body);
                continue;
            }
            const Token keyword = m_stream.Take();
            const std::string statement(control->keyword);
            const std::string named = statement + ' ' + shown(m_stream.Peek());
            m_statementRead = false;
            try {
                readControl(*control, named, keyword.line, dialog, leftOut);
            } catch (const ScriptError &error) {
                if (control->role == Role::LeftOut) {
                    leftOut.Add(statement); // not part of a mask in any case
                } else {
                    ++dialog.unreadable;
                    warn(error.line() ? error.line() : keyword.line,
                         Format(KVF_TR("kvf::ResourceScript", "%1 is left out: %2"), {named, error.what()}));
                    m_warnings.back().controlLeftOut = true;
                }
                if (!m_statementRead)
                    skipStatement(Within::Body);
            }
        }
    }

private:
    enum class Within { Header, Body };

    void warn(size_t line, std::string message) { m_warnings.push_back({std::string(), line, std::move(message)}); }

    // A warning of a text changed to fit a mask, counted in changed.
    void changedText(const TextChange &change, const std::string &named, TextOf what, size_t line, size_t *changed)
    {
        if (!change.Any())
            return;
        warn(line, Format(KVF_TR("kvf::ResourceScript", "%1: %2", "a statement and what was changed of its text"),
                          {named, changeText(change, what)}));
        if (changed)
            ++*changed;
    }

    static bool isOptionWord(const Token &token)
    {
        for (std::string_view option :
             {"CAPTION", "FONT", "LANGUAGE", "STYLE", "EXSTYLE", "MENU", "CLASS", "CHARACTERISTICS", "VERSION"})
            if (rc::IsWord(token, option))
                return true;
        return false;
    }

    // A word that begins a statement wherever it stands: a control's keyword in the body, an
    // option's in the header.
    static bool beginsStatement(const Token &token, Within within)
    {
        return within == Within::Body ? findControl(token) != nullptr : isOptionWord(token);
    }

    // One control statement after its keyword. Once its values (and its data block) are read,
    // m_statementRead is set: what goes wrong after that leaves nothing of it to pass over, and
    // passing over would take the next statement when it stands on the same line.
    void readControl(const ControlStatement &control, const std::string &named, size_t keywordLine,
                     ImportedDialog &dialog, LeftOutCounter &leftOut)
    {
        const std::string statement(control.keyword);
        const size_t line = m_stream.Peek().line;
        const std::vector<Argument> values = arguments(mostArguments(control.shape), statement);
        // A DIALOGEX control may carry data of its own.
        std::optional<Token> open;
        if (rc::IsBlockStart(m_stream.Peek()))
            open = skipBlock();
        m_statementRead = true;
        if (open)
            throw ScriptError(unclosed(*open), line);
        if (values.size() < leastArguments(control.shape))
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 needs at least %2 values"),
                                     {statement, std::to_string(leastArguments(control.shape))}),
                              line);
        Imported item;
        item.named = named;
        item.line = keywordLine;
        switch (control.role) {
        case Role::Label: {
            const Box place = box(values, 2);
            LabelItem label{control.alignment, text(values[0], &item.change), place};
            item.style = labelStyle(control.alignment, implied(control));
            item.id = &values[1];
            addItem(std::move(label), item, at(values, 6), at(values, 7), at(values, 8), dialog);
            break;
        }
        case Role::Frame: {
            const Box place = box(values, 2);
            FrameItem frame{text(values[0], &item.change), place};
            item.style = frameStyle(implied(control));
            item.id = &values[1];
            addItem(std::move(frame), item, at(values, 6), at(values, 7), at(values, 8), dialog);
            break;
        }
        case Role::Field: {
            const Box place = box(values, 1);
            const bool readOnly = values.size() > 5 && (style(values[5]).bits & kReadOnlyStyle) != 0;
            EditItem field{fieldText(values[0], &item.change), place, readOnly};
            item.style = fieldStyle(readOnly, implied(control));
            item.what = TextOf::Name;
            addItem(std::move(field), item, at(values, 5), at(values, 6), at(values, 7), dialog);
            break;
        }
        case Role::LeftOut:
            leftOut.Add(statement);
            break;
        case Role::ByClass:
            byClass(values, item, dialog, leftOut);
            break;
        }
    }

    // What a control statement sets without a style written: for LTEXT, EDITTEXT and their
    // like, what the same statement of a mask sets.
    static uint32_t implied(const ControlStatement &control)
    {
        switch (control.role) {
        case Role::Label:
            return labelStyle(control.alignment, 0).mask;
        case Role::Field:
            return fieldStyle(false, 0).mask;
        case Role::Frame:
            return frameStyle(0).mask;
        case Role::LeftOut:
        case Role::ByClass:
            break;
        }
        return kEveryControl;
    }

    static const Argument *at(const std::vector<Argument> &values, size_t index)
    {
        return index < values.size() ? &values[index] : nullptr;
    }

    // An item about to be imported, and what it is named by in a warning.
    struct Imported
    {
        std::string named; // "LTEXT \"Name:\""
        size_t line = 0;   // of its statement
        TextChange change; // of its text
        TextOf what = TextOf::Text;
        KeptStyle style{};
        const Argument *id = nullptr; // of a label or frame: a mask writes ID_STATIC
    };

    // The item, a warning of its text when it was changed, and one naming what it carries that
    // a mask does not keep: styles, extended styles, a help id, and the id of a label or frame.
    void addItem(ImportedItem item, const Imported &imported, const Argument *styleValue, const Argument *extendedValue,
                 const Argument *helpValue, ImportedDialog &dialog)
    {
        const rc::Value styleBits = styleValue ? carried(*styleValue) : rc::Value{};
        std::vector<std::string> styles = stylesNotKept(styleBits, imported.style);
        if (styleValue)
            unknownNames(*styleValue, styleBits, styles);
        if (extendedValue) {
            const rc::Value extended = carried(*extendedValue);
            for (uint32_t rest = extended.bits; rest != 0; rest &= rest - 1)
                styles.push_back(styleName("WS_EX_", rest & (0u - rest)));
            unknownNames(*extendedValue, extended, styles);
        }
        std::vector<std::string> ids;
        if (helpValue) {
            const rc::Value help = carried(*helpValue);
            if (help.bits != 0 || help.guessed)
                ids.push_back(Format(KVF_TR("kvf::ResourceScript", "the help id %1"), {shortWritten(helpValue->Written())}));
        }
        if (imported.id && !isStaticId(*imported.id))
            ids.push_back(Format(KVF_TR("kvf::ResourceScript", "the id %1"), {shortWritten(imported.id->Written())}));

        dialog.items.push_back(std::move(item));
        changedText(imported.change, imported.named, imported.what, imported.line, &dialog.textsChanged);
        if (styles.empty() && ids.empty())
            return;
        std::vector<std::string> parts;
        if (!styles.empty())
            parts.push_back(Format(styles.size() == 1 ? KVF_TR("kvf::ResourceScript", "the style %1")
                                                      : KVF_TR("kvf::ResourceScript", "the styles %1"),
                                   {CommaList(styles)}));
        parts.insert(parts.end(), ids.begin(), ids.end());
        warn(imported.line, Format(styles.size() + ids.size() == 1 ? KVF_TR("kvf::ResourceScript", "%1: %2 is not kept")
                                                                   : KVF_TR("kvf::ResourceScript", "%1: %2 are not kept"),
                                   {imported.named, AndList(parts)}));
        ++dialog.restyled;
        dialog.idsNotKept = dialog.idsNotKept || !ids.empty();
    }

    // A style, extended style or help id that a mask does not keep, so that a text in double
    // quotes there is named rather than read.
    rc::Value carried(const Argument &value)
    {
        if (!value.IsString())
            return style(value);
        rc::Value text;
        text.guessed = true;
        return text;
    }

    // What of a style could not be worked out (and counted 0): its names ("MY_STYLE (not
    // known)"), or the whole of it when no name is to blame (a division by 0, a text).
    void unknownNames(const Argument &value, const rc::Value &bits, std::vector<std::string> &names)
    {
        if (!bits.guessed)
            return;
        const size_t before = names.size();
        std::vector<std::string_view> seen;
        for (const Token &token : value.tokens) {
            if (token.type != TokenType::Word || rc::IsWord(token, "NOT") ||
                std::find(seen.begin(), seen.end(), token.text) != seen.end())
                continue;
            seen.push_back(token.text);
            Argument alone;
            alone.tokens.push_back(token);
            if (style(alone).guessed)
                names.push_back(Format(KVF_TR("kvf::ResourceScript", "%1 (not known)", "a style's name"),
                                       {shortWritten(std::string(token.text))}));
        }
        if (names.size() == before)
            names.push_back(Format(KVF_TR("kvf::ResourceScript", "%1 (cannot be worked out)", "a style"),
                                   {value.IsString() ? rc::Describe(value.tokens[0]) : shortWritten(value.Written())}));
    }

    // The id of a text that no program changes: IDC_STATIC, ID_STATIC (a mask's own), -1.
    bool isStaticId(const Argument &id)
    {
        if (id.tokens.size() == 1 && (rc::IsWord(id.tokens[0], "IDC_STATIC") || rc::IsWord(id.tokens[0], "ID_STATIC")))
            return true;
        if (id.IsString())
            return false;
        const rc::Value value = style(id);
        return !value.guessed && (value.bits == 0xFFFFFFFF || value.bits == 0xFFFF);
    }

    // "BEGIN without END", "'{' without '}'"
    static std::string unclosed(const Token &open)
    {
        return rc::IsPunct(open, '{') ? KVF_TR("kvf::ResourceScript", "'{' without '}'")
                                      : Format(KVF_TR("kvf::ResourceScript", "%1 without END"), {rc::UpperText(open.text)});
    }

    // Passes over the rest of a statement: its values up to the word that begins the next
    // statement, and its block. A statement's values go on over lines after a comma or an
    // operator; the next statement begins with its keyword anywhere (a control's in the body,
    // an option's in the header, for scripts written on one line), or with any other word at the
    // start of a line. A block ends the statement. A block's end is never passed (it is the
    // dialog's), nor in a header the dialog's BEGIN.
    void skipStatement(Within within)
    {
        for (;;) {
            const Token &next = m_stream.Peek();
            if (next.type == TokenType::End || rc::IsBlockEnd(next) || beginsStatement(next, within))
                return;
            if (rc::IsBlockStart(next)) {
                if (within == Within::Header)
                    return;
                if (const std::optional<Token> open = skipBlock())
                    warn(open->line, Format(KVF_TR("kvf::ResourceScript", "%1; the statement's block ends with the dialog"),
                                            {unclosed(*open)}));
                return;
            }
            if (next.type == TokenType::Word && next.line > m_stream.LastLine() && !m_stream.LastGoesOn())
                return;
            m_stream.Take();
        }
    }

    // From a block's start past its end, with the blocks nested in it, as Nesting closes them
    // within the dialog's body: a mark that would close the body is left to end the dialog,
    // and the block stays open. Returns the block's start when it stays open (also when the text
    // ends first).
    std::optional<Token> skipBlock()
    {
        const Token start = m_stream.Take();
        Nesting nesting = m_body;
        nesting.Open(start);
        const size_t outside = m_body.Depth();
        while (nesting.Depth() > outside) {
            const Token &next = m_stream.Peek();
            if (next.type == TokenType::End)
                return start;
            if (rc::IsBlockStart(next)) {
                nesting.Open(next);
            } else if (rc::IsBlockEnd(next)) {
                if (nesting.DepthAfter(next) < outside)
                    return start;
                nesting.Close(next);
            }
            m_stream.Take();
        }
        return std::nullopt;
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
                throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "too many values for %1"), {statement}), comma.line);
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
                throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "too many values for %1"), {statement}), comma.line);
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
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "a number is expected, found %1"),
                                     {rc::Describe(value.tokens[0])}),
                              value.Line());
        rc::VectorSource source(value.tokens);
        return m_evaluator.Parse(source, mode, value.tokens.front().offset, value.Line());
    }

    // A position, size or font size: its arithmetic within 32 bits, and the number within the
    // 16 bits the resource compiler stores (0xFFFFFFFF is -1, as the compiler reads it).
    int32_t position(const Argument &value)
    {
        rc::Value result;
        try {
            result = evaluate(value, EvalMode::Strict);
        } catch (const rc::OverflowError &error) {
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 goes beyond 32 bits: %2"),
                                     {shortWritten(value.Written()), error.what()}),
                              error.line());
        }
        const auto number = static_cast<int32_t>(result.bits);
        if (number < -32768 || number > 32767)
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 is out of range for a position or size (-32768 to 32767)"),
                                     {std::to_string(number)}),
                              value.Line());
        return number;
    }

    rc::Value style(const Argument &value) { return evaluate(value, EvalMode::Lenient); }

    Box box(const std::vector<Argument> &values, size_t first)
    {
        Box result;
        result.left = position(values[first]);
        result.top = position(values[first + 1]);
        result.width = position(values[first + 2]);
        result.height = position(values[first + 3]);
        return result;
    }

    static std::string text(const Argument &value, TextChange *change)
    {
        return maskText(value.IsString() ? value.tokens[0].value : value.Written(), change);
    }

    // A field's text is its id as written: that is where the mask keeps a field's name.
    static std::string fieldText(const Argument &value, TextChange *change)
    {
        if (value.IsString())
            throw ScriptError(KVF_TR("kvf::ResourceScript", "the id of a field cannot be a text in double quotes"), value.Line());
        std::string written = maskText(value.Written(), change);
        while (!written.empty() && written.back() == ' ')
            written.pop_back();
        if (change->cutFrom > 0)
            change->cutTo = written.size();
        return written;
    }

    void byClass(const std::vector<Argument> &values, Imported &item, ImportedDialog &dialog, LeftOutCounter &leftOut)
    {
        const Argument &classValue = values[2];
        std::string name;
        if (classValue.IsString())
            name = classValue.tokens[0].value;
        else if (classValue.tokens.size() == 1 && classValue.tokens[0].type == TokenType::Word)
            name = std::string(classValue.tokens[0].text);
        else
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "CONTROL needs a class name, found %1"), {classValue.Written()}),
                              classValue.Line());
        const uint32_t bits = style(values[3]).bits;
        if (rc::SameName(name, "Static")) {
            const uint32_t type = bits & kStaticTypeMask;
            const Alignment alignment = type == 1 ? Alignment::Center : type == 2 ? Alignment::Right : Alignment::Left;
            // SS_LEFT, SS_SIMPLE and SS_LEFTNOWORDWRAP are left-aligned texts too; the other
            // types are pictures, rectangles and lines.
            if (type <= 2 || type == 0xB || type == 0xC) {
                const Box place = box(values, 4);
                LabelItem label{alignment, text(values[0], &item.change), place};
                item.style = labelStyle(alignment, kEveryControl);
                item.id = &values[1];
                addItem(std::move(label), item, &values[3], at(values, 8), at(values, 9), dialog);
                return;
            }
        } else if (rc::SameName(name, "Edit")) {
            const Box place = box(values, 4);
            const bool readOnly = (bits & kReadOnlyStyle) != 0;
            EditItem field{fieldText(values[1], &item.change), place, readOnly};
            item.style = fieldStyle(readOnly, kEveryControl);
            item.what = TextOf::Name;
            // A field is named by its id, the text that CONTROL puts first is not its name.
            item.named = "CONTROL " + shortWritten(values[1].Written());
            addItem(std::move(field), item, &values[3], at(values, 8), at(values, 9), dialog);
            return;
        } else if (rc::SameName(name, "Button")) {
            if ((bits & kButtonTypeMask) == kGroupBoxStyle) {
                const Box place = box(values, 4);
                FrameItem frame{text(values[0], &item.change), place};
                item.style = frameStyle(kEveryControl);
                item.id = &values[1];
                addItem(std::move(frame), item, &values[3], at(values, 8), at(values, 9), dialog);
                return;
            }
        }
        leftOut.Add("CONTROL \"" + maskText(name) + '"');
    }

    Stream &m_stream;
    rc::Evaluator &m_evaluator;
    std::vector<ScriptWarning> &m_warnings;
    Nesting m_body;               // the dialog's body, once it is open
    bool m_statementRead = false; // the statement being read is read to its end
};

} // namespace

// ---- ResourceScript -----------------------------------------------------------------------------

struct ResourceScript::Data
{
    struct Entry
    {
        Token start; // the dialog's name, where reading starts again; its place only
        std::vector<std::string> notes;
        std::vector<ScriptWarning> noteWarnings; // of the notes changed to fit a mask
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
    Nesting nesting;
    size_t notesLine = 0;
    std::vector<std::string> notes;
    std::vector<ScriptWarning> noteWarnings;
    bool inHeader = false; // between a dialog's name and its BEGIN, only the marks count
    NameRun run;
    for (;;) {
        const bool marksOnly = nesting.Depth() > 0 || inHeader;
        const Token &next = marksOnly ? stream.PeekMark() : stream.PeekAt(0);
        if (next.type == TokenType::End)
            break;
        if (rc::IsBlockStart(next)) {
            inHeader = false;
            nesting.Open(next);
        } else if (rc::IsBlockEnd(next)) {
            nesting.Close(next);
        } else if (nesting.Depth() == 0 && (isResourceName(next) || run.Continues(next)) &&
                   isDialogKeyword(stream.PeekAt(1))) {
            if (data->dialogs.size() == kMaxDialogs)
                throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "the file holds more than %1 dialogs"),
                                         {std::to_string(kMaxDialogs)}),
                                  next.line);
            Data::Entry entry;
            entry.start.offset = next.offset;
            entry.start.line = next.line;
            entry.start.openIfs = next.openIfs;
            if (notesLine != next.line) { // dialogs on one line share the comments above it
                noteWarnings.clear();
                notes = notesAbove(data->text, next.offset, next.line, noteWarnings);
                notesLine = next.line;
            }
            entry.notes = notes;
            entry.noteWarnings = noteWarnings;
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
        run.Add(taken, !marksOnly && nesting.Depth() == 0);
    }
    if (data->dialogs.empty())
        throw ScriptError(KVF_TR("kvf::ResourceScript", "the file holds no DIALOG or DIALOGEX statement"), 0);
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
            if (i + 1 < m_data->entries.size())
                stream.Limit(m_data->entries[i + 1].start.offset);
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
        if (rc::SameName(m_data->dialogs[i].name, name))
            return i;
    return std::nullopt;
}

ImportedDialog ResourceScript::Import(size_t index) const
{
    if (index >= m_data->entries.size())
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "the file has no dialog number %1"), {std::to_string(index + 1)}),
                          0);
    const Data::Entry &entry = m_data->entries[index];
    rc::Lexer lexer(m_data->text, nullptr);
    lexer.Restart(entry.start);
    Stream stream(lexer);
    if (index + 1 < m_data->entries.size())
        stream.Limit(m_data->entries[index + 1].start.offset);
    rc::Evaluator evaluator(m_data->defines);
    ImportedDialog dialog;
    dialog.warnings = entry.noteWarnings;
    dialog.textsChanged = entry.noteWarnings.size();
    DialogReader reader(stream, evaluator, dialog.warnings);

    Header header;
    const bool hasBody = reader.ReadHeader(header, &dialog.textsChanged);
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
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "no dialog named %1"), {maskText(name)}), 0);
    return Import(*index);
}

} // namespace kvf
