/*
 * Recognises, reads and writes the lines of a layout file with functions that keep no state. A
 * caller trims a line, asks Classify for its kind and passes it to the matching Parse function,
 * which cuts the keyword off at a fixed byte position, splits the rest at commas and converts the
 * number fields from left to right. ShapeOf and BeyondArgumentLimit go over the same line with the
 * same positions and tell what that reading drops or fills with defaults. The Format functions
 * build the lines for writing. The pieces passed around are views into the caller's line, so that
 * line has to outlive them.
 */
#include "kvf/Layout.h"

#include "kvf/Number.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace kvf {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Resource scripts name their dialogs freely (FONTDLG, CAPTIONBOX, XTEXTDLG), so a keyword
// counts only where its word ends: at a blank, a tab, a comma, a double quote or the line's end.
bool wordEndsAt(std::string_view line, size_t pos)
{
    // The length test comes first, so a keyword that fills the whole line counts as ended and
    // nothing is read past the end.
    return pos >= line.size() || line[pos] == ' ' || line[pos] == '\t' || line[pos] == ',' || line[pos] == '"';
}

bool startsWithWord(std::string_view line, std::string_view word)
{
    return startsWith(line, word) && wordEndsAt(line, word.size());
}

// The trimmed argument text of a line whose keyword ends before the 1-based position first.
std::string_view argumentText(std::string_view line, size_t first)
{
    // The limit cuts before the trim, so blanks between the keyword and its first argument use up
    // part of the 1000 bytes.
    return Trim(Copy(line, first, kArgumentLimit));
}

// Field number (1-based) as a whole number, or the default when the line has fewer fields.
int32_t numberField(const std::vector<std::string_view> &fields, size_t number, int32_t fallback)
{
    // The fallback stands in only for a field that is missing. One that is there but empty, as the
    // second in "1,,3", still goes to StrToInt.
    return fields.size() >= number ? StrToInt(fields[number - 1]) : fallback;
}

std::string_view textField(const std::vector<std::string_view> &fields, size_t number)
{
    return fields.size() >= number ? fields[number - 1] : std::string_view();
}

// Fields left, top, width and height from field number first on, converted in that order.
Box readBox(const std::vector<std::string_view> &fields, size_t first, Box box)
{
    // Separate statements keep the conversion order fixed, so with several bad fields the leftmost
    // one is reported. The box passed in supplies the defaults, which differ between labels and
    // frames.
    box.left = numberField(fields, first, box.left);
    box.top = numberField(fields, first + 1, box.top);
    box.width = numberField(fields, first + 2, box.width);
    box.height = numberField(fields, first + 3, box.height);
    return box;
}

std::string formatBox(const Box &box)
{
    return std::to_string(box.left) + ',' + std::to_string(box.top) + ',' + std::to_string(box.width) + ',' +
           std::to_string(box.height);
}

std::string line(std::string text)
{
    text += kLineEnd;
    return text;
}

// Quotes inside the text are written as they are, not doubled. A caption such as A "B", C still
// reads back whole, because SplitCaptionFields runs to the last quote and StripQuotes takes off
// only the outer pair.
std::string quoted(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

std::string_view labelWord(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center:
        return "CTEXT";
    case Alignment::Right:
        return "RTEXT";
    case Alignment::Left:
        break;
    }
    return "LTEXT";
}

// Classify checks only characters 2 to 5 of a label, so the first may be anything: XTEXT is a
// label too, reads as left-aligned and is written as LTEXT.
Alignment labelAlignment(char first)
{
    if (first == 'C' || first == 'c')
        return Alignment::Center;
    if (first == 'R' || first == 'r')
        return Alignment::Right;
    return Alignment::Left;
}

bool isStatementOfDialog(std::string_view word)
{
    const auto same = [word](std::string_view keyword) { return SameWord(word, keyword); };
    return std::any_of(std::begin(kOtherControls), std::end(kOtherControls), same) ||
           std::any_of(std::begin(kDialogStatements), std::end(kDialogStatements), same);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Whether the word after the line's first word is DIALOG or DIALOGEX.
bool namesDialog(std::string_view line)
{
    // For "MENU DIALOG 0, 0, 90, 40" the rest is " DIALOG 0, ..." and the answer is true. A line
    // that starts with no word character has an empty first word, so the blank test fails and the
    // answer is false.
    std::string_view rest = line.substr(FirstWord(line).size());
    if (rest.empty() || !isBlank(rest.front()))
        return false;
    rest = Trim(rest);
    const std::string_view second = FirstWord(rest);
    return second == "DIALOG" || second == "DIALOGEX";
}

// Load and memory options that may stand between DIALOG and the dialog's position.
constexpr std::string_view kLoadOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",     "PURE",
                                             "IMPURE",      "PRELOAD",  "LOADONCALL"};

// The text after the word DIALOG (or DIALOGEX) and the load options after it; none when the
// line holds no such word.
std::optional<std::string_view> afterDialogWord(std::string_view line)
{
    // Goes through each place where DIALOG occurs until one stands as a word of its own. In
    // "MYDIALOG DIALOG 0, 0" the first hit follows a Y and is passed over; the second one counts.
    for (size_t at = line.find("DIALOG"); at != std::string_view::npos; at = line.find("DIALOG", at + 1)) {
        if (at > 0 && !isBlank(line[at - 1]))
            continue;
        size_t end = at + 6;
        if (line.substr(end, 2) == "EX")
            end += 2;
        if (end < line.size() && !isBlank(line[end]))
            continue;
        std::string_view rest = line.substr(end);
        // Drops one load option per round, in any letter case: "MOVEABLE PURE 0, 0, 90, 40"
        // becomes "0, 0, 90, 40". A rest that starts with a sign or a comma has an empty first
        // word and ends the loop.
        for (;;) {
            rest = Trim(rest);
            const std::string_view word = FirstWord(rest);
            const auto same = [word](std::string_view keyword) { return SameWord(word, keyword); };
            if (word.empty() || !std::any_of(std::begin(kLoadOptions), std::end(kLoadOptions), same))
                return rest;
            rest.remove_prefix(word.size());
        }
    }
    return std::nullopt;
}

// The text a header's fields are read from.
std::string_view headerArguments(std::string_view line)
{
    // Where DISCARDABLE stands, 12 bytes after its 1-based position, so that the byte right
    // after the word is passed over.
    const size_t found = line.find("DISCARDABLE");
    // Only the upper-case spelling is found here. A lower-case one falls through to
    // afterDialogWord, which drops it as a load option.
    if (found != std::string_view::npos)
        return Copy(line, found + 1 + 12, std::string_view::npos);
    if (const std::optional<std::string_view> after = afterDialogWord(line))
        return *after;
    return Copy(line, 12, std::string_view::npos);
}

// What follows field number first (1-based) in text, from its start; empty when the text has
// no such field.
std::string_view fromField(std::string_view text, const std::vector<std::string_view> &fields, size_t first)
{
    // The offset is the distance between two pointers, so fields must be views split from this
    // same text. With first 3, the text 8, "Arial", 400, 0 gives 400, 0.
    if (fields.size() < first)
        return {};
    return Trim(text.substr(static_cast<size_t>(fields[first - 1].data() - text.data())));
}

bool isStaticIdentifier(std::string_view text)
{
    return text.empty() || text == "ID_STATIC" || text == "IDC_STATIC" || text == "-1";
}

// A field's flags when they hold more than ES_READONLY.
std::string_view otherFlags(std::string_view flags)
{
    // One foreign flag is enough to return the whole text: "ES_READONLY | ES_NUMBER" comes back
    // complete, "ES_READONLY" alone gives nothing. After the last flag, pos becomes size + 1,
    // which ends the loop.
    size_t pos = 0;
    while (pos <= flags.size()) {
        const size_t bar = std::min(flags.find('|', pos), flags.size());
        const std::string_view flag = Trim(flags.substr(pos, bar - pos));
        if (!flag.empty() && flag != "ES_READONLY")
            return flags;
        pos = bar + 1;
    }
    return {};
}

} // namespace

int32_t ToPixels(int32_t units)
{
    // Multiplying as unsigned avoids signed overflow, which is undefined: 1073741824 units give
    // -2147483648 pixels. Values from kMinUnits to kMaxUnits do not wrap.
    return static_cast<int32_t>(static_cast<uint32_t>(units) * 2u);
}

int32_t ToUnits(int32_t pixels)
{
    // An odd pixel count loses one pixel on the way to units and back: 7 becomes 3 units, then 6
    // pixels.
    return pixels / 2;
}

std::string_view FirstWord(std::string_view line)
{
    size_t end = 0;
    // The cast matters because isalnum is undefined for negative values, which bytes above 127
    // have where char is signed.
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        ++end;
    return line.substr(0, end);
}

// Only the word is raised to upper case, so a keyword passed in with a lower-case letter would
// match nothing. Equal sizes are checked first, which keeps keyword[i] in range.
bool SameWord(std::string_view word, std::string_view keyword)
{
    if (word.size() != keyword.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(word[i])) != keyword[i])
            return false;
    return true;
}

// The order of the tests decides: "FONT DIALOG 0, 0, 90, 40" is a font line, because the header
// test comes last. The tests for FONT to GROUPBOX want upper case, while the one for other
// statements takes any case.
LineKind Classify(std::string_view line)
{
    if (startsWith(line, "//"))
        return LineKind::Comment;
    if (startsWithWord(line, "FONT"))
        return LineKind::Font;
    if (startsWithWord(line, "CAPTION"))
        return LineKind::Caption;
    // Copy counts from 1 and wordEndsAt from 0, so 2 is the byte after the alignment letter and 5
    // the byte after the whole word.
    if (Copy(line, 2, 4) == "TEXT" && wordEndsAt(line, 5))
        return LineKind::Label;
    if (startsWithWord(line, "EDITTEXT"))
        return LineKind::Edit;
    if (startsWithWord(line, "GROUPBOX"))
        return LineKind::Frame;
    // A button captioned "Open DIALOG" is a control of its own, never a dialog's header; a
    // dialog named like a statement (MENU DIALOG ...) still is one.
    if (isStatementOfDialog(FirstWord(line)) && !namesDialog(line))
        return LineKind::Comment;
    if (line.find("DIALOG") != std::string_view::npos)
        return LineKind::Header;
    return LineKind::Comment;
}

// The positions are those the Parse functions give to argumentText, the first byte after each
// keyword; change both together. Headers have no limit, as headerArguments copies to the line's
// end.
bool BeyondArgumentLimit(std::string_view line, LineKind kind)
{
    size_t first = 0;
    switch (kind) {
    case LineKind::Font:
        first = 5;
        break;
    case LineKind::Caption:
        first = 8;
        break;
    case LineKind::Label:
        first = 6;
        break;
    case LineKind::Edit:
    case LineKind::Frame:
        first = 9;
        break;
    case LineKind::Header:
    case LineKind::Comment:
        return false;
    }
    // The first test keeps the unsigned subtraction from wrapping on a line that is only its
    // keyword. A font line of 1004 bytes has 1000 argument bytes and fits; one of 1005 does not.
    return line.size() >= first && line.size() - (first - 1) > kArgumentLimit;
}

std::string_view Copy(std::string_view text, size_t first, size_t count)
{
    if (first < 1)
        first = 1;
    // substr throws when it starts beyond the end, so a line without arguments has to be caught
    // here.
    if (first > text.size())
        return {};
    return text.substr(first - 1, count);
}

// Once maxFields is reached the remaining text is dropped, not joined to the last field: "1, 2, 3"
// with a maximum of 2 gives "1" and "2". Two commas in a row give an empty field between them.
std::vector<std::string_view> SplitFields(std::string_view text, size_t maxFields)
{
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < text.size() && fields.size() < maxFields) {
        const size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) {
            fields.push_back(Trim(text.substr(pos)));
            break;
        }
        fields.push_back(Trim(text.substr(pos, comma - pos)));
        // A comma at the very end ends the walk: it gives no further field.
        pos = comma + 1;
    }
    return fields;
}

std::vector<std::string_view> SplitCaptionFields(std::string_view text, size_t maxFields)
{
    const size_t lastQuote = text.rfind('"');
    // A last quote at 0 is the opening one, so no closing quote exists and plain splitting
    // applies. A maximum of 0 has to leave here too, since maxFields - 1 below would wrap.
    if (text.empty() || text.front() != '"' || lastQuote == 0 || maxFields == 0)
        return SplitFields(text, maxFields);
    // For "Name, first",ID_STATIC,10,20 the first field is "Name, first" with its quotes, and the
    // search for the next comma starts at the closing one. Anything between that quote and the
    // comma is dropped.
    std::vector<std::string_view> fields{text.substr(0, lastQuote + 1)};
    const size_t comma = text.find(',', lastQuote);
    if (comma != std::string_view::npos) {
        const std::vector<std::string_view> rest = SplitFields(text.substr(comma + 1), maxFields - 1);
        fields.insert(fields.end(), rest.begin(), rest.end());
    }
    return fields;
}

std::string_view StripQuotes(std::string_view text)
{
    if (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    // The second empty test is needed for a text that is a single quote, which the first step has
    // already used up.
    if (!text.empty() && text.back() == '"')
        text.remove_suffix(1);
    return text;
}

DialogSize ParseHeader(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitFields(headerArguments(line), 4);
    DialogSize size;
    // Fields 1 and 2, the position, are not converted, so text there that is no number raises
    // nothing.
    size.width = numberField(fields, 3, size.width);
    size.height = numberField(fields, 4, size.height);
    return size;
}

FontSpec ParseFont(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitFields(argumentText(line, 5), 2);
    FontSpec font;
    // The size stays absent only when the line has no arguments. If anything follows the keyword,
    // the first field must be a number, even when only a face was meant.
    if (!fields.empty())
        font.points = StrToInt(fields[0]);
    font.face = StripQuotes(textField(fields, 2));
    return font;
}

std::string ParseCaption(std::string_view line)
{
    // The argument is not split, so commas in a caption need no special care, quoted or not.
    return std::string(StripQuotes(argumentText(line, 8)));
}

LabelItem ParseLabel(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitCaptionFields(argumentText(line, 6), 6);
    LabelItem label;
    label.alignment = line.empty() ? Alignment::Left : labelAlignment(line.front());
    label.caption = StripQuotes(textField(fields, 1));
    label.captionGiven = !fields.empty();
    // The box starts at field 3 because field 2 is the identifier, which LabelItem has no place
    // for; ShapeOf reports one that is not static.
    label.box = readBox(fields, 3, label.box);
    return label;
}

EditItem ParseEdit(std::string_view line)
{
    // A field's name is not quoted and no identifier follows it, so plain splitting is enough and
    // the box starts at field 2, one earlier than for labels and frames.
    const std::vector<std::string_view> fields = SplitFields(argumentText(line, 9), 6);
    EditItem edit;
    edit.text = textField(fields, 1);
    edit.box = readBox(fields, 2, edit.box);
    edit.readOnly = textField(fields, 6).find("ES_READONLY") != std::string_view::npos;
    return edit;
}

FrameItem ParseFrame(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitCaptionFields(argumentText(line, 9), 6);
    FrameItem frame;
    frame.caption = StripQuotes(textField(fields, 1));
    frame.captionGiven = !fields.empty();
    // Missing sizes come from FrameItem's own box: GROUPBOX "A",ID_STATIC,10,20 gives 10, 20, 75,
    // 75.
    frame.box = readBox(fields, 3, frame.box);
    return frame;
}

std::optional<std::string_view> ParseNote(std::string_view line)
{
    // Bytes up to 32 count as blanks, tabs and other control characters included. The cast keeps
    // bytes above 127 from comparing as negative and being stripped.
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= 32)
        line.remove_prefix(1);
    if (!startsWith(line, "//"))
        return std::nullopt;
    std::string_view note = line.substr(2);
    if (startsWith(note, " "))
        note.remove_prefix(1);
    return note;
}

// Splits without the field maximum the Parse functions set, so that values after the last one read
// become visible. No number is converted, so a malformed one raises nothing here.
LineShape ShapeOf(std::string_view line, LineKind kind)
{
    LineShape shape;
    switch (kind) {
    case LineKind::Header: {
        const std::string_view arguments = Trim(headerArguments(line));
        const std::vector<std::string_view> fields = SplitFields(arguments);
        shape.read = 2;
        // The two position fields do not count: "0, 0, 90" gives 1 of 2. The test for more than 2
        // keeps the unsigned subtraction from wrapping.
        shape.given = fields.size() > 2 ? std::min<size_t>(fields.size(), 4) - 2 : 0;
        // Compared as text, so "00" counts as a position other than 0.
        const bool placed = (fields.size() >= 1 && fields[0] != "0") || (fields.size() >= 2 && fields[1] != "0");
        if (placed) {
            // The position ends with field 2, or with field 1 if it is the only one. Slicing the
            // line keeps the text between them: "5, 7, 90, 40" gives "5, 7".
            const std::string_view last = fields[std::min<size_t>(fields.size(), 2) - 1];
            shape.position = line.substr(static_cast<size_t>(fields[0].data() - line.data()),
                                         static_cast<size_t>(last.data() + last.size() - fields[0].data()));
        }
        shape.beyond = fromField(arguments, fields, 5);
        break;
    }
    case LineKind::Font: {
        const std::string_view arguments = argumentText(line, 5);
        const std::vector<std::string_view> fields = SplitFields(arguments);
        shape.read = 2;
        shape.given = std::min<size_t>(fields.size(), 2);
        shape.beyond = fromField(arguments, fields, 3);
        break;
    }
    case LineKind::Caption:
        shape.read = shape.given = 1;
        break;
    case LineKind::Label:
    case LineKind::Frame: {
        const std::string_view arguments = argumentText(line, kind == LineKind::Label ? 6 : 9);
        const std::vector<std::string_view> fields = SplitCaptionFields(arguments);
        shape.read = 5;
        // The identifier in field 2 is not counted: "Name",ID_STATIC,10,20 gives the caption and
        // two box values, 3 of 5.
        shape.given = (fields.empty() ? 0 : 1) + (fields.size() > 2 ? std::min<size_t>(fields.size(), 6) - 2 : 0);
        if (fields.size() >= 2 && !isStaticIdentifier(fields[1]))
            shape.identifier = fields[1];
        shape.beyond = fromField(arguments, fields, 7);
        break;
    }
    case LineKind::Edit: {
        const std::string_view arguments = argumentText(line, 9);
        const std::vector<std::string_view> fields = SplitFields(arguments);
        shape.read = 5;
        shape.given = std::min<size_t>(fields.size(), 5);
        if (fields.size() >= 6)
            shape.flags = otherFlags(fields[5]);
        // Fields 1 to 6 are the name, the box and the flags. Only text within the argument limit
        // shows up here; BeyondArgumentLimit tells of the rest.
        shape.beyond = fromField(arguments, fields, 7);
        break;
    }
    case LineKind::Comment:
        break;
    }
    return shape;
}

std::string FormatNoteLine(std::string_view note)
{
    // ParseNote drops exactly the one blank written here, so a note that starts with blanks of its
    // own keeps them.
    return line("// " + std::string(note));
}

std::string FormatHeaderLine(int32_t width, int32_t height)
{
    // Two blanks follow DISCARDABLE because headerArguments passes over the first byte after the
    // word.
    return line("KVF_FORM DIALOG DISCARDABLE  0, 0, " + std::to_string(width) + ", " + std::to_string(height));
}

std::string FormatStyleLine()
{
    return line("STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU");
}

std::string FormatCaptionLine(std::string_view caption)
{
    return line("CAPTION " + quoted(caption));
}

std::string FormatFontLine(int32_t points, std::string_view face)
{
    return line("FONT " + std::to_string(points) + ", " + quoted(face));
}

std::string FormatBeginLine()
{
    return line("BEGIN");
}

std::string FormatEndLine()
{
    return line("END");
}

std::string FormatLabelLine(const LabelItem &label)
{
    // ID_STATIC is written whatever identifier the line had when read. The two leading blanks must
    // be trimmed off before Classify sees the line again.
    return line("  " + std::string(labelWord(label.alignment)) + "     " + quoted(label.caption) + ",ID_STATIC," +
                formatBox(label.box));
}

std::string FormatEditLine(const EditItem &edit)
{
    // The text goes out unquoted, so it must hold no comma: a comma would shift the box fields on
    // the next reading. Of the flags only ES_READONLY is written.
    return line("  EDITTEXT  " + edit.text + ',' + formatBox(edit.box) + (edit.readOnly ? ",ES_READONLY" : ""));
}

std::string FormatFrameLine(const FrameItem &frame)
{
    return line("  GROUPBOX  " + quoted(frame.caption) + ",ID_STATIC," + formatBox(frame.box));
}

} // namespace kvf
