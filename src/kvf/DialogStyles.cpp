// What a mask keeps of a control's styles, and the names of what an imported control carries
// that its item does not keep.
#include "kvf/DialogStyles.h"

#include "kvf/ScriptSystemNames.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <optional>

namespace kvf::rc {

namespace {

// Works out which styles and ids of an imported control its mask item loses, and words them for a
// message. LabelStyle, FieldStyle and FrameStyle give the bits that the item's own statement sets.
// WhatIsNotKept evaluates the control's values leniently, leaves the comparison of the styles to
// StylesNotKept and adds what could not be worked out; NotKeptMessage then joins the names into
// one sentence. Each KeptStyle points to one of the constants here, so they have to live as long
// as the program.
constexpr StyleFamily kStaticStyles{"SS_", {0x1F, 0xC000, 0}};
constexpr StyleFamily kEditStyles{"ES_", {0x3, 0, 0}};
constexpr StyleFamily kButtonStyles{"BS_", {0xF, 0x300, 0xC00}};

std::string hexText(uint32_t value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string digits;
    // The digit is written before the test, so that 0 still gives "0x0".
    do {
        digits.insert(digits.begin(), kHex[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return "0x" + digits;
}

// A style, extended style or help id that a mask does not keep, so that a text in double
// quotes there is named rather than read.
Value carried(Evaluator &evaluator, const Argument &value)
{
    // StyleOf raises ScriptError for a string; a value marked as guessed lets unknownNames report
    // it instead.
    if (!value.IsString())
        return StyleOf(evaluator, value);
    Value text;
    text.guessed = true;
    return text;
}

// What of a style could not be worked out (and counted 0): its names ("MY_STYLE (not
// known)"), or the whole of it when no name is to blame (a division by 0, a text).
void unknownNames(Evaluator &evaluator, const Argument &value, const Value &bits, std::vector<std::string> &names)
{
    if (!bits.guessed)
        return;
    // names may already hold entries of the caller, so only its growth tells whether a name was to
    // blame.
    const size_t before = names.size();
    std::vector<std::string_view> seen;
    for (const Token &token : value.tokens) {
        if (token.type != TokenType::Word || IsWord(token, "NOT") ||
            std::find(seen.begin(), seen.end(), token.text) != seen.end())
            continue;
        seen.push_back(token.text);
        // Each word is worked out by itself, so that in "WS_BORDER | MY_STYLE" a known WS_BORDER
        // is not blamed for MY_STYLE.
        Argument alone;
        alone.tokens.push_back(token);
        if (StyleOf(evaluator, alone).guessed)
            names.push_back(Format(KVF_TR("kvf::ResourceScript", "%1 (not known)", "a style's name"),
                                   {ShortWritten(std::string(token.text))}));
    }
    if (names.size() == before)
        names.push_back(Format(KVF_TR("kvf::ResourceScript", "%1 (cannot be worked out)", "a style"),
                               {value.IsString() ? Describe(value.tokens[0]) : ShortWritten(value.Written())}));
}

// The id of a text that no program changes: IDC_STATIC, ID_STATIC (a mask's own), -1.
bool isStaticId(Evaluator &evaluator, const Argument &id)
{
    // The two names count as static by their spelling alone, whatever the evaluator knows of them.
    if (id.tokens.size() == 1 && (IsWord(id.tokens[0], "IDC_STATIC") || IsWord(id.tokens[0], "ID_STATIC")))
        return true;
    if (id.IsString())
        return false;
    const Value value = StyleOf(evaluator, id);
    // -1 in 32 bits, or in 16. A guessed value does not count, since part of it was taken as 0.
    return !value.guessed && (value.bits == 0xFFFFFFFF || value.bits == 0xFFFF);
}

} // namespace

KeptStyle LabelStyle(Alignment alignment, uint32_t implied)
{
    // The values of SS_LEFT (0), SS_CENTER (1) and SS_RIGHT (2), which share the type field of a
    // static.
    const uint32_t type = alignment == Alignment::Center ? 1 : alignment == Alignment::Right ? 2 : 0;
    return {&kStaticStyles, implied, type | kGroupStyle | kEveryControl, kChildStyle | kGroupStyle | kTabStopStyle};
}

KeptStyle FieldStyle(bool readOnly, uint32_t implied)
{
    // WS_TABSTOP is in the mask and not in the ignored bits, so a field without it is reported as
    // "NOT WS_TABSTOP".
    return {&kEditStyles, implied, kBorderStyle | kTabStopStyle | kEveryControl | (readOnly ? kReadOnlyStyle : 0),
            kChildStyle | kGroupStyle};
}

KeptStyle FrameStyle(uint32_t implied)
{
    return {&kButtonStyles, implied, kGroupBoxStyle | kEveryControl, kChildStyle | kGroupStyle | kTabStopStyle};
}

std::string StyleName(std::string_view prefix, uint32_t value)
{
    if (const std::optional<std::string_view> name = KnownName(prefix, value))
        return std::string(*name);
    return hexText(value);
}

std::vector<std::string> StylesNotKept(const Value &style, const KeptStyle &kept)
{
    // NOT takes bits from the implied style only; a bit also written as set stays. Implied
    // 0x50010000 with 0x00010000 cleared and 0x00800000 written gives 0x50800000.
    const uint32_t effective = (kept.implied & ~style.cleared) | style.bits;
    std::vector<std::string> names;
    uint32_t fields = 0;
    // A field is compared as one value: SS_RIGHT (2) against a kept SS_CENTER (1) gives the one
    // name SS_RIGHT, where a comparison by bits would report both 1 and 2. A control's value of 0
    // is named too.
    for (const uint32_t field : kept.family->fields) {
        fields |= field;
        if (field != 0 && (effective & field) != (kept.mask & field))
            names.push_back(StyleName(kept.family->prefix, effective & field));
    }
    // What remains are single flags that only one side has; the fields were dealt with above.
    const uint32_t differ = (effective ^ kept.mask) & ~fields & ~kept.ignored;
    std::vector<std::string> missing;
    // Each round clears the lowest bit: 0x00810000 gives 0x00010000, then 0x00800000.
    for (uint32_t rest = differ; rest != 0; rest &= rest - 1) {
        const uint32_t bit = rest & (0u - rest); // the lowest bit left
        // The low 16 bits belong to the window class, the high 16 mean the same for every window.
        const std::string name = StyleName(bit < 0x10000 ? kept.family->prefix : "WS_", bit);
        if (effective & bit)
            names.push_back(name);
        else
            missing.push_back("NOT " + name);
    }
    names.insert(names.end(), missing.begin(), missing.end());
    return names;
}

NotKept WhatIsNotKept(Evaluator &evaluator, const KeptStyle &kept, const CarriedValues &values)
{
    NotKept notKept;
    // Without a written style the implied one alone is compared with the mask.
    const Value styleBits = values.style ? carried(evaluator, *values.style) : Value{};
    notKept.styles = StylesNotKept(styleBits, kept);
    if (values.style)
        unknownNames(evaluator, *values.style, styleBits, notKept.styles);
    if (values.extended) {
        const Value extended = carried(evaluator, *values.extended);
        // An item keeps no extended style, so each bit set is reported without a comparison.
        for (uint32_t rest = extended.bits; rest != 0; rest &= rest - 1)
            notKept.styles.push_back(StyleName("WS_EX_", rest & (0u - rest)));
        unknownNames(evaluator, *values.extended, extended, notKept.styles);
    }
    if (values.help) {
        const Value help = carried(evaluator, *values.help);
        // A help id of 0 is the same as none; one that cannot be worked out is still named, as
        // written.
        if (help.bits != 0 || help.guessed)
            notKept.ids.push_back(
                Format(KVF_TR("kvf::ResourceScript", "the help id %1"), {ShortWritten(values.help->Written())}));
    }
    if (values.id && !isStaticId(evaluator, *values.id))
        notKept.ids.push_back(Format(KVF_TR("kvf::ResourceScript", "the id %1"), {ShortWritten(values.id->Written())}));
    return notKept;
}

std::string NotKeptMessage(const std::string &named, const NotKept &notKept)
{
    const std::vector<std::string> &styles = notKept.styles;
    const std::vector<std::string> &ids = notKept.ids;
    std::vector<std::string> parts;
    if (!styles.empty())
        parts.push_back(Format(styles.size() == 1 ? KVF_TR("kvf::ResourceScript", "the style %1")
                                                  : KVF_TR("kvf::ResourceScript", "the styles %1"),
                               {CommaList(styles)}));
    parts.insert(parts.end(), ids.begin(), ids.end());
    // Counted by names, not by parts: two styles make one part but still need the plural.
    return Format(styles.size() + ids.size() == 1 ? KVF_TR("kvf::ResourceScript", "%1: %2 is not kept")
                                                  : KVF_TR("kvf::ResourceScript", "%1: %2 are not kept"),
                  {named, AndList(parts)});
}

} // namespace kvf::rc
