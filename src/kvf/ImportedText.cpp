// Texts as a mask holds them: MaskText, and the words of a warning for what it changed.
#include "kvf/ImportedText.h"

#include "kvf/ImportedDialog.h"
#include "kvf/Translation.h"

#include <algorithm>
#include <vector>

namespace kvf::rc {

// Makes a text fit for a mask and describes what that changed. MaskText replaces line breaks and
// control characters by blanks, cuts the text at kImportedTextLimit bytes without splitting a
// UTF-8 character, and records both in a TextChange. ChangeText turns that record into a phrase
// for a warning, which is empty when nothing was changed.
std::string MaskText(std::string_view text, TextChange *change)
{
    std::string result;
    result.reserve(std::min(text.size(), kImportedTextLimit));
    TextChange changed;
    size_t i = 0;
    for (; i < text.size() && result.size() < kImportedTextLimit; ++i) {
        const char c = text[i];
        // The CR is dropped and the LF after it becomes the blank, so "a\r\nb" gives "a b" and
        // counts one line break. A CR alone is a break too.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one break
        // The cast keeps the bytes of UTF-8 characters from 0x80 on, which would be negative where
        // char is signed.
        if (static_cast<unsigned char>(c) >= 32 || c == '\t') {
            result += c;
            continue;
        }
        result += ' ';
        // The conditional picks the counter itself, not a copy, so the increment lands in changed.
        ++(c == '\n' || c == '\r' ? changed.lineBreaks : c == '\0' ? changed.nuls : changed.others);
    }
    // Text is left over, so the limit ended the loop; a text that fits exactly does not come here.
    if (i < text.size()) {
        // Cut: a character whose bytes did not all fit goes.
        size_t lead = result.size();
        // Steps back over continuation bytes (10xxxxxx), so that lead - 1 is the place of the last
        // character's first byte.
        while (lead > 0 && (static_cast<unsigned char>(result[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto first = static_cast<unsigned char>(result[lead - 1]);
            const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
            // With 900 bytes ending in a lone 0xC3, lead is 900 and length 2: 899 + 2 is beyond
            // 900, so the result shrinks to 899. Had the second byte fitted, lead would be 899 and
            // 898 + 2 would keep the character.
            if (lead - 1 + length > result.size())
                result.resize(lead - 1);
        }
        // The size before any change, so a CR dropped above counts as well. It is above 0 whenever
        // a text is cut, which lets ChangeText read 0 as "not cut".
        changed.cutFrom = text.size();
        changed.cutTo = result.size();
    }
    if (change)
        *change = changed;
    return result;
}

std::string ChangeText(const TextChange &change, TextOf what)
{
    std::vector<std::string> kinds;
    if (const size_t n = change.lineBreaks)
        kinds.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "a line break")
                               : KVF_TR("kvf::ResourceScript", "%n line breaks", nullptr, CountOf(n)));
    if (const size_t n = change.nuls)
        kinds.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "a NUL character")
                               : KVF_TR("kvf::ResourceScript", "%n NUL characters", nullptr, CountOf(n)));
    if (const size_t n = change.others)
        kinds.push_back(n == 1 ? KVF_TR("kvf::ResourceScript", "a control character")
                               : KVF_TR("kvf::ResourceScript", "%n control characters", nullptr, CountOf(n)));
    std::string blanks;
    if (!kinds.empty()) {
        // Counts characters, not kinds: a line break and a NUL are two and need "blanks".
        const bool one = change.lineBreaks + change.nuls + change.others == 1;
        std::string message;
        switch (what) {
        case TextOf::It:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in it became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in it became blanks");
            break;
        case TextOf::Text:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in its text became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in its text became blanks");
            break;
        case TextOf::Name:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in its name became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in its name became blanks");
            break;
        case TextOf::FaceName:
            message = one ? KVF_TR("kvf::ResourceScript", "%1 in its face name became a blank")
                          : KVF_TR("kvf::ResourceScript", "%1 in its face name became blanks");
            break;
        }
        blanks = Format(message, {AndList(kinds)});
    }
    // Not cut: what became blanks is all there is to tell, and that is empty for a text left as it
    // was.
    if (change.cutFrom == 0)
        return blanks;
    std::string cut;
    switch (what) {
    case TextOf::It:
        cut = KVF_TR("kvf::ResourceScript", "it is cut to %1 of its %2 bytes");
        break;
    case TextOf::Text:
        cut = KVF_TR("kvf::ResourceScript", "its text is cut to %1 of its %2 bytes");
        break;
    case TextOf::Name:
        cut = KVF_TR("kvf::ResourceScript", "its name is cut to %1 of its %2 bytes");
        break;
    case TextOf::FaceName:
        cut = KVF_TR("kvf::ResourceScript", "its face name is cut to %1 of its %2 bytes");
        break;
    }
    cut = Format(cut, {std::to_string(change.cutTo), std::to_string(change.cutFrom)});
    if (blanks.empty())
        return cut;
    return Format(KVF_TR("kvf::ResourceScript", "%1, and %2", "what became blanks in a text, and how it is cut"),
                  {blanks, cut});
}

} // namespace kvf::rc
