// The menu bar and the floating toolbar, built from the editor's command table; each command's
// handler; the command keys; the timer and the recent-files list.
#include "u_Main.h"

#include "EditorActions.h"
#include "MainCommands.h"
#include "MainMenus.h"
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

} // namespace

void TfrmMain::createMenus()
{
    mnuMain = menuBar();
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    m_actions = new EditorActions(MainCommandRows(), this);
    const MainMenus menus = BuildMenus(mnuMain, *m_actions, [this](const MainCommand &command) {
        return guardedCall(this, command);
    });
    mnuFile = menus.file;
    mnuView = menus.view;
    mnuEdit = menus.edit;
    mnuTools = menus.tools;
    mnuHelp = menus.help;
    mnuAlign = menus.align;

    MRUFileList = new TMRUFileList(this);
    MRUFileList->setObjectName(QStringLiteral("MRUFileList"));
    connect(MRUFileList, &TMRUFileList::EntriesRebuilt, this, [this] { TidyMenu(mnuFile); });
    connect(MRUFileList, &TMRUFileList::MRUItemClick, this,
            [this](const QString &path) { Guarded([&] { MRUFileListMRUItemClick(path); }); });
    MRUFileList->SetFileMenu(mnuFile, Action(QStringLiteral("N1")));
}

void TfrmMain::createToolbar()
{
    tlbTools = new TToolWindow(this, QStringLiteral("Brixon KVF Editor"));
    tlbTools->setObjectName(QStringLiteral("tlbTools"));
    BuildToolbar(*tlbTools, *m_actions);
    // The unit of the numbers the readout shows, for screen readers.
    lblReadout = tlbTools->AddReadout(QStringLiteral("lblReadout"),
                                      QStringLiteral("-000000, -000000  000000 \u00D7 000000 px"), tr("pixels"));
}

QAction *TfrmMain::Action(const QString &name) const
{
    return findChild<QAction *>(name);
}

TToolButton *TfrmMain::Button(const QString &name) const
{
    return tlbTools->findChild<TToolButton *>(name);
}

bool TfrmMain::handleShortcutKey(QObject *watched, QEvent *event)
{
    return ClaimCommandKey(this, *m_actions, commandState(), watched, event);
}

void TfrmMain::tmrMainTimer()
{
    updateCommands();
}

// Until the timer runs (the first activation starts it), Save and Delete stay enabled as the
// menus were made.
void TfrmMain::updateCommands()
{
    m_actions->update(commandState());
}

CommandState TfrmMain::commandState() const
{
    return {editor(), MarkLabels,     ShowRaster,  ShowOrder, OrderMode(), tmrMain->isActive(), Surface->zoom()};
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
