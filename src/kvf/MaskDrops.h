#pragma once
// Lines of a mask file that the mask reader passes over although they hold a control of a
// resource script (a button, a combo box...): opening reads on without them, and a save
// loses them, so the user is told.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// The control statement a trimmed line begins with, when the mask has no item for it:
// "PUSHBUTTON", "COMBOBOX", ... in upper case whatever case the line uses; a CONTROL line that
// names its class in double quotes gives "CONTROL \"Button\"", any other "CONTROL". None for
// every other line, the mask's own keywords in any case among them.
std::optional<std::string> DroppedControl(std::string_view line);

struct DroppedLine
{
    size_t line = 0; // 1-based, counted as the mask reader counts lines
    std::string kind; // as DroppedControl gives it, in the file's bytes
};

// Every line of a mask file's bytes that the mask reader ignores and DroppedControl names.
std::vector<DroppedLine> FindDroppedLines(std::string_view bytes);

// "file.kvf:12: PUSHBUTTON is not part of a mask and is not kept"
std::string DroppedLineWarning(std::string_view fileName, const DroppedLine &dropped);

// The one message after an open: "3 lines of this file are not part of a mask and will not be
// saved: 2 PUSHBUTTON, 1 COMBOBOX." Kinds in order of first appearance; empty for none. Other
// sources name themselves and what becomes of the lines ("the pasted text", "cannot be pasted").
std::string DroppedLinesMessage(const std::vector<DroppedLine> &dropped, std::string_view source = "this file",
                                std::string_view fate = "will not be saved");

} // namespace kvf
