// The check of a mask: each finding on a small mask that shows it, and a clean mask with none.
#include "MaskCheck.h"
#include "MaskReader.h"
#include "testenv.h"

#include <QtTest>

namespace {

// The items of the mask's item lines, as the reader takes them.
QList<ItemValues> itemsOf(const QByteArray &lines)
{
    // Default read options are used and only the items are kept. They stay in line order, counted
    // from 0, which is where the item numbers in the expected strings come from.
    const MaskReading reading = ReadMask(BytesView(lines), ReadOptions{});
    return reading.items;
}

// "kind@item" for each finding, with "/other" where it names another item.
QStringList summary(const QList<Finding> &findings)
{
    // Findings keep the order in which the check returns them, so a comparison with this list pins
    // their order as well as their content. A negative "other" means the finding concerns one item
    // only, and the "/n" part is left out.
    QStringList list;
    for (const Finding &finding : findings)
        list << QStringLiteral("%1@%2%3")
                    .arg(FindingTitle(finding.kind))
                    .arg(finding.item)
                    .arg(finding.other >= 0 ? QStringLiteral("/%1").arg(finding.other) : QString());
    return list;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name with
// "_data" added. So findings() and textFit() run once per row, while texts() and manyItems() run
// once each.
class TestMaskCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each row must list all findings of its mask, not just the one it is about. That is why the
    // masks put a label before each field unless the missing label is the point, and keep items
    // apart unless they should overlap.
    void findings_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("found");
        // The form is 400 x 300 pixels (200 x 150 dialog units) in every row.
        QTest::newRow("a clean mask") << QByteArray("GROUPBOX \"&Address\",x,3,3,150,75\n"
                                                    "LTEXT \"&Street\",x,9,15,37,10\n"
                                                    "EDITTEXT STREET,50,15,75,10\n"
                                                    "LTEXT \"&City\",x,9,30,37,10\n"
                                                    "EDITTEXT CITY,50,30,75,10\n")
                                      << QStringList();
        QTest::newRow("two fields with one name") << QByteArray("LTEXT \"a\",x,1,1,10,5\nEDITTEXT NAME,20,1,10,5\n"
                                                                "LTEXT \"b\",x,1,10,10,5\nEDITTEXT NAME,20,10,10,5\n")
                                                  << QStringList{"Same name@3/1"};
        // A field's name is compared as it is written, character for character: lower-case and
        // mixed-case names are found like upper-case ones, and names that differ only in case
        // are two names.
        QTest::newRow("two fields with one lower-case name")
            << QByteArray("LTEXT \"a\",x,1,1,10,5\nEDITTEXT city,20,1,10,5\n"
                          "LTEXT \"b\",x,1,10,10,5\nEDITTEXT city,20,10,10,5\n")
            << QStringList{"Same name@3/1"};
        QTest::newRow("two fields with one mixed-case name")
            << QByteArray("LTEXT \"a\",x,1,1,10,5\nEDITTEXT CityCode,20,1,10,5\n"
                          "LTEXT \"b\",x,1,10,10,5\nEDITTEXT CityCode,20,10,10,5\n")
            << QStringList{"Same name@3/1"};
        QTest::newRow("names that differ only in case are two names")
            << QByteArray("LTEXT \"a\",x,1,1,10,5\nEDITTEXT City,20,1,10,5\n"
                          "LTEXT \"b\",x,1,10,10,5\nEDITTEXT city,20,10,10,5\n"
                          "LTEXT \"c\",x,1,20,10,5\nEDITTEXT CITY,20,20,10,5\n")
            << QStringList();
        // Items 1 and 7 are CITY, items 3 and 5 are city. Each later twin points back to the
        // earlier field of its own spelling, and the findings come in item order.
        QTest::newRow("each twin is found with its own spelling")
            << QByteArray("LTEXT \"a\",x,1,1,10,5\nEDITTEXT CITY,20,1,10,5\n"
                          "LTEXT \"b\",x,1,10,10,5\nEDITTEXT city,20,10,10,5\n"
                          "LTEXT \"c\",x,1,20,10,5\nEDITTEXT city,20,20,10,5\n"
                          "LTEXT \"d\",x,1,30,10,5\nEDITTEXT CITY,20,30,10,5\n")
            << QStringList{"Same name@5/3", "Same name@7/1"};
        // The caption of a frame takes part in the comparison of keys. Its own key is not reported
        // as leading nowhere, although a label follows it.
        QTest::newRow("two captions with one key, any case")
            << QByteArray("GROUPBOX \"&Name\",x,1,1,100,60\nLTEXT \"&name\",x,2,10,10,5\nEDITTEXT N,20,10,10,5\n")
            << QStringList{"Same access key@1/0"};
        // In "&&&X" the first two characters are a literal ampersand and the third marks X as the
        // key, which leads to the field after it. If "&&" counted as a key, item 0 would be
        // reported, since a label follows it.
        QTest::newRow("&& is no key") << QByteArray("LTEXT \"A && B\",x,1,1,20,5\nLTEXT \"&&&X\",x,1,10,20,5\n"
                                                    "EDITTEXT X,30,10,10,5\n")
                                      << QStringList();
        QTest::newRow("a key before a label") << QByteArray("LTEXT \"&One\",x,1,1,20,5\nLTEXT \"Two\",x,1,10,20,5\n"
                                                            "EDITTEXT TWO,30,10,10,5\n")
                                              << QStringList{"Key leads nowhere@0"};
        QTest::newRow("a key on the last item") << QByteArray("LTEXT \"&Last\",x,1,1,20,5\n")
                                                << QStringList{"Key leads nowhere@0"};
        // Only a label directly before a field counts. Item 3 is reported because a frame stands
        // between it and anything earlier.
        QTest::newRow("a field first, a field after a field")
            << QByteArray("EDITTEXT A,1,1,10,5\nEDITTEXT B,1,10,10,5\nGROUPBOX \"g\",x,0,0,100,50\n"
                          "EDITTEXT C,1,20,10,5\n")
            << QStringList{"Field without label@0", "Field without label@1", "Field without label@3"};
        // With 200 x 150 units, item 0 ends at 190 + 20 = 210, item 1 starts at -1, item 2 lies
        // wholly beyond the form, and the frame ends at 140 + 20 = 160.
        QTest::newRow("partly and wholly outside")
            << QByteArray("LTEXT \"a\",x,190,1,20,5\nLTEXT \"b\",x,-1,10,5,5\nLTEXT \"c\",x,300,200,5,5\n"
                          "GROUPBOX \"d\",x,0,140,20,20\n")
            << QStringList{"Outside the form@0", "Outside the form@1", "Outside the form@2", "Outside the form@3"};
        // Zero and negative sizes are both reported, for frames too, and bring no second finding.
        QTest::newRow("no size") << QByteArray("LTEXT \"a\",x,1,1,0,5\nGROUPBOX \"b\",x,1,1,20,-3\n")
                                 << QStringList{"No size@0", "No size@1"};
        // Item 1 spans 5 to 45 across and 5 to 25 down, so it covers item 0 entirely. Item 3 lies
        // within the field but comes after it in the file, so it is not hidden.
        QTest::newRow("hidden under a later label or field")
            << QByteArray("LTEXT \"small\",x,10,10,10,5\nLTEXT \"big\",x,5,5,40,20\nEDITTEXT F,60,5,20,20\n"
                          "LTEXT \"in F\",x,62,8,5,5\n")
            << QStringList{"Hidden@0/1"};
        // Items 2 and 3 have the same rectangle: an exact match counts as covered, and the earlier
        // item is the hidden one.
        QTest::newRow("a frame hides nothing, a label before it is not hidden")
            << QByteArray("LTEXT \"a\",x,10,10,10,5\nGROUPBOX \"g\",x,0,0,100,60\nLTEXT \"b\",x,20,20,10,5\n"
                          "LTEXT \"c\",x,20,20,10,5\n")
            << QStringList{"Hidden@2/3"};
    }

    void findings()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, found);
        QCOMPARE(summary(CheckMask(itemsOf(lines), 400, 300)), found);
    }

    // Whether a label's text fits its width, with a measure that gives each character 5 pixels
    // ("&" none, as the surface draws it): only labels are measured, and only with a measure.
    void textFit_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<QStringList>("found");
        // "&Street" takes 30 pixels: a label 15 units wide fits it exactly.
        QTest::newRow("fits exactly") << QByteArray("LTEXT \"&Street\",x,1,1,15,5\nEDITTEXT S,30,1,10,5\n") << true
                                      << QStringList();
        // 14 units are 28 pixels on this form, against the 30 the text needs.
        QTest::newRow("two pixels too narrow") << QByteArray("LTEXT \"&Street\",x,1,1,14,5\nEDITTEXT S,30,1,10,5\n")
                                               << true << QStringList{"Text cut off@0"};
        // "Right" needs 25 of its 26 pixels and fits; "Centre" needs 30 and has 20.
        QTest::newRow("right-aligned and centred alike")
            << QByteArray("RTEXT \"Right\",x,1,1,13,5\nCTEXT \"Centre\",x,1,10,10,5\n") << true
            << QStringList{"Text cut off@1"};
        QTest::newRow("frames and fields are not measured")
            << QByteArray("GROUPBOX \"A long caption\",x,1,1,5,50\nLTEXT \"a\",x,2,2,5,5\nEDITTEXT LONGNAME,9,2,2,5\n")
            << true << QStringList();
        // A label of zero width is too narrow for its text as well, but only the missing size is
        // reported.
        QTest::newRow("no size is found once") << QByteArray("LTEXT \"Street\",x,1,1,0,5\n") << true
                                               << QStringList{"No size@0"};
        QTest::newRow("without a measure") << QByteArray("LTEXT \"Street\",x,1,1,2,5\n") << false << QStringList();
    }

    void textFit()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, measured);
        QFETCH(QStringList, found);
        const TextWidth fiveEach = [](const QString &caption) {
            return 5 * int(QString(caption).remove(QLatin1Char('&')).size());
        };
        // An empty TextWidth stands for having no measure.
        QCOMPARE(summary(CheckMask(itemsOf(lines), 400, 300, measured ? fiveEach : TextWidth())), found);
    }

    // Each finding says what is wrong about which item.
    void texts()
    {
        const QList<Finding> findings = CheckMask(
            itemsOf("LTEXT \"&Street\",x,1,1,20,5\nLTEXT \"&street\",x,1,10,20,5\nEDITTEXT S,30,10,10,5\n"), 400, 300);
        // The size is compared first because QCOMPARE leaves the test on failure, so at() below
        // never reads past the end of the list.
        QCOMPARE(findings.size(), 2);
        QCOMPARE(findings.at(0).text, QStringLiteral("The access key S of the label \"&Street\" leads to no field: the "
                                                     "next item in the file's order is not a field."));
        // The key is named in upper case even where the caption has "&street", while the caption
        // is quoted as written, ampersand included.
        QCOMPARE(findings.at(1).text, QStringLiteral("The access key S of the label \"&street\" is the key of the label "
                                                     "\"&Street\" too."));
        // The constant 57 shows that the message quotes the measure's own result, next to the
        // label's width in pixels: 10 units are 20.
        const QList<Finding> cut =
            CheckMask(itemsOf("LTEXT \"Street\",x,1,1,10,5\n"), 400, 300, [](const QString &) { return 57; });
        QCOMPARE(cut.size(), 1);
        QCOMPARE(cut.at(0).text, QStringLiteral("The text of the label \"Street\" needs 57 pixels, but the label is 20 "
                                                "wide: the finished dialog will cut it off."));
    }

    // Beyond what people fill in, hidden items are found at the very same place only, so that the
    // check of a huge file stays linear; below it, wholly covered ones are found too.
    void manyItems()
    {
        QByteArray lines;
        // The labels fill a grid of 150 columns and 40 rows, one unit each, so none of them
        // overlaps another.
        for (int i = 0; i < 6000; ++i)
            lines += "LTEXT \"x\",x," + QByteArray::number(i % 150) + "," + QByteArray::number(i / 150) + ",1,1\n";
        // This is item 6000, with the same place and size as item 0.
        lines += "LTEXT \"same\",x,0,0,1,1\n";
        // This covers columns 100 to 139 in all 40 rows, 1600 labels in total. None may be
        // reported, not even item 100, which shares its corner but not its size.
        lines += "LTEXT \"cover\",x,100,0,40,40\n";
        QStringList hidden;
        for (const Finding &finding : CheckMask(itemsOf(lines), 400, 300))
            if (finding.kind == FindingKind::Hidden)
                hidden << QString::number(finding.item);
        QCOMPARE(hidden, QStringList{"0"});
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class, or
// its meta-object code would be missing at link time.
KVF_TEST_MAIN(TestMaskCheck)
#include "tst_maskcheck.moc"
