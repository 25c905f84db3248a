// The toolbar's and menus' pictures stay readable on a light and on a dark palette: the greater
// part of each picture's edge stands out from the button behind it by WCAG's contrast for
// graphics, as the toolbar shows the picture and at twice the size; on the light palette each
// is the classic picture as drawn, also after a dark palette came and went.
//
// KVF_PICTURE_SHEET=FILE.png writes what the test looked at, the toolbar and every picture at
// twice the size under each palette, enlarged, to be seen with one's own eyes.
#include "AppWindows.h"
#include "EditorCommands.h"
#include "MainCommands.h"
#include "ToolWindow.h"
#include "u_Main.h"
#include "testenv.h"
#include "testsupport.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// WCAG's relative luminance of a colour: 0 for black, 1 for white.
double luminance(QRgb rgb)
{
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// WCAG's contrast ratio of two colours: 1 for the same, 21 for black and white.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast that WCAG asks of graphics against the colours next to them.
constexpr double kStandsOut = 3.0;
// The share of a picture's edge that must stand out: the greater part of its shape. On the
// light palette the classic pictures show all of theirs but the Add-field picture, a sunken
// box whose white highlight on the right and at the bottom is no contrast to a light face
// (56 % of its edge stands out); on a dark one the classic Undo and Add-label pictures
// showed none of theirs, Open and Save less than two fifths.
constexpr double kEnoughEdge = 0.5;

// A desktop's dark palette from its window colour and its text colour.
QPalette darkPalette(QColor window, QColor text)
{
    QPalette palette(window, window);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, window.darker(125));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(125));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, text.darker(180));
    return palette;
}

QImage argb(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// A picture where it is shown: the picture itself, what is shown in its place, and what lies
// behind it there; and how many pixels make one pixel of the 16 x 16 picture.
struct Shown
{
    QImage picture;
    QImage drawn;
    QImage behind;
    int scale = 1;

    // Its ink: the pixels that are at least half opaque.
    bool ink(int x, int y) const
    {
        return picture.rect().contains(x, y) && qAlpha(picture.pixel(x, y)) >= 128;
    }
    bool standsOut(int x, int y) const { return contrast(drawn.pixel(x, y), behind.pixel(x, y)) >= kStandsOut; }
};

// The share of a picture's edge that stands out from what lies behind it. The edge is its ink
// next to the background; a picture's shape is seen where its edge stands out, or ink just
// inside it (no more than one pixel of the picture in), as a light page's dark rim on a dark
// button shows the page all the same.
double edgeStandingOut(const Shown &shown)
{
    int edge = 0, seen = 0;
    const int width = shown.picture.width(), height = shown.picture.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!shown.ink(x, y))
                continue;
            if (shown.ink(x - 1, y) && shown.ink(x + 1, y) && shown.ink(x, y - 1) && shown.ink(x, y + 1))
                continue;
            ++edge;
            bool standsOut = false;
            for (int dy = -shown.scale; dy <= shown.scale && !standsOut; ++dy)
                for (int dx = -shown.scale; dx <= shown.scale && !standsOut; ++dx)
                    standsOut = shown.ink(x + dx, y + dy) && shown.standsOut(x + dx, y + dy);
            seen += standsOut;
        }
    }
    return edge ? double(seen) / edge : 0.0;
}

QImage grabbed(QWidget *widget, const QRect &rect)
{
    return widget->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// A toolbar button's picture as the toolbar shows it, with the toolbar's own pixels behind.
Shown shownByButton(TToolWindow *toolbar, TToolButton *button)
{
    const QIcon icon = button->icon();
    const QRect area = button->geometry();
    // A button without a picture shows its text: a clear picture shows what lies behind.
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    button->setIcon(QIcon(clear));
    const QImage behind = grabbed(toolbar, area);
    // A picture of one colour all over shows where the button puts its picture.
    const QRgb probeColour = qRgb(0xff, 0x00, 0xff);
    QPixmap probe(16, 16);
    probe.fill(QColor(probeColour));
    button->setIcon(QIcon(probe));
    const QImage probed = grabbed(toolbar, area);
    button->setIcon(icon);
    const QImage drawn = grabbed(toolbar, area);

    QRect place;
    for (int y = 0; y < probed.height(); ++y)
        for (int x = 0; x < probed.width(); ++x)
            if (probed.pixel(x, y) == probeColour)
                place |= QRect(x, y, 1, 1);
    if (place.size() != QSize(16, 16))
        return {};
    return {argb(icon.pixmap(QSize(16, 16), 1.0)), drawn.copy(place), behind.copy(place), 1};
}

// A picture drawn pixel for pixel over one colour.
Shown shownOver(const QImage &picture, QRgb background, int scale)
{
    QImage behind(picture.size(), QImage::Format_RGB32);
    behind.fill(background);
    QImage drawn = behind;
    QPainter painter(&drawn);
    painter.drawImage(0, 0, picture);
    painter.end();
    return {picture, drawn, behind, scale};
}

// Every command with a picture: its action and the name of its picture.
QList<QPair<QAction *, QString>> commandPictures()
{
    QList<QPair<QAction *, QString>> pictures;
    for (const ActionRow &row : MainCommandRows())
        if (row.picture)
            if (auto *action = frmMain->findChild<QAction *>(QLatin1String(row.name)))
                pictures.append({action, QLatin1String(row.picture)});
    return pictures;
}

// The pictures the test looked at, for KVF_PICTURE_SHEET.
QList<QImage> &sheetRows()
{
    static QList<QImage> rows;
    return rows;
}

QImage enlarged(const QImage &image, int times)
{
    return image.scaled(image.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

class TestPictureContrast : public QObject
{
    Q_OBJECT

    QPalette m_light;

    // Gives the application a palette and lets every window take it.
    static void usePalette(const QPalette &palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { m_light = QApplication::palette(); }
    void init() { QVERIFY(ShowTestForms()); }
    void cleanup()
    {
        DestroyTestForms();
        QApplication::setPalette(m_light);
    }
    void cleanupTestCase()
    {
        const QString file = qEnvironmentVariable("KVF_PICTURE_SHEET");
        if (file.isEmpty() || sheetRows().isEmpty())
            return;
        int width = 0, height = 0;
        for (const QImage &row : sheetRows()) {
            width = std::max(width, row.width());
            height += row.height() + 6;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage &row : sheetRows()) {
            painter.drawImage(0, y, row);
            y += row.height() + 6;
        }
        painter.end();
        QVERIFY(sheet.save(file));
    }

    void picturesStandOut_data()
    {
        // The window and text colours of a dark palette; none for the light one Qt starts with.
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light, the default") << QColor() << QColor();
        QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35) << QColor(Qt::white);
        QTest::newRow("dark slate") << QColor(0x31, 0x36, 0x3b) << QColor(0xef, 0xf0, 0xf1);
        QTest::newRow("near black") << QColor(0x1e, 0x1e, 0x1e) << QColor(0xdd, 0xdd, 0xdd);
    }

    // Each toolbar button's picture as the toolbar shows it, and each command's picture at
    // twice the size over the button face, shows the greater part of its edge.
    void picturesStandOut()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        usePalette(window.isValid() ? darkPalette(window, text) : m_light);
        const bool sheet = !qEnvironmentVariableIsEmpty("KVF_PICTURE_SHEET");
        // The toolbar as it starts, some of its commands disabled.
        if (sheet)
            sheetRows() << enlarged(frmMain->tlbTools->grab().toImage(), 3);

        QStringList faint;
        const auto check = [&faint](const QString &name, const Shown &shown) {
            const double share = edgeStandingOut(shown);
            if (share < kEnoughEdge)
                faint << QStringLiteral("%1 (%2 %)").arg(name).arg(qRound(share * 100));
        };
        const QList<TToolButton *> buttons = frmMain->tlbTools->findChildren<TToolButton *>();
        QCOMPARE(buttons.size(), 12);
        // The pictures of commands that can be used.
        for (TToolButton *button : buttons)
            button->defaultAction()->setEnabled(true);
        QRgb face = 0;
        for (TToolButton *button : buttons) {
            const Shown shown = shownByButton(frmMain->tlbTools, button);
            QVERIFY2(!shown.picture.isNull(), qPrintable(button->objectName() + " shows no picture"));
            check(button->objectName(), shown);
            face = shown.behind.pixel(8, 8);
        }
        if (sheet)
            sheetRows() << enlarged(frmMain->tlbTools->grab().toImage(), 3);

        QImage strip(QSize(36 * 13 + 4, 36), QImage::Format_RGB32);
        strip.fill(face);
        int x = 4;
        for (const auto &[action, name] : commandPictures()) {
            const QImage twice = argb(action->icon().pixmap(QSize(16, 16), 2.0));
            QCOMPARE(twice.size(), QSize(32, 32));
            const Shown shown = shownOver(twice, face, 2);
            check(name + QStringLiteral(" at twice the size"), shown);
            QPainter(&strip).drawImage(x, 2, shown.drawn);
            x += 36;
        }
        if (sheet)
            sheetRows() << enlarged(strip, 2);
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("Less than half the edge stands out by %1:1: %2")
                                                 .arg(kStandsOut)
                                                 .arg(faint.join(QStringLiteral(", ")))));
    }

    // On the light palette each picture is the classic one as drawn, at both sizes; a dark
    // palette shows the variants, and the classic pictures come back with the light palette.
    void paletteChoosesTheVariant()
    {
        const auto shows = [](QAction *action, const QString &folder, const QString &name) {
            const QIcon icon = action->icon();
            return argb(icon.pixmap(QSize(16, 16), 1.0)) == argb(QPixmap(folder + name + QStringLiteral(".xpm")))
                   && argb(icon.pixmap(QSize(16, 16), 2.0)) == argb(QPixmap(folder + name + QStringLiteral("@2x.png")));
        };
        const QList<QPair<QAction *, QString>> pictures = commandPictures();
        QCOMPARE(pictures.size(), 13);
        const QString classic = QStringLiteral(":/icons/");
        const QString dark = QStringLiteral(":/icons/dark/");
        for (const auto &[action, name] : pictures)
            QVERIFY2(shows(action, classic, name), qPrintable(name));

        usePalette(darkPalette(QColor(0x35, 0x35, 0x35), Qt::white));
        int variants = 0;
        for (const auto &[action, name] : pictures) {
            const bool hasVariant = QFile::exists(dark + name + QStringLiteral(".xpm"));
            variants += hasVariant;
            QVERIFY2(shows(action, hasVariant ? dark : classic, name), qPrintable(name));
        }
        // Undo, Redo and Add a label at least, whose line art is all dark.
        QVERIFY(variants >= 3);
        for (const char *name : {"undo", "redo", "label"})
            QVERIFY2(QFile::exists(dark + QLatin1String(name) + QStringLiteral(".xpm")), name);

        usePalette(m_light);
        for (const auto &[action, name] : pictures)
            QVERIFY2(shows(action, classic, name), qPrintable(name));
    }
};

KVF_TEST_MAIN(TestPictureContrast)
#include "tst_picturecontrast.moc"
