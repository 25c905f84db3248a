// The reader of one dialog: its header with the size, caption and font, its body's control
// statements, and the item each label, field or frame becomes.
#include "kvf/DialogReader.h"

#include "kvf/Translation.h"

#include <map>
#include <utility>

namespace kvf::rc {

// Counts the left-out controls by kind, without regard to ASCII case, in order of first use.
class LeftOutCounter
{
public:
    explicit LeftOutCounter(std::vector<LeftOutKind> &kinds) : m_kinds(kinds) {}
    void Add(const std::string &kind)
    {
        // The position is worked out before anything is pushed, so a new kind gets the index of
        // the entry about to be added. For a kind already known, emplace changes nothing and gives
        // back its old place. After "PushButton" and then "PUSHBUTTON" there is one entry, spelled
        // "PushButton", with a count of 2.
        const auto [place, added] = m_index.emplace(UpperText(kind), m_kinds.size());
        if (added)
            m_kinds.push_back({kind, 0});
        ++m_kinds[place->second].count;
    }

private:
    // The caller's list, which must outlive the counter. Other code must not insert or remove
    // entries while the counter is in use, as m_index holds positions in it.
    std::vector<LeftOutKind> &m_kinds;
    // Upper-case kind to its position in m_kinds. Positions stay right when push_back moves the
    // entries, which pointers would not.
    std::map<std::string, size_t> m_index;
};

namespace {

// A token as a warning names a statement by it: a text in double quotes, cut when long; a name
// or number as written.
std::string shown(const Token &token)
{
    // For a word or number the first and last characters of the description are cut off, so this
    // relies on Describe putting exactly one mark on each side of them.
    const std::string described = Describe(token);
    return token.type == TokenType::Word || token.type == TokenType::Number ? described.substr(1, described.size() - 2)
                                                                             : described;
}

// What a control statement sets without a style written: for LTEXT, EDITTEXT and their
// like, what the same statement of a mask sets.
uint32_t implied(const ControlStatement &control)
{
    // The second argument is 0 to ask for the statement's own mask with nothing implied. A field
    // is asked for as not read-only, since read-only comes from a written style. ByClass gets no
    // more than kEveryControl because byClass passes that value itself.
    switch (control.role) {
    case Role::Label:
        return LabelStyle(control.alignment, 0).mask;
    case Role::Field:
        return FieldStyle(false, 0).mask;
    case Role::Frame:
        return FrameStyle(0).mask;
    case Role::LeftOut:
    case Role::ByClass:
        break;
    }
    return kEveryControl;
}

// The value at index, or null when the statement ended before it, which is how optional trailing
// values reach addItem. The pointer goes into values and holds only as long as that vector is
// unchanged.
const Argument *at(const std::vector<Argument> &values, size_t index)
{
    return index < values.size() ? &values[index] : nullptr;
}

std::string text(const Argument &value, TextChange *change)
{
    // One string token is enough here: StatementReader has already joined neighbouring strings
    // into tokens[0].
    return MaskText(value.IsString() ? value.tokens[0].value : value.Written(), change);
}

// A field's text is its id as written: that is where the mask keeps a field's name.
std::string fieldText(const Argument &value, TextChange *change)
{
    if (value.IsString())
        throw ScriptError(KVF_TR("kvf::ResourceScript", "the id of a field cannot be a text in double quotes"), value.Line());
    std::string written = MaskText(value.Written(), change);
    // A cut can fall just after a space, which would leave the name ending in one.
    while (!written.empty() && written.back() == ' ')
        written.pop_back();
    // The trimming may have shortened a cut text further, so the length reported is set again: a
    // text cut to 10 that ends in two spaces is left with 8.
    if (change->cutFrom > 0)
        change->cutTo = written.size();
    return written;
}

using Within = StatementReader::Within;

} // namespace

// ---- The header ---------------------------------------------------------------------------------

bool DialogReader::ReadHeader(Header &header, size_t *changed)
{
    const Token name = m_stream.Take(); // the list holds the dialog's whole name
    header.line = name.line;
    const Token keyword = m_stream.Take();
    // These words stand between the keyword and the numbers, so they must be gone before readSize
    // takes its first value.
    while (IsMemoryOption(m_stream.Peek()))
        m_stream.Take();
    readSize(keyword, header);
    for (;;) {
        const Token &next = m_stream.Peek();
        // BEGIN is only looked at, not taken: ReadBody takes it as its first token. After false
        // there is no such token, so ReadBody must not be called.
        if (IsBlockStart(next))
            return true;
        if (next.type == TokenType::End) {
            m_statements.Warn(header.line, KVF_TR("kvf::ResourceScript", "the dialog has no BEGIN: it has no controls"));
            return false;
        }
        // Taking a token on every pass makes sure that the loop moves on, even over a word
        // readOption does not know.
        const Token option = m_stream.Take();
        readOption(option, header, changed);
    }
}

void DialogReader::readSize(const Token &keyword, Header &header)
{
    const std::string statement = UpperText(keyword.text);
    m_statements.StartStatement();
    try {
        // Four values are needed; a fifth is let through because DIALOGEX may give a help id after
        // the height. It is not used.
        const std::vector<Argument> values = m_statements.Arguments(5, statement);
        // Marked before the checks below, so that an error in them does not make SkipUnlessRead
        // eat an option that follows on the same line.
        m_statements.MarkStatementRead();
        if (values.size() < 4)
            throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 needs x, y, width and height"), {statement}),
                              keyword.line);
        // The width waits in a local until the height is worked out too. If either throws,
        // header.size keeps both its old values instead of a mix.
        const int32_t width = PositionOf(m_evaluator, values[2]);
        header.size = {width, PositionOf(m_evaluator, values[3])};
    } catch (const ScriptError &error) {
        m_statements.Warn(
            error.line() ? error.line() : keyword.line,
            Format(KVF_TR("kvf::ResourceScript", "the dialog's size cannot be worked out (%1); it gets the default size"),
                   {error.what()}));
        m_statements.SkipUnlessRead(Within::Header);
    }
}

void DialogReader::readOption(const Token &option, Header &header, size_t *changed)
{
    // Anything but a word gives an empty string, which matches none of the statements compared
    // below.
    const std::string word = option.type == TokenType::Word ? UpperText(option.text) : std::string();
    m_statements.StartStatement();
    try {
        if (word == "CAPTION") {
            const std::vector<Argument> caption = m_statements.Arguments(1, word);
            m_statements.MarkStatementRead();
            // Arguments returns at least one value or throws, so caption[0] exists.
            if (!caption[0].IsString())
                throw ScriptError(KVF_TR("kvf::ResourceScript", "CAPTION needs a text in double quotes"), caption[0].Line());
            TextChange change;
            header.caption = MaskText(caption[0].tokens[0].value, &change);
            if (change.Any())
                changedText(change, "CAPTION " + shown(caption[0].tokens[0]), TextOf::It, option.line, changed);
        } else if (word == "FONT") {
            // Up to five values are read, as DIALOGEX adds weight, italic and character set, but
            // only the size and face are kept.
            const std::vector<Argument> font = m_statements.Arguments(5, word);
            m_statements.MarkStatementRead();
            if (font.size() < 2 || !font[1].IsString())
                throw ScriptError(KVF_TR("kvf::ResourceScript", "FONT needs a size and a face name in double quotes"),
                                  option.line);
            // Worked out before header.font is touched, so a size that throws leaves the font as
            // it was, face included.
            const int32_t points = PositionOf(m_evaluator, font[0]);
            TextChange change;
            header.font.points = points;
            header.font.face = MaskText(font[1].tokens[0].value, &change);
            if (change.Any())
                changedText(change, "FONT " + shown(font[1].tokens[0]), TextOf::FaceName, option.line, changed);
        } else if (word == "LANGUAGE") {
            // The values are only counted: the language has no place in Header.
            if (m_statements.PassArguments(2, word) != 2)
                throw ScriptError(KVF_TR("kvf::ResourceScript", "LANGUAGE needs a language and a sublanguage"), option.line);
        } else if (IsOptionWord(option)) {
            // The option words without a branch above, such as STYLE or MENU, take one value,
            // which is read past for its syntax and dropped.
            m_statements.PassArguments(1, word);
        } else {
            m_statements.Warn(option.line,
                              Format(KVF_TR("kvf::ResourceScript", "%1 is not a statement of a dialog; it is skipped"),
                                     {shown(option)}));
            m_statements.SkipStatement(Within::Header);
        }
    } catch (const ScriptError &error) {
        // The header goes on after a bad option: the error ends here as a warning, and ReadHeader
        // takes the next token.
        m_statements.Warn(error.line() ? error.line() : option.line,
                          Format(KVF_TR("kvf::ResourceScript", "%1; %2 is skipped", "a message and the statement it is about"),
                                 {error.what(), word}));
        m_statements.SkipUnlessRead(Within::Header);
    }
}

// ---- The body -----------------------------------------------------------------------------------

void DialogReader::ReadBody(ImportedDialog &dialog)
{
    const Token begin = m_stream.Take(); // ReadHeader stops at it
    // Must come before any control is read, as SkipBlock measures nested blocks against the open
    // body.
    m_statements.OpenBody(begin);
    LeftOutCounter leftOut(dialog.leftOut);
    // Kept apart from leftOut: that one counts known controls a mask has no item for, this one
    // statements that are not controls at all.
    LeftOutCounter skipped(dialog.skipped);
    for (;;) {
        const Token &next = m_stream.Peek();
        // The items read so far stay in the dialog; a missing END costs only a warning.
        if (next.type == TokenType::End) {
            m_statements.Warn(begin.line, KVF_TR("kvf::ResourceScript", "the dialog's BEGIN has no END"));
            return;
        }
        if (IsBlockEnd(next)) {
            m_stream.Take();
            return;
        }
        const ControlStatement *control = FindControl(next);
        if (!control) {
            // A copy, taken before the skipping starts: next refers to the peeked token, and
            // SkipStatement would stop at once at a token it takes for a beginning.
            const Token first = m_stream.Take();
            m_statements.Warn(first.line, Format(KVF_TR("kvf::ResourceScript", "%1 is not a control statement; it is skipped"),
                                                 {shown(first)}));
            skipped.Add(first.type == TokenType::Word ? UpperText(first.text) : Describe(first));
            m_statements.SkipStatement(Within::Body);
            continue;
        }
        const Token keyword = m_stream.Take();
        const std::string statement(control->keyword);
        // The first value is peeked at now, since readControl will have consumed it by the time a
        // warning needs it. LTEXT followed by "Name:" gives LTEXT "Name:".
        const std::string named = statement + ' ' + shown(m_stream.Peek());
        m_statements.StartStatement();
        try {
            readControl(*control, named, keyword.line, dialog, leftOut);
        } catch (const ScriptError &error) {
            // readControl counts a left-out control as its last step, so after a throw it has not
            // been counted yet and is added once here, without a warning.
            if (control->role == Role::LeftOut) {
                leftOut.Add(statement); // not part of a mask in any case
            } else {
                ++dialog.unreadable;
                // The flag is set at once on the entry Warn returns, because a later warning may
                // move the list's entries.
                m_statements
                    .Warn(error.line() ? error.line() : keyword.line,
                          Format(KVF_TR("kvf::ResourceScript", "%1 is left out: %2"), {named, error.what()}))
                    .controlLeftOut = true;
            }
            m_statements.SkipUnlessRead(Within::Body);
        }
    }
}

void DialogReader::readControl(const ControlStatement &control, const std::string &named, size_t keywordLine,
                               ImportedDialog &dialog, LeftOutCounter &leftOut)
{
    const std::string statement(control.keyword);
    // The line of the first value, used for errors about the values as a whole; keywordLine is the
    // one kept for the item's own warnings.
    const size_t line = m_stream.Peek().line;
    const std::vector<Argument> values = m_statements.Arguments(MostArguments(control.shape), statement);
    // A DIALOGEX control may carry data of its own.
    std::optional<Token> open;
    if (IsBlockStart(m_stream.Peek()))
        open = m_statements.SkipBlock();
    // Both the values and the data block are behind us now. The errors below come after this mark
    // on purpose, so that the next statement on the same line is still read.
    m_statements.MarkStatementRead();
    if (open)
        throw ScriptError(Unclosed(*open), line);
    // This check makes the fixed indexes below valid; values beyond the least number are reached
    // through at() or a size check.
    if (values.size() < LeastArguments(control.shape))
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "%1 needs at least %2 values"),
                                 {statement, std::to_string(LeastArguments(control.shape))}),
                          line);
    Imported item;
    item.named = named;
    item.line = keywordLine;
    switch (control.role) {
    case Role::Label: {
        // The text and id come first, so the box is values 2 to 5, and style, extended style and
        // help id are 6, 7 and 8.
        const Box place = BoxOf(m_evaluator, values, 2);
        LabelItem label{control.alignment, text(values[0], &item.change), place};
        item.style = LabelStyle(control.alignment, implied(control));
        item.id = &values[1];
        addItem(std::move(label), item, at(values, 6), at(values, 7), at(values, 8), dialog);
        break;
    }
    case Role::Frame: {
        const Box place = BoxOf(m_evaluator, values, 2);
        FrameItem frame{text(values[0], &item.change), place};
        item.style = FrameStyle(implied(control));
        item.id = &values[1];
        addItem(std::move(frame), item, at(values, 6), at(values, 7), at(values, 8), dialog);
        break;
    }
    case Role::Field: {
        // Without a leading text each index is one lower than for a label: the box is values 1 to
        // 4 and the style is value 5.
        const Box place = BoxOf(m_evaluator, values, 1);
        // The style is optional, so five values mean a field that can be edited; with six, the
        // read-only bit of the last decides.
        const bool readOnly = values.size() > 5 && (StyleOf(m_evaluator, values[5]).bits & kReadOnlyStyle) != 0;
        EditItem field{fieldText(values[0], &item.change), place, readOnly};
        item.style = FieldStyle(readOnly, implied(control));
        // The id becomes the field's name, so item.id stays null and addItem does not report it as
        // lost.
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

void DialogReader::byClass(const std::vector<Argument> &values, Imported &item, ImportedDialog &dialog,
                           LeftOutCounter &leftOut)
{
    // CONTROL has text, id, class, style and box in that order, then the extended style and help
    // id at 8 and 9. The least count of 8 covers values 0 to 7.
    const Argument &classValue = values[2];
    std::string name;
    if (classValue.IsString())
        name = classValue.tokens[0].value;
    else if (classValue.tokens.size() == 1 && classValue.tokens[0].type == TokenType::Word)
        name = std::string(classValue.tokens[0].text);
    else
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "CONTROL needs a class name, found %1"), {classValue.Written()}),
                          classValue.Line());
    // Worked out before the class is looked at, so a style that cannot be evaluated makes the
    // control unreadable, whatever its class.
    const uint32_t bits = StyleOf(m_evaluator, values[3]).bits;
    if (SameName(name, "Static")) {
        const uint32_t type = bits & kStaticTypeMask;
        // Type 1 is centred and type 2 right-aligned. Every other type gives Left here, which
        // matters only for those let through below.
        const Alignment alignment = type == 1 ? Alignment::Center : type == 2 ? Alignment::Right : Alignment::Left;
        // SS_LEFT, SS_SIMPLE and SS_LEFTNOWORDWRAP are left-aligned texts too; the other
        // types are pictures, rectangles and lines.
        if (type <= 2 || type == 0xB || type == 0xC) {
            const Box place = BoxOf(m_evaluator, values, 4);
            LabelItem label{alignment, text(values[0], &item.change), place};
            // CONTROL implies no style by its class, so kEveryControl is passed where readControl
            // passes implied().
            item.style = LabelStyle(alignment, kEveryControl);
            item.id = &values[1];
            addItem(std::move(label), item, &values[3], at(values, 8), at(values, 9), dialog);
            return;
        }
    } else if (SameName(name, "Edit")) {
        const Box place = BoxOf(m_evaluator, values, 4);
        const bool readOnly = (bits & kReadOnlyStyle) != 0;
        // The name comes from value 1, the id, not from the text in value 0.
        EditItem field{fieldText(values[1], &item.change), place, readOnly};
        item.style = FieldStyle(readOnly, kEveryControl);
        item.what = TextOf::Name;
        // A field is named by its id, the text that CONTROL puts first is not its name.
        item.named = "CONTROL " + ShortWritten(values[1].Written());
        addItem(std::move(field), item, &values[3], at(values, 8), at(values, 9), dialog);
        return;
    } else if (SameName(name, "Button")) {
        // Other button types, such as push buttons and check boxes, fall through to the count at
        // the end.
        if ((bits & kButtonTypeMask) == kGroupBoxStyle) {
            const Box place = BoxOf(m_evaluator, values, 4);
            FrameItem frame{text(values[0], &item.change), place};
            item.style = FrameStyle(kEveryControl);
            item.id = &values[1];
            addItem(std::move(frame), item, &values[3], at(values, 8), at(values, 9), dialog);
            return;
        }
    }
    // Reached by unknown classes and by Static and Button types that have no item. The class is
    // quoted even when written as a bare word, so both spellings are counted together.
    leftOut.Add("CONTROL \"" + MaskText(name) + '"');
}

void DialogReader::addItem(ImportedItem item, const Imported &imported, const Argument *styleValue,
                           const Argument *extendedValue, const Argument *helpValue, ImportedDialog &dialog)
{
    // Worked out before the item is taken: a value that spoils it leaves the control out.
    const NotKept notKept = WhatIsNotKept(m_evaluator, imported.style, {styleValue, extendedValue, helpValue, imported.id});
    dialog.items.push_back(std::move(item));
    changedText(imported.change, imported.named, imported.what, imported.line, &dialog.textsChanged);
    if (!notKept.Any())
        return;
    m_statements.Warn(imported.line, NotKeptMessage(imported.named, notKept));
    // Counts items, not losses: a control that loses both a style and its help id adds one.
    ++dialog.restyled;
    // Once set by one item it stays set for the whole dialog.
    dialog.idsNotKept = dialog.idsNotKept || !notKept.ids.empty();
}

void DialogReader::changedText(const TextChange &change, const std::string &named, TextOf what, size_t line,
                               size_t *changed)
{
    if (!change.Any())
        return;
    m_statements.Warn(line, Format(KVF_TR("kvf::ResourceScript", "%1: %2", "a statement and what was changed of its text"),
                                   {named, ChangeText(change, what)}));
    // The warning is given even when nobody counts: ReadHeader may be called without a counter.
    if (changed)
        ++*changed;
}

} // namespace kvf::rc
