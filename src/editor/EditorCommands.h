#pragma once
// The editor's commands as plain data, without a window: what a row of a command table holds
// (its name, caption with access key, shortcuts, picture, toolbar button and hint, and the rules
// of its state), and the arrangements of the Align menu. The main window's table (MainCommands)
// holds a row for each of its commands with its handler; EditorActions makes their actions.
#include "Arrange.h"
#include "CommandRules.h"

#include <QKeySequence>
#include <QList>

#include <optional>
#include <vector>

// The menus: the menu bar's five and the Edit menu's Align submenu; the toolbar holds no menu of
// its own, only its separators are rows of it.
enum class CommandMenu { File, View, Edit, Tools, Help, Align, Toolbar };

// The translation context of a menu's captions ("FileMenu", ...): each menu is a context of its
// own, so that a translation's access keys can be told apart menu by menu.
const char *MenuContext(CommandMenu menu);

// Undo and Redo name the step they would take.
enum class HistoryStep { None, Undo, Redo };

// One command as its menu item, its toolbar button and its action show it, or a separator of a
// menu or of the toolbar (no caption). Caption and hint are English source texts, of the menu's
// context and of "Toolbar". Rows are written as a chain: Row(menu, name, caption).keys(...)...
struct ActionRow
{
    CommandMenu menu = CommandMenu::File;
    const char *name = nullptr;
    const char *caption = nullptr;
    QList<QKeySequence> shortcuts;
    // The picture ":/icons/NAME.xpm" (and NAME@2x.png for screens that scale by 2, and the
    // variants for a dark palette in ":/icons/dark/"; see CommandPicture).
    const char *picture = nullptr;
    // The toolbar button that shows the command, its place on the toolbar (left to right; a
    // toolbar separator has one too) and the hint the button shows.
    const char *buttonName = nullptr;
    int toolbarSlot = -1;
    const char *hint = nullptr;
    // When it can run (none: always), and for a checkable command when it is checked.
    CommandRule enabled = nullptr;
    CommandRule checked = nullptr;
    std::optional<Arrangement> arrangement;
    // The menu the item opens instead of running a command.
    std::optional<CommandMenu> submenu;
    HistoryStep step = HistoryStep::None;

    bool isSeparator() const { return !caption; }

    ActionRow &keys(QList<QKeySequence> k) { shortcuts = std::move(k); return *this; }
    ActionRow &button(const char *picture_, const char *name_, int slot, const char *hint_)
    {
        picture = picture_;
        buttonName = name_;
        toolbarSlot = slot;
        hint = hint_;
        return *this;
    }
    ActionRow &withPicture(const char *picture_) { picture = picture_; return *this; }
    ActionRow &when(CommandRule rule) { enabled = rule; return *this; }
    ActionRow &checkedWhen(CommandRule rule) { checked = rule; return *this; }
    ActionRow &arranging(Arrangement a) { arrangement = a; return *this; }
    ActionRow &opens(CommandMenu menu_) { submenu = menu_; return *this; }
    ActionRow &naming(HistoryStep step_) { step = step_; return *this; }
};

// A command's row; a separator's is Row(menu, name).
inline ActionRow Row(CommandMenu menu, const char *name, const char *caption = nullptr)
{
    ActionRow row;
    row.menu = menu;
    row.name = name;
    row.caption = caption;
    return row;
}
// A separator of the toolbar at its place.
inline ActionRow ToolbarSeparator(const char *name, int slot)
{
    ActionRow row = Row(CommandMenu::Toolbar, name);
    row.toolbarSlot = slot;
    return row;
}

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
