/*
 * Holds the fixed table of the arrangements' commands and the translation context that belongs to
 * each menu. The texts are kept untranslated: QT_TRANSLATE_NOOP only marks them for extraction,
 * and the translation is looked up later by context and source text together. The context written
 * in a table entry must therefore be the one that MenuContext returns for the menu, or the lookup
 * falls back to the source text.
 */
#include "EditorCommands.h"

#include <algorithm>

// The captions are source texts of their menu's context (MenuContext), the hints of
// "Toolbar" and the steps' names of "EditorCommands"; EditorActions translates them.

const char *MenuContext(CommandMenu menu)
{
    // Without a default, a compiler that checks switches over enums can report a menu that is
    // added but not handled. Align leaves the switch to reach the final return, which also gives
    // the function a result for a value outside the enumerators.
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
    case CommandMenu::Toolbar:
        return "Toolbar";
    case CommandMenu::Align:
        break;
    }
    return "AlignMenu";
}

const std::vector<ArrangeCommand> &ArrangeCommands()
{
    // Built on the first call and kept until the program ends, so references to the table and its
    // entries stay valid. The letters after the ampersands are the menu's access keys and are all
    // different: "Same h&eight" uses E because "Centre &horizontally" has H. A new entry needs a
    // letter that is still free. The four edge commands have Ctrl+Shift with the arrow key of
    // their side; entries with {} have no shortcut.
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
    // The result of the search is dereferenced directly, so each Arrangement passed in must have
    // an entry in the table; a new enumerator needs its entry before it is used here. LeftEdges is
    // found at the first entry, SpaceDown at the last. The reference returned points into the
    // static table, not to a copy.
    return *std::find_if(commands.begin(), commands.end(),
                         [&](const ArrangeCommand &c) { return c.arrangement == arrangement; });
}
