// What the user reads after an import: the message of what was taken and what was left out,
// the warnings as "file:line: message" lines, and the summary of both.
#include "kvf/ResourceScript.h"

#include "kvf/Sentences.h"
#include "kvf/Translation.h"

#include <algorithm>

namespace kvf {

// Counts the items of an imported dialog by kind and puts the result of the import into words.
// ImportMessage turns the counts and the records of what was left out, skipped or changed into
// sentences, and WarningLines gives each warning its place in a file. ImportSummary joins both
// into one text, the message first and one warning on each line after it. Nothing here changes the
// dialog, so the texts are only as complete as the counts the reader filled in.
size_t ImportedDialog::Labels() const
{
    return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                             [](const ImportedItem &i) { return std::holds_alternative<LabelItem>(i); }));
}

size_t ImportedDialog::Fields() const
{
    return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                             [](const ImportedItem &i) { return std::holds_alternative<EditItem>(i); }));
}

size_t ImportedDialog::Frames() const
{
    return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                             [](const ImportedItem &i) { return std::holds_alternative<FrameItem>(i); }));
}

namespace {

// Lists the kinds in the order they are stored, so entries of 4 PUSHBUTTON and 1 COMBOBOX read "4
// PUSHBUTTON" and then "1 COMBOBOX".
std::string kindsText(const std::vector<LeftOutKind> &kinds)
{
    std::vector<std::string> counts;
    for (const LeftOutKind &kind : kinds)
        counts.push_back(Format(KVF_TR("kvf::ResourceScript", "%1 %2", "a number of statements and their keyword: 4 PUSHBUTTON"),
                                {std::to_string(kind.count), kind.kind}));
    return CommaList(counts);
}

} // namespace

// Builds the list of sentences first and joins them last, since whether anything was left out
// shows only in how many there are.
std::string ImportMessage(const ImportedDialog &dialog)
{
    std::vector<std::string> parts;
    // A kind with no items is not mentioned at all, and a count of 1 has a text of its own. Two
    // labels and a frame give the parts "2 labels" and "1 frame".
    if (const size_t n = dialog.Labels())
        parts.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "1 label")
                               : KVF_TR("kvf::ResourceScript", "%n labels", nullptr, CountOf(n)));
    if (const size_t n = dialog.Fields())
        parts.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "1 field")
                               : KVF_TR("kvf::ResourceScript", "%n fields", nullptr, CountOf(n)));
    if (const size_t n = dialog.Frames())
        parts.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "1 frame")
                               : KVF_TR("kvf::ResourceScript", "%n frames", nullptr, CountOf(n)));
    // This sentence is there even for a dialog without items; the test for "Nothing was left out"
    // below counts on it.
    std::vector<std::string> sentences{parts.empty()
                                           ? KVF_TR("kvf::ResourceScript", "Imported no labels, fields or frames")
                                           : Format(KVF_TR("kvf::ResourceScript", "Imported %1"), {AndList(parts)})};
    if (!dialog.leftOut.empty())
        sentences.push_back(
            Format(KVF_TR("kvf::ResourceScript", "Not part of a mask and left out: %1"), {kindsText(dialog.leftOut)}));
    if (const size_t n = dialog.unreadable)
        sentences.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "Could not be read and left out: 1 control")
                                   : KVF_TR("kvf::ResourceScript", "Could not be read and left out: %n controls", nullptr,
                                            CountOf(n)));
    if (!dialog.skipped.empty())
        sentences.push_back(
            Format(KVF_TR("kvf::ResourceScript", "Not statements of a dialog and skipped: %1"), {kindsText(dialog.skipped)}));
    if (const size_t n = dialog.restyled) {
        // idsNotKept holds for the dialog as a whole: one control that lost an id is enough for
        // the wording with ids, while n still counts all restyled controls.
        if (dialog.idsNotKept)
            sentences.push_back(
                n == 1 ? KVF_TR("kvf::ResourceScript", "Styles and ids a mask does not keep were left out of 1 control")
                       : KVF_TR("kvf::ResourceScript", "Styles and ids a mask does not keep were left out of %n controls",
                                nullptr, CountOf(n)));
        else
            sentences.push_back(
                n == 1 ? KVF_TR("kvf::ResourceScript", "Styles a mask does not keep were left out of 1 control")
                       : KVF_TR("kvf::ResourceScript", "Styles a mask does not keep were left out of %n controls", nullptr,
                                CountOf(n)));
    }
    if (const size_t n = dialog.textsChanged)
        sentences.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "1 text was changed to fit a mask")
                                   : KVF_TR("kvf::ResourceScript", "%n texts were changed to fit a mask", nullptr,
                                            CountOf(n)));
    // Only the "Imported" sentence is there, so no record above had anything to tell. A sentence
    // about a further kind of loss has to be added before this test, or the message would
    // contradict itself.
    if (sentences.size() == 1)
        sentences.push_back(KVF_TR("kvf::ResourceScript", "Nothing was left out"));
    std::string message;
    for (const std::string &sentence : sentences)
        message += (message.empty() ? "" : " ") + Sentence(sentence);
    return message;
}

std::vector<std::string> WarningLines(std::string_view scriptName, const std::vector<ScriptWarning> &warnings)
{
    std::vector<std::string> lines;
    // A warning without a file of its own belongs to the script being imported and takes
    // scriptName.
    for (const ScriptWarning &warning : warnings)
        lines.push_back(LocatedMessage(warning.file.empty() ? scriptName : std::string_view(warning.file), warning.line,
                                       warning.message));
    return lines;
}

std::string ImportSummary(std::string_view scriptName, const ResourceScript &script, const ImportedDialog &dialog)
{
    std::string summary = ImportMessage(dialog);
    // The list holds pointers, so neither vector of warnings is copied. Those of the script as a
    // whole come before those of the dialog, each group in its own order.
    for (const std::vector<ScriptWarning> *warnings : {&script.Warnings(), &dialog.warnings})
        for (const std::string &line : WarningLines(scriptName, *warnings))
            summary += '\n' + line;
    return summary;
}

} // namespace kvf
