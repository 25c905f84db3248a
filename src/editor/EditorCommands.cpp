/*
 * Holds the editor's command tables, each built once on the first call of its function and then
 * handed out by reference for the rest of the run. CommandTable turns the rows of ArrangeCommands
 * into the first rows of the Align menu, so an arrangement's name, caption and shortcut are
 * written in one place. ArrangeCommandOf and CommandRowOf search these tables from the front and
 * return the first match. ToolbarLayout gives only the order of the buttons; their names, pictures
 * and hints stand in the command rows. Adding a command or an arrangement to its enum therefore
 * calls for a row here too, as neither lookup has a result for a value without one.
 */
#include "EditorCommands.h"

#include <algorithm>

const std::vector<ArrangeCommand> &ArrangeCommands()
{
    // The order counts: CommandTable copies these rows one after the other into the Align menu. An
    // empty {} in the shortcut's place means that the item has no key.
    static const std::vector<ArrangeCommand> commands{
        {Arrangement::LeftEdges, "optAlignLeft", "&Left edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Left,
         "Align left edges"},
        {Arrangement::RightEdges, "optAlignRight", "&Right edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Right,
         "Align right edges"},
        {Arrangement::TopEdges, "optAlignTop", "&Top edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Up, "Align top edges"},
        {Arrangement::BottomEdges, "optAlignBottom", "&Bottom edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Down,
         "Align bottom edges"},
        {Arrangement::CentreHorizontally, "optCentreHorizontally", "Centre &horizontally", {},
         "Centre horizontally"},
        {Arrangement::CentreVertically, "optCentreVertically", "Centre &vertically", {}, "Centre vertically"},
        {Arrangement::SameWidth, "optSameWidth", "Same &width", {}, "Same width"},
        {Arrangement::SameHeight, "optSameHeight", "Same h&eight", {}, "Same height"},
        {Arrangement::SameSize, "optSameSize", "Same &size", {}, "Same size"},
        {Arrangement::SpaceAcross, "optSpaceAcross", "Space &across", {}, "Space across"},
        {Arrangement::SpaceDown, "optSpaceDown", "Space &down", {}, "Space down"},
    };
    return commands;
}

const ArrangeCommand &ArrangeCommandOf(Arrangement arrangement)
{
    const auto &commands = ArrangeCommands();
    // The result is dereferenced without a test for the end, so each Arrangement value passed in
    // must have its row in the table.
    return *std::find_if(commands.begin(), commands.end(),
                         [&](const ArrangeCommand &c) { return c.arrangement == arrangement; });
}

const std::vector<CommandRow> &CommandTable()
{
    using C = Command;
    using M = CommandMenu;
    // The lambda runs once, when the static is first initialised. It lets the rows be put together
    // in several steps while the finished table stays const, so references to its rows remain
    // valid.
    static const std::vector<CommandRow> table = [] {
        // Fields left out at the end of a row take the defaults of CommandRow: a separator gives
        // just its menu, no command and its name. Rows of one menu must stand in the order in
        // which the menu shows them.
        std::vector<CommandRow> rows{
            {M::File, C::New, "optNew", "&New", {Qt::CTRL | Qt::Key_N}, "new", "tbtnNew", "New KVF file"},
            {M::File, C::Open, "optOpen", "&Open", {Qt::CTRL | Qt::Key_O}, "open", "tbtnOpen", "Open KVF file"},
            {M::File, C::Import, "optImport", "&Import dialog...", {Qt::CTRL | Qt::Key_I}},
            {M::File, std::nullopt, "N3"},
            {M::File, C::Save, "optSave", "&Save", {Qt::CTRL | Qt::Key_S}, "save", "tbtnSave", "Save KVF file"},
            {M::File, C::SaveAs, "optSaveAs1", "&Save as...", {}, "saveas", "tbtnSaveAs", "Save as..."},
            {M::File, std::nullopt, "N5"},
            // The recent files follow this separator.
            {M::File, std::nullopt, "N1"},
            {M::File, C::Exit, "optExit", "E&xit"},
            {M::View, C::Properties, "optProperties", "&Properties", {Qt::SHIFT | Qt::Key_F10}, "properties",
             "tbtnProperties", "View / Edit properties"},
            {M::View, C::Notes, "optNotes", "&Notes", {Qt::Key_F10}, "notes", "tbtnNotes", "Notes / remarks"},
            {M::View, std::nullopt, "N2"},
            {M::View, C::MarkLabels, "optMarkLabels", "&Mark labels", {Qt::CTRL | Qt::Key_M}, nullptr, nullptr,
             nullptr, true},
            {M::View, C::ShowRaster, "optShowRaster", "Show ra&ster", {}, nullptr, nullptr, nullptr, true},
            {M::View, C::ShowOrder, "optShowOrder", "Show &order", {}, nullptr, nullptr, nullptr, true},
            {M::View, std::nullopt, "N9"},
            {M::View, C::TestMask, "optTestMask", "&Test mask", {Qt::CTRL | Qt::Key_T}},
            {M::View, C::CheckMask, "optCheckMask", "Chec&k mask", {Qt::CTRL | Qt::Key_K}},
            {M::Edit, C::Undo, "optUndo", "&Undo", {Qt::CTRL | Qt::Key_Z}, "undo", "tbtnUndo", "Undo"},
            {M::Edit, C::Redo, "optRedo", "R&edo", {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, "redo",
             "tbtnRedo", "Redo"},
            {M::Edit, std::nullopt, "N6"},
            {M::Edit, C::Cut, "optCut", "Cu&t", {Qt::CTRL | Qt::Key_X}},
            {M::Edit, C::Copy, "optCopy", "&Copy", {Qt::CTRL | Qt::Key_C}},
            {M::Edit, C::Paste, "optPaste", "&Paste", {Qt::CTRL | Qt::Key_V}},
            {M::Edit, C::Duplicate, "optDuplicate", "Dupl&icate", {Qt::CTRL | Qt::Key_D}},
            {M::Edit, std::nullopt, "N7"},
            {M::Edit, C::AddLabel, "optAddLabel", "Add a &label", {Qt::CTRL | Qt::Key_L}, "label", "tbtnAddLabel",
             "Add a label"},
            {M::Edit, C::AddField, "optAddField", "Add a &field", {Qt::CTRL | Qt::Key_F}, "field", "tbtnAddField",
             "Add a field"},
            {M::Edit, C::AddFrame, "optAddFrame", "Add a f&rame", {Qt::CTRL | Qt::Key_R}, "frame", "tbtnAddFrame",
             "Add a frame"},
            {M::Edit, std::nullopt, "N4"},
            {M::Edit, C::Delete, "optDelete", "&Delete", {Qt::Key_Delete}, "delete", "tbtnDelete",
             "Delete the control"},
            {M::Edit, C::SelectAll, "optSelectAll", "Select &all", {Qt::CTRL | Qt::Key_A}},
            {M::Edit, C::SetOrder, "optSetOrder", "Set &order", {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, nullptr, nullptr,
             nullptr, true},
            {M::Edit, std::nullopt, "N8"},
            // The Align submenu ends the Edit menu.
            {M::Edit, C::Align, "optAlign", "Ali&gn", {}, nullptr, nullptr, nullptr, false, std::nullopt, M::Align},
        };
        // The arrangements open the Align menu.
        for (const ArrangeCommand &a : ArrangeCommands()) {
            // Left edges gets a list of one shortcut, Centre horizontally an empty list. Without
            // the test the latter would hold one empty key sequence instead of none.
            QList<QKeySequence> shortcuts;
            if (!a.shortcut.isEmpty())
                shortcuts << a.shortcut;
            // These rows all carry the command Arrange, so only the last field, the arrangement,
            // tells them apart.
            rows.push_back({M::Align, C::Arrange, a.name, a.caption, shortcuts, nullptr, nullptr, nullptr, false,
                            a.arrangement});
        }
        // These come after the loop because the separator N10 and the two commands below it follow
        // the arrangements in the Align menu.
        rows.insert(rows.end(), {
            {M::Align, std::nullopt, "N10"},
            {M::Align, C::SizeToText, "optSizeToText", "Size to te&xt"},
            {M::Align, C::CentreInForm, "optCentreInForm", "Centre in &form"},
            {M::Tools, C::Settings, "optSettings", "&Settings", {Qt::Key_F12}, "settings"},
            {M::Help, C::About, "optAbout", "&About...", {Qt::Key_F1}},
        });
        return rows;
    }();
    return table;
}

// Meant for commands with a single row. For Arrange the search would end at the first arrangement,
// Left edges, whichever was wanted; ArrangeCommandOf looks up those.
const CommandRow &CommandRowOf(Command command)
{
    const auto &table = CommandTable();
    // Separators never match, since an empty optional is unequal to every command. The command
    // must have a row, because the end of the table is not tested for.
    return *std::find_if(table.begin(), table.end(), [&](const CommandRow &row) { return row.command == command; });
}

const std::vector<ToolbarSlot> &ToolbarLayout()
{
    using C = Command;
    // Each command listed here has a button name, a picture and a hint in its row of CommandTable,
    // and a command added here needs them as well. The order is the toolbar's own: Undo and Redo
    // come before Properties, though the Edit menu's rows follow those of the View menu.
    static const std::vector<ToolbarSlot> layout{
        {C::New},        {C::Open},      {C::Save},       {C::SaveAs},   {C::Undo},
        {C::Redo},       {std::nullopt, "ToolbarSep972"}, {C::Properties}, {C::Notes},
        {std::nullopt, "ToolbarSep973"}, {C::AddLabel},   {C::AddField}, {C::AddFrame},
        {std::nullopt, "ToolbarSep971"}, {C::Delete},
    };
    return layout;
}
