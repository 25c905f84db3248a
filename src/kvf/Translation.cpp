/*
 * Produces message texts, through the installed hook or straight from the source text, and fills
 * in their placeholders. The list functions fetch translated joining patterns and fold their items
 * through Format, so word order and punctuation stay with the translation.
 */
#include "kvf/Translation.h"

#include <climits>

namespace kvf {

namespace {

// Read without any locking by each Translate call, hence the rule to set it before use.
TranslateHook g_hook = nullptr;

std::string replacedN(std::string text, int n)
{
    const std::string number = std::to_string(n);
    // The search resumes behind the inserted number.
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

std::string joined(const std::vector<std::string> &items, const std::string &middle, const std::string &last)
{
    if (items.empty())
        return {};
    std::string text = items.front();
    // Folds from the left: "a", then "a, b", then "a, b and c". The last pattern serves only the
    // final item, so two items use it alone and one item uses none.
    for (size_t i = 1; i < items.size(); ++i)
        text = Format(i + 1 == items.size() ? last : middle, {text, items[i]});
    return text;
}

} // namespace

void SetTranslateHook(TranslateHook hook)
{
    g_hook = hook;
}

std::string Translate(const char *context, const char *source, const char *disambiguation, int n)
{
    std::string text = g_hook ? g_hook(context, source, disambiguation, n) : std::string(source);
    // Qt puts the number in itself; without a hook it is done here.
    return n >= 0 && !g_hook ? replacedN(std::move(text), n) : text;
}

int CountOf(size_t count)
{
    return count > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

std::string Format(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    result.reserve(text.size() + 16 * arguments.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only one digit is read, so "%10" is the first argument followed by "0".
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                result += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::string AndList(const std::vector<std::string> &items)
{
    return joined(items, KVF_TR("kvf::Lists", "%1, %2"), KVF_TR("kvf::Lists", "%1 and %2"));
}

std::string OrList(const std::vector<std::string> &items)
{
    return joined(items, KVF_TR("kvf::Lists", "%1, %2"), KVF_TR("kvf::Lists", "%1 or %2"));
}

std::string CommaList(const std::vector<std::string> &items)
{
    const std::string comma = KVF_TR("kvf::Lists", "%1, %2");
    return joined(items, comma, comma);
}

} // namespace kvf
