// The menu bar against the command table, the shortcuts, the floating toolbar, the
// command-state timer and the tidying of the File menu.
#include "testenv.h"

#include "AppWindows.h"
#include "Surface.h"
#include "MRUFileList.h"
#include "ToolWindow.h"
#include "testsupport.h"
#include "u_Main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QtTest>

namespace {

// findChild searches the whole tree below the main window, so a submenu such as mnuAlign is found
// like the menus of the bar. An unknown name gives null, which the caller has to check.
QMenu *menuNamed(const QString &name)
{
    return frmMain->findChild<QMenu *>(name);
}

// The character an "&" marks in a caption ("&&" is a plain "&"), or a null character.
QChar accessKey(const QString &caption)
{
    // The loop ends one character early, since a mark needs a character after it; an "&" at the
    // very end marks nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        // Capitals make keys comparable whatever letter is marked: "E&xit" gives X.
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        // Jumps over the second half of "&&". In "a&&b&c" the pair at 1 and 2 is skipped and the
        // mark at 4 gives C; without the jump the "&" at 2 would wrongly mark b.
        ++i;
    }
    return {};
}

// Takes its own copy of the caption and removes the marking "&" from it, so "&Save as..." and
// "Save &as..." both become "Save as...". This lets a caption be compared apart from the place of
// its mark, which tidying may move.
QString withoutAccessKey(QString caption)
{
    const QChar key = accessKey(caption);
    if (!key.isNull())
        caption.remove(caption.indexOf(QLatin1Char('&')), 1);
    return caption;
}

// The visible separators and items of a menu as a short picture: "-" for a separator, "x"
// for an item.
QString shape(QMenu *menu)
{
    // Hidden actions leave no trace, so two separators side by side in the picture would be two
    // lines the user really sees.
    QString result;
    for (QAction *action : menu->actions())
        if (action->isVisible())
            result += action->isSeparator() ? QLatin1Char('-') : QLatin1Char('x');
    return result;
}

// Every item of the menus, recent-file entries included; no separators.
QList<QAction *> commandItems()
{
    // Goes one level deep: an item that opens a submenu is in the list itself, but the submenu's
    // entries are not. Each title of the bar must have a menu, as it is used without a check.
    QList<QAction *> items;
    for (QAction *title : frmMain->mnuMain->actions())
        for (QAction *action : title->menu()->actions())
            if (!action->isSeparator())
                items << action;
    return items;
}

// Takes a QObject so that menu items and toolbar buttons can be asked alike; the comparison is by
// address, since the form owns one object for each name.
bool isHistoryCommand(const QObject *command)
{
    return command == frmMain->Action(QStringLiteral("optUndo")) || command == frmMain->Action(QStringLiteral("optRedo")) || command == frmMain->Button(QStringLiteral("tbtnUndo")) ||
           command == frmMain->Button(QStringLiteral("tbtnRedo"));
}

// The commands that need items, or a selection of them, besides Delete.
bool isSelectionCommand(const QObject *command)
{
    // Null for a toolbar button, which then fails the test for the alignment menu below. The
    // const_cast there only satisfies the type that contains() expects; nothing is changed through
    // it.
    const auto *action = qobject_cast<const QAction *>(command);
    return command == frmMain->Action(QStringLiteral("optCut")) || command == frmMain->Action(QStringLiteral("optCopy")) || command == frmMain->Action(QStringLiteral("optDuplicate")) ||
           command == frmMain->Action(QStringLiteral("optSelectAll")) || command == frmMain->Action(QStringLiteral("optAlign")) || command == frmMain->Action(QStringLiteral("optSetOrder")) ||
           command == frmMain->Action(QStringLiteral("optOrderByPosition")) ||
           command == frmMain->Action(QStringLiteral("optSelectFrameContents")) ||
           (action && frmMain->mnuAlign->actions().contains(const_cast<QAction *>(action)));
}

// The commands that follow the zoom: Zoom in and Zoom out have nothing to do at the largest and
// the smallest step, Actual size nothing at 100 %, where a new document starts.
bool isZoomCommand(const QObject *command)
{
    // Kept apart from isStateCommand because at 100 % only Actual size is disabled, while zooming
    // in and out is still possible.
    return command == frmMain->Action(QStringLiteral("optZoomIn")) || command == frmMain->Action(QStringLiteral("optZoomOut")) ||
           command == frmMain->Action(QStringLiteral("optActualSize"));
}

// The commands disabled in a new document at 100 %, as the command-state timer leaves them.
bool isStateCommand(const QObject *command)
{
    // Save and Delete are left out on purpose: they are enabled when the form is created and only
    // the timer disables them. Tests that let the timer run first must treat these two separately,
    // as timerStates and zoomStates do.
    return isHistoryCommand(command) || isSelectionCommand(command) ||
           command == frmMain->Action(QStringLiteral("optActualSize"));
}

// Counts the items on the surface by kind. The tags are 1 for a label, 2 for a field and 3 for a
// frame.
int countOf(int tag)
{
    int count = 0;
    for (QWidget *item : frmMain->Surface->itemWidgets())
        if (TagOf(item) == tag)
            ++count;
    return count;
}

} // namespace

// The tests work on the real main window through the global frmMain. Those that leave the window
// hidden see the commands as created; those that call showActive have the command-state timer
// running and call tmrMainTimer themselves where they need its result at once.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each row of a data-driven test, not just around each
    // function, so no row sees the document, recent files or command states of another.
    void init();
    void cleanup();

    void menuBar();
    void commandTable_data();
    void commandTable();
    void itemAndButtonShareHandler_data();
    void itemAndButtonShareHandler();
    void buttonShowsItsItem_data();
    void buttonShowsItsItem();

    void everythingEnabledBeforeTimer();
    void timerStates_data();
    void timerStates();
    void zoomStates_data();
    void zoomStates();

    void shortcutFromFocusedField_data();
    void shortcutFromFocusedField();
    void disabledShortcutSwallowsKey_data();
    void disabledShortcutSwallowsKey();

    void separatorsWithoutRecentFiles();
    void accessKeysWithTenRecentFiles();

    void toolbarContents();
    void toolbarFlags();
    void toolbarPosition();
    void toolbarVisibility();
    void toolbarNeitherClosesNorMinimises();

private:
    // Not a slot, so Qt Test does not run it as a test.
    void showActive();
    ScriptedPrompt m_prompt; // in place of the user for the whole run
};

void TestMenus::init()
{
    // The prompt outlives the forms, so answers and recorded dialogs of the previous test must go
    // first; disabledShortcutSwallowsKey relies on empty lists.
    m_prompt.clear();
    CreateForms(TestFormOptions());
}

// Pointers to the forms, their actions or items are invalid after this, so none may be kept from
// one test to the next.
void TestMenus::cleanup()
{
    DestroyTestForms();
}

// Shows the main window and waits until it is active and its timer runs. Focus and shortcuts need
// an active window, and the timer starts only once the window is shown. A failed check in here
// returns from this helper only; Qt Test records the failure, but the calling test goes on.
void TestMenus::showActive()
{
    frmMain->show();
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    QTRY_VERIFY(frmMain->tmrMain->isActive());
}

void TestMenus::menuBar()
{
    QStringList titles;
    QStringList names;
    // Both lists are filled in the order of the bar, so the order of the menus is checked along
    // with their texts and names.
    for (QAction *action : frmMain->mnuMain->actions()) {
        titles << action->text();
        names << action->menu()->objectName();
    }
    QCOMPARE(titles, (QStringList{"&File", "&View", "&Edit", "&Tools", "&Help"}));
    QCOMPARE(names, (QStringList{"mnuFile", "mnuView", "mnuEdit", "mnuTools", "mnuHelp"}));
}

void TestMenus::commandTable_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption"); // "-" for a separator
    QTest::addColumn<QChar>("key");       // the access key shown after tidying
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("visible");

    // Each row is named after the action's objectName, and commandTable reads that name back as
    // the expected one. A key of 0 becomes a null character, meaning no access key.
    const auto row = [](const char *name, const char *menu, int position, const char *caption, char key,
                        const char *shortcut, bool picture, bool visible = true) {
        QTest::newRow(name) << QString::fromLatin1(menu) << position << QString::fromLatin1(caption)
                            << (key ? QChar::fromLatin1(key) : QChar()) << QString::fromLatin1(shortcut) << picture
                            << visible;
    };
    row("optNew", "mnuFile", 0, "&New", 'N', "Ctrl+N", true);
    row("optOpen", "mnuFile", 1, "&Open", 'O', "Ctrl+O", true);
    row("optImport", "mnuFile", 2, "&Import dialog...", 'I', "Ctrl+I", false);
    // For a separator only the name, the position and the visibility are compared; the other
    // columns are placeholders.
    row("N3", "mnuFile", 3, "-", 0, "", false);
    row("optSave", "mnuFile", 4, "&Save", 'S', "Ctrl+S", true);
    // The one row where the mark in the caption and the expected key differ: S already belongs to
    // Save in this menu, so tidying gives this item the A.
    row("optSaveAs1", "mnuFile", 5, "&Save as...", 'A', "", true);
    row("optExportPicture", "mnuFile", 6, "Export &picture...", 'P', "", false);
    row("N5", "mnuFile", 7, "-", 0, "", false);
    // The second separator around the recent files. It is hidden while there are none, since it
    // would otherwise stand directly below N5.
    row("N1", "mnuFile", 8, "-", 0, "", false, false);
    row("optExit", "mnuFile", 9, "E&xit", 'X', "", false);
    row("optProperties", "mnuView", 0, "&Properties", 'P', "Shift+F10", true);
    row("optNotes", "mnuView", 1, "&Notes", 'N', "F10", true);
    row("N2", "mnuView", 2, "-", 0, "", false);
    row("optMarkLabels", "mnuView", 3, "&Mark labels", 'M', "Ctrl+M", false);
    row("optShowRaster", "mnuView", 4, "Show ra&ster", 'S', "", false);
    row("optShowOrder", "mnuView", 5, "Show &order", 'O', "", false);
    row("optBackground", "mnuView", 6, "&Background picture...", 'B', "", false);
    row("N11", "mnuView", 7, "-", 0, "", false);
    row("optZoomIn", "mnuView", 8, "Zoom &in", 'I', "Ctrl++", false);
    row("optZoomOut", "mnuView", 9, "Zoom o&ut", 'U', "Ctrl+-", false);
    row("optActualSize", "mnuView", 10, "&Actual size", 'A', "Ctrl+0", false);
    row("N9", "mnuView", 11, "-", 0, "", false);
    row("optTestMask", "mnuView", 12, "&Test mask", 'T', "Ctrl+T", false);
    row("optCheckMask", "mnuView", 13, "Chec&k mask", 'K', "Ctrl+K", false);
    row("optUndo", "mnuEdit", 0, "&Undo", 'U', "Ctrl+Z", true);
    row("optRedo", "mnuEdit", 1, "R&edo", 'E', "Ctrl+Y", true);
    row("N6", "mnuEdit", 2, "-", 0, "", false);
    row("optCut", "mnuEdit", 3, "Cu&t", 'T', "Ctrl+X", false);
    row("optCopy", "mnuEdit", 4, "&Copy", 'C', "Ctrl+C", false);
    row("optPaste", "mnuEdit", 5, "&Paste", 'P', "Ctrl+V", false);
    row("optDuplicate", "mnuEdit", 6, "Dupl&icate", 'I', "Ctrl+D", false);
    row("N7", "mnuEdit", 7, "-", 0, "", false);
    row("optAddLabel", "mnuEdit", 8, "Add a &label", 'L', "Ctrl+L", true);
    row("optAddField", "mnuEdit", 9, "Add a &field", 'F', "Ctrl+F", true);
    row("optAddFrame", "mnuEdit", 10, "Add a f&rame", 'R', "Ctrl+R", true);
    row("N4", "mnuEdit", 11, "-", 0, "", false);
    row("optDelete", "mnuEdit", 12, "&Delete", 'D', "Del", true);
    row("optSelectAll", "mnuEdit", 13, "Select &all", 'A', "Ctrl+A", false);
    row("optSetOrder", "mnuEdit", 14, "Set &order", 'O', "Ctrl+Shift+O", false);
    row("optOrderByPosition", "mnuEdit", 15, "Order &by position", 'B', "Ctrl+Shift+P", false);
    row("optSelectFrameContents", "mnuEdit", 16, "Select frame co&ntents", 'N', "Ctrl+Shift+A", false);
    row("N8", "mnuEdit", 17, "-", 0, "", false);
    // The entry that stands in the Edit menu; the commands it leads to are the rows of mnuAlign
    // that follow.
    row("optAlign", "mnuEdit", 18, "Ali&gn", 'G', "", false);
    row("optAlignLeft", "mnuAlign", 0, "&Left edges", 'L', "Ctrl+Shift+Left", false);
    row("optAlignRight", "mnuAlign", 1, "&Right edges", 'R', "Ctrl+Shift+Right", false);
    row("optAlignTop", "mnuAlign", 2, "&Top edges", 'T', "Ctrl+Shift+Up", false);
    row("optAlignBottom", "mnuAlign", 3, "&Bottom edges", 'B', "Ctrl+Shift+Down", false);
    row("optCentreHorizontally", "mnuAlign", 4, "Centre &horizontally", 'H', "", false);
    row("optCentreVertically", "mnuAlign", 5, "Centre &vertically", 'V', "", false);
    row("optSameWidth", "mnuAlign", 6, "Same &width", 'W', "", false);
    row("optSameHeight", "mnuAlign", 7, "Same h&eight", 'E', "", false);
    row("optSameSize", "mnuAlign", 8, "Same &size", 'S', "", false);
    row("optSpaceAcross", "mnuAlign", 9, "Space &across", 'A', "", false);
    row("optSpaceDown", "mnuAlign", 10, "Space &down", 'D', "", false);
    row("N10", "mnuAlign", 11, "-", 0, "", false);
    row("optSizeToText", "mnuAlign", 12, "Size to te&xt", 'X', "", false);
    row("optCentreInForm", "mnuAlign", 13, "Centre in &form", 'F', "", false);
    row("optSettings", "mnuTools", 0, "&Settings", 'S', "F12", true);
    row("optGuide", "mnuHelp", 0, "&User's guide", 'U', "", false);
    row("optAbout", "mnuHelp", 1, "&About...", 'A', "F1", false);
}

void TestMenus::commandTable()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QChar, key);
    QFETCH(QString, shortcut);
    QFETCH(bool, picture);
    QFETCH(bool, visible);

    // The row's tag doubles as the expected objectName, so renaming a row changes what is checked.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QMenu *owner = menuNamed(menu);
    QVERIFY(owner);
    const QList<QAction *> actions = owner->actions();
    // Guards the index below: a menu that is shorter than the table fails here and does not crash
    // the run.
    QVERIFY(position < actions.size());
    QAction *action = actions[position];
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->isVisible(), visible);
    if (caption == QLatin1String("-")) {
        QVERIFY(action->isSeparator());
        // A separator has no text, shortcut or picture worth comparing, so its row ends here.
        return;
    }
    QVERIFY(!action->isSeparator());
    // Text and access key are compared separately, because tidying may move the mark without
    // changing the words.
    QCOMPARE(withoutAccessKey(action->text()), withoutAccessKey(caption));
    QCOMPARE(accessKey(action->text()), key);
    // NativeText writes shortcuts as the platform shows them. The table's spelling, such as
    // "Ctrl+N", fits Windows and Linux; macOS would show symbols.
    QCOMPARE(action->shortcut().toString(QKeySequence::NativeText), shortcut);
    QCOMPARE(action->icon().isNull(), !picture);
    // An icon that is not null can still fail to draw, so the picture is actually rendered at the
    // size used in the toolbar.
    if (picture)
        QVERIFY(!action->icon().pixmap(16, 16).isNull());
    // Nothing to undo or redo in a new document, no item to cut, copy or align.
    QCOMPARE(action->isEnabled(), !isStateCommand(action));
    // Checks both directions: these four must be checkable, and the other commands must not be.
    QCOMPARE(action->isCheckable(), QStringList({"optMarkLabels", "optShowRaster", "optShowOrder", "optSetOrder"}).contains(name));
}

void TestMenus::itemAndButtonShareHandler_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tag");
    QTest::newRow("label") << "optAddLabel" << "tbtnAddLabel" << 1;
    QTest::newRow("field") << "optAddField" << "tbtnAddField" << 2;
    QTest::newRow("frame") << "optAddFrame" << "tbtnAddFrame" << 3;
}

void TestMenus::itemAndButtonShareHandler()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(int, tag);
    // The window has to be shown before the button can be clicked like by a user.
    showActive();
    frmMain->findChild<QAction *>(item)->trigger();
    // The menu item has added one item of the kind; the click on the button below must add a
    // second of the same kind.
    QCOMPARE(countOf(tag), 1);
    auto *toolButton = frmMain->tlbTools->findChild<TToolButton *>(button);
    QVERIFY(toolButton);
    QTest::mouseClick(toolButton, Qt::LeftButton);
    QCOMPARE(countOf(tag), 2);
    // The total is 2 as well, so neither way has added an item of some other kind besides.
    QCOMPARE(frmMain->Surface->itemWidgets().size(), 2);
}

void TestMenus::buttonShowsItsItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    // The pairs are written out because the names do not always correspond: optSaveAs1 goes with
    // tbtnSaveAs.
    const char *const pairs[][2] = {{"optNew", "tbtnNew"},           {"optOpen", "tbtnOpen"},
                                    {"optSave", "tbtnSave"},         {"optSaveAs1", "tbtnSaveAs"},
                                    {"optUndo", "tbtnUndo"},         {"optRedo", "tbtnRedo"},
                                    {"optProperties", "tbtnProperties"}, {"optNotes", "tbtnNotes"},
                                    {"optAddLabel", "tbtnAddLabel"}, {"optAddField", "tbtnAddField"},
                                    {"optAddFrame", "tbtnAddFrame"}, {"optDelete", "tbtnDelete"}};
    for (const auto &pair : pairs)
        QTest::newRow(pair[1]) << QString::fromLatin1(pair[0]) << QString::fromLatin1(pair[1]);
}

// A button is its menu item's command: it is enabled and disabled with it, and shows its hint
// as it changes, with no timer in between.
void TestMenus::buttonShowsItsItem()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    auto *command = frmMain->findChild<QAction *>(item);
    auto *toolButton = frmMain->tlbTools->findChild<TToolButton *>(button);
    QVERIFY(command && toolButton);
    QCOMPARE(toolButton->defaultAction(), command);
    // Starting from either state, this sequence brings at least two real changes, one in each
    // direction. The window is not shown, so the timer cannot step in and hide a button that fails
    // to follow.
    for (const bool enabled : {false, true, false}) {
        command->setEnabled(enabled);
        QCOMPARE(toolButton->isEnabled(), enabled);
    }
    command->setToolTip(QStringLiteral("Hint"));
    QCOMPARE(toolButton->toolTip(), QStringLiteral("Hint"));
    // The menu does not show the hint.
    QVERIFY(!command->associatedObjects().isEmpty());
    for (QObject *shown : command->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(shown))
            QVERIFY(!menu->toolTipsVisible());
}

// Undo and Redo have nothing to take back in a new document; everything else is enabled.
void TestMenus::everythingEnabledBeforeTimer()
{
    // The form exists but has not been shown, so the timer has not started and the states are
    // still those of creation.
    QVERIFY(!frmMain->tmrMain->isActive());
    // State commands are let through here whatever their state; commandTable checks that they are
    // disabled. Save and Delete must still be enabled at this point.
    for (QAction *action : commandItems())
        QVERIFY2(action->isEnabled() || isStateCommand(action), qPrintable(action->objectName()));
    const QList<TToolButton *> buttons = frmMain->tlbTools->findChildren<TToolButton *>();
    QCOMPARE(buttons.size(), 12);
    // Compared for equality, so Undo and Redo must be disabled, not merely allowed to be.
    for (TToolButton *button : buttons)
        QVERIFY2(button->isEnabled() == !isHistoryCommand(button), qPrintable(button->objectName()));
    QVERIFY(!frmMain->Action(QStringLiteral("optMarkLabels"))->isChecked());

    showActive();
    QVERIFY(frmMain->tmrMain->isActive());
    QCOMPARE(frmMain->tmrMain->interval(), 100);
}

// The first four columns describe the situation, the last two what follows from it. Save needs
// both a file name and changes: a new document with changes still has it disabled. Delete depends
// on the selection alone.
void TestMenus::timerStates_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("markLabels");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("del");

    QTest::newRow("just started") << false << QString() << false << false << false << false;
    QTest::newRow("new document with changes") << true << QString() << false << false << false << false;
    QTest::newRow("opened file") << false << "/tmp/mask.kvf" << false << false << false << false;
    QTest::newRow("opened file changed") << true << "/tmp/mask.kvf" << false << false << true << false;
    // Marked as changed because selecting needs an item, and adding that label changes the
    // document.
    QTest::newRow("item selected") << true << QString() << true << false << false << true;
    QTest::newRow("labels marked") << false << QString() << false << true << false << false;
    QTest::newRow("all at once") << true << "/tmp/mask.kvf" << true << true << true << true;
}

void TestMenus::timerStates()
{
    QFETCH(bool, changed);
    QFETCH(QString, fileName);
    QFETCH(bool, selected);
    QFETCH(bool, markLabels);
    QFETCH(bool, save);
    QFETCH(bool, del);

    showActive();
    // Every state starts opposite to the expected one, so that each assignment must happen.
    frmMain->Button(QStringLiteral("tbtnSave"))->setEnabled(!save);
    frmMain->Action(QStringLiteral("optSave"))->setEnabled(!save);
    frmMain->Button(QStringLiteral("tbtnDelete"))->setEnabled(!del);
    frmMain->Action(QStringLiteral("optDelete"))->setEnabled(!del);
    // Sets only the check mark, not the form's own state. Where no labels are to be marked, the
    // item is wrongly checked at this point and the timer has to take the mark away again.
    frmMain->Action(QStringLiteral("optMarkLabels"))->setChecked(!markLabels);

    if (selected) {
        frmMain->tbtnAddLabelClick();
        // The new item is the last of the surface's widgets, as items are appended.
        SelectItem(frmMain->Surface->itemWidgets().constLast());
    }
    // Triggering runs the command's handler as a click would, and flips the check mark from the
    // cleared state set above to the expected one.
    if (markLabels)
        frmMain->Action(QStringLiteral("optMarkLabels"))->trigger();
    frmMain->editor().setFileName(fileName);
    // File name and saved state come after the label was added and the marking switched, so that
    // these steps cannot disturb the state the row asks for.
    SetSaved(frmMain, !changed);
    // Called directly, so the test need not wait for the next tick of 100 ms.
    frmMain->tmrMainTimer();

    QCOMPARE(frmMain->Button(QStringLiteral("tbtnSave"))->isEnabled(), save);
    QCOMPARE(frmMain->Action(QStringLiteral("optSave"))->isEnabled(), save);
    QCOMPARE(frmMain->Button(QStringLiteral("tbtnDelete"))->isEnabled(), del);
    QCOMPARE(frmMain->Action(QStringLiteral("optDelete"))->isEnabled(), del);
    QCOMPARE(frmMain->Action(QStringLiteral("optMarkLabels"))->isChecked(), markLabels);
    // All the other commands must have stayed enabled. Save, Delete and the commands that depend
    // on history, selection or zoom are left to the separate checks.
    for (QAction *action : commandItems())
        if (action != frmMain->Action(QStringLiteral("optSave")) && action != frmMain->Action(QStringLiteral("optDelete")) && !isStateCommand(action))
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    // A label is selected exactly in the rows with "selected", so this column also gives the
    // expected state of Copy.
    QCOMPARE(frmMain->Action(QStringLiteral("optCopy"))->isEnabled(), selected);
    QCOMPARE(ArrangeAction(Arrangement::LeftEdges)->isEnabled(), false); // one item: nothing to align it with
    for (TToolButton *button : frmMain->tlbTools->findChildren<TToolButton *>())
        if (button != frmMain->Button(QStringLiteral("tbtnSave")) && button != frmMain->Button(QStringLiteral("tbtnDelete")) && !isHistoryCommand(button))
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    // Undo follows the history: a label added makes it available.
    QCOMPARE(frmMain->Action(QStringLiteral("optUndo"))->isEnabled(), selected);
    QCOMPARE(frmMain->Button(QStringLiteral("tbtnUndo"))->isEnabled(), selected);
}

void TestMenus::zoomStates_data()
{
    // The rows take both ends of the range and the middle. Only at an end is one direction
    // disabled, and only at 100 % is Actual size disabled.
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("zoomOut");
    QTest::addColumn<bool>("actualSize");
    QTest::newRow("50 %, the smallest") << 0.5 << true << false << true;
    QTest::newRow("100 %") << 1.0 << true << true << false;
    QTest::newRow("400 %, the largest") << 4.0 << false << true << true;
}

// The zoom's commands as the timer sets them; the other commands are as at 100 %.
void TestMenus::zoomStates()
{
    QFETCH(double, zoom);
    QFETCH(bool, zoomIn);
    QFETCH(bool, zoomOut);
    QFETCH(bool, actualSize);

    showActive();
    frmMain->SetZoom(zoom);
    // Every state starts opposite to the expected one, so that each assignment must happen.
    frmMain->Action(QStringLiteral("optZoomIn"))->setEnabled(!zoomIn);
    frmMain->Action(QStringLiteral("optZoomOut"))->setEnabled(!zoomOut);
    frmMain->Action(QStringLiteral("optActualSize"))->setEnabled(!actualSize);
    // One run must correct all three commands, which have just been set to the opposite of what is
    // right.
    frmMain->tmrMainTimer();

    QCOMPARE(frmMain->Action(QStringLiteral("optZoomIn"))->isEnabled(), zoomIn);
    QCOMPARE(frmMain->Action(QStringLiteral("optZoomOut"))->isEnabled(), zoomOut);
    QCOMPARE(frmMain->Action(QStringLiteral("optActualSize"))->isEnabled(), actualSize);
    // Nothing else follows the zoom: what needs a selection, a step to undo or changes to save
    // stays disabled, the rest enabled.
    for (QAction *action : commandItems())
        if (!isZoomCommand(action))
            QVERIFY2(action->isEnabled() == !(isStateCommand(action) || action == frmMain->Action(QStringLiteral("optSave")) ||
                                             action == frmMain->Action(QStringLiteral("optDelete"))),
                     qPrintable(action->objectName()));
}

void TestMenus::shortcutFromFocusedField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The three counts are those after the key press. Each row starts with one field, so Ctrl+F
    // leads to 2 fields and Ctrl+L leaves that 1 field beside the new label.
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("marked");

    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << int(Qt::ControlModifier) << 1 << 1 << 0 << false;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier) << 0 << 2 << 0 << false;
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier) << 0 << 1 << 1 << false;
    QTest::newRow("Ctrl+M") << int(Qt::Key_M) << int(Qt::ControlModifier) << 0 << 1 << 0 << true;
    // The selected field is the focused one: Del deletes it instead of a character.
    QTest::newRow("Del") << int(Qt::Key_Delete) << int(Qt::NoModifier) << 0 << 0 << 0 << false;
}

void TestMenus::shortcutFromFocusedField()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, labels);
    QFETCH(int, fields);
    QFETCH(int, frames);
    QFETCH(bool, marked);

    showActive();
    frmMain->tbtnAddFieldClick();
    auto *field = qobject_cast<QLineEdit *>(frmMain->Surface->itemWidgets().constLast());
    QVERIFY(field);
    SelectItem(field);
    // Brings the commands in line with the selection now, so that Del finds an enabled command and
    // the result does not hang on when the timer next ticks.
    frmMain->tmrMainTimer();
    field->setFocus();
    // With the cursor at the start, a Del that reached the field would remove the N of NAME, so a
    // key handled as editing would show.
    field->setCursorPosition(0);
    QCOMPARE(QApplication::focusWidget(), field);

    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(countOf(1), labels);
    QCOMPARE(countOf(2), fields);
    QCOMPARE(countOf(3), frames);
    QCOMPARE(frmMain->MarkLabels, marked);
    // After Del the field has been removed and the pointer must not be used. The text is therefore
    // compared only where exactly one field is left, as after Ctrl+L, Ctrl+R and Ctrl+M: the
    // shortcut must not have edited it.
    if (fields == 1)
        QCOMPARE(field->text(), QStringLiteral("NAME"));
}

void TestMenus::disabledShortcutSwallowsKey_data()
{
    // Both rows press the shortcut of a command that is disabled at that moment. The key must
    // neither run the command nor reach the field as editing.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Del with nothing selected") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+S on a new document with changes") << int(Qt::Key_S) << int(Qt::ControlModifier);
}

void TestMenus::disabledShortcutSwallowsKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    showActive();
    frmMain->tbtnAddFieldClick();
    auto *field = qobject_cast<QLineEdit *>(frmMain->Surface->itemWidgets().constLast());
    QVERIFY(field);
    // Clears the selection in case adding the field has selected it; otherwise Delete would be
    // enabled and the key would remove the field.
    frmMain->selection().clear();
    // The document has changes but no file name, which keeps Save disabled; without the changes
    // the row for Ctrl+S would prove less.
    frmMain->editor().markUnsaved();
    frmMain->tmrMainTimer();
    QVERIFY(!frmMain->Action(QStringLiteral("optDelete"))->isEnabled());
    QVERIFY(!frmMain->Action(QStringLiteral("optSave"))->isEnabled());
    field->setFocus();
    field->setCursorPosition(0);

    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A Del passed on to the field would have left AME, as the cursor stands before the N.
    QCOMPARE(field->text(), QStringLiteral("NAME"));
    QCOMPARE(countOf(2), 1);
    // Ctrl+S must not have opened a file dialog or a message box either.
    QVERIFY(m_prompt.dialogs.isEmpty());
    QVERIFY(m_prompt.boxes.isEmpty());

    // The field did have the keyboard: a key that is no shortcut reaches it.
    QTest::keyClick(field, 'x');
    // The x lands in front, which also shows that the swallowed key has not moved the cursor.
    QCOMPARE(field->text(), QStringLiteral("xNAME"));

    // Save as... stays available for a new document.
    m_prompt.files << QString(); // cancelled
    frmMain->Action(QStringLiteral("optSaveAs1"))->trigger();
    QCOMPARE(m_prompt.dialogs.size(), 1);
    QCOMPARE(m_prompt.dialogs.constFirst().kind, FileDialogRequest::Save);
}

void TestMenus::separatorsWithoutRecentFiles()
{
    // New, Open and Import, a separator, Save, Save as and Export, a separator, Exit. The hidden
    // N1 does not show; if it did, the picture would hold "--".
    QCOMPARE(shape(frmMain->mnuFile), QStringLiteral("xxx-xxx-x"));
    frmMain->MRUFileList->AddItem(QStringLiteral("/tmp/one.kvf"));
    // The first recent file stands between N5 and N1, and N1 must appear now to set it off from
    // Exit.
    QCOMPARE(shape(frmMain->mnuFile), QStringLiteral("xxx-xxx-x-x"));
    frmMain->MRUFileList->RemoveItem(QStringLiteral("/tmp/one.kvf"));
    // Removing the last recent file must hide N1 again, not just take away the entry.
    QCOMPARE(shape(frmMain->mnuFile), QStringLiteral("xxx-xxx-x"));
    QCOMPARE(shape(frmMain->mnuView), QStringLiteral("xx-xxxx-xxx-xx"));
    QCOMPARE(shape(frmMain->mnuEdit), QStringLiteral("xx-xxxx-xxx-xxxxx-x"));
}

void TestMenus::accessKeysWithTenRecentFiles()
{
    // Added from 11 down to 1, as the file added last comes first: mask1 ends at the top. The list
    // holds 10, so mask11, the oldest, drops out.
    for (int i = 11; i >= 1; --i)
        frmMain->MRUFileList->AddItem(QStringLiteral("/tmp/mask%1.kvf").arg(i));
    QCOMPARE(frmMain->MRUFileList->Items.size(), 10);

    const QList<QAction *> actions = frmMain->mnuFile->actions();
    // The 10 actions the menu has without recent files, the two separators around them included,
    // and the 10 entries. These stand at 8 to 17, between N5 at 7 and N1 at 18.
    QCOMPARE(actions.size(), 20);
    QCOMPARE(actions[7], frmMain->Action(QStringLiteral("N5")));
    QCOMPARE(actions[18], frmMain->Action(QStringLiteral("N1")));
    QVERIFY(frmMain->Action(QStringLiteral("N5"))->isVisible());
    QVERIFY(frmMain->Action(QStringLiteral("N1"))->isVisible());
    for (int i = 0; i < 10; ++i) {
        const QString text = actions[8 + i]->text();
        // One arg() fills both places marked %1, so number and file name agree: the first entry
        // reads "1 /tmp/mask1.kvf".
        QCOMPARE(withoutAccessKey(text), QStringLiteral("%1 /tmp/mask%1.kvf").arg(i + 1));
        // The tenth entry is numbered 10 but has the key 0, since the 1 already belongs to the
        // first entry.
        QCOMPARE(accessKey(text), i < 9 ? QChar(u'1' + i) : QChar(u'0'));
    }
    QCOMPARE(accessKey(frmMain->Action(QStringLiteral("optSaveAs1"))->text()), QChar(u'A'));
    QCOMPARE(accessKey(frmMain->Action(QStringLiteral("optExit"))->text()), QChar(u'X'));

    QSet<QChar> keys;
    for (QAction *action : actions) {
        const QChar key = accessKey(action->text());
        // Separators have no key. Their null character goes into the set as well but is never
        // looked up, so several of them do not count as a clash.
        if (!key.isNull())
            QVERIFY2(!keys.contains(key), qPrintable(action->text()));
        keys.insert(key);
    }
}

void TestMenus::toolbarContents()
{
    QStringList names;
    TToolWindow *toolbar = frmMain->tlbTools;
    // The row under the toolbar's own title bar.
    for (QObject *child : toolbar->children())
        if (child->isWidgetType() && !qobject_cast<TToolCaption *>(child))
            names << child->objectName();
    QCOMPARE(toolbar->findChildren<TToolCaption *>().size(), 1);
    QCOMPARE(names, (QStringList{"tbtnNew", "tbtnOpen", "tbtnSave", "tbtnSaveAs", "tbtnUndo", "tbtnRedo", "sepHistory",
                                 "tbtnProperties", "tbtnNotes", "sepViews", "tbtnAddLabel", "tbtnAddField",
                                 "tbtnAddFrame", "sepItems", "tbtnDelete", "lblReadout"}));

    // The hints are expected before the timer has run and before the window is shown, so they must
    // be set when the form is created.
    const QList<QPair<TToolButton *, QString>> hints{{frmMain->Button(QStringLiteral("tbtnNew")), "New KVF file"},
                                                     {frmMain->Button(QStringLiteral("tbtnOpen")), "Open KVF file"},
                                                     {frmMain->Button(QStringLiteral("tbtnSave")), "Save KVF file"},
                                                     {frmMain->Button(QStringLiteral("tbtnSaveAs")), "Save as..."},
                                                     {frmMain->Button(QStringLiteral("tbtnUndo")), "Undo"},
                                                     {frmMain->Button(QStringLiteral("tbtnRedo")), "Redo"},
                                                     {frmMain->Button(QStringLiteral("tbtnProperties")), "View / Edit properties"},
                                                     {frmMain->Button(QStringLiteral("tbtnNotes")), "Notes / remarks"},
                                                     {frmMain->Button(QStringLiteral("tbtnAddLabel")), "Add a label"},
                                                     {frmMain->Button(QStringLiteral("tbtnAddField")), "Add a field"},
                                                     {frmMain->Button(QStringLiteral("tbtnAddFrame")), "Add a frame"},
                                                     {frmMain->Button(QStringLiteral("tbtnDelete")), "Delete the control"}};
    for (const auto &[button, hint] : hints) {
        // The name lookup may fail; the check comes before the pointer is used.
        QVERIFY(button);
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->size(), QSize(23, 22));
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY(!button->icon().pixmap(16, 16).isNull());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // A button that took the focus on a click would take the keyboard from the field being
        // edited.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // A button shows the same picture as its menu item.
    QCOMPARE(frmMain->Button(QStringLiteral("tbtnDelete"))->icon().pixmap(16, 16).toImage(),
             frmMain->Action(QStringLiteral("optDelete"))->icon().pixmap(16, 16).toImage());
    for (TToolSeparator *separator : toolbar->findChildren<TToolSeparator *>())
        QCOMPARE(separator->width(), 6);

    // A disabled button ignores clicks.
    frmMain->show();
    // The click needs a window that is on screen, but not an active one, so showActive is not
    // needed here.
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    frmMain->Button(QStringLiteral("tbtnAddLabel"))->setEnabled(false);
    QTest::mouseClick(frmMain->Button(QStringLiteral("tbtnAddLabel")), Qt::LeftButton);
    QCOMPARE(countOf(1), 0);
}

void TestMenus::toolbarFlags()
{
    TToolWindow *toolbar = frmMain->tlbTools;
    // A child of the main window and at the same time a window of its own: the main window owns
    // it, yet it floats freely.
    QCOMPARE(toolbar->parentWidget(), frmMain);
    QVERIFY(toolbar->isWindow());
    QCOMPARE(toolbar->windowType(), Qt::Tool);
    QCOMPARE(toolbar->windowTitle(), QStringLiteral("Brixon KVF Editor"));
    // No frame of the window manager's, whose close box could do nothing: the toolbar has a
    // title bar of its own.
    const Qt::WindowFlags flags = toolbar->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(toolbar->findChild<TToolCaption *>());
    // This flag, the attribute and the focus policy below work together: neither showing the
    // toolbar nor clicking in it may take the keyboard from the main window. toolbarVisibility
    // checks the result with a real click.
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(toolbar->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(toolbar->focusPolicy(), Qt::NoFocus);
}

void TestMenus::toolbarPosition()
{
    TToolWindow *toolbar = frmMain->tlbTools;
    QCOMPARE(toolbar->pos(), QPoint(246, 318));
    // Moved while still hidden: the first showing must keep this place and not return to the
    // initial one.
    toolbar->move(500, 420);
    QCOMPARE(toolbar->pos(), QPoint(500, 420));
    showActive();
    QVERIFY(toolbar->isVisible());
    QCOMPARE(toolbar->pos(), QPoint(500, 420));
    // Moved while visible: hiding the main window, and the toolbar with it, must not lose the
    // place.
    toolbar->move(37, 61);
    QCOMPARE(toolbar->pos(), QPoint(37, 61));
    frmMain->hide();
    QCOMPARE(toolbar->pos(), QPoint(37, 61));
}

void TestMenus::toolbarVisibility()
{
    TToolWindow *toolbar = frmMain->tlbTools;
    // The toolbar is created with the main window but stays hidden until that is shown.
    QVERIFY(!toolbar->isVisible());
    showActive();
    QVERIFY(toolbar->isVisible());
    // Clicking a button leaves the main window active.
    QTest::mouseClick(frmMain->Button(QStringLiteral("tbtnAddLabel")), Qt::LeftButton);
    QCOMPARE(QApplication::activeWindow(), frmMain);

    frmMain->showMinimized();
    QVERIFY(!toolbar->isVisible());
    frmMain->showNormal();
    QVERIFY(toolbar->isVisible());

    // The signal is emitted by hand because a test cannot reliably send the whole application to
    // the background. The toolbar must react to the state passed in the signal.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!toolbar->isVisible());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(toolbar->isVisible());

    // Hiding the main window takes the toolbar along, just as minimising does above.
    frmMain->hide();
    QVERIFY(!toolbar->isVisible());
}

void TestMenus::toolbarNeitherClosesNorMinimises()
{
    TToolWindow *toolbar = frmMain->tlbTools;
    showActive();
    // A window manager's close button on the toolbar is refused.
    QVERIFY(!toolbar->close());
    QVERIFY(toolbar->isVisible());

    // A window manager may minimise the toolbar together with the main window; it comes back
    // with the main window as a normal window.
    frmMain->showMinimized();
    // Imitates the window manager: the state is set on the toolbar directly after the main window
    // was minimised. Showing the main window again must clear that state too, or the toolbar would
    // come back still minimised.
    toolbar->setWindowState(Qt::WindowMinimized);
    QVERIFY(!toolbar->isVisible());
    frmMain->showNormal();
    QVERIFY(toolbar->isVisible());
    QVERIFY(!toolbar->isMinimized());
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
KVF_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
