// The history: every change of the document is one step that undo takes back byte for byte in
// the written file, and redo replays; the saved state; the mends that came with the document as
// plain values (sizes kept as typed, drags that end, the caption as typed).
#include "testenv.h"

#include "AppWindows.h"
#include "Surface.h"
#include "MRUFileList.h"
#include "ToolWindow.h"
#include "testsupport.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

// The bytes the writer makes of the document now.
QByteArray written()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("now.kvf"));
    frmMain->MakeBAK = false;
    SaveKVFFile(path);
    return contentOf(path);
}

QWidget *itemNamed(const QString &name)
{
    for (QWidget *item : frmMain->Surface->itemWidgets())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    QTemporaryDir m_dir;

    // A saved document: a frame, two labels and a field, with notes, read from a file.
    void openSample()
    {
        const QString path = m_dir.filePath(QStringLiteral("sample.kvf"));
        writeFile(path, "// About the sample\r\n"
                        "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                        "CAPTION \"Sample\"\r\n"
                        "FONT 8, \"MS Sans Serif\"\r\n"
                        "BEGIN\r\n"
                        "  GROUPBOX  \"Address\",ID_STATIC,2,2,150,70\r\n"
                        "  LTEXT     \"Street\",ID_STATIC,6,12,36,10\r\n"
                        "  EDITTEXT  STREET,46,12,80,10\r\n"
                        "  RTEXT     \"City\",ID_STATIC,6,26,36,10\r\n"
                        "END\r\n");
        frmMain->OpenKVFFile(path);
        QVERIFY(frmMain->Saved());
        QVERIFY(!frmMain->history().canUndo());
    }

private slots:
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
        frmMain->MouseMoved = true;
        openSample();
    }

    void cleanup()
    {
        DestroyTestForms();
    }

    // Each kind of change: done, it changes the file and the document is unsaved; undone, the
    // file is byte for byte what it was and the document saved again; redone, as done.
    void commandKinds_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<std::function<void()>>("prepare"); // what comes before the step
        QTest::addColumn<std::function<void()>>("change");
        const std::function<void()> nothing = [] {};
        const auto selecting = [](const char *prefix, int fromLast) {
            return std::function<void()>([=] {
                const int count = prefix[2] == 'L' ? frmMain->editor().namedCount(ItemKind::Label) : prefix[2] == 'E' ? frmMain->editor().namedCount(ItemKind::Field)
                                                                                          : frmMain->editor().namedCount(ItemKind::Frame);
                SelectItem(itemNamed(QLatin1String(prefix) + QString::number(count - fromLast)));
            });
        };
        const auto press = [](const char *name, Qt::MouseButton button = Qt::LeftButton) {
            QWidget *item = itemNamed(QString::fromLatin1(name));
            CtlMouseDown(item, button, 3, 3);
            return item;
        };
        QTest::newRow("add label") << "Add label" << nothing << std::function<void()>([] { frmMain->tbtnAddLabelClick(); });
        QTest::newRow("add field") << "Add field" << nothing << std::function<void()>([] { frmMain->tbtnAddFieldClick(); });
        QTest::newRow("add frame") << "Add frame" << nothing << std::function<void()>([] { frmMain->tbtnAddFrameClick(); });
        QTest::newRow("delete a label in the middle")
            << "Delete label" << selecting("QZLabel", 1) << std::function<void()>([] { frmMain->tbtnDeleteClick(); });
        QTest::newRow("delete the frame")
            << "Delete frame" << selecting("QZFrame", 0) << std::function<void()>([] { frmMain->tbtnDeleteClick(); });
        QTest::newRow("drag a label at the back") << "Move label" << nothing << std::function<void()>([press] {
            QWidget *label = press(qPrintable(QStringLiteral("QZLabel%1").arg(frmMain->editor().namedCount(ItemKind::Label) - 1)));
            CtlMouseMove(label, 30, 20);
            CtlMouseUp(label);
        });
        QTest::newRow("press brings a label to the front")
            << "Bring label to front" << nothing << std::function<void()>([press] {
                   QWidget *label = press(qPrintable(QStringLiteral("QZLabel%1").arg(frmMain->editor().namedCount(ItemKind::Label) - 1)));
                   CtlMouseUp(label);
               });
        QTest::newRow("pad resize") << "Resize field" << selecting("QZEdit", 0) << std::function<void()>([] {
            CtlMouseDown(frmMain->shpPad2, Qt::LeftButton, 2, 2);
            CtlMouseMove(frmMain->shpPad2, 30, 2);
            CtlMouseMove(frmMain->shpPad2, 42, 2);
            CtlMouseUp(frmMain->shpPad2);
        });
        QTest::newRow("label properties") << "Edit label" << nothing << std::function<void()>([] {
            QWidget *label = itemNamed(QStringLiteral("QZLabel%1").arg(frmMain->editor().namedCount(ItemKind::Label)));
            ItemValues values = ValuesOf(label);
            values.text = QStringLiteral("Town");
            values.alignment = taCenter;
            values.geometry = {1, 2, 3, 4};
            frmMain->EditItem(ItemOf(label), values);
        });
        QTest::newRow("field properties") << "Edit field" << nothing << std::function<void()>([] {
            QWidget *field = itemNamed(QStringLiteral("QZEdit%1").arg(frmMain->editor().namedCount(ItemKind::Field)));
            ItemValues values = ValuesOf(field);
            values.readOnly = true;
            values.text = QStringLiteral("ROAD");
            frmMain->EditItem(ItemOf(field), values);
        });
        QTest::newRow("form properties") << "Edit form" << nothing << std::function<void()>([] {
            ChangeForm([](FormValues &form) {
                form.caption = QStringLiteral("Other");
                form.width = 500;
                form.height = 190;
            });
        });
        QTest::newRow("notes") << "Edit notes" << nothing << std::function<void()>([] {
            FormValues form = frmMain->document().form();
            form.notes = QStringList{QStringLiteral("new"), QString()};
            frmMain->EditForm(form, QStringLiteral("Edit notes"));
        });
        QTest::newRow("window resized by the user") << "Resize form" << nothing << std::function<void()>([] {
            QTest::qWait(1100); // past the window system's answers to the program's own requests
            frmMain->resize(frmMain->width() + 40, frmMain->height() - 20);
        });
    }

    void commandKinds()
    {
        QFETCH(QString, step);
        QFETCH(std::function<void()>, prepare);
        QFETCH(std::function<void()>, change);
        prepare();
        const QByteArray before = written();
        const SelectionState selectionBefore = frmMain->selection().state();
        change();
        const QByteArray after = written();
        const SelectionState selectionAfter = frmMain->selection().state();
        QVERIFY(after != before);
        // A press that only brings an item to the front leaves the document saved, as it
        // always has.
        QCOMPARE(frmMain->Saved(), step == QLatin1String("Bring label to front"));
        QCOMPARE(frmMain->history().count(), 1);
        QCOMPARE(frmMain->history().undoText(), step);
        frmMain->tmrMainTimer();
        QCOMPARE(frmMain->Action(QStringLiteral("optUndo"))->text(), QStringLiteral("&Undo ") + step);
        QCOMPARE(frmMain->Button(QStringLiteral("tbtnUndo"))->toolTip(), QStringLiteral("Undo ") + step);

        frmMain->tbtnUndoClick();
        QCOMPARE(written(), before);
        QVERIFY(frmMain->Saved());
        QCOMPARE(frmMain->selection().state(), selectionBefore);
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optUndo"))->isEnabled());
        QCOMPARE(frmMain->Action(QStringLiteral("optRedo"))->text(), QStringLiteral("R&edo ") + step);

        frmMain->tbtnRedoClick();
        QCOMPARE(written(), after);
        // Redone, the document is not the saved one, unless the step only brought an item to
        // the front.
        QCOMPARE(frmMain->Saved(), step == QLatin1String("Bring label to front"));
        QCOMPARE(frmMain->selection().state(), selectionAfter);
        // The window shows what the document holds again.
        for (QWidget *item : frmMain->Surface->itemWidgets())
            QCOMPARE(item->geometry(), ShownRect(ValuesOf(item).geometry));
    }

    void deleteAmongManyRestoresTheOrder()
    {
        for (int i = 0; i < 5000; ++i) {
            if (i % 3 == 0)
                AddFrame(i % 300, i % 200, 40, 30, QStringLiteral("F%1").arg(i));
            else
                AddLabel(i % 300, i % 200, 40, 10, i % 3, QStringLiteral("L%1").arg(i));
        }
        const QList<ItemId> order = frmMain->document().order();
        const QByteArray before = written();
        // Three items far apart, a frame among them, deleted at once.
        frmMain->selection().set({{order.at(10), order.at(2500), order.at(4000)}, order.at(2500)});
        frmMain->tbtnDeleteClick();
        QCOMPARE(frmMain->document().count(), order.size() - 3);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Delete 3 items"));
        frmMain->tbtnUndoClick();
        QCOMPARE(frmMain->document().order(), order);
        QCOMPARE(written(), before);
        // The controls stack as the document does.
        QCOMPARE(StackedItemWidgets(), frmMain->Surface->itemWidgets());
        QCOMPARE(ActiveCtl(), frmMain->Surface->widgetOf(order.at(2500)));
    }

    void savedFollowsTheHistory()
    {
        frmMain->tbtnAddLabelClick();
        frmMain->tbtnAddFieldClick();
        QVERIFY(!frmMain->Saved());
        const QString path = m_dir.filePath(QStringLiteral("saved.kvf"));
        m_prompt.files << path;
        frmMain->tbtnSaveAsClick();
        QVERIFY(frmMain->Saved());
        const QByteArray saved = contentOf(path);
        // Undo works across the save; undoing past it is unsaved, coming back is saved.
        frmMain->tbtnUndoClick();
        QVERIFY(!frmMain->Saved());
        QCOMPARE(frmMain->Surface->itemWidgets().size(), 5);
        frmMain->tbtnRedoClick();
        QVERIFY(frmMain->Saved());
        QCOMPARE(written(), saved);
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optSave"))->isEnabled());
        // Back before the save and on to something new: the saved state cannot come back.
        frmMain->tbtnUndoClick();
        frmMain->tbtnAddFrameClick();
        QVERIFY(!frmMain->Saved());
        frmMain->tbtnUndoClick();
        frmMain->tbtnRedoClick();
        QVERIFY(!frmMain->Saved());
        QVERIFY(!frmMain->history().canRedo());
        // Ok in a dialog without a change is unsaved, as ever, and no step.
        frmMain->tbtnSaveClick();
        QVERIFY(frmMain->Saved());
        const int steps = frmMain->history().count();
        frmMain->EditForm(frmMain->document().form(), QStringLiteral("Edit form"));
        QVERIFY(!frmMain->Saved());
        QCOMPARE(frmMain->history().count(), steps);
    }

    void newAndOpenStartAnEmptyHistory()
    {
        frmMain->tbtnAddLabelClick();
        QVERIFY(frmMain->history().canUndo());
        m_prompt.answers << mrNo;
        frmMain->tbtnNewClick();
        QVERIFY(!frmMain->history().canUndo());
        QVERIFY(!frmMain->history().canRedo());
        frmMain->tbtnAddLabelClick();
        frmMain->tbtnUndoClick();
        QVERIFY(frmMain->history().canRedo());
        m_prompt.answers << mrNo;
        m_prompt.files << m_dir.filePath(QStringLiteral("sample.kvf"));
        frmMain->tbtnOpenClick();
        QVERIFY(!frmMain->history().canUndo());
        QVERIFY(!frmMain->history().canRedo());
        QVERIFY(frmMain->Saved());
    }

    // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, from the surface.
    void historyKeys()
    {
        frmMain->tbtnAddLabelClick();
        frmMain->Surface->setFocus();
        const int count = frmMain->document().count();
        // The command states follow the timer, as they do every 100 ms.
        frmMain->tmrMainTimer();
        QTest::keyClick(frmMain->Surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(frmMain->document().count(), count - 1);
        frmMain->tmrMainTimer();
        QTest::keyClick(frmMain->Surface, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(frmMain->document().count(), count);
        frmMain->tmrMainTimer();
        QTest::keyClick(frmMain->Surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(frmMain->document().count(), count - 1);
        frmMain->tmrMainTimer();
        QTest::keyClick(frmMain->Surface, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(frmMain->document().count(), count);
    }

    void namesNeverComeBackToAnotherItem()
    {
        frmMain->tbtnAddLabelClick();
        const QString first = ActiveCtl()->objectName();
        frmMain->tbtnDeleteClick();
        frmMain->tbtnUndoClick();
        // The deleted item comes back under its own name...
        QCOMPARE(ActiveCtl()->objectName(), first);
        frmMain->tbtnUndoClick();
        frmMain->tbtnAddLabelClick();
        // ... and an undone name is never given again.
        QCOMPARE(ActiveCtl()->objectName(), QStringLiteral("QZLabel%1").arg(frmMain->editor().namedCount(ItemKind::Label)));
        QVERIFY(ActiveCtl()->objectName() != first);
    }

    // A drag ends when what it drags goes away, and with the release of any button anywhere.
    void dragsEnd()
    {
        QWidget *street = itemNamed(QStringLiteral("QZLabel%1").arg(frmMain->editor().namedCount(ItemKind::Label) - 1));
        QWidget *field = itemNamed(QStringLiteral("QZEdit%1").arg(frmMain->editor().namedCount(ItemKind::Field)));
        const QRect fieldPlace = field->geometry();
        QTest::mousePress(street, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(frmMain->Dragging());
        frmMain->Action(QStringLiteral("optDelete"))->trigger();
        QVERIFY(!frmMain->Dragging());
        QTest::mouseRelease(frmMain->Surface, Qt::LeftButton, {}, QPoint(300, 200));
        frmMain->MarkSaved();
        QTest::mouseMove(field, QPoint(20, 5));
        QTest::mouseMove(field, QPoint(40, 9));
        QCOMPARE(field->geometry(), fieldPlace);
        QVERIFY(frmMain->Saved());

        // A release outside the surface ends it too.
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(frmMain->Dragging());
        QTest::mouseRelease(static_cast<QWidget *>(frmMain->mnuMain), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!frmMain->Dragging());
        // New and Open end it as well.
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(3, 3));
        frmMain->ClearKVF();
        QVERIFY(!frmMain->Dragging());
    }

    // Each gesture is a step of its own: a drag, then a resize with a pad of the same item.
    void gesturesAreStepsOfTheirOwn()
    {
        QWidget *label = itemNamed(QStringLiteral("QZLabel%1").arg(frmMain->editor().namedCount(ItemKind::Label) - 1));
        CtlMouseDown(label, Qt::LeftButton, 3, 3);
        CtlMouseMove(label, 20, 3);
        CtlMouseUp(label);
        CtlMouseDown(frmMain->shpPad2, Qt::LeftButton, 2, 2);
        CtlMouseMove(frmMain->shpPad2, 22, 2);
        CtlMouseUp(frmMain->shpPad2);
        QCOMPARE(frmMain->history().count(), 2);
        QCOMPARE(frmMain->history().text(0), QStringLiteral("Move label"));
        QCOMPARE(frmMain->history().text(1), QStringLiteral("Resize label"));
    }

    void otherButtonsDoNothing()
    {
        QWidget *field = itemNamed(QStringLiteral("QZEdit%1").arg(frmMain->editor().namedCount(ItemKind::Field)));
        frmMain->selection().clear();
        for (Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton3}) {
            QTest::mousePress(field, button, {}, QPoint(3, 3));
            QTest::mouseRelease(field, button, {}, QPoint(3, 3));
        }
        QVERIFY(!ActiveCtl());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!frmMain->history().canUndo());
    }

    // Sizes are kept as typed or read; only what the window shows is limited.
    void valuesKeptAsGiven()
    {
        frmMain->ClearKVF();
        AddLabel(10, 10, -10, -6, taLeftJustify, QStringLiteral("Negative"));
        QWidget *label = NewestItem();
        QCOMPARE(label->size(), QSize(0, 0));
        AddEdit(4, 4, 2147483647, 30, QStringLiteral("WIDE"), false);
        QCOMPARE(ValuesOf(NewestItem()).geometry.width, 2147483647);
        const QByteArray bytes = written();
        QVERIFY(bytes.contains("  LTEXT     \"Negative\",ID_STATIC,5,5,-5,-3\r\n"));
        QVERIFY(bytes.contains("  EDITTEXT  WIDE,2,2,1073741823,15\r\n"));
        // A file with such sizes is written back as it was read.
        const QString path = m_dir.filePath(QStringLiteral("odd.kvf"));
        writeFile(path, bytes);
        frmMain->OpenKVFFile(path);
        QCOMPARE(written(), bytes);
    }

    void captionShowsAsTyped()
    {
        ChangeForm([](FormValues &form) { form.caption = QStringLiteral("Order [*] form"); });
        QCOMPARE(frmMain->windowHandle()->title(), QStringLiteral("Order [*] form"));
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("Order [*] form"));
    }

    void windowResizesMergeIntoOneStep()
    {
        QTest::qWait(1100);
        const QSize start = frmMain->size();
        frmMain->resize(start + QSize(10, 0));
        frmMain->resize(start + QSize(20, 4));
        frmMain->resize(start + QSize(30, 8));
        QCOMPARE(frmMain->history().count(), 1);
        QCOMPARE(QSize(frmMain->Width(), frmMain->Height()), start + QSize(30, 8));
        frmMain->tbtnUndoClick();
        QCOMPARE(frmMain->size(), start);
        QVERIFY(frmMain->Saved());
    }
};

// A stored dialog size far beyond the screen: the program starts at once with a window the
// screen can show, and keeps and stores the size.
class TestLargeForm : public QObject
{
    Q_OBJECT

private slots:
    void startsQuicklyAndKeepsTheSize()
    {
        const QString store = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Quenby/KVFEditor.ini");
        writeFile(store, "[Layout]\nFormWidth=20000\nFormHeight=20000\n");
        const long before = residentKiB();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QTest::qWait(50);
        const long grown = residentKiB() - before;
        QCOMPARE(QSize(frmMain->Width(), frmMain->Height()), QSize(20000, 20000));
        const QSize screen = frmMain->screen()->availableGeometry().size();
        QVERIFY(frmMain->width() <= screen.width() && frmMain->height() <= screen.height());
        // A window of 20000 x 20000 pixels alone would take 1.5 GiB.
        QVERIFY2(grown < 200 * 1024, qPrintable(QString::number(grown)));
        DestroyTestForms();
        QVERIFY(contentOf(store).contains("FormWidth=20000"));
        QVERIFY(contentOf(store).contains("FormHeight=20000"));
    }
};

int main(int argc, char *argv[])
{
    testenv::isolate();
    int rc;
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        QApplication app(argc, argv);
        TestUndo undo;
        TestLargeForm large;
        rc = QTest::qExec(&undo, argc, argv) | QTest::qExec(&large, argc, argv);
    }
    testenv::cleanup();
    return rc;
}

#include "tst_undo.moc"
