// Seeing the mask: the raster's points, the readout on the toolbar, the order badges and the
// order mode, and the test run of the mask as a real dialog.
#include "testenv.h"

#include "AppWindows.h"
#include "CheckMaskWindow.h"
#include "TestRunDialog.h"
#include "ToolWindow.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// The texts of the items in the order the written file lists them.
QStringList writtenOrder()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("order.kvf"));
    frmMain->MakeBAK = false;
    SaveKVFFile(path);
    QStringList texts;
    for (const QByteArray &line : contentOf(path).split('\n')) {
        if (!line.startsWith("  "))
            continue;
        const QList<QByteArray> fields = line.trimmed().split(',');
        QByteArray text = fields.first().mid(10).trimmed();
        texts << QString::fromUtf8(text.replace('"', ""));
    }
    return texts;
}

QStringList textsOf(const QList<ItemId> &order)
{
    QStringList texts;
    for (ItemId id : order)
        texts << frmMain->document().item(id).text;
    return texts;
}

QColor pixelAt(QWidget *widget, QPoint at)
{
    return widget->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

} // namespace

class TestView : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
    }

    void cleanup()
    {
        DestroyTestForms();
    }

    void rasterPoints()
    {
        frmMain->tmrMainTimer();
        const QColor background = frmMain->Surface->palette().color(QPalette::Window);
        // A point at every raster point of the bare surface, and nothing between them.
        QVERIFY(pixelAt(frmMain->Surface, QPoint(40, 40)) != background);
        QCOMPARE(pixelAt(frmMain->Surface, QPoint(41, 40)), background);
        QCOMPARE(pixelAt(frmMain->Surface, QPoint(42, 42)), background);
        frmMain->RasterStep = 10;
        frmMain->tmrMainTimer();
        QVERIFY(pixelAt(frmMain->Surface, QPoint(50, 30)) != background);
        QCOMPARE(pixelAt(frmMain->Surface, QPoint(48, 32)), background);
        // Off with the raster, and off by the View menu.
        frmMain->RasterOn = false;
        frmMain->tmrMainTimer();
        QCOMPARE(pixelAt(frmMain->Surface, QPoint(50, 30)), background);
        frmMain->RasterOn = true;
        frmMain->Action(QStringLiteral("optShowRaster"))->trigger();
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optShowRaster"))->isChecked());
        QCOMPARE(pixelAt(frmMain->Surface, QPoint(50, 30)), background);
        // A raster wider than a tile is dotted too.
        frmMain->Action(QStringLiteral("optShowRaster"))->trigger();
        frmMain->RasterStep = 300;
        frmMain->tmrMainTimer();
        QVERIFY(pixelAt(frmMain->Surface, QPoint(300, 0)) != background);
        QCOMPARE(pixelAt(frmMain->Surface, QPoint(150, 0)), background);
    }

    // The user resizes the window at a zoom: the side the user changed takes the new size, the
    // other keeps the form's value (101 at 50 % shows as 51, which would come back as 102).
    void resizeAtAZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<QSize>("form");
        QTest::addRow("50 %, the height") << 0.5 << QSize(51, 90) << QSize(101, 180);
        QTest::addRow("50 %, the width") << 0.5 << QSize(60, 71) << QSize(120, 141);
        QTest::addRow("200 %, the width") << 2.0 << QSize(250, 282) << QSize(125, 141);
    }
    void resizeAtAZoom()
    {
        QFETCH(double, zoom);
        QFETCH(QSize, resized);
        QFETCH(QSize, form);
        ChangeForm([](FormValues &values) {
            values.width = 101;
            values.height = 141;
        });
        frmMain->SetZoom(zoom);
        QTRY_COMPARE(frmMain->size(), QSize(int(std::lround(101 * zoom)), int(std::lround(141 * zoom))));
        // Past the moment in which the window's size still answers the program's request.
        QTest::qWait(1100);
        frmMain->resize(resized);
        QTRY_COMPARE(frmMain->size(), resized);
        QCOMPARE(QSize(frmMain->document().form().width, frmMain->document().form().height), form);
    }

    void rasterSettingIsStored()
    {
        DestroyTestForms();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QVERIFY(frmMain->ShowRaster);
        frmMain->Action(QStringLiteral("optShowRaster"))->trigger();
        DestroyTestForms();
        const QString store = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Quenby/KVFEditor.ini");
        QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("Settings/ShowRaster")).toString(),
                 QStringLiteral("0"));
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QVERIFY(!frmMain->ShowRaster);
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optShowRaster"))->isChecked());
    }

    // The toolbar's readout shows places and sizes in pixels, as the property dialogs do.
    void readout()
    {
        QCOMPARE(frmMain->lblReadout->text(), QStringLiteral("400 \u00D7 280 px"));
        AddLabel(20, 30, 150, 20, taLeftJustify, QStringLiteral("Name"));
        QWidget *label = NewestItem();
        CtlMouseDown(label, Qt::LeftButton, 5, 5);
        QCOMPARE(frmMain->lblReadout->text(), QStringLiteral("20, 30  150 \u00D7 20 px"));
        // Live while the drag goes on, before anything is in the document.
        CtlMouseMove(label, 25, 13);
        QCOMPARE(frmMain->lblReadout->text(), QStringLiteral("40, 40  150 \u00D7 20 px"));
        QCOMPARE(ValuesOf(label).geometry.left, 20);
        CtlMouseUp(label);
        // A pad resize too.
        CtlMouseDown(frmMain->shpPad2, Qt::LeftButton, 2, 2);
        CtlMouseMove(frmMain->shpPad2, 22, 2);
        QCOMPARE(frmMain->lblReadout->text(), QStringLiteral("40, 40  172 \u00D7 20 px"));
        CtlMouseUp(frmMain->shpPad2);
        frmMain->selection().clear();
        QCOMPARE(frmMain->lblReadout->text(), QStringLiteral("400 \u00D7 280 px"));
        // The toolbar keeps its size whatever the readout shows.
        const QSize toolbar = frmMain->tlbTools->size();
        AddLabel(-20000, -20000, 20000, 20000, taLeftJustify, QStringLiteral("Far"));
        frmMain->selection().select(ItemOf(NewestItem()));
        QCOMPARE(frmMain->lblReadout->text(), QStringLiteral("-20000, -20000  20000 \u00D7 20000 px"));
        QCOMPARE(frmMain->tlbTools->size(), toolbar);
    }

    void badgesFollowTheOrder()
    {
        AddLabel(20, 20, 60, 20, taLeftJustify, QStringLiteral("One"));
        AddEdit(100, 20, 60, 20, QStringLiteral("TWO"), false);
        AddFrame(8, 8, 200, 100, QStringLiteral("Three"));
        AddLabel(20, 60, 60, 20, taLeftJustify, QStringLiteral("Four"));
        QVERIFY(frmMain->Surface->badgeOrder().isEmpty());
        frmMain->Action(QStringLiteral("optShowOrder"))->trigger();
        QCOMPARE(textsOf(frmMain->Surface->badgeOrder()), writtenOrder());
        // A press brings the label to the front: its number changes with the file.
        QWidget *one = frmMain->Surface->widgetOf(frmMain->document().order().at(1));
        CtlMouseDown(one, Qt::LeftButton, 3, 3);
        CtlMouseMove(one, 11, 3);
        CtlMouseUp(one);
        QCOMPARE(writtenOrder(), (QStringList{"Three", "TWO", "Four", "One"}));
        QCOMPARE(textsOf(frmMain->Surface->badgeOrder()), writtenOrder());
        frmMain->tbtnUndoClick();
        QCOMPARE(textsOf(frmMain->Surface->badgeOrder()), writtenOrder());
        QCOMPARE(writtenOrder(), (QStringList{"Three", "One", "TWO", "Four"}));
        frmMain->Action(QStringLiteral("optShowOrder"))->trigger();
        QVERIFY(frmMain->Surface->badgeOrder().isEmpty());
    }

    void orderMode()
    {
        AddLabel(20, 20, 60, 20, taLeftJustify, QStringLiteral("One"));
        AddEdit(100, 20, 60, 20, QStringLiteral("TWO"), false);
        AddFrame(8, 8, 220, 120, QStringLiteral("Three"));
        AddLabel(20, 60, 60, 20, taLeftJustify, QStringLiteral("Four"));
        frmMain->selection().clear();
        const QByteArray places = QByteArray::number(frmMain->history().count());
        const auto widgetNamed = [](const QString &text) {
            for (ItemId id : frmMain->document().order())
                if (frmMain->document().item(id).text == text)
                    return frmMain->Surface->widgetOf(id);
            return static_cast<QWidget *>(nullptr);
        };
        const QList<Geometry> before = [] {
            QList<Geometry> list;
            for (ItemId id : frmMain->document().order())
                list << frmMain->document().item(id).geometry;
            return list;
        }();
        // Saved to a file of its own, so that Save is there for a change.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ordered.kvf"));
        frmMain->MakeBAK = false;
        m_prompt.files << path;
        frmMain->tbtnSaveAsClick();
        QCOMPARE(frmMain->FileName(), path);
        QVERIFY(frmMain->Saved());
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optSave"))->isEnabled());
        frmMain->Action(QStringLiteral("optSetOrder"))->trigger();
        QVERIFY(frmMain->OrderMode());
        QVERIFY(!frmMain->Surface->badgeOrder().isEmpty());
        // Click Four, the frame, One: they take the places 1, 2, 3; TWO keeps its place after them.
        for (const char *text : {"Four", "Three", "One", "Four"}) {
            QWidget *item = widgetNamed(QString::fromLatin1(text));
            CtlMouseDown(item, Qt::LeftButton, 3, 3);
            CtlMouseMove(item, 30, 30);
            CtlMouseUp(item);
        }
        QCOMPARE(textsOf(frmMain->Surface->badgeOrder()), (QStringList{"Four", "Three", "One", "TWO"}));
        // Nothing moved, nothing selected, nothing written yet.
        QVERIFY(frmMain->selection().isEmpty());
        QCOMPARE(writtenOrder(), (QStringList{"Three", "One", "TWO", "Four"}));
        QTest::keyClick(frmMain->Surface, Qt::Key_Escape);
        QVERIFY(!frmMain->OrderMode());
        QCOMPARE(writtenOrder(), (QStringList{"Four", "Three", "One", "TWO"}));
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Set order"));
        // A new order of the file is a change to save.
        QVERIFY(!frmMain->Saved());
        frmMain->tmrMainTimer();
        QVERIFY(frmMain->Action(QStringLiteral("optSave"))->isEnabled());
        QCOMPARE(QByteArray::number(frmMain->history().count()), QByteArray::number(places.toInt() + 1));
        QList<Geometry> after;
        for (ItemId id : frmMain->document().order())
            after << frmMain->document().item(id).geometry;
        QCOMPARE(after.size(), before.size());
        for (const Geometry &g : before)
            QVERIFY(after.contains(g));
        // The frame, now after a label in the file, still lies behind the labels and fields.
        QCOMPARE(frmMain->Surface->itemWidgetAt({25, 65}), widgetNamed(QStringLiteral("Four")));
        QCOMPARE(frmMain->Surface->itemWidgetAt({25, 25}), widgetNamed(QStringLiteral("One")));
        frmMain->tbtnUndoClick();
        QCOMPARE(writtenOrder(), (QStringList{"Three", "One", "TWO", "Four"}));
        QVERIFY(frmMain->Saved());
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optSave"))->isEnabled());
        // The command again ends the mode; no click, no step.
        frmMain->Action(QStringLiteral("optSetOrder"))->trigger();
        frmMain->Action(QStringLiteral("optSetOrder"))->trigger();
        QVERIFY(!frmMain->OrderMode());
        QCOMPARE(frmMain->history().index(), places.toInt());
    }

    // Ctrl+K lists what the check of the mask finds; a row taken makes its item current;
    // the list follows the document while it is open, and the mask stays as it was.
    void checkMaskWindow()
    {
        AddLabel(20, 20, 60, 20, taLeftJustify, QStringLiteral("&Name"));
        AddEdit(100, 20, 60, 20, QStringLiteral("NAME"), false);
        AddLabel(20, 60, 60, 20, taLeftJustify, QStringLiteral("&Nickname"));
        AddEdit(100, 60, 60, 20, QStringLiteral("NAME"), false);
        frmMain->selection().clear();
        const int steps = frmMain->history().count();
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
        QTest::keyClick(frmMain->Surface, Qt::Key_K, Qt::ControlModifier);
        CheckMaskWindow *window = frmMain->findChild<CheckMaskWindow *>();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        const auto rows = [window] {
            QStringList list;
            for (int i = 0; i < window->list()->topLevelItemCount(); ++i)
                list << window->list()->topLevelItem(i)->text(0) + QLatin1Char('|') + window->list()->topLevelItem(i)->text(1);
            return list;
        };
        QCOMPARE(rows(), (QStringList{"Same access key|Label \"&Nickname\"", "Same name|Field NAME"}));
        // A row taken (double click, or Enter on it) selects its item.
        window->list()->setFocus();
        window->list()->setCurrentItem(window->list()->topLevelItem(1));
        QTest::keyClick(window->list(), Qt::Key_Return);
        const ItemId second = frmMain->document().order().at(3);
        QCOMPARE(frmMain->selection().current(), second);
        QCOMPARE(frmMain->history().count(), steps);
        // Renamed, the field no longer shares its name; the list follows.
        ItemValues values = frmMain->document().item(second);
        values.text = QStringLiteral("NICKNAME");
        frmMain->EditItem(second, values);
        QTRY_COMPARE(rows(), (QStringList{"Same access key|Label \"&Nickname\""}));
        frmMain->tbtnUndoClick();
        QTRY_COMPARE(rows().size(), 2);
        frmMain->ClearKVF();
        QTRY_COMPARE(rows(), (QStringList{"The check found nothing wrong.|"}));
        window->close();
    }

    // In the editor the check measures each label's text in the mask's font, as the surface
    // shows it: a label too narrow is listed, Size to text mends it, and a larger font of the
    // form brings the finding back.
    void checkMaskMeasuresText()
    {
        AddLabel(20, 20, 24, 20, taLeftJustify, QStringLiteral("Street and number"));
        AddEdit(100, 20, 60, 20, QStringLiteral("STREET"), false);
        const ItemId label = frmMain->document().order().constFirst();
        frmMain->optCheckMaskClick();
        CheckMaskWindow *window = frmMain->findChild<CheckMaskWindow *>();
        QVERIFY(window);
        const auto kinds = [window] {
            QStringList list;
            for (int i = 0; i < window->list()->topLevelItemCount(); ++i)
                list << window->list()->topLevelItem(i)->text(0);
            return list;
        };
        QCOMPARE(kinds(), QStringList{"Text cut off"});
        frmMain->selection().select(label);
        frmMain->tmrMainTimer();
        frmMain->Action(QStringLiteral("optSizeToText"))->trigger();
        QTRY_COMPARE(kinds(), QStringList{"The check found nothing wrong."});
        ChangeForm([](FormValues &form) { form.fontSize = 16; });
        QTRY_COMPARE(kinds(), QStringList{"Text cut off"});
        frmMain->tbtnUndoClick();
        QTRY_COMPARE(kinds(), QStringList{"The check found nothing wrong."});
        window->close();
    }

    void testRun()
    {
        ChangeForm([](FormValues &form) {
            form.caption = QStringLiteral("Customer");
            form.width = 420;
            form.height = 300;
            form.fontSize = 10;
        });
        AddFrame(8, 8, 300, 200, QStringLiteral("Address"));
        AddLabel(16, 24, 60, 20, taRightJustify, QStringLiteral("&Name"));
        AddEdit(80, 24, 150, 20, QStringLiteral("NAME"), false);
        AddLabel(16, 52, 60, 20, taLeftJustify, QStringLiteral("&Key"));
        AddEdit(80, 52, 150, 20, QStringLiteral("KEY"), true);
        AddLabel(16, 80, 60, 20, taLeftJustify, QStringLiteral("&City"));
        AddEdit(80, 80, 150, 20, QStringLiteral("CITY"), false);
        const QByteArray before = QByteArray::number(frmMain->history().count());
        frmMain->MarkSaved();

        TestRunDialog dialog(frmMain->document(), frmMain);
        // On the offscreen platform the floating toolbar, shown a moment ago, can take the
        // activation late: the dialog is made the active window until it stays so.
        dialog.show();
        QTRY_VERIFY((dialog.activateWindow(), QTest::qWait(20), dialog.isActiveWindow()));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Customer"));
        QCOMPARE(dialog.size(), QSize(420, 300));
        QCOMPARE(dialog.font().pointSize(), 10);
        const QList<QLineEdit *> fields = dialog.fields();
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields[1]->isReadOnly(), true);
        QCOMPARE(fields[0]->geometry(), QRect(80, 24, 150, 20));
        // The first field has the focus; typing goes there, Tab goes on in the file's order.
        QCOMPARE(QApplication::focusWidget(), fields[0]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Miller"));
        QCOMPARE(fields[0]->text(), QStringLiteral("Miller"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fields[1]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(fields[1]->text(), QString()); // read-only
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fields[2]);
        // A label's access key leads to the field after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), fields[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), fields[2]);
        // The labels keep their alignment; nothing of it reaches the document.
        QCOMPARE(dialog.findChildren<QLabel *>().constFirst()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(dialog.isHidden());
        QVERIFY(frmMain->Saved());
        QCOMPARE(QByteArray::number(frmMain->history().count()), before);
    }
};

KVF_TEST_MAIN(TestView)
#include "tst_view.moc"
