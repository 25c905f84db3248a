// The menu bar and the floating toolbar, built from the editor's command table; each command's
// handler; the command keys; the timer and the recent-files list.
#include "u_Main.h"

#include "EditorActions.h"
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

using M = TfrmMain;

// The window's names of the commands' menu items and toolbar buttons, and the handler each
// command runs (an arrangement's handler is ArrangeSelection; Align opens its menu).
struct Binding
{
    Command command;
    QAction *M::*item;
    void (M::*handler)();
    TToolButton *M::*button = nullptr;
};
const Binding bindings[] = {
    {Command::New, &M::optNew, &M::tbtnNewClick, &M::tbtnNew},
    {Command::Open, &M::optOpen, &M::tbtnOpenClick, &M::tbtnOpen},
    {Command::Import, &M::optImport, &M::optImportClick},
    {Command::Save, &M::optSave, &M::tbtnSaveClick, &M::tbtnSave},
    {Command::SaveAs, &M::optSaveAs1, &M::tbtnSaveAsClick, &M::tbtnSaveAs},
    {Command::Exit, &M::optExit, &M::optExitClick},
    {Command::Properties, &M::optProperties, &M::tbtnPropertiesClick, &M::tbtnProperties},
    {Command::Notes, &M::optNotes, &M::tbtnNotesClick, &M::tbtnNotes},
    {Command::MarkLabels, &M::optMarkLabels, &M::optMarkLabelsClick},
    {Command::ShowRaster, &M::optShowRaster, &M::optShowRasterClick},
    {Command::ShowOrder, &M::optShowOrder, &M::optShowOrderClick},
    {Command::TestMask, &M::optTestMask, &M::optTestMaskClick},
    {Command::CheckMask, &M::optCheckMask, &M::optCheckMaskClick},
    {Command::Undo, &M::optUndo, &M::tbtnUndoClick, &M::tbtnUndo},
    {Command::Redo, &M::optRedo, &M::tbtnRedoClick, &M::tbtnRedo},
    {Command::Cut, &M::optCut, &M::tbtnCutClick},
    {Command::Copy, &M::optCopy, &M::tbtnCopyClick},
    {Command::Paste, &M::optPaste, &M::tbtnPasteClick},
    {Command::Duplicate, &M::optDuplicate, &M::optDuplicateClick},
    {Command::AddLabel, &M::optAddLabel, &M::tbtnAddLabelClick, &M::tbtnAddLabel},
    {Command::AddField, &M::optAddField, &M::tbtnAddFieldClick, &M::tbtnAddField},
    {Command::AddFrame, &M::optAddFrame, &M::tbtnAddFrameClick, &M::tbtnAddFrame},
    {Command::Delete, &M::optDelete, &M::tbtnDeleteClick, &M::tbtnDelete},
    {Command::SelectAll, &M::optSelectAll, &M::optSelectAllClick},
    {Command::SetOrder, &M::optSetOrder, &M::optSetOrderClick},
    {Command::Align, &M::optAlign, nullptr},
    {Command::Arrange, nullptr, nullptr},
    {Command::SizeToText, &M::optSizeToText, &M::optSizeToTextClick},
    {Command::CentreInForm, &M::optCentreInForm, &M::optCentreInFormClick},
    {Command::Settings, &M::optSettings, &M::optSettingsClick},
    {Command::About, &M::optAbout, &M::optAboutClick},
};

const Binding &bindingOf(Command command)
{
    return *std::find_if(std::begin(bindings), std::end(bindings),
                         [&](const Binding &b) { return b.command == command; });
}

// The separators of the menus by their names in the command table.
const struct
{
    const char *name;
    QAction *M::*item;
} separators[] = {{"N1", &M::N1}, {"N2", &M::N2}, {"N3", &M::N3}, {"N4", &M::N4}, {"N5", &M::N5},
                  {"N6", &M::N6}, {"N7", &M::N7}, {"N8", &M::N8}, {"N9", &M::N9}, {"N10", &M::N10}};

// A command's handler as a slot: run inside the guard, after a drag in progress has ended
// and, for any other command than Set order itself, after the order mode has ended.
auto guardedCall(TfrmMain *window, const CommandRow &row)
{
    return [window, &row] {
        Guarded([&] {
            if (window->Dragging())
                window->CtlMouseUp(nullptr);
            if (window->OrderMode() && row.command != Command::SetOrder)
                window->optSetOrderClick();
            if (row.arrangement)
                window->ArrangeSelection(*row.arrangement);
            else
                (window->*(bindingOf(*row.command).handler))();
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

    m_actions = new EditorActions(this);
    for (const CommandRow &row : CommandTable()) {
        QMenu *menu = menuOf(row.menu);
        if (!row.command) {
            QAction *separator = menu->addSeparator();
            separator->setObjectName(QLatin1String(row.name));
            const auto named = std::find_if(std::begin(separators), std::end(separators),
                                            [&](const auto &s) { return qstrcmp(s.name, row.name) == 0; });
            this->*(named->item) = separator;
            continue;
        }
        QAction *action = m_actions->action(row);
        menu->addAction(action);
        if (row.submenu)
            action->setMenu(menuOf(*row.submenu));
        else
            connect(action, &QAction::triggered, this, guardedCall(this, row));
        if (QAction *TfrmMain::*item = bindingOf(*row.command).item)
            this->*item = action;
    }
    for (const auto &m : menus)
        tidyMenu(this->*(m.menu));

    MRUFileList = new TMRUFileList(this);
    MRUFileList->setObjectName(QStringLiteral("MRUFileList"));
    connect(MRUFileList, &TMRUFileList::EntriesRebuilt, this, [this] { tidyMenu(mnuFile); });
    connect(MRUFileList, &TMRUFileList::MRUItemClick, this,
            [this](const QString &path) { Guarded([&] { MRUFileListMRUItemClick(path); }); });
    MRUFileList->SetFileMenu(mnuFile, N1);

}

void TfrmMain::createToolbar()
{
    tlbTools = new TToolWindow(this, QStringLiteral("Brixon KVF Editor"));
    tlbTools->setObjectName(QStringLiteral("tlbTools"));
    for (const ToolbarSlot &slot : ToolbarLayout()) {
        if (!slot.command) {
            tlbTools->AddSeparator(QLatin1String(slot.separatorName));
            continue;
        }
        const CommandRow &row = CommandRowOf(*slot.command);
        this->*(bindingOf(*slot.command).button) =
            tlbTools->AddButton(QLatin1String(row.buttonName), m_actions->action(*slot.command));
    }
    // The unit of the numbers showReadout puts there, for screen readers.
    lblReadout = tlbTools->AddReadout(QStringLiteral("lblReadout"),
                                      QStringLiteral("-000000, -000000  000000 \u00D7 000000 px"), tr("pixels"));
}

QAction *TfrmMain::ArrangeAction(Arrangement arrangement) const
{
    return m_actions->arrangeAction(arrangement);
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
    for (const CommandRow &row : CommandTable()) {
        if (!row.command || !row.shortcuts.contains(pressed))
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
    // The raster's points follow the settings however they were changed.
    showRasterDots();
}

// Until the timer runs (the first activation starts it), Save and Delete stay enabled as the
// menus were made.
void TfrmMain::updateCommands()
{
    m_actions->update(editor(), {MarkLabels, ShowRaster, ShowOrder, OrderMode(), tmrMain->isActive()});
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
