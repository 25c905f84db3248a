// The stored settings and window layout, and the Settings dialog.
#include "AppWindows.h"
#include "Surface.h"
#include "Controls.h"
#include "ToolWindow.h"
#include "u_Settings.h"
#include "testenv.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <functional>

namespace {

// Asks the program's own settings object for the path, so the tests read, write and delete the
// same file that the program uses.
QString storePath()
{
    return TRegIniFile::OpenUserKey()->FilePath();
}

// Replaces the settings file by text written as a person would, with a time stamp of its own
// so that no cached copy of an earlier file is taken for it.
void writeStore(const QByteArray &text)
{
    // Static, so it keeps counting across calls and test rows. The first file is stamped one
    // second past midnight, the second two seconds, and no two files written in one run share a
    // stamp.
    static int generation = 0;
    writeFile(storePath(), text);
    QFile file(storePath());
    // ReadWrite opens the file without truncating it, so the text just written survives, and
    // setFileTime needs an open file. A failed QVERIFY here leaves only this helper; the calling
    // test runs on, though it is recorded as failed.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)).addSecs(++generation),
                             QFileDevice::FileModificationTime));
}

void removeStore()
{
    // A file that does not exist is no problem: the result of remove is ignored.
    QFile::remove(storePath());
}

// A stored value as text, or a marker when it is missing or not text.
QString storedText(const QString &key)
{
    // Opens the file afresh at each call, apart from the program's own access to it. Plain INI
    // entries come back as QString, even numbers, so a stored 12 reads as "12". A list, a byte
    // array or a missing key has another type and gives the marker, which can match no expected
    // text.
    QSettings store(storePath(), QSettings::IniFormat);
    const QVariant value = store.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("<not text>");
}

// Runs action while the Settings dialog is shown by the Settings command; the action closes it.
void withSettingsDialog(const std::function<void()> &action)
{
    // A failed check inside the action returns from the action only. If that happens before its
    // click on a button, the dialog is still open and the leftOpen check below fails as well.
    const ModalSession session = RunModal(frmSettings, [] { frmMain->optSettingsClick(); }, action);
    QVERIFY(session.shown);
    QVERIFY(!session.leftOpen);
}

// Sets every field of the dialog against its default, the raster step to step.
void changeEveryField(const QString &step)
{
    // The defaults are raster on, labels unmarked, BAK copies on and file order not kept. Each box
    // is set to the opposite, so a value that gets through to the main window, or fails to, shows
    // in the comparison afterwards.
    frmSettings->chkRaster->setChecked(false);
    frmSettings->fldRaster->setText(step);
    frmSettings->chkMrkLbl->setChecked(true);
    frmSettings->chkBAK->setChecked(false);
    frmSettings->chkKeepOrder->setChecked(true);
}

} // namespace

// Most tests go round the same loop: CreateForms takes up what is stored, the main window's fields
// hold the values during the run, the dialog copies them in and out, and DestroyForms writes them
// to the file. A stored file must therefore be in place before CreateForms, and stored results can
// be read only after DestroyForms.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so every row starts
    // with no settings file and no recorded messages.
    void init()
    {
        removeStore();
        m_prompt.clear();
    }
    // Runs after each row too, also when a check failed halfway. It therefore meets forms that are
    // still there as well as forms the test has already ended with DestroyForms.
    void cleanup()
    {
        DestroyTestForms();
    }

    void firstRunUsesDefaultsAndStoresAllNineAtTheEnd()
    {
        CreateForms(StoredFormOptions());
        QCOMPARE(frmMain->MakeBAK, true);
        QCOMPARE(frmMain->RasterOn, true);
        QCOMPARE(frmMain->RasterStep, 4);
        QCOMPARE(frmMain->MarkLabels, false);
        QCOMPARE(frmMain->Width(), 400);
        QCOMPARE(frmMain->Height(), 280);
        QCOMPARE(frmMain->Left(), 100);
        QCOMPARE(frmMain->Top(), 100);
        QCOMPARE(frmMain->tlbTools->pos(), QPoint(246, 318));
        // Nothing is stored before the end.
        QVERIFY(!QFile::exists(storePath()));

        // RasterOn is left alone on purpose of the comparison below: its "1" shows that a value
        // still at its default is stored too.
        frmMain->MakeBAK = false;
        frmMain->RasterStep = 12;
        ChangeForm([](FormValues &form) {
            form.width = 500;
            form.height = 333;
        });
        // A negative position has to survive as well: Left is stored as "-20", with its sign.
        frmMain->move(-20, 60);
        frmMain->tlbTools->move(7, 9);
        // This is the step that writes the file; the comparisons below would find only markers
        // without it.
        DestroyForms();

        const QList<QPair<QString, QString>> expected = {
            {"Settings/MakeBAK", "0"},   {"Settings/RasterOn", "1"},   {"Settings/RasterStep", "12"},
            {"Layout/FormWidth", "500"}, {"Layout/FormHeight", "333"}, {"Layout/FormTop", "60"},
            {"Layout/FormLeft", "-20"},  {"Layout/ToolbarLeft", "7"},  {"Layout/ToolbarTop", "9"},
        };
        for (const auto &[key, text] : expected)
            QCOMPARE(storedText(key), text);
        QVERIFY(m_prompt.texts().isEmpty());
    }

    void storedForms_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("makeBak");
        QTest::addColumn<bool>("rasterOn");
        QTest::addColumn<int>("width");

        QTest::newRow("step 8") << QByteArray("[Settings]\nRasterStep=8\n") << 8 << true << true << 400;
        // The quotes keep the blank, which QSettings would otherwise strip from the value. The
        // conversion to a number accepts it.
        QTest::newRow("step with a leading blank") << QByteArray("[Settings]\nRasterStep=\" 8\"\n") << 8 << true << true << 400;
        // Both hexadecimal spellings are taken: $10 is 16, and 0x0C in the next row is 12.
        QTest::newRow("step $10") << QByteArray("[Settings]\nRasterStep=$10\n") << 16 << true << true << 400;
        QTest::newRow("step 0x0C") << QByteArray("[Settings]\nRasterStep=0x0C\n") << 12 << true << true << 400;
        // QSettings turns the escape into a NUL character, so the value is 6, NUL, x. The number
        // ends at the NUL and gives 6, unlike 8px below, where visible trailing text spoils the
        // whole value.
        QTest::newRow("step up to a NUL") << QByteArray("[Settings]\nRasterStep=\"6\\0x\"\n") << 6 << true << true << 400;
        // Text that is no number gives the default step of 4, without a message.
        QTest::newRow("step abc") << QByteArray("[Settings]\nRasterStep=abc\n") << 4 << true << true << 400;
        QTest::newRow("step 8 with trailing text") << QByteArray("[Settings]\nRasterStep=8px\n") << 4 << true << true << 400;
        QTest::newRow("step empty") << QByteArray("[Settings]\nRasterStep=\n") << 4 << true << true << 400;
        // Zero and negative steps are proper numbers but lie below the minimum of 1, so they too
        // give 4.
        QTest::newRow("step 0") << QByteArray("[Settings]\nRasterStep=0\n") << 4 << true << true << 400;
        QTest::newRow("step -3") << QByteArray("[Settings]\nRasterStep=-3\n") << 4 << true << true << 400;
        // For a switch, any number other than 0 means on. At the end it is stored as "1", so the 5
        // does not survive the run.
        QTest::newRow("MakeBAK 5") << QByteArray("[Settings]\nMakeBAK=5\nRasterOn=0\n") << 4 << true << false << 400;
        QTest::newRow("MakeBAK -1") << QByteArray("[Settings]\nMakeBAK=-1\n") << 4 << true << true << 400;
        QTest::newRow("MakeBAK 0") << QByteArray("[Settings]\nMakeBAK=0\n") << 4 << false << true << 400;
        // An unquoted comma makes QSettings return a string list instead of text. The step falls
        // back to 4, while RasterOn=0 and the width of 500 after it still count.
        QTest::newRow("step as a list, reading goes on")
            << QByteArray("[Settings]\nRasterStep=8, 9\nRasterOn=0\n[Layout]\nFormWidth=500\n") << 4 << true << false << 500;
        // The value arrives as a byte array, not as text, so it is not read as 0: MakeBAK keeps
        // its default of true, and the step of 8 is still read.
        QTest::newRow("MakeBAK as a byte array, reading goes on")
            << QByteArray("[Settings]\nMakeBAK=@ByteArray(0)\nRasterStep=8\n") << 8 << true << true << 400;
        // A typed value is not text either, so the width stays at its default of 400.
        QTest::newRow("width as a number value")
            << QByteArray("[Layout]\nFormWidth=@Variant(\\0\\0\\0\\x2\\0\\0\\x1\\xf4)\nFormHeight=300\n") << 4 << true
            << true << 400;
    }
    void storedForms()
    {
        QFETCH(QByteArray, store);
        QFETCH(int, step);
        QFETCH(bool, makeBak);
        QFETCH(bool, rasterOn);
        QFETCH(int, width);

        // Must come before CreateForms, which takes the values from the file.
        writeStore(store);
        CreateForms(StoredFormOptions());
        QCOMPARE(frmMain->RasterStep, step);
        QCOMPARE(frmMain->MakeBAK, makeBak);
        QCOMPARE(frmMain->RasterOn, rasterOn);
        QCOMPARE(frmMain->Width(), width);
        DestroyForms();

        // Whatever was stored, the end writes the values the run used, as decimal text.
        QCOMPARE(storedText("Settings/RasterStep"), QString::number(step));
        // Together with the step above, this shows that odd entries are replaced: $10 is stored as
        // "16", and the list 8, 9 as "4".
        QCOMPARE(storedText("Settings/MakeBAK"), makeBak ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(storedText("Layout/FormWidth"), QString::number(width));
        QVERIFY(m_prompt.texts().isEmpty());
    }

    void dialogLayout()
    {
        CreateForms(StoredFormOptions());
        QCOMPARE(frmSettings->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(frmSettings->size(), QSize(334, 234));
        QCOMPARE(frmSettings->pos(), QPoint(254, 149));
        QCOMPARE(frmSettings->GroupBox1->title(), QStringLiteral("Raster"));
        QCOMPARE(frmSettings->GroupBox2->title(), QStringLiteral("Settings"));
        QCOMPARE(frmSettings->chkRaster->text(), QStringLiteral("Raster active"));
        // Right-to-left puts the box to the right of its text.
        QCOMPARE(frmSettings->chkRaster->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(frmSettings->Label1->text(), QStringLiteral("Raster step:"));
        QCOMPARE(frmSettings->chkMrkLbl->text(), QStringLiteral("&Mark labels"));
        QCOMPARE(frmSettings->chkBAK->text(), QStringLiteral("Make &BAK copies"));
        // Child geometry is relative to the parent, so the parents are checked as well as the
        // positions: the field's 84, 52 further down counts from the corner of GroupBox1.
        QCOMPARE(frmSettings->fldRaster->parentWidget(), frmSettings->GroupBox1);
        QCOMPARE(frmSettings->chkBAK->parentWidget(), frmSettings->GroupBox2);
        QCOMPARE(frmSettings->cmdOk->geometry(), QRect(84, 170, 65, 25));
        QCOMPARE(frmSettings->chkKeepOrder->text(), QStringLiteral("Clicking an item keeps the file's order"));
        QCOMPARE(frmSettings->chkKeepOrder->parentWidget(), frmSettings);
        // Under both groups, above the buttons.
        QVERIFY(frmSettings->chkKeepOrder->y() > frmSettings->GroupBox1->geometry().bottom());
        QVERIFY(frmSettings->chkKeepOrder->geometry().bottom() < frmSettings->cmdOk->y());
        // The frames' setting below it, above the buttons too.
        QCOMPARE(frmSettings->chkFrameContents->text(), QStringLiteral("Moving a &frame moves what lies inside it"));
        // QRect's bottom is y + height - 1, the last row still inside. Being greater than it means
        // starting below the widget without sharing a row.
        QVERIFY(frmSettings->chkFrameContents->y() > frmSettings->chkKeepOrder->geometry().bottom());
        QVERIFY(frmSettings->chkFrameContents->geometry().bottom() < frmSettings->cmdOk->y());
        QCOMPARE(frmSettings->fldRaster->geometry(), QRect(84, 52, 37, 21));
        QCOMPARE(frmSettings->chkMrkLbl->pos(), QPoint(12, 28));
        // Only a lower bound, so the box may be wider where its text needs more room.
        QVERIFY(frmSettings->chkMrkLbl->width() >= 109);
        // The two groups side by side, aligned.
        QCOMPARE(frmSettings->GroupBox1->y(), frmSettings->GroupBox2->y());
        // Equal tops and sizes also carry the earlier check against the bottom of GroupBox1 over
        // to GroupBox2.
        QCOMPARE(frmSettings->GroupBox1->size(), frmSettings->GroupBox2->size());
        QCOMPARE(frmSettings->chkMrkLbl->y(), frmSettings->chkRaster->y());
        // With both flags off, Enter pressed in a field does not trigger a button as the dialog's
        // default.
        QVERIFY(!frmSettings->cmdOk->isDefault() && !frmSettings->cmdOk->autoDefault());
        QVERIFY(!frmSettings->cmdCancel->isDefault() && !frmSettings->cmdCancel->autoDefault());

        const QList<QWidget *> tabOrder = {frmSettings->cmdOk,     frmSettings->fldRaster, frmSettings->chkRaster,
                                           frmSettings->cmdCancel, frmSettings->chkMrkLbl, frmSettings->chkBAK,
                                           frmSettings->chkKeepOrder, frmSettings->chkFrameContents};
        QList<QWidget *> chain;
        // The focus chain is a ring that also holds widgets Tab never stops at, such as labels;
        // the focus policy filters those out. The walk begins and ends at cmdOk, so the test for
        // the end has to come after the first step.
        QWidget *w = frmSettings->cmdOk;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
            w = w->nextInFocusChain();
        } while (w != frmSettings->cmdOk);
        QCOMPARE(chain, tabOrder);
    }

    void okWritesTheFieldsBack()
    {
        CreateForms(StoredFormOptions());
        AddLabel(8, 8, 76, 20, 0, QStringLiteral("Name"));
        frmMain->RasterStep = 8;
        // Marks the form as saved after the label was added, so that the check of Saved below
        // shows that changing settings does not count as changing the form.
        frmMain->MarkSaved();
        withSettingsDialog([] {
            QCOMPARE(frmSettings->chkRaster->isChecked(), true);
            QCOMPARE(frmSettings->fldRaster->text(), QStringLiteral("8"));
            QCOMPARE(frmSettings->chkMrkLbl->isChecked(), false);
            QCOMPARE(frmSettings->chkBAK->isChecked(), true);
            // A leading blank and a hexadecimal number are accepted here just as in the stored
            // file: the step becomes 16.
            changeEveryField(QStringLiteral(" $10"));
            QTest::mouseClick(frmSettings->cmdOk, Qt::LeftButton);
        });
        QCOMPARE(frmMain->RasterOn, false);
        QCOMPARE(frmMain->RasterStep, 16);
        QCOMPARE(frmMain->MarkLabels, true);
        QCOMPARE(frmMain->MakeBAK, false);
        QCOMPARE(frmMain->KeepFileOrder, true);
        QCOMPARE(frmMain->Saved(), true);
        // The labels take the marking at once.
        QList<TStaticText *> labels;
        for (QWidget *item : frmMain->Surface->itemWidgets())
            if (auto *label = dynamic_cast<TStaticText *>(item))
                labels << label;
        // Also guards the next line: a failed QCOMPARE leaves the test before first() is called on
        // an empty list.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->Color(), clr::Gray());
        // The store is written only at the end of the program.
        QVERIFY(!QFile::exists(storePath()));
        QVERIFY(m_prompt.texts().isEmpty());
    }

    void cancelWritesNothing()
    {
        CreateForms(StoredFormOptions());
        withSettingsDialog([] {
            changeEveryField(QStringLiteral("20"));
            QTest::mouseClick(frmSettings->cmdCancel, Qt::LeftButton);
        });
        QCOMPARE(frmMain->RasterOn, true);
        QCOMPARE(frmMain->RasterStep, 4);
        QCOMPARE(frmMain->MarkLabels, false);
        QCOMPARE(frmMain->MakeBAK, true);
        QCOMPARE(frmMain->KeepFileOrder, false);

        // The next showing starts from the main window's fields again.
        withSettingsDialog([] {
            // The 20 typed before Cancel is gone, so the fields are filled at each showing and not
            // only when the dialog is created.
            QCOMPARE(frmSettings->fldRaster->text(), QStringLiteral("4"));
            QCOMPARE(frmSettings->chkBAK->isChecked(), true);
            QCOMPARE(frmSettings->chkKeepOrder->isChecked(), false);
            frmSettings->close();
        });
    }

    void refusedStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // There are two kinds of refusal: text that is no integer, and an integer below 1. Both
        // messages quote the typed text unchanged, even when it is empty.
        QTest::newRow("not a number") << "abc" << "'abc' is not a valid integer value.";
        QTest::newRow("empty") << "" << "'' is not a valid integer value.";
        QTest::newRow("zero") << "0" << "'0' is not a valid raster step: it must be 1 or more.";
        QTest::newRow("negative") << "-3" << "'-3' is not a valid raster step: it must be 1 or more.";
    }
    void refusedStep()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CreateForms(StoredFormOptions());
        // Neither the default of 4 nor any typed value, so finding 8 afterwards proves that the
        // step was left untouched.
        frmMain->RasterStep = 8;
        bool open = false, focused = false;
        // Calls RunModal directly because withSettingsDialog demands a closed dialog, while here
        // it has to remain open.
        const ModalSession session = RunModal(frmSettings, [] { frmMain->optSettingsClick(); }, [&] {
            changeEveryField(typed);
            QTest::mouseClick(frmSettings->cmdOk, Qt::LeftButton);
            // The state is noted while the dialog is on screen and compared only after RunModal
            // has returned.
            open = frmSettings->isVisible();
            // The typed text must be selected, so that typing again replaces it. For the empty row
            // this part holds trivially, as no selection also gives an empty string.
            focused = frmSettings->focusWidget() == frmSettings->fldRaster &&
                      frmSettings->fldRaster->selectedText() == typed;
        });
        QCOMPARE(m_prompt.texts(), QStringList{message});
        // The dialog stays open at the step, and nothing is applied.
        QVERIFY(open);
        QVERIFY(focused);
        QVERIFY(session.leftOpen);
        // changeEveryField altered the other boxes as well, so these checks show that a bad step
        // holds back all of them, not just the step.
        QCOMPARE(frmMain->RasterOn, true);
        QCOMPARE(frmMain->RasterStep, 8);
        QCOMPARE(frmMain->MarkLabels, false);
        QCOMPARE(frmMain->MakeBAK, true);
        QCOMPARE(frmMain->KeepFileOrder, false);
    }

    // Off unless the store says otherwise; the end stores what the run used.
    void keepFileOrderIsStored_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing stored") << QByteArray() << false;
        QTest::newRow("on") << QByteArray("[Settings]\nKeepFileOrder=1\n") << true;
        QTest::newRow("off") << QByteArray("[Settings]\nKeepFileOrder=0\n") << false;
    }
    void keepFileOrderIsStored()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, on);
        // Empty stands for no file at all, as init has left it, and not for an empty file.
        if (!store.isEmpty())
            writeStore(store);
        CreateForms(StoredFormOptions());
        QCOMPARE(frmMain->KeepFileOrder, on);
        withSettingsDialog([on] {
            QCOMPARE(frmSettings->chkKeepOrder->isChecked(), on);
            // Flipping the value makes the result differ from what was loaded: a stored 1 must end
            // as "0", and a missing or 0 entry as "1".
            frmSettings->chkKeepOrder->setChecked(!on);
            QTest::mouseClick(frmSettings->cmdOk, Qt::LeftButton);
        });
        QCOMPARE(frmMain->KeepFileOrder, !on);
        DestroyForms();
        QCOMPARE(storedText("Settings/KeepFileOrder"), on ? QStringLiteral("0") : QStringLiteral("1"));
    }

    // Whether a frame carries its contents: off unless the store says otherwise, set in the
    // dialog, stored at the end.
    void framesCarryContentsIsStored_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing stored") << QByteArray() << false;
        QTest::newRow("on") << QByteArray("[Settings]\nFramesCarryContents=1\n") << true;
    }
    void framesCarryContentsIsStored()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, on);
        if (!store.isEmpty())
            writeStore(store);
        // The same round trip as for KeepFileOrder: load, show in the dialog, flip, confirm,
        // store. With nothing stored, the run ends with "1" in the file.
        CreateForms(StoredFormOptions());
        QCOMPARE(frmMain->FramesCarryContents, on);
        withSettingsDialog([on] {
            QCOMPARE(frmSettings->chkFrameContents->isChecked(), on);
            frmSettings->chkFrameContents->setChecked(!on);
            QTest::mouseClick(frmSettings->cmdOk, Qt::LeftButton);
        });
        QCOMPARE(frmMain->FramesCarryContents, !on);
        DestroyForms();
        QCOMPARE(storedText("Settings/FramesCarryContents"), on ? QStringLiteral("0") : QStringLiteral("1"));
    }

private:
    // Collects the messages of the running test; init empties it, so the texts compared in a test
    // are that test's own.
    ScriptedPrompt m_prompt; // in place of the user for the whole run
};

// The moc include after this is needed because a class with Q_OBJECT is declared in a source file:
// its generated code must be compiled here, after the class definition.
KVF_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
