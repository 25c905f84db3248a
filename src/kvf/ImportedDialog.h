#pragma once
// What the import of a resource script hands out: each dialog as the list shows it, and a
// dialog as a mask takes it (its items, what was left out or skipped, what was changed to fit a
// mask, the warnings), all in UTF-8 and in dialog units.
#include "kvf/Layout.h"
#include "kvf/ScriptError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kvf {

// One DIALOG or DIALOGEX statement as the picker lists it. A size that cannot be worked out
// is 0 x 0, a caption that cannot be read empty; importing that dialog then says why.
struct ScriptDialog
{
    std::string name; // all that stands before DIALOG without a blank ("x-y", "../x"), or a string's text
    std::string caption;
    DialogSize size{0, 0};
    size_t line = 0; // of the dialog's name
};

using ImportedItem = std::variant<LabelItem, EditItem, FrameItem>;

// Controls of one kind that a mask cannot hold: "PUSHBUTTON", "COMBOBOX", "CONTROL \"Button\"".
struct LeftOutKind
{
    std::string kind;
    size_t count = 0;
};

// A dialog as a mask takes it. Texts have no line breaks (a line break becomes a blank), no
// other control characters than tabs, and at most kImportedTextLimit bytes, so that a mask
// written from them reads back the same; only a text holding the capitals DIALOG does not,
// since the mask reader takes every such line for a header. Positions and sizes are within
// -32768 to 32767, as the resource compiler stores them.
struct ImportedDialog
{
    std::string name;
    size_t line = 0;
    std::optional<std::string> caption; // absent without a CAPTION statement
    DialogSize size{0, 0};              // as written; the mask reader takes only sizes above 0
    FontSpec font;                      // points absent and face empty without a FONT statement
    std::vector<std::string> notes;     // the whole-line // comments right above the header
    std::vector<ImportedItem> items;    // in file order
    std::vector<LeftOutKind> leftOut;   // in order of first appearance
    size_t unreadable = 0;              // controls left out because a value cannot be worked out
    std::vector<LeftOutKind> skipped;   // statements that are not controls, by their first word
    size_t restyled = 0;                // items imported without styles or ids a mask does not keep
    bool idsNotKept = false;            // among those, an id or a help id
    size_t textsChanged = 0;            // texts (of items, caption, font, notes) changed to fit a mask
    // Each control left out as unreadable, each statement skipped, a size or a header
    // statement that cannot be worked out, each text changed and each item's styles not kept:
    // in file order, each with its line.
    std::vector<ScriptWarning> warnings;

    // How many items of each kind.
    size_t Labels() const;
    size_t Fields() const;
    size_t Frames() const;
};

constexpr size_t kImportedTextLimit = 900;

} // namespace kvf
