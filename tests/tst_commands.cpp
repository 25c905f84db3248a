// The document commands and the questions before unsaved changes are dropped.
#include "testenv.h"

#include "AppWindows.h"
#include "Surface.h"
#include "Guard.h"
#include "MRUFileList.h"
#include "testsupport.h"

#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A small mask with three items.
const QByteArray kMask = "KVF_FORM DIALOG DISCARDABLE  0, 0, 180, 120\r\n"
                         "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                         "CAPTION \"Address\"\r\n"
                         "FONT 8, \"MS Sans Serif\"\r\n"
                         "BEGIN\r\n"
                         "  GROUPBOX  \"Frame\",ID_STATIC,3,3,150,75\r\n"
                         "  LTEXT     \"Street\",ID_STATIC,9,15,37,10\r\n"
                         "  EDITTEXT  STREET,50,15,75,10\r\n"
                         "END\r\n";

// Runs act on the first modal window of type T once it is up.
template <class T>
void whenModal(const std::function<void(T *)> &act)
{
    // The click that opens a modal window does not return until that window closes, so whenModal
    // has to be called before it. The window's own event loop then runs this timer, which looks
    // for the window every 10 ms.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The cast gives null while no modal window is up or while it is of another type; that
        // tick does nothing and the next one looks again.
        if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // The timer is stopped before act runs, because act may process events and a further
            // tick would run it a second time on the same window. It is still emitting its signal
            // here, so deletion is left to deleteLater.
            timer->deleteLater();
            timer->stop();
            act(modal);
        }
    });
    timer->start();
}

} // namespace

// Each test gets fresh forms from init and gives them up in cleanup. Most tests queue answers in a
// ScriptedPrompt, run a command and compare the document, the recent list and what was asked;
// realBoxAndDialog drives the real windows instead.
class CommandsTest : public QObject
{
    Q_OBJECT

private:
    // Points at the current main form between init and cleanup. A test that destroys and recreates
    // the forms has to set it again.
    TfrmMain *w = nullptr;
    // Lives as long as the test object, so files written by one test are still there in the next;
    // init puts back the ones that matter.
    QTemporaryDir dir;
    QString fileA, fileB, fileC;

    // Tokens used by the data tables: "A", "B", "C" stand for the three paths.
    QString path(const QString &token) const
    {
        if (token == QLatin1String("A"))
            return fileA;
        if (token == QLatin1String("B"))
            return fileB;
        if (token == QLatin1String("C"))
            return fileC;
        // Anything else passes through unchanged. The empty string thus stays empty, which means
        // no file name in the file columns and a cancelled dialog in the scripted files.
        return token;
    }
    // The count tells the documents apart: 0 after New, 1 with the added label, 3 once kMask is
    // loaded.
    int itemCount() const { return w->Surface->itemWidgets().size(); }

private slots:
    void init()
    {
        fileA = dir.filePath(QStringLiteral("a.kvf"));
        fileB = dir.filePath(QStringLiteral("b.kvf"));
        fileC = dir.filePath(QStringLiteral("Forms c.kvf"));
        writeFile(fileA, kMask);
        writeFile(fileC, kMask);
        // B is the target of the Save As rows, so a copy saved by an earlier row must not be there
        // already.
        QFile::remove(fileB);
        // Earlier rows save over A and can leave a backup. With it gone, the backup found in
        // saveAfterCommandLineStartKeepsList must come from that test's own save.
        QFile::remove(fileA + QStringLiteral(".BAK"));
        QVERIFY(ShowTestForms());
        w = frmMain;
    }
    void cleanup()
    {
        DestroyTestForms();
        w = nullptr;
    }

    // What each command leaves, from a document with one new label.
    void stateTable_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("startFile"); // "" or a token
        QTest::addColumn<bool>("startSaved");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("endFile");
        QTest::addColumn<bool>("endSaved");
        QTest::addColumn<int>("endItems"); // -1: the document is untouched
        QTest::addColumn<QString>("mruTop"); // "" : the list is unchanged (empty)

        using L = QList<int>;
        QTest::addRow("new, saved") << "new" << "A" << true << L{} << QStringList{} << "" << true << 0 << "";
        QTest::addRow("new, answered No") << "new" << "A" << false << L{mrNo} << QStringList{} << "" << true << 0 << "";
        QTest::addRow("new, answered Cancel") << "new" << "A" << false << L{mrCancel} << QStringList{} << "A" << false << -1 << "";
        // Yes writes the document to A, then New goes on: no name, saved, 0 items. That A really
        // was written is checked at the end of stateTable.
        QTest::addRow("new, Yes saves first") << "new" << "A" << false << L{mrYes} << QStringList{} << "" << true << 0 << "";
        // With no name, Yes leads to Save As, and the empty file entry cancels it. The New is then
        // given up too, so the label and the unsaved state remain.
        QTest::addRow("new, Yes then Save As cancelled") << "new" << "" << false << L{mrYes} << QStringList{""} << "" << false << -1 << "";
        QTest::addRow("open") << "open" << "" << true << L{} << QStringList{"C"} << "C" << true << 3 << "C";
        // Answering No only allows the open to go on. Cancelling the dialog after it must leave
        // the document in place and still unsaved.
        QTest::addRow("open, dialog cancelled") << "open" << "" << false << L{mrNo} << QStringList{""} << "" << false << -1 << "";
        QTest::addRow("open, question cancelled") << "open" << "" << false << L{mrCancel} << QStringList{} << "" << false << -1 << "";
        // Saving under the name the document already has adds nothing to the recent list; the rows
        // that choose a name in Save As do.
        QTest::addRow("save") << "save" << "A" << false << L{} << QStringList{} << "A" << true << -1 << "";
        QTest::addRow("save without name goes to Save As") << "save" << "" << false << L{} << QStringList{"B"} << "B" << true << -1 << "B";
        QTest::addRow("save without name, cancelled") << "save" << "" << false << L{} << QStringList{""} << "" << false << -1 << "";
        QTest::addRow("save as") << "saveas" << "A" << false << L{} << QStringList{"B"} << "B" << true << -1 << "B";
        QTest::addRow("save as, cancelled") << "saveas" << "A" << false << L{} << QStringList{""} << "A" << false << -1 << "";
    }
    void stateTable()
    {
        QFETCH(QString, command);
        QFETCH(QString, startFile);
        QFETCH(bool, startSaved);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, files);
        QFETCH(QString, endFile);
        QFETCH(bool, endSaved);
        QFETCH(int, endItems);
        QFETCH(QString, mruTop);

        w->tbtnAddLabelClick();
        // "Mine" differs from the "Address" of kMask, so the caption shows whether the document is
        // still this one or a loaded one.
        ChangeForm([](FormValues &form) { form.caption = QStringLiteral("Mine"); });
        w->editor().setFileName(path(startFile));
        // Set after the edits and the name, so the row's value holds whatever those steps did to
        // the flag.
        SetSaved(w, startSaved);
        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answers << answer;
        for (const QString &f : files)
            prompt.files << path(f);
        const QByteArray before = contentOf(fileA);

        if (command == QLatin1String("new"))
            Guarded([&] { w->tbtnNewClick(); });
        else if (command == QLatin1String("open"))
            Guarded([&] { w->tbtnOpenClick(); });
        else if (command == QLatin1String("save"))
            Guarded([&] { w->tbtnSaveClick(); });
        else
            Guarded([&] { w->tbtnSaveAsClick(); });

        // An answer left over means that a question or dialog the row expects never came up.
        QVERIFY2(prompt.answers.isEmpty() && prompt.files.isEmpty(), "every scripted answer was asked for");
        QVERIFY(prompt.errors().isEmpty());
        QCOMPARE(w->FileName(), path(endFile));
        QCOMPARE(w->Saved(), endSaved);
        if (endItems < 0) {
            QCOMPARE(itemCount(), 1);
            QCOMPARE(w->document().form().caption, QStringLiteral("Mine")); // Save As never shows the file name
        } else {
            QCOMPARE(itemCount(), endItems);
        }
        // value(0) gives an empty string for an empty list, so a row with "" passes only if
        // nothing was added.
        QCOMPARE(w->MRUFileList->Items.value(0), path(mruTop));
        // Saving writes the document; the caption stays the dialog's.
        if (endSaved && !w->FileName().isEmpty() && command.startsWith(QLatin1String("save")))
            QVERIFY(contentOf(w->FileName()).contains("CAPTION \"Mine\""));
        // A held kMask until now, so changed bytes prove that Yes saved before New cleared the
        // document. Rows that start without a name never write A and are left out.
        if (command == QLatin1String("new") && answers.value(0) == mrYes && !startFile.isEmpty())
            QVERIFY(contentOf(fileA) != before);
    }

    void questionsTexts()
    {
        ScriptedPrompt prompt;
        w->editor().markUnsaved();
        // Answers are used in order: Cancel for New, which leaves the document unsaved, then No
        // for the close query, which therefore still has something to ask about.
        prompt.answers << mrCancel << mrNo;
        w->tbtnNewClick();
        bool canClose = true;
        w->FormCloseQuery(canClose);
        QVERIFY(!canClose);
        QCOMPARE(prompt.boxes.size(), 2);
        const MessageRequest &save = prompt.boxes.at(0);
        QCOMPARE(save.text, QStringLiteral("KVF mask not saved. Save?"));
        QCOMPARE(save.caption, QStringLiteral("???"));
        QCOMPARE(save.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(save.icon, MsgIcon::Question);
        // Yes is preselected when the question is about saving, but No when it is about quitting,
        // so a hasty Enter loses no work in either box.
        QCOMPARE(save.defaultButton, int(mrYes));
        const MessageRequest &quit = prompt.boxes.at(1);
        QCOMPARE(quit.text, QStringLiteral("Current KVF form not saved. Do you want to quit?"));
        QCOMPARE(quit.caption, QStringLiteral("???"));
        QCOMPARE(quit.buttons, MsgButtons::YesNo);
        QCOMPARE(quit.icon, MsgIcon::Error);
        QCOMPARE(quit.defaultButton, int(mrNo));
        // Yes lets the window close; a saved document closes without a question.
        prompt.answers << mrYes;
        // The assignment yields the variable itself, so it is reset to true and passed by
        // reference in one step. Without the reset, the false left by the earlier No could linger.
        w->FormCloseQuery(canClose = true);
        QVERIFY(canClose);
        w->MarkSaved();
        w->FormCloseQuery(canClose = true);
        QVERIFY(canClose);
        // Two boxes came from the first part and one from the Yes; closing the saved document
        // added none.
        QCOMPARE(prompt.boxes.size(), 3);
    }

    void fileDialogsSettings()
    {
        ScriptedPrompt prompt;
        // Used in turn: open A, cancel the second open, save as B, cancel the second Save As. No
        // answers are queued, since none of these steps should raise a question.
        prompt.files << fileA << QString() << fileB << QString();
        w->tbtnOpenClick();
        w->tbtnOpenClick();
        w->tbtnSaveAsClick();
        w->tbtnSaveAsClick();
        QCOMPARE(prompt.dialogs.size(), 4);
        const FileDialogRequest &open = prompt.dialogs.at(0);
        QCOMPARE(open.kind, FileDialogRequest::Open);
        QCOMPARE(open.filter, QStringLiteral("KVF files (*.kvf)"));
        QVERIFY(open.initialName.isEmpty());
        // Each dialog opens with the name last chosen in it, never with FileName.
        QCOMPARE(prompt.dialogs.at(1).initialName, fileA);
        const FileDialogRequest &save = prompt.dialogs.at(2);
        QCOMPARE(save.kind, FileDialogRequest::Save);
        QCOMPARE(save.defaultSuffix, QStringLiteral("kvf"));
        // The document is already named A at this point, so an empty name shows that Save As does
        // not take it over from FileName or from the open dialog.
        QVERIFY(save.initialName.isEmpty());
        QCOMPARE(prompt.dialogs.at(3).initialName, fileB);
    }

    void failingSaveUnderYesAbandonsNew()
    {
        w->tbtnAddLabelClick();
        // The folder is never created, so the save that Yes starts has to fail.
        w->editor().setFileName(dir.filePath(QStringLiteral("missing-folder/x.kvf")));
        ScriptedPrompt prompt;
        prompt.answers << mrYes;
        Guarded([&] { w->tbtnNewClick(); });
        QCOMPARE(prompt.errors(), QStringList{QStringLiteral("Path not found.")});
        QCOMPARE(itemCount(), 1); // the New was abandoned
        QVERIFY(!w->Saved());
        // The failed save keeps the name as well, so the user can still see where the document was
        // meant to go.
        QCOMPARE(w->FileName(), dir.filePath(QStringLiteral("missing-folder/x.kvf")));
    }

    void openingMissingFile()
    {
        const QString gone = dir.filePath(QStringLiteral("gone.kvf"));
        w->MRUFileList->AddItem(gone);
        w->MRUFileList->AddItem(fileA);
        w->tbtnAddLabelClick();
        // Marked as saved so that the click goes straight to the missing file without asking
        // first.
        w->MarkSaved();
        ScriptedPrompt prompt;
        Guarded([&] { w->MRUFileListMRUItemClick(gone); });
        QCOMPARE(prompt.errors(), QStringList{QStringLiteral("File not found.")});
        // The label is gone although nothing could be loaded: a failed open leaves an empty,
        // unnamed document that counts as saved.
        QCOMPARE(itemCount(), 0);
        QVERIFY(w->FileName().isEmpty());
        QVERIFY(w->Saved());
        QCOMPARE(w->MRUFileList->Items, QStringList{fileA}); // the entry dropped out
    }

    void recentEntryAsksFirst()
    {
        w->MRUFileList->AddItem(fileC);
        w->tbtnAddLabelClick();
        w->editor().markUnsaved();
        ScriptedPrompt prompt;
        prompt.answers << mrCancel;
        w->MRUFileListMRUItemClick(fileC);
        QCOMPARE(prompt.questions(), QStringList{QStringLiteral("KVF mask not saved. Save?")});
        QCOMPARE(itemCount(), 1);
        QCOMPARE(w->MRUFileList->Items, QStringList{fileC}); // still listed
        // The Cancel has been used up, so this No answers the question raised by the second click.
        prompt.answers << mrNo;
        w->MRUFileListMRUItemClick(fileC);
        // Three items and not four, because the loaded mask replaces the label.
        QCOMPARE(itemCount(), 3);
        QCOMPARE(w->FileName(), fileC);
        QCOMPARE(w->document().form().caption, QStringLiteral("Address"));
        QCOMPARE(w->MRUFileList->Items, QStringList{fileC});
    }

    void sameFileTwiceAndLetterCase()
    {
        ScriptedPrompt prompt;
        w->OpenKVFFile(fileA);
        w->OpenKVFFile(fileC);
        w->OpenKVFFile(fileA); // the same path again
        // The list goes from A to C, A and then to A, C: reopening a file moves its entry to the
        // front and adds no second one.
        QCOMPARE(w->MRUFileList->Items, (QStringList{fileA, fileC}));
        // A path that differs in letter case only moves the stored entry, in its spelling.
        const QString upper = dir.filePath(QStringLiteral("A.KVF"));
        // Where the file system tells letter case apart this is a file of its own, and it must
        // exist for the open to succeed.
        writeFile(upper, kMask);
        w->OpenKVFFile(fileC);
        w->OpenKVFFile(upper);
        // Opening C made the list C, A. The upper-case path then matches A and brings it to the
        // front, still spelled as in fileA.
        QCOMPARE(w->MRUFileList->Items, (QStringList{fileA, fileC}));
    }

    void exitAsksWhenUnsaved()
    {
        ScriptedPrompt prompt;
        w->editor().markUnsaved();
        prompt.answers << mrNo;
        w->optExitClick();
        QVERIFY(w->isVisible()); // No keeps the program running, the document untouched
        QVERIFY(!w->Saved());
        prompt.answers << mrYes;
        w->optExitClick();
        QVERIFY(!w->isVisible());
        QCOMPARE(prompt.questions().size(), 2);
        QVERIFY(QFile::exists(fileA));
    }

    // The question the end of a session asks too: No keeps the program, Yes lets it go.
    void closeQueryAsks()
    {
        ScriptedPrompt prompt;
        w->editor().markUnsaved();
        prompt.answers << mrNo << mrYes;
        bool canClose = true;
        w->FormCloseQuery(canClose);
        QVERIFY(!canClose);
        // The No above set this to false, so it is reset to show that Yes really lets the window
        // close.
        canClose = true;
        w->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QCOMPARE(prompt.questions().size(), 2);
    }

    void saveAfterCommandLineStartKeepsList()
    {
        // init has already started the program without arguments, so those forms must go before a
        // start with a command line can be tried.
        DestroyForms();
        // The blanks in front and the blank and tab behind must be trimmed, as the file name is
        // compared with plain fileA below.
        QVERIFY(ShowTestForms(TestFormOptions({QStringLiteral("  ") + fileA + QStringLiteral(" \t")})));
        // The old pointer refers to a destroyed form.
        w = frmMain;
        QCOMPARE(w->FileName(), fileA);
        QVERIFY(w->Saved());
        QCOMPARE(itemCount(), 3);
        w->tbtnAddLabelClick();
        ScriptedPrompt prompt;
        // No file is queued in the prompt, because the document took its name from the command
        // line and Save needs no dialog.
        w->tbtnSaveClick();
        QVERIFY(w->Saved());
        // Neither opening a file from the command line nor saving it under that name enters it in
        // the recent list.
        QVERIFY(w->MRUFileList->Items.isEmpty());
        QVERIFY(QFile::exists(fileA + QStringLiteral(".BAK")));
    }

    // The real question box and the real file dialog, driven as a user would.
    void realBoxAndDialog()
    {
        w->tbtnAddLabelClick();
        w->editor().markUnsaved();
        QString seenText;
        // No ScriptedPrompt exists in this test, so the real box appears. Capturing by reference
        // works because the click below returns only after the box has closed, while seenText is
        // still alive.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            seenText = box->text();
            QCOMPARE(box->windowTitle(), QStringLiteral("???"));
            // The cast gives both sides the same pointer type, which QCOMPARE needs: defaultButton
            // returns a QPushButton, button a QAbstractButton.
            QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Yes));
            QTest::keyClick(box, Qt::Key_Escape); // Escape gives Cancel
        });
        w->tbtnNewClick();
        QCOMPARE(seenText, QStringLiteral("KVF mask not saved. Save?"));
        QCOMPARE(itemCount(), 1);

        // Save As with a typed name without extension gets ".kvf".
        const QString typed = dir.filePath(QStringLiteral("typed"));
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Save As"));
            // The desktop's chooser where it offers one: only the tests hold Qt's own.
            QVERIFY(!dialog->testOption(QFileDialog::DontUseNativeDialog));
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            // This is the object name of the line edit in Qt's own file dialog, so the lookup
            // works only while that dialog is built from Qt's widgets.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // A full path makes the result independent of the folder the dialog happens to show.
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        w->tbtnSaveAsClick();
        QCOMPARE(w->FileName(), typed + QStringLiteral(".kvf"));
        QVERIFY(QFile::exists(typed + QStringLiteral(".kvf")));
        QVERIFY(w->Saved());
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
KVF_TEST_MAIN(CommandsTest)
#include "tst_commands.moc"
