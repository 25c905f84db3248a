/*
 * Trims the ends of message parts so that a message can add punctuation of its own. Clause does
 * the trimming; Sentence puts a full stop after its result, and JoinClauses applies it to each
 * part except the last one with words, whose end stays for a later call of Sentence.
 */
#include "kvf/Sentences.h"

namespace kvf {

namespace {

bool isBlank(char c)
{
    // The cast keeps the bytes of UTF-8 characters, negative where char is signed, from counting
    // as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

bool isPunctuation(char c)
{
    return std::string_view(".,;:!?").find(c) != std::string_view::npos;
}

// What would follow a separator's punctuation at a part's start.
bool isLeading(char c)
{
    return isBlank(c) || std::string_view(",;:").find(c) != std::string_view::npos;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The run of punctuation and blanks at the end of text (blanks trimmed first).
std::string_view trailingRun(std::string_view text)
{
    size_t start = text.size();
    while (start > 0 && (isPunctuation(text[start - 1]) || isBlank(text[start - 1])))
        --start;
    return text.substr(start);
}

bool isEllipsis(std::string_view run)
{
    return run == "...";
}

} // namespace

std::string Clause(std::string_view text)
{
    while (!text.empty() && isLeading(text.front()))
        text.remove_prefix(1);
    text = withoutTrailingBlanks(text);
    const std::string_view run = trailingRun(text);
    if (isEllipsis(run))
        return std::string(text);
    return std::string(withoutTrailingBlanks(text.substr(0, text.size() - run.size())));
}

std::string Sentence(std::string_view text)
{
    text = withoutTrailingBlanks(text);
    const std::string_view run = trailingRun(text);
    // The whole run must match: "Really?" stays as it is, while "Really?!" becomes "Really.".
    if (isEllipsis(run) || run == "?" || run == "!")
        return std::string(text);
    const std::string clause = Clause(text);
    // Text without words gives an empty string, not a lone full stop.
    return clause.empty() ? std::string() : clause + '.';
}

std::string JoinClauses(const std::vector<std::string> &parts, std::string_view separator)
{
    std::vector<std::string> clauses;
    // With the parts "a.", "b!" and ";", last becomes 1, since the third has no words, and the
    // result with "; " is "a; b!".
    size_t last = parts.size(); // the last part with words in it
    for (size_t i = 0; i < parts.size(); ++i) {
        clauses.push_back(Clause(parts[i]));
        if (!clauses.back().empty())
            last = i;
    }
    std::string joined;
    for (size_t i = 0; i < clauses.size(); ++i) {
        if (clauses[i].empty())
            continue;
        if (!joined.empty())
            joined += separator;
        if (i != last) {
            joined += clauses[i];
            continue;
        }
        // The last keeps its end, for Sentence to decide on.
        std::string_view text = parts[i];
        while (!text.empty() && isLeading(text.front()))
            text.remove_prefix(1);
        joined += withoutTrailingBlanks(text);
    }
    return joined;
}

} // namespace kvf
