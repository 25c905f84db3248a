// Many items at once: the selection rules, align and size, the keys on the surface, and the
// clipboard in the file's own lines. Each change is one step of the history.
#include "testenv.h"

#include "AppWindows.h"
#include "testsupport.h"

#include <QClipboard>
#include <QRubberBand>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

QWidget *widgetOf(ItemId id)
{
    return frmMain->Surface->widgetOf(id);
}

Geometry geometryOf(ItemId id)
{
    return frmMain->document().item(id).geometry;
}

// The item lines of the written file.
QByteArray writtenItems()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.kvf"));
    frmMain->MakeBAK = false;
    SaveKVFFile(path);
    QByteArray items;
    for (const QByteArray &line : contentOf(path).split('\n'))
        if (line.startsWith("  "))
            items += line + '\n';
    return items;
}

} // namespace

Q_DECLARE_METATYPE(Arrangement)
Q_DECLARE_METATYPE(Raster)

class TestSelection : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    ItemId a = 0, b = 0, c = 0; // three labels, in this order in the file

    void keyOnSurface(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(frmMain->Surface, key, modifiers);
    }
    // Runs a menu command as the user does: its state as the timer leaves it, then the item.
    static void trigger(QAction *item)
    {
        frmMain->tmrMainTimer();
        item->trigger();
    }

private slots:
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
        AddLabel(40, 20, 60, 20, taLeftJustify, QStringLiteral("A"));
        AddLabel(120, 60, 80, 24, taLeftJustify, QStringLiteral("B"));
        AddLabel(20, 100, 40, 16, taLeftJustify, QStringLiteral("C"));
        const QList<ItemId> order = frmMain->document().order();
        a = order.at(0);
        b = order.at(1);
        c = order.at(2);
        frmMain->history().clear();
        frmMain->MarkSaved();
        frmMain->Surface->setFocus();
    }

    void cleanup()
    {
        DestroyTestForms();
    }

    void clicksSelect()
    {
        // A click selects alone (and brings the label to the front); Shift or Ctrl adds, and
        // takes out again.
        QTest::mouseClick(widgetOf(a), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a}, a}));
        QCOMPARE(frmMain->history().count(), 1);
        frmMain->MarkSaved();
        QTest::mouseClick(widgetOf(b), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a, b}, b}));
        QTest::mouseClick(widgetOf(c), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a, b, c}, c}));
        QTest::mouseClick(widgetOf(c), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a, b}, b}));
        // Adding to the selection neither moves nor restacks anything.
        QCOMPARE(frmMain->history().count(), 1);
        QVERIFY(frmMain->Saved());
        // The current item has the pads, the others are marked over the items.
        QCOMPARE(frmMain->shpPad2->x(), 200);
        auto *marks = frmMain->Surface->findChild<QWidget *>(QStringLiteral("SurfaceMarks"));
        QVERIFY(marks && marks->isVisible());
        // A plain click on one of them: it alone.
        QTest::mouseClick(widgetOf(a), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a}, a}));
        QVERIFY(marks->isHidden());
        // Escape on the surface selects nothing.
        keyOnSurface(Qt::Key_Escape);
        QVERIFY(frmMain->selection().isEmpty());
        QVERIFY(frmMain->shpPad1->isHidden());
    }

    // The marks of the selected items follow every change, whatever made it: an alignment from
    // the keyboard, its undo, a nudge.
    void marksFollowTheItems()
    {
        frmMain->ShowRaster = false;
        frmMain->selection().set({{a, b, c}, b});
        frmMain->tmrMainTimer();
        auto *marks = frmMain->Surface->findChild<QWidget *>(QStringLiteral("SurfaceMarks"));
        QVERIFY(marks && marks->isVisible());
        // The black frame of the handle at the top-left corner of an item's mark.
        const auto markedAt = [&](int left, int top) {
            const QImage picture = frmMain->Surface->grab().toImage();
            return picture.pixelColor(left - 3, top - 3) == QColor(Qt::black);
        };
        QVERIFY(markedAt(40, 20));
        QVERIFY(!markedAt(120, 20));
        keyOnSurface(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(geometryOf(a).left, 120);
        QVERIFY(markedAt(120, 20));
        QVERIFY(!markedAt(40, 20));
        frmMain->tbtnUndoClick();
        QVERIFY(markedAt(40, 20));
        QVERIFY(!markedAt(120, 20));
        keyOnSurface(Qt::Key_Down);
        QCOMPARE(geometryOf(a).top, 20 + frmMain->RasterStep);
        QVERIFY(markedAt(40, 20 + frmMain->RasterStep));
    }

    void band_data()
    {
        QTest::addColumn<QRect>("band");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QList<int>>("expected"); // indexes of a, b, c
        QTest::addRow("touches two") << QRect(30, 10, 100, 60) << false << QList<int>{0, 1};
        QTest::addRow("touches the edge of one") << QRect(0, 115, 25, 30) << false << QList<int>{2};
        QTest::addRow("touches none") << QRect(300, 200, 20, 20) << false << QList<int>{};
        QTest::addRow("adds with Shift") << QRect(0, 115, 25, 30) << true << QList<int>{1, 2};
    }
    void band()
    {
        QFETCH(QRect, band);
        QFETCH(bool, adding);
        QFETCH(QList<int>, expected);
        const ItemId ids[] = {a, b, c};
        frmMain->selection().select(b);
        const Qt::KeyboardModifiers modifiers = adding ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::mousePress(frmMain->Surface, Qt::LeftButton, modifiers, band.topLeft());
        QTest::mouseMove(frmMain->Surface, band.center());
        QTest::mouseMove(frmMain->Surface, band.bottomRight());
        auto *rubber = frmMain->Surface->findChild<QRubberBand *>();
        QVERIFY(rubber && rubber->isVisible());
        QTest::mouseRelease(frmMain->Surface, Qt::LeftButton, modifiers, band.bottomRight());
        QVERIFY(rubber->isHidden());
        QList<ItemId> wanted;
        for (int i : expected)
            wanted << ids[i];
        QCOMPARE(frmMain->selection().items(), wanted);
        QVERIFY(wanted.isEmpty() ? !frmMain->selection().current() : wanted.contains(frmMain->selection().current()));
        QVERIFY(!frmMain->Dragging());
    }

    void selectAll()
    {
        frmMain->selection().clear();
        trigger(frmMain->Action(QStringLiteral("optSelectAll")));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a, b, c}, a}));
        frmMain->selection().select(c);
        frmMain->tmrMainTimer();
        QTest::keyClick(frmMain->Surface, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a, b, c}, c}));
    }

    void dragMovesTheSelection()
    {
        frmMain->selection().set({{a, b}, a});
        QTest::mousePress(widgetOf(a), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(widgetOf(a), QPoint(13, 9));
        QTest::mouseRelease(widgetOf(a), Qt::LeftButton, {}, QPoint(13, 9));
        QCOMPARE(geometryOf(a), (Geometry{48, 24, 60, 20}));
        QCOMPARE(geometryOf(b), (Geometry{128, 64, 80, 24}));
        QCOMPARE(geometryOf(c), (Geometry{20, 100, 40, 16}));
        QCOMPARE(frmMain->selection().items().size(), 2);
        // One step, the bringing to the front of the pressed label included.
        QCOMPARE(frmMain->history().count(), 1);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Move 2 items"));
        frmMain->tbtnUndoClick();
        QCOMPARE(geometryOf(a), (Geometry{40, 20, 60, 20}));
        QCOMPARE(frmMain->document().order(), (QList<ItemId>{a, b, c}));
        // Past the window's edge for one of them: that axis stays for all.
        frmMain->selection().set({{a, c}, c});
        QTest::mousePress(widgetOf(c), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(widgetOf(c), QPoint(-17, 13));
        QTest::mouseRelease(widgetOf(c), Qt::LeftButton, {}, QPoint(-17, 13));
        QCOMPARE(geometryOf(c), (Geometry{20, 108, 40, 16}));
        QCOMPARE(geometryOf(a), (Geometry{40, 28, 60, 20}));
        // A click on one of them without a move selects it alone.
        QTest::mouseClick(widgetOf(a), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a}, a}));
    }

    // With "Clicking an item keeps the file's order" on, clicks and drags select and move
    // without bringing anything to the front: the saved file's order stays as it was, and a
    // drag is one step that undo takes back to the very same bytes. Off, a click restacks.
    void clicksKeepTheFileOrder_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void clicksKeepTheFileOrder()
    {
        QFETCH(bool, keep);
        AddEdit(120, 140, 60, 20, QStringLiteral("FIELD"), false);
        const ItemId field = frmMain->document().order().constLast();
        frmMain->KeepFileOrder = keep;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.kvf"));
        frmMain->MakeBAK = false;
        SaveKVFFile(path);
        const QByteArray saved = contentOf(path);
        const int steps = frmMain->history().count();
        for (ItemId id : {a, b, field, c})
            QTest::mouseClick(widgetOf(id), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseClick(widgetOf(b), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{c, b}, b}));
        SaveKVFFile(path);
        QCOMPARE(contentOf(path) == saved, keep);
        QCOMPARE(frmMain->history().count() == steps, keep);
        if (!keep)
            return;
        QTest::mousePress(widgetOf(a), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(widgetOf(a), QPoint(13, 9));
        QTest::mouseRelease(widgetOf(a), Qt::LeftButton, {}, QPoint(13, 9));
        QCOMPARE(geometryOf(a), (Geometry{48, 24, 60, 20}));
        QCOMPARE(frmMain->document().order(), (QList<ItemId>{a, b, c, field}));
        QCOMPARE(frmMain->history().count(), steps + 1);
        frmMain->tbtnUndoClick();
        SaveKVFFile(path);
        QCOMPARE(contentOf(path), saved);
    }

    void deleteTheSelection()
    {
        frmMain->selection().set({{c, a}, c});
        frmMain->tmrMainTimer();
        QTest::keyClick(frmMain->Surface, Qt::Key_Delete);
        QCOMPARE(frmMain->document().order(), QList<ItemId>{b});
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Delete 2 items"));
        frmMain->tbtnUndoClick();
        QCOMPARE(frmMain->document().order(), (QList<ItemId>{a, b, c}));
        QCOMPARE(frmMain->selection().state(), (SelectionState{{c, a}, c}));
    }

    // a: 40, 20, 60 x 20; b: 120, 60, 80 x 24 (the reference); c: 20, 100, 40 x 16.
    void arrange_data()
    {
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<Geometry>>("expected");
        QTest::addRow("left edges") << Arrangement::LeftEdges << "Align left edges"
                                    << QList<Geometry>{{120, 20, 60, 20}, {120, 60, 80, 24}, {120, 100, 40, 16}};
        QTest::addRow("right edges") << Arrangement::RightEdges << "Align right edges"
                                     << QList<Geometry>{{140, 20, 60, 20}, {120, 60, 80, 24}, {160, 100, 40, 16}};
        QTest::addRow("top edges") << Arrangement::TopEdges << "Align top edges"
                                   << QList<Geometry>{{40, 60, 60, 20}, {120, 60, 80, 24}, {20, 60, 40, 16}};
        QTest::addRow("bottom edges") << Arrangement::BottomEdges << "Align bottom edges"
                                      << QList<Geometry>{{40, 64, 60, 20}, {120, 60, 80, 24}, {20, 68, 40, 16}};
        QTest::addRow("centre horizontally")
            << Arrangement::CentreHorizontally << "Centre horizontally"
            << QList<Geometry>{{130, 20, 60, 20}, {120, 60, 80, 24}, {140, 100, 40, 16}};
        QTest::addRow("centre vertically") << Arrangement::CentreVertically << "Centre vertically"
                                           << QList<Geometry>{{40, 62, 60, 20}, {120, 60, 80, 24}, {20, 64, 40, 16}};
        QTest::addRow("same width") << Arrangement::SameWidth << "Same width"
                                    << QList<Geometry>{{40, 20, 80, 20}, {120, 60, 80, 24}, {20, 100, 80, 16}};
        QTest::addRow("same height") << Arrangement::SameHeight << "Same height"
                                     << QList<Geometry>{{40, 20, 60, 24}, {120, 60, 80, 24}, {20, 100, 40, 24}};
        QTest::addRow("same size") << Arrangement::SameSize << "Same size"
                                   << QList<Geometry>{{40, 20, 80, 24}, {120, 60, 80, 24}, {20, 100, 80, 24}};
        // Across: c (20..60) and b (120..200) stay; the gaps (200 - 20 - 180 = 0 of room left
        // after the widths) split evenly: a goes to 60.
        QTest::addRow("space across") << Arrangement::SpaceAcross << "Space across"
                                      << QList<Geometry>{{60, 20, 60, 20}, {120, 60, 80, 24}, {20, 100, 40, 16}};
        // Down: a (20..40) and c (100..116) stay; 96 - 60 = 36 of gaps, 18 each: b at 58.
        QTest::addRow("space down") << Arrangement::SpaceDown << "Space down"
                                    << QList<Geometry>{{40, 20, 60, 20}, {120, 58, 80, 24}, {20, 100, 40, 16}};
    }
    void arrange()
    {
        QFETCH(Arrangement, arrangement);
        QFETCH(QString, step);
        QFETCH(QList<Geometry>, expected);
        frmMain->selection().set({{a, b, c}, b});
        // The Align menu's item of the arrangement runs it.
        trigger(ArrangeAction(arrangement));
        QCOMPARE((QList<Geometry>{geometryOf(a), geometryOf(b), geometryOf(c)}), expected);
        QCOMPARE(frmMain->history().count(), 1);
        QCOMPARE(frmMain->history().undoText(), step);
        QVERIFY(!frmMain->Saved());
        frmMain->tbtnUndoClick();
        QCOMPARE(geometryOf(a), (Geometry{40, 20, 60, 20}));
        QCOMPARE(geometryOf(c), (Geometry{20, 100, 40, 16}));
    }

    // Centre in form moves the selection as one block (or one item alone) to the middle of the
    // form, both ways, in one step.
    void centreInForm_data()
    {
        QTest::addColumn<QList<int>>("selected"); // indexes of a, b, c
        QTest::addColumn<QList<Geometry>>("expected");
        // The form is 400 x 300; the three span 20..200 across and 20..116 down.
        QTest::addRow("the block of three") << QList<int>{0, 1, 2}
                                            << QList<Geometry>{{130, 102, 60, 20}, {210, 142, 80, 24}, {110, 182, 40, 16}};
        QTest::addRow("one alone") << QList<int>{1}
                                   << QList<Geometry>{{40, 20, 60, 20}, {160, 138, 80, 24}, {20, 100, 40, 16}};
    }

    void centreInForm()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QList<Geometry>, expected);
        ChangeForm([](FormValues &form) {
            form.width = 400;
            form.height = 300;
        });
        const QList<ItemId> items{a, b, c};
        SelectionState state;
        for (int i : selected)
            state.items << items[i];
        state.current = state.items.constLast();
        frmMain->selection().set(state);
        const int steps = frmMain->history().count();
        trigger(frmMain->Action(QStringLiteral("optCentreInForm")));
        QCOMPARE((QList<Geometry>{geometryOf(a), geometryOf(b), geometryOf(c)}), expected);
        QCOMPARE(frmMain->history().count(), steps + 1);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Centre in form"));
        frmMain->tbtnUndoClick();
        QCOMPARE((QList<Geometry>{geometryOf(a), geometryOf(b), geometryOf(c)}),
                 (QList<Geometry>{{40, 20, 60, 20}, {120, 60, 80, 24}, {20, 100, 40, 16}}));
    }

    // The size that fits a text on the raster; the text stays where it is shown.
    void sizedToText_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<Raster>("raster");
        QTest::addColumn<Geometry>("expected"); // from 100, 40, 80 x 30, for a text of 37 x 13
        QTest::addRow("left, raster 4") << int(taLeftJustify) << Raster{true, 4} << Geometry{100, 40, 40, 16};
        QTest::addRow("an odd step counts twice") << int(taLeftJustify) << Raster{true, 5} << Geometry{100, 40, 40, 20};
        QTest::addRow("raster off: even pixels") << int(taLeftJustify) << Raster{false, 4} << Geometry{100, 40, 38, 14};
        QTest::addRow("right keeps the right edge") << int(taRightJustify) << Raster{true, 4} << Geometry{140, 40, 40, 16};
        QTest::addRow("centred keeps the middle") << int(taCenter) << Raster{true, 4} << Geometry{120, 40, 40, 16};
    }

    void sizedToText()
    {
        QFETCH(int, alignment);
        QFETCH(Raster, raster);
        QFETCH(Geometry, expected);
        QCOMPARE(SizedToText({100, 40, 80, 30}, TAlignment(alignment), 37, 13, raster), expected);
        // A text that fits the raster exactly keeps its size; none gives none.
        QCOMPARE(SizedToText({100, 40, 80, 30}, taLeftJustify, 40, 16, {true, 4}), (Geometry{100, 40, 40, 16}));
    }

    // Size to text: each selected label takes the size of its text in the mask's font, on the
    // raster, in one step; fields and frames stay as they are.
    void sizeToText()
    {
        ChangeForm([](FormValues &form) { form.fontSize = 10; });
        ItemValues values = frmMain->document().item(a);
        values.text = QStringLiteral("Street and &number");
        frmMain->EditItem(a, values);
        AddEdit(200, 20, 60, 20, QStringLiteral("STREET"), false);
        const ItemId field = frmMain->document().order().constLast();
        AddFrame(4, 4, 300, 150, QStringLiteral("A frame with a long caption"));
        const ItemId frame = frmMain->document().order().constFirst();
        const Geometry fieldBefore = geometryOf(field), frameBefore = geometryOf(frame), cBefore = geometryOf(c);
        frmMain->selection().set({{a, field, frame, c}, field});
        const int steps = frmMain->history().count();
        trigger(frmMain->Action(QStringLiteral("optSizeToText")));
        QCOMPARE(frmMain->history().count(), steps + 1);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Size 2 items to text"));
        QCOMPARE(geometryOf(field), fieldBefore);
        QCOMPARE(geometryOf(frame), frameBefore);
        // The label shows its text on one line; the measure is tight: a pixel less than the
        // text's own width breaks it.
        const QFont font = MaskFont(frmMain->document().form());
        const QFontMetrics metrics(font);
        const Geometry sized = geometryOf(a);
        QCOMPARE(sized.left, 40);
        QCOMPARE(sized.top, 20);
        QCOMPARE(sized.width % 4, 0);
        QCOMPARE(sized.height % 4, 0);
        const int flags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
        const QString text = frmMain->document().item(a).text;
        const int lineHeight = metrics.boundingRect(QRect(0, 0, 10000, 1000), flags, text).height();
        QCOMPARE(metrics.boundingRect(QRect(0, 0, sized.width, 1000), flags, text).height(), lineHeight);
        QVERIFY(sized.height >= lineHeight && sized.height < lineHeight + 4);
        const int own = StaticTextSize(font, text).width();
        QVERIFY(sized.width >= own && sized.width < own + 4);
        QVERIFY(metrics.boundingRect(QRect(0, 0, own - 1, 1000), flags, text).height() > lineHeight);
        QVERIFY(geometryOf(c).width < cBefore.width);
        // One step takes it all back.
        frmMain->tbtnUndoClick();
        QCOMPARE(geometryOf(a), (Geometry{40, 20, 60, 20}));
        QCOMPARE(geometryOf(c), cBefore);
        // In a larger font of the form the same text needs more room.
        ChangeForm([](FormValues &form) { form.fontSize = 20; });
        trigger(frmMain->Action(QStringLiteral("optSizeToText")));
        QVERIFY(geometryOf(a).width > sized.width);
        QVERIFY(geometryOf(a).height > sized.height);
        // Without a label in the selection the command has nothing to do.
        frmMain->selection().set({{field, frame}, field});
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optSizeToText"))->isEnabled());
        QVERIFY(frmMain->Action(QStringLiteral("optCentreInForm"))->isEnabled());
    }

    void arrangeNeedsEnoughItems()
    {
        // With no current item the first selected in the file's order is the reference.
        frmMain->selection().set({{c, a}, 0});
        trigger(ArrangeAction(Arrangement::LeftEdges));
        QCOMPARE(geometryOf(c).left, 40);
        frmMain->tmrMainTimer();
        QVERIFY(ArrangeAction(Arrangement::LeftEdges)->isEnabled());
        QVERIFY(!ArrangeAction(Arrangement::SpaceAcross)->isEnabled());
        frmMain->selection().select(a);
        frmMain->tmrMainTimer();
        QVERIFY(!ArrangeAction(Arrangement::LeftEdges)->isEnabled());
        // One item alone can still be centred in the form or sized to its text.
        QVERIFY(frmMain->Action(QStringLiteral("optAlign"))->isEnabled());
        QVERIFY(frmMain->Action(QStringLiteral("optCentreInForm"))->isEnabled());
        frmMain->selection().clear();
        frmMain->tmrMainTimer();
        QVERIFY(!frmMain->Action(QStringLiteral("optAlign"))->isEnabled());
        frmMain->selection().select(a);
        // The key is swallowed while the command is disabled.
        keyOnSurface(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(geometryOf(a).left, 40);
    }

    void keysMoveAndSize_data()
    {
        QTest::addColumn<bool>("rasterOn");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Geometry>("expected"); // of b, from 120, 60, 80 x 24
        QTest::addRow("right on the raster") << true << int(Qt::Key_Right) << 0 << Geometry{124, 60, 80, 24};
        QTest::addRow("up on the raster") << true << int(Qt::Key_Up) << 0 << Geometry{120, 56, 80, 24};
        QTest::addRow("left by a pixel with Ctrl") << true << int(Qt::Key_Left) << int(Qt::ControlModifier)
                                                   << Geometry{119, 60, 80, 24};
        QTest::addRow("down, raster off") << false << int(Qt::Key_Down) << 0 << Geometry{120, 61, 80, 24};
        QTest::addRow("wider") << true << int(Qt::Key_Right) << int(Qt::ShiftModifier) << Geometry{120, 60, 84, 24};
        QTest::addRow("lower") << true << int(Qt::Key_Up) << int(Qt::ShiftModifier) << Geometry{120, 60, 80, 20};
        QTest::addRow("narrower by a pixel") << true << int(Qt::Key_Left) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                             << Geometry{120, 60, 80, 24}; // Ctrl+Shift+Left aligns, one item: nothing
    }
    void keysMoveAndSize()
    {
        QFETCH(bool, rasterOn);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Geometry, expected);
        frmMain->RasterOn = rasterOn;
        frmMain->selection().select(b);
        frmMain->tmrMainTimer();
        keyOnSurface(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(geometryOf(b), expected);
        QCOMPARE(frmMain->Saved(), expected == (Geometry{120, 60, 80, 24}));
    }

    void sizingKeepsTheMinimum()
    {
        frmMain->selection().set({{a, c}, a});
        for (int i = 0; i < 20; ++i)
            keyOnSurface(Qt::Key_Left, Qt::ShiftModifier);
        for (int i = 0; i < 20; ++i)
            keyOnSurface(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(geometryOf(a), (Geometry{40, 20, 15, 5}));
        QCOMPARE(geometryOf(c), (Geometry{20, 100, 15, 5}));
        // All the presses were one step: they are all sizing.
        QCOMPARE(frmMain->history().count(), 1);
    }

    void nudgesMerge()
    {
        frmMain->selection().set({{a, b}, a});
        for (int i = 0; i < 5; ++i)
            keyOnSurface(Qt::Key_Right);
        keyOnSurface(Qt::Key_Down);
        QCOMPARE(geometryOf(a), (Geometry{60, 24, 60, 20}));
        QCOMPARE(frmMain->history().count(), 1);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Move 2 items"));
        // Sizing is a step of its own, and so is a move after another command or a pause.
        keyOnSurface(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(frmMain->history().count(), 2);
        keyOnSurface(Qt::Key_Right);
        QCOMPARE(frmMain->history().count(), 3);
        QTest::qWait(1100);
        keyOnSurface(Qt::Key_Right);
        QCOMPARE(frmMain->history().count(), 4);
        frmMain->tbtnUndoClick();
        frmMain->tbtnUndoClick();
        frmMain->tbtnUndoClick();
        frmMain->tbtnUndoClick();
        QCOMPARE(geometryOf(a), (Geometry{40, 20, 60, 20}));
        QCOMPARE(geometryOf(b), (Geometry{120, 60, 80, 24}));
        // Keys back and forth within a run that end where they began leave no step.
        frmMain->tbtnRedoClick();
        const int steps = frmMain->history().index();
        keyOnSurface(Qt::Key_Left);
        keyOnSurface(Qt::Key_Right);
        QCOMPARE(frmMain->history().index(), steps);
    }

    void tabWalksTheItems()
    {
        frmMain->selection().clear();
        keyOnSurface(Qt::Key_Tab);
        QCOMPARE(frmMain->selection().state(), (SelectionState{{a}, a}));
        keyOnSurface(Qt::Key_Tab);
        keyOnSurface(Qt::Key_Tab);
        QCOMPARE(frmMain->selection().current(), c);
        keyOnSurface(Qt::Key_Tab);
        QCOMPARE(frmMain->selection().current(), a);
        keyOnSurface(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(frmMain->selection().current(), c);
        // Walking never restacks: the file stays as it is.
        QCOMPARE(frmMain->document().order(), (QList<ItemId>{a, b, c}));
        QCOMPARE(FocusName(frmMain), QStringLiteral("Surface"));
        // An item outside the window can be reached and moved back.
        ItemValues far = frmMain->document().item(b);
        far.geometry.left = -500;
        frmMain->EditItem(b, far);
        frmMain->selection().select(a);
        keyOnSurface(Qt::Key_Tab);
        QCOMPARE(frmMain->selection().current(), b);
        keyOnSurface(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(geometryOf(b).left, -499);
    }

    void copyAndPasteRoundTrip()
    {
        AddFrame(8, 8, 200, 120, QStringLiteral("Box"));
        AddEdit(60, 40, 100, 20, QStringLiteral("CITY"), true);
        trigger(frmMain->Action(QStringLiteral("optSelectAll")));
        const QByteArray before = writtenItems();
        frmMain->tbtnCopyClick();
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.toUtf8(), QByteArray(before).replace("\n", "\r\n").replace("\r\r\n", "\r\n"));
        QVERIFY(copied.endsWith(QStringLiteral("\r\n")));
        // Into a new document: the same lines come back, byte for byte.
        frmMain->ClearKVF();
        frmMain->tbtnPasteClick();
        QCOMPARE(writtenItems(), before);
        QCOMPARE(frmMain->selection().items().size(), 5);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Paste 5 items"));
        // Onto the originals: a raster step right and down, every time.
        frmMain->tbtnPasteClick();
        frmMain->tbtnPasteClick();
        const QList<ItemId> order = frmMain->document().order();
        QCOMPARE(order.size(), 15);
        QCOMPARE(geometryOf(frmMain->selection().current()).left % 4, 0);
        QSet<QString> places;
        for (ItemId id : order) {
            const Geometry g = geometryOf(id);
            places << QStringLiteral("%1,%2,%3").arg(int(frmMain->document().item(id).kind)).arg(g.left).arg(g.top);
        }
        QCOMPARE(places.size(), 15);
        // The frames stay behind the labels and fields.
        int lastFrame = -1, firstOther = int(order.size());
        for (int i = 0; i < order.size(); ++i) {
            if (frmMain->document().item(order[i]).kind == ItemKind::Frame)
                lastFrame = i;
            else
                firstOther = std::min(firstOther, i);
        }
        QVERIFY(lastFrame < firstOther);
        frmMain->tbtnUndoClick();
        QCOMPARE(frmMain->document().count(), 10);
    }

    void cutAndDuplicate()
    {
        frmMain->selection().set({{b}, b});
        trigger(frmMain->Action(QStringLiteral("optDuplicate")));
        QCOMPARE(frmMain->document().count(), 4);
        const ItemId copy = frmMain->selection().current();
        QVERIFY(copy != b);
        QCOMPARE(geometryOf(copy), (Geometry{124, 64, 80, 24}));
        QCOMPARE(frmMain->document().item(copy).text, QStringLiteral("B"));
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Duplicate label"));
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        trigger(frmMain->Action(QStringLiteral("optDuplicate")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        frmMain->selection().set({{a}, a});
        frmMain->tbtnCutClick();
        QCOMPARE(frmMain->document().count(), 4);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("  LTEXT     \"A\",ID_STATIC,20,10,30,10\r\n"));
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Cut label"));
        frmMain->tbtnUndoClick();
        QCOMPARE(frmMain->document().order().constFirst(), a);
    }

    void pasteFromAResourceScript()
    {
        frmMain->ClearKVF();
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "IDD_ADDRESS DIALOGEX 0, 0, 200, 100\n"
            "STYLE DS_SETFONT | WS_POPUP\n"
            "BEGIN\n"
            "    GROUPBOX        \"Address\",IDC_STATIC,7,7,186,60\n"
            "    LTEXT           \"&Street:\",IDC_STATIC,14,20,40,8\n"
            "    EDITTEXT        IDC_STREET,60,18,120,14,ES_AUTOHSCROLL\n"
            "    PUSHBUTTON      \"OK\",IDOK,143,79,50,14\n"
            "    CTEXT           \"Centred\",IDC_STATIC,14,40,60,8\n"
            "    EDITTEXT        IDC_CODE,60,38,40,14,ES_READONLY | ES_NUMBER\n"
            "END\n"));
        frmMain->tbtnPasteClick();
        QCOMPARE(writtenItems(), QByteArray("  GROUPBOX  \"Address\",ID_STATIC,7,7,186,60\r\n"
                                           "  LTEXT     \"&Street:\",ID_STATIC,14,20,40,8\r\n"
                                           "  EDITTEXT  IDC_STREET,60,18,120,14\r\n"
                                           "  CTEXT     \"Centred\",ID_STATIC,14,40,60,8\r\n"
                                           "  EDITTEXT  IDC_CODE,60,38,40,14,ES_READONLY\r\n"));
        // The lines it left out and the values it did not keep are named, as Open names them.
        QCOMPARE(m_prompt.texts(),
                 QStringList{QStringLiteral(
                     "1 line of the pasted text is not part of a mask and cannot be pasted: 1 PUSHBUTTON.\n"
                     "2 lines do not stand in a mask as they are; line 6: the flags ES_AUTOHSCROLL are not kept: a "
                     "field keeps ES_READONLY alone; line 9: the flags ES_READONLY | ES_NUMBER are not kept: a field "
                     "keeps ES_READONLY alone.")});
    }

    // What a mask cannot keep as it stands is made to fit, and the message says so.
    void pasteFitsTextsToAMask()
    {
        frmMain->ClearKVF();
        m_prompt.clear();
        const QString longCaption(950, QLatin1Char('w'));
        QGuiApplication::clipboard()->setText(QStringLiteral("  LTEXT     \"a\u0001b\",ID_STATIC,1,2,3,4\r\n"
                                                             "  GROUPBOX  \"%1\",ID_STATIC,5,6,7,8\r\n")
                                                  .arg(longCaption));
        frmMain->tbtnPasteClick();
        QCOMPARE(frmMain->document().count(), 2);
        QStringList texts;
        for (ItemId id : frmMain->document().order())
            texts << frmMain->document().item(id).text;
        // The frame went behind the label.
        QCOMPARE(texts, (QStringList{QString(900, QLatin1Char('w')), QStringLiteral("a b")}));
        QCOMPARE(m_prompt.texts().size(), 1);
        const QString message = m_prompt.texts().constFirst();
        QVERIFY2(message.startsWith(QStringLiteral("2 lines do not stand in a mask as they are; line 1: the caption "
                                                   "holds the control character U+0001")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("line 2: the caption is too long")), qPrintable(message));
        // What was pasted comes back from the file as it stands.
        const QString copied = (frmMain->optSelectAllClick(), frmMain->SelectionText());
        QCOMPARE(frmMain->PasteText(copied, QStringLiteral("Paste")), QString());
    }

    void pasteWithAnErrorPastesNothing()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("  LTEXT \"ok\",ID_STATIC,1,2,3,4\r\n"
                                                             "  LTEXT \"bad\",ID_STATIC,1,x,3,4\r\n"));
        trigger(frmMain->Action(QStringLiteral("optPaste")));
        QCOMPARE(frmMain->document().count(), 3);
        QVERIFY(!frmMain->history().canUndo());
        QCOMPARE(m_prompt.errors(), QStringList{QStringLiteral("Line 2 of the pasted text: 'x' is not a valid integer value.")});
        // Text without item lines (words, binary garbage) pastes nothing, and says so.
        for (const QString &text : {QStringLiteral("just words"), QString::fromLatin1("\x01\xff\x7f\x1b[0m\x02", 9)}) {
            QGuiApplication::clipboard()->setText(text);
            trigger(frmMain->Action(QStringLiteral("optPaste")));
            QCOMPARE(frmMain->document().count(), 3);
            QCOMPARE(m_prompt.texts().constLast(),
                     QStringLiteral("The pasted text holds no line of a label, a field or a frame: nothing was pasted."));
        }
        QCOMPARE(m_prompt.texts().size(), 3);
    }
};

KVF_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
