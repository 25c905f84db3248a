// The names of the system's headers that dialogs use, with their values.
#include "kvf/ScriptSystemNames.h"

#include <unordered_map>

namespace kvf::rc {

namespace {

// The names of the system's headers that dialogs use: the ids of the standard buttons, and the
// styles (those that decide what a control is among them). Other names of the system headers
// count 0 in a style, which changes none of the bits looked at.
struct BuiltinName
{
    // Views a string literal, so it stays valid for the whole run, and KnownName can hand it out
    // without a copy.
    std::string_view name;
    // Unsigned and 32 bits wide, so that WS_POPUP (0x80000000) and IDC_STATIC (0xFFFFFFFF) fit
    // without a sign.
    uint32_t value;
};

// The order is part of the behaviour: KnownName returns the first entry that matches, so where two
// names share a value the preferred one must stand first. BS_LEFTTEXT therefore wins over
// BS_RIGHTBUTTON (both 0x20), and BS_DEFCOMMANDLINK over BS_TYPEMASK (both 0xF). Values repeat
// freely between prefixes, which is why a search by value needs a prefix as well.
constexpr BuiltinName kBuiltinNames[] = {
    {"SS_LEFT", 0x0},           {"SS_CENTER", 0x1},        {"SS_RIGHT", 0x2},
    {"SS_ICON", 0x3},           {"SS_BLACKRECT", 0x4},     {"SS_GRAYRECT", 0x5},
    {"SS_WHITERECT", 0x6},      {"SS_BLACKFRAME", 0x7},    {"SS_GRAYFRAME", 0x8},
    {"SS_WHITEFRAME", 0x9},     {"SS_USERITEM", 0xA},      {"SS_SIMPLE", 0xB},
    {"SS_LEFTNOWORDWRAP", 0xC}, {"SS_OWNERDRAW", 0xD},     {"SS_BITMAP", 0xE},
    {"SS_ENHMETAFILE", 0xF},    {"SS_ETCHEDHORZ", 0x10},   {"SS_ETCHEDVERT", 0x11},
    {"SS_ETCHEDFRAME", 0x12},   {"SS_TYPEMASK", 0x1F},     {"SS_REALSIZECONTROL", 0x40},
    {"SS_NOPREFIX", 0x80},      {"SS_NOTIFY", 0x100},      {"SS_CENTERIMAGE", 0x200},
    {"SS_RIGHTJUST", 0x400},    {"SS_REALSIZEIMAGE", 0x800}, {"SS_SUNKEN", 0x1000},
    {"SS_EDITCONTROL", 0x2000}, {"SS_ENDELLIPSIS", 0x4000}, {"SS_PATHELLIPSIS", 0x8000},
    {"SS_WORDELLIPSIS", 0xC000}, {"SS_ELLIPSISMASK", 0xC000},
    {"ES_LEFT", 0x0},           {"ES_CENTER", 0x1},        {"ES_RIGHT", 0x2},
    {"ES_MULTILINE", 0x4},      {"ES_UPPERCASE", 0x8},     {"ES_LOWERCASE", 0x10},
    {"ES_PASSWORD", 0x20},      {"ES_AUTOVSCROLL", 0x40},  {"ES_AUTOHSCROLL", 0x80},
    {"ES_NOHIDESEL", 0x100},    {"ES_OEMCONVERT", 0x400},  {"ES_READONLY", 0x800},
    {"ES_WANTRETURN", 0x1000},  {"ES_NUMBER", 0x2000},
    {"BS_PUSHBUTTON", 0x0},     {"BS_DEFPUSHBUTTON", 0x1}, {"BS_CHECKBOX", 0x2},
    {"BS_AUTOCHECKBOX", 0x3},   {"BS_RADIOBUTTON", 0x4},   {"BS_3STATE", 0x5},
    {"BS_AUTO3STATE", 0x6},     {"BS_GROUPBOX", 0x7},      {"BS_USERBUTTON", 0x8},
    {"BS_AUTORADIOBUTTON", 0x9}, {"BS_PUSHBOX", 0xA},      {"BS_OWNERDRAW", 0xB},
    {"BS_SPLITBUTTON", 0xC},    {"BS_DEFSPLITBUTTON", 0xD}, {"BS_COMMANDLINK", 0xE},
    {"BS_DEFCOMMANDLINK", 0xF}, {"BS_TYPEMASK", 0xF},      {"BS_LEFTTEXT", 0x20},
    {"BS_RIGHTBUTTON", 0x20},   {"BS_TEXT", 0x0},          {"BS_ICON", 0x40},
    {"BS_BITMAP", 0x80},        {"BS_LEFT", 0x100},        {"BS_RIGHT", 0x200},
    {"BS_CENTER", 0x300},       {"BS_TOP", 0x400},         {"BS_BOTTOM", 0x800},
    {"BS_VCENTER", 0xC00},      {"BS_PUSHLIKE", 0x1000},   {"BS_MULTILINE", 0x2000},
    {"BS_NOTIFY", 0x4000},      {"BS_FLAT", 0x8000},
    {"WS_OVERLAPPED", 0x0},     {"WS_POPUP", 0x80000000},  {"WS_CHILD", 0x40000000},
    {"WS_MINIMIZE", 0x20000000}, {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000},
    {"WS_MAXIMIZE", 0x01000000}, {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000},
    {"WS_DLGFRAME", 0x00400000}, {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000},
    {"WS_SYSMENU", 0x00080000}, {"WS_THICKFRAME", 0x00040000}, {"WS_GROUP", 0x00020000},
    {"WS_TABSTOP", 0x00010000}, {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},
    {"WS_TILED", 0x0},          {"WS_ICONIC", 0x20000000}, {"WS_SIZEBOX", 0x00040000},
    {"WS_CHILDWINDOW", 0x40000000}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_TILEDWINDOW", 0x00CF0000},
    {"WS_POPUPWINDOW", 0x80880000},
    {"WS_EX_DLGMODALFRAME", 0x1}, {"WS_EX_NOPARENTNOTIFY", 0x4}, {"WS_EX_TOPMOST", 0x8},
    {"WS_EX_ACCEPTFILES", 0x10}, {"WS_EX_TRANSPARENT", 0x20}, {"WS_EX_MDICHILD", 0x40},
    {"WS_EX_TOOLWINDOW", 0x80}, {"WS_EX_WINDOWEDGE", 0x100}, {"WS_EX_CLIENTEDGE", 0x200},
    {"WS_EX_CONTEXTHELP", 0x400}, {"WS_EX_RIGHT", 0x1000}, {"WS_EX_LEFT", 0x0},
    {"WS_EX_RTLREADING", 0x2000}, {"WS_EX_LTRREADING", 0x0}, {"WS_EX_LEFTSCROLLBAR", 0x4000},
    {"WS_EX_RIGHTSCROLLBAR", 0x0}, {"WS_EX_CONTROLPARENT", 0x10000}, {"WS_EX_STATICEDGE", 0x20000},
    {"WS_EX_APPWINDOW", 0x40000}, {"WS_EX_LAYERED", 0x80000}, {"WS_EX_NOINHERITLAYOUT", 0x100000},
    {"WS_EX_LAYOUTRTL", 0x400000}, {"WS_EX_COMPOSITED", 0x2000000}, {"WS_EX_NOACTIVATE", 0x8000000},
    {"DS_ABSALIGN", 0x1},       {"DS_SYSMODAL", 0x2},      {"DS_3DLOOK", 0x4},
    {"DS_FIXEDSYS", 0x8},       {"DS_NOFAILCREATE", 0x10}, {"DS_LOCALEDIT", 0x20},
    {"DS_SETFONT", 0x40},       {"DS_MODALFRAME", 0x80},   {"DS_NOIDLEMSG", 0x100},
    {"DS_SETFOREGROUND", 0x200}, {"DS_CONTROL", 0x400},    {"DS_CENTER", 0x800},
    {"DS_CENTERMOUSE", 0x1000}, {"DS_CONTEXTHELP", 0x2000}, {"DS_SHELLFONT", 0x48},
    {"IDOK", 1},                {"IDCANCEL", 2},           {"IDABORT", 3},
    {"IDRETRY", 4},             {"IDIGNORE", 5},           {"IDYES", 6},
    {"IDNO", 7},                {"IDCLOSE", 8},            {"IDHELP", 9},
    {"IDTRYAGAIN", 10},         {"IDCONTINUE", 11},        {"IDC_STATIC", 0xFFFFFFFF},
};

// The index by name over kBuiltinNames, for SystemNameValue. It is built at the first call and
// lives until the program ends, so the reference stays good; the language makes the initialisation
// of a local static happen once even when threads race for it.
const std::unordered_map<std::string_view, uint32_t> &builtinNames()
{
    static const std::unordered_map<std::string_view, uint32_t> names = [] {
        std::unordered_map<std::string_view, uint32_t> all;
        // emplace leaves an existing key alone, so if a name were listed twice its first value
        // would count. The keys are views of the table's literals and copy no text.
        for (const BuiltinName &builtin : kBuiltinNames)
            all.emplace(builtin.name, builtin.value);
        return all;
    }();
    return names;
}

} // namespace

// The match is exact, case included: "ws_child" finds nothing. Callers must test whether there is
// a value, not whether it is zero, as SS_LEFT and WS_OVERLAPPED are known names whose value is 0.
std::optional<uint32_t> SystemNameValue(std::string_view name)
{
    const auto &builtins = builtinNames();
    if (const auto found = builtins.find(name); found != builtins.end())
        return found->second;
    return std::nullopt;
}

// Scans the table and not the map, since an unordered map is keyed by name and would lose the
// order that decides between names of equal value.
std::optional<std::string_view> KnownName(std::string_view prefix, uint32_t value)
{
    for (const BuiltinName &builtin : kBuiltinNames) {
        const std::string_view name = builtin.name;
        // The search for another underscore starts behind the prefix and keeps longer families
        // out: for "WS_" and 0x1, WS_EX_DLGMODALFRAME begins with the prefix but has an underscore
        // at index 5, so it is passed over; with "WS_EX_" the search starts at index 6 and the
        // name is taken. A new entry with a further underscore after its prefix would never be
        // found by that prefix. substr stops at the end of a name shorter than the prefix, which
        // then compares unequal.
        if (builtin.value == value && name.substr(0, prefix.size()) == prefix &&
            name.find('_', prefix.size()) == std::string_view::npos)
            return name;
    }
    // Combined styles are not taken apart: 0x50000000 (WS_CHILD with WS_VISIBLE) equals no single
    // entry and ends here, so a caller has to pass one flag or one type value at a time.
    return std::nullopt;
}

} // namespace kvf::rc
