// The design surface: items, raster, stacking, selection, pads and mouse editing.
#include "testenv.h"

#include "AppWindows.h"
#include "Surface.h"
#include "testsupport.h"
#include "uQZTools.h"

#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

class SurfaceTest : public QObject
{
    Q_OBJECT

private:
    TfrmMain *w = nullptr;

    // The control of the item added last.
    QWidget *lastChild() const
    {
        const QList<ItemId> &order = w->document().order();
        return order.isEmpty() ? nullptr : w->Surface->widgetOf(*std::max_element(order.begin(), order.end()));
    }
    Geometry geometryOf(QWidget *item) const { return w->document().item(ItemOf(item)).geometry; }
    QList<QWidget *> items() const { return w->Surface->itemWidgets(); }
    // Presses, optionally moves (in the sender's own coordinates) and releases, as the
    // surface's handlers see it.
    // A resize of the window that the program did not ask for, once the window system's
    // answers to the program's own requests are over.
    void resizeAsUser(QSize size)
    {
        QTest::qWait(1100);
        w->resize(size);
        QCOMPARE(w->size(), size);
    }
    // A click at a point of the surface as the window system delivers it: to the widget that
    // Qt finds there.
    void windowClick(QPoint point)
    {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->Surface->mapTo(w, point));
    }
    void drag(QWidget *sender, QPoint down, QPoint to)
    {
        CtlMouseDown(sender, Qt::LeftButton, down.x(), down.y());
        CtlMouseMove(sender, to.x(), to.y());
        CtlMouseUp(sender);
    }

private slots:
    void init()
    {
        QVERIFY(ShowTestForms());
        w = frmMain;
        w->MouseMoved = false;
        QVERIFY(w->Saved());
    }
    void cleanup()
    {
        DestroyTestForms();
        w = nullptr;
    }

    void snapToRaster_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("expected");
        const struct { int value, step; bool on; int expected; } rows[] = {
            {0, 4, true, 0},   {1, 4, true, 0},   {2, 4, true, 4},   {5, 4, true, 4},   {6, 4, true, 8},
            {9, 4, true, 8},   {-1, 4, true, 0},  {-5, 4, true, 0},  {-6, 4, true, -4}, {-9, 4, true, -4},
            {-3, 4, true, 0},  {-7, 4, true, -4}, {2, 5, true, 0},   {3, 5, true, 5},   {7, 5, true, 5},
            {8, 5, true, 10},  {13, 1, true, 13}, {-13, 1, true, -13}, {7, 4, false, 7}, {-7, 4, false, -7},
            // A step below 1 counts as raster off and never divides by zero.
            {7, 0, true, 7},   {7, -3, true, 7},
        };
        for (const auto &r : rows)
            QTest::addRow("%d step %d %s", r.value, r.step, r.on ? "on" : "off") << r.value << r.step << r.on << r.expected;
    }
    void snapToRaster()
    {
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(bool, on);
        QFETCH(int, expected);
        QCOMPARE(SnapToRaster(value, step, on), expected);
    }
    void snapNearRangeEnds()
    {
        // No overflow at the ends of the range: the results are still multiples of the step.
        QCOMPARE(SnapToRaster(2147483645, 4, true) % 4, 0);
        QCOMPARE(SnapToRaster(-2147483647 - 1, 4, true), -2147483644); // toward zero, as every negative value
    }

    void addDefaults_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("rasterOn");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tag");
        QTest::addRow("label raster") << 0 << true << QRect(8, 8, 76, 20) << "Label" << 1;
        QTest::addRow("label free") << 0 << false << QRect(6, 6, 75, 21) << "Label" << 1;
        QTest::addRow("field raster") << 1 << true << QRect(8, 8, 100, 20) << "NAME" << 2;
        QTest::addRow("field free") << 1 << false << QRect(6, 6, 100, 21) << "NAME" << 2;
        QTest::addRow("frame raster") << 2 << true << QRect(8, 8, 152, 76) << "Frame" << 3;
        QTest::addRow("frame free") << 2 << false << QRect(6, 6, 150, 75) << "Frame" << 3;
    }
    void addDefaults()
    {
        QFETCH(int, command);
        QFETCH(bool, rasterOn);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, tag);
        w->RasterOn = rasterOn;
        void (TfrmMain::*commands[])() = {&TfrmMain::tbtnAddLabelClick, &TfrmMain::tbtnAddFieldClick,
                                          &TfrmMain::tbtnAddFrameClick};
        (w->*commands[command])();
        QCOMPARE(items().size(), 1);
        QWidget *item = items().constFirst();
        QCOMPARE(item->geometry(), geometry);
        QCOMPARE(AsControl(item)->Text(), text);
        QCOMPARE(TagOf(item), tag);
        QVERIFY(!w->Saved());
        QCOMPARE(ActiveCtl(), item); // a new item is the current one, with its pads
        QVERIFY(!w->shpPad1->isHidden());
        QCOMPARE(item->font(), w->Surface->font());
        if (auto *field = dynamic_cast<TEdit *>(item))
            QCOMPARE(field->Color(), clr::Window());
    }

    void itemTextsAndColours()
    {
        AddLabel(1, 2, 3, 4, taCenter, QStringLiteral(" "));
        AddEdit(1, 2, 3, 4, QString(), true);
        AddFrame(1, 2, 3, 4, QStringLiteral("&Address"));
        const QList<QWidget *> all = items();
        auto *label = dynamic_cast<TStaticText *>(all.at(1));
        auto *field = dynamic_cast<TEdit *>(all.at(2));
        QVERIFY(label && field);
        QCOMPARE(label->Text(), QStringLiteral(" ")); // a blank is not empty
        QCOMPARE(label->Alignment(), taCenter);
        QCOMPARE(field->Text(), QStringLiteral("NAME"));
        QCOMPARE(field->Color(), clr::Silver());
        QCOMPARE(AsControl(all.at(0))->Text(), QStringLiteral("&Address"));
        QCOMPARE(label->geometry(), QRect(1, 2, 3, 4)); // nothing snapped, sizes kept
    }

    void namesNeverRepeat()
    {
        const int first = w->editor().namedCount(ItemKind::Label) + 1;
        w->tbtnAddLabelClick();
        w->tbtnAddLabelClick();
        w->tbtnAddLabelClick();
        w->ClearKVF();
        w->tbtnAddLabelClick();
        QCOMPARE(items().size(), 1);
        QCOMPARE(items().constFirst()->objectName(), QStringLiteral("QZLabel%1").arg(first + 3));
        const int field = w->editor().namedCount(ItemKind::Field) + 1;
        w->tbtnAddFieldClick();
        w->tbtnAddFieldClick();
        QCOMPARE(items().at(1)->objectName(), QStringLiteral("QZEdit%1").arg(field));
        QCOMPARE(items().at(2)->objectName(), QStringLiteral("QZEdit%1").arg(field + 1));
        QCOMPARE(items().at(1)->geometry(), items().at(2)->geometry());
    }

    void stacking()
    {
        w->tbtnAddLabelClick();
        QWidget *label1 = lastChild();
        w->tbtnAddFieldClick();
        QWidget *field = lastChild();
        w->tbtnAddFrameClick();
        w->tbtnAddFrameClick();
        QList<QWidget *> order = items();
        // Frames behind everything, the newest frame first.
        QCOMPARE(TagOf(order.at(0)), 3);
        QCOMPARE(TagOf(order.at(1)), 3);
        QCOMPARE(order.at(0)->objectName(), QStringLiteral("QZFrame%1").arg(w->editor().namedCount(ItemKind::Frame)));
        QCOMPARE(order.at(2), label1);
        QCOMPARE(order.at(3), field);
        // Where a frame and the newer items overlap, the front-most item gets the press.
        QCOMPARE(w->Surface->itemWidgetAt({10, 10}), field);
        QCOMPARE(w->Surface->itemWidgetAt({10, 30}), order.at(1)); // only frames: the older one lies in front
        windowClick(QPoint(10, 30));
        QCOMPARE(ActiveCtl(), order.at(1));
        windowClick(QPoint(10, 10));
        QCOMPARE(ActiveCtl(), field);
        QCOMPARE(items(), order);

        // A press on a label brings it to the front; a press on a frame does not move it.
        CtlMouseDown(label1, Qt::LeftButton, 1, 1);
        CtlMouseUp(label1);
        QCOMPARE(items().constLast(), label1);
        QWidget *frame = order.at(1);
        CtlMouseDown(frame, Qt::LeftButton, 1, 1);
        CtlMouseUp(frame);
        QCOMPARE(items().at(1), frame);
        QCOMPARE(ActiveCtl(), frame);
    }

    // Thousands of items stack on pages as the document orders them, through inserts at the
    // top, a click that brings an item to the front, and a block put back into the middle (which
    // overfills pages until they split); no page holds more than a bounded run of controls, and
    // every control keeps the classic style.
    void stackingOnPages()
    {
        for (int i = 0; i < 3000; ++i) {
            if (i % 5 == 0)
                AddFrame(4 + i % 150, 4 + i % 100, 60, 40, QString());
            else
                AddLabel(4 + i % 150, 4 + i % 100, 40, 12, taLeftJustify, QString());
        }
        const auto check = [this] {
            QCOMPARE(StackedItemWidgets(), items());
            for (QObject *child : w->Surface->children())
                QVERIFY(child->children().size() <= 1024);
            QVERIFY(w->Surface->children().size() < 40);
            const QStyle *style = items().constFirst()->style();
            for (QWidget *item : items())
                QCOMPARE(item->style(), style);
        };
        check();
        QWidget *middle = items().at(1500);
        CtlMouseDown(middle, Qt::LeftButton, 1, 1);
        CtlMouseUp(middle);
        QCOMPARE(items().constLast(), middle);
        check();
        const QList<ItemId> order = w->document().order();
        w->selection().set({order.mid(700, 1500), order.at(700)});
        w->tbtnDeleteClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->document().count(), 1500);
        check();
        w->tbtnUndoClick();
        QCOMPARE(w->document().order(), order);
        check();
        // A press goes to the front-most item under it, on whichever page: a frame's place that
        // no label covers too.
        for (const QPoint point : {QPoint(5, 5), QPoint(150, 100), QPoint(200, 140), QPoint(70, 60), QPoint(210, 90)}) {
            QWidget *expected = nullptr;
            for (QWidget *item : items())
                if (item->geometry().contains(point))
                    expected = item;
            QCOMPARE(w->Surface->itemWidgetAt(point), expected);
            if (!expected)
                continue;
            windowClick(point);
            QCOMPARE(ActiveCtl(), expected);
        }
        check();
        // A press on the bare surface between the items reaches the surface: nothing selected.
        w->selection().select(order.constLast());
        windowClick(QPoint(w->Surface->width() - 2, w->Surface->height() - 2));
        QVERIFY(w->selection().isEmpty());
    }

    // The controls of deleted items come back for their undo and redo, and serve new items of
    // their kind: each shows its own item's values, in the document's order, and the surface
    // never holds more controls than it showed at once.
    void controlsOfRemovedItemsServeAgain()
    {
        for (int i = 0; i < 1200; ++i) {
            if (i % 4 == 0)
                AddFrame(4 + i % 150, 4 + i % 100, 60, 40, QStringLiteral("F%1").arg(i));
            else
                AddLabel(4 + i % 150, 4 + i % 100, 40, 12, taLeftJustify, QStringLiteral("L%1").arg(i));
        }
        const auto controls = [this] {
            int count = 0;
            for (QObject *page : w->Surface->children())
                for (QObject *child : page->children())
                    count += ItemOf(child) != 0;
            return count;
        };
        const auto showsTheDocument = [this] {
            QCOMPARE(StackedItemWidgets(), items());
            QCOMPARE(items().size(), w->document().count());
            for (ItemId id : w->document().order()) {
                QWidget *control = w->Surface->widgetOf(id);
                const ItemValues &values = w->document().item(id);
                QCOMPARE(ItemOf(control), id);
                QCOMPARE(TagOf(control), int(values.kind));
                QCOMPARE(control->objectName(), values.name);
                QCOMPARE(AsControl(control)->Text(), values.text);
                QCOMPARE(control->geometry(), ShownRect(values.geometry));
                QVERIFY(!control->isHidden());
            }
        };
        const int made = controls();
        const QList<ItemId> order = w->document().order();
        // 700 labels (the frames lie behind them).
        QVERIFY(std::all_of(order.begin() + 300, order.begin() + 1000,
                            [this](ItemId id) { return w->document().item(id).kind == ItemKind::Label; }));
        w->selection().set({order.mid(300, 700), order.at(300)});
        w->tbtnDeleteClick();
        showsTheDocument();
        w->tbtnUndoClick();
        QCOMPARE(w->document().order(), order);
        showsTheDocument();
        w->tbtnRedoClick();
        showsTheDocument();
        // New items take the controls of the deleted ones.
        for (int i = 0; i < 600; ++i)
            AddLabel(10 + i % 90, 10 + i % 70, 30, 10, taRightJustify, QStringLiteral("N%1").arg(i));
        showsTheDocument();
        QCOMPARE(controls(), made);
        // A frame finds no frame's control to take.
        AddFrame(2, 2, 300, 200, QStringLiteral("Outer"));
        showsTheDocument();
        QCOMPARE(controls(), made + 1);
        w->tbtnUndoClick();
        showsTheDocument();
    }

    void selectionAndPads()
    {
        AddLabel(40, 40, 76, 20, taLeftJustify, QString());
        QWidget *label = lastChild();
        QVERIFY(w->shpPad1->isHidden());
        CtlMouseDown(label, Qt::LeftButton, 3, 3);
        CtlMouseUp(label);
        QCOMPARE(ActiveCtl(), label);
        QCOMPARE(w->shpPad1->geometry(), QRect(35, 47, 5, 5));
        QCOMPARE(w->shpPad2->geometry(), QRect(116, 47, 5, 5));
        QCOMPARE(w->shpPad3->geometry(), QRect(75, 35, 5, 5));
        QCOMPARE(w->shpPad4->geometry(), QRect(75, 60, 5, 5));
        QVERIFY(!w->shpPad1->isHidden() && !w->shpPad4->isHidden());
        QCOMPARE(w->shpPad1->cursor().shape(), Qt::SizeHorCursor);
        QCOMPARE(w->shpPad3->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(label->cursor().shape(), Qt::DragMoveCursor);
        // A press on a pad keeps the selection; a press on the bare surface clears it.
        CtlMouseDown(w->shpPad2, Qt::LeftButton, 1, 1);
        CtlMouseUp(w->shpPad2);
        QCOMPARE(ActiveCtl(), label);
        CtlMouseDown(w->Surface, Qt::LeftButton, 300, 200);
        QVERIFY(!ActiveCtl());
        QVERIFY(w->shpPad1->isHidden() && w->shpPad2->isHidden() && w->shpPad3->isHidden() && w->shpPad4->isHidden());
        QVERIFY(!w->Dragging()); // the bare surface never starts a drag
    }

    void dragMovesOnRaster()
    {
        w->tbtnAddLabelClick();
        QWidget *label = lastChild();
        w->MarkSaved();
        drag(label, {10, 5}, {17, 6});
        QCOMPARE(label->pos(), QPoint(16, 8));
        QVERIFY(!w->Saved());
        QCOMPARE(w->shpPad1->pos(), QPoint(11, 15)); // the pads followed
        QVERIFY(!w->Dragging());
    }

    void dragLimits_data()
    {
        QTest::addColumn<bool>("rasterOn");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("expected");
        // The label starts at 100, 100 and is 76 x 20; the window is 400 x 280 outside.
        QTest::addRow("left edge raster") << true << QPoint(-98, 0) << QPoint(4, 100);
        QTest::addRow("left edge free") << false << QPoint(-99, 0) << QPoint(1, 100);
        QTest::addRow("left to zero refused") << false << QPoint(-100, 0) << QPoint(100, 100);
        QTest::addRow("top edge raster") << true << QPoint(0, -98) << QPoint(100, 4);
        QTest::addRow("right edge raster") << true << QPoint(220, 0) << QPoint(320, 100);
        QTest::addRow("right edge beyond") << true << QPoint(224, 0) << QPoint(100, 100);
        QTest::addRow("diagonal past left") << false << QPoint(-150, 30) << QPoint(100, 130);
    }
    void dragLimits()
    {
        QFETCH(bool, rasterOn);
        QFETCH(QPoint, delta);
        QFETCH(QPoint, expected);
        QCOMPARE(w->Width(), 400);
        QCOMPARE(w->Height(), 280);
        w->RasterOn = rasterOn;
        AddLabel(100, 100, 76, 20, taLeftJustify, QString());
        QWidget *label = lastChild();
        drag(label, {10, 10}, QPoint(10, 10) + delta);
        QCOMPARE(label->pos(), expected);
    }

    void padResizing_data()
    {
        QTest::addColumn<int>("pad");
        QTest::addColumn<QPoint>("delta"); // pointer movement in pixels
        QTest::addColumn<QRect>("expected");
        // The item: a field at 40, 40, 100 x 20, raster step 4.
        QTest::addRow("right pad wider") << 2 << QPoint(10, 0) << QRect(40, 40, 112, 20); // pad left 150 snaps to 152
        QTest::addRow("right pad past left") << 2 << QPoint(-200, 0) << QRect(40, 40, 100, 20);
        QTest::addRow("right pad far left") << 2 << QPoint(-100, 0) << QRect(40, 40, 15, 20);
        QTest::addRow("bottom pad above") << 4 << QPoint(0, -30) << QRect(40, 40, 100, 5);
        QTest::addRow("bottom pad lower") << 4 << QPoint(0, 10) << QRect(40, 40, 100, 32); // pad top 70 snaps to 72
        QTest::addRow("left pad to 36") << 1 << QPoint(1, 0) << QRect(41, 40, 99, 20);
        QTest::addRow("top pad up") << 3 << QPoint(0, -8) << QRect(40, 33, 100, 27);
    }
    void padResizing()
    {
        QFETCH(int, pad);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        AddEdit(40, 40, 100, 20, QString(), false);
        QWidget *field = lastChild();
        CtlMouseDown(field, Qt::LeftButton, 1, 1);
        CtlMouseUp(field);
        QWidget *pads[] = {nullptr, w->shpPad1, w->shpPad2, w->shpPad3, w->shpPad4};
        w->MarkSaved();
        drag(pads[pad], {2, 2}, QPoint(2, 2) + delta);
        QCOMPARE(field->geometry(), expected);
        QVERIFY(!w->Saved());
        QCOMPARE(ActiveCtl(), field);
        // After the drag the pads lie in front of every item, in their order.
        const QObjectList children = w->Surface->children();
        QCOMPARE(children.mid(children.size() - 4),
                 (QObjectList{w->shpPad1, w->shpPad2, w->shpPad3, w->shpPad4}));
    }

    // What the window system does with the window while the program starts is no change of
    // the form.
    void sizesAtTheStartDoNotCount()
    {
        DestroyTestForms();
        QVERIFY(ShowTestForms());
        w = frmMain;
        w->resize(w->size() + QSize(12, 6));
        QVERIFY(w->Saved());
        QCOMPARE(QSize(w->Width(), w->Height()), QSize(400, 280));
    }

    void savedFlag()
    {
        w->tbtnAddLabelClick();
        QWidget *label = lastChild();
        w->MarkSaved();
        // Press and release without a move, on an item and on the surface: unchanged.
        CtlMouseDown(label, Qt::LeftButton, 5, 5);
        CtlMouseUp(label);
        CtlMouseDown(w->Surface, Qt::LeftButton, 200, 200);
        QVERIFY(w->Saved());
        // The window resized by the user before the mouse ever moved (by the keyboard or the
        // window manager): the dialog takes the window's size all the same.
        resizeAsUser(QSize(420, 300));
        QVERIFY(!w->Saved());
        QCOMPARE(QSize(w->Width(), w->Height()), QSize(420, 300));
        w->MarkSaved();
        // A move with no button changes nothing but MouseMoved and the pads.
        CtlMouseMove(w->Surface, 3, 3);
        QVERIFY(w->MouseMoved);
        QVERIFY(w->Saved());
        // From now on every resize by the user counts, even by one pixel, and the dialog takes
        // the window's size.
        resizeAsUser(QSize(421, 300));
        QVERIFY(!w->Saved());
        QCOMPARE(QSize(w->Width(), w->Height()), QSize(421, 300));
        w->MarkSaved();
        // A drag move that does not change the snapped position still counts.
        CtlMouseDown(label, Qt::LeftButton, 5, 5);
        CtlMouseMove(label, 5, 5);
        CtlMouseUp(label);
        QVERIFY(!w->Saved());
        // Mark labels leaves it alone.
        w->MarkSaved();
        w->optMarkLabelsClick();
        QVERIFY(w->Saved());
    }

    void padMoveWithoutSelection()
    {
        w->MarkSaved();
        w->MouseMoved = true;
        drag(w->shpPad2, {1, 1}, {9, 1});
        QVERIFY(w->Saved()); // no item selected: nothing to resize
    }

    void deleteAndClear()
    {
        w->tbtnAddLabelClick();
        w->tbtnAddFrameClick();
        QWidget *label = items().constLast();
        w->selection().clear();
        w->MarkSaved();
        w->tbtnDeleteClick(); // nothing selected: nothing changes
        QVERIFY(w->Saved());
        QCOMPARE(items().size(), 2);
        CtlMouseDown(label, Qt::LeftButton, 1, 1);
        CtlMouseUp(label);
        w->tbtnDeleteClick();
        QCOMPARE(items().size(), 1);
        QVERIFY(!ActiveCtl());
        QVERIFY(!w->Saved());
        QVERIFY(w->shpPad1->isHidden());

        FormValues form = w->document().form();
        form.caption = QStringLiteral("Address");
        form.notes << QStringLiteral("note");
        form.width = 300;
        form.height = 200;
        w->EditForm(form, QStringLiteral("Edit form"));
        w->editor().setFileName(QStringLiteral("/tmp/x.kvf"));
        CtlMouseDown(items().constFirst(), Qt::LeftButton, 1, 1);
        CtlMouseUp(items().constFirst());
        w->ClearKVF();
        QVERIFY(items().isEmpty());
        QCOMPARE(w->document().form().caption, QStringLiteral("New KVF"));
        QVERIFY(w->FileName().isEmpty());
        QVERIFY(w->Notes().isEmpty());
        QVERIFY(!w->history().canUndo()); // a new document starts a new history
        QVERIFY(!ActiveCtl());
        QVERIFY(w->Saved());
        QCOMPARE(QSize(w->Width(), w->Height()), QSize(300, 200)); // the size stays
    }

    void clearWhileWindowHidden()
    {
        // The headless modes never show the window: a new document must still be empty.
        w->hide();
        w->tbtnAddLabelClick();
        w->tbtnAddFrameClick();
        QCOMPARE(items().size(), 2);
        QVERIFY(!items().constFirst()->isVisible());
        w->ClearKVF();
        QVERIFY(items().isEmpty());
    }

    void markLabels()
    {
        w->tbtnAddLabelClick();
        w->tbtnAddFieldClick();
        auto *label = dynamic_cast<TStaticText *>(items().at(0));
        auto *field = dynamic_cast<TEdit *>(items().at(1));
        QCOMPARE(label->Color(), clr::BtnFace());
        w->optMarkLabelsClick();
        QCOMPARE(label->Color(), clr::Gray());
        QCOMPARE(field->Color(), clr::Window());
        w->tbtnAddLabelClick(); // a new label takes the marking at once
        QCOMPARE(dynamic_cast<TStaticText *>(items().at(2))->Color(), clr::Gray());
        w->optMarkLabelsClick();
        QCOMPARE(label->Color(), clr::BtnFace());
    }

    // The document keeps the size as given; the window shows it as far as the screen can.
    void windowShowsTheFormSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("tiny") << QSize(2, 2);
        QTest::addRow("default") << QSize(400, 280);
        QTest::addRow("odd") << QSize(449, 292);
        QTest::addRow("large") << QSize(3000, 2000);
        QTest::addRow("negative") << QSize(-20, 100);
        QTest::addRow("largest") << QSize(2147483647, 2147483647);
    }
    void windowShowsTheFormSize()
    {
        QFETCH(QSize, size);
        FormValues form = w->document().form();
        form.width = size.width();
        form.height = size.height();
        w->EditForm(form, QStringLiteral("Edit form"));
        QCOMPARE(QSize(w->Width(), w->Height()), size);
        const QSize screen = w->screen()->availableGeometry().size();
        const QSize shown(qBound(1, size.width(), screen.width()), qBound(1, size.height(), screen.height()));
        QCOMPARE(w->size(), shown);
    }

    // Real Qt mouse events: the handlers see them through the window's event routing, and the
    // pressed control keeps the pointer while it is held down.
    void realMouseDrag()
    {
        w->MouseMoved = true;
        w->tbtnAddLabelClick(); // at 8, 8
        QWidget *label = lastChild();
        w->MarkSaved();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(ActiveCtl(), label);
        QTest::mouseMove(label, QPoint(17, 6));
        QCOMPARE(label->pos(), QPoint(16, 8));
        // Well outside the label (now at 16, 8): it still gets the moves. 16 + 57 - 10 = 63
        // snaps to 64, 8 + 30 - 5 = 33 snaps to 32.
        QTest::mouseMove(label, QPoint(57, 30));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(57, 30));
        QCOMPARE(label->pos(), QPoint(64, 32));
        QVERIFY(!w->Saved());
        QVERIFY(!w->Dragging());
    }
    void realPadResize()
    {
        AddEdit(40, 40, 100, 20, QString(), false);
        QWidget *field = lastChild();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(ActiveCtl(), field);
        QTest::mousePress(w->shpPad2, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(w->shpPad2, QPoint(22, 2));
        QTest::mouseRelease(w->shpPad2, Qt::LeftButton, {}, QPoint(22, 2));
        QCOMPARE(field->geometry(), QRect(40, 40, 120, 20));
    }
    void rightPressOnSurfaceDeselects()
    {
        w->tbtnAddLabelClick();
        QWidget *label = lastChild();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(ActiveCtl());
        // The form properties dialog opens modally: close it from inside its loop.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            opened = dialog && dialog->windowTitle() == QStringLiteral("Form properties");
            if (dialog)
                dialog->close();
        });
        CtlMouseDown(w->Surface, Qt::RightButton, 300, 200);
        QVERIFY(opened);
        QVERIFY(!ActiveCtl());
        QVERIFY(w->shpPad1->isHidden());
    }
};

KVF_TEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
