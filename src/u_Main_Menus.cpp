// The menu bar, the shortcuts, the floating toolbar and the command-state timer.
#include "u_Main.h"

#include "Guard.h"
#include "MRUFileList.h"
#include "ToolWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// One row of the command table.
struct Command
{
    // A pointer to member rather than an action, because a row is written before its action
    // exists; addItems stores the new action through it.
    QAction *TfrmMain::*item;
    const char *name;
    const char *caption;
    QKeySequence shortcut;
    // Null marks the row as a separator, and its caption and shortcut are then not read.
    void (TfrmMain::*handler)();
};

} // namespace

// Has to run before the first tmrMainTimer, which uses optSave, optDelete and optMarkLabels
// without a null check. The order of the calls and of the rows is the order on screen.
void TfrmMain::createMenus()
{
    mnuMain = menuBar();
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    auto addMenu = [this](const char *name, const char *caption) {
        QMenu *menu = mnuMain->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    mnuFile = addMenu("mnuFile", "&File");
    mnuView = addMenu("mnuView", "&View");
    mnuEdit = addMenu("mnuEdit", "&Edit");
    mnuTools = addMenu("mnuTools", "&Tools");
    mnuHelp = addMenu("mnuHelp", "&Help");

    auto addItems = [this](QMenu *menu, std::initializer_list<Command> commands) {
        for (const Command &c : commands) {
            QAction *action = nullptr;
            if (!c.handler) {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(QString::fromLatin1(c.caption));
                action->setShortcut(c.shortcut);
                // Copied out of the row because the table is a temporary that is gone once
                // addItems returns, while the lambda runs at a later click.
                auto handler = c.handler;
                connect(action, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
            }
            action->setObjectName(QLatin1String(c.name));
            // Separators are stored too, so N1 to N5 point to real actions.
            this->*(c.item) = action;
        }
    };
    // For example, the optNew row gives an action that runs tbtnNewClick on Ctrl+N, while the N3
    // row has a null handler and adds only a line. An empty {} shortcut leaves the command to the
    // mouse and the menu keys.
    addItems(mnuFile, {{&TfrmMain::optNew, "optNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmMain::tbtnNewClick},
                       {&TfrmMain::optOpen, "optOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), &TfrmMain::tbtnOpenClick},
                       {&TfrmMain::N3, "N3", "-", {}, nullptr},
                       {&TfrmMain::optSave, "optSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::tbtnSaveClick},
                       {&TfrmMain::optSaveAs1, "optSaveAs1", "&Save as...", {}, &TfrmMain::tbtnSaveAsClick},
                       {&TfrmMain::N5, "N5", "-", {}, nullptr},
                       {&TfrmMain::N1, "N1", "-", {}, nullptr},
                       {&TfrmMain::optExit, "optExit", "E&xit", {}, &TfrmMain::optExitClick}});
    addItems(mnuView, {{&TfrmMain::optProperties, "optProperties", "&Properties", QKeySequence(Qt::SHIFT | Qt::Key_F10), &TfrmMain::tbtnPropertiesClick},
                       {&TfrmMain::optNotes, "optNotes", "&Notes", QKeySequence(Qt::Key_F10), &TfrmMain::tbtnNotesClick},
                       {&TfrmMain::N2, "N2", "-", {}, nullptr},
                       {&TfrmMain::optMarkLabels, "optMarkLabels", "&Mark labels", QKeySequence(Qt::CTRL | Qt::Key_M), &TfrmMain::optMarkLabelsClick}});
    addItems(mnuEdit, {{&TfrmMain::optAddLabel, "optAddLabel", "Add a &label", QKeySequence(Qt::CTRL | Qt::Key_L), &TfrmMain::tbtnAddLabelClick},
                       {&TfrmMain::optAddField, "optAddField", "Add a &field", QKeySequence(Qt::CTRL | Qt::Key_F), &TfrmMain::tbtnAddFieldClick},
                       {&TfrmMain::optAddFrame, "optAddFrame", "Add a f&rame", QKeySequence(Qt::CTRL | Qt::Key_R), &TfrmMain::tbtnAddFrameClick},
                       {&TfrmMain::N4, "N4", "-", {}, nullptr},
                       {&TfrmMain::optDelete, "optDelete", "&Delete", QKeySequence(Qt::Key_Delete), &TfrmMain::tbtnDeleteClick}});
    addItems(mnuTools, {{&TfrmMain::optSettings, "optSettings", "&Settings", QKeySequence(Qt::Key_F12), &TfrmMain::optSettingsClick}});
    addItems(mnuHelp, {{&TfrmMain::optAbout, "optAbout", "&About...", QKeySequence(Qt::Key_F1), &TfrmMain::optAboutClick}});
    // A click flips the check mark by itself and optMarkLabelsClick flips MarkLabels; the flag is
    // the one that counts, since tmrMainTimer sets the mark from it.
    optMarkLabels->setCheckable(true);
    MRUFileList = new TMRUFileList(this);
}

// Must come before readSettings, which moves tlbTools to its stored place.
void TfrmMain::createToolbar()
{
    tlbTools = new TToolWindow(this);
}

bool TfrmMain::handleShortcutKey(QObject *, QEvent *)
{
    return false;
}

// Command states are polled here, so code that changes FileName, ActiveCtl or MarkLabels need not
// touch the menus; they follow at the next tick.
void TfrmMain::tmrMainTimer()
{
    // ClearKVF empties FileName, so a new document can be stored only through optSaveAs1 until it
    // has a name.
    optSave->setEnabled(!Saved && !FileName.isEmpty());
    // A disabled action ignores its shortcut as well, so the Delete key does nothing without a
    // selected item.
    optDelete->setEnabled(ActiveCtl != nullptr);
    // setChecked does not emit triggered, so this cannot call optMarkLabelsClick and flip the flag
    // back.
    optMarkLabels->setChecked(MarkLabels);
}

void TfrmMain::loadRecentFiles() {}

void TfrmMain::storeRecentFiles() {}
