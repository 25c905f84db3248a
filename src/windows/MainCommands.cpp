/*
 * Holds one table of the main window's commands, from which menus and toolbar can be set up. A row
 * gives a command's menu, name, caption, keys, toolbar button and the rules that enable or check
 * it, and beside the row stands the window's method that carries it out. The table is built on the
 * first call of MainCommands and shared from then on; MainCommandRows hands out copies of the rows
 * without the methods. The order of the rows matters, as comments in the table tie entries to
 * their places in the menus.
 */
#include "MainCommands.h"

#include "u_Main.h"

#include <QCoreApplication>

// The reference stays valid until the program ends, and later calls return the same table. A
// command with both a menu entry and a button is a single row with a single method, so New behaves
// alike from either. The method's name does not tell whether there is a button: Cut, Copy and
// Paste name tbtn methods, yet their rows set none.
const std::vector<MainCommand> &MainCommands()
{
    using M = CommandMenu;
    using W = TfrmMain;
    using namespace rules;
    // A lambda called on the spot fills the table, since the arrangements have to be added in a
    // loop and the finished table is const. The language runs this once, even if several threads
    // make the first call together. The texts must therefore not be translated here:
    // QT_TRANSLATE_NOOP only marks them for the translation tools and leaves the source text, to
    // be looked up later under the same context, such as "FileMenu".
    static const std::vector<MainCommand> table = [] {
        // Button numbers and dividers share one count from 0 to 14, each used once, and it does
        // not follow the rows: Undo has 4 but stands below Properties with 7. The divider
        // sepHistory has 6, between Redo with 5 and Properties. A new button in the middle means
        // renumbering those after it, dividers included. Keys must stay distinct too, because Qt
        // triggers neither of two enabled actions that share a shortcut in the same window. Rows
        // without a caption, such as N3, are separators; their numbers say nothing about their
        // order.
        std::vector<MainCommand> rows{
            {Row(M::File, "optNew", QT_TRANSLATE_NOOP("FileMenu", "&New"))
                 .keys({Qt::CTRL | Qt::Key_N})
                 .button("new", "tbtnNew", 0, QT_TRANSLATE_NOOP("Toolbar", "New KVF file")),
             &W::tbtnNewClick},
            {Row(M::File, "optOpen", QT_TRANSLATE_NOOP("FileMenu", "&Open"))
                 .keys({Qt::CTRL | Qt::Key_O})
                 .button("open", "tbtnOpen", 1, QT_TRANSLATE_NOOP("Toolbar", "Open KVF file")),
             &W::tbtnOpenClick},
            {Row(M::File, "optImport", QT_TRANSLATE_NOOP("FileMenu", "&Import dialog...")).keys({Qt::CTRL | Qt::Key_I}),
             &W::optImportClick},
            {Row(M::File, "N3")},
            {Row(M::File, "optSave", QT_TRANSLATE_NOOP("FileMenu", "&Save"))
                 .keys({Qt::CTRL | Qt::Key_S})
                 .button("save", "tbtnSave", 2, QT_TRANSLATE_NOOP("Toolbar", "Save KVF file"))
                 .when(canSave),
             &W::tbtnSaveClick},
            {Row(M::File, "optSaveAs1", QT_TRANSLATE_NOOP("FileMenu", "&Save as..."))
                 .button("saveas", "tbtnSaveAs", 3, QT_TRANSLATE_NOOP("Toolbar", "Save as...")),
             &W::tbtnSaveAsClick},
            {Row(M::File, "optExportPicture", QT_TRANSLATE_NOOP("FileMenu", "Export &picture...")),
             &W::optExportPictureClick},
            {Row(M::File, "N5")},
            // The recent files follow this separator.
            {Row(M::File, "N1")},
            {Row(M::File, "optExit", QT_TRANSLATE_NOOP("FileMenu", "E&xit")), &W::optExitClick},

            {Row(M::View, "optProperties", QT_TRANSLATE_NOOP("ViewMenu", "&Properties"))
                 .keys({Qt::SHIFT | Qt::Key_F10})
                 .button("properties", "tbtnProperties", 7, QT_TRANSLATE_NOOP("Toolbar", "View / Edit properties")),
             &W::tbtnPropertiesClick},
            {Row(M::View, "optNotes", QT_TRANSLATE_NOOP("ViewMenu", "&Notes"))
                 .keys({Qt::Key_F10})
                 .button("notes", "tbtnNotes", 8, QT_TRANSLATE_NOOP("Toolbar", "Notes / remarks")),
             &W::tbtnNotesClick},
            {Row(M::View, "N2")},
            {Row(M::View, "optMarkLabels", QT_TRANSLATE_NOOP("ViewMenu", "&Mark labels"))
                 .keys({Qt::CTRL | Qt::Key_M})
                 .checkedWhen(markingLabels),
             &W::optMarkLabelsClick},
            {Row(M::View, "optShowRaster", QT_TRANSLATE_NOOP("ViewMenu", "Show ra&ster")).checkedWhen(showingRaster),
             &W::optShowRasterClick},
            {Row(M::View, "optShowOrder", QT_TRANSLATE_NOOP("ViewMenu", "Show &order")).checkedWhen(showingOrder),
             &W::optShowOrderClick},
            {Row(M::View, "optBackground", QT_TRANSLATE_NOOP("ViewMenu", "&Background picture...")),
             &W::optBackgroundClick},
            {Row(M::View, "N11")},
            {Row(M::View, "optZoomIn", QT_TRANSLATE_NOOP("ViewMenu", "Zoom &in"))
                 .keys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal})
                 .when(canZoomIn),
             &W::optZoomInClick},
            {Row(M::View, "optZoomOut", QT_TRANSLATE_NOOP("ViewMenu", "Zoom o&ut"))
                 .keys({Qt::CTRL | Qt::Key_Minus})
                 .when(canZoomOut),
             &W::optZoomOutClick},
            {Row(M::View, "optActualSize", QT_TRANSLATE_NOOP("ViewMenu", "&Actual size"))
                 .keys({Qt::CTRL | Qt::Key_0})
                 .when(zoomed),
             &W::optActualSizeClick},
            {Row(M::View, "N9")},
            {Row(M::View, "optTestMask", QT_TRANSLATE_NOOP("ViewMenu", "&Test mask")).keys({Qt::CTRL | Qt::Key_T}),
             &W::optTestMaskClick},
            {Row(M::View, "optCheckMask", QT_TRANSLATE_NOOP("ViewMenu", "Chec&k mask")).keys({Qt::CTRL | Qt::Key_K}),
             &W::optCheckMaskClick},

            {Row(M::Edit, "optUndo", QT_TRANSLATE_NOOP("EditMenu", "&Undo"))
                 .keys({Qt::CTRL | Qt::Key_Z})
                 .button("undo", "tbtnUndo", 4, QT_TRANSLATE_NOOP("Toolbar", "Undo"))
                 .when(canUndo)
                 .naming(HistoryStep::Undo),
             &W::tbtnUndoClick},
            {Row(M::Edit, "optRedo", QT_TRANSLATE_NOOP("EditMenu", "R&edo"))
                 .keys({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z})
                 .button("redo", "tbtnRedo", 5, QT_TRANSLATE_NOOP("Toolbar", "Redo"))
                 .when(canRedo)
                 .naming(HistoryStep::Redo),
             &W::tbtnRedoClick},
            {Row(M::Edit, "N6")},
            {Row(M::Edit, "optCut", QT_TRANSLATE_NOOP("EditMenu", "Cu&t")).keys({Qt::CTRL | Qt::Key_X}).when(anySelected),
             &W::tbtnCutClick},
            {Row(M::Edit, "optCopy", QT_TRANSLATE_NOOP("EditMenu", "&Copy")).keys({Qt::CTRL | Qt::Key_C}).when(anySelected),
             &W::tbtnCopyClick},
            {Row(M::Edit, "optPaste", QT_TRANSLATE_NOOP("EditMenu", "&Paste")).keys({Qt::CTRL | Qt::Key_V}),
             &W::tbtnPasteClick},
            {Row(M::Edit, "optDuplicate", QT_TRANSLATE_NOOP("EditMenu", "Dupl&icate"))
                 .keys({Qt::CTRL | Qt::Key_D})
                 .when(anySelected),
             &W::optDuplicateClick},
            {Row(M::Edit, "N7")},
            {Row(M::Edit, "optAddLabel", QT_TRANSLATE_NOOP("EditMenu", "Add a &label"))
                 .keys({Qt::CTRL | Qt::Key_L})
                 .button("label", "tbtnAddLabel", 10, QT_TRANSLATE_NOOP("Toolbar", "Add a label")),
             &W::tbtnAddLabelClick},
            {Row(M::Edit, "optAddField", QT_TRANSLATE_NOOP("EditMenu", "Add a &field"))
                 .keys({Qt::CTRL | Qt::Key_F})
                 .button("field", "tbtnAddField", 11, QT_TRANSLATE_NOOP("Toolbar", "Add a field")),
             &W::tbtnAddFieldClick},
            {Row(M::Edit, "optAddFrame", QT_TRANSLATE_NOOP("EditMenu", "Add a f&rame"))
                 .keys({Qt::CTRL | Qt::Key_R})
                 .button("frame", "tbtnAddFrame", 12, QT_TRANSLATE_NOOP("Toolbar", "Add a frame")),
             &W::tbtnAddFrameClick},
            {Row(M::Edit, "N4")},
            {Row(M::Edit, "optDelete", QT_TRANSLATE_NOOP("EditMenu", "&Delete"))
                 .keys({Qt::Key_Delete})
                 .button("delete", "tbtnDelete", 14, QT_TRANSLATE_NOOP("Toolbar", "Delete the control"))
                 .when(canDelete),
             &W::tbtnDeleteClick},
            {Row(M::Edit, "optSelectAll", QT_TRANSLATE_NOOP("EditMenu", "Select &all"))
                 .keys({Qt::CTRL | Qt::Key_A})
                 .when(anyItems),
             &W::optSelectAllClick},
            {Row(M::Edit, "optSetOrder", QT_TRANSLATE_NOOP("EditMenu", "Set &order"))
                 .keys({Qt::CTRL | Qt::SHIFT | Qt::Key_O})
                 .when(canOrder)
                 .checkedWhen(pickingOrder),
             &W::optSetOrderClick},
            {Row(M::Edit, "optOrderByPosition", QT_TRANSLATE_NOOP("EditMenu", "Order &by position"))
                 .keys({Qt::CTRL | Qt::SHIFT | Qt::Key_P})
                 .when(severalItems),
             &W::optOrderByPositionClick},
            {Row(M::Edit, "optSelectFrameContents", QT_TRANSLATE_NOOP("EditMenu", "Select frame co&ntents"))
                 .keys({Qt::CTRL | Qt::SHIFT | Qt::Key_A})
                 .when(frameSelected),
             &W::optSelectFrameContentsClick},
            {Row(M::Edit, "N8")},
            // The Align submenu ends the Edit menu.
            {Row(M::Edit, "optAlign", QT_TRANSLATE_NOOP("EditMenu", "Ali&gn")).when(anySelected).opens(M::Align)},
        };
        // The arrangements open the Align menu.
        for (const ArrangeCommand &a : ArrangeCommands()) {
            // Name, caption and arrangement come from ArrangeCommands, so an arrangement added
            // there gets its menu row without a change here. They share one enabling rule,
            // canArrange, unlike Size to text and Centre in form further down, which have rules of
            // their own.
            ActionRow row = Row(M::Align, a.name, a.caption).arranging(a.arrangement).when(canArrange);
            // An arrangement may have no shortcut; its row then gets no key at all instead of an
            // empty one.
            if (!a.shortcut.isEmpty())
                row.keys({a.shortcut});
            // No method is given: the row carries its arrangement, and that is what tells these
            // commands apart. The Align row that opens the submenu has no method either.
            rows.push_back({row});
        }
        // Appended only after the loop, so that N10 comes between the arrangements and the two
        // remaining Align commands. Put into the first list, these rows would stand above the
        // arrangements. The toolbar dividers can come last because their numbers, not their rows,
        // give their places. Settings has a picture but no button, so it takes no number in the
        // toolbar's count.
        rows.insert(rows.end(), {
            {Row(M::Align, "N10")},
            {Row(M::Align, "optSizeToText", QT_TRANSLATE_NOOP("AlignMenu", "Size to te&xt")).when(canSizeToText),
             &W::optSizeToTextClick},
            {Row(M::Align, "optCentreInForm", QT_TRANSLATE_NOOP("AlignMenu", "Centre in &form")).when(anySelected),
             &W::optCentreInFormClick},
            {Row(M::Tools, "optSettings", QT_TRANSLATE_NOOP("ToolsMenu", "&Settings"))
                 .keys({Qt::Key_F12})
                 .withPicture("settings"),
             &W::optSettingsClick},
            {Row(M::Help, "optGuide", QT_TRANSLATE_NOOP("HelpMenu", "&User's guide")), &W::optGuideClick},
            {Row(M::Help, "optAbout", QT_TRANSLATE_NOOP("HelpMenu", "&About...")).keys({Qt::Key_F1}), &W::optAboutClick},
            // The toolbar's dividers between its groups of buttons.
            {ToolbarSeparator("sepHistory", 6)},
            {ToolbarSeparator("sepViews", 9)},
            {ToolbarSeparator("sepItems", 13)},
        });
        return rows;
    }();
    return table;
}

// Each call builds a new vector that belongs to the caller, so changing it leaves the shared table
// alone.
std::vector<ActionRow> MainCommandRows()
{
    std::vector<ActionRow> rows;
    // Nothing is filtered out: separators, the row that opens Align and the toolbar dividers are
    // copied too. Entry i of the result therefore belongs to entry i of MainCommands, which still
    // has the method for it; skipping rows here would break that match.
    for (const MainCommand &command : MainCommands())
        rows.push_back(command.row);
    return rows;
}
