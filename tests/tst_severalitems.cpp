// Several items at once in the editor: what they share, one change for all of them as one step,
// the items inside a frame, and a frame that carries its contents in a drag or a key move.
#include "testenv.h"

#include "editortesting.h"
#include "SurfaceInput.h"

#include <QUndoStack>
#include <QtTest>

// Drives a MaskEditor directly, with no window, and reads the outcome back from its document,
// selection and undo history. One test compares plain value lists through SharedValuesOf; the
// others add items to an editor and then edit, select or move them. The tests that move a frame
// send keys and mouse events through a SurfaceInput, whose view is the FrameView stub. Since
// adding items is not what is measured, the tests that count undo steps clear the history after
// the adds and before the action.
Q_DECLARE_METATYPE(Geometry)

namespace {

// Answers the input's questions with fixed sizes and a raster of 4, and ignores what it is told to
// show. The results therefore have to be read from the document, not from the view.
class FrameView : public SurfaceView
{
public:
    // Set from the data row before the input is built; framesCarryContents hands it on.
    bool carry = false;
    std::optional<int> baselineOf(ItemId) const override { return std::nullopt; }
    QSize surfaceSize() const override { return {800, 600}; }
    QSize formSize() const override { return {800, 620}; }
    Raster raster() const override { return {true, 4}; }
    bool keepsFileOrder() const override { return false; }
    bool framesCarryContents() const override { return carry; }
    void showPreview(ItemId, const Geometry &) override {}
    void showValues(ItemId) override {}
    void showSnapLines(const std::optional<SnapLines> &) override {}
    void showBand(const std::optional<QRect> &) override {}
    void inputChanged() override {}
    void orderChanged() override {}
};

// Gives every item the same text, so that items in a list differ just in what the caller passes.
ItemValues valuesOf(ItemKind kind, const Geometry &g, TAlignment alignment = taLeftJustify, bool readOnly = false)
{
    ItemValues v;
    v.kind = kind;
    v.geometry = g;
    v.alignment = alignment;
    v.readOnly = readOnly;
    v.text = QStringLiteral("T");
    return v;
}

} // namespace

class TestSeveralItems : public QObject
{
    Q_OBJECT

    std::unique_ptr<MaskEditor> m_editor;
    ItemId add(ItemKind kind, const Geometry &geometry) { return AddItem(*m_editor, kind, geometry); }
    // Looks the item up anew on each call, so a check after undo sees the state of that moment.
    const Geometry &geometryOf(ItemId id) { return m_editor->document().item(id).geometry; }

private slots:
    // Qt Test runs this before each test and each data row, so item ids, selection and history do
    // not leak from one to the next.
    void init() { m_editor = std::make_unique<MaskEditor>(); }
    void cleanup() { m_editor.reset(); }

    void sharedValues()
    {
        // Left 10, height 10 and the alignment agree; top (20, 40) and width (30, 60) do not, and
        // a value that differs comes back empty.
        const QList<ItemValues> labels{valuesOf(ItemKind::Label, {10, 20, 30, 10}, taRightJustify),
                                       valuesOf(ItemKind::Label, {10, 40, 60, 10}, taRightJustify)};
        SharedValues shared = SharedValuesOf(labels);
        QVERIFY(shared.labels && !shared.fields);
        QCOMPARE(shared.left, std::optional<int>(10));
        QCOMPARE(shared.top, std::nullopt);
        QCOMPARE(shared.width, std::nullopt);
        QCOMPARE(shared.height, std::optional<int>(10));
        QCOMPARE(shared.alignment, std::optional<TAlignment>(taRightJustify));
        // Empty although both labels hold false: the flag is shared among fields alone.
        QCOMPARE(shared.readOnly, std::nullopt);

        const QList<ItemValues> fields{valuesOf(ItemKind::Field, {0, 0, 5, 5}, taLeftJustify, true),
                                       valuesOf(ItemKind::Field, {0, 0, 5, 5}, taLeftJustify, false)};
        shared = SharedValuesOf(fields);
        QVERIFY(shared.fields);
        QCOMPARE(shared.readOnly, std::nullopt); // they differ
        QCOMPARE(shared.alignment, std::nullopt); // not labels

        // One label and one field: neither kind flag holds, so the values tied to one kind drop
        // out as well.
        const QList<ItemValues> mixed{labels.at(0), fields.at(0)};
        shared = SharedValuesOf(mixed);
        QVERIFY(!shared.labels && !shared.fields);
        QCOMPARE(shared.alignment, std::nullopt);
        QCOMPARE(shared.readOnly, std::nullopt);
    }

    // The values given go to every item that has them; the rest stay; one step, one undo.
    void oneChangeForAll()
    {
        const ItemId a = add(ItemKind::Label, {10, 20, 30, 10});
        const ItemId b = add(ItemKind::Label, {50, 40, 60, 12});
        const ItemId f = add(ItemKind::Field, {90, 60, 40, 10});
        // From here the history is empty and the state counts as saved, so the single step and the
        // lost saved mark below come from editItems.
        m_editor->history().clear();
        m_editor->markSaved();
        // Top, width and height are left unset, which is why each item keeps its own.
        ValuesChange change;
        change.left = 100;
        change.alignment = taCenter;
        change.readOnly = true;
        m_editor->editItems({a, b, f}, change);
        QCOMPARE(m_editor->history().count(), 1);
        QCOMPARE(m_editor->history().undoText(), QStringLiteral("Edit 3 items"));
        QCOMPARE(geometryOf(a), (Geometry{100, 20, 30, 10}));
        QCOMPARE(geometryOf(b), (Geometry{100, 40, 60, 12}));
        QCOMPARE(geometryOf(f), (Geometry{100, 60, 40, 10}));
        QCOMPARE(m_editor->document().item(a).alignment, taCenter);
        QCOMPARE(m_editor->document().item(f).alignment, taLeftJustify); // a field has no alignment
        QVERIFY(m_editor->document().item(f).readOnly);
        QVERIFY(!m_editor->document().item(a).readOnly);
        QVERIFY(!m_editor->saved());
        m_editor->undo();
        QCOMPARE(geometryOf(a), (Geometry{10, 20, 30, 10}));
        QCOMPARE(geometryOf(b), (Geometry{50, 40, 60, 12}));
        QVERIFY(!m_editor->document().item(f).readOnly);
        // Undo returns to the state marked as saved, so the mark comes back by itself.
        QVERIFY(m_editor->saved());
        // Nothing given, no step.
        m_editor->editItems({a, b}, ValuesChange());
        // The index is 0 after the undo above; a pushed step would have made it 1. The count would
        // not tell, as the undone step stays for redo.
        QCOMPARE(m_editor->history().index(), 0);
    }

    void frameContents()
    {
        const ItemId frame = add(ItemKind::Frame, {10, 10, 200, 100});
        const ItemId inside = add(ItemKind::Label, {20, 20, 40, 10});
        // Right edge 170 + 40 = 210 and bottom 100 + 10 = 110, exactly the frame's own, so an item
        // flush with the border counts as inside.
        const ItemId edge = add(ItemKind::Field, {170, 100, 40, 10}); // touches the frame's corner
        // Its right edge, 230, passes the frame's 210: overlapping is not enough.
        const ItemId across = add(ItemKind::Label, {190, 50, 40, 10}); // partly outside
        const ItemId outside = add(ItemKind::Label, {300, 20, 40, 10});
        QCOMPARE(m_editor->contentsOf(frame), (QList<ItemId>{inside, edge}));
        QVERIFY(m_editor->contentsOf(inside).isEmpty()); // no frame
        m_editor->selection().select(frame);
        m_editor->selectFrameContents();
        QCOMPARE(m_editor->selection().current(), frame);
        QCOMPARE(m_editor->selection().items(), (QList<ItemId>{frame, inside, edge}));
        // With a label current, the first frame selected.
        m_editor->selection().set({{outside, frame}, outside});
        m_editor->selectFrameContents();
        QCOMPARE(m_editor->selection().current(), frame);
        // No frame: nothing changes.
        m_editor->selection().set({{outside, across}, outside});
        m_editor->selectFrameContents();
        QCOMPARE(m_editor->selection().items(), (QList<ItemId>{outside, across}));
    }

    // A frame dragged or nudged carries what lies inside it when the view asks, as one step;
    // otherwise it moves alone.
    void frameCarriesItsContents_data()
    {
        QTest::addColumn<bool>("carry");
        QTest::addColumn<bool>("byKey");
        QTest::addRow("drag, alone") << false << false;
        QTest::addRow("drag, carrying") << true << false;
        QTest::addRow("key, alone") << false << true;
        QTest::addRow("key, carrying") << true << true;
    }
    void frameCarriesItsContents()
    {
        QFETCH(bool, carry);
        QFETCH(bool, byKey);
        FrameView view;
        view.carry = carry;
        SurfaceInput input(*m_editor, view);
        // The edges lie well apart from each other, so that no neighbour catches the frame and the
        // move stays a plain 4 px.
        const ItemId frame = add(ItemKind::Frame, {40, 40, 200, 100});
        const ItemId inside = add(ItemKind::Label, {60, 60, 40, 10});
        const ItemId outside = add(ItemKind::Label, {300, 60, 40, 10});
        m_editor->history().clear();
        m_editor->selection().select(frame);
        if (byKey) {
            // One key press moves by one raster step, 40 to 44, the same distance as the drag
            // below, so both ways share the checks.
            input.pressKey(Qt::Key_Right, Qt::NoModifier);
        } else {
            input.press(SurfaceHit::onItem(frame), {42, 42}, Qt::LeftButton, Qt::NoModifier);
            // The pointer goes 4 px right, from 42 to 46; 44 is already on the raster, so no
            // rounding hides in the result.
            input.move(SurfaceHit::onItem(frame), {46, 42}, Qt::NoModifier);
            input.release();
        }
        QCOMPARE(geometryOf(frame), (Geometry{44, 40, 200, 100}));
        // The label keeps its place relative to the frame, 60 to 64, when carried. It was not
        // selected, so any move of it comes from the frame.
        QCOMPARE(geometryOf(inside), (Geometry{carry ? 64 : 60, 60, 40, 10}));
        QCOMPARE(geometryOf(outside), (Geometry{300, 60, 40, 10}));
        // Two items may have moved, yet a single undo has to put both back.
        QCOMPARE(m_editor->history().count(), 1);
        m_editor->undo();
        QCOMPARE(geometryOf(frame), (Geometry{40, 40, 200, 100}));
        QCOMPARE(geometryOf(inside), (Geometry{60, 60, 40, 10}));
    }
};

// The class with Q_OBJECT lives in this source file, so the .moc include after this line has to
// stay, or its meta-object is missing at link time.
KVF_TEST_MAIN(TestSeveralItems)
#include "tst_severalitems.moc"
