// The menu bar and the floating toolbar, built from the editor's command table; each command's
// handler; the command keys; the timer and the recent-files list.
#include "u_Main.h"

#include "EditorActions.h"
#include "MainCommands.h"
#include "Guard.h"
#include "MRUFileList.h"
#include "Surface.h"
#include "ToolWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

// A command's handler as a slot: run inside the guard, after a drag in progress has ended
// and, for any other command than Set order itself, after the order mode has ended.
auto guardedCall(TfrmMain *window, const MainCommand &command)
{
    return [window, &command] {
        Guarded([&] {
            if (window->Dragging())
                window->input().release();
            if (window->OrderMode() && command.handler != &TfrmMain::optSetOrderClick)
                window->optSetOrderClick();
            if (command.row.arrangement)
                window->editor().arrange(*command.row.arrangement);
            else
                (window->*command.handler)();
        });
    };
}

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

void tidyMenu(QMenu *menu)
{
    tidySeparators(menu);
    tidyAccessKeys(menu);
}

} // namespace

void TfrmMain::createMenus()
{
    mnuMain = menuBar();
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    const struct {
        CommandMenu id;
        QMenu *TfrmMain::*menu;
        const char *name;
        const char *caption;
    } menus[] = {{CommandMenu::File, &TfrmMain::mnuFile, "mnuFile", QT_TRANSLATE_NOOP("MenuBar", "&File")},
                 {CommandMenu::View, &TfrmMain::mnuView, "mnuView", QT_TRANSLATE_NOOP("MenuBar", "&View")},
                 {CommandMenu::Edit, &TfrmMain::mnuEdit, "mnuEdit", QT_TRANSLATE_NOOP("MenuBar", "&Edit")},
                 {CommandMenu::Tools, &TfrmMain::mnuTools, "mnuTools", QT_TRANSLATE_NOOP("MenuBar", "&Tools")},
                 {CommandMenu::Help, &TfrmMain::mnuHelp, "mnuHelp", QT_TRANSLATE_NOOP("MenuBar", "&Help")},
                 {CommandMenu::Align, &TfrmMain::mnuAlign, "mnuAlign", QT_TRANSLATE_NOOP("EditMenu", "Ali&gn")}};
    for (const auto &m : menus) {
        // The Align menu is the Edit menu's submenu, not the menu bar's.
        QMenu *menu = m.id == CommandMenu::Align ? new QMenu(QCoreApplication::translate("EditMenu", m.caption), this)
                                                 : mnuMain->addMenu(QCoreApplication::translate("MenuBar", m.caption));
        menu->setObjectName(QLatin1String(m.name));
        this->*(m.menu) = menu;
    }
    const auto menuOf = [&](CommandMenu id) {
        return this->*(std::find_if(std::begin(menus), std::end(menus), [&](const auto &m) { return m.id == id; })->menu);
    };

    m_actions = new EditorActions(MainCommandRows(), this);
    for (const MainCommand &command : MainCommands()) {
        const ActionRow &row = command.row;
        if (row.menu == CommandMenu::Toolbar)
            continue;
        QMenu *menu = menuOf(row.menu);
        if (row.isSeparator()) {
            menu->addSeparator()->setObjectName(QLatin1String(row.name));
            continue;
        }
        QAction *action = m_actions->action(row);
        menu->addAction(action);
        if (row.submenu)
            action->setMenu(menuOf(*row.submenu));
        else
            connect(action, &QAction::triggered, this, guardedCall(this, command));
    }
    for (const auto &m : menus)
        tidyMenu(this->*(m.menu));

    MRUFileList = new TMRUFileList(this);
    MRUFileList->setObjectName(QStringLiteral("MRUFileList"));
    connect(MRUFileList, &TMRUFileList::EntriesRebuilt, this, [this] { tidyMenu(mnuFile); });
    connect(MRUFileList, &TMRUFileList::MRUItemClick, this,
            [this](const QString &path) { Guarded([&] { MRUFileListMRUItemClick(path); }); });
    MRUFileList->SetFileMenu(mnuFile, Action(QStringLiteral("N1")));

}

void TfrmMain::createToolbar()
{
    tlbTools = new TToolWindow(this, QStringLiteral("Brixon KVF Editor"));
    tlbTools->setObjectName(QStringLiteral("tlbTools"));
    std::vector<const ActionRow *> placed;
    for (const MainCommand &command : MainCommands())
        if (command.row.toolbarSlot >= 0)
            placed.push_back(&command.row);
    std::sort(placed.begin(), placed.end(), [](const ActionRow *a, const ActionRow *b) { return a->toolbarSlot < b->toolbarSlot; });
    for (const ActionRow *row : placed) {
        if (row->isSeparator())
            tlbTools->AddSeparator(QLatin1String(row->name));
        else
            tlbTools->AddButton(QLatin1String(row->buttonName), m_actions->action(*row));
    }
    // The unit of the numbers showReadout puts there, for screen readers.
    lblReadout = tlbTools->AddReadout(QStringLiteral("lblReadout"),
                                      QStringLiteral("-000000, -000000  000000 \u00D7 000000 px"), tr("pixels"));
}

QAction *TfrmMain::Action(const QString &name) const
{
    if (QAction *action = m_actions->action(name))
        return action;
    // A separator of a menu.
    for (QMenu *menu : findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->objectName() == name)
                return action;
    return nullptr;
}

TToolButton *TfrmMain::Button(const QString &name) const
{
    return tlbTools->findChild<TToolButton *>(name);
}

// A key of the command table is claimed for the command, whichever control of this window
// has the focus: its ShortcutOverride is accepted here, so that neither the control nor Qt's
// own shortcut handling acts on it, and the command runs on the key press that follows, once.
// A disabled command swallows its key.
bool TfrmMain::handleShortcutKey(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key->key())));
    for (const ActionRow &row : m_actions->rows()) {
        if (row.isSeparator() || !row.shortcuts.contains(pressed))
            continue;
        QAction *action = m_actions->action(row);
        event->accept();
        if (event->type() == QEvent::KeyPress && action->isEnabled())
            action->trigger();
        return true;
    }
    return false;
}

void TfrmMain::tmrMainTimer()
{
    updateCommands();
}

// Until the timer runs (the first activation starts it), Save and Delete stay enabled as the
// menus were made.
void TfrmMain::updateCommands()
{
    m_actions->update({editor(), MarkLabels, ShowRaster, ShowOrder, OrderMode(), tmrMain->isActive()});
}

// The list is read while the window is created, before FormCreate opens IniSettings.
void TfrmMain::loadRecentFiles()
{
    MRUFileList->LoadFrom(*openSettingsKey());
}

void TfrmMain::storeRecentFiles()
{
    if (!IniSettings)
        return;
    MRUFileList->SaveTo(*IniSettings);
    IniSettings->Flush();
}
