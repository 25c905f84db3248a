// Snapping while dragging and sizing: the arithmetic of finding the snap, and the drags on the
// surface that land on their neighbours, with the lines shown while they last.
#include "testenv.h"

#include "AppWindows.h"
#include "Snap.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include <climits>

namespace {

constexpr int kNone = INT_MIN;

std::optional<int> given(int value)
{
    return value == kNone ? std::nullopt : std::optional<int>(value);
}

QString listed(const std::vector<int> &values)
{
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// A snap as one line of text, so that a table row reads as what it expects.
QString described(const Snap &snap)
{
    const auto shift = [](const std::optional<int> &value) { return value ? QString::number(*value) : QStringLiteral("-"); };
    return QStringLiteral("dx %1 dy %2 x [%3] y [%4] baseline [%5]")
        .arg(shift(snap.shift.dx), shift(snap.shift.dy), listed(snap.lines.x), listed(snap.lines.y),
             listed(snap.lines.baseline));
}

Geometry geometryOf(ItemId id)
{
    return frmMain->document().item(id).geometry;
}

QWidget *widgetOf(ItemId id)
{
    return frmMain->Surface->widgetOf(id);
}

ItemId newest()
{
    const QList<ItemId> &order = frmMain->document().order();
    return *std::max_element(order.begin(), order.end());
}

ItemId addLabel(QRect r, const QString &text = QStringLiteral("Label"))
{
    AddLabel(r.x(), r.y(), r.width(), r.height(), taLeftJustify, text);
    return newest();
}

ItemId addField(QRect r, const QString &text = QStringLiteral("FIELD"))
{
    AddEdit(r.x(), r.y(), r.width(), r.height(), text, false);
    return newest();
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A press, a move and (unless told otherwise) a release with the left button, as the window
// system delivers them to the pressed control, with the keys held during the move.
void mouseDrag(QWidget *widget, QPoint down, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               bool release = true)
{
    sendMouse(widget, QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::NoModifier);
    sendMouse(widget, QEvent::MouseMove, to, Qt::LeftButton, modifiers);
    if (release)
        sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
}

// The colour of a point of the surface as it shows now.
QColor shownColor(QPoint at)
{
    return frmMain->Surface->grab().toImage().pixelColor(at);
}

const QColor kEdgeLine(0, 96, 255);
const QColor kBaselineLine(224, 0, 192);

// The lowest row of a control that holds a dark point of its text (a few points in from its
// sides, past its frame), in the surface's rows.
int lowestTextRow(QWidget *control)
{
    const QImage image = control->grab().toImage();
    for (int y = image.height() - 3; y >= 2; --y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (qGray(image.pixel(x, y)) < 96)
                return control->y() + y;
    return -1;
}

} // namespace

class TestSnap : public QObject
{
    Q_OBJECT

private slots:
    // ---- The arithmetic ----------------------------------------------------------------------

    void findSnap_data()
    {
        QTest::addColumn<QList<QRect>>("items");   // the items caught on
        QTest::addColumn<int>("baseline");         // their baseline below their top, or kNone
        QTest::addColumn<QList<int>>("edges");     // left, right, top, bottom, baseline dragged
        QTest::addColumn<QString>("expected");
        // The surface is 400 x 300: its margins lie at x 24 and 376, y 24 and 276.
        const QList<QRect> one{QRect(50, 100, 40, 20)}; // x 50, 90; y 100, 120
        QTest::addRow("left 3 px right of an edge") << one << kNone << QList<int>{53, 83, 200, 210, kNone}
                                                    << "dx -3 dy - x [50] y [] baseline []";
        QTest::addRow("left 4 px away: nothing") << one << kNone << QList<int>{54, 96, 200, 210, kNone}
                                                 << "dx - dy - x [] y [] baseline []";
        QTest::addRow("left 3 px away still catches") << one << kNone << QList<int>{47, 77, 200, 210, kNone}
                                                      << "dx 3 dy - x [50] y [] baseline []";
        QTest::addRow("the nearer edge decides") << one << kNone << QList<int>{53, 92, 200, 210, kNone}
                                                 << "dx -2 dy - x [90] y [] baseline []";
        QTest::addRow("both edges land") << one << kNone << QList<int>{52, 92, 200, 210, kNone}
                                         << "dx -2 dy - x [50,90] y [] baseline []";
        QTest::addRow("as near both ways: left first") << QList<QRect>{QRect(50, 100, 43, 20)} << kNone
                                                       << QList<int>{53, 90, 200, 210, kNone}
                                                       << "dx -3 dy - x [50] y [] baseline []";
        QTest::addRow("as near both ways: the lower line")
            << QList<QRect>{QRect(40, 100, 10, 20), QRect(56, 100, 10, 20)} << kNone
            << QList<int>{53, kNone, kNone, kNone, kNone} << "dx -3 dy - x [50] y [] baseline []";
        QTest::addRow("top and bottom") << one << kNone << QList<int>{200, 230, 98, 118, kNone}
                                        << "dx - dy 2 x [] y [100,120] baseline []";
        QTest::addRow("both axes at once") << one << kNone << QList<int>{88, 120, 122, 140, kNone}
                                           << "dx 2 dy -2 x [90] y [120] baseline []";
        QTest::addRow("margins left and top") << QList<QRect>{} << kNone << QList<int>{27, 67, 22, 42, kNone}
                                              << "dx -3 dy 2 x [24] y [24] baseline []";
        QTest::addRow("margins right and bottom") << QList<QRect>{} << kNone << QList<int>{339, 379, 254, 274, kNone}
                                                  << "dx -3 dy 2 x [376] y [276] baseline []";
        QTest::addRow("far edges do not catch on the near margins") << QList<QRect>{} << kNone
                                                                    << QList<int>{-30, 26, -10, 22, kNone}
                                                                    << "dx - dy - x [] y [] baseline []";
        QTest::addRow("near edges do not catch on the far margins") << QList<QRect>{} << kNone
                                                                    << QList<int>{374, 420, 278, 300, kNone}
                                                                    << "dx - dy - x [] y [] baseline []";
        QTest::addRow("a baseline catches on a baseline") << one << 13 << QList<int>{200, 240, 80, 140, 110}
                                                          << "dx - dy 3 x [] y [] baseline [113]";
        QTest::addRow("an edge does not catch on a baseline") << one << 13 << QList<int>{200, 240, 111, 151, kNone}
                                                              << "dx - dy - x [] y [] baseline []";
        QTest::addRow("a baseline does not catch on an edge") << one << kNone << QList<int>{200, 240, 60, 70, 102}
                                                              << "dx - dy - x [] y [] baseline []";
        QTest::addRow("the edge wins over a farther baseline") << one << 13 << QList<int>{200, 240, 99, 130, 110}
                                                               << "dx - dy 1 x [] y [100] baseline []";
        QTest::addRow("only the edge a pad moves") << one << kNone << QList<int>{kNone, 88, kNone, kNone, kNone}
                                                   << "dx 2 dy - x [90] y [] baseline []";
        QTest::addRow("a pad's edge alone: the others do not count")
            << one << kNone << QList<int>{kNone, kNone, kNone, 126, kNone} << "dx - dy - x [] y [] baseline []";
    }
    void findSnap()
    {
        QFETCH(QList<QRect>, items);
        QFETCH(int, baseline);
        QFETCH(QList<int>, edges);
        QFETCH(QString, expected);
        std::vector<SnapItem> snapItems;
        for (const QRect &r : items)
            snapItems.push_back({{r.x(), r.y(), r.width(), r.height()}, given(baseline)});
        const SnapTargets targets(snapItems, 400, 300);
        DraggedEdges dragged;
        dragged.left = given(edges[0]);
        dragged.right = given(edges[1]);
        dragged.top = given(edges[2]);
        dragged.bottom = given(edges[3]);
        dragged.baseline = given(edges[4]);
        QCOMPARE(described(FindSnap(dragged, targets)), expected);
    }

    // The binary search over lines gathered from many items finds what a look at every line
    // finds, repeats and ties included; each edge sees its own margin.
    void nearestAmongManyItems()
    {
        QRandomGenerator random(23);
        std::vector<SnapItem> items;
        std::vector<int> xs;
        for (int i = 0; i < 3000; ++i) {
            const Geometry g{random.bounded(600), random.bounded(400), random.bounded(1, 80), random.bounded(1, 30)};
            items.push_back({g, std::nullopt});
            xs.push_back(g.left);
            xs.push_back(g.left + g.width);
        }
        const SnapTargets targets(items, 600, 400);
        for (const auto &[edge, margin] : {std::pair{SnapEdge::Left, kFormMargin}, std::pair{SnapEdge::Right, 600 - kFormMargin}}) {
            std::vector<int> lines = xs;
            lines.push_back(margin);
            for (int value = -10; value < 700; ++value) {
                std::optional<int> expected;
                for (int x : lines)
                    if (std::abs(x - value) <= kSnapDistance &&
                        (!expected || std::abs(x - value) < std::abs(*expected - value) ||
                         (std::abs(x - value) == std::abs(*expected - value) && x < *expected)))
                        expected = x;
                QCOMPARE(targets.nearest(edge, value, kSnapDistance), expected);
            }
        }
        // Far from everything there is nothing to catch on.
        QCOMPARE(targets.nearest(SnapEdge::Left, 5000, kSnapDistance), std::nullopt);
        QCOMPARE(targets.nearest(SnapEdge::Baseline, 100, kSnapDistance), std::nullopt);
    }

    void boundingBox()
    {
        QCOMPARE(BoundingBox({{150, 40, 40, 20}, {200, 70, 40, 20}}), (Geometry{150, 40, 90, 50}));
        QCOMPARE(BoundingBox({{10, 10, 5, 5}}), (Geometry{10, 10, 5, 5}));
    }

    // A snapped place that the form's limits refuse leaves the axis to the raster (and takes its
    // lines away), for every control dragged together.
    void refusedSnapFollowsTheRaster()
    {
        Snap snap;
        snap.shift.dx = -13;
        snap.shift.dy = 1;
        snap.lines.x = {0};
        snap.lines.y = {21};
        const std::vector<DragStep> steps = StepDragTogether({{13, 20, 40, 20}, {60, 30, 40, 20}}, 5, 5, 5, 5, 400,
                                                             280, Raster{true, 4}, snap);
        QCOMPARE(steps.size(), size_t(2));
        QCOMPARE(steps[0].left, 12); // the raster's 13
        QCOMPARE(steps[1].left, 60);
        QCOMPARE(steps[0].top, 21); // the snap's
        QCOMPARE(steps[1].top, 31);
        QVERIFY(steps[0].leftOk && steps[1].leftOk && steps[0].topOk && steps[1].topOk);
        QVERIFY(!snap.shift.dx);
        QVERIFY(snap.lines.x.empty());
        QCOMPARE(snap.lines.y, std::vector<int>{21});
    }

    // ---- On the surface ------------------------------------------------------------------------

    void init()
    {
        QVERIFY(ShowTestForms());
        frmMain->RasterOn = true;
        frmMain->RasterStep = 4;
    }
    void cleanup() { DestroyTestForms(); }

    void dragLandsOnNeighbour_data()
    {
        QTest::addColumn<bool>("rasterOn");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<int>("left");
        // The pointer takes the label's left edge to 105, 3 px right of the neighbour's at 102.
        QTest::addRow("raster: snaps") << true << false << 102;
        QTest::addRow("no raster: snaps") << false << false << 102;
        QTest::addRow("Alt with the raster: the raster") << true << true << 104;
        QTest::addRow("Alt without the raster: the pointer") << false << true << 105;
    }
    void dragLandsOnNeighbour()
    {
        QFETCH(bool, rasterOn);
        QFETCH(bool, alt);
        QFETCH(int, left);
        frmMain->RasterOn = rasterOn;
        addLabel(QRect(102, 40, 60, 20));
        const ItemId dragged = addLabel(QRect(200, 160, 50, 20));
        mouseDrag(widgetOf(dragged), {10, 10}, {10 - 95, 10}, alt ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(geometryOf(dragged), (Geometry{left, 160, 50, 20}));
        QCOMPARE(widgetOf(dragged)->geometry(), QRect(left, 160, 50, 20));
        QVERIFY(!frmMain->Dragging());
    }

    // The line shows while the edge lies on it, and goes with the release; none with Alt.
    void lineShowsWhileSnapped()
    {
        addLabel(QRect(102, 40, 60, 20));
        const ItemId dragged = addLabel(QRect(200, 160, 50, 20));
        const QPoint onLine(102, 10);
        const QColor bare = shownColor(onLine);
        QVERIFY(bare != kEdgeLine);
        mouseDrag(widgetOf(dragged), {10, 10}, {-85, 10}, Qt::NoModifier, false);
        QCOMPARE(shownColor(onLine), kEdgeLine);
        QCOMPARE(shownColor(QPoint(102, frmMain->Surface->height() - 2)), kEdgeLine); // across the surface
        QCOMPARE(shownColor(QPoint(104, 10)), bare);
        // Alt while the drag goes on: the line goes, the label takes the raster.
        sendMouse(widgetOf(dragged), QEvent::MouseMove, {10, 10}, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(shownColor(onLine), bare);
        QCOMPARE(widgetOf(dragged)->x(), 104);
        sendMouse(widgetOf(dragged), QEvent::MouseMove, {8, 10}, Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(widgetOf(dragged)->x(), 102);
        QCOMPARE(shownColor(onLine), kEdgeLine);
        sendMouse(widgetOf(dragged), QEvent::MouseButtonRelease, {8, 10}, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(shownColor(onLine), bare);
        QCOMPARE(geometryOf(dragged).left, 102);
    }

    // A label dragged beside a field catches with its text's baseline: the two texts then stand
    // on one line, though their tops differ.
    void labelTextLinesUpWithField()
    {
        const ItemId field = addField(QRect(120, 100, 100, 25), QStringLiteral("EEEE"));
        const ItemId label = addLabel(QRect(20, 180, 60, 30), QStringLiteral("EEEE"));
        const int fieldBaseline = 100 + *AsControl(widgetOf(field))->Baseline();
        const int labelBaseline = *AsControl(widgetOf(label))->Baseline();
        QVERIFY(fieldBaseline - labelBaseline != 100); // the tops do not line up
        // The pointer brings the label's baseline 3 px below the field's.
        const int top = fieldBaseline + 3 - labelBaseline;
        mouseDrag(widgetOf(label), {5, 5}, {5, 5 + top - 180}, Qt::NoModifier, false);
        QCOMPARE(widgetOf(label)->y(), fieldBaseline - labelBaseline);
        QCOMPARE(shownColor(QPoint(2, fieldBaseline)), kBaselineLine);
        sendMouse(widgetOf(label), QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(geometryOf(label).top, fieldBaseline - labelBaseline);
        QVERIFY(lowestTextRow(widgetOf(field)) > 100);
        QCOMPARE(lowestTextRow(widgetOf(label)), lowestTextRow(widgetOf(field)));
    }

    // A selection snaps as one: an edge of its box lands on the line, and the items keep their
    // distances (the raster would have put each on a point of its own).
    void selectionSnapsAsOne()
    {
        addLabel(QRect(60, 200, 50, 20));  // its right edge at 110
        addLabel(QRect(260, 200, 40, 20)); // its left edge at 260
        const ItemId a = addLabel(QRect(150, 40, 40, 20));
        const ItemId b = addLabel(QRect(201, 72, 40, 20));
        frmMain->selection().set({{a, b}, a});
        // The box's left edge to 113: it lands on 110.
        CtlMouseDown(widgetOf(a), Qt::LeftButton, 5, 5);
        CtlMouseMove(widgetOf(a), 5 - 37, 5);
        CtlMouseUp(widgetOf(a));
        QCOMPARE(geometryOf(a), (Geometry{110, 40, 40, 20}));
        QCOMPARE(geometryOf(b), (Geometry{161, 72, 40, 20}));
        // The box's right edge (b's) to 257, and a's left edge to 166: both land 3 px further.
        CtlMouseDown(widgetOf(b), Qt::LeftButton, 5, 5);
        CtlMouseMove(widgetOf(b), 5 + 56, 5);
        CtlMouseUp(widgetOf(b));
        QCOMPARE(geometryOf(a), (Geometry{169, 40, 40, 20}));
        QCOMPARE(geometryOf(b), (Geometry{220, 72, 40, 20}));
        QCOMPARE(frmMain->selection().items(), (QList<ItemId>{a, b}));
    }

    void padResizeSnapsItsEdge_data()
    {
        QTest::addColumn<int>("pad");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QRect>("expected");
        // The field: 40, 40, 100 x 20; the neighbour: a label at 30, 120, 125 x 31, so its edges
        // lie at x 30 and 155, y 120 and 151.
        QTest::addRow("right pad") << 2 << QPoint(12, 0) << false << QRect(40, 40, 115, 20);
        QTest::addRow("right pad with Alt") << 2 << QPoint(12, 0) << true << QRect(40, 40, 112, 20);
        QTest::addRow("left pad") << 1 << QPoint(-8, 0) << false << QRect(30, 40, 110, 20);
        QTest::addRow("left pad with Alt") << 1 << QPoint(-8, 0) << true << QRect(33, 40, 107, 20);
        QTest::addRow("bottom pad") << 4 << QPoint(0, 89) << false << QRect(40, 40, 100, 111);
        QTest::addRow("bottom pad with Alt") << 4 << QPoint(0, 89) << true << QRect(40, 40, 100, 108);
    }
    void padResizeSnapsItsEdge()
    {
        QFETCH(int, pad);
        QFETCH(QPoint, delta);
        QFETCH(bool, alt);
        QFETCH(QRect, expected);
        addLabel(QRect(30, 120, 125, 31));
        const ItemId field = addField(QRect(40, 40, 100, 20));
        frmMain->selection().select(field);
        QWidget *pads[] = {nullptr, frmMain->shpPad1, frmMain->shpPad2, frmMain->shpPad3, frmMain->shpPad4};
        mouseDrag(pads[pad], {2, 2}, QPoint(2, 2) + delta, alt ? Qt::AltModifier : Qt::NoModifier);
        const Geometry g = geometryOf(field);
        QCOMPARE(QRect(g.left, g.top, g.width, g.height), expected);
    }

    // The drag is one step: undo puts the item back where it was before it, redo on the line.
    void undoAfterSnappedDrag()
    {
        addLabel(QRect(102, 40, 60, 20));
        const ItemId dragged = addLabel(QRect(200, 160, 50, 20));
        frmMain->history().clear();
        mouseDrag(widgetOf(dragged), {10, 10}, {-85, 10});
        QCOMPARE(geometryOf(dragged), (Geometry{102, 160, 50, 20}));
        QCOMPARE(frmMain->history().count(), 1);
        frmMain->tbtnUndoClick();
        QCOMPARE(geometryOf(dragged), (Geometry{200, 160, 50, 20}));
        QCOMPARE(widgetOf(dragged)->geometry(), QRect(200, 160, 50, 20));
        frmMain->tbtnRedoClick();
        QCOMPARE(geometryOf(dragged), (Geometry{102, 160, 50, 20}));
    }

    // The form's margins catch a lone item too.
    void marginsCatch()
    {
        const ItemId dragged = addLabel(QRect(100, 100, 50, 20));
        const int right = frmMain->Surface->width() - kFormMargin;
        mouseDrag(widgetOf(dragged), {10, 10}, {10 + (right - 2) - 150, 10 - 100 + kFormMargin + 3});
        QCOMPARE(geometryOf(dragged), (Geometry{right - 50, kFormMargin, 50, 20}));
    }
};

KVF_TEST_MAIN(TestSnap)
#include "tst_snap.moc"
