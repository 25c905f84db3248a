// The reading order of a mask (rows, labels before their fields, frames before their contents),
// Order by position as one step of the editor, and the check's finding of a Tab order that
// jumps back.
#include "testenv.h"

#include "MaskCheck.h"
#include "MaskEditor.h"
#include "ReadingOrder.h"

#include <QtTest>

#include <numeric>

namespace {

// An item written as "L name x y w h", "F name x y w h" or "G name x y w h" (a frame).
ItemValues item(const QString &spec)
{
    const QStringList parts = spec.split(QLatin1Char(' '));
    ItemValues values;
    values.kind = parts[0] == QLatin1String("F")   ? ItemKind::Field
                  : parts[0] == QLatin1String("G") ? ItemKind::Frame
                                                   : ItemKind::Label;
    values.text = parts[1];
    values.name = parts[1];
    values.geometry = {parts[2].toInt(), parts[3].toInt(), parts[4].toInt(), parts[5].toInt()};
    return values;
}

QList<ItemValues> itemsOf(const QStringList &specs)
{
    QList<ItemValues> items;
    for (const QString &spec : specs)
        items << item(spec);
    return items;
}

QStringList textsIn(const QList<ItemValues> &items, const QList<int> &order)
{
    QStringList texts;
    for (int i : order)
        texts << items.at(i).text;
    return texts;
}

} // namespace

class TestReadingOrder : public QObject
{
    Q_OBJECT

private slots:
    void readingOrder_data()
    {
        QTest::addColumn<QStringList>("items"); // in the file's order
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("rows top down, left to right")
            << QStringList{"L c 10 40 30 10", "L b 50 10 30 10", "L a 10 10 30 10", "L d 50 40 30 10"}
            << QStringList{"a", "b", "c", "d"};
        QTest::addRow("overlapping extents share a row")
            << QStringList{"L right 100 14 30 10", "L left 10 10 30 10", "L next 10 30 30 10"}
            << QStringList{"left", "right", "next"};
        QTest::addRow("overlap is a chain")
            << QStringList{"L c 200 18 30 10", "L b 100 14 30 10", "L a 10 10 30 10"}
            << QStringList{"a", "b", "c"};
        QTest::addRow("touching edges are two rows")
            << QStringList{"L lower 10 20 30 10", "L upper 50 10 30 10"} << QStringList{"upper", "lower"};
        QTest::addRow("a label before the field right of it")
            << QStringList{"F city 60 10 60 10", "L City 10 10 40 10", "F street 60 30 60 10", "L Street 10 30 40 10"}
            << QStringList{"City", "city", "Street", "street"};
        QTest::addRow("labels above their fields")
            << QStringList{"L Name 10 10 40 10", "L Zip 100 10 40 10", "F name 10 22 60 10", "F zip 100 22 60 10"}
            << QStringList{"Name", "name", "Zip", "zip"};
        QTest::addRow("a field below a label that has one on its right")
            << QStringList{"L A 10 10 30 10", "F a 50 10 30 10", "F other 10 22 30 10"}
            << QStringList{"A", "a", "other"};
        QTest::addRow("a label over nothing keeps its place")
            << QStringList{"L Title 10 10 100 10", "F x 200 30 30 10"} << QStringList{"Title", "x"};
        QTest::addRow("a frame before its contents")
            << QStringList{"L in 20 30 30 10", "L before 10 4 30 10", "G box 10 20 200 100", "F field 60 30 60 10"}
            << QStringList{"before", "box", "in", "field"};
        QTest::addRow("an outer frame before an inner one at its corner")
            << QStringList{"G inner 10 20 100 50", "L x 20 30 30 10", "G outer 10 20 200 100"}
            << QStringList{"outer", "inner", "x"};
        QTest::addRow("a frame in a row, right of an item")
            << QStringList{"G box 100 14 100 60", "L left 10 12 30 10", "L inside 110 20 30 10"}
            << QStringList{"left", "box", "inside"};
        QTest::addRow("ties keep the file's order")
            << QStringList{"L two 10 10 30 10", "L one 10 10 30 10"} << QStringList{"two", "one"};
        QTest::addRow("items of no size have a place")
            << QStringList{"L z 40 10 0 0", "L y 10 10 30 10"} << QStringList{"y", "z"};
        QTest::addRow("far values") << QStringList{"L far 2147483000 2147483000 2000 2000", "L near -2147483648 0 5 5"}
                                    << QStringList{"near", "far"};
    }
    void readingOrder()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, expected);
        const QList<ItemValues> values = itemsOf(items);
        const QList<int> order = ReadingOrder(values);
        QCOMPARE(textsIn(values, order), expected);
        // Ordered once, the mask is in reading order: ordering it again changes nothing.
        QList<ItemValues> ordered;
        for (int i : order)
            ordered << values.at(i);
        QList<int> identity(ordered.size());
        std::iota(identity.begin(), identity.end(), 0);
        QCOMPARE(ReadingOrder(ordered), identity);
    }

    // Order by position is one step that undo takes back; on an ordered mask it makes none.
    void orderByPositionIsOneStep()
    {
        MaskEditor editor;
        for (const QString &spec : {"F zip 100 22 60 10", "L Name 10 10 40 10", "F name 10 22 60 10", "L Zip 100 10 40 10"})
            editor.addItem(item(spec), QStringLiteral("Add"), false);
        const QList<ItemId> before = editor.document().order();
        editor.history().clear();
        editor.orderByPosition();
        QCOMPARE(editor.history().count(), 1);
        QCOMPARE(editor.history().undoText(), QStringLiteral("Order by position"));
        QStringList texts;
        for (ItemId id : editor.document().order())
            texts << editor.document().item(id).text;
        QCOMPARE(texts, (QStringList{"Name", "name", "Zip", "zip"}));
        QVERIFY(!editor.saved());
        editor.orderByPosition();
        QCOMPARE(editor.history().count(), 1);
        editor.undo();
        QCOMPARE(editor.document().order(), before);
    }

    void orderJumpsBack_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("findings"); // the items with the finding, each with its other
        QTest::addColumn<QList<int>>("others");
        QTest::addRow("in reading order") << QStringList{"L A 10 10 30 10", "F a 50 10 30 10", "L B 10 30 30 10",
                                                         "F b 50 30 30 10"}
                                          << QList<int>{} << QList<int>{};
        QTest::addRow("the second row first")
            << QStringList{"L B 10 30 30 10", "F b 50 30 30 10", "L A 10 10 30 10", "F a 50 10 30 10"}
            << QList<int>{3} << QList<int>{1};
        QTest::addRow("right to left") << QStringList{"F c 200 10 30 10", "F b 100 10 30 10", "F a 10 10 30 10"}
                                       << QList<int>{1, 2} << QList<int>{0, 0};
        QTest::addRow("labels alone never jump") << QStringList{"L B 10 30 30 10", "L A 10 10 30 10"} << QList<int>{}
                                                  << QList<int>{};
    }
    void orderJumpsBack()
    {
        QFETCH(QStringList, items);
        QFETCH(QList<int>, findings);
        QFETCH(QList<int>, others);
        QList<int> found, foundOthers;
        for (const Finding &finding : CheckMask(itemsOf(items), 400, 300))
            if (finding.kind == FindingKind::OrderJumpsBack) {
                found << finding.item;
                foundOthers << finding.other;
                QVERIFY(finding.text.contains(QLatin1String("jumps back")));
            }
        QCOMPARE(found, findings);
        QCOMPARE(foundOthers, others);
        QCOMPARE(FindingTitle(FindingKind::OrderJumpsBack), QStringLiteral("Tab order jumps back"));
    }

    // A mask of many items is ordered in one pass, not item by item against all others.
    void manyItems()
    {
        // 100,000 rows of a label and its field, 12 pixels apart; the file has them from the
        // bottom row up, each row's label before its field.
        QList<ItemValues> items;
        for (int i = 0; i < 200000; ++i) {
            ItemValues values;
            values.kind = i % 2 ? ItemKind::Field : ItemKind::Label;
            values.geometry = {(i % 2) * 50 + 10, (199999 - i) / 2 * 12, 40, 10};
            items << values;
        }
        // Read from the top row down: the last row of the file first, then the one before it.
        QList<int> expected;
        for (int row = 0; row < 100000; ++row)
            expected << 199998 - 2 * row << 199999 - 2 * row;
        const QList<int> order = ReadingOrder(items);
        QCOMPARE(order.size(), 200000);
        QCOMPARE(order, expected);
    }
};

KVF_TEST_MAIN(TestReadingOrder)
#include "tst_readingorder.moc"
