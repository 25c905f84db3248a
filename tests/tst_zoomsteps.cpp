// The zoom's steps: the next larger and smaller one, the ends that stay, and the whole percent
// the settings keep a zoom as.
#include "testenv.h"

#include "ZoomSteps.h"

#include <QtTest>

// Checks four zoom functions against tables of expected values. Qt Test runs each `_data` slot
// first, then the slot of the same name once per row, where `QFETCH` finds a column by its name
// and type, so both must match the `addColumn` call. The rows share no state. The seven steps from
// 0.5 to 4.0 stand in all three tables, so a changed step has to be changed in each.
class TestZoomSteps : public QObject
{
    Q_OBJECT

private slots:
    // Each step's neighbours, a zoom between two steps, and what lies beyond the ends.
    void zoomInAndOut_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::addRow("50 %, the smallest, stays") << 0.5 << 0.75 << 0.5;
        QTest::addRow("75 %") << 0.75 << 1.0 << 0.5;
        QTest::addRow("100 %") << 1.0 << 1.5 << 0.75;
        QTest::addRow("150 %") << 1.5 << 2.0 << 1.0;
        QTest::addRow("200 %") << 2.0 << 3.0 << 1.5;
        QTest::addRow("300 %") << 3.0 << 4.0 << 2.0;
        QTest::addRow("400 %, the largest, stays") << 4.0 << 4.0 << 3.0;
        // Rounding 1.2 to the step 1.0 first would give 0.75 for out; the expected 1.0 is the next
        // step below 1.2 itself.
        QTest::addRow("120 %, between steps") << 1.2 << 1.5 << 1.0;
        QTest::addRow("60 %, between steps") << 0.6 << 0.75 << 0.5;
        QTest::addRow("350 %, between steps") << 3.5 << 4.0 << 3.0;
        // A zoom beyond an end is not pulled back to it: out leaves 0.25 as it is, and only in
        // leads to 0.5.
        QTest::addRow("25 %, below the smallest") << 0.25 << 0.5 << 0.25;
        QTest::addRow("800 %, above the largest") << 8.0 << 8.0 << 4.0;
    }
    void zoomInAndOut()
    {
        QFETCH(double, zoom);
        QFETCH(double, in);
        QFETCH(double, out);
        // For doubles `QCOMPARE` allows a tiny relative difference.
        QCOMPARE(ZoomIn(zoom), in);
        QCOMPARE(ZoomOut(zoom), out);
    }

    void zoomPercent_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("percent");
        QTest::addRow("50 %") << 0.5 << 50;
        QTest::addRow("75 %") << 0.75 << 75;
        QTest::addRow("100 %") << 1.0 << 100;
        QTest::addRow("150 %") << 1.5 << 150;
        QTest::addRow("200 %") << 2.0 << 200;
        QTest::addRow("300 %") << 3.0 << 300;
        QTest::addRow("400 %") << 4.0 << 400;
        QTest::addRow("rounded down") << 0.333 << 33;
        // 0.666 is 66.6 %, so cutting off the fraction would give 66 and fail here.
        QTest::addRow("rounded up") << 0.666 << 67;
    }
    void zoomPercent()
    {
        QFETCH(double, zoom);
        QFETCH(int, percent);
        QCOMPARE(ZoomPercent(zoom), percent);
    }

    // A stored percent names its step; one that is none of them counts as 100 %.
    void zoomOfPercent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("zoom");
        QTest::addRow("50") << 50 << 0.5;
        QTest::addRow("75") << 75 << 0.75;
        QTest::addRow("100") << 100 << 1.0;
        QTest::addRow("150") << 150 << 1.5;
        QTest::addRow("200") << 200 << 2.0;
        QTest::addRow("300") << 300 << 3.0;
        QTest::addRow("400") << 400 << 4.0;
        QTest::addRow("125, between steps") << 125 << 1.0;
        QTest::addRow("25, below the smallest") << 25 << 1.0;
        QTest::addRow("500, above the largest") << 500 << 1.0;
        QTest::addRow("0") << 0 << 1.0;
        QTest::addRow("negative") << -50 << 1.0;
        // The nearest step to 49 is 50, yet 1.0 is expected: only an exact percent counts.
        QTest::addRow("one off a step") << 49 << 1.0;
    }
    void zoomOfPercent()
    {
        QFETCH(int, percent);
        QFETCH(double, zoom);
        QCOMPARE(ZoomOfPercent(percent), zoom);
    }
};

KVF_TEST_MAIN(TestZoomSteps)
#include "tst_zoomsteps.moc"
