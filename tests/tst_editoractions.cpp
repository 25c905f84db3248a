// The command table as data and the commands' states as the editor alone sets them, without a
// window: the actions follow the document, the selection, the history and the view.
#include "testenv.h"

#include "EditorActions.h"
#include "MainCommands.h"
#include "MaskEditor.h"

#include <QAction>
#include <QGuiApplication>
#include <QSet>
#include <QUndoStack>
#include <QtTest>

namespace {

// Adds one item for each letter (L a label with a text, E a label without, F a field, R a frame).
void addItems(MaskEditor &editor, const QString &kinds)
{
    int top = 4;
    for (QChar kind : kinds) {
        const ItemKind itemKind = kind == QLatin1Char('F')   ? ItemKind::Field
                                  : kind == QLatin1Char('R') ? ItemKind::Frame
                                                             : ItemKind::Label;
        ItemValues values = editor.newItem(itemKind, {8, top, 60, 12}, QString());
        if (kind == QLatin1Char('E'))
            values.text.clear();
        editor.addItem(values, QStringLiteral("Add %1").arg(kind), false);
        top += 16;
    }
}

// The commands whose enabled state depends on the editor or the view.
const QStringList stateCommands{"optSave",         "optDelete",   "optCut",      "optCopy",
                                "optDuplicate",    "optSelectAll", "optSetOrder", "optAlign",
                                "optCentreInForm", "optSizeToText", "optAlignLeft", "optSpaceAcross"};

QStringList enabledOf(const EditorActions &actions)
{
    QStringList enabled;
    for (const QString &name : stateCommands)
        if (actions.findChild<QAction *>(name)->isEnabled())
            enabled << name;
    enabled.sort();
    return enabled;
}

} // namespace

class TestEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsEachCommandOnce();
    void actionsOfTheTable();
    void states_data();
    void states();
    void historyNamesItsStep();
    void viewChecksItsCommands();
};

// Each command has one row (the arrangements one each) with its handler, no two rows share a
// name or a key, and each toolbar button has a row that names it, a hint and a picture, at a
// place of the toolbar no other row takes.
void TestEditorActions::tableHoldsEachCommandOnce()
{
    QSet<int> arrangements;
    QSet<QString> names;
    QSet<QString> keys;
    QSet<int> toolbarSlots;
    int buttons = 0;
    for (const MainCommand &command : MainCommands()) {
        const ActionRow &row = command.row;
        QVERIFY2(!names.contains(QLatin1String(row.name)), row.name);
        names.insert(QLatin1String(row.name));
        if (row.toolbarSlot >= 0) {
            QVERIFY2(!toolbarSlots.contains(row.toolbarSlot), row.name);
            toolbarSlots.insert(row.toolbarSlot);
        }
        if (row.isSeparator()) {
            QVERIFY2(row.shortcuts.isEmpty() && !command.handler, row.name);
            QVERIFY2(row.menu != CommandMenu::Toolbar || row.toolbarSlot >= 0, row.name);
            continue;
        }
        // A command runs its handler, an arrangement the editor's arrange, Align opens its menu.
        QVERIFY2(bool(command.handler) == (!row.arrangement && !row.submenu), row.name);
        if (row.arrangement) {
            QVERIFY2(!arrangements.contains(int(*row.arrangement)), row.name);
            arrangements.insert(int(*row.arrangement));
        }
        for (const QKeySequence &key : row.shortcuts) {
            QVERIFY2(!keys.contains(key.toString()), qPrintable(key.toString()));
            keys.insert(key.toString());
        }
        if (row.buttonName) {
            QVERIFY2(row.hint && row.picture && row.toolbarSlot >= 0, row.name);
            ++buttons;
        }
    }
    QCOMPARE(arrangements.size(), int(ArrangeCommands().size()));
    QCOMPARE(buttons, 12);
    // The toolbar's places follow each other from the left.
    for (int slot = 0; slot < toolbarSlots.size(); ++slot)
        QVERIFY(toolbarSlots.contains(slot));
}

// One action for each command row, found by its name or the arrangement.
void TestEditorActions::actionsOfTheTable()
{
    EditorActions actions(MainCommandRows());
    QCOMPARE(actions.action(QStringLiteral("optRedo"))->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QCOMPARE(actions.action(QStringLiteral("optDelete"))->toolTip(), QStringLiteral("Delete the control"));
    QVERIFY(actions.action(QStringLiteral("optSetOrder"))->isCheckable());
    QVERIFY(!actions.action(QStringLiteral("optPaste"))->isCheckable());
    QVERIFY(!actions.action(QStringLiteral("N1"))); // a separator makes no action
    for (const ArrangeCommand &a : ArrangeCommands()) {
        QAction *action = actions.arrangeAction(a.arrangement);
        QCOMPARE(action->objectName(), QLatin1String(a.name));
        QCOMPARE(action->text(), QLatin1String(a.caption));
        QCOMPARE(action->shortcut(), a.shortcut);
    }
}

void TestEditorActions::states_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("selected"); // the first items
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("orderMode");
    QTest::addColumn<bool>("timerStarted");
    QTest::addColumn<QStringList>("enabled");

    // Before the timer runs, Save and Delete stay as they were made.
    QTest::newRow("empty, before the timer") << "" << 0 << true << "" << false << false
                                             << QStringList{"optSave", "optDelete"};
    QTest::newRow("empty") << "" << 0 << true << "" << false << true << QStringList{};
    QTest::newRow("unsaved without a name") << "F" << 0 << false << "" << false << true
                                            << QStringList{"optSelectAll"};
    QTest::newRow("unsaved with a name") << "F" << 0 << false << "/tmp/a.kvf" << false << true
                                         << QStringList{"optSave", "optSelectAll"};
    QTest::newRow("saved with a name") << "F" << 0 << true << "/tmp/a.kvf" << false << true
                                       << QStringList{"optSelectAll"};
    QTest::newRow("one field selected")
        << "F" << 1 << true << "" << false << true
        << QStringList{"optDelete", "optCut", "optCopy", "optDuplicate", "optSelectAll", "optAlign", "optCentreInForm"};
    QTest::newRow("a label with its text")
        << "LF" << 1 << true << "" << false << true
        << QStringList{"optDelete",   "optCut",   "optCopy",         "optDuplicate", "optSelectAll",
                       "optSetOrder", "optAlign", "optCentreInForm", "optSizeToText"};
    QTest::newRow("an empty label and a frame")
        << "ER" << 2 << true << "" << false << true
        << QStringList{"optDelete",   "optCut",   "optCopy",         "optDuplicate", "optSelectAll",
                       "optSetOrder", "optAlign", "optCentreInForm", "optAlignLeft"};
    QTest::newRow("three to space")
        << "FFE" << 3 << true << "" << false << true
        << QStringList{"optDelete", "optCut",          "optCopy",      "optDuplicate",  "optSelectAll",
                       "optSetOrder", "optAlign",      "optCentreInForm", "optAlignLeft", "optSpaceAcross"};
    // The order mode can always be ended.
    QTest::newRow("order mode, one item") << "F" << 0 << true << "" << true << true
                                          << QStringList{"optSelectAll", "optSetOrder"};
}

void TestEditorActions::states()
{
    QFETCH(QString, items);
    QFETCH(int, selected);
    QFETCH(bool, saved);
    QFETCH(QString, fileName);
    QFETCH(bool, orderMode);
    QFETCH(bool, timerStarted);
    QFETCH(QStringList, enabled);

    MaskEditor editor;
    EditorActions actions(MainCommandRows());
    addItems(editor, items);
    editor.selection().set({editor.document().order().mid(0, selected), 0});
    if (saved)
        editor.markSaved();
    editor.setFileName(fileName);
    // Every state starts opposite to the expected one, so that each must be set.
    for (const QString &name : stateCommands)
        actions.findChild<QAction *>(name)->setEnabled(!enabled.contains(name));
    CommandState state{editor};
    state.orderMode = orderMode;
    state.timerStarted = timerStarted;
    actions.update(state);

    enabled.sort();
    QCOMPARE(enabledOf(actions), enabled);
    // The arrangements follow the number each needs.
    for (const ArrangeCommand &a : ArrangeCommands())
        QCOMPARE(actions.arrangeAction(a.arrangement)->isEnabled(), selected >= MinimumItems(a.arrangement));
    QCOMPARE(actions.action(QStringLiteral("optSetOrder"))->isChecked(), orderMode);
    // What needs no state stays enabled.
    for (const char *name : {"optNew", "optOpen", "optSaveAs1", "optPaste", "optAddLabel"})
        QVERIFY(actions.action(QLatin1String(name))->isEnabled());
}

// Undo and Redo name the step they would take in the menu's caption and the button's hint,
// and drop the name when there is none.
void TestEditorActions::historyNamesItsStep()
{
    MaskEditor editor;
    EditorActions actions(MainCommandRows());
    QAction *undo = actions.action(QStringLiteral("optUndo"));
    QAction *redo = actions.action(QStringLiteral("optRedo"));
    actions.update({editor});
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    addItems(editor, QStringLiteral("L"));
    actions.update({editor});
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Add L"));
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Add L"));
    QCOMPARE(redo->text(), QStringLiteral("R&edo"));
    QCOMPARE(redo->toolTip(), QStringLiteral("Redo"));

    editor.undo();
    actions.update({editor});
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo"));
    QCOMPARE(redo->text(), QStringLiteral("R&edo Add L"));
    QCOMPARE(redo->toolTip(), QStringLiteral("Redo Add L"));
}

void TestEditorActions::viewChecksItsCommands()
{
    MaskEditor editor;
    EditorActions actions(MainCommandRows());
    QList<QAction *> checked;
    for (const char *name : {"optMarkLabels", "optShowRaster", "optShowOrder", "optSetOrder"})
        checked << actions.action(QLatin1String(name));
    for (int bit = 0; bit < 4; ++bit) {
        CommandState view{editor};
        view.markLabels = bit == 0;
        view.showRaster = bit == 1;
        view.showOrder = bit == 2;
        view.orderMode = bit == 3;
        actions.update(view);
        for (int i = 0; i < checked.size(); ++i)
            QCOMPARE(checked[i]->isChecked(), i == bit);
    }
}

// The editor's actions need no widgets: a GUI application without QApplication runs them.
int main(int argc, char **argv)
{
    testenv::isolate();
    int rc;
    {
        QGuiApplication app(argc, argv);
        TestEditorActions tc;
        QTEST_SET_MAIN_SOURCE_PATH
        rc = QTest::qExec(&tc, argc, argv);
    }
    testenv::cleanup();
    return rc;
}

#include "tst_editoractions.moc"
