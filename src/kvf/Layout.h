#pragma once
// The lines of a layout file: how a line is recognised, what it holds, and how each line is
// written. Everything works on bytes; positions, sizes and limits count bytes. Positions and
// sizes are in dialog units, two pixels each.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// ---- Units ----------------------------------------------------------------------------------

// The dialog units whose pixels (twice as many) a 32-bit value holds.
constexpr int32_t kMinUnits = INT32_MIN / 2;
constexpr int32_t kMaxUnits = INT32_MAX / 2;

// Dialog units to pixels: doubled, wrapping around in 32 bits rather than overflowing.
int32_t ToPixels(int32_t units);
// Pixels to dialog units: halved, truncated toward zero (-3 becomes -1).
int32_t ToUnits(int32_t pixels);

// ---- Reading: the pieces of a line ----------------------------------------------------------

// The control statements of a dialog that a mask has no item for.
constexpr std::string_view kOtherControls[] = {
    "PUSHBUTTON", "DEFPUSHBUTTON", "PUSHBOX",  "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
    "STATE3",     "AUTO3STATE",    "USERBUTTON", "COMBOBOX", "LISTBOX",    "SCROLLBAR",   "ICON", "CONTROL"};

// The other statements of a dialog, which are no header of one either.
constexpr std::string_view kDialogStatements[] = {"STYLE",           "EXSTYLE", "CLASS", "MENU", "LANGUAGE",
                                                  "CHARACTERISTICS", "VERSION", "BEGIN", "END"};

// The word a trimmed line begins with: letters, digits and underscores.
std::string_view FirstWord(std::string_view line);
// A word equal to an upper-case keyword without regard to ASCII case.
bool SameWord(std::string_view word, std::string_view keyword);

// The kind of a trimmed line, decided by the first test that holds: a note ("//"), "FONT",
// "CAPTION", a label (characters 2 to 5 "TEXT"), "EDITTEXT", "GROUPBOX", a control or statement
// of a dialog in any case (a comment line, however its text goes on), a header (contains
// "DIALOG"); anything else is a comment line, which is ignored unless it is a note. The
// keywords at the start count only as whole words: each is followed by a blank, a tab, a
// comma, a double quote or the end of the line, so "FONTDLG DIALOG" is a header.
enum class LineKind { Comment, Font, Caption, Label, Edit, Frame, Header };
LineKind Classify(std::string_view line);

// count bytes from the 1-based position first (fewer at the end of the text, none beyond it).
std::string_view Copy(std::string_view text, size_t first, size_t count);

// The comma-separated pieces of text, each trimmed, at most maxFields of them. A comma at the
// very end gives no further field; an empty text gives none at all.
std::vector<std::string_view> SplitFields(std::string_view text, size_t maxFields = SIZE_MAX);

// As SplitFields, except for a text that begins with a double quote and holds another one
// later: then field 1 runs from the first to the last double quote, and the further fields
// are the pieces after the comma that follows that last quote. So a quoted caption may hold
// commas.
std::vector<std::string_view> SplitCaptionFields(std::string_view text, size_t maxFields = SIZE_MAX);

// Removes one leading double quote, then one trailing double quote of what remains.
std::string_view StripQuotes(std::string_view text);

// Of a font, caption or item line only this many bytes of the argument text count.
constexpr size_t kArgumentLimit = 1000;

// Whether a trimmed line of the given kind holds bytes beyond what its reading takes: they
// are lost, and the line does not come back as it stands.
bool BeyondArgumentLimit(std::string_view line, LineKind kind);

// ---- Reading: the values of each line kind --------------------------------------------------
// Each parse takes a trimmed line of its kind. Fields used as numbers are converted from left
// to right; the first that is not a whole number raises ConvertError with its trimmed text.
// Missing fields give the defaults below.

enum class Alignment { Left, Right, Center };

struct Box
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 75;
    int32_t height = 21;
};

struct DialogSize
{
    int32_t width = 75;
    int32_t height = 21;
};

struct FontSpec
{
    std::optional<int32_t> points; // absent when the line names no size
    std::string face;              // empty when the line names no face
};

struct LabelItem
{
    Alignment alignment = Alignment::Left;
    std::string caption;
    Box box;
    bool captionGiven = true; // false when the line has no argument at all
};

struct EditItem
{
    std::string text;
    Box box;
    bool readOnly = false;
};

struct FrameItem
{
    std::string caption;
    Box box{0, 0, 75, 75};
    bool captionGiven = true; // false when the line has no argument at all
};

// The size is read from the fields after the position and before the help identifier. Where the
// line holds DISCARDABLE the fields start 12 bytes after where that word starts; elsewhere they
// follow the word DIALOG (or DIALOGEX) and the load options after it (MOVEABLE, PRELOAD ...); a
// line without that word is read from its 12th byte.
DialogSize ParseHeader(std::string_view line);
FontSpec ParseFont(std::string_view line);
std::string ParseCaption(std::string_view line);
LabelItem ParseLabel(std::string_view line);
EditItem ParseEdit(std::string_view line);
FrameItem ParseFrame(std::string_view line);
// The note of a line that begins with "//" after blanks (one blank after the slashes dropped),
// else none. What follows the slashes is the note to the line's end, trailing blanks included.
std::optional<std::string_view> ParseNote(std::string_view line);

// What a trimmed line holds beyond what the reading of its kind takes, and what it lacks, so
// that a reader can say where a line does not come back as it stands.
struct LineShape
{
    // Of the values the line's kind reads (a header's width and height, a font's size and face,
    // an item's caption or name, place and size), how many the line gives; the rest take their
    // defaults.
    size_t given = 0;
    size_t read = 0;
    // A header's position when it is not 0, 0 (the position of a mask is always 0, 0).
    std::string_view position;
    // A label's or frame's identifier when it is none of the static ones (ID_STATIC, IDC_STATIC,
    // -1).
    std::string_view identifier;
    // A field's flags beside ES_READONLY, as they stand in the line.
    std::string_view flags;
    // The values after the last one read, as they stand in the line.
    std::string_view beyond;
};
LineShape ShapeOf(std::string_view line, LineKind kind);

// ---- Writing: each line with its CR LF --------------------------------------------------------

std::string FormatNoteLine(std::string_view note);
std::string FormatHeaderLine(int32_t width, int32_t height);
std::string FormatStyleLine();
std::string FormatCaptionLine(std::string_view caption);
std::string FormatFontLine(int32_t points, std::string_view face);
std::string FormatBeginLine();
std::string FormatEndLine();
std::string FormatLabelLine(const LabelItem &label);
std::string FormatEditLine(const EditItem &edit);
std::string FormatFrameLine(const FrameItem &frame);

} // namespace kvf
