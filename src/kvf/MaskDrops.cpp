/*
 * Finds the lines of a mask file that hold a resource script control the mask has no item for, and
 * words the messages about them. FindDroppedLines walks the bytes with LineReader and asks
 * DroppedControl about those lines that Classify calls comments and that are not notes. Its list
 * serves DroppedLinesMessage for one summary, and a single entry serves DroppedLineWarning.
 */
#include "kvf/MaskDrops.h"

#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"
#include "kvf/ResourceScript.h"
#include "kvf/ScriptSource.h"
#include "kvf/Sentences.h"

#include <unordered_map>

namespace kvf {

namespace {

bool isWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The third comma-separated value of a CONTROL line's arguments when it is a text in double
// quotes (the class); commas inside double quotes do not count.
std::optional<std::string_view> quotedClass(std::string_view arguments)
{
    size_t field = 1;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i <= arguments.size(); ++i) {
        // One step past the end reads as a comma, so a third value with nothing after it is closed
        // too. Text that ends inside quotes gives none.
        const char c = i < arguments.size() ? arguments[i] : ',';
        if (quoted) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // quoted text.
            if (c == '\\' && i + 1 < arguments.size())
                ++i;
            else if (c == '"')
                quoted = false; // "" reads as a closing and an opening quote
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            if (field == 3) {
                const std::string_view value = Trim(arguments.substr(start, i - start));
                // The first quote after the opening one must be the last character: "Button" gives
                // Button, while "a""b" and a lone quote give none.
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"' &&
                    value.find('"', 1) == value.size() - 1)
                    return value.substr(1, value.size() - 2);
                return std::nullopt;
            }
            ++field;
            start = i + 1;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DroppedControl(std::string_view line)
{
    size_t end = 0;
    while (end < line.size() && isWordChar(line[end]))
        ++end;
    std::string word(line.substr(0, end));
    // The table is compared byte for byte below, so the word is brought to upper case first. Only
    // ASCII letters change.
    for (char &c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (std::string_view keyword : rc::kOtherControls) {
        if (word != keyword)
            continue;
        if (word == "CONTROL")
            if (const std::optional<std::string_view> name = quotedClass(line.substr(end)))
                return word + " \"" + std::string(*name) + '"';
        return word;
    }
    return std::nullopt;
}

std::vector<DroppedLine> FindDroppedLines(std::string_view bytes)
{
    std::vector<DroppedLine> dropped;
    LineReader reader(bytes);
    std::string_view line;
    size_t number = 0;
    while (reader.Next(line)) {
        ++number;
        line = Trim(line);
        if (line.empty() || Classify(line) != LineKind::Comment || ParseNote(line))
            continue;
        if (std::optional<std::string> kind = DroppedControl(line))
            dropped.push_back({number, std::move(*kind)});
    }
    return dropped;
}

std::string DroppedLineWarning(std::string_view fileName, const DroppedLine &dropped)
{
    return LocatedMessage(fileName, dropped.line, dropped.kind + " is not part of a mask and is not kept");
}

std::string DroppedLinesMessage(const std::vector<DroppedLine> &dropped, std::string_view source,
                                std::string_view fate)
{
    if (dropped.empty())
        return {};
    std::vector<LeftOutKind> kinds;
    std::unordered_map<std::string, size_t> index;
    for (const DroppedLine &line : dropped) {
        // emplace leaves an existing entry alone, so place->second is the kind's index in kinds
        // either way. PUSHBUTTON, COMBOBOX, PUSHBUTTON gives the indexes 0, 1, 0 and the counts 2
        // and 1.
        const auto [place, added] = index.emplace(line.kind, kinds.size());
        if (added)
            kinds.push_back({line.kind, 0});
        ++kinds[place->second].count;
    }
    std::string message = std::to_string(dropped.size()) + (dropped.size() == 1 ? " line of " : " lines of ") +
                          std::string(source) + (dropped.size() == 1 ? " is" : " are") +
                          " not part of a mask and " + std::string(fate) + ": ";
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            message += ", ";
        message += std::to_string(kinds[i].count) + ' ' + kinds[i].kind;
    }
    return Sentence(message);
}

} // namespace kvf
