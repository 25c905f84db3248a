// libFuzzer target over the resource-script reader: the bytes are decoded, listed and every
// dialog is imported, by index and by name; the same bytes are read as a mask file for the lines
// opening drops. A reading may fail only with the reader's own error; what it hands out is
// checked against the limits of a mask, and every imported item, written as a mask line, must
// read back the same. Each warning is one line, and each text changed and each item whose
// styles are not kept has one.
//
// The input also holds the files the script includes: after a line "#@ NAME" comes the file
// NAME (up to the next such line), found in the script's folder /fuzz, or with NAME "inc/..." in
// the include folder /inc; a file whose text is "@huge" is one too large to read. Every warning
// must name a file that was read and a line of it.
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"
#include "kvf/ResourceScript.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Dialogs imported per input at most, so that an input of many dialogs stays quick.
constexpr size_t kMaxImports = 16;

// The mark begins with the newline before "#@", so that newline belongs to the mark and not to the
// text it ends. A "#@ " at the very first byte of the input is plain script text.
constexpr std::string_view kFileMark = "\n#@ ";

// Aborts instead of throwing, so a broken rule stops the run at once and the ScriptError handlers
// below cannot swallow it.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "consistency check failed: %s\n", what);
        std::abort();
    }
}

// Well-formed UTF-8, checked independently of the reader's decoder.
bool validUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        uint32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            // The bytes 0xC0 and 0xC1 are left out of this range because they could only encode
            // codes below 0x80. They fall to the next branch and are refused, as is a continuation
            // byte standing where a lead is due.
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            return false;
        }
        // The loop condition keeps i below the size, so the subtraction cannot wrap; a sequence
        // cut off by the end of the text is refused before its bytes are read.
        if (text.size() - i < length)
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            code = (code << 6) | (c & 0x3F);
        }
        // Indexed by the sequence length, with the first two entries as filler. A longer form than
        // needed is refused: E0 80 AF decodes to 0x2F, below the 0x800 that three bytes must
        // reach. ED A0 80 decodes to 0xD800, a surrogate, and is refused too.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// A text as a mask holds it: UTF-8, within the limit, no line breaks or control characters but tabs.
void checkText(std::string_view text)
{
    require(validUtf8(text), "a text handed out is UTF-8");
    // The limit is compared with the size in bytes, not in characters.
    require(text.size() <= kvf::kImportedTextLimit, "a text handed out is within the limit");
    for (char c : text)
        require(static_cast<unsigned char>(c) >= 32 || c == '\t', "a text handed out holds no control characters");
}

void checkBox(const kvf::Box &box)
{
    for (int32_t value : {box.left, box.top, box.width, box.height})
        require(value >= -32768 && value <= 32767, "positions and sizes are within 16 bits");
}

bool sameBox(const kvf::Box &a, const kvf::Box &b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The mask reader takes every line holding DIALOG for a header: such texts cannot read back.
bool readsBack(std::string_view text)
{
    // The search is case-sensitive, so a text holding "Dialog" still goes through the round trip.
    // Callers check the text and box before asking this, so only the read-back is skipped.
    return text.find("DIALOG") == std::string_view::npos;
}

// Drops the line end the writer adds, as the parsers expect a trimmed line. The result points into
// the written string, so a temporary passed here must last until the parser is done with the view.
std::string_view maskLine(const std::string &written)
{
    return kvf::Trim(written);
}

// Checks the item's own limits first, then formats it as a mask line, parses that line and
// compares the parts. A failed round trip therefore concerns an item already known to be within
// limits.
void checkItem(const kvf::ImportedItem &item)
{
    if (const auto *label = std::get_if<kvf::LabelItem>(&item)) {
        checkText(label->caption);
        checkBox(label->box);
        if (!readsBack(label->caption))
            return;
        const std::string written = kvf::FormatLabelLine(*label);
        const kvf::LabelItem back = kvf::ParseLabel(maskLine(written));
        require(back.caption == label->caption && sameBox(back.box, label->box) && back.alignment == label->alignment,
                "an imported label reads back from a mask");
    } else if (const auto *field = std::get_if<kvf::EditItem>(&item)) {
        checkText(field->text);
        checkBox(field->box);
        require(!field->text.empty() && kvf::Trim(field->text) == field->text, "a field's text is trimmed");
        // A comma would end the text early when the mask line is split and shift the numbers after
        // it, so the reader must have removed it beforehand.
        require(field->text.find(',') == std::string::npos && field->text.find('"') == std::string::npos,
                "a field's text holds no comma and no double quote");
        if (!readsBack(field->text))
            return;
        const kvf::EditItem back = kvf::ParseEdit(maskLine(kvf::FormatEditLine(*field)));
        require(back.text == field->text && sameBox(back.box, field->box) && back.readOnly == field->readOnly,
                "an imported field reads back from a mask");
    } else {
        const auto &frame = std::get<kvf::FrameItem>(item);
        checkText(frame.caption);
        checkBox(frame.box);
        if (!readsBack(frame.caption))
            return;
        const kvf::FrameItem back = kvf::ParseFrame(maskLine(kvf::FormatFrameLine(frame)));
        require(back.caption == frame.caption && sameBox(back.box, frame.box), "an imported frame reads back from a mask");
    }
}

// Changes ASCII letters only and ignores the locale, so the bytes of a multi-byte UTF-8 character
// stay as they are.
std::string upper(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool endsWith(std::string_view text, std::string_view end)
{
    // The size is compared first because the subtraction would wrap for a text shorter than the
    // ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Holds an import against its entry in the script's list, then against the limits of a mask, and
// last against its own warnings and counters. The entry must come from the same index as the
// import.
void checkDialog(const kvf::ImportedDialog &dialog, const kvf::ScriptDialog &listed)
{
    require(dialog.name == listed.name && dialog.line == listed.line, "an import is the dialog the list names");
    // An entry with a zero size and an empty caption is not compared, so the import may then
    // differ from it. Once one of the three is set, all must agree.
    if (listed.size.width != 0 || listed.size.height != 0 || !listed.caption.empty()) {
        require(dialog.size.width == listed.size.width && dialog.size.height == listed.size.height,
                "the list shows the size the import gives");
        // The list holds a plain string, so a missing caption and an empty one count as equal
        // here.
        require(dialog.caption.value_or(std::string()) == listed.caption, "the list shows the caption the import gives");
    }
    checkText(dialog.name);
    if (dialog.caption) {
        checkText(*dialog.caption);
        if (readsBack(*dialog.caption))
            require(kvf::ParseCaption(maskLine(kvf::FormatCaptionLine(*dialog.caption))) == *dialog.caption,
                    "an imported caption reads back from a mask");
    }
    checkText(dialog.font.face);
    if (dialog.font.points) {
        require(*dialog.font.points >= -32768 && *dialog.font.points <= 32767, "a font size is within 16 bits");
        const kvf::FontSpec back = kvf::ParseFont(maskLine(kvf::FormatFontLine(*dialog.font.points, dialog.font.face)));
        require(back.points == dialog.font.points, "an imported font size reads back from a mask");
        // A comma separates the fields of a font line, so a face holding one is not compared; its
        // point size still is.
        if (readsBack(dialog.font.face) && dialog.font.face.find(',') == std::string::npos)
            require(back.face == dialog.font.face, "an imported font face reads back from a mask");
    }
    for (const std::string &note : dialog.notes) {
        checkText(note);
        // The mask line is trimmed before it is parsed, so a trailing blank or tab would be lost
        // and the comparison below would fail.
        require(note.empty() || static_cast<unsigned char>(note.back()) > 32, "a note has no trailing blanks");
        // ParseNote returns a view into the temporary line, so the comparison has to stay in this
        // one expression. A line that gives no note fails as well.
        require(kvf::ParseNote(maskLine(kvf::FormatNoteLine(note))) == std::optional<std::string_view>(note),
                "an imported note reads back from a mask");
    }
    for (const kvf::ImportedItem &item : dialog.items)
        checkItem(item);
    std::set<std::string> kinds;
    for (const kvf::LeftOutKind &kind : dialog.leftOut) {
        require(kind.count > 0 && !kind.kind.empty(), "a left-out kind is counted");
        // Kinds differing only in ASCII case count as the same kind, so "Button" and "BUTTON" in
        // one list would stop the run.
        require(kinds.insert(upper(kind.kind)).second, "each left-out kind is named once");
        require(validUtf8(kind.kind), "a left-out kind is UTF-8");
    }
    const std::string message = kvf::ImportMessage(dialog);
    // Searching backwards from position 0 tests the prefix only. It also proves the message is not
    // empty before back() is called.
    require(message.rfind("Imported ", 0) == 0 && message.back() == '.', "the import message is a sentence");
    size_t restyled = 0;
    size_t changed = 0;
    for (const kvf::ScriptWarning &warning : dialog.warnings) {
        for (char c : warning.message)
            require(static_cast<unsigned char>(c) >= 32, "a warning is one line without control characters");
        // Warnings are told apart by how their message ends, so the reader's wording is part of
        // this check: rewording these endings there means changing them here, or the totals below
        // no longer match.
        restyled += endsWith(warning.message, " not kept") ? 1 : 0;
        changed += endsWith(warning.message, " became a blank") || endsWith(warning.message, " became blanks") ||
                           endsWith(warning.message, " bytes")
                       ? 1
                       : 0;
    }
    require(restyled == dialog.restyled, "each item whose styles are not kept has its warning");
    require(changed == dialog.textsChanged, "each text changed to fit a mask has its warning");
    require(dialog.Labels() + dialog.Fields() + dialog.Frames() == dialog.items.size(), "the kinds count every item");
}

// Declared ahead because the read callback in Files needs it before its definition.
size_t lineCount(std::string_view text);

// The script and its files, split from the input, and a reader of the files.
class Files
{
public:
    explicit Files(std::string_view bytes)
    {
        size_t mark = bytes.find(kFileMark);
        // With no mark in the input the position is npos, and the script is the whole input.
        script = bytes.substr(0, mark);
        while (mark != std::string_view::npos) {
            const size_t nameStart = mark + kFileMark.size();
            // A name with no newline after it runs to the end of the input. A carriage return
            // before the newline stays part of the name.
            const size_t nameEnd = std::min(bytes.find('\n', nameStart), bytes.size());
            const std::string name(bytes.substr(nameStart, nameEnd - nameStart));
            mark = bytes.find(kFileMark, nameEnd);
            // Capped at the size, since substr throws for a start beyond the end; this happens
            // when the name is the last thing in the input.
            const size_t textStart = std::min(nameEnd + 1, bytes.size());
            const std::string_view text = bytes.substr(textStart, mark == std::string_view::npos ? std::string_view::npos : mark - textStart);
            // "inc/a.h" is stored as "/inc/a.h" and "a.h" as "/fuzz/a.h", matching the folders
            // given in Options. When a name occurs twice, emplace keeps the first file.
            m_files.emplace(name.rfind("inc/", 0) == 0 ? '/' + name : "/fuzz/" + name, std::string(text));
        }
    }

    kvf::IncludeOptions Options()
    {
        kvf::IncludeOptions options;
        options.scriptPath = "/fuzz/script.rc";
        options.folders = {"/inc"};
        // The callback holds a pointer to this object and writes to m_lines, so the object must
        // stay in place and outlive whatever reads through these options.
        options.read = [this](const std::string &path) {
            kvf::IncludedFile file;
            const auto found = m_files.find(path);
            if (found == m_files.end())
                return file;
            // The text must match exactly; "@huge" followed by a newline is an ordinary file. No
            // line count is recorded for a file reported as too large, so a warning that names it
            // as its file fails Check.
            if (found->second == "@huge") {
                file.status = kvf::IncludedFile::Status::TooLarge;
                return file;
            }
            file.status = kvf::IncludedFile::Status::Read;
            file.bytes = found->second;
            // Counted on the decoded text, because in UTF-16 the raw bytes would not give the same
            // line ends.
            m_lines[path] = lineCount(kvf::ToUtf8(found->second));
            return file;
        };
        return options;
    }

    // A warning names the script ("") or a file read, and a line of it.
    void Check(const kvf::ScriptWarning &warning, size_t scriptLines) const
    {
        require(!warning.message.empty(), "a warning has a message");
        if (warning.file.empty()) {
            require(warning.line <= scriptLines, "a warning names a line of the script");
            return;
        }
        // Entries appear only as the callback reads files, so this has to run after the script has
        // been read.
        const auto read = m_lines.find(warning.file);
        require(read != m_lines.end(), "a warning names a file that was read");
        require(warning.line >= 1 && warning.line <= read->second, "a warning names a line of its file");
    }

    // A view into the fuzzer's input, valid for the one call, whereas the included files are
    // copied.
    std::string_view script;

private:
    std::map<std::string, std::string> m_files;
    std::map<std::string, size_t> m_lines; // of each file read
};

// The outcome of an import, for comparing two of them.
std::string outcome(const kvf::ResourceScript &script, size_t index, size_t lines, const Files &files)
{
    // A ScriptError is a permitted outcome and is turned into text too, so a dialog that fails by
    // index must fail by name with the same line and message.
    try {
        const kvf::ImportedDialog dialog = script.Import(index);
        checkDialog(dialog, script.Dialogs()[index]);
        for (const kvf::ScriptWarning &warning : dialog.warnings)
            files.Check(warning, lines);
        size_t unreadable = 0;
        for (const kvf::ScriptWarning &warning : dialog.warnings)
            unreadable += warning.controlLeftOut ? 1 : 0;
        require(unreadable == dialog.unreadable, "each control left out as unreadable has its warning");
        require(kvf::ImportSummary("s.rc", script, dialog).size() >= kvf::ImportMessage(dialog).size(),
                "the summary begins with the message");
        // The by-name text in LLVMFuzzerTestOneInput is put together in the same form; a part
        // added to one must be added to the other, or the comparison there fails.
        std::string text = dialog.name + '|' + dialog.caption.value_or("-") + '|' + kvf::ImportMessage(dialog);
        for (const std::string &note : dialog.notes)
            text += '|' + note;
        return text;
    } catch (const kvf::ScriptError &e) {
        require(*e.what() != '\0', "an error has a message");
        require(e.line() <= lines, "an error names a line of the file");
        return "error " + std::to_string(e.line()) + ": " + e.what();
    }
}

size_t lineCount(std::string_view text)
{
    // Starts at one, so an empty text has one line and "a\n" has two. CR LF counts once, at its
    // LF, and a lone CR counts by itself: "a\r\nb\rc" has three lines.
    size_t lines = 1;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Declared before the script so that it outlives it, as the options handed to the script point
    // back into this object.
    Files files(std::string_view(reinterpret_cast<const char *>(data), size));
    const std::string_view bytes = files.script;
    // Detected on the script part alone, after the included files are split off, since the reader
    // is given the same bytes.
    const kvf::Encoding encoding = kvf::DetectEncoding(bytes);
    const std::string decoded = kvf::ToUtf8(bytes, encoding);
    require(validUtf8(decoded), "the decoded text is UTF-8");
    const size_t lines = lineCount(decoded);

    try {
        const kvf::ResourceScript script(bytes, files.Options());
        require(script.Encoding() == encoding, "the script tells the encoding it was decoded from");
        for (const kvf::ScriptWarning &warning : script.Warnings())
            files.Check(warning, lines);
        const std::vector<kvf::ScriptDialog> &dialogs = script.Dialogs();
        // A script without dialogs must be refused with a ScriptError, not returned with an empty
        // list.
        require(!dialogs.empty(), "a script that reads holds a dialog");
        for (size_t i = 0; i < dialogs.size() && i < kMaxImports; ++i) {
            require(dialogs[i].line >= 1 && dialogs[i].line <= lines, "a dialog's line is in the file");
            const std::string byIndex = outcome(script, i, lines, files);
            const std::optional<size_t> found = script.Find(dialogs[i].name);
            require(found && *found <= i, "a dialog is found by its name, the first of that name");
            // With dialogs A, B, A, the name of the third finds index 0. Importing by that name
            // would give the first dialog, so only the first of each name is compared.
            if (*found != i)
                continue;
            std::string byName;
            // Caught here and not by the outer handler, which would end the loop and skip both the
            // comparison and the remaining dialogs.
            try {
                // The cast picks the import by name over the one by index.
                const kvf::ImportedDialog dialog = script.Import(std::string_view(dialogs[i].name));
                byName = dialog.name + '|' + dialog.caption.value_or("-") + '|' + kvf::ImportMessage(dialog);
                for (const std::string &note : dialog.notes)
                    byName += '|' + note;
            } catch (const kvf::ScriptError &e) {
                byName = "error " + std::to_string(e.line()) + ": " + e.what();
            }
            require(byName == byIndex, "importing by name and by index agree");
        }
    } catch (const kvf::ScriptError &e) {
        require(*e.what() != '\0', "an error has a message");
        require(e.line() <= lines, "an error names a line of the file");
    }
    return 0;
}
