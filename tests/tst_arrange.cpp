// Moving items as one block: centring in the form and nudging keep the block's shape, also when
// an item stands at the limit of what a place can hold.
#include "testenv.h"

#include "Arrange.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(Geometry)

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The offsets of every item from the first: what the block's shape is.
QList<QPoint> shapeOf(const QList<Geometry> &items)
{
    QList<QPoint> shape;
    for (const Geometry &g : items)
        shape << QPoint(int(qint64(g.left) - items.constFirst().left), int(qint64(g.top) - items.constFirst().top));
    return shape;
}

} // namespace

class TestArrange : public QObject
{
    Q_OBJECT

private slots:
    void movedTogether_data()
    {
        QTest::addColumn<QList<Geometry>>("items");
        QTest::addColumn<qint64>("dx");
        QTest::addColumn<qint64>("dy");
        QTest::addColumn<QList<Geometry>>("expected");
        const QList<Geometry> two{{10, 20, 30, 10}, {50, 60, 30, 10}};
        QTest::addRow("free") << two << qint64(5) << qint64(-7)
                              << QList<Geometry>{{15, 13, 30, 10}, {55, 53, 30, 10}};
        QTest::addRow("one at the right limit") << QList<Geometry>{{kMax - 3, 0, 4, 4}, {100, 100, 4, 4}} << qint64(10)
                                                << qint64(0) << QList<Geometry>{{kMax, 0, 4, 4}, {103, 100, 4, 4}};
        QTest::addRow("one at the top limit") << QList<Geometry>{{0, kMin, 4, 4}, {0, 0, 4, 4}} << qint64(0)
                                              << qint64(-1) << QList<Geometry>{{0, kMin, 4, 4}, {0, 0, 4, 4}};
        QTest::addRow("far beyond both") << two << qint64(std::numeric_limits<qint64>::max() / 4)
                                         << qint64(std::numeric_limits<qint64>::min() / 4)
                                         << QList<Geometry>{{kMax - 40, kMin, 30, 10}, {kMax, kMin + 40, 30, 10}};
    }
    void movedTogether()
    {
        QFETCH(QList<Geometry>, items);
        QFETCH(qint64, dx);
        QFETCH(qint64, dy);
        QFETCH(QList<Geometry>, expected);
        const QList<Geometry> moved = MovedTogether(items, dx, dy);
        QCOMPARE(moved, expected);
        QCOMPARE(shapeOf(moved), shapeOf(items));
    }

    // Items at the far ends of the value range, centred in the form: the block moves as far as
    // its outermost item may, and every item with it.
    void centredKeepsTheShape_data()
    {
        QTest::addColumn<QList<Geometry>>("items");
        QTest::addRow("one beyond the right") << QList<Geometry>{{kMax - 10, 40, 10, 10}, {20, 50, 30, 10}};
        QTest::addRow("one beyond the left and the top") << QList<Geometry>{{kMin, kMin, 10, 10}, {20, 50, 30, 10}};
        QTest::addRow("at both ends") << QList<Geometry>{{kMin, 0, 10, 10}, {kMax - 10, kMax - 10, 10, 10}};
        QTest::addRow("ordinary") << QList<Geometry>{{20, 20, 60, 20}, {100, 60, 80, 24}};
    }
    void centredKeepsTheShape()
    {
        QFETCH(QList<Geometry>, items);
        const QList<Geometry> centred = CentredIn(items, 400, 300);
        QCOMPARE(shapeOf(centred), shapeOf(items));
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(centred[i].width, items[i].width);
            QCOMPARE(centred[i].height, items[i].height);
        }
    }

    void centredInTheForm()
    {
        // The block spans 20..180 across and 20..84 down: in a 400 x 300 form it goes to 120, 118.
        const QList<Geometry> centred = CentredIn({{20, 20, 60, 20}, {100, 60, 80, 24}}, 400, 300);
        QCOMPARE(centred, (QList<Geometry>{{120, 118, 60, 20}, {200, 158, 80, 24}}));
    }
};

KVF_TEST_MAIN(TestArrange)
#include "tst_arrange.moc"
