// The menu bar, the shortcuts, the floating toolbar, the command-state timer and the
// recent-files list.
#include "u_Main.h"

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
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// A command's handler; a menu item and its toolbar button share it.
using Handler = std::function<void(TfrmMain &)>;

// One row of the command table: a menu item (or a separator, without handler), its shortcut,
// its picture, and the toolbar button that shows it with the button's hint.
struct Command
{
    QMenu *TfrmMain::*menu;
    QAction *TfrmMain::*item; // none for an arrangement's item, which ArrangeAction finds
    const char *name;
    const char *caption;
    QKeySequence shortcut;
    Handler handler;
    const char *picture;
    TToolButton *TfrmMain::*button;
    const char *buttonName;
    const char *hint;
    std::optional<Arrangement> arrangement = std::nullopt;
};

QAction *actionOf(const TfrmMain &window, const Command &command)
{
    return command.arrangement ? window.ArrangeAction(*command.arrangement) : window.*(command.item);
}

const std::vector<Command> &commandTable()
{
    using M = TfrmMain;
    static const std::vector<Command> table = [] {
        std::vector<Command> rows{
            {&M::mnuFile, &M::optNew, "optNew", "&New", Qt::CTRL | Qt::Key_N, &M::tbtnNewClick, "new",
             &M::tbtnNew, "tbtnNew", "New KVF file"},
            {&M::mnuFile, &M::optOpen, "optOpen", "&Open", Qt::CTRL | Qt::Key_O, &M::tbtnOpenClick, "open",
             &M::tbtnOpen, "tbtnOpen", "Open KVF file"},
            {&M::mnuFile, &M::optImport, "optImport", "&Import dialog...", Qt::CTRL | Qt::Key_I, &M::optImportClick,
             nullptr, nullptr, nullptr, nullptr},
            {&M::mnuFile, &M::N3, "N3", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuFile, &M::optSave, "optSave", "&Save", Qt::CTRL | Qt::Key_S, &M::tbtnSaveClick, "save",
             &M::tbtnSave, "tbtnSave", "Save KVF file"},
            {&M::mnuFile, &M::optSaveAs1, "optSaveAs1", "&Save as...", {}, &M::tbtnSaveAsClick, "saveas",
             &M::tbtnSaveAs, "tbtnSaveAs", "Save as..."},
            {&M::mnuFile, &M::N5, "N5", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuFile, &M::N1, "N1", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuFile, &M::optExit, "optExit", "E&xit", {}, &M::optExitClick, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuView, &M::optProperties, "optProperties", "&Properties", Qt::SHIFT | Qt::Key_F10,
             &M::tbtnPropertiesClick, "properties", &M::tbtnProperties, "tbtnProperties", "View / Edit properties"},
            {&M::mnuView, &M::optNotes, "optNotes", "&Notes", Qt::Key_F10, &M::tbtnNotesClick, "notes", &M::tbtnNotes,
             "tbtnNotes", "Notes / remarks"},
            {&M::mnuView, &M::N2, "N2", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuView, &M::optMarkLabels, "optMarkLabels", "&Mark labels", Qt::CTRL | Qt::Key_M,
             &M::optMarkLabelsClick, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuView, &M::optShowRaster, "optShowRaster", "Show ra&ster", {}, &M::optShowRasterClick, nullptr,
             nullptr, nullptr, nullptr},
            {&M::mnuView, &M::optShowOrder, "optShowOrder", "Show &order", {}, &M::optShowOrderClick, nullptr, nullptr,
             nullptr, nullptr},
            {&M::mnuView, &M::N9, "N9", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuView, &M::optTestMask, "optTestMask", "&Test mask", Qt::CTRL | Qt::Key_T, &M::optTestMaskClick,
             nullptr, nullptr, nullptr, nullptr},
            {&M::mnuView, &M::optCheckMask, "optCheckMask", "Chec&k mask", Qt::CTRL | Qt::Key_K, &M::optCheckMaskClick,
             nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::optUndo, "optUndo", "&Undo", Qt::CTRL | Qt::Key_Z, &M::tbtnUndoClick, "undo",
             &M::tbtnUndo, "tbtnUndo", "Undo"},
            {&M::mnuEdit, &M::optRedo, "optRedo", "R&edo", Qt::CTRL | Qt::Key_Y, &M::tbtnRedoClick, "redo",
             &M::tbtnRedo, "tbtnRedo", "Redo"},
            {&M::mnuEdit, &M::N6, "N6", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::optCut, "optCut", "Cu&t", Qt::CTRL | Qt::Key_X, &M::tbtnCutClick, nullptr, nullptr,
             nullptr, nullptr},
            {&M::mnuEdit, &M::optCopy, "optCopy", "&Copy", Qt::CTRL | Qt::Key_C, &M::tbtnCopyClick, nullptr, nullptr,
             nullptr, nullptr},
            {&M::mnuEdit, &M::optPaste, "optPaste", "&Paste", Qt::CTRL | Qt::Key_V, &M::tbtnPasteClick, nullptr,
             nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::optDuplicate, "optDuplicate", "Dupl&icate", Qt::CTRL | Qt::Key_D, &M::optDuplicateClick,
             nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::N7, "N7", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::optAddLabel, "optAddLabel", "Add a &label", Qt::CTRL | Qt::Key_L, &M::tbtnAddLabelClick,
             "label", &M::tbtnAddLabel, "tbtnAddLabel", "Add a label"},
            {&M::mnuEdit, &M::optAddField, "optAddField", "Add a &field", Qt::CTRL | Qt::Key_F, &M::tbtnAddFieldClick,
             "field", &M::tbtnAddField, "tbtnAddField", "Add a field"},
            {&M::mnuEdit, &M::optAddFrame, "optAddFrame", "Add a f&rame", Qt::CTRL | Qt::Key_R, &M::tbtnAddFrameClick,
             "frame", &M::tbtnAddFrame, "tbtnAddFrame", "Add a frame"},
            {&M::mnuEdit, &M::N4, "N4", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::optDelete, "optDelete", "&Delete", Qt::Key_Delete, &M::tbtnDeleteClick, "delete",
             &M::tbtnDelete, "tbtnDelete", "Delete the control"},
            {&M::mnuEdit, &M::optSelectAll, "optSelectAll", "Select &all", Qt::CTRL | Qt::Key_A, &M::optSelectAllClick,
             nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::optSetOrder, "optSetOrder", "Set &order", Qt::CTRL | Qt::SHIFT | Qt::Key_O,
             &M::optSetOrderClick, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuEdit, &M::N8, "N8", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
        };
        // The arrangements open the Align menu.
        for (const ArrangeCommand &a : ArrangeCommands()) {
            const Arrangement arrangement = a.arrangement;
            rows.push_back({&M::mnuAlign, nullptr, a.name, a.caption, a.shortcut,
                            [arrangement](TfrmMain &window) { window.ArrangeSelection(arrangement); }, nullptr,
                            nullptr, nullptr, nullptr, arrangement});
        }
        rows.insert(rows.end(), {
            {&M::mnuAlign, &M::N10, "N10", "-", {}, nullptr, nullptr, nullptr, nullptr, nullptr},
            {&M::mnuAlign, &M::optSizeToText, "optSizeToText", "Size to te&xt", {}, &M::optSizeToTextClick, nullptr,
             nullptr, nullptr, nullptr},
            {&M::mnuAlign, &M::optCentreInForm, "optCentreInForm", "Centre in &form", {}, &M::optCentreInFormClick,
             nullptr, nullptr, nullptr, nullptr},
            {&M::mnuTools, &M::optSettings, "optSettings", "&Settings", Qt::Key_F12, &M::optSettingsClick, "settings",
             nullptr, nullptr, nullptr},
            {&M::mnuHelp, &M::optAbout, "optAbout", "&About...", Qt::Key_F1, &M::optAboutClick, nullptr, nullptr,
             nullptr, nullptr},
        });
        return rows;
    }();
    return table;
}

// The toolbar, left to right: the buttons (by their names in the command table) and the
// separators between their groups.
struct ToolbarSlot
{
    const char *name;
    bool separator;
};
const ToolbarSlot toolbarLayout[] = {
    {"tbtnNew", false},      {"tbtnOpen", false},     {"tbtnSave", false},       {"tbtnSaveAs", false},
    {"tbtnUndo", false},     {"tbtnRedo", false},     {"ToolbarSep972", true}, {"tbtnProperties", false}, {"tbtnNotes", false},
    {"ToolbarSep973", true}, {"tbtnAddLabel", false}, {"tbtnAddField", false}, {"tbtnAddFrame", false},
    {"ToolbarSep971", true}, {"tbtnDelete", false},
};

// A command's handler as a slot: run inside the guard, after a drag in progress has ended
// and, for any other command than Set order itself, after the order mode has ended.
auto guardedCall(TfrmMain *window, const Command &command)
{
    const bool setsOrder = command.item == &TfrmMain::optSetOrder;
    return [window, setsOrder, handler = command.handler] {
        Guarded([&] {
            if (window->Dragging())
                window->CtlMouseUp(nullptr);
            if (window->OrderMode() && !setsOrder)
                window->optSetOrderClick();
            handler(*window);
        });
    };
}

// The 16 x 16 picture, and one drawn at twice the size for screens that scale by 2.
QIcon picture(const char *name)
{
    QIcon icon(QStringLiteral(":/icons/%1.xpm").arg(QLatin1String(name)));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(QLatin1String(name)));
    return icon;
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
        QMenu *TfrmMain::*menu;
        const char *name;
        const char *caption;
    } menus[] = {{&TfrmMain::mnuFile, "mnuFile", "&File"},
                 {&TfrmMain::mnuView, "mnuView", "&View"},
                 {&TfrmMain::mnuEdit, "mnuEdit", "&Edit"},
                 {&TfrmMain::mnuTools, "mnuTools", "&Tools"},
                 {&TfrmMain::mnuHelp, "mnuHelp", "&Help"}};
    for (const auto &m : menus) {
        QMenu *menu = mnuMain->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QLatin1String(m.name));
        this->*(m.menu) = menu;
    }
    mnuAlign = new QMenu(QStringLiteral("Ali&gn"), this);
    mnuAlign->setObjectName(QStringLiteral("mnuAlign"));

    for (const Command &c : commandTable()) {
        QMenu *menu = this->*(c.menu);
        QAction *action = nullptr;
        if (!c.handler) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString::fromLatin1(c.caption));
            action->setShortcut(c.shortcut);
            if (c.picture)
                action->setIcon(picture(c.picture));
            // The toolbar button's hint; menus show no tool tips.
            if (c.hint)
                action->setToolTip(QString::fromLatin1(c.hint));
            connect(action, &QAction::triggered, this, guardedCall(this, c));
        }
        action->setObjectName(QLatin1String(c.name));
        if (c.arrangement)
            m_arrangeActions[*c.arrangement] = action;
        else
            this->*(c.item) = action;
    }
    // The Align submenu ends the Edit menu.
    optAlign = mnuEdit->addMenu(mnuAlign);
    optAlign->setObjectName(QStringLiteral("optAlign"));
    for (QAction *item : {optMarkLabels, optShowRaster, optShowOrder, optSetOrder})
        item->setCheckable(true);
    optRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (const auto &m : menus)
        tidyMenu(this->*(m.menu));
    tidyMenu(mnuAlign);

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
    for (const ToolbarSlot &slot : toolbarLayout) {
        if (slot.separator) {
            tlbTools->AddSeparator(QLatin1String(slot.name));
            continue;
        }
        for (const Command &c : commandTable()) {
            if (c.buttonName && qstrcmp(c.buttonName, slot.name) == 0)
                this->*(c.button) = tlbTools->AddButton(QLatin1String(c.buttonName), this->*(c.item));
        }
    }
    lblReadout = tlbTools->AddReadout(QStringLiteral("lblReadout"), QStringLiteral("-00000, -00000  00000 \u00D7 00000"));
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
    for (const Command &c : commandTable()) {
        QAction *action = actionOf(*this, c);
        if (!c.handler || !action->shortcuts().contains(pressed))
            continue;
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

// The command states that change; everything else stays enabled. Until the timer runs (the
// first activation starts it), Save and Delete stay enabled as the menus were made. Undo and
// Redo name the step they would take: the menu in its caption, the toolbar in its hint.
void TfrmMain::updateCommands()
{
    // Undo and Redo name the step they would take after their table caption and hint.
    const auto showStep = [](QAction *command, bool enabled, const QString &step) {
        const auto row = std::find_if(commandTable().begin(), commandTable().end(), [&](const Command &c) {
            return command->objectName() == QLatin1String(c.name);
        });
        const QString caption = QString::fromLatin1(row->caption);
        const QString hint = QString::fromLatin1(row->hint);
        command->setEnabled(enabled);
        const bool named = enabled && !step.isEmpty();
        command->setText(named ? QStringLiteral("%1 %2").arg(caption, step) : caption);
        command->setToolTip(named ? QStringLiteral("%1 %2").arg(hint, step) : hint);
    };
    showStep(optUndo, history().canUndo(), history().undoText());
    showStep(optRedo, history().canRedo(), history().redoText());
    const qsizetype selected = selection().items().size();
    if (tmrMain->isActive()) {
        optSave->setEnabled(!Saved() && !FileName().isEmpty());
        optDelete->setEnabled(selected > 0);
    }
    for (QAction *command : {optCut, optCopy, optDuplicate})
        command->setEnabled(selected > 0);
    optSelectAll->setEnabled(document().count() > 0);
    for (const ArrangeCommand &a : ArrangeCommands())
        ArrangeAction(a.arrangement)->setEnabled(selected >= MinimumItems(a.arrangement));
    optSizeToText->setEnabled(std::any_of(selection().items().begin(), selection().items().end(), [this](ItemId id) {
        return document().item(id).kind == ItemKind::Label && !document().item(id).text.isEmpty();
    }));
    optCentreInForm->setEnabled(selected > 0);
    optAlign->setEnabled(selected > 0);
    optMarkLabels->setChecked(MarkLabels);
    optShowRaster->setChecked(ShowRaster);
    optShowOrder->setChecked(ShowOrder);
    optSetOrder->setChecked(OrderMode());
    optSetOrder->setEnabled(document().count() > 1 || OrderMode());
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
