// The About box and the version label.
#include "AppWindows.h"
#include "BuildInfo.h"
#include "VerView.h"
#include "u_About.h"
#include "testenv.h"
#include "testsupport.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

// Receives the addresses the About box hands to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "open", so it must remain an invokable slot taking
    // one QUrl.
    void open(const QUrl &url) { urls << url; }
};

namespace {

// A block of the test's own: version 2.3.4.5, one translation and its string table.
TVersionBlock ownBlock()
{
    TVersionBlock block;
    // Each word holds two numbers, high half first: 0x00020003 gives 2.3 and 0x00040005 gives 4.5.
    block.Fixed = TVersionBlock::FixedFileInfo{0x00020003u, 0x00040005u};
    // The low half of an entry comes first in its table's key: 0x04E40409 belongs to "040904E4"
    // and 0x04B00407 to "040704B0".
    block.Translation = QVector<uint32_t>{0x04E40409u, 0x04B00407u};
    block.StringFileInfo[QStringLiteral("040904E4")] = {{QStringLiteral("ProductName"), QStringLiteral("Own product")}};
    // Comments stands in this second table alone, which lets ownData show that a lookup does not
    // go on past the first translation.
    block.StringFileInfo[QStringLiteral("040704B0")] = {{QStringLiteral("Comments"), QStringLiteral("second table")}};
    return block;
}

// How a test changes the block of its own.
enum BlockChange { None, NotLoaded, NoFixed, NoTranslation, EmptyTranslation, LowerCaseKey, Largest };

// Uses a fresh view for each call, so no text of an earlier call can be left in it. The text comes
// from the global VersionBlock and VersionLoaded, which a test must set beforehand.
QString labelText(TInfoCategory category, bool shortVsn = false)
{
    TVersionView view;
    view.SetInfoCategory(category);
    view.SetShortVsn(shortVsn);
    return view.GetLabelText();
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so a row may
    // overwrite the two globals freely.
    void init()
    {
        m_savedBlock = VersionBlock;
        m_savedLoaded = VersionLoaded;
    }
    void cleanup()
    {
        // Restoring here rather than in the tests also covers a failed check, which returns from
        // its test function at once.
        VersionBlock = m_savedBlock;
        VersionLoaded = m_savedLoaded;
        DestroyTestForms();
    }

    void thisReleasesVersion()
    {
        QCOMPARE(labelText(icVersion), QStringLiteral("1.60.0.35"));
        QCOMPARE(labelText(icVersion, true), QStringLiteral("1.60"));
        QCOMPARE(labelText(icProductName), QStringLiteral("KVF Editor"));
        QCOMPARE(labelText(icLegalCopyright), QStringLiteral(KVF_COPYRIGHT));
        // Expects the same fallback text as the "missing item" row of ownData_data().
        QCOMPARE(labelText(icLegalTrademarks), QStringLiteral("Unknown"));
        QVERIFY(VersionBlock.StringFileInfo.contains(QStringLiteral("040904E4")));
    }

    void translationKey_data()
    {
        QTest::addColumn<uint>("translation");
        QTest::addColumn<QString>("key");
        QTest::newRow("US English, Windows Latin-1") << 0x04E40409u << "040904E4";
        QTest::newRow("German, Unicode") << 0x04B00407u << "040704B0";
        // Zero must still give all eight digits.
        QTest::newRow("neutral") << 0x00000000u << "00000000";
        // The halves swap and the hex digits are upper case: 0xFFFFABCD splits into FFFF and ABCD,
        // giving "ABCDFFFF".
        QTest::newRow("all bits") << 0xFFFFABCDu << "ABCDFFFF";
    }
    void translationKey()
    {
        QFETCH(uint, translation);
        QFETCH(QString, key);
        QCOMPARE(TranslationKey(translation), key);
    }

    // The enums travel as int, which needs no metatype registration; ownData() casts them back.
    void ownData_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("shortVsn");
        QTest::addColumn<QString>("text");
        QTest::newRow("version") << int(None) << int(icVersion) << false << "2.3.4.5";
        QTest::newRow("short version") << int(None) << int(icVersion) << true << "2.3";
        // Each half is 0xFFFF, or 65535, so the numbers must be treated as unsigned 16-bit values.
        QTest::newRow("largest numbers") << int(Largest) << int(icVersion) << false << "65535.65535.65535.65535";
        QTest::newRow("item of the first translation") << int(None) << int(icProductName) << false << "Own product";
        QTest::newRow("item of the second translation only") << int(None) << int(icComments) << false << "Unknown";
        QTest::newRow("missing item") << int(None) << int(icCompanyName) << false << "Unknown";
        QTest::newRow("no fixed information") << int(NoFixed) << int(icVersion) << false << "Unknown";
        QTest::newRow("no translation table") << int(NoTranslation) << int(icProductName) << false << "Unknown";
        QTest::newRow("empty translation table") << int(EmptyTranslation) << int(icProductName) << false << "Unknown";
        QTest::newRow("table under a lower-case key") << int(LowerCaseKey) << int(icProductName) << false << "Unknown";
        QTest::newRow("no data, version") << int(NotLoaded) << int(icVersion) << false << "Unknown";
        QTest::newRow("no data, item") << int(NotLoaded) << int(icProductName) << false << "Unknown";
    }
    // Alters a local copy of the block according to the row, installs it as the global one and
    // reads the label text through a new view.
    void ownData()
    {
        QFETCH(int, change);
        QFETCH(int, category);
        QFETCH(bool, shortVsn);
        QFETCH(QString, text);
        TVersionBlock block = ownBlock();
        switch (BlockChange(change)) {
        case None:
            break;
        case NotLoaded:
            // Only the flag changes; the complete block is still installed below, so "Unknown"
            // must result from the flag alone.
            VersionLoaded = false;
            break;
        case NoFixed:
            block.Fixed.reset();
            break;
        case NoTranslation:
            // Here the table is absent altogether, while EmptyTranslation keeps a table that has
            // no entries. Both have to end in "Unknown", the second without reading a first entry.
            block.Translation.reset();
            break;
        case EmptyTranslation:
            block.Translation->clear();
            break;
        case LowerCaseKey:
            // The first table's content is read from the old map before the assignment replaces
            // it. The data is thus intact and only the case of the key differs, which shows that
            // the lookup is case-sensitive.
            block.StringFileInfo = {{QStringLiteral("040904e4"), block.StringFileInfo.value("040904E4")}};
            break;
        case Largest:
            block.Fixed = TVersionBlock::FixedFileInfo{0xFFFFFFFFu, 0xFFFFFFFFu};
            break;
        }
        VersionBlock = block;
        QCOMPARE(labelText(TInfoCategory(category), shortVsn), text);
    }

    void propertiesTakeEffectAtTheNextText()
    {
        TVersionView view;
        QCOMPARE(view.InfoCategory(), icVersion);
        QCOMPARE(view.ShortVsn(), false);
        QCOMPARE(view.GetLabelText(), QStringLiteral("1.60.0.35"));
        view.SetShortVsn(true);
        QCOMPARE(view.GetLabelText(), QStringLiteral("1.60"));
        // icShortVsn computes nothing: the label keeps what it showed last.
        view.SetInfoCategory(icShortVsn);
        QCOMPARE(view.GetLabelText(), QStringLiteral("1.60"));
        // A new view has no earlier text to keep, so the result is empty rather than "Unknown".
        QCOMPARE(labelText(icShortVsn), QString());
    }

    void aboutBoxLayout()
    {
        CreateForms(TestFormOptions());
        QCOMPARE(frmAbout->windowTitle(), QStringLiteral("About"));
        // The frame is as designed, or wider for a longer line in the desktop's font; the
        // button and the box follow it.
        QCOMPARE(frmAbout->Bevel2->pos(), QPoint(8, 8));
        QCOMPARE(frmAbout->Bevel2->height(), 161);
        // The width depends on the font, so only its lower bound is fixed, and the checks below
        // derive their positions from the actual width.
        QVERIFY(frmAbout->Bevel2->width() >= 285);
        QCOMPARE(frmAbout->OKButton->geometry(), QRect(8 + frmAbout->Bevel2->width() + 7, 8, 61, 25));
        // QRect::right() is the last column inside, hence the + 1. With a frame 285 wide the
        // button starts at 8 + 285 + 7 = 300 and ends at column 360, so the box is 360 + 1 + 6 =
        // 367 wide.
        QCOMPARE(frmAbout->size(), QSize(frmAbout->OKButton->geometry().right() + 1 + 6, 176));
        // Equal limits mean that the user cannot resize the box.
        QCOMPARE(frmAbout->minimumSize(), frmAbout->maximumSize());
        QCOMPARE(frmAbout->ProductName->text(), QStringLiteral("KVF Editor"));
        QVERIFY(frmAbout->ProductName->font().bold());
        QCOMPARE(frmAbout->lblVsnVsn->pos(), QPoint(84, 44));
        QCOMPARE(frmAbout->lblVsnVsn->GetLabelText(), QStringLiteral("1.60.0.35"));
        // GetLabelText() computes the text, while text() is what the label displays; both have to
        // agree.
        QCOMPARE(frmAbout->lblVsnVsn->text(), QStringLiteral("1.60.0.35"));
        QCOMPARE(frmAbout->Comments->text(), QStringLiteral("e-mail:"));
        QCOMPARE(frmAbout->Label2->text(), QStringLiteral("WWW:"));
        QCOMPARE(frmAbout->lblE_mail->text(), QStringLiteral(KVF_CONTACT_EMAIL));
        QCOMPARE(frmAbout->lblHttp->text(), QStringLiteral(KVF_WEB_SITE));
        QCOMPARE(frmAbout->Copyright->text(), QStringLiteral(KVF_COPYRIGHT));
        QCOMPARE(frmAbout->OKButton->text(), QStringLiteral("&Ok"));
        QVERIFY(frmAbout->OKButton->isDefault());
        QVERIFY(!frmAbout->ProgramIcon->pixmap().isNull());
        QVERIFY(!frmAbout->Image1->pixmap().isNull());
        QVERIFY(!frmAbout->Image2->pixmap().isNull());
        for (QLabel *link : {frmAbout->lblE_mail, frmAbout->lblHttp}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            // A click on a link therefore leaves the keyboard focus where it was, and
            // linksOpenAndTheBoxStaysOpen() sends its Return key to that focus widget.
            QCOMPARE(link->focusPolicy(), Qt::NoFocus);
        }
    }

    void linksOpenAndTheBoxStaysOpen()
    {
        CreateForms(TestFormOptions());
        UrlRecorder recorder;
        const QString webScheme = QUrl(QStringLiteral(KVF_WEB_SITE)).scheme();
        // With the recorder registered for both schemes, the clicks reach it instead of starting a
        // mail program or browser.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        QDesktopServices::setUrlHandler(webScheme, &recorder, "open");
        bool stillOpen = false;
        int result = -1;
        // ShowModal() blocks until the box closes, so the second function runs from RunModal's
        // timer inside the dialog's event loop. It clicks both links, presses Escape and notes
        // whether the box is still visible; Return then has to close it with mrOk.
        const ModalSession session = RunModal(frmAbout, [&] { result = frmAbout->ShowModal(); }, [&] {
            QTest::mouseClick(frmAbout->lblE_mail, Qt::LeftButton);
            QTest::mouseClick(frmAbout->lblHttp, Qt::LeftButton);
            QTest::keyClick(frmAbout, Qt::Key_Escape);
            stillOpen = frmAbout->isVisible();
            QTest::keyClick(frmAbout->focusWidget(), Qt::Key_Return);
        });
        // The handlers go before the first check, because a failing check returns early and would
        // leave them registered for a recorder that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(webScheme);

        QVERIFY(session.shown);
        QVERIFY(stillOpen);
        QVERIFY(!session.leftOpen);
        QCOMPARE(result, int(mrOk));
        // The comparison covers the order of the clicks as well, and the web link opens a page
        // below the address its label shows.
        QCOMPARE(recorder.urls, QList<QUrl>({QUrl(QStringLiteral("mailto:" KVF_CONTACT_EMAIL)),
                                             QUrl(QStringLiteral(KVF_WEB_SITE "/index.html"))}));
    }

private:
    // init() takes these copies and cleanup() writes them back.
    TVersionBlock m_savedBlock;
    bool m_savedLoaded = true;
};

KVF_TEST_MAIN(TestAbout)
#include "tst_about.moc"
