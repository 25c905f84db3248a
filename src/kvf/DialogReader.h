#pragma once
// The reader of one DIALOG or DIALOGEX statement, from its name on: the header (its size and
// its option statements, of which the caption and the font are kept), then the body's control
// statements, each a label, field or frame of the mask, or counted as left out. What cannot be
// read is passed over with a warning, so that the rest of the dialog is read.
#include "kvf/DialogStatements.h"
#include "kvf/DialogStyles.h"
#include "kvf/DialogTokens.h"
#include "kvf/ImportedDialog.h"
#include "kvf/ImportedText.h"
#include "kvf/Layout.h"
#include "kvf/ScriptError.h"
#include "kvf/ScriptEvaluator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvf::rc {

// A dialog's header as it is read: where it stands, its caption, size and font.
struct Header
{
    size_t line = 0; // of the dialog's name
    std::optional<std::string> caption;
    DialogSize size{0, 0};
    FontSpec font;
};

class LeftOutCounter;

// Reads one dialog from the tokens of its name on; the warnings go to the list it is given.
class DialogReader
{
public:
    DialogReader(TokenStream &stream, Evaluator &evaluator, std::vector<ScriptWarning> &warnings)
        : m_stream(stream), m_evaluator(evaluator), m_statements(stream, evaluator, warnings)
    {
    }

    // The header and its option statements, up to BEGIN; false when the dialog has none.
    // changed counts the texts changed to fit a mask.
    bool ReadHeader(Header &header, size_t *changed = nullptr);
    // BEGIN, the control statements and END, after ReadHeader.
    void ReadBody(ImportedDialog &dialog);

private:
    // An item about to be imported, and what it is named by in a warning.
    struct Imported
    {
        std::string named; // "LTEXT \"Name:\""
        size_t line = 0;   // of its statement
        TextChange change; // of its text
        TextOf what = TextOf::Text;
        KeptStyle style{};
        const Argument *id = nullptr; // of a label or frame: a mask writes ID_STATIC
    };

    // The size after DIALOG's x and y; the default size, and a warning, where it cannot be worked out.
    void readSize(const Token &keyword, Header &header);
    // One option statement of the header after its word.
    void readOption(const Token &option, Header &header, size_t *changed);
    // One control statement after its keyword.
    void readControl(const ControlStatement &control, const std::string &named, size_t keywordLine,
                     ImportedDialog &dialog, LeftOutCounter &leftOut);
    // CONTROL: a label, field or frame by its class and style, else left out.
    void byClass(const std::vector<Argument> &values, Imported &item, ImportedDialog &dialog, LeftOutCounter &leftOut);
    // The item, a warning of its text when it was changed, and one naming what it carries that
    // a mask does not keep: styles, extended styles, a help id, and the id of a label or frame.
    void addItem(ImportedItem item, const Imported &imported, const Argument *styleValue, const Argument *extendedValue,
                 const Argument *helpValue, ImportedDialog &dialog);
    // A warning of a text changed to fit a mask, counted in changed.
    void changedText(const TextChange &change, const std::string &named, TextOf what, size_t line, size_t *changed);

    TokenStream &m_stream;
    Evaluator &m_evaluator;
    StatementReader m_statements;
};

} // namespace kvf::rc
