#pragma once
// What a mask can hold: the one rule for every value that a file must give back as it was
// written. The dialogs refuse what breaks it, paste and import make their values fit it and
// say so, the reader warns of lines that will not read back as they stand.
#include "Document.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mask {

// Of a text, a file keeps at most this many bytes. The reader keeps 1,000 bytes of a line's
// arguments, and the item's place and size need the rest. Counted in UTF-8, which is never
// shorter than Windows-1252, so that the rule holds in either encoding.
constexpr int kTextLimit = 900;

// The smallest outer size of the form the file's header carries (one dialog unit).
constexpr int kMinFormSize = 2;

// The font sizes, in points, that the editor shows as they are: the file reads any whole
// number, but a font beyond these cannot be drawn, and one below them is no font.
constexpr int kMinFontPoints = 1;
constexpr int kMaxFontPoints = 500;

// The texts of a mask, each with its own rule.
enum class TextRole {
    ItemCaption, // a label's or frame's caption: quoted, so blanks at the ends stay
    FieldName,   // a field's identifier: not quoted, so no blanks at the ends and no comma
    FormCaption, // the dialog's caption
    FontName,    // the font's face: no comma
    Note,        // a note line: any length
};

// Why text cannot stand in a mask, in words a user understands; what names the text as the
// subject of the sentence ("The caption", "The note in line 3"). None when it can.
std::optional<QString> TextProblem(TextRole role, const QString &text, const QString &what);

// The nearest text that can: line breaks and control characters other than the tab become blanks, characters
// that no encoding keeps become blanks, a text beyond the limit is cut (at a whole character);
// a field's name loses the blanks at its ends and its commas become blanks, and an empty name
// becomes "NAME".
QString FittedText(TextRole role, const QString &text);

// Why the form's outer size cannot stand in a mask's header; none when it can.
std::optional<QString> FormSizeProblem(int width, int height);

// Why a font size cannot be the mask's font size; none when it can.
std::optional<QString> FontSizeProblem(int points);

// The rule for the texts of an item of the given kind.
TextRole RoleOf(ItemKind kind);

// Whether every value can stand in a mask as it is.
bool Holds(const ItemValues &item);
bool Holds(const FormValues &form);

// The characters a one-line box does not take: line breaks (CR LF counts once) and the other
// control characters but the tab become blanks.
QString OneLine(const QString &text);

} // namespace mask
