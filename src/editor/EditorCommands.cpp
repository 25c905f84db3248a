#include "EditorCommands.h"

#include <algorithm>

// The captions are source texts of their menu's context (MenuContext), the hints of
// "Toolbar" and the steps' names of "EditorCommands"; EditorActions translates them.

const char *MenuContext(CommandMenu menu)
{
    switch (menu) {
    case CommandMenu::File:
        return "FileMenu";
    case CommandMenu::View:
        return "ViewMenu";
    case CommandMenu::Edit:
        return "EditMenu";
    case CommandMenu::Tools:
        return "ToolsMenu";
    case CommandMenu::Help:
        return "HelpMenu";
    case CommandMenu::Align:
        break;
    }
    return "AlignMenu";
}

const std::vector<ArrangeCommand> &ArrangeCommands()
{
    static const std::vector<ArrangeCommand> commands{
        {Arrangement::LeftEdges, "optAlignLeft", QT_TRANSLATE_NOOP("AlignMenu", "&Left edges"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_Left, QT_TRANSLATE_NOOP("EditorCommands", "Align left edges")},
        {Arrangement::RightEdges, "optAlignRight", QT_TRANSLATE_NOOP("AlignMenu", "&Right edges"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_Right, QT_TRANSLATE_NOOP("EditorCommands", "Align right edges")},
        {Arrangement::TopEdges, "optAlignTop", QT_TRANSLATE_NOOP("AlignMenu", "&Top edges"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_Up, QT_TRANSLATE_NOOP("EditorCommands", "Align top edges")},
        {Arrangement::BottomEdges, "optAlignBottom", QT_TRANSLATE_NOOP("AlignMenu", "&Bottom edges"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_Down, QT_TRANSLATE_NOOP("EditorCommands", "Align bottom edges")},
        {Arrangement::CentreHorizontally, "optCentreHorizontally",
         QT_TRANSLATE_NOOP("AlignMenu", "Centre &horizontally"), {},
         QT_TRANSLATE_NOOP("EditorCommands", "Centre horizontally")},
        {Arrangement::CentreVertically, "optCentreVertically", QT_TRANSLATE_NOOP("AlignMenu", "Centre &vertically"),
         {}, QT_TRANSLATE_NOOP("EditorCommands", "Centre vertically")},
        {Arrangement::SameWidth, "optSameWidth", QT_TRANSLATE_NOOP("AlignMenu", "Same &width"), {},
         QT_TRANSLATE_NOOP("EditorCommands", "Same width")},
        {Arrangement::SameHeight, "optSameHeight", QT_TRANSLATE_NOOP("AlignMenu", "Same h&eight"), {},
         QT_TRANSLATE_NOOP("EditorCommands", "Same height")},
        {Arrangement::SameSize, "optSameSize", QT_TRANSLATE_NOOP("AlignMenu", "Same &size"), {},
         QT_TRANSLATE_NOOP("EditorCommands", "Same size")},
        {Arrangement::SpaceAcross, "optSpaceAcross", QT_TRANSLATE_NOOP("AlignMenu", "Space &across"), {},
         QT_TRANSLATE_NOOP("EditorCommands", "Space across")},
        {Arrangement::SpaceDown, "optSpaceDown", QT_TRANSLATE_NOOP("AlignMenu", "Space &down"), {},
         QT_TRANSLATE_NOOP("EditorCommands", "Space down")},
    };
    return commands;
}

const ArrangeCommand &ArrangeCommandOf(Arrangement arrangement)
{
    const auto &commands = ArrangeCommands();
    return *std::find_if(commands.begin(), commands.end(),
                         [&](const ArrangeCommand &c) { return c.arrangement == arrangement; });
}

const std::vector<CommandRow> &CommandTable()
{
    using C = Command;
    using M = CommandMenu;
    static const std::vector<CommandRow> table = [] {
        std::vector<CommandRow> rows{
            {M::File, C::New, "optNew", QT_TRANSLATE_NOOP("FileMenu", "&New"), {Qt::CTRL | Qt::Key_N}, "new",
             "tbtnNew", QT_TRANSLATE_NOOP("Toolbar", "New KVF file")},
            {M::File, C::Open, "optOpen", QT_TRANSLATE_NOOP("FileMenu", "&Open"), {Qt::CTRL | Qt::Key_O}, "open",
             "tbtnOpen", QT_TRANSLATE_NOOP("Toolbar", "Open KVF file")},
            {M::File, C::Import, "optImport", QT_TRANSLATE_NOOP("FileMenu", "&Import dialog..."),
             {Qt::CTRL | Qt::Key_I}},
            {M::File, std::nullopt, "N3"},
            {M::File, C::Save, "optSave", QT_TRANSLATE_NOOP("FileMenu", "&Save"), {Qt::CTRL | Qt::Key_S}, "save",
             "tbtnSave", QT_TRANSLATE_NOOP("Toolbar", "Save KVF file")},
            {M::File, C::SaveAs, "optSaveAs1", QT_TRANSLATE_NOOP("FileMenu", "&Save as..."), {}, "saveas",
             "tbtnSaveAs", QT_TRANSLATE_NOOP("Toolbar", "Save as...")},
            {M::File, std::nullopt, "N5"},
            // The recent files follow this separator.
            {M::File, std::nullopt, "N1"},
            {M::File, C::Exit, "optExit", QT_TRANSLATE_NOOP("FileMenu", "E&xit")},
            {M::View, C::Properties, "optProperties", QT_TRANSLATE_NOOP("ViewMenu", "&Properties"),
             {Qt::SHIFT | Qt::Key_F10}, "properties", "tbtnProperties",
             QT_TRANSLATE_NOOP("Toolbar", "View / Edit properties")},
            {M::View, C::Notes, "optNotes", QT_TRANSLATE_NOOP("ViewMenu", "&Notes"), {Qt::Key_F10}, "notes",
             "tbtnNotes", QT_TRANSLATE_NOOP("Toolbar", "Notes / remarks")},
            {M::View, std::nullopt, "N2"},
            {M::View, C::MarkLabels, "optMarkLabels", QT_TRANSLATE_NOOP("ViewMenu", "&Mark labels"),
             {Qt::CTRL | Qt::Key_M}, nullptr, nullptr, nullptr, true},
            {M::View, C::ShowRaster, "optShowRaster", QT_TRANSLATE_NOOP("ViewMenu", "Show ra&ster"), {}, nullptr,
             nullptr, nullptr, true},
            {M::View, C::ShowOrder, "optShowOrder", QT_TRANSLATE_NOOP("ViewMenu", "Show &order"), {}, nullptr,
             nullptr, nullptr, true},
            {M::View, std::nullopt, "N9"},
            {M::View, C::TestMask, "optTestMask", QT_TRANSLATE_NOOP("ViewMenu", "&Test mask"),
             {Qt::CTRL | Qt::Key_T}},
            {M::View, C::CheckMask, "optCheckMask", QT_TRANSLATE_NOOP("ViewMenu", "Chec&k mask"),
             {Qt::CTRL | Qt::Key_K}},
            {M::Edit, C::Undo, "optUndo", QT_TRANSLATE_NOOP("EditMenu", "&Undo"), {Qt::CTRL | Qt::Key_Z}, "undo",
             "tbtnUndo", QT_TRANSLATE_NOOP("Toolbar", "Undo")},
            {M::Edit, C::Redo, "optRedo", QT_TRANSLATE_NOOP("EditMenu", "R&edo"),
             {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, "redo", "tbtnRedo",
             QT_TRANSLATE_NOOP("Toolbar", "Redo")},
            {M::Edit, std::nullopt, "N6"},
            {M::Edit, C::Cut, "optCut", QT_TRANSLATE_NOOP("EditMenu", "Cu&t"), {Qt::CTRL | Qt::Key_X}},
            {M::Edit, C::Copy, "optCopy", QT_TRANSLATE_NOOP("EditMenu", "&Copy"), {Qt::CTRL | Qt::Key_C}},
            {M::Edit, C::Paste, "optPaste", QT_TRANSLATE_NOOP("EditMenu", "&Paste"), {Qt::CTRL | Qt::Key_V}},
            {M::Edit, C::Duplicate, "optDuplicate", QT_TRANSLATE_NOOP("EditMenu", "Dupl&icate"),
             {Qt::CTRL | Qt::Key_D}},
            {M::Edit, std::nullopt, "N7"},
            {M::Edit, C::AddLabel, "optAddLabel", QT_TRANSLATE_NOOP("EditMenu", "Add a &label"),
             {Qt::CTRL | Qt::Key_L}, "label", "tbtnAddLabel", QT_TRANSLATE_NOOP("Toolbar", "Add a label")},
            {M::Edit, C::AddField, "optAddField", QT_TRANSLATE_NOOP("EditMenu", "Add a &field"),
             {Qt::CTRL | Qt::Key_F}, "field", "tbtnAddField", QT_TRANSLATE_NOOP("Toolbar", "Add a field")},
            {M::Edit, C::AddFrame, "optAddFrame", QT_TRANSLATE_NOOP("EditMenu", "Add a f&rame"),
             {Qt::CTRL | Qt::Key_R}, "frame", "tbtnAddFrame", QT_TRANSLATE_NOOP("Toolbar", "Add a frame")},
            {M::Edit, std::nullopt, "N4"},
            {M::Edit, C::Delete, "optDelete", QT_TRANSLATE_NOOP("EditMenu", "&Delete"), {Qt::Key_Delete}, "delete",
             "tbtnDelete", QT_TRANSLATE_NOOP("Toolbar", "Delete the control")},
            {M::Edit, C::SelectAll, "optSelectAll", QT_TRANSLATE_NOOP("EditMenu", "Select &all"),
             {Qt::CTRL | Qt::Key_A}},
            {M::Edit, C::SetOrder, "optSetOrder", QT_TRANSLATE_NOOP("EditMenu", "Set &order"),
             {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, nullptr, nullptr, nullptr, true},
            {M::Edit, std::nullopt, "N8"},
            // The Align submenu ends the Edit menu.
            {M::Edit, C::Align, "optAlign", QT_TRANSLATE_NOOP("EditMenu", "Ali&gn"), {}, nullptr, nullptr, nullptr,
             false, std::nullopt, M::Align},
        };
        // The arrangements open the Align menu.
        for (const ArrangeCommand &a : ArrangeCommands()) {
            QList<QKeySequence> shortcuts;
            if (!a.shortcut.isEmpty())
                shortcuts << a.shortcut;
            rows.push_back({M::Align, C::Arrange, a.name, a.caption, shortcuts, nullptr, nullptr, nullptr, false,
                            a.arrangement});
        }
        rows.insert(rows.end(), {
            {M::Align, std::nullopt, "N10"},
            {M::Align, C::SizeToText, "optSizeToText", QT_TRANSLATE_NOOP("AlignMenu", "Size to te&xt")},
            {M::Align, C::CentreInForm, "optCentreInForm", QT_TRANSLATE_NOOP("AlignMenu", "Centre in &form")},
            {M::Tools, C::Settings, "optSettings", QT_TRANSLATE_NOOP("ToolsMenu", "&Settings"), {Qt::Key_F12},
             "settings"},
            {M::Help, C::About, "optAbout", QT_TRANSLATE_NOOP("HelpMenu", "&About..."), {Qt::Key_F1}},
        });
        return rows;
    }();
    return table;
}
const CommandRow &CommandRowOf(Command command)
{
    const auto &table = CommandTable();
    return *std::find_if(table.begin(), table.end(), [&](const CommandRow &row) { return row.command == command; });
}

const std::vector<ToolbarSlot> &ToolbarLayout()
{
    using C = Command;
    static const std::vector<ToolbarSlot> layout{
        {C::New},        {C::Open},      {C::Save},       {C::SaveAs},   {C::Undo},
        {C::Redo},       {std::nullopt, "ToolbarSep972"}, {C::Properties}, {C::Notes},
        {std::nullopt, "ToolbarSep973"}, {C::AddLabel},   {C::AddField}, {C::AddFrame},
        {std::nullopt, "ToolbarSep971"}, {C::Delete},
    };
    return layout;
}
