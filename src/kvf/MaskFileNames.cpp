// The file names of the masks of --all: one for each dialog, all different also where a file
// system ignores case, each a name every system takes.
#include "kvf/ResourceScript.h"

#include "kvf/ScriptScanner.h"
#include "kvf/TextDecoding.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace kvf {

namespace {

// The longest name a file gets: the 255 bytes of the file systems' names, less the ".BAK" a
// backup of the mask adds.
constexpr size_t kLongestFileName = 255 - 4;
constexpr std::string_view kMaskExtension = ".kvf";

// The code points of UTF-8 text; a byte that starts no whole character stands for itself.
std::vector<uint32_t> codePoints(std::string_view text)
{
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        bool whole = i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            point = point << 6 | (next & 0x3F);
        }
        points.push_back(whole ? point : lead);
        i += whole ? length : 1;
    }
    return points;
}

// The small letter of a capital, for the scripts whose letters Windows and macOS compare
// without regard to case: Latin (with Latin-1 and Extended-A), Greek and Cyrillic.
uint32_t smallLetter(uint32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x178)
        return 0xFF;
    // Latin Extended-A pairs a capital with the small letter after it, the capital on even
    // points except from U+0139 to U+0148 and from U+0179 to U+017E.
    if (c >= 0x100 && c <= 0x17F) {
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool unpaired = c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F;
        return !unpaired && (c % 2 == 1) == oddCapitals ? c + 1 : c;
    }
    return c;
}

// The file name as a file system that ignores case compares it.
std::string caseFolded(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    for (const uint32_t point : codePoints(name))
        AppendUtf8(folded, smallLetter(point));
    return folded;
}

// Names Windows keeps for its devices, whatever follows them after a dot: "CON", "nul.txt".
bool isDeviceName(std::string_view stem)
{
    static constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    const std::string upper = rc::UpperText(stem);
    for (const std::string_view device : kDevices)
        if (upper == device)
            return true;
    // COM0 to COM9 and LPT0 to LPT9, and with the superscript digits 1, 2 and 3.
    if (upper.size() < 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0))
        return false;
    const std::string_view digit = std::string_view(upper).substr(3);
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xC2\xB9" || digit == "\xC2\xB2" ||
           digit == "\xC2\xB3";
}

// The dialog's name as the start of a file name that every system takes: a character a file
// name cannot hold (/ \ : * ? " < > |, control characters) as _, a leading dot as _ (no hidden
// file, no . or ..), a device name of Windows with _ after it, "dialog" for an empty name.
std::string fileNameBase(std::string_view name)
{
    std::string base(name);
    for (char &c : base)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    for (char &c : base) {
        if (c != '.')
            break;
        c = '_';
    }
    if (base.empty())
        return "dialog";
    size_t stemEnd = std::min(base.find('.'), base.size());
    while (stemEnd > 0 && base[stemEnd - 1] == ' ')
        --stemEnd;
    if (isDeviceName(std::string_view(base).substr(0, stemEnd)))
        base.insert(stemEnd, "_");
    return base;
}

// A short mark of the whole name (FNV-1a), which tells apart names cut to the same start.
std::string nameMark(std::string_view name)
{
    const uint32_t hash = rc::NameHash(name);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string mark(8, '0');
    for (size_t i = 0; i < 8; ++i)
        mark[7 - i] = kDigits[hash >> (4 * i) & 0xF];
    return mark;
}

// The file name of base with suffix ("" or "-2"...), within the longest file name: a base too
// long is cut at a character's start and ends in "~" and the mark of the dialog's whole name.
std::string fittedFileName(const std::string &base, const std::string &suffix, std::string_view name)
{
    if (base.size() + suffix.size() + kMaskExtension.size() <= kLongestFileName)
        return base + suffix + std::string(kMaskExtension);
    const std::string mark = '~' + nameMark(name);
    size_t cut = kLongestFileName - kMaskExtension.size() - suffix.size() - mark.size();
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
        --cut;
    return base.substr(0, cut) + mark + suffix + std::string(kMaskExtension);
}

} // namespace

std::vector<std::string> MaskFileNames(const std::vector<ScriptDialog> &dialogs)
{
    std::vector<std::string> bases;
    bases.reserve(dialogs.size());
    for (const ScriptDialog &dialog : dialogs)
        bases.push_back(fileNameBase(dialog.name));
    std::vector<std::string> names(dialogs.size());
    std::set<std::string> taken; // case-folded
    // A dialog whose name is a good file name gets it first, then one whose name had to change;
    // the second of a name (in any case) and the later ones get "-2", "-3"..., past every name
    // another dialog has.
    for (const bool changed : {false, true})
        for (size_t i = 0; i < dialogs.size(); ++i)
            if ((bases[i] != dialogs[i].name) == changed) {
                std::string name = fittedFileName(bases[i], std::string(), dialogs[i].name);
                if (taken.insert(caseFolded(name)).second)
                    names[i] = std::move(name);
            }
    std::map<std::string, size_t> nextNumber; // by the case-folded base
    for (size_t i = 0; i < dialogs.size(); ++i) {
        if (!names[i].empty())
            continue;
        size_t &number = nextNumber.try_emplace(caseFolded(bases[i]), 2).first->second;
        for (;;) {
            std::string name = fittedFileName(bases[i], '-' + std::to_string(number++), dialogs[i].name);
            if (taken.insert(caseFolded(name)).second) {
                names[i] = std::move(name);
                break;
            }
        }
    }
    return names;
}

} // namespace kvf
