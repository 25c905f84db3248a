#pragma once
// Reading the dialogs of a resource script (.rc, .dlg) so that one of them becomes a mask: its
// caption, size, font, notes, and its labels, fields and frames with their places, plus a count
// of every control a mask cannot hold. Everything handed out is UTF-8 and in dialog units.
//
// What is read: DIALOG and DIALOGEX with STYLE, EXSTYLE, CAPTION, FONT, MENU, CLASS, LANGUAGE,
// CHARACTERISTICS and VERSION; BEGIN/END and { }; every control statement; strings with "",
// \", \\, \t, \n, \r, octal and \x escapes and L"" prefixes; numbers in decimal, hex (0x) and
// octal (0o) with + - | & ~ NOT, evaluated left to right as the resource compiler does, * / %
// before them (as other resource compilers take them), and parentheses; #define NAME value
// (used for numbers later in the same file), #undef, and the #if/#ifdef/#ifndef branches, of
// which the first is taken (#if 0 takes the next one);
// #include "file" and <file>, whose preprocessor lines count as if they stood at the #include
// (the statements of an included file are not read). The standard headers of the system are
// not read: the names a dialog takes from them (IDOK, IDC_STATIC, the WS_, DS_, ES_, SS_ and
// BS_ styles) are known. Other preprocessor lines are passed over.
//
// Numbers are 32 bits wide, as the resource compiler's: arithmetic (+ - * / %) that leaves
// -2^31 to 2^32 - 1 in a place or size leaves its control out; in a style it wraps around.
//
// What can be imported is: a statement that is not a control is skipped with its values and
// its block (and nothing after them), a control whose values cannot be worked out is left out,
// a dialog whose size cannot be worked out gets the default size; each is a warning with its
// line. So are the texts changed to fit a mask (a line break became a blank, a text was cut)
// and, for each control imported, the styles, extended styles, help id and id it carries that
// a mask does not keep. A missing, huge or circular include and an #else or #endif without its
// #if are warnings too.
//
// This header is what the reader's users include. Its parts: the text's tokens (ScriptScanner),
// the lexer with the preprocessor lines (ScriptLexer), the definitions (ScriptDefines), the
// included files (ScriptIncludes), the expressions (ScriptEvaluator, ScriptSystemNames); one
// dialog's statements (DialogReader, with DialogTokens, DialogStatements, DialogValues,
// DialogStyles and ImportedText); the values handed out (ImportedDialog.h); the message and
// summary (ImportSummary.cpp) and the masks' file names (MaskFileNames.cpp) declared below.
#include "kvf/ImportedDialog.h"
#include "kvf/ScriptError.h"
#include "kvf/ScriptIncludes.h"
#include "kvf/TextDecoding.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvf {

// "Imported 12 labels, 8 fields and 2 frames. Not part of a mask and left out: 4 PUSHBUTTON,
// 2 COMBOBOX, 1 CONTROL "msctls_trackbar32"." Kinds with none are not named ("Imported
// 1 label."; "Imported no labels, fields or frames."); then "Could not be read and left out:
// 2 controls.", "Not statements of a dialog and skipped: 1 DIALOGRESIZE.", "Styles a mask does
// not keep were left out of 3 controls." (or "Styles and ids ...") and "2 texts were changed to
// fit a mask." when there are such; with none of these the second sentence is "Nothing was left
// out."
std::string ImportMessage(const ImportedDialog &dialog);

// A decoded resource script and the dialogs it holds. Reading raises ScriptError for what
// spoils the whole file (an unterminated string or comment, #if without #endif, no dialog at
// all, more than 100000 dialogs); importing raises it for what spoils one dialog. Copies share
// the text.
class ResourceScript
{
public:
    explicit ResourceScript(std::string_view bytes, const IncludeOptions &includes = {});
    // For bytes that stay as they are while keeper lives: a script in UTF-8 is read where it
    // is, not copied (a large script's copy costs more than reading it).
    ResourceScript(std::string_view bytes, std::shared_ptr<const void> keeper, const IncludeOptions &includes = {});

    // The encoding the script was found to be in (kvf/TextDecoding.h).
    kvf::Encoding Encoding() const;
    const std::vector<ScriptDialog> &Dialogs() const;
    // The warnings of the file as a whole (its includes, its stray conditionals), in the order found.
    const std::vector<ScriptWarning> &Warnings() const;

    // The first dialog of that name as the list shows it, else the first of that name compared
    // without regard to ASCII case.
    std::optional<size_t> Find(std::string_view name) const;

    ImportedDialog Import(size_t index) const;
    // Raises "no dialog named NAME" when Find has none.
    ImportedDialog Import(std::string_view name) const;

private:
    struct Data;
    std::shared_ptr<const Data> m_data;
};

// Each warning as a line of its own: "file:line: message", the script named scriptName.
std::vector<std::string> WarningLines(std::string_view scriptName, const std::vector<ScriptWarning> &warnings);

// What the user reads after an import: the message, then the warnings of the script and of
// the dialog, each on a line of its own.
std::string ImportSummary(std::string_view scriptName, const ResourceScript &script, const ImportedDialog &dialog);

// The file name of each dialog's mask, one for each and all different, also where a file
// system ignores case (Latin, Greek and Cyrillic letters): the whole name, with the characters
// a file name cannot hold (/ \ : * ? " < > | and control characters) and a leading dot as _, a
// device name of Windows (CON, NUL, COM1, ...) with _ after it, "dialog" for an empty name, and
// ".kvf". A name that another dialog has as well, or that another's name had to become, gets
// "-2", "-3"... where a dialog whose name needed no change keeps it. A name is cut to fit 251
// bytes (the most a file name holds, less ".BAK"), ending in "~" and a mark of the whole name.
std::vector<std::string> MaskFileNames(const std::vector<ScriptDialog> &dialogs);

} // namespace kvf
