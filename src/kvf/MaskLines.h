#pragma once
// The walk of the mask reader over a mask's text: which lines it takes and as what, and, of
// every line that does not come back from a save as it stands, why. A save writes the values a
// mask holds in its own form; what else a line held is lost, and the user is told with the line.
#include "kvf/Layout.h"
#include "kvf/Lines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// A line passed over although it holds something: a control a mask has no item for, a
// statement of a dialog, a preprocessor line, other text.
struct DroppedLine
{
    size_t line = 0;  // 1-based, counted as the mask reader counts lines
    // "PUSHBUTTON", "CONTROL \"Button\"", "EXSTYLE", "#include"; empty for other text. UTF-8,
    // whatever the encoding of the text.
    std::string kind;
};

// Something a line does not keep, or keeps other than it stands, in the words of its message:
// UTF-8, the pieces of the line it quotes too (a translated message is UTF-8 whatever the
// encoding of the text).
struct LineNotice
{
    size_t line = 0;
    std::string message;
    // Whether a value or the line is lost or changed by a save; otherwise the notice only tells
    // how the line was taken.
    bool loses = true;
};

// A line the reader takes.
struct MaskLine
{
    size_t number = 0;
    std::string_view raw;  // without its line end
    std::string_view text; // trimmed
    LineKind kind = LineKind::Comment;
    std::optional<std::string_view> note; // a note line's note (kind Comment)
};

class MaskLineReader
{
public:
    // Pasted text is no file: only its item lines count (the rest is passed over without a word
    // but for the controls a mask cannot hold), and a Ctrl+Z is a character like any other.
    // encoding is the text's, UTF-8 or Windows-1252, for the pieces of lines the notices quote.
    MaskLineReader(std::string_view bytes, bool pasted, Encoding encoding = Encoding::Utf8);

    // The next line to take: a header, font, caption, item or note line. The lines passed over
    // on the way are in dropped() and notices(), and so is what the line itself does not keep.
    bool Next(MaskLine &line);
    // After the last line: what the end of the text says (a file cut short, text after a
    // Ctrl+Z).
    void Finish();

    // The number of the last line read.
    size_t LineNumber() const { return m_number; }
    std::vector<LineNotice> &notices() { return m_notices; }
    std::vector<DroppedLine> &dropped() { return m_dropped; }

private:
    void passOver(std::string_view text);
    void noteKind(const MaskLine &line);
    void noteShape(const MaskLine &line);
    void notice(std::string message, bool loses = true) { m_notices.push_back({m_number, std::move(message), loses}); }

    // A piece of a line as a notice quotes it, in UTF-8.
    std::string quoted(std::string_view piece) const;

    std::string_view m_bytes;
    bool m_pasted;
    Encoding m_encoding;
    LineReader m_lines;
    size_t m_number = 0;
    size_t m_commentStart = 0; // the line a /* comment */ that is still open began at
    size_t m_header = 0, m_caption = 0, m_font = 0;
    bool m_begun = false; // a BEGIN was read
    bool m_ended = false; // END stands after the last BEGIN
    std::vector<LineNotice> m_notices;
    std::vector<DroppedLine> m_dropped;
};

// The kind of a trimmed line that a mask passes over although it holds a control, a statement
// or other text (see DroppedLine); none for blank, BEGIN, END and the mask's own style line,
// which hold nothing a mask loses. Notes and the lines a mask reads are not asked about.
std::optional<std::string> DroppedKind(std::string_view line);

// The mask keyword a comment line begins with in other than capitals (ltext, EditText,
// Groupbox; a header's "dialog"), which the reader does not take: "LTEXT"; none for other lines.
std::optional<std::string_view> MiscasedKeyword(std::string_view line);

// "file.kvf:12: PUSHBUTTON is not part of a mask and is not kept"
std::string DroppedLineWarning(std::string_view fileName, const DroppedLine &dropped);

// Where the lines of a reading came from, which its message names with what becomes of them.
enum class DroppedFrom { File, Paste };

// The one message after an open: "3 lines of this file are not part of a mask and will not be
// saved: 2 PUSHBUTTON, 1 COMBOBOX." Kinds in order of first appearance, other text last; empty
// for none. Of pasted text: "... of the pasted text ... cannot be pasted: ...".
std::string DroppedLinesMessage(const std::vector<DroppedLine> &dropped, DroppedFrom from = DroppedFrom::File);

} // namespace kvf
