#pragma once
// The main window's menu bar and toolbar, built from its command table (MainCommands) and the
// commands' actions: the menus in their order with their separators, the Align submenu, the
// toolbar's buttons and dividers in their places; the command keys, claimed whichever control
// of the window has the focus; and menus without doubled access keys or separators.
#include "MainCommands.h"

#include <functional>

class EditorActions;
class QEvent;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class TToolWindow;

struct MainMenus
{
    QMenu *file = nullptr, *view = nullptr, *edit = nullptr, *tools = nullptr, *help = nullptr;
    QMenu *align = nullptr; // the Edit menu's submenu
};

// Fills the menu bar; each command's action triggers the slot handlerOf gives for its row.
MainMenus BuildMenus(QMenuBar *bar, const EditorActions &actions,
                     const std::function<std::function<void()>(const MainCommand &)> &handlerOf);
// The toolbar's buttons and dividers, left to right.
void BuildToolbar(TToolWindow &toolbar, const EditorActions &actions);

// No separator at the top or the bottom of a menu, and of several in a row only the first; where
// two items carry the same access key, the later one takes the first letter or digit of its
// caption that is still free in the menu.
void TidyMenu(QMenu *menu);

// A key of the command table is claimed for the command, whichever control of window has the
// focus: its ShortcutOverride is accepted, so that neither the control nor Qt's own shortcut
// handling acts on it, and the command runs on the key press that follows, once. A disabled
// command swallows its key; whether it is disabled, its rule says as state stands at the key.
// True when the event was the command's.
bool ClaimCommandKey(const QWidget *window, const EditorActions &actions, const CommandState &state, QObject *watched,
                     QEvent *event);
