// Nothing the user did is lost to a crash or to another program: the recovery store (where
// copies live, that a running window's copy is never offered, that a copy left behind is, and
// its removal), the window's copy written after the changes stop and dropped at a save, the
// restore offer at the start; the fingerprint of a file on disk, and the window's questions
// when another process wrote the document's file: before a save over it, and when the window
// is active.
#include "testenv.h"

#include "Errors.h"
#include "FileFingerprint.h"
#include "MaskEditor.h"
#include "RecoveryStore.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

const QByteArray kMask = "KVF_FORM DIALOG DISCARDABLE  0, 0, 100, 50\r\nCAPTION \"Mine\"\r\nBEGIN\r\n"
                         "  LTEXT     \"Kept\",ID_STATIC,9,15,37,10\r\nEND\r\n";
const QByteArray kTheirs = "KVF_FORM DIALOG DISCARDABLE  0, 0, 120, 60\r\nCAPTION \"Theirs\"\r\nBEGIN\r\n"
                           "  EDITTEXT  THEIRS,50,15,75,10\r\nEND\r\n";

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Another program writes a file: the editor itself, converting a mask onto it.
void otherProgramWrites(const QString &source, const QString &target)
{
    QProcess process;
    process.start(QStringLiteral(KVF_EXE), {QStringLiteral("--convert"), source, target});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    QString stateFolder() const { return RecoveryStore::defaultFolder(); }

private slots:
    void cleanup()
    {
        DestroyTestForms();
        QDir(stateFolder()).removeRecursively();
    }

    void folderIsTheUsersStateFolder()
    {
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/somewhere/state");
        QCOMPARE(RecoveryStore::defaultFolder(), QStringLiteral("/somewhere/state/KVFEditor/recovery"));
        // A relative path is no state folder: the default one under HOME holds.
        qputenv("XDG_STATE_HOME", "relative/state");
        QCOMPARE(RecoveryStore::defaultFolder(), QDir::homePath() + QStringLiteral("/.local/state/KVFEditor/recovery"));
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(RecoveryStore::defaultFolder(), QDir::homePath() + QStringLiteral("/.local/state/KVFEditor/recovery"));
        qputenv("XDG_STATE_HOME", saved);
    }

    // A running window's copy is not offered; once its store is gone the copy is, with the
    // document's name and the time; declining it removes every file of it.
    void storeOffersOnlyCopiesLeftBehind()
    {
        QTemporaryDir folder;
        const QString copies = folder.filePath(QStringLiteral("copies"));
        RecoveryStore other(copies);
        {
            auto running = std::make_unique<RecoveryStore>(copies);
            const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
            running->write(kMask, QStringLiteral("/home/me/mask.kvf"), FileFingerprint());
            QVERIFY(running->hasCopy());
            QCOMPARE(filesIn(copies).size(), 3); // the copy, the document's name and the lock
            QVERIFY(other.leftBehind().isEmpty());
            running->write(kTheirs, QString(), FileFingerprint()); // written anew, whole
            QCOMPARE(filesIn(copies).size(), 3);
            running.reset();
            const QList<RecoveryCopy> left = other.leftBehind();
            QCOMPARE(left.size(), 1);
            QCOMPARE(contentOf(left[0].path), kTheirs);
            QVERIFY(left[0].document.isEmpty());
            QVERIFY(left[0].written >= before && left[0].written <= QDateTime::currentDateTime());
            other.discard(left[0]);
        }
        QVERIFY(filesIn(copies).isEmpty());
        QVERIFY(other.leftBehind().isEmpty());
        // Removing one's own copy leaves nothing behind either.
        other.write(kMask, QStringLiteral("/x.kvf"), FileFingerprint());
        other.remove();
        QVERIFY(!other.hasCopy());
        QVERIFY(filesIn(copies).isEmpty());
    }

    // A copy whose owner was killed: its lock names a process that is gone.
    void copyOfAKilledProcessIsOffered()
    {
        QTemporaryDir folder;
        RecoveryStore store(folder.path());
        QString lockName;
        QByteArray lock;
        {
            RecoveryStore killed(folder.path());
            killed.write(kMask, QStringLiteral("/a/b.kvf"), FileFingerprint());
            QVERIFY(store.leftBehind().isEmpty());
            lockName = folder.filePath(filesIn(folder.path()).filter(QStringLiteral(".lock")).at(0));
            lock = contentOf(lockName);
        }
        // The lock as a process that held it and was killed leaves it.
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(child.waitForStarted());
        const qint64 pid = child.processId();
        child.kill();
        QVERIFY(child.waitForFinished());
        writeFile(lockName, QByteArray::number(pid) + lock.mid(lock.indexOf('\n')));
        const QList<RecoveryCopy> left = store.leftBehind();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].document, QStringLiteral("/a/b.kvf"));
        QCOMPARE(contentOf(left[0].path), kMask);
    }

    // Same time and size pass for the same file unless the content is read; another content,
    // another size, or another time with another content differ; a file that is gone and a
    // pipe do not, and are not read.
    void fingerprint()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("f.kvf"));
        writeFile(path, kMask);
        const FileFingerprint print = FileFingerprint::of(path);
        QVERIFY(print.exists);
        QVERIFY(!print.differsFrom(path, FileFingerprint::Reading::Always));
        // The same bytes written again later: no change.
        QTest::qWait(20);
        writeFile(path, kMask);
        QVERIFY(!print.differsFrom(path));
        // Other bytes of the same size, with the old time put back.
        QByteArray other = kMask;
        other.replace("Mine", "Your");
        writeFile(path, other);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(print.modified, QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!print.differsFrom(path));
        QVERIFY(print.differsFrom(path, FileFingerprint::Reading::Always));
        writeFile(path, kTheirs);
        QVERIFY(print.differsFrom(path));
        QVERIFY(FileFingerprint::of(path).sameContentAs(FileFingerprint::of(path)));
        QVERIFY(!print.sameContentAs(FileFingerprint::of(path)));
        QFile::remove(path);
        QVERIFY(!print.differsFrom(path, FileFingerprint::Reading::Always));
        const QString pipe = folder.filePath(QStringLiteral("pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!FileFingerprint::of(pipe).exists);
        QVERIFY(!print.differsFrom(pipe, FileFingerprint::Reading::Always));
    }

    // The editor remembers its file as it opened or saved it, and tells another program's write
    // only for that file: not after the document took another name or none.
    void editorNoticesAnotherWrite()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mine.kvf"));
        writeFile(path, kMask);
        MaskEditor editor;
        editor.open(path, false);
        QCOMPARE(editor.fileOnDisk(), path);
        QVERIFY(!editor.fileChangedOnDisk(FileFingerprint::Reading::Always));
        writeFile(path, kTheirs);
        QVERIFY(editor.fileChangedOnDisk());
        editor.save(path, false);
        QVERIFY(editor.saved());
        QVERIFY(!editor.fileChangedOnDisk(FileFingerprint::Reading::Always));
        writeFile(path, kTheirs);
        QVERIFY(editor.fileChangedOnDisk());
        editor.setFileName(folder.filePath(QStringLiteral("other.kvf")));
        QVERIFY(!editor.fileChangedOnDisk());
        editor.clear();
        QVERIFY(!editor.fileChangedOnDisk());
        // A file that cannot be read leaves the document without a name, and nothing to compare.
        const QString broken = folder.filePath(QStringLiteral("broken.kvf"));
        writeFile(broken, "KVF_FORM DIALOG DISCARDABLE  0, 0, 180, 120\r\nBEGIN\r\n  LTEXT \"A\",ID_STATIC,x,1,2,3\r\n");
        QVERIFY_THROWS_EXCEPTION(Exception, editor.open(broken, false));
        QVERIFY(editor.fileName().isEmpty());
        QVERIFY(!editor.fileChangedOnDisk());
    }

    // The window keeps a copy of its unsaved document a few seconds after the last change, in
    // the state folder only, and drops it at the save.
    void windowKeepsACopyUntilSaved()
    {
        QTemporaryDir folder;
        ScriptedPrompt prompt;
        QVERIFY(ShowTestForms(StoredFormOptions()));
        AddLabel(10, 10, 60, 20, 0, QStringLiteral("Unsaved"));
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(stateFolder()).filter(QStringLiteral(".kvf")).size() == 1, 15000);
        const QString copy = QDir(stateFolder()).filePath(filesIn(stateFolder()).filter(QStringLiteral(".kvf")).at(0));
        QVERIFY(contentOf(copy).contains("\"Unsaved\""));
        // Undo back to the saved state: the copy goes too.
        frmMain->tbtnUndoClick();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(copy), 15000);
        frmMain->tbtnRedoClick();
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(stateFolder()).filter(QStringLiteral(".kvf")).size() == 1, 15000);
        const QString path = folder.filePath(QStringLiteral("saved.kvf"));
        prompt.files << path;
        frmMain->tbtnSaveClick();
        QVERIFY(frmMain->Saved());
        QVERIFY(filesIn(stateFolder()).isEmpty());
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("saved.kvf")});
        QVERIFY(prompt.questions().isEmpty());
    }

    // At the start each copy left behind is offered with its time: Yes restores it unsaved under
    // its file name, No removes it, Cancel keeps it for the next start.
    void startOffersTheCopy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("restore") << int(mrYes);
        QTest::newRow("decline") << int(mrNo);
        QTest::newRow("later") << int(mrCancel);
    }
    void startOffersTheCopy()
    {
        QFETCH(int, answer);
        {
            RecoveryStore left;
            left.write(kMask, QStringLiteral("/data/masks/address.kvf"), FileFingerprint());
        }
        const QDateTime written =
            QFileInfo(QDir(stateFolder()).filePath(filesIn(stateFolder()).filter(QStringLiteral(".kvf")).at(0)))
                .lastModified();
        ScriptedPrompt prompt;
        prompt.answers << answer;
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QCOMPARE(prompt.questions().size(), 1);
        const QString question = prompt.questions().at(0);
        QVERIFY2(question.contains(QStringLiteral("/data/masks/address.kvf")), qPrintable(question));
        QVERIFY2(question.contains(written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))), qPrintable(question));
        const QStringList copies = filesIn(stateFolder()).filter(QStringLiteral(".kvf"));
        switch (answer) {
        case mrYes:
            QCOMPARE(frmMain->document().form().caption, QStringLiteral("Mine"));
            QCOMPARE(frmMain->document().count(), 1);
            QCOMPARE(frmMain->FileName(), QStringLiteral("/data/masks/address.kvf"));
            QVERIFY(!frmMain->Saved());
            // The window keeps it as its own copy now.
            QCOMPARE(copies.size(), 1);
            break;
        case mrNo:
            QVERIFY(filesIn(stateFolder()).isEmpty());
            QCOMPARE(frmMain->document().count(), 0);
            break;
        default:
            QCOMPARE(copies.size(), 1);
            QCOMPARE(frmMain->document().count(), 0);
            break;
        }
        // Nothing was ever written beside the document.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/data/masks")));
    }

    // A copy keeps the document's file as an absolute path and what the file was: restored in
    // another folder that holds a file of the same name, the work goes to its own file, and a
    // save over that file once it has changed asks first.
    void restoreGoesToItsOwnFile_data()
    {
        QTest::addColumn<bool>("changedSince");
        QTest::newRow("file as it was") << false;
        QTest::newRow("file changed since") << true;
    }

    void restoreGoesToItsOwnFile()
    {
        QFETCH(bool, changedSince);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("a")) && QDir(root.path()).mkpath(QStringLiteral("b")));
        const QString own = root.filePath(QStringLiteral("a/r.kvf")), other = root.filePath(QStringLiteral("b/r.kvf"));
        writeFile(own, kMask);
        writeFile(other, kTheirs);
        const QString started = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
        QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("a"))));
        {
            // An editor started in a with the relative name, its copy left behind by a crash.
            MaskEditor editor;
            editor.open(QStringLiteral("r.kvf"), false);
            editor.editForm([&] {
                FormValues form = editor.document().form();
                form.caption = QStringLiteral("Work");
                return form;
            }(), QStringLiteral("Edit"));
            RecoveryStore crashed;
            crashed.write(editor.maskBytes(), editor.fileName(), editor.fileOnDiskWas());
        }
        QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("b"))));
        if (changedSince)
            writeFile(own, kTheirs);
        const QByteArray ownBefore = contentOf(own);
        ScriptedPrompt prompt;
        prompt.answers << mrYes << mrNo;
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QCOMPARE(prompt.questions().size(), 1);
        QVERIFY2(prompt.questions().at(0).contains(own), qPrintable(prompt.questions().at(0)));
        QCOMPARE(prompt.questions().at(0).contains(QStringLiteral("has changed since")), changedSince);
        QCOMPARE(frmMain->FileName(), own);
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("Work"));
        frmMain->tbtnSaveClick();
        QCOMPARE(contentOf(other), kTheirs);
        if (changedSince) {
            // Asked, and No leaves the file as another program made it.
            QCOMPARE(prompt.questions().size(), 2);
            QVERIFY(prompt.questions().at(1).contains(QStringLiteral("changed by another program")));
            QCOMPARE(contentOf(own), ownBefore);
            QVERIFY(!frmMain->Saved());
        } else {
            QCOMPARE(prompt.questions().size(), 1);
            QVERIFY(contentOf(own).contains("\"Work\""));
            QVERIFY(frmMain->Saved());
        }
    }

    // A copy of a mask without items is still unsaved work once restored: closing the window
    // asks, and No keeps it open. Also a copy that holds just what a new mask holds: what makes
    // it unsaved is the restore, not what it differs in.
    void restoredEmptyMaskIsUnsaved_data()
    {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width"); // pixels
        QTest::newRow("a caption and size of its own")
            << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 100, 50\r\nCAPTION \"Empty\"\r\nBEGIN\r\nEND\r\n")
            << QStringLiteral("Empty") << 200;
        QTest::newRow("as a new mask is")
            << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                          "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                          "CAPTION \"New KVF\"\r\nFONT 8, \"MS Sans Serif\"\r\nBEGIN\r\nEND\r\n")
            << QStringLiteral("New KVF") << 400;
    }

    void restoredEmptyMaskIsUnsaved()
    {
        QFETCH(QByteArray, copy);
        QFETCH(QString, caption);
        QFETCH(int, width);
        {
            RecoveryStore left;
            left.write(copy, QString(), FileFingerprint());
        }
        ScriptedPrompt prompt;
        prompt.answers << mrYes;
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QCOMPARE(prompt.questions().size(), 1);
        QCOMPARE(frmMain->document().form().caption, caption);
        QCOMPARE(frmMain->document().form().width, width);
        QCOMPARE(frmMain->document().count(), 0);
        QVERIFY(!frmMain->Saved());
        // Closing asks; No keeps the window and the work.
        prompt.answers << mrNo;
        QVERIFY(!frmMain->close());
        QCOMPARE(prompt.questions().size(), 2);
        QVERIFY(frmMain->isVisible());
        QVERIFY(!frmMain->Saved());
    }

    // Two processes on one file: the other one saves it after this window read it; this
    // window's Save asks first, and No leaves the other's file as it is.
    void saveAsksBeforeOverwritingAnotherWrite()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("shared.kvf"));
        const QString theirs = folder.filePath(QStringLiteral("theirs.kvf"));
        writeFile(path, kMask);
        writeFile(theirs, kTheirs);
        ScriptedPrompt prompt;
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(path);
        AddLabel(10, 40, 60, 20, 0, QStringLiteral("Mine too"));
        // Our own save, and a write of the same bytes, ask nothing.
        frmMain->tbtnSaveClick();
        const QByteArray ours = contentOf(path);
        writeFile(path, ours);
        AddLabel(10, 60, 60, 20, 0, QStringLiteral("And this"));
        frmMain->tbtnSaveClick();
        QVERIFY(prompt.questions().isEmpty());
        QVERIFY(frmMain->Saved());

        otherProgramWrites(theirs, path);
        const QByteArray written = contentOf(path);
        QVERIFY(written.contains("THEIRS"));
        AddLabel(10, 80, 60, 20, 0, QStringLiteral("Last"));
        prompt.answers << mrNo;
        frmMain->tbtnSaveClick();
        QCOMPARE(prompt.questions().size(), 1);
        QVERIFY(prompt.questions().at(0).contains(QStringLiteral("changed by another program")));
        QCOMPARE(prompt.boxes.at(0).defaultButton, int(mrNo));
        QCOMPARE(contentOf(path), written);
        QVERIFY(!frmMain->Saved());
        // Asked again at the next save; Yes writes ours.
        prompt.answers << mrYes;
        frmMain->tbtnSaveClick();
        QCOMPARE(prompt.questions().size(), 2);
        QVERIFY(frmMain->Saved());
        QVERIFY(contentOf(path).contains("\"Last\""));
        QVERIFY(!contentOf(path).contains("THEIRS"));
    }

    // A write by another process while the window is open is noticed when the window is active:
    // Yes reads the file again; with changes of its own the window asks again before dropping
    // them; each change is asked about once.
    void activeWindowNoticesAnotherWrite_data()
    {
        QTest::addColumn<bool>("ownChanges");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("saved, reload") << false << QList<int>{mrYes} << true;
        QTest::newRow("saved, keep") << false << QList<int>{mrNo} << false;
        QTest::newRow("unsaved, reload, drop changes") << true << QList<int>{mrYes, mrYes} << true;
        QTest::newRow("unsaved, reload, keep changes") << true << QList<int>{mrYes, mrNo} << false;
    }
    void activeWindowNoticesAnotherWrite()
    {
        QFETCH(bool, ownChanges);
        QFETCH(QList<int>, answers);
        QFETCH(bool, reloaded);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("open.kvf"));
        const QString theirs = folder.filePath(QStringLiteral("theirs.kvf"));
        writeFile(path, kMask);
        writeFile(theirs, kTheirs);
        ScriptedPrompt prompt;
        QVERIFY(ShowTestForms());
        frmMain->OpenKVFFile(path);
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
        if (ownChanges)
            AddLabel(10, 40, 60, 20, 0, QStringLiteral("Own"));
        prompt.answers.append(answers);
        otherProgramWrites(theirs, path);
        QTRY_COMPARE_WITH_TIMEOUT(prompt.questions().size(), answers.size(), 10000);
        QCOMPARE(prompt.questions().at(0), QStringLiteral("The file was changed by another program. Reload it?"));
        QCOMPARE(frmMain->document().form().caption, reloaded ? QStringLiteral("Theirs") : QStringLiteral("Mine"));
        QCOMPARE(frmMain->Saved(), reloaded || !ownChanges);
        // Not asked again about the same change, also when the window is active anew.
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(frmMain, &activation);
        QTest::qWait(200);
        QCOMPARE(prompt.questions().size(), answers.size());
    }
};

KVF_TEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
