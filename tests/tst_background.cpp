// The background picture: drawn behind the items at the form's origin, at its scale, its
// transparency and the zoom; kept per mask file in the user's settings, never in the mask, the
// test run or an exported picture; a picture that cannot be read is refused or reported.
#include "testenv.h"
#include "testsupport.h"

#include "BackgroundImage.h"
#include "BackgroundPictureDialog.h"
#include "BackgroundPictures.h"
#include "Errors.h"
#include "MaskPicture.h"
#include "Registry.h"
#include "SettingsStore.h"
#include "u_Main.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor kInk(255, 0, 0);
// The picture's size in pixels.
constexpr int kPictureWidth = 50;
constexpr int kPictureHeight = 30;

// A picture of kPictureWidth x kPictureHeight pixels in kInk, in the given format.
void writePicture(const QString &path, const QByteArray &format)
{
    if (format == "svg") {
        writeFile(path, QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='50' height='30'>"
                                          "<rect width='50' height='30' fill='#ff0000'/></svg>"));
        return;
    }
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(kInk);
    QVERIFY(image.save(path, format.constData(), 100));
}

QColor pixelOf(QWidget *widget, QPoint at)
{
    return widget->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// Within a few steps of each channel (smoothing and the blend round).
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 4 && std::abs(a.green() - b.green()) <= 4 &&
           std::abs(a.blue() - b.blue()) <= 4;
}

QColor blended(const QColor &over, const QColor &under, double opacity)
{
    return QColor::fromRgbF(over.redF() * opacity + under.redF() * (1 - opacity),
                            over.greenF() * opacity + under.greenF() * (1 - opacity),
                            over.blueF() * opacity + under.blueF() * (1 - opacity));
}

BackgroundPictures *backgrounds()
{
    return frmMain->findChild<BackgroundPictures *>();
}

// View, Background picture, with the given values typed into the dialog and Ok pressed; what
// the dialog did (left open when Ok refused the picture).
struct DialogResult
{
    bool shown = false;
    bool leftOpen = false;
};

DialogResult chooseBackground(const QString &file, int scale, int transparency)
{
    DialogResult result;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<BackgroundPictureDialog *>(QApplication::activeModalWidget());
        result.shown = dialog != nullptr;
        if (!dialog)
            return;
        dialog->fldPicture->setText(file);
        dialog->fldScale->setValue(scale);
        dialog->fldTransparency->setValue(transparency);
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible()) {
            result.leftOpen = true;
            dialog->reject();
        }
    });
    frmMain->Action(QStringLiteral("optBackground"))->trigger();
    return result;
}

// The file name changes reach the pictures through the event loop.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestBackground : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picture;
    QString m_maskA;
    QString m_maskB;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_picture = path(QStringLiteral("scan.png"));
        writePicture(m_picture, "png");
        m_maskA = path(QStringLiteral("a.kvf"));
        m_maskB = path(QStringLiteral("b.kvf"));
    }

    void init()
    {
        // Masks without items: the picture is seen wherever it lies.
        const QByteArray empty = "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\n"
                                 "CAPTION \"Empty\"\nFONT 8, \"MS Sans Serif\"\nBEGIN\nEND\n";
        writeFile(m_maskA, empty);
        writeFile(m_maskB, empty);
    }

    void cleanup() { DestroyTestForms(); }

    // The picture's pixels on the surface: at the form's origin, scaled, blended with the
    // surface's colour by the transparency, and scaled again by the zoom.
    void drawnBehindTheItems_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<double>("zoom");
        QTest::addRow("png opaque") << QByteArray("png") << 100 << 0 << 1.0;
        QTest::addRow("png half") << QByteArray("png") << 100 << 50 << 1.0;
        QTest::addRow("png at 200 %") << QByteArray("png") << 200 << 0 << 1.0;
        QTest::addRow("png zoomed 2") << QByteArray("png") << 100 << 20 << 2.0;
        QTest::addRow("png at 50 %, zoomed 2") << QByteArray("png") << 50 << 0 << 2.0;
        QTest::addRow("jpeg") << QByteArray("jpg") << 100 << 0 << 1.0;
        QTest::addRow("svg at 300 %") << QByteArray("svg") << 300 << 30 << 1.0;
    }
    void drawnBehindTheItems()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, scale);
        QFETCH(int, transparency);
        QFETCH(double, zoom);
        const QString picture = path(QStringLiteral("drawn.") + QString::fromLatin1(format));
        writePicture(picture, format);
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        frmMain->SetZoom(zoom);
        const QColor window = pixelOf(frmMain->Surface, {201, 201});

        const DialogResult result = chooseBackground(picture, scale, transparency);
        QVERIFY(result.shown);
        QVERIFY(!result.leftOpen);
        QVERIFY(frmMain->Surface->hasBackground());
        // The picture's right and bottom edges on the surface, in its pixels.
        const double factor = scale / 100.0 * zoom;
        const int right = int(kPictureWidth * factor);
        const int bottom = int(kPictureHeight * factor);
        const QColor expected = blended(kInk, window, 1 - transparency / 100.0);
        // Odd places lie between the raster's points.
        for (const QPoint inside : {QPoint(1, 1), QPoint(right - 3, bottom - 3), QPoint(right / 2 | 1, bottom / 2 | 1)})
            QVERIFY2(near(pixelOf(frmMain->Surface, inside), expected),
                     qPrintable(QStringLiteral("inside at %1,%2: %3, expected %4")
                                    .arg(inside.x())
                                    .arg(inside.y())
                                    .arg(pixelOf(frmMain->Surface, inside).name(), expected.name())));
        // The raster's points (every 4 pixels of the form) lie over the picture.
        const int dot = int(4 * zoom);
        QVERIFY2(near(pixelOf(frmMain->Surface, {dot, dot}), QColor(64, 64, 64)),
                 qPrintable(pixelOf(frmMain->Surface, {dot, dot}).name()));
        for (const QPoint outside : {QPoint(right + 3, 1), QPoint(1, bottom + 3)})
            QVERIFY2(near(pixelOf(frmMain->Surface, outside), window),
                     qPrintable(QStringLiteral("outside at %1,%2").arg(outside.x()).arg(outside.y())));
    }

    // What the surface keeps of the picture is drawn again for a new zoom and a raster shown or
    // hidden: the picture reaches twice as far at 200 %, and its raster points go with the raster.
    void drawnAgainAfterAChange()
    {
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        QVERIFY(chooseBackground(m_picture, 100, 0).shown);
        QVERIFY(near(pixelOf(frmMain->Surface, {kPictureWidth + 5, 5}), pixelOf(frmMain->Surface, {201, 201})));
        QVERIFY(near(pixelOf(frmMain->Surface, {4, 4}), QColor(64, 64, 64)));
        frmMain->SetZoom(2.0);
        QVERIFY(near(pixelOf(frmMain->Surface, {kPictureWidth + 5, 5}), kInk));
        QVERIFY(near(pixelOf(frmMain->Surface, {8, 8}), QColor(64, 64, 64)));
        frmMain->Action(QStringLiteral("optShowRaster"))->trigger();
        QVERIFY(!frmMain->ShowRaster);
        QVERIFY(near(pixelOf(frmMain->Surface, {8, 8}), kInk));
    }

    // A document that becomes another file's mask without being read (a restored recovery copy
    // takes its file's name) shows that file's picture.
    void namedDocumentShowsItsPicture()
    {
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        settle();
        QVERIFY(chooseBackground(m_picture, 100, 0).shown);
        frmMain->editor().clear();
        settle();
        QVERIFY(!frmMain->Surface->hasBackground());
        frmMain->editor().setFileName(m_maskA);
        settle();
        QVERIFY(frmMain->Surface->hasBackground());
        frmMain->editor().setFileName(m_maskB);
        settle();
        QVERIFY(!frmMain->Surface->hasBackground());
    }

    // A picture typed with a relative path is kept by its absolute path.
    void relativePathKeptAbsolute()
    {
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        settle();
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const DialogResult result = chooseBackground(QStringLiteral("./sub/../scan.png"), 100, 0);
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(result.shown && !result.leftOpen);
        QCOMPARE(backgrounds()->current().file, m_picture);
    }

    // Each mask file has its own picture; another mask shows none, the first one's again when
    // it is read again, and the mask's file never holds it.
    void keptPerMaskFile()
    {
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        settle();
        QVERIFY(!frmMain->Surface->hasBackground());
        const QByteArray before = contentOf(m_maskA);
        QVERIFY(chooseBackground(m_picture, 150, 40).shown);
        QVERIFY(frmMain->Surface->hasBackground());
        // A change and Save: the file has the change and not the picture.
        ChangeForm([](FormValues &form) { form.caption = QStringLiteral("Changed"); });
        frmMain->editor().save(m_maskA, false);
        settle();
        QVERIFY(frmMain->Surface->hasBackground());
        QVERIFY(contentOf(m_maskA) != before);
        QVERIFY(!contentOf(m_maskA).contains("scan"));

        frmMain->OpenKVFFile(m_maskB);
        settle();
        QVERIFY(!frmMain->Surface->hasBackground());
        QVERIFY(!backgrounds()->current().isSet());

        frmMain->OpenKVFFile(m_maskA);
        settle();
        QVERIFY(frmMain->Surface->hasBackground());
        QCOMPARE(backgrounds()->current().file, m_picture);
        QCOMPARE(backgrounds()->current().scalePercent, 150);
        QCOMPARE(backgrounds()->current().transparencyPercent, 40);

        // New: an untitled mask starts without one.
        frmMain->editor().clear();
        settle();
        QVERIFY(!frmMain->Surface->hasBackground());
    }

    // Neither the test run's nor an exported picture shows it: both draw the document alone.
    void neverInTheFinishedLook()
    {
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        QVERIFY(chooseBackground(m_picture, 100, 0).shown);
        QVERIFY(near(pixelOf(frmMain->Surface, {5, 5}), kInk));
        const QImage exported = MaskImage(frmMain->document());
        QVERIFY(!near(exported.pixelColor(5, 5), kInk));
        QVERIFY(near(exported.pixelColor(5, 5), exported.pixelColor(exported.width() - 3, exported.height() - 3)));
    }

    // The dialog reads the picture before it closes: what cannot be shown is reported, the
    // dialog stays open, and the mask keeps what it had.
    void refusedInTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::addRow("text named .png") << "notes.png" << QByteArray("not a picture\n") << "no PNG, JPEG or SVG";
        QTest::addRow("bmp") << "scan.bmp" << QByteArray() << "BMP";
        QTest::addRow("broken svg") << "broken.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect")
                                    << "cannot be shown";
        QTest::addRow("missing") << "missing.png" << QByteArray() << "no such file";
        QTest::addRow("folder") << "." << QByteArray() << "no file";
    }
    void refusedInTheDialog()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        const QString file = path(name);
        if (name.endsWith(QLatin1String(".bmp")))
            writePicture(file, "bmp");
        else if (!content.isEmpty())
            writeFile(file, content);
        ScriptedPrompt prompt;
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(m_maskA);
        settle();
        const DialogResult result = chooseBackground(file, 100, 50);
        QVERIFY(result.shown);
        QVERIFY(result.leftOpen);
        QCOMPARE(prompt.boxes.size(), 1);
        QVERIFY2(prompt.boxes[0].text.contains(why), qPrintable(prompt.boxes[0].text));
        QVERIFY(!frmMain->Surface->hasBackground());
        QVERIFY(!backgrounds()->current().isSet());
    }

    // The picture outlives the run in the settings store, also one set on an untitled mask
    // that is then saved; a stored picture that is gone is reported once, the mask opens
    // without it, and it stays stored (a disk may only be away).
    void storedWithTheSettings()
    {
        const QString untitled = path(QStringLiteral("saved later.kvf"));
        QFile::remove(untitled);
        const QString gone = path(QStringLiteral("gone.png"));
        writePicture(gone, "png");
        {
            QVERIFY(ShowTestForms(StoredFormOptions()));
            frmMain->OpenKVFFile(m_maskA);
            settle();
            QVERIFY(chooseBackground(m_picture, 120, 10).shown);
            frmMain->OpenKVFFile(m_maskB);
            settle();
            QVERIFY(chooseBackground(gone, 100, 50).shown);
            frmMain->editor().clear();
            settle();
            QVERIFY(chooseBackground(m_picture, 80, 60).shown);
            frmMain->editor().save(untitled, false);
            settle();
            DestroyTestForms();
        }
        QVERIFY(QFile::remove(gone));
        ScriptedPrompt prompt;
        QVERIFY(ShowTestForms(StoredFormOptions()));
        frmMain->OpenKVFFile(m_maskA);
        settle();
        QVERIFY(frmMain->Surface->hasBackground());
        QCOMPARE(backgrounds()->current().scalePercent, 120);
        QCOMPARE(backgrounds()->current().transparencyPercent, 10);
        frmMain->OpenKVFFile(untitled);
        settle();
        QVERIFY(frmMain->Surface->hasBackground());
        QCOMPARE(backgrounds()->current().scalePercent, 80);
        QVERIFY(prompt.boxes.isEmpty());

        frmMain->OpenKVFFile(m_maskB);
        settle();
        QVERIFY(!frmMain->Surface->hasBackground());
        QCOMPARE(prompt.boxes.size(), 1);
        QVERIFY(prompt.boxes[0].text.contains(gone));
        QCOMPARE(backgrounds()->current().file, gone);
        DestroyTestForms();
        std::unique_ptr<TRegIniFile> store = TRegIniFile::OpenUserKey();
        QCOMPARE(ReadBackgroundPicture(*store, m_maskB).file, gone);
    }

    // The store's entries: by the mask's absolute path, within the values' ranges, an entry
    // whose path is another's (edited by hand) none of this mask's, an unset picture erased.
    void storeEntries()
    {
        const QString file = path(QStringLiteral("store.ini"));
        QFile::remove(file);
        const auto key = [&] { return std::make_unique<TRegIniFile>(std::make_unique<QSettings>(file, QSettings::IniFormat), file); };
        BackgroundPicture picture;
        picture.file = m_picture;
        picture.scalePercent = 5000;
        picture.transparencyPercent = -3;
        {
            auto ini = key();
            WriteBackgroundPicture(*ini, m_maskA, picture);
            ini->Flush();
        }
        // The group is named by the SHA-1 of the absolute path, the path in it.
        const QString section = QStringLiteral("Backgrounds/") +
                                QString::fromLatin1(QCryptographicHash::hash(m_maskA.toUtf8(), QCryptographicHash::Sha1).toHex());
        {
            QSettings raw(file, QSettings::IniFormat);
            QCOMPARE(raw.value(section + QStringLiteral("/Mask")).toString(), m_maskA);
            QCOMPARE(raw.value(section + QStringLiteral("/Picture")).toString(), m_picture);
        }
        auto ini = key();
        const BackgroundPicture read = ReadBackgroundPicture(*ini, m_dir.path() + QStringLiteral("/./x/../a.kvf"));
        QCOMPARE(read.file, m_picture);
        QCOMPARE(read.scalePercent, BackgroundPicture::kLargestScale);
        QCOMPARE(read.transparencyPercent, 0);
        QVERIFY(!ReadBackgroundPicture(*ini, m_maskB).isSet());
        QVERIFY(!ReadBackgroundPicture(*ini, QString()).isSet());
        ini.reset();

        // a's group claiming b's path: a's reading ignores it.
        {
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(section + QStringLiteral("/Mask"), m_maskB);
        }
        QVERIFY(!ReadBackgroundPicture(*key(), m_maskA).isSet());
        {
            auto erase = key();
            WriteBackgroundPicture(*erase, m_maskA, BackgroundPicture());
            erase->Flush();
        }
        QSettings raw(file, QSettings::IniFormat);
        QVERIFY(!raw.childGroups().contains(QStringLiteral("Backgrounds")) ||
                raw.value(section + QStringLiteral("/Mask")).isNull());
    }
};

KVF_TEST_MAIN(TestBackground)
#include "tst_background.moc"
