#include "MainMenus.h"

#include "EditorActions.h"
#include "ToolWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>

namespace {

// The position of the character that "&" marks in a caption, or -1; "&&" is a plain "&".
qsizetype accessKeyPosition(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return i + 1;
        ++i;
    }
    return -1;
}

// Where two items of a menu carry the same access key, the later one takes the first letter
// or digit of its caption that is still free in that menu.
void tidyAccessKeys(QMenu *menu)
{
    QSet<QChar> taken;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QString caption = action->text();
        const qsizetype marked = accessKeyPosition(caption);
        if (marked < 0)
            continue;
        const QChar key = caption[marked].toUpper();
        if (!taken.contains(key)) {
            taken.insert(key);
            continue;
        }
        caption.remove(marked - 1, 1);
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&')) {
                ++i; // the second half of a plain "&&"
                continue;
            }
            const QChar candidate = caption[i].toUpper();
            if (caption[i].isLetterOrNumber() && !taken.contains(candidate)) {
                taken.insert(candidate);
                action->setText(caption.insert(i, QLatin1Char('&')));
                break;
            }
        }
    }
}

// No separator at the top or the bottom of a menu, and of several in a row only the first.
void tidySeparators(QMenu *menu)
{
    QAction *pending = nullptr;
    bool itemAbove = false;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            action->setVisible(false);
            if (itemAbove && !pending)
                pending = action;
        } else if (action->isVisible()) {
            if (pending)
                pending->setVisible(true);
            pending = nullptr;
            itemAbove = true;
        }
    }
}

void tidyMenuNow(QMenu *menu)
{
    tidySeparators(menu);
    tidyAccessKeys(menu);
}

} // namespace

void TidyMenu(QMenu *menu)
{
    tidyMenuNow(menu);
}

MainMenus BuildMenus(QMenuBar *bar, const EditorActions &actions,
                     const std::function<std::function<void()>(const MainCommand &)> &handlerOf)
{
    MainMenus built;
    const struct {
        CommandMenu id;
        QMenu *MainMenus::*menu;
        const char *name;
        const char *caption;
    } menus[] = {{CommandMenu::File, &MainMenus::file, "mnuFile", QT_TRANSLATE_NOOP("MenuBar", "&File")},
                 {CommandMenu::View, &MainMenus::view, "mnuView", QT_TRANSLATE_NOOP("MenuBar", "&View")},
                 {CommandMenu::Edit, &MainMenus::edit, "mnuEdit", QT_TRANSLATE_NOOP("MenuBar", "&Edit")},
                 {CommandMenu::Tools, &MainMenus::tools, "mnuTools", QT_TRANSLATE_NOOP("MenuBar", "&Tools")},
                 {CommandMenu::Help, &MainMenus::help, "mnuHelp", QT_TRANSLATE_NOOP("MenuBar", "&Help")},
                 {CommandMenu::Align, &MainMenus::align, "mnuAlign", QT_TRANSLATE_NOOP("EditMenu", "Ali&gn")}};
    for (const auto &m : menus) {
        // The Align menu is the Edit menu's submenu, not the menu bar's.
        QMenu *menu = m.id == CommandMenu::Align ? new QMenu(QCoreApplication::translate("EditMenu", m.caption), bar)
                                                 : bar->addMenu(QCoreApplication::translate("MenuBar", m.caption));
        menu->setObjectName(QLatin1String(m.name));
        built.*(m.menu) = menu;
    }
    const auto menuOf = [&](CommandMenu id) {
        return built.*(std::find_if(std::begin(menus), std::end(menus), [&](const auto &m) { return m.id == id; })->menu);
    };
    for (const MainCommand &command : MainCommands()) {
        const ActionRow &row = command.row;
        if (row.menu == CommandMenu::Toolbar)
            continue;
        QMenu *menu = menuOf(row.menu);
        if (row.isSeparator()) {
            menu->addSeparator()->setObjectName(QLatin1String(row.name));
            continue;
        }
        QAction *action = actions.action(row);
        menu->addAction(action);
        if (row.submenu)
            action->setMenu(menuOf(*row.submenu));
        else
            QObject::connect(action, &QAction::triggered, bar, handlerOf(command));
    }
    for (const auto &m : menus)
        TidyMenu(built.*(m.menu));
    return built;
}

void BuildToolbar(TToolWindow &toolbar, const EditorActions &actions)
{
    std::vector<const ActionRow *> placed;
    for (const MainCommand &command : MainCommands())
        if (command.row.toolbarSlot >= 0)
            placed.push_back(&command.row);
    std::sort(placed.begin(), placed.end(),
              [](const ActionRow *a, const ActionRow *b) { return a->toolbarSlot < b->toolbarSlot; });
    for (const ActionRow *row : placed) {
        if (row->isSeparator())
            toolbar.AddSeparator(QLatin1String(row->name));
        else
            toolbar.AddButton(QLatin1String(row->buttonName), actions.action(*row));
    }
}

// A key of the command table is claimed for the command, whichever control of this window
// has the focus: its ShortcutOverride is accepted here, so that neither the control nor Qt's
// own shortcut handling acts on it, and the command runs on the key press that follows, once.
// A disabled command swallows its key.
bool ClaimCommandKey(const QWidget *window, const EditorActions &actions, const CommandState &state, QObject *watched,
                     QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key->key())));
    for (const ActionRow &row : actions.rows()) {
        if (row.isSeparator() || !row.shortcuts.contains(pressed))
            continue;
        QAction *action = actions.action(row);
        event->accept();
        if (event->type() != QEvent::KeyPress)
            return true;
        // The command's rule decides as the document stands now, also in the moment before the
        // timer shows its state (a key pressed right after a change).
        const bool enabled = !row.enabled || row.enabled(state, row.arrangement);
        if (enabled != action->isEnabled())
            action->setEnabled(enabled);
        if (enabled)
            action->trigger();
        return true;
    }
    return false;
}

