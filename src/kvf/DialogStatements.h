#pragma once
// The statements of a dialog as the reader takes them: the keywords that begin one (a control's
// in the body, an option's in the header) with the values each control statement has, the
// reading of a statement's comma-separated values (DialogValues.h), and the passing over of a
// statement or a block that cannot be read.
#include "kvf/DialogTokens.h"
#include "kvf/DialogValues.h"
#include "kvf/Layout.h"
#include "kvf/ScriptError.h"
#include "kvf/ScriptEvaluator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvf::rc {

// ---- The keywords -------------------------------------------------------------------------------

enum class Shape { TextFirst, IdFirst, Icon, Control };
enum class Role { Label, Field, Frame, LeftOut, ByClass };

struct ControlStatement
{
    std::string_view keyword;
    Shape shape;
    Role role;
    Alignment alignment = Alignment::Left;
};

// The control statement token begins, or none.
const ControlStatement *FindControl(const Token &token);
// The fewest and most values of each shape: text, id, x, y, width, height, then style,
// extended style and help id.
size_t LeastArguments(Shape shape);
size_t MostArguments(Shape shape);

// The memory options that may follow DIALOG: PRELOAD, DISCARDABLE and the like.
bool IsMemoryOption(const Token &token);
// The statements of a dialog's header: CAPTION, FONT, STYLE and the like.
bool IsOptionWord(const Token &token);

// A block without its end, as a message names it: "BEGIN without END", "'{' without '}'"
std::string Unclosed(const Token &open);

// ---- Reading and passing over -------------------------------------------------------------------

// Reads the values of a dialog's statements from the tokens, and passes over what cannot be
// read so that the rest of the dialog is read; each such place is a warning.
class StatementReader
{
public:
    enum class Within { Header, Body };

    StatementReader(TokenStream &stream, Evaluator &evaluator, std::vector<ScriptWarning> &warnings)
        : m_stream(stream), m_evaluator(evaluator), m_warnings(warnings)
    {
    }

    ScriptWarning &Warn(size_t line, std::string message);

    // BEGIN or '{' of the dialog's body: a block within it is closed as Nesting closes it.
    void OpenBody(const Token &begin) { m_body.Open(begin); }

    // A statement's reading starts after its keyword. Once its values (and its data block) are
    // read, it is marked read: what goes wrong after that leaves nothing of it to pass over, and
    // passing over would take the next statement when it stands on the same line.
    void StartStatement() { m_statementRead = false; }
    void MarkStatementRead() { m_statementRead = true; }
    // After a statement's error: the rest of it is passed over, unless it was read to its end.
    void SkipUnlessRead(Within within)
    {
        if (!m_statementRead)
            SkipStatement(within);
    }

    // value (',' value)*, at most `most` of them.
    std::vector<Argument> Arguments(size_t most, const std::string &statement);
    // As Arguments, for values nothing is made of: they are read past, not kept. Returns how
    // many there were.
    size_t PassArguments(size_t most, const std::string &statement);

    // Passes over the rest of a statement: its values up to the word that begins the next
    // statement, and its block. A statement's values go on over lines after a comma or an
    // operator; the next statement begins with its keyword anywhere (a control's in the body,
    // an option's in the header, for scripts written on one line), or with any other word at the
    // start of a line. A block ends the statement. A block's end is never passed (it is the
    // dialog's), nor in a header the dialog's BEGIN.
    void SkipStatement(Within within);
    // From a block's start past its end, with the blocks nested in it, as Nesting closes them
    // within the dialog's body: a mark that would close the body is left to end the dialog,
    // and the block stays open. Returns the block's start when it stays open (also when the text
    // ends first).
    std::optional<Token> SkipBlock();

private:
    Argument argument();

    TokenStream &m_stream;
    Evaluator &m_evaluator;
    std::vector<ScriptWarning> &m_warnings;
    Nesting m_body;               // the dialog's body, once it is open
    bool m_statementRead = false; // the statement being read is read to its end
};

} // namespace kvf::rc
