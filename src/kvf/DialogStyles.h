#pragma once
// What a mask keeps of a control's styles: the styles the statement a mask writes for a label,
// a field or a frame sets, and of an imported control, the styles, extended styles, help id and
// id it carries that its item does not keep, named as the system's headers name them.
#include "kvf/DialogValues.h"
#include "kvf/Layout.h"
#include "kvf/ScriptEvaluator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvf::rc {

// The styles that decide what a control is.
constexpr uint32_t kStaticTypeMask = 0x1F;
constexpr uint32_t kButtonTypeMask = 0xF;
constexpr uint32_t kGroupBoxStyle = 0x7;
constexpr uint32_t kReadOnlyStyle = 0x800;

constexpr uint32_t kChildStyle = 0x40000000;   // WS_CHILD
constexpr uint32_t kVisibleStyle = 0x10000000; // WS_VISIBLE
constexpr uint32_t kBorderStyle = 0x00800000;  // WS_BORDER
constexpr uint32_t kGroupStyle = 0x00020000;   // WS_GROUP
constexpr uint32_t kTabStopStyle = 0x00010000; // WS_TABSTOP
constexpr uint32_t kEveryControl = kChildStyle | kVisibleStyle;

// The styles of a window class: their prefix, and the fields of several bits that hold one value
// (a static's type, a button's alignment) rather than flags.
struct StyleFamily
{
    std::string_view prefix;
    std::array<uint32_t, 3> fields;
};

// A control's style as a mask's item keeps it.
struct KeptStyle
{
    const StyleFamily *family;
    uint32_t implied; // what the statement sets without a style written: WS_CHILD | WS_VISIBLE and its own
    uint32_t mask;    // what the statement a mask writes for the item sets
    // What changes nothing among labels, fields and frames, and is not named either way:
    // WS_CHILD, which every control has; WS_GROUP, which begins a group for the arrow keys, and
    // matters for buttons alone; WS_TABSTOP on a label or frame, which never takes the focus.
    uint32_t ignored;
};

KeptStyle LabelStyle(Alignment alignment, uint32_t implied);
KeptStyle FieldStyle(bool readOnly, uint32_t implied);
KeptStyle FrameStyle(uint32_t implied);

// A style's name among those of prefix, or its value in hex.
std::string StyleName(std::string_view prefix, uint32_t value);

// The styles a control has (style over what its statement implies) and its mask item has not, and
// those its item has and it has not ("NOT WS_TABSTOP"), by ascending bits.
std::vector<std::string> StylesNotKept(const Value &style, const KeptStyle &kept);

// The values of a control statement that a mask's item may not keep; each is none where the
// statement has no such value, and id none for a field (whose id is its name).
struct CarriedValues
{
    const Argument *style = nullptr;
    const Argument *extended = nullptr;
    const Argument *help = nullptr;
    const Argument *id = nullptr; // of a label or frame: a mask writes ID_STATIC
};

// What a control carries that its item does not keep: the styles and extended styles (a name
// that cannot be worked out named as such), and the help id and the id.
struct NotKept
{
    std::vector<std::string> styles;
    std::vector<std::string> ids;

    bool Any() const { return !styles.empty() || !ids.empty(); }
};

NotKept WhatIsNotKept(Evaluator &evaluator, const KeptStyle &kept, const CarriedValues &values);

// "LTEXT \"Name:\": the styles SS_NOTIFY, WS_BORDER and the id IDC_NAME are not kept", for a
// control named so.
std::string NotKeptMessage(const std::string &named, const NotKept &notKept);

} // namespace kvf::rc
