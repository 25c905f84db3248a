#pragma once
// The editor's commands as plain data, without a window: each menu item in its menu's order
// with the separators in their places (its name, caption with access key, shortcuts, picture,
// toolbar button and hint), the toolbar's order, and the arrangements of the Align menu.
// EditorActions makes one action of each command; the main window builds its menus and its
// toolbar from these rows and runs each command's handler.
#include "Arrange.h"

#include <QKeySequence>
#include <QList>

#include <optional>
#include <vector>

// The commands of the menus. The eleven arrangements are one command, Arrange, whose rows
// carry the arrangement; Align is the Edit menu's item that opens the Align menu.
enum class Command {
    New,
    Open,
    Import,
    Save,
    SaveAs,
    Exit,
    Properties,
    Notes,
    MarkLabels,
    ShowRaster,
    ShowOrder,
    TestMask,
    CheckMask,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Duplicate,
    AddLabel,
    AddField,
    AddFrame,
    Delete,
    SelectAll,
    SetOrder,
    Align,
    Arrange,
    SizeToText,
    CentreInForm,
    Settings,
    About,
};

// The menus: the menu bar's five and the Edit menu's Align submenu.
enum class CommandMenu { File, View, Edit, Tools, Help, Align };

// The translation context of a menu's captions ("FileMenu", ...): each menu is a context of its
// own, so that a translation's access keys can be told apart menu by menu.
const char *MenuContext(CommandMenu menu);

// One menu item, or a separator (no command, no caption). Caption and hint are English source
// texts, of the menu's context and of "Toolbar".
struct CommandRow
{
    CommandMenu menu;
    std::optional<Command> command;
    const char *name;
    const char *caption = nullptr;
    QList<QKeySequence> shortcuts = {};
    // The picture ":/icons/NAME.xpm" (and NAME@2x.png for screens that scale by 2, and the
    // variants for a dark palette in ":/icons/dark/"; see CommandPicture).
    const char *picture = nullptr;
    // The toolbar button that shows the command, and the hint the button shows.
    const char *buttonName = nullptr;
    const char *hint = nullptr;
    bool checkable = false;
    std::optional<Arrangement> arrangement = std::nullopt;
    // The menu the item opens instead of running a command.
    std::optional<CommandMenu> submenu = std::nullopt;
};

// Every row of every menu, each menu's rows in their order.
const std::vector<CommandRow> &CommandTable();
// The row of a command that is not an arrangement.
const CommandRow &CommandRowOf(Command command);

// The toolbar, left to right: a command's button, or a separator named by separatorName.
struct ToolbarSlot
{
    std::optional<Command> command;
    const char *separatorName = nullptr;
};
const std::vector<ToolbarSlot> &ToolbarLayout();

// The arrangements as commands, in the order of the Align menu, which shows them first: the
// menu item's name, its caption with the access key, its shortcut, and the name of the step
// that it makes.
struct ArrangeCommand
{
    Arrangement arrangement;
    const char *name;
    const char *caption;
    QKeySequence shortcut;
    const char *step;
};
const std::vector<ArrangeCommand> &ArrangeCommands();
// The arrangement's row of ArrangeCommands.
const ArrangeCommand &ArrangeCommandOf(Arrangement arrangement);
