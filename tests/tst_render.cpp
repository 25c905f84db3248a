// Pictures of a mask: the finished look as the test run shows it, at the form's size times the
// scale, as PNG and SVG, and `kvfedit --render` without a display.
#include "testenv.h"

#include "Errors.h"
#include "MaskPicture.h"
#include "TestRunDialog.h"
#include "testcommon.h"

#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ItemValues itemOf(ItemKind kind, const QString &text, const Geometry &g)
{
    ItemValues item;
    item.kind = kind;
    item.text = text;
    item.name = text;
    item.geometry = g;
    return item;
}

// A form of 300 x 200 pixels: a frame, a label and a field; the lower right quarter is empty.
void fill(Document &document, const QString &frameText = QStringLiteral("Box"))
{
    FormValues form;
    form.width = 300;
    form.height = 200;
    form.caption = QStringLiteral("Pictured");
    QList<ItemId> order;
    QHash<ItemId, ItemValues> items;
    for (const ItemValues &item : {itemOf(ItemKind::Frame, frameText, {4, 4, 140, 80}),
                                   itemOf(ItemKind::Label, QStringLiteral("MMMMMM"), {12, 24, 60, 16}),
                                   itemOf(ItemKind::Field, QStringLiteral("CITY"), {80, 24, 56, 20})}) {
        const ItemId id = document.newId();
        order << id;
        items.insert(id, item);
    }
    document.reset(form, order, items);
}

// How many pixels of a part of the picture differ clearly from the form's background.
int inked(const QImage &image, const QRect &part)
{
    const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) > 150)
                ++count;
        }
    return count;
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT

    Document m_document;

private slots:
    void init() { fill(m_document); }

    void sizeIsTheFormsTimesTheScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addRow("1") << 1.0;
        QTest::addRow("2") << 2.0;
        QTest::addRow("0.5") << 0.5;
        QTest::addRow("3") << 3.0;
    }
    void sizeIsTheFormsTimesTheScale()
    {
        QFETCH(double, scale);
        const QImage image = MaskImage(m_document, scale);
        QCOMPARE(image.size(), QSize(qRound(300 * scale), qRound(200 * scale)));
        QSvgRenderer svg(MaskSvg(m_document, scale));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox().size(), QSize(qRound(300 * scale), qRound(200 * scale)));
    }

    // At the form's own size the picture is what the test run's dialog shows.
    void sameAsTheTestRun()
    {
        TestRunDialog dialog(m_document);
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage pictured = MaskImage(m_document).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(pictured.size(), shown.size());
        // The test run focuses its first field; the picture has no focus. Elsewhere alike.
        const QRect field(80, 24, 56, 20);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!field.contains(x, y) && shown.pixel(x, y) != pictured.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("the pixel at %1, %2 differs").arg(x).arg(y)));
    }

    // Each item's text stands where the item lies, at every scale; nothing stands where nothing is.
    void textWhereTheItemsLie_data() { sizeIsTheFormsTimesTheScale_data(); }
    void textWhereTheItemsLie()
    {
        QFETCH(double, scale);
        const QImage image = MaskImage(m_document, scale);
        const auto scaled = [scale](const QRect &r) {
            return QRect(qRound(r.left() * scale), qRound(r.top() * scale), qRound(r.width() * scale),
                         qRound(r.height() * scale));
        };
        QVERIFY(inked(image, scaled(QRect(12, 24, 60, 16))) > 20 * scale * scale); // the label's text
        // The frame's caption: clearly more ink where it stands than the same frame has without one
        // (its own line runs through there too).
        Document uncaptioned;
        fill(uncaptioned, QString());
        const QRect caption = scaled(QRect(6, 2, 40, 10));
        const int captioned = inked(image, caption);
        const int bare = inked(MaskImage(uncaptioned, scale), caption);
        QVERIFY2(captioned > bare + 10 * scale * scale, qPrintable(QStringLiteral("%1 against %2").arg(captioned).arg(bare)));
        QCOMPARE(inked(image, scaled(QRect(160, 100, 130, 90))), 0);              // the empty quarter
        // The SVG holds the texts as text.
        const QByteArray svg = MaskSvg(m_document, scale);
        QVERIFY(svg.contains("MMMMMM"));
        QVERIFY(svg.contains("Box"));
    }

    void outOfRange()
    {
        QVERIFY_THROWS_EXCEPTION(EConvertError, MaskImage(m_document, 0.0));
        QVERIFY_THROWS_EXCEPTION(EConvertError, MaskImage(m_document, kMaxPictureScale * 2));
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(EConvertError, WriteMaskPicture(m_document, dir.filePath(QStringLiteral("x.jpg"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.jpg"))));
    }

    // Without a display, from the command line.
    void commandLine()
    {
        QTemporaryDir dir;
        const QString mask = dir.filePath(QStringLiteral("m.kvf"));
        QFile file(mask);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("KVF_FORM DIALOG DISCARDABLE  0, 0, 150, 100\r\nCAPTION \"X\"\r\nBEGIN\r\n"
                   "  LTEXT     \"Name\",ID_STATIC,6,6,40,10\r\nEND\r\n");
        file.close();
        const auto run = [](const QStringList &arguments) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(KVF_EXE), arguments);
            process.waitForFinished(60000);
            return process.exitCode();
        };
        const QString png = dir.filePath(QStringLiteral("m.png"));
        QCOMPARE(run({QStringLiteral("--render"), mask, png, QStringLiteral("--scale"), QStringLiteral("2")}), 0);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(600, 400));
        // The label at 6, 6, 40 x 10 dialog units is 12, 12, 80 x 20 pixels, twice that at the scale.
        QVERIFY(inked(image, QRect(24, 24, 160, 40)) > 80);
        QCOMPARE(inked(image, QRect(300, 160, 290, 230)), 0);
        const QString svg = dir.filePath(QStringLiteral("m.svg"));
        QCOMPARE(run({QStringLiteral("--render"), mask, svg}), 0);
        QSvgRenderer rendered(svg);
        QVERIFY(rendered.isValid());
        QCOMPARE(rendered.viewBox().size(), QSize(300, 200));
        QVERIFY(contentOf(svg).contains(">Name<"));
        QCOMPARE(run({QStringLiteral("--render"), mask, png, QStringLiteral("--scale"), QStringLiteral("0")}), 2);
        QCOMPARE(run({QStringLiteral("--render"), mask}), 2);
        QCOMPARE(run({QStringLiteral("--render"), dir.filePath(QStringLiteral("missing.kvf")), png}), 1);
        QCOMPARE(run({QStringLiteral("--render"), mask, dir.filePath(QStringLiteral("m.bmp"))}), 1);
    }
};

KVF_TEST_MAIN(TestRender)
#include "tst_render.moc"
