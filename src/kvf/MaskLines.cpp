/*
 * Turns the bytes of a mask file or of pasted text into the lines a mask is built from, and
 * gathers what gets lost on the way. Next walks the text, classifies each line that is not blank
 * and returns it or passes over it; a returned line other than a note first goes through noteKind
 * and noteShape, which compare it with earlier lines and with what its kind reads. The findings
 * become notices and a list of dropped lines, both tied to the running line number. Finish belongs
 * after Next has returned false, because it judges the state the whole walk left behind. The two
 * message functions word the dropped lines.
 */
#include "kvf/MaskLines.h"

#include "kvf/ImportedDialog.h"
#include "kvf/Number.h"
#include "kvf/ScriptError.h"
#include "kvf/ScriptScanner.h"
#include "kvf/Sentences.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace kvf {

namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr shortens the count to what is there, so a text shorter than the prefix compares
    // unequal instead of being read past its end.
    return text.substr(0, prefix.size()) == prefix;
}

// The kinds that place something on the mask. Pasted text yields these alone; its header, font,
// caption and note lines are skipped.
bool isItem(LineKind kind)
{
    return kind == LineKind::Label || kind == LineKind::Edit || kind == LineKind::Frame;
}

// The same whole-word rule Classify applies to its keywords. A position at or beyond the end
// counts as a word's end, and testing that first keeps the index in range.
bool endsWord(std::string_view line, size_t pos)
{
    return pos >= line.size() || line[pos] == ' ' || line[pos] == '\t' || line[pos] == ',' || line[pos] == '"';
}

// The list must hold upper-case keywords, since SameWord ignores the case of the word only.
bool inList(std::string_view word, const std::string_view *first, const std::string_view *last)
{
    return std::any_of(first, last, [word](std::string_view keyword) { return SameWord(word, keyword); });
}

// The third comma-separated value of a CONTROL line's arguments when it is a text in double
// quotes (the class); commas inside double quotes do not count.
std::optional<std::string_view> quotedClass(std::string_view arguments)
{
    // Fields count from 1 and start marks where the current one begins. For the arguments
    // "OK",1,"Button",0 the third field is "Button", and the result is Button without its quotes.
    size_t field = 1;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i <= arguments.size(); ++i) {
        // One step past the end a comma is made up, so that a third field with nothing after it is
        // closed like the others. Inside an open quote that comma is ignored, and an unclosed text
        // gives no class.
        const char c = i < arguments.size() ? arguments[i] : ',';
        if (quoted) {
            // A backslash takes the next character with it, so \" does not close the text.
            if (c == '\\' && i + 1 < arguments.size())
                ++i;
            else if (c == '"')
                quoted = false; // "" reads as a closing and an opening quote
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            if (field == 3) {
                const std::string_view value = Trim(arguments.substr(start, i - start));
                // The value has to be one quoted text from end to end: the first quote after the
                // opening one must be the last character. This turns away a value with a doubled
                // or escaped quote inside, and a lone quote fails the size test.
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"' &&
                    value.find('"', 1) == value.size() - 1)
                    return value.substr(1, value.size() - 2);
                return std::nullopt;
            }
            ++field;
            start = i + 1;
        }
    }
    return std::nullopt;
}

// The style line the writer writes, its flags in any order and spacing.
bool isMaskStyle(std::string_view line)
{
    std::vector<std::string_view> flags;
    std::string_view rest = Trim(line.substr(FirstWord(line).size()));
    // The loop runs up to and including the end, so an empty rest or a trailing bar adds an empty
    // flag, which makes the comparison fail.
    for (size_t pos = 0; pos <= rest.size();) {
        const size_t bar = std::min(rest.find('|', pos), rest.size());
        flags.push_back(Trim(rest.substr(pos, bar - pos)));
        pos = bar + 1;
    }
    // Sorting makes the order of the flags irrelevant. A missing, extra or repeated flag, or one
    // in another case, still makes the lists differ.
    std::sort(flags.begin(), flags.end());
    // These must stay in ascending byte order, because they are compared with a sorted list.
    static const std::vector<std::string_view> kMaskStyle = {"DS_MODALFRAME", "WS_CAPTION", "WS_POPUP", "WS_SYSMENU"};
    return flags == kMaskStyle;
}

// The names of the values a line of the kind reads, in their order (source texts, translated
// where they are named).
std::vector<const char *> valueNames(LineKind kind)
{
    const char *const width = KVF_TRANSLATE_NOOP("kvf::MaskLines", "width");
    const char *const height = KVF_TRANSLATE_NOOP("kvf::MaskLines", "height");
    const char *const left = KVF_TRANSLATE_NOOP("kvf::MaskLines", "left");
    const char *const top = KVF_TRANSLATE_NOOP("kvf::MaskLines", "top");
    const char *const caption = KVF_TRANSLATE_NOOP("kvf::MaskLines", "caption");
    // The order and number of names must match the values ShapeOf counts for the kind, because
    // noteShape uses its counts as indexes into this list.
    switch (kind) {
    case LineKind::Header:
        return {width, height};
    case LineKind::Font:
        return {KVF_TRANSLATE_NOOP("kvf::MaskLines", "size"), KVF_TRANSLATE_NOOP("kvf::MaskLines", "face")};
    case LineKind::Caption:
        return {caption};
    case LineKind::Label:
    case LineKind::Frame:
        return {caption, left, top, width, height};
    case LineKind::Edit:
        return {KVF_TRANSLATE_NOOP("kvf::MaskLines", "name"), left, top, width, height};
    case LineKind::Comment:
        break;
    }
    return {};
}

// A message that names a line number.
std::string withLine(const char *source, size_t line)
{
    // The source text must be marked for translation under this same context, or the lookup would
    // not match the mark.
    return Format(Translate("kvf::MaskLines", source), {std::to_string(line)});
}

} // namespace

// Gives one of three answers: no value when nothing worth telling is lost, an empty string for a
// lost line without a statement to name, and otherwise the name to show. Callers must keep the
// first two apart, as an empty string still counts as a dropped line.
std::optional<std::string> DroppedKind(std::string_view line)
{
    if (line.empty() || line == "{" || line == "}")
        return std::nullopt;
    const std::string_view word = FirstWord(line);
    // BEGIN and END are also in kDialogStatements, so they have to leave here or they would be
    // reported as lost.
    if (SameWord(word, "BEGIN") || SameWord(word, "END"))
        return std::nullopt;
    if (inList(word, std::begin(kOtherControls), std::end(kOtherControls))) {
        const std::string kind = rc::UpperText(word);
        if (kind == "CONTROL")
            if (const std::optional<std::string_view> name = quotedClass(line.substr(word.size())))
                return kind + " \"" + std::string(*name) + '"';
        return kind;
    }
    // This comes before the list of statements, which holds STYLE too: the usual style line passes
    // silently, and any other style is named as lost.
    if (SameWord(word, "STYLE") && isMaskStyle(line))
        return std::nullopt;
    if (inList(word, std::begin(kDialogStatements), std::end(kDialogStatements)))
        return rc::UpperText(word);
    if (line.front() == '#') {
        // A blank after the # is allowed, so "# include" gives "#include". A directive word longer
        // than 16 bytes is not named and falls through to the empty string.
        const std::string_view directive = FirstWord(Trim(line.substr(1)));
        if (!directive.empty() && directive.size() <= 16)
            return '#' + std::string(directive);
    }
    return std::string();
}

// Returns the keyword as the line spells it, as a view into the line. It does not check that the
// case is really wrong for the item keywords, so it is meant for lines Classify has already called
// comments; "ltext" is found by its first word, "IDD_A dialog 0, 0, 9, 9" by its second.
std::optional<std::string_view> MiscasedKeyword(std::string_view line)
{
    static constexpr std::string_view kKeywords[] = {"FONT", "CAPTION", "LTEXT", "CTEXT", "RTEXT", "EDITTEXT", "GROUPBOX"};
    const std::string_view word = FirstWord(line);
    if (inList(word, std::begin(kKeywords), std::end(kKeywords)) && endsWord(line, word.size()))
        return word;
    const std::string_view rest = line.substr(word.size());
    if (word.empty() || rest.empty() || (rest.front() != ' ' && rest.front() != '\t'))
        return std::nullopt;
    const std::string_view second = FirstWord(Trim(rest));
    // A second word that holds DIALOG in capitals, such as "DIALOGex", already makes the line a
    // header for Classify and is not miscased in this sense.
    if ((SameWord(second, "DIALOG") || SameWord(second, "DIALOGEX")) && second.find("DIALOG") == std::string_view::npos)
        return second;
    return std::nullopt;
}

// The reader keeps views into bytes, and the lines it hands out point there too, so the bytes must
// outlive both. In pasted text a Ctrl+Z is an ordinary character and does not end the input.
MaskLineReader::MaskLineReader(std::string_view bytes, bool pasted, Encoding encoding)
    : m_bytes(bytes), m_pasted(pasted), m_encoding(encoding), m_lines(bytes, pasted ? TextEnd::Bytes : TextEnd::CtrlZ)
{
}

// A long piece is cut before a character, and control characters (a NUL would end the message
// where it is printed) show as '?'.
std::string MaskLineReader::quoted(std::string_view piece) const
{
    constexpr size_t kShown = 60;
    std::string shown;
    // Here the cut is made before the conversion, as any byte is a character boundary; the shown
    // text may therefore take more than 60 bytes in UTF-8.
    if (m_encoding == Encoding::Windows1252) // each byte a character of its own
        shown = ToUtf8(piece.substr(0, kShown), Encoding::Windows1252) + (piece.size() > kShown ? "..." : "");
    else
        shown = ShortUtf8(piece, kShown);
    for (char &c : shown)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return shown;
}

bool MaskLineReader::Next(MaskLine &line)
{
    std::string_view raw;
    while (m_lines.Next(raw)) {
        // Blank and skipped lines are counted as well, so the number matches the line in the text.
        ++m_number;
        const std::string_view text = Trim(raw);
        if (text.empty())
            continue;
        const LineKind kind = Classify(text);
        // The note is taken from the raw line because its trailing blanks belong to it, and Trim
        // would have removed them.
        const std::optional<std::string_view> note = kind == LineKind::Comment ? ParseNote(raw) : std::nullopt;
        // Holds the line number where an open comment began, 0 when none is open. Lines in it that
        // are not taken go by without reaching passOver, so they are neither listed as dropped nor
        // seen as BEGIN or END.
        if (m_commentStart) {
            // The reader knows no comments but notes: what stands inside one is read as it is.
            const bool taken = kind != LineKind::Comment || note;
            if (taken && (!m_pasted || isItem(kind)))
                notice(Format(KVF_TR("kvf::MaskLines", "this line stands inside the /* comment */ that begins in line "
                                                       "%1, but it is read as part of the mask"),
                              {std::to_string(m_commentStart)}));
            // The line that closes the comment still belongs to it, and only the next one is read
            // normally.
            if (text.find("*/") != std::string_view::npos)
                m_commentStart = 0;
            if (!taken)
                continue;
        } else if (startsWith(text, "/*")) {
            const size_t end = text.find("*/", 2);
            if (end == std::string_view::npos) {
                m_commentStart = m_number;
                notice(KVF_TR("kvf::MaskLines", "a /* comment */ begins here; it is not kept"));
            } else if (!Trim(text.substr(end + 2)).empty()) {
                notice(KVF_TR("kvf::MaskLines", "the text after the /* comment */ is not read: a line that begins "
                                                "with /* is passed over whole"));
            } else {
                notice(KVF_TR("kvf::MaskLines", "the /* comment */ is not kept"));
            }
            continue;
        }
        if (kind == LineKind::Comment) {
            if (note && !m_pasted) {
                line = {m_number, raw, text, kind, note};
                return true;
            }
            if (!note)
                passOver(text);
            continue;
        }
        if (m_pasted && !isItem(kind))
            continue;
        // The notices for a line are recorded before it is returned, and the caller can read them
        // together with it.
        line = {m_number, raw, text, kind, std::nullopt};
        noteKind(line);
        noteShape(line);
        return true;
    }
    return false;
}

void MaskLineReader::passOver(std::string_view text)
{
    const std::string_view word = FirstWord(text);
    // A BEGIN opens a dialog again, which clears an earlier END; otherwise the items of a second
    // dialog would be reported as standing after END.
    if (SameWord(word, "BEGIN") || text == "{") {
        m_begun = true;
        m_ended = false;
        return;
    }
    if (SameWord(word, "END") || text == "}") {
        m_ended = true;
        return;
    }
    // This has to come before DroppedKind and return, or a miscased line would get both a notice
    // and an entry among the dropped lines.
    if (const std::optional<std::string_view> miscased = MiscasedKeyword(text)) {
        const std::string keyword = rc::UpperText(*miscased);
        // Only the first six letters are compared, which covers DIALOGEX too. For pasted text a
        // miscased font, caption or header goes unmentioned, as it would not be pasted in capitals
        // either.
        const bool item = keyword != "FONT" && keyword != "CAPTION" && keyword.compare(0, 6, "DIALOG") != 0;
        if (!m_pasted || item)
            notice(Format(KVF_TR("kvf::MaskLines", "%1 is not read: the keywords of a mask are written in capitals "
                                                   "(%2), and this line is not kept"),
                          {*miscased, keyword}));
        return;
    }
    std::optional<std::string> kind = DroppedKind(text);
    if (!kind)
        return;
    // Pasted text is items: the statements of a dialog around them go without a word.
    if (m_pasted && inList(word, std::begin(kDialogStatements), std::end(kDialogStatements)))
        return;
    // A control's class is a piece of the line: in UTF-8, as the notices quote theirs.
    m_dropped.push_back({m_number, m_encoding == Encoding::Windows1252 ? ToUtf8(*kind, Encoding::Windows1252)
                                                                       : std::move(*kind)});
}

void MaskLineReader::noteKind(const MaskLine &line)
{
    // The loss of bytes matters for pasted items as well, so this stands before the return for
    // pasted text; the checks below concern the structure of a whole file.
    if (BeyondArgumentLimit(line.text, line.kind))
        notice(Format(KVF_TR("kvf::MaskLines", "only the first %1 bytes of this line's values are read; the rest is lost"),
                      {std::to_string(kArgumentLimit)}));
    if (m_pasted)
        return;
    if (m_ended && line.kind != LineKind::Header)
        notice(KVF_TR("kvf::MaskLines", "this line stands after END; it is read as part of the mask"), false);
    const auto again = [this](size_t &seen, const char *message) {
        if (seen)
            notice(withLine(message, seen));
        seen = m_number;
    };
    switch (line.kind) {
    case LineKind::Header:
        again(m_header, KVF_TRANSLATE_NOOP("kvf::MaskLines", "a second dialog begins here: its size replaces the size "
                                                             "in line %1"));
        break;
    case LineKind::Caption:
        again(m_caption, KVF_TRANSLATE_NOOP("kvf::MaskLines", "a second caption: it replaces the caption in line %1"));
        break;
    case LineKind::Font:
        again(m_font, KVF_TRANSLATE_NOOP("kvf::MaskLines", "a second font: it replaces the font in line %1"));
        break;
    case LineKind::Label:
    case LineKind::Edit:
    case LineKind::Frame:
    case LineKind::Comment:
        break;
    }
}

void MaskLineReader::noteShape(const MaskLine &line)
{
    const LineShape shape = ShapeOf(line.text, line.kind);
    if (shape.given < shape.read) {
        const std::vector<const char *> names = valueNames(line.kind);
        std::vector<std::string> missing;
        // Values are given from left to right, so the missing ones are the last. With 3 of a
        // label's 5 values given, indexes 3 and 4 name the width and the height.
        for (size_t i = shape.given; i < shape.read; ++i)
            missing.push_back(Translate("kvf::MaskLines", names[i]));
        notice(Format(missing.size() == 1 ? KVF_TR("kvf::MaskLines", "the line gives no %1: its default is taken")
                                          : KVF_TR("kvf::MaskLines", "the line gives no %1: their defaults are taken"),
                      {OrList(missing)}));
    }
    if (!shape.position.empty())
        notice(Format(KVF_TR("kvf::MaskLines", "the position %1 is not kept: a mask always stands at 0, 0"),
                      {quoted(shape.position)}));
    if (!shape.identifier.empty())
        notice(Format(line.kind == LineKind::Frame
                          ? KVF_TR("kvf::MaskLines", "the identifier %1 is not kept: a frame's is always ID_STATIC")
                          : KVF_TR("kvf::MaskLines", "the identifier %1 is not kept: a label's is always ID_STATIC"),
                      {quoted(shape.identifier)}));
    if (!shape.flags.empty())
        notice(Format(KVF_TR("kvf::MaskLines", "the flags %1 are not kept: a field keeps ES_READONLY alone"),
                      {quoted(shape.flags)}));
    if (!shape.beyond.empty())
        notice(Format(line.kind == LineKind::Font   ? KVF_TR("kvf::MaskLines", "the values after the face are not kept: %1")
                      : line.kind == LineKind::Edit ? KVF_TR("kvf::MaskLines", "the values after the flags are not kept: %1")
                                                    : KVF_TR("kvf::MaskLines", "the values after the height are not kept: %1"),
                      {quoted(shape.beyond)}));
}

void MaskLineReader::Finish()
{
    if (m_pasted)
        return;
    // A BEGIN without a header is enough to expect an END, while a text with neither, such as bare
    // items, gets no such notice.
    if ((m_header || m_begun) && !m_ended)
        notice(KVF_TR("kvf::MaskLines", "the text ends before END: the file may have been cut short"));
    // A Ctrl+Z ends the reading. One at the very end (an old way of ending a text file) loses
    // nothing; one with more text after it does, and the line it stands on says so.
    const size_t stop = m_bytes.find('\x1A');
    if (stop == std::string_view::npos)
        return;
    const std::string_view rest = m_bytes.substr(stop);
    const bool textAfter = std::any_of(rest.begin(), rest.end(), [](char c) {
        // Blanks, control characters and further Ctrl+Z characters do not count as text. The cast
        // keeps bytes from 0x80 up above 32.
        return static_cast<unsigned char>(c) > 32 && c != '\x1A';
    });
    if (!textAfter)
        return;
    const std::string_view readable = ReadablePart(m_bytes);
    const bool atLineStart = readable.empty() || readable.back() == '\n' || readable.back() == '\r';
    // The Ctrl+Z itself is part of rest but not of the bytes after it.
    const int unread = CountOf(rest.size() - 1);
    m_notices.push_back({m_number + (atLineStart ? 1 : 0),
                         KVF_TR("kvf::MaskLines", "a Ctrl+Z character ends the reading here: the %n bytes after it are not read",
                                nullptr, unread),
                         true});
}

std::string DroppedLineWarning(std::string_view fileName, const DroppedLine &dropped)
{
    const std::string message =
        dropped.kind.empty() ? KVF_TR("kvf::MaskLines", "this line is not part of a mask and is not kept")
                             : Format(KVF_TR("kvf::MaskLines", "%1 is not part of a mask and is not kept"), {dropped.kind});
    return LocatedMessage(fileName, dropped.line, message);
}

std::string DroppedLinesMessage(const std::vector<DroppedLine> &dropped, DroppedFrom from)
{
    if (dropped.empty())
        return {};
    std::vector<LeftOutKind> kinds;
    // Maps a kind to its place in kinds, which keeps the order of first appearance that the map
    // alone would lose.
    std::unordered_map<std::string, size_t> index;
    size_t other = 0;
    for (const DroppedLine &line : dropped) {
        if (line.kind.empty()) {
            ++other;
            continue;
        }
        // For a kind already known, emplace changes nothing and returns the old place; for a new
        // one the size is the place the push below fills. PUSHBUTTON, COMBOBOX, PUSHBUTTON give 2
        // and 1.
        const auto [place, added] = index.emplace(line.kind, kinds.size());
        if (added)
            kinds.push_back({line.kind, 0});
        ++kinds[place->second].count;
    }
    std::vector<std::string> counts;
    for (const LeftOutKind &kind : kinds)
        counts.push_back(Format(KVF_TR("kvf::MaskLines", "%1 %2", "a number of lines and the statement they hold: 2 PUSHBUTTON"),
                                {std::to_string(kind.count), kind.kind}));
    // Lines without a name are added last, wherever they stood in the text.
    if (other > 0)
        counts.push_back(other == 1 ? KVF_TR("kvf::MaskLines", "1 other line")
                                    : KVF_TR("kvf::MaskLines", "%n other lines", nullptr, CountOf(other)));
    // Counts every dropped line, the unnamed ones included, so it equals the sum of the counts
    // listed after the colon.
    const int lines = CountOf(dropped.size());
    std::string message;
    if (from == DroppedFrom::Paste)
        message = lines == 1 ? KVF_TR("kvf::MaskLines", "1 line of the pasted text is not part of a mask and cannot be "
                                                        "pasted: %1")
                             : KVF_TR("kvf::MaskLines", "%n lines of the pasted text are not part of a mask and cannot "
                                                        "be pasted: %1", nullptr, lines);
    else
        message = lines == 1 ? KVF_TR("kvf::MaskLines", "1 line of this file is not part of a mask and will not be "
                                                        "saved: %1")
                             : KVF_TR("kvf::MaskLines", "%n lines of this file are not part of a mask and will not be "
                                                        "saved: %1", nullptr, lines);
    return Sentence(Format(message, {CommaList(counts)}));
}

} // namespace kvf
