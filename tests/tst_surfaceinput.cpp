// The surface's input without any window: presses, moves and keys in surface points on a mask
// editor, with a view that only records what it is asked to show.
#include "testenv.h"

#include "editortesting.h"
#include "SurfaceInput.h"

#include <QUndoStack>
#include <QtTest>

namespace {

class RecordingView : public SurfaceView
{
public:
    Raster rasterNow{true, 4};
    bool keepOrder = false;
    QHash<ItemId, Geometry> previews;
    std::optional<QRect> band;
    bool snapLinesShown = false;
    int orderChanges = 0;

    std::optional<int> baselineOf(ItemId) const override { return std::nullopt; }
    QSize surfaceSize() const override { return {800, 600}; }
    QSize formSize() const override { return {800, 620}; }
    Raster raster() const override { return rasterNow; }
    bool keepsFileOrder() const override { return keepOrder; }
    void showPreview(ItemId id, const Geometry &geometry) override { previews.insert(id, geometry); }
    void showValues(ItemId id) override { previews.remove(id); }
    void showSnapLines(const std::optional<SnapLines> &lines) override { snapLinesShown = lines.has_value(); }
    void showBand(const std::optional<QRect> &rect) override { band = rect; }
    void inputChanged() override {}
    void orderChanged() override { ++orderChanges; }
};

} // namespace

class TestSurfaceInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<MaskEditor> m_editor;
    std::unique_ptr<RecordingView> m_view;
    std::unique_ptr<SurfaceInput> m_input;

    ItemId add(ItemKind kind, const Geometry &geometry) { return AddItem(*m_editor, kind, geometry); }
    const Geometry &geometryOf(ItemId id) { return m_editor->document().item(id).geometry; }
    // A press and a release on an item, without a move.
    void click(ItemId id, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Geometry g = geometryOf(id);
        m_input->press(SurfaceHit::onItem(id), {g.left + 2, g.top + 2}, Qt::LeftButton, modifiers);
        m_input->release();
    }

private slots:
    void init()
    {
        m_editor = std::make_unique<MaskEditor>();
        m_view = std::make_unique<RecordingView>();
        m_input = std::make_unique<SurfaceInput>(*m_editor, *m_view);
    }

    void cleanup()
    {
        m_input.reset();
        m_view.reset();
        m_editor.reset();
    }

    // The item follows the pointer on the raster while the document keeps its place; the
    // release makes the press (which brought it to the front) and the drag one step.
    void dragIsShownThenOneStep()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {300, 300, 75, 21});
        const int steps = m_editor->history().count();
        m_input->press(SurfaceHit::onItem(a), {45, 45}, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(m_input->dragging());
        m_input->move(SurfaceHit::onItem(a), {58, 52}, Qt::NoModifier);
        QCOMPARE(m_view->previews.value(a), (Geometry{52, 48, 75, 21}));
        // Moves over anything else than what was pressed leave the drag alone.
        m_input->move(SurfaceHit::onItem(b), {150, 150}, Qt::NoModifier);
        m_input->move(SurfaceHit::bare(), {150, 150}, Qt::NoModifier);
        m_input->move(SurfaceHit::onItem(a), {63, 57}, Qt::NoModifier);
        QCOMPARE(m_input->shownGeometry(a), (Geometry{60, 52, 75, 21}));
        QCOMPARE(geometryOf(a), (Geometry{40, 40, 75, 21}));
        QVERIFY(!m_editor->saved());
        m_input->release();
        QVERIFY(m_input->idle());
        QVERIFY(!m_view->snapLinesShown);
        QCOMPARE(geometryOf(a), (Geometry{60, 52, 75, 21}));
        QCOMPARE(m_editor->document().order().constLast(), a);
        QCOMPARE(m_editor->history().count(), steps + 1);
        m_editor->undo();
        QCOMPARE(geometryOf(a), (Geometry{40, 40, 75, 21}));
        QCOMPARE(m_editor->document().order().constLast(), b);
    }

    // A pad moves its side of the current item; what comes of it is named a resize.
    void padResizesTheCurrentItem()
    {
        const ItemId a = add(ItemKind::Field, {40, 40, 100, 21});
        click(a);
        QCOMPARE(m_editor->selection().current(), a);
        const QPoint pad = ShownRect(PadPlaces(geometryOf(a))[int(PadSide::Right)]).topLeft();
        m_input->press(SurfaceHit::onPad(PadSide::Right), pad + QPoint(2, 2), Qt::LeftButton, Qt::NoModifier);
        QVERIFY(m_input->resizing());
        m_input->move(SurfaceHit::onPad(PadSide::Right), pad + QPoint(22, 9), Qt::AltModifier);
        m_input->release();
        QCOMPARE(geometryOf(a), (Geometry{40, 40, 120, 21}));
        QVERIFY(m_editor->history().undoText().startsWith(QLatin1String("Resize")));
    }

    // A band selects every item it touches, added to the selection it started from when Shift
    // was held; a press on the bare surface without a move selects nothing.
    void bandSelectsWhatItTouches()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {300, 300, 75, 21});
        const ItemId c = add(ItemKind::Frame, {500, 40, 150, 75});
        m_input->press(SurfaceHit::bare(), {30, 30}, Qt::LeftButton, Qt::NoModifier);
        m_input->move(SurfaceHit::bare(), {100, 50}, Qt::NoModifier);
        QCOMPARE(m_view->band, QRect(QPoint(30, 30), QPoint(100, 50)));
        m_input->release();
        QVERIFY(!m_view->band);
        QCOMPARE(m_editor->selection().items(), QList<ItemId>{a});
        m_input->press(SurfaceHit::bare(), {700, 400}, Qt::LeftButton, Qt::ShiftModifier);
        m_input->move(SurfaceHit::bare(), {350, 90}, Qt::NoModifier);
        m_input->release();
        // Added in the file's order, where the frame lies behind the labels.
        QCOMPARE(m_editor->selection().items(), (QList<ItemId>{a, c, b}));
        QCOMPARE(m_editor->selection().current(), a);
        m_input->press(SurfaceHit::bare(), {700, 500}, Qt::LeftButton, Qt::NoModifier);
        m_input->release();
        QVERIFY(m_editor->selection().isEmpty());
    }

    // Shift adds an item to the selection and takes it out again; a press on one of several
    // selected items drags them all, and a click on it without a move selects it alone.
    void manyItemsAtOnce()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {40, 100, 75, 21});
        click(a);
        click(b, Qt::ShiftModifier);
        QCOMPARE(m_editor->selection().items(), (QList<ItemId>{a, b}));
        m_input->press(SurfaceHit::onItem(a), {42, 42}, Qt::LeftButton, Qt::NoModifier);
        m_input->move(SurfaceHit::onItem(a), {62, 42}, Qt::AltModifier);
        m_input->release();
        QCOMPARE(geometryOf(a).left, 60);
        QCOMPARE(geometryOf(b).left, 60);
        QCOMPARE(m_editor->selection().items().size(), 2);
        // A drag that comes back to where it began is a click: b alone, and no snap line stays.
        m_input->press(SurfaceHit::onItem(b), {62, 102}, Qt::LeftButton, Qt::NoModifier);
        m_input->move(SurfaceHit::onItem(b), {90, 130}, Qt::NoModifier);
        QVERIFY(m_view->snapLinesShown);
        m_input->move(SurfaceHit::onItem(b), {62, 102}, Qt::NoModifier);
        m_input->release();
        QVERIFY(!m_view->snapLinesShown);
        QCOMPARE(geometryOf(b).left, 60);
        QCOMPARE(m_editor->selection().items(), QList<ItemId>{b});
        click(a, Qt::ControlModifier);
        click(a, Qt::ControlModifier);
        QCOMPARE(m_editor->selection().items(), QList<ItemId>{b});
    }

    // The items clicked in turn come first; the end of the mode makes the order one step, and
    // nothing else happens to what is clicked meanwhile.
    void orderPickingIsOneStep()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {40, 100, 75, 21});
        const ItemId c = add(ItemKind::Field, {40, 160, 75, 21});
        const int steps = m_editor->history().count();
        m_input->startOrdering();
        QVERIFY(m_input->ordering());
        click(c);
        click(a);
        click(a);
        QVERIFY(!m_input->dragging());
        QVERIFY(m_editor->selection().isEmpty());
        QCOMPARE(m_input->provisionalOrder(), (QList<ItemId>{c, a, b}));
        QCOMPARE(m_editor->document().order(), (QList<ItemId>{a, b, c}));
        m_input->pressKey(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!m_input->ordering());
        QCOMPARE(m_editor->document().order(), (QList<ItemId>{c, a, b}));
        QCOMPARE(m_editor->history().count(), steps + 1);
        QCOMPARE(m_view->orderChanges, 4);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("rasterOn");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<Geometry>("after");
        const int none = Qt::NoModifier;
        QTest::newRow("right: a raster step") << int(Qt::Key_Right) << none << true << true << Geometry{44, 40, 75, 21};
        QTest::newRow("up, raster off: a pixel") << int(Qt::Key_Up) << none << false << true << Geometry{40, 39, 75, 21};
        QTest::newRow("ctrl+left: a pixel")
            << int(Qt::Key_Left) << int(Qt::ControlModifier) << true << true << Geometry{39, 40, 75, 21};
        QTest::newRow("shift+down: taller")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << true << true << Geometry{40, 40, 75, 25};
        QTest::newRow("keypad right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << true << true
                                      << Geometry{44, 40, 75, 21};
        QTest::newRow("ctrl+shift+left: the menu's")
            << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier) << true << false
            << Geometry{40, 40, 75, 21};
        QTest::newRow("a letter") << int(Qt::Key_A) << none << true << false << Geometry{40, 40, 75, 21};
    }

    // The arrows move or size the selection; a run of them on the same items is one step.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, rasterOn);
        QFETCH(bool, taken);
        QFETCH(Geometry, after);
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        click(a);
        m_view->rasterNow.on = rasterOn;
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QCOMPARE(m_input->takesKey(key, mods), taken);
        const int steps = m_editor->history().count();
        m_input->pressKey(key, mods);
        QCOMPARE(geometryOf(a), after);
        if (after == Geometry{40, 40, 75, 21})
            return;
        m_input->pressKey(key, mods);
        QCOMPARE(m_editor->history().count(), steps + 1);
    }

    // Tab walks the items in the file's order; Escape ends a drag's band and the selection.
    void tabAndEscape()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {40, 100, 75, 21});
        m_input->pressKey(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(m_editor->selection().current(), a);
        m_input->pressKey(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(m_editor->selection().current(), b);
        m_input->pressKey(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(m_editor->selection().current(), a);
        m_input->pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(m_editor->selection().current(), b);
        m_input->press(SurfaceHit::bare(), {300, 300}, Qt::LeftButton, Qt::ShiftModifier);
        m_input->move(SurfaceHit::bare(), {10, 10}, Qt::NoModifier);
        QVERIFY(m_view->band);
        m_input->pressKey(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(m_input->idle());
        QVERIFY(!m_view->band);
        QVERIFY(m_editor->selection().isEmpty());
    }

    // A step made while a drag is under way (here an undo) comes after the drag's own step; a
    // new document ends a drag without a step.
    void changesEndTheDrag()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {40, 100, 75, 21});
        m_view->keepOrder = true;
        m_input->press(SurfaceHit::onItem(a), {42, 42}, Qt::LeftButton, Qt::NoModifier);
        m_input->move(SurfaceHit::onItem(a), {62, 42}, Qt::AltModifier);
        m_editor->undo();
        QVERIFY(m_input->idle());
        QCOMPARE(geometryOf(a).left, 40);
        m_editor->redo();
        QCOMPARE(geometryOf(a).left, 60);
        m_input->press(SurfaceHit::onItem(b), {42, 102}, Qt::LeftButton, Qt::NoModifier);
        m_input->move(SurfaceHit::onItem(b), {62, 102}, Qt::AltModifier);
        QVERIFY(m_input->dragging());
        m_editor->clear();
        QVERIFY(m_input->idle());
        QVERIFY(!m_view->snapLinesShown);
        QCOMPARE(m_editor->history().count(), 0);
    }

    // The order picked so far keeps to the document: an item deleted meanwhile leaves it and
    // the others keep their order; a new document ends the mode without a step.
    void orderFollowsTheDocument()
    {
        const ItemId a = add(ItemKind::Label, {40, 40, 75, 21});
        const ItemId b = add(ItemKind::Label, {40, 100, 75, 21});
        const ItemId c = add(ItemKind::Label, {40, 160, 75, 21});
        m_input->startOrdering();
        click(a);
        click(c);
        m_editor->remove({a}, QStringLiteral("Delete"));
        QCOMPARE(m_input->provisionalOrder(), (QList<ItemId>{c, b}));
        m_input->endOrdering();
        QCOMPARE(m_editor->document().order(), (QList<ItemId>{c, b}));
        m_input->startOrdering();
        click(b);
        const int changes = m_view->orderChanges;
        m_editor->clear();
        QVERIFY(!m_input->ordering());
        QCOMPARE(m_view->orderChanges, changes + 1);
        QCOMPARE(m_editor->history().count(), 0);
    }
};

KVF_TEST_MAIN(TestSurfaceInput)
#include "tst_surfaceinput.moc"
