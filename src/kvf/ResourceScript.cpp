// A resource script and its dialogs: the one walk over the whole file that finds each dialog at
// the top level (with the notes above it), the list's captions and sizes, and the import of one
// dialog, read again from its name by the dialog reader.
#include "kvf/ResourceScript.h"

#include "kvf/DialogReader.h"
#include "kvf/DialogTokens.h"
#include "kvf/ImportedText.h"
#include "kvf/ScriptDefines.h"
#include "kvf/ScriptEvaluator.h"
#include "kvf/ScriptLexer.h"
#include "kvf/ScriptScanner.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <utility>

namespace kvf {

namespace {

using rc::Token;
using rc::TokenType;

// Dialogs of one file at most: real scripts hold a few hundred; the list stays small.
constexpr size_t kMaxDialogs = 100000;

// The whole-line // comments right above the line that holds offset (line), top to bottom; a
// note that had to change to fit a mask is a warning of its line. Blanks at a note's end go
// without one: the mask reader trims its lines, and nobody reads them.
std::vector<std::string> notesAbove(std::string_view text, size_t offset, size_t line,
                                    std::vector<ScriptWarning> &warnings)
{
    auto lineStart = [&](size_t pos) {
        while (pos > 0 && text[pos - 1] != '\n' && text[pos - 1] != '\r')
            --pos;
        return pos;
    };
    std::vector<std::string> notes;
    std::vector<ScriptWarning> changed;
    size_t start = lineStart(offset);
    while (start > 0) {
        size_t end = start - 1; // the line end before start
        if (text[end] == '\n' && end > 0 && text[end - 1] == '\r')
            --end;
        const size_t previous = lineStart(end);
        std::string_view comment = text.substr(previous, end - previous);
        while (!comment.empty() && static_cast<unsigned char>(comment.front()) <= 32)
            comment.remove_prefix(1);
        if (comment.substr(0, 2) != "//")
            break;
        comment.remove_prefix(2);
        if (!comment.empty() && comment.front() == ' ')
            comment.remove_prefix(1);
        rc::TextChange change;
        std::string note = rc::MaskText(comment, &change);
        if (change.Any()) {
            rc::Token shown;
            shown.type = rc::TokenType::String;
            shown.value = std::string(comment.substr(0, 64)); // Describe shows the first 40 bytes
            changed.push_back({std::string(), line - notes.size() - 1,
                               Format(KVF_TR("kvf::ResourceScript", "the note %1: %2"),
                                      {rc::Describe(shown), rc::ChangeText(change, rc::TextOf::It)})});
        }
        while (!note.empty() && static_cast<unsigned char>(note.back()) <= 32)
            note.pop_back(); // the mask reader trims its lines
        notes.push_back(std::move(note));
        start = previous;
    }
    std::reverse(notes.begin(), notes.end());
    warnings.insert(warnings.end(), changed.rbegin(), changed.rend());
    return notes;
}

bool isDialogKeyword(const Token &token)
{
    return rc::IsWord(token, "DIALOG") || rc::IsWord(token, "DIALOGEX");
}

bool isResourceName(const Token &token)
{
    return (token.type == TokenType::Word || token.type == TokenType::Number || token.type == TokenType::String) &&
           !rc::IsBlockStart(token) && !rc::IsBlockEnd(token);
}

// A dialog's name is all that stands before DIALOG without a blank or a comment between: the
// tokens of "x-y", "a.b" or "../x" are read as one name, as the list shows it.
class NameRun
{
public:
    // A token taken at the top level outside a dialog's header continues the run when it
    // follows the one before without a gap; any other token ends it.
    void Add(const Token &token, bool topLevel)
    {
        if (!topLevel || !isPart(token)) {
            m_start = kNone;
            return;
        }
        if (!Continues(token))
            m_start = token.offset;
        m_end = token.offset + token.text.size();
    }
    // Whether token belongs to the tokens taken before it.
    bool Continues(const Token &token) const { return m_start != kNone && m_end == token.offset && isPart(token); }
    // The text of the run with last, which continues it.
    std::string_view Through(std::string_view text, const Token &last) const
    {
        return text.substr(m_start, last.offset + last.text.size() - m_start);
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    static bool isPart(const Token &token)
    {
        return token.type != TokenType::End && !rc::IsBlockStart(token) && !rc::IsBlockEnd(token) &&
               !rc::IsPunct(token, ',');
    }
    size_t m_start = kNone;
    size_t m_end = 0;
};

} // namespace

// ---- ResourceScript -----------------------------------------------------------------------------

struct ResourceScript::Data
{
    struct Entry
    {
        Token start; // the dialog's name, where reading starts again; its place only
        std::vector<std::string> notes;
        std::vector<ScriptWarning> noteWarnings; // of the notes changed to fit a mask
    };

    std::shared_ptr<const void> keeper; // holds the bytes when the text is them
    std::string decoded;                 // else the text
    std::string_view text;
    kvf::Encoding encoding = kvf::Encoding::Utf8;
    rc::Defines defines;
    std::vector<ScriptWarning> warnings;
    std::vector<Entry> entries;
    // The names are read with the file; the captions and sizes when the list is first asked for.
    mutable std::vector<ScriptDialog> dialogs;
    mutable bool headersRead = false;

    // The tokens of a dialog, read again from its name on; they end at the next dialog's name.
    struct DialogTokens
    {
        DialogTokens(const Data &data, size_t index) : lexer(data.text, nullptr), stream(lexer)
        {
            lexer.Restart(data.entries[index].start);
            if (index + 1 < data.entries.size())
                stream.Limit(data.entries[index + 1].start.offset);
        }
        rc::Lexer lexer;
        rc::TokenStream stream;
    };
};

ResourceScript::ResourceScript(std::string_view bytes, const IncludeOptions &includes)
    : ResourceScript(bytes, nullptr, includes)
{
}

ResourceScript::ResourceScript(std::string_view bytes, std::shared_ptr<const void> keeper, const IncludeOptions &includes)
{
    auto data = std::make_shared<Data>();
    data->encoding = DetectEncoding(bytes);
    if (keeper && data->encoding == kvf::Encoding::Utf8) {
        data->keeper = std::move(keeper);
        data->text = bytes;
    } else {
        data->decoded = ToUtf8(bytes, data->encoding);
        data->text = data->decoded;
    }

    // One walk over the whole file: block depth is followed so that only statements at the top
    // level count as dialogs (DESIGNINFO blocks name dialogs too); inside blocks only their
    // marks are looked at, which keeps the walk quick.
    rc::IncludeReader included(data->defines, includes, data->warnings);
    rc::Lexer lexer(data->text, &data->defines, &included.Script());
    rc::TokenStream stream(lexer);
    rc::Nesting nesting;
    size_t notesLine = 0;
    std::vector<std::string> notes;
    std::vector<ScriptWarning> noteWarnings;
    bool inHeader = false; // between a dialog's name and its BEGIN, only the marks count
    NameRun run;
    for (;;) {
        const bool marksOnly = nesting.Depth() > 0 || inHeader;
        const Token &next = marksOnly ? stream.PeekMark() : stream.PeekAt(0);
        if (next.type == TokenType::End)
            break;
        if (rc::IsBlockStart(next)) {
            inHeader = false;
            nesting.Open(next);
        } else if (rc::IsBlockEnd(next)) {
            nesting.Close(next);
        } else if (nesting.Depth() == 0 && (isResourceName(next) || run.Continues(next)) &&
                   isDialogKeyword(stream.PeekAt(1))) {
            if (data->dialogs.size() == kMaxDialogs)
                throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "the file holds more than %1 dialogs"),
                                         {std::to_string(kMaxDialogs)}),
                                  next.line);
            Data::Entry entry;
            entry.start.offset = next.offset;
            entry.start.line = next.line;
            entry.start.openIfs = next.openIfs;
            if (notesLine != next.line) { // dialogs on one line share the comments above it
                noteWarnings.clear();
                notes = notesAbove(data->text, next.offset, next.line, noteWarnings);
                notesLine = next.line;
            }
            entry.notes = notes;
            entry.noteWarnings = noteWarnings;
            // The rest of the header (caption, size) is read when the list is first asked for.
            const Token name = stream.Take();
            const std::string_view written = run.Continues(name) ? run.Through(data->text, name)
                                             : name.type == TokenType::String ? std::string_view(name.value)
                                                                               : name.text;
            data->dialogs.push_back({rc::MaskText(written), std::string(), DialogSize{0, 0}, name.line});
            data->entries.push_back(std::move(entry));
            inHeader = true;
            run = {};
            continue;
        }
        const Token taken = stream.Take();
        run.Add(taken, !marksOnly && nesting.Depth() == 0);
    }
    if (data->dialogs.empty())
        throw ScriptError(KVF_TR("kvf::ResourceScript", "the file holds no DIALOG or DIALOGEX statement"), 0);
    m_data = std::move(data);
}

kvf::Encoding ResourceScript::Encoding() const
{
    return m_data->encoding;
}

const std::vector<ScriptWarning> &ResourceScript::Warnings() const
{
    return m_data->warnings;
}

const std::vector<ScriptDialog> &ResourceScript::Dialogs() const
{
    if (!m_data->headersRead) {
        rc::Evaluator evaluator(m_data->defines);
        for (size_t i = 0; i < m_data->entries.size(); ++i) {
            Data::DialogTokens tokens(*m_data, i);
            // The list shows what could be read; importing the dialog says what was not.
            std::vector<ScriptWarning> warnings;
            rc::DialogReader reader(tokens.stream, evaluator, warnings);
            rc::Header header;
            reader.ReadHeader(header);
            ScriptDialog &dialog = m_data->dialogs[i];
            dialog.caption = header.caption.value_or(std::string());
            dialog.size = header.size;
        }
        m_data->headersRead = true;
    }
    return m_data->dialogs;
}

std::optional<size_t> ResourceScript::Find(std::string_view name) const
{
    // A name as the list shows it is found, also where another differs from it in case alone.
    for (size_t i = 0; i < m_data->dialogs.size(); ++i)
        if (m_data->dialogs[i].name == name)
            return i;
    for (size_t i = 0; i < m_data->dialogs.size(); ++i)
        if (rc::SameName(m_data->dialogs[i].name, name))
            return i;
    return std::nullopt;
}

ImportedDialog ResourceScript::Import(size_t index) const
{
    if (index >= m_data->entries.size())
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "the file has no dialog number %1"), {std::to_string(index + 1)}),
                          0);
    const Data::Entry &entry = m_data->entries[index];
    Data::DialogTokens tokens(*m_data, index);
    rc::Evaluator evaluator(m_data->defines);
    ImportedDialog dialog;
    dialog.warnings = entry.noteWarnings;
    dialog.textsChanged = entry.noteWarnings.size();
    rc::DialogReader reader(tokens.stream, evaluator, dialog.warnings);

    rc::Header header;
    const bool hasBody = reader.ReadHeader(header, &dialog.textsChanged);
    dialog.name = m_data->dialogs[index].name; // the whole name, which the reader's first token may be a part of
    dialog.line = header.line;
    dialog.caption = header.caption;
    dialog.size = header.size;
    dialog.font = header.font;
    dialog.notes = entry.notes;
    if (hasBody)
        reader.ReadBody(dialog);
    return dialog;
}

ImportedDialog ResourceScript::Import(std::string_view name) const
{
    const std::optional<size_t> index = Find(name);
    if (!index)
        throw ScriptError(Format(KVF_TR("kvf::ResourceScript", "no dialog named %1"), {rc::MaskText(name)}), 0);
    return Import(*index);
}

} // namespace kvf
