// The pictures stay crisp on a screen that scales by 2: each toolbar button and menu item has a
// picture drawn at twice the size, not its 16 x 16 picture doubled; the program's icon comes at
// every usual size.
#include "AppWindows.h"
#include "ToolWindow.h"
#include "u_Main.h"
#include "uQZTools.h"
#include "testenv.h"
#include "testsupport.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

namespace {

// Whether a picture is one of half its size with every pixel doubled.
bool doubled(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            if (image.pixel(x + 1, y) != pixel || image.pixel(x, y + 1) != pixel || image.pixel(x + 1, y + 1) != pixel)
                return false;
        }
    }
    return true;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ShowTestForms()); }
    void cleanup() { DestroyTestForms(); }

    void toolbarAndMenuPicturesAtTwiceTheSize()
    {
        QList<QPair<QString, QIcon>> pictures;
        for (TToolButton *button : frmMain->tlbTools->findChildren<TToolButton *>())
            pictures.append({button->objectName(), button->icon()});
        for (QAction *menu : frmMain->menuBar()->actions()) {
            for (QAction *item : menu->menu()->actions()) {
                if (!item->icon().isNull())
                    pictures.append({item->objectName(), item->icon()});
            }
        }
        QCOMPARE(pictures.size(), 12 + 13); // the buttons; the menu items with a picture
        for (const auto &[name, icon] : pictures) {
            const QImage single = icon.pixmap(QSize(16, 16), 1.0).toImage();
            const QImage twice = icon.pixmap(QSize(16, 16), 2.0).toImage();
            QCOMPARE(single.size(), QSize(16, 16));
            QCOMPARE(twice.size(), QSize(32, 32));
            QVERIFY2(!doubled(twice.convertToFormat(QImage::Format_ARGB32)), qPrintable(name + " is its small picture doubled"));
        }
    }

    void programIconAtEverySize()
    {
        const QIcon icon = ProgramIcon();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(QApplication::windowIcon().availableSizes(), icon.availableSizes());
    }
};

KVF_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
