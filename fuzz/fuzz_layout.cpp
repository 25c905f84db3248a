// libFuzzer target over the layout-file core: the bytes are read as a layout file, every line is
// split, trimmed, classified and parsed by its kind, every field goes through the number
// conversion, and every parsed line is written back with the writer's line formats. Cheap
// consistency checks stop the run on the first line that breaks a rule of the core.
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/MaskLines.h"
#include "kvf/Number.h"
#include "kvf/TextDecoding.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A written line shorter than this has its whole argument text within the part the reader looks
// at, so it reads back exactly.
constexpr size_t kShortLine = 1000;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "consistency check failed: %s\n", what);
        std::abort();
    }
}

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool within(std::string_view part, std::string_view whole)
{
    if (part.empty())
        return true;
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

bool isTrimmed(std::string_view text)
{
    return text.empty() || (!isBlank(text.front()) && !isBlank(text.back()));
}

// ---- Numbers ----------------------------------------------------------------------------------

// A second reading of the whole-number forms, written independently of the core's: leading
// codes 1 to 32, then a signed decimal within 32 bits, or "$", "x", "X", "0x", "0X" and one to
// eight hexadecimal digits.
std::optional<int32_t> referenceNumber(std::string_view text)
{
    while (!text.empty() && text.front() != '\0' && isBlank(text.front()))
        text.remove_prefix(1);
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view digits = text.substr(prefix.size());
        if (digits.empty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
            return std::nullopt;
        uint32_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        return static_cast<int32_t>(value);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    const size_t significant = std::min(text.find_first_not_of('0'), text.size());
    if (text.size() - significant > 10)
        return std::nullopt;
    int64_t value = 0;
    std::from_chars(text.data() + significant, text.data() + text.size(), value);
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

void checkUnits(int32_t value)
{
    // Halving then doubling drops the odd pixel only; doubling then halving gives back every
    // value whose double fits in 32 bits.
    require(kvf::ToPixels(kvf::ToUnits(value)) == value - value % 2, "ToPixels(ToUnits(x)) == x - x % 2");
    if (value >= INT32_MIN / 2 && value <= INT32_MAX / 2)
        require(kvf::ToUnits(kvf::ToPixels(value)) == value, "ToUnits(ToPixels(x)) == x");
}

void checkNumber(std::string_view text)
{
    const std::optional<int32_t> value = kvf::TryStrToInt(text);
    require(value == referenceNumber(text), "TryStrToInt agrees with the reference reading");
    try {
        require(kvf::StrToInt(text) == value, "StrToInt gives what TryStrToInt gives");
    } catch (const kvf::ConvertError &e) {
        require(!value, "StrToInt raises only for a text that is not a number");
        require(e.text() == text, "the conversion error carries the text");
    }
    if (value) {
        require(kvf::TryStrToInt(std::to_string(*value)) == value, "a written number reads back");
        checkUnits(*value);
    }
}

// ---- Splitting --------------------------------------------------------------------------------

void checkFields(const std::vector<std::string_view> &fields, std::string_view text, size_t maxFields)
{
    const size_t commas = static_cast<size_t>(std::count(text.begin(), text.end(), ','));
    require(fields.size() <= commas + 1, "no more fields than commas + 1");
    require(fields.size() <= maxFields, "no more fields than asked for");
    require(!text.empty() || fields.empty(), "an empty text gives no field");
    for (std::string_view field : fields) {
        require(within(field, text), "a field lies inside its text");
        require(isTrimmed(field), "a field is trimmed");
    }
}

void checkSplitting(std::string_view text)
{
    for (size_t maxFields : {size_t(0), size_t(1), size_t(4), size_t(6), SIZE_MAX}) {
        const std::vector<std::string_view> plain = kvf::SplitFields(text, maxFields);
        checkFields(plain, text, maxFields);
        const std::vector<std::string_view> caption = kvf::SplitCaptionFields(text, maxFields);
        require(caption.size() <= maxFields, "no more caption fields than asked for");
        for (std::string_view field : caption)
            require(within(field, text), "a caption field lies inside its text");
    }
    for (std::string_view field : kvf::SplitFields(text)) {
        checkNumber(field);
        const std::string_view stripped = kvf::StripQuotes(field);
        require(within(stripped, field) && field.size() - stripped.size() <= 2, "quote stripping takes two at most");
    }
    for (size_t first : {size_t(0), size_t(1), size_t(2), size_t(6), size_t(9), text.size(), text.size() + 1}) {
        const std::string_view part = kvf::Copy(text, first, 4);
        require(part.size() <= 4 && within(part, text), "Copy stays inside its text");
    }
}

// ---- Line kinds -------------------------------------------------------------------------------

// A keyword at the 0-based position from that ends there: the next character is a blank, a tab,
// a comma, a double quote, or there is none.
bool keywordAt(std::string_view line, size_t from, std::string_view word)
{
    if (line.size() < from + word.size() || line.substr(from, word.size()) != word)
        return false;
    const size_t end = from + word.size();
    return end == line.size() || line[end] == ' ' || line[end] == '\t' || line[end] == ',' || line[end] == '"';
}

// A second reading of a trimmed line's kind, written independently of the core's.
kvf::LineKind referenceKind(std::string_view line)
{
    if (line.substr(0, 2) == "//")
        return kvf::LineKind::Comment;
    if (keywordAt(line, 0, "FONT"))
        return kvf::LineKind::Font;
    if (keywordAt(line, 0, "CAPTION"))
        return kvf::LineKind::Caption;
    if (keywordAt(line, 1, "TEXT"))
        return kvf::LineKind::Label;
    if (keywordAt(line, 0, "EDITTEXT"))
        return kvf::LineKind::Edit;
    if (keywordAt(line, 0, "GROUPBOX"))
        return kvf::LineKind::Frame;
    if (line.find("DIALOG") == std::string_view::npos)
        return kvf::LineKind::Comment;
    // A control or another statement of a dialog is no header, unless its word names a dialog.
    size_t end = 0;
    std::string first;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        first += static_cast<char>(std::toupper(static_cast<unsigned char>(line[end++])));
    static const std::set<std::string> statements = {
        "PUSHBUTTON", "DEFPUSHBUTTON", "PUSHBOX",  "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
        "STATE3",     "AUTO3STATE",    "USERBUTTON", "COMBOBOX", "LISTBOX",   "SCROLLBAR",   "ICON",
        "CONTROL",    "STYLE",         "EXSTYLE",  "CLASS",    "MENU",         "LANGUAGE",    "CHARACTERISTICS",
        "VERSION",    "BEGIN",         "END"};
    if (!statements.count(first))
        return kvf::LineKind::Header;
    size_t second = end;
    while (second < line.size() && (line[second] == ' ' || line[second] == '\t'))
        ++second;
    if (second == end)
        return kvf::LineKind::Comment;
    for (std::string_view word : {"DIALOGEX", "DIALOG"})
        if (line.substr(second, word.size()) == word) {
            const size_t after = second + word.size();
            if (after == line.size() || !(std::isalnum(static_cast<unsigned char>(line[after])) || line[after] == '_'))
                return kvf::LineKind::Header;
        }
    return kvf::LineKind::Comment;
}

// ---- Writing back -----------------------------------------------------------------------------

// A written line is one line with its CR LF; returns it trimmed, as the reader sees it.
std::string_view writtenLine(const std::string &written, kvf::LineKind kind)
{
    require(written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0, "a written line ends with CR LF");
    kvf::LineReader reader(written);
    std::string_view line;
    require(reader.Next(line) && line.size() == written.size() - 2, "a written line reads as one line");
    require(!reader.Next(line), "a written line reads as one line only");
    const std::string_view trimmed = kvf::Trim(std::string_view(written).substr(0, written.size() - 2));
    require(kvf::Classify(trimmed) == kind, "a written line classifies back to its own kind");
    return trimmed;
}

bool sameBox(const kvf::Box &a, const kvf::Box &b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void checkBox(const kvf::Box &box)
{
    for (int32_t value : {box.left, box.top, box.width, box.height})
        checkUnits(value);
}

void checkHeader(std::string_view line)
{
    const kvf::DialogSize size = kvf::ParseHeader(line);
    const std::string written = kvf::FormatHeaderLine(size.width, size.height);
    const kvf::DialogSize again = kvf::ParseHeader(writtenLine(written, kvf::LineKind::Header));
    require(again.width == size.width && again.height == size.height, "a written header reads back");
}

void checkFont(std::string_view line)
{
    const kvf::FontSpec font = kvf::ParseFont(line);
    if (!font.points)
        return;
    const std::string written = kvf::FormatFontLine(*font.points, font.face);
    const kvf::FontSpec again = kvf::ParseFont(writtenLine(written, kvf::LineKind::Font));
    require(again.points == font.points, "a written font size reads back");
    if (written.size() < kShortLine && font.face.find(',') == std::string::npos)
        require(again.face == font.face, "a written font face reads back");
}

void checkCaption(std::string_view line)
{
    const std::string caption = kvf::ParseCaption(line);
    const std::string written = kvf::FormatCaptionLine(caption);
    const std::string again = kvf::ParseCaption(writtenLine(written, kvf::LineKind::Caption));
    require(written.size() >= kShortLine || again == caption, "a written caption reads back");
}

void checkLabel(std::string_view line)
{
    const kvf::LabelItem label = kvf::ParseLabel(line);
    checkBox(label.box);
    const std::string written = kvf::FormatLabelLine(label);
    const kvf::LabelItem again = kvf::ParseLabel(writtenLine(written, kvf::LineKind::Label));
    require(again.alignment == label.alignment, "a written label keeps its alignment");
    if (written.size() < kShortLine)
        require(again.caption == label.caption && sameBox(again.box, label.box), "a written label reads back");
}

void checkEdit(std::string_view line)
{
    const kvf::EditItem edit = kvf::ParseEdit(line);
    checkBox(edit.box);
    require(isTrimmed(edit.text), "a field's text is trimmed");
    const std::string written = kvf::FormatEditLine(edit);
    // A comma in the text shifts the numbers after it, so only texts without one read back.
    if (edit.text.find(',') != std::string::npos) {
        writtenLine(written, kvf::LineKind::Edit);
        return;
    }
    const kvf::EditItem again = kvf::ParseEdit(writtenLine(written, kvf::LineKind::Edit));
    if (written.size() < kShortLine)
        require(again.text == edit.text && sameBox(again.box, edit.box) && again.readOnly == edit.readOnly,
                "a written field reads back");
}

void checkFrame(std::string_view line)
{
    const kvf::FrameItem frame = kvf::ParseFrame(line);
    checkBox(frame.box);
    const std::string written = kvf::FormatFrameLine(frame);
    const kvf::FrameItem again = kvf::ParseFrame(writtenLine(written, kvf::LineKind::Frame));
    if (written.size() < kShortLine)
        require(again.caption == frame.caption && sameBox(again.box, frame.box), "a written frame reads back");
}

void checkComment(std::string_view line)
{
    const std::optional<std::string_view> note = kvf::ParseNote(line);
    require(note.has_value() == (line.substr(0, 2) == "//"), "a note is a line that begins with //");
    if (!note)
        return;
    require(within(*note, line), "a note lies inside its line");
    const std::string written = kvf::FormatNoteLine(*note);
    require(kvf::ParseNote(writtenLine(written, kvf::LineKind::Comment)) == note, "a written note reads back");
}

// The writer's fixed lines are ignored when read back.
void checkFixedLines()
{
    for (const std::string &written : {kvf::FormatStyleLine(), kvf::FormatBeginLine(), kvf::FormatEndLine()})
        require(!kvf::ParseNote(writtenLine(written, kvf::LineKind::Comment)), "a fixed line gives no note");
}

// The pieces of a raw line between commas, untrimmed, as typed texts reach the conversion.
void checkRawNumbers(std::string_view line)
{
    checkNumber(line);
    size_t pos = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', pos)) {
        checkNumber(line.substr(pos, comma - pos));
        pos = comma + 1;
    }
    checkNumber(line.substr(pos));
}

// Parses the line by its kind and writes it back; a field that is not a number ends the line,
// as it ends the reading of a file.
void checkLine(std::string_view line)
{
    try {
        switch (kvf::Classify(line)) {
        case kvf::LineKind::Header:
            checkHeader(line);
            break;
        case kvf::LineKind::Font:
            checkFont(line);
            break;
        case kvf::LineKind::Caption:
            checkCaption(line);
            break;
        case kvf::LineKind::Label:
            checkLabel(line);
            break;
        case kvf::LineKind::Edit:
            checkEdit(line);
            break;
        case kvf::LineKind::Frame:
            checkFrame(line);
            break;
        case kvf::LineKind::Comment:
            checkComment(line);
            break;
        }
    } catch (const kvf::ConvertError &) {
    }
}

// The lines and their ends, put back together, give exactly the readable part of the bytes.
void checkLineEnd(std::string_view readable, size_t &pos, std::string_view line)
{
    require(line.data() == readable.data() + pos, "each line starts where the one before it ended");
    require(line.find_first_of("\r\n") == std::string_view::npos, "a line holds no line end");
    pos += line.size();
    if (pos < readable.size()) {
        const char end = readable[pos];
        require(end == '\r' || end == '\n', "a line stops at a line end");
        pos += end == '\r' && pos + 1 < readable.size() && readable[pos + 1] == '\n' ? 2 : 1;
    }
}

// The mask reader's walk, as a file and as pasted text: it hands out only lines it takes, in
// order; what it says of the others names lines of the text, in order, and its message names
// exactly the lines it passed over.
void checkMaskLines(std::string_view bytes)
{
    for (const bool pasted : {false, true}) {
        kvf::MaskLineReader reader(bytes, pasted);
        kvf::MaskLine line;
        size_t previous = 0;
        while (reader.Next(line)) {
            require(line.number > previous, "the lines taken come in order");
            previous = line.number;
            require(within(line.text, line.raw) && !line.text.empty(), "a line taken is a line of the text");
            require((line.kind == kvf::LineKind::Comment) == line.note.has_value(), "a comment line taken is a note");
            require(!pasted || (line.kind != kvf::LineKind::Comment && line.kind != kvf::LineKind::Header),
                    "pasted text gives item lines only");
        }
        reader.Finish();
        const size_t last = reader.LineNumber() + 1;
        size_t before = 0;
        for (const kvf::DroppedLine &dropped : reader.dropped()) {
            require(dropped.line > before && dropped.line <= last, "lines passed over come in order, once each");
            before = dropped.line;
        }
        for (const kvf::LineNotice &notice : reader.notices())
            require(notice.line >= 1 && notice.line <= last && !notice.message.empty(), "a notice names a line");
        require(kvf::DroppedLinesMessage(reader.dropped()).empty() == reader.dropped().empty(),
                "a message exactly when lines are passed over");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string_view readable = kvf::ReadablePart(bytes);
    // A UTF-8 byte-order mark at the very start is not part of the text.
    const size_t start = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    require(readable.data() == bytes.data() + start && readable.find('\x1A') == std::string_view::npos,
            "the readable part is everything after a leading byte-order mark and before the first Ctrl+Z");
    require(start + readable.size() == bytes.size() || bytes[start + readable.size()] == '\x1A',
            "reading stops at a Ctrl+Z");

    checkFixedLines();
    kvf::LineReader reader(bytes);
    std::string_view line;
    size_t pos = 0;
    while (reader.Next(line)) {
        checkLineEnd(readable, pos, line);
        checkRawNumbers(line);
        const std::string_view trimmed = kvf::Trim(line);
        require(within(trimmed, line) && isTrimmed(trimmed), "trimming removes codes 0 to 32 at both ends");
        if (trimmed.empty())
            continue;
        checkSplitting(trimmed);
        require(kvf::Classify(trimmed) == referenceKind(trimmed), "Classify agrees with the reference reading");
        checkLine(trimmed);
    }
    require(pos == readable.size(), "the lines cover the readable part");
    checkMaskLines(bytes);
    // A mask in UTF-16 is read as its text in UTF-8.
    const kvf::Encoding encoding = kvf::DetectEncoding(bytes, kvf::TextEnd::CtrlZ);
    if (encoding != kvf::Encoding::Utf8 && encoding != kvf::Encoding::Windows1252) {
        const std::string text = kvf::ToUtf8(bytes, encoding);
        require(kvf::IsValidUtf8(text), "a decoded mask is UTF-8");
        checkMaskLines(text);
    }
    return 0;
}
