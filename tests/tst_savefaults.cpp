// Saving when the file system fails, as the user meets it through Save and Save As: every step
// of a save made to fail through the file layer's fault hook, a real file-size limit in a child
// process, and real failures of the folder and the target. After a failure the folder holds
// exactly what it held, byte for byte, the error box shows the expected text, and the
// document's state is as it was; at no moment is a file missing under its own name. A save
// keeps the file what it was (its other names, owner, attributes, the link it is reached by),
// and a save killed for real leaves nothing that the next save does not remove.
#include "testenv.h"

#include "AppWindows.h"
#include "Errors.h"
#include "MRUFileList.h"
#include "TextFile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every entry of a folder with the bytes of the regular files among them.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : entriesOf(folder)) {
        const QString path = QDir(folder).filePath(name);
        files.insert(name, QFileInfo(path).isFile() ? contentOf(path) : QByteArray("<not a file>"));
    }
    return files;
}

const QByteArray kPrevious = "KVF_FORM DIALOG DISCARDABLE  0, 0, 100, 50\r\nCAPTION \"Previous\"\r\n";
const QByteArray kOlder = "KVF_FORM DIALOG DISCARDABLE  0, 0, 100, 50\r\nCAPTION \"Older\"\r\n";
const QByteArray kOther = "KVF_FORM DIALOG DISCARDABLE  0, 0, 100, 50\r\nCAPTION \"Other\"\r\n";
const QByteArray kOtherOlder = "KVF_FORM DIALOG DISCARDABLE  0, 0, 100, 50\r\nCAPTION \"Other, older\"\r\n";

// How a save is started: Save of a document that has a file name, Save As to a new name, or
// Save As over an existing file.
enum Command { Save, SaveAsNew, SaveAsExisting };

// Write occurrences that depend on how many writes the document takes.
constexpr int kMiddleWrite = -1;
constexpr int kLastWrite = -2;

// The permissions of the files that are saved over; the saved file and its backup keep them.
constexpr mode_t kMode = 0640;

int modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The file's number on its file system: the same after a write in place, another after the file
// was replaced.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The message of the error a save raises, or "saved".
QString saveResult(const QString &fileName, const QByteArray &bytes, bool makeBackup)
{
    try {
        SaveTextFile(fileName, bytes, makeBackup);
        return QStringLiteral("saved");
    } catch (const EInOutError &e) {
        return e.Message;
    }
}

// What the .BAK copy of the saved file holds after a save that succeeded.
enum class Backup { None, Previous, KeptOlder };

// A big document in a fresh editor, the way a person has it: a file name, unsaved changes,
// files in the recent-files list.
class Session
{
public:
    QTemporaryDir dir;
    QString form, other, fresh;
    QStringList recent;
    ScriptedPrompt prompt;

    explicit Session(bool makeBak)
    {
        form = dir.filePath(QStringLiteral("form.kvf"));
        other = dir.filePath(QStringLiteral("other.kvf"));
        fresh = dir.filePath(QStringLiteral("fresh.kvf"));
        writeFile(form, kPrevious);
        writeFile(form + QStringLiteral(".BAK"), kOlder);
        writeFile(other, kOther);
        writeFile(other + QStringLiteral(".BAK"), kOtherOlder);
        for (const QString &path : {form, other})
            ::chmod(QFile::encodeName(path).constData(), kMode);

        TMainOptions options;
        options.persistent = false;
        options.registerFileType = false;
        CreateForms(options);
        frmMain->FormActivate();
        frmMain->MakeBAK = makeBak;
        ChangeForm([](FormValues &f) { f.caption = QStringLiteral("Address"); });
        AddLabel(8, 8, 76, 20, 0, QStringLiteral("Street"));
        AddEdit(88, 8, 152, 20, QStringLiteral("STREET"), false);
        // Several writes' worth, so that the first, a middle and the last write differ.
        ChangeForm([](FormValues &f) { f.notes << QString(200000, QLatin1Char('n')); });
        frmMain->editor().setFileName(form);
        frmMain->editor().markUnsaved();
        frmMain->MRUFileList->AddItem(dir.filePath(QStringLiteral("b.kvf")));
        frmMain->MRUFileList->AddItem(dir.filePath(QStringLiteral("a.kvf")));
        recent = frmMain->MRUFileList->Items;
    }

    ~Session()
    {
        SetFileFaultHook({});
        DestroyForms();
    }

    // The file the command writes to.
    QString target(Command command) const
    {
        return command == Save ? form : command == SaveAsNew ? fresh : other;
    }

    // Runs the command as the menu does; Save As gets the target from its file dialog.
    void run(Command command)
    {
        frmMain->tmrMainTimer();
        if (command == Save) {
            QVERIFY(frmMain->Action(QStringLiteral("optSave"))->isEnabled());
            frmMain->Action(QStringLiteral("optSave"))->trigger();
            return;
        }
        prompt.files << target(command);
        // Save As over another file asks first; Yes goes on.
        if (command == SaveAsExisting)
            prompt.answers << mrYes;
        frmMain->Action(QStringLiteral("optSaveAs1"))->trigger();
        QVERIFY(prompt.files.isEmpty());
        QVERIFY(prompt.answers.isEmpty());
    }
};

// The bytes the session's document saves to, and how many writes that takes.
QPair<QByteArray, int> documentBytes()
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("scratch.kvf"));
    auto writes = std::make_shared<int>(0);
    SetFileFaultHook([writes](FileStep step) {
        if (step == FileStep::Write)
            ++*writes;
        return 0;
    });
    SaveKVFFile(path);
    SetFileFaultHook({});
    return {contentOf(path), *writes};
}

// A hook that fails one run of one step and, before every step, looks at the files that
// must never be missing: each holds one of the contents it may have at that moment.
struct Watch
{
    FileStep failing;
    int occurrence;
    int err;
    QMap<QString, QList<QByteArray>> allowed;
    QStringList violations;
    int runs = 0;

    int check(FileStep step)
    {
        for (auto it = allowed.cbegin(); it != allowed.cend(); ++it) {
            const QByteArray now = contentOf(it.key());
            if (!it.value().contains(now))
                violations << QStringLiteral("%1 at step %2: %3").arg(it.key()).arg(int(step)).arg(QString::fromLatin1(now.left(60)));
        }
        return step == failing && ++runs == occurrence ? err : 0;
    }
};

void installWatch(const std::shared_ptr<Watch> &watch)
{
    SetFileFaultHook([watch](FileStep step) { return watch->check(step); });
}

const char *commandName(Command command)
{
    return command == Save ? "Save" : command == SaveAsNew ? "Save As, new name" : "Save As, existing file";
}

// Sets a file-size limit for the process it runs in (a child, between fork and exec).
void limitFileSize(rlim_t bytes)
{
    const struct rlimit limit = {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // A write beyond the limit then fails with EFBIG instead of ending the process.
    ::signal(SIGXFSZ, SIG_IGN);
}

// A layout file of many items, a few hundred kilobytes when written.
QByteArray bigLayout()
{
    QByteArray text = "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nCAPTION \"Big\"\r\nBEGIN\r\n";
    for (int i = 0; i < 4000; ++i)
        text += "  LTEXT     \"Label number " + QByteArray::number(i) + "\",ID_STATIC,9,15,37,10\r\n";
    return text + "END\r\n";
}

constexpr rlim_t kSizeLimit = 64 * 1024;

// A mask of many labels, megabytes when written.
QByteArray largeLayout()
{
    QByteArray text = "KVF_FORM DIALOG DISCARDABLE  0, 0, 400, 300\r\nBEGIN\r\n";
    for (int i = 0; i < 50000; ++i)
        text += "  LTEXT     \"Label number " + QByteArray::number(i) + "\",ID_STATIC," + QByteArray::number(i % 400) +
                "," + QByteArray::number(i % 300) + ",37,10\r\n";
    return text + "END\r\n";
}

// A save of bytes to target in a forked child that stops for good at the given run of a step,
// once the parent has been told; the parent ends it. Returns the child's process id.
pid_t startStoppedSave(const QString &target, const QByteArray &bytes, FileStep stopAt, int occurrence)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        int runs = 0;
        SetFileFaultHook([&](FileStep step) {
            if (step == stopAt && ++runs == occurrence) {
                if (::write(channel[1], "s", 1) != 1)
                    ::_exit(2);
                for (;;)
                    ::pause();
            }
            return 0;
        });
        SaveTextFile(target, bytes, true);
        ::_exit(1);
    }
    ::close(channel[1]);
    char stopped = 0;
    const bool told = child > 0 && ::read(channel[0], &stopped, 1) == 1;
    ::close(channel[0]);
    return told ? child : -1;
}

// Ends the child for real, as a crash or a kill -9 would.
bool killChild(pid_t child)
{
    int status = 0;
    return ::kill(child, SIGKILL) == 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// The entries of a folder that are temporary files of the saves of the file name.
QStringList temporariesOf(const QString &folder, const QString &name)
{
    return entriesOf(folder).filter(QRegularExpression(QStringLiteral("^\\.%1\\.kvfedit-[A-Za-z0-9]{6}(\\.BAK)?$")
                                                           .arg(QRegularExpression::escape(name))));
}

// A folder in which no new file can be made while this lives: it loses its write permission.
// Root passes over permissions, so a test running as root saves as the user nobody, who is
// given the files that are to be written.
class FolderWithoutNewFiles
{
public:
    static constexpr uid_t kNobody = 65534;

    FolderWithoutNewFiles(const QString &folder, const QStringList &writable) : m_folder(QFile::encodeName(folder))
    {
        m_root = ::geteuid() == 0;
        for (const QString &file : writable)
            if (m_root && ::chown(QFile::encodeName(file).constData(), kNobody, gid_t(-1)) != 0)
                qWarning("chown failed");
        ::chmod(m_folder.constData(), 0555);
    }

    ~FolderWithoutNewFiles() { ::chmod(m_folder.constData(), 0700); }

    FolderWithoutNewFiles(const FolderWithoutNewFiles &) = delete;
    FolderWithoutNewFiles &operator=(const FolderWithoutNewFiles &) = delete;

    // Runs call with the rights the save has.
    template <class Call>
    void run(Call call)
    {
        if (m_root && ::seteuid(kNobody) != 0)
            qFatal("cannot act as the user nobody");
        call();
        if (m_root && ::seteuid(0) != 0)
            qFatal("cannot act as root again");
    }

    // For a forked child that saves: takes the rights for good.
    void becomeUser()
    {
        if (m_root && ::setuid(kNobody) != 0)
            ::_exit(3);
    }

    // True when a new file cannot be made there with the rights the save has.
    bool refusesNewFiles()
    {
        bool refused = false;
        run([&] {
            const QByteArray probe = m_folder + "/probe";
            const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            refused = fd < 0 && (errno == EACCES || errno == EPERM);
            if (fd >= 0) {
                ::close(fd);
                ::unlink(probe.constData());
            }
        });
        return refused;
    }

private:
    QByteArray m_folder;
    bool m_root = false;
};

// Saves bytes to target in a forked child that runs prepare, then lives under the file-size
// limit; report is what the save said ("saved", or the error's message and number).
void saveUnderSizeLimit(const QString &target, const QByteArray &bytes, const std::function<void()> &prepare,
                        QByteArray &report)
{
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(channel[0]);
        prepare();
        limitFileSize(kSizeLimit);
        QByteArray said = "saved";
        try {
            SaveTextFile(target, bytes, true);
        } catch (const EInOutError &e) {
            said = e.Message.toUtf8() + ' ' + QByteArray::number(e.ErrorCode);
        }
        const ssize_t written = ::write(channel[1], said.constData(), size_t(said.size()));
        ::_exit(written == said.size() ? 0 : 1);
    }
    ::close(channel[1]);
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetFileFaultHook({});
        if (frmMain)
            DestroyForms();
    }

    // ---- Injected failures ------------------------------------------------------------------

    void failingStep_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("makeBak");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("shown");

        const struct
        {
            const char *name;
            FileStep step;
            int occurrence;
            int err;
            const char *shown;
            bool newFileOnly; // an existing file is written in place instead (inPlace*)
        } points[] = {
            {"temporary file refused", FileStep::CreateTemp, 1, EACCES, "File access denied.", true},
            {"temporary file, read-only file system", FileStep::CreateTemp, 1, EROFS, "File access denied."},
            {"first write, disk full", FileStep::Write, 1, ENOSPC, "Disk write error."},
            {"middle write, device error", FileStep::Write, kMiddleWrite, EIO, "Disk write error."},
            {"last write, file too large", FileStep::Write, kLastWrite, EFBIG, "Disk write error."},
            {"last write, quota exceeded", FileStep::Write, kLastWrite, EDQUOT, "Disk write error."},
            {"flush", FileStep::Flush, 1, EIO, "Disk write error."},
            {"replacing the file", FileStep::Commit, 1, EIO, "Disk write error."},
            {"replacing the file, error without text", FileStep::Commit, 1, EXDEV, "I/O error 18."},
        };
        for (const Command command : {Save, SaveAsNew, SaveAsExisting})
            for (const bool makeBak : {true, false})
                for (const auto &point : points)
                    if (!point.newFileOnly || command == SaveAsNew)
                        QTest::addRow("%s, %s, %s", commandName(command), makeBak ? ".BAK on" : ".BAK off", point.name)
                        << int(command) << makeBak << int(point.step) << point.occurrence << point.err
                        << QString::fromLatin1(point.shown);
    }

    void failingStep()
    {
        QFETCH(int, command);
        QFETCH(bool, makeBak);
        QFETCH(int, step);
        QFETCH(int, occurrence);
        QFETCH(int, err);
        QFETCH(QString, shown);
        Session session(makeBak);
        const auto [bytes, writes] = documentBytes();
        QVERIFY2(writes >= 3, "the document takes a first, a middle and a last write");
        if (occurrence == kMiddleWrite)
            occurrence = (writes + 1) / 2;
        else if (occurrence == kLastWrite)
            occurrence = writes;
        const QString target = session.target(Command(command));
        const auto before = snapshot(session.dir.path());

        auto watch = std::make_shared<Watch>(Watch{FileStep(step), occurrence, err, {}, {}});
        for (const QString &name : before.keys())
            watch->allowed.insert(session.dir.filePath(name), {before.value(name)});
        if (!before.contains(QFileInfo(target).fileName()))
            watch->allowed.insert(target, {QByteArray("<missing>")});
        installWatch(watch);
        session.run(Command(command));

        QCOMPARE(watch->runs, occurrence);
        QCOMPARE(watch->violations, QStringList());
        QCOMPARE(session.prompt.errors(), QStringList{shown});
        QCOMPARE(session.prompt.boxes.constLast().caption, QStringLiteral("KVF Editor"));
        QCOMPARE(session.prompt.boxes.constLast().icon, MsgIcon::Error);
        // The folder holds what it held: no temporary file, no copy, every file unchanged.
        QCOMPARE(snapshot(session.dir.path()), before);
        QCOMPARE(frmMain->Saved(), false);
        QCOMPARE(frmMain->FileName(), session.form);
        QCOMPARE(frmMain->MRUFileList->Items, session.recent);
    }

    // Steps whose failure the save gets past: an interrupted write is repeated, a file system
    // that cannot flush is written all the same, and a backup that cannot be made is not
    // reported. The file is replaced at once and whole, and an older backup is never lost.
    void saveGoesOn_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("backup");

        const struct
        {
            const char *name;
            FileStep step;
            int occurrence;
            int err;
            Backup backup;
        } cases[] = {
            {"interrupted write", FileStep::Write, 1, EINTR, Backup::Previous},
            {"flush not supported", FileStep::Flush, 1, EINVAL, Backup::Previous},
            {"backup refused", FileStep::Backup, 1, EACCES, Backup::KeptOlder},
            {"backup, disk full", FileStep::Backup, 1, ENOSPC, Backup::KeptOlder},
            {"backup, no hard links on the file system", FileStep::Backup, 1, EPERM, Backup::Previous},
            {"backup cannot take its name", FileStep::Backup, 2, EACCES, Backup::KeptOlder},
        };
        for (const Command command : {Save, SaveAsExisting})
            for (const auto &c : cases)
                QTest::addRow("%s, %s", commandName(command), c.name)
                    << int(command) << int(c.step) << c.occurrence << c.err << int(c.backup);
        QTest::addRow("Save As, new name, backup refused")
            << int(SaveAsNew) << int(FileStep::Backup) << 1 << EACCES << int(Backup::None);
    }

    void saveGoesOn()
    {
        QFETCH(int, command);
        QFETCH(int, step);
        QFETCH(int, occurrence);
        QFETCH(int, err);
        QFETCH(int, backup);
        Session session(true);
        const QByteArray bytes = documentBytes().first;
        const QString target = session.target(Command(command));
        const QString backupName = target + QStringLiteral(".BAK");
        const auto before = snapshot(session.dir.path());
        const QByteArray previous = before.value(QFileInfo(target).fileName(), "<missing>");
        const QByteArray older = before.value(QFileInfo(backupName).fileName(), "<missing>");

        auto watch = std::make_shared<Watch>(Watch{FileStep(step), occurrence, err, {}, {}});
        watch->allowed.insert(target, {previous, bytes});
        watch->allowed.insert(backupName, {older, previous});
        installWatch(watch);
        session.run(Command(command));

        QCOMPARE(watch->violations, QStringList());
        QCOMPARE(session.prompt.errors(), QStringList());
        QCOMPARE(contentOf(target), bytes);
        const QByteArray expectedBackup = backup == int(Backup::Previous)    ? previous
                                          : backup == int(Backup::KeptOlder) ? older
                                                                             : QByteArray("<missing>");
        QCOMPARE(contentOf(backupName), expectedBackup);
        if (command != SaveAsNew)
            QCOMPARE(modeOf(target), int(kMode));
        if (backup == int(Backup::Previous))
            QCOMPARE(modeOf(backupName), int(kMode));
        // Nothing else appeared or changed in the folder.
        auto expected = before;
        expected.insert(QFileInfo(target).fileName(), bytes);
        if (backup != int(Backup::None))
            expected.insert(QFileInfo(backupName).fileName(), expectedBackup);
        QCOMPARE(snapshot(session.dir.path()), expected);
        QCOMPARE(frmMain->Saved(), true);
        QCOMPARE(frmMain->FileName(), target);
        QStringList recent = session.recent;
        if (command != Save)
            recent.prepend(target);
        QCOMPARE(frmMain->MRUFileList->Items, recent);
    }

    // ---- Writing in place -------------------------------------------------------------------

    // A folder that takes no new file (every temporary file refused), or one whose sticky bit
    // lets the file be written but not replaced: the file is written where it is, keeps its
    // permissions, and the save succeeds. The backup is a copy where the folder allows one.
    void inPlace_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("makeBak");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("backup");
        for (const Command command : {Save, SaveAsExisting})
            for (const bool makeBak : {true, false}) {
                const char *bak = makeBak ? ".BAK on" : ".BAK off";
                QTest::addRow("%s, %s, no new file in the folder", commandName(command), bak)
                    << int(command) << makeBak << int(FileStep::CreateTemp) << EACCES << int(Backup::KeptOlder);
                QTest::addRow("%s, %s, no new file, not permitted", commandName(command), bak)
                    << int(command) << makeBak << int(FileStep::CreateTemp) << EPERM << int(Backup::KeptOlder);
                QTest::addRow("%s, %s, file may not be replaced", commandName(command), bak)
                    << int(command) << makeBak << int(FileStep::Commit) << EPERM
                    << int(makeBak ? Backup::Previous : Backup::KeptOlder);
            }
    }

    void inPlace()
    {
        QFETCH(int, command);
        QFETCH(bool, makeBak);
        QFETCH(int, step);
        QFETCH(int, err);
        QFETCH(int, backup);
        Session session(makeBak);
        const QByteArray bytes = documentBytes().first;
        const QString target = session.target(Command(command));
        const QString backupName = target + QStringLiteral(".BAK");
        const auto before = snapshot(session.dir.path());
        const QByteArray previous = before.value(QFileInfo(target).fileName());
        // No temporary file can be made at all; or the new version cannot take the file's name,
        // while the backup copy can take its own.
        int runs = 0;
        SetFileFaultHook([&](FileStep at) {
            return at == FileStep(step) && (at == FileStep::CreateTemp || ++runs == 1) ? err : 0;
        });
        session.run(Command(command));

        QCOMPARE(session.prompt.errors(), QStringList());
        QCOMPARE(contentOf(target), bytes);
        QCOMPARE(modeOf(target), int(kMode));
        auto expected = before;
        expected.insert(QFileInfo(target).fileName(), bytes);
        if (backup == int(Backup::Previous)) {
            expected.insert(QFileInfo(backupName).fileName(), previous);
            QCOMPARE(modeOf(backupName), int(kMode));
        }
        QCOMPARE(snapshot(session.dir.path()), expected);
        QCOMPARE(frmMain->Saved(), true);
        QCOMPARE(frmMain->FileName(), target);
    }

    // Written in place, a shorter version leaves nothing of the longer previous one behind.
    void inPlaceShorter()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(target, bigLayout());
        SetFileFaultHook([](FileStep step) { return step == FileStep::CreateTemp ? EACCES : 0; });
        SaveTextFile(target, kPrevious, true);
        SetFileFaultHook({});
        QCOMPARE(contentOf(target), kPrevious);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("form.kvf")});
    }

    // A write in place that fails puts the previous content back: the folder holds what it
    // held, byte for byte, the user reads the error, the document stays unsaved.
    void inPlaceFails_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("shown");
        const struct
        {
            const char *name;
            FileStep step;
            int occurrence;
            int err;
            const char *shown;
        } points[] = {
            {"opening the file", FileStep::OpenInPlace, 1, EACCES, "File access denied."},
            {"reading the previous content", FileStep::Read, 1, EIO, "Disk read error."},
            {"first write, disk full", FileStep::Write, 1, ENOSPC, "Disk write error."},
            {"middle write, device error", FileStep::Write, kMiddleWrite, EIO, "Disk write error."},
            {"last write, file too large", FileStep::Write, kLastWrite, EFBIG, "Disk write error."},
            {"cutting the rest", FileStep::Truncate, 1, EIO, "Disk write error."},
            {"flush", FileStep::Flush, 1, EIO, "Disk write error."},
        };
        for (const Command command : {Save, SaveAsExisting})
            for (const auto &point : points)
                QTest::addRow("%s, %s", commandName(command), point.name)
                    << int(command) << int(point.step) << point.occurrence << point.err << QString::fromLatin1(point.shown);
    }

    void inPlaceFails()
    {
        QFETCH(int, command);
        QFETCH(int, step);
        QFETCH(int, occurrence);
        QFETCH(int, err);
        QFETCH(QString, shown);
        for (const bool makeBak : {true, false}) {
            Session session(makeBak);
            const int writes = documentBytes().second;
            if (occurrence == kMiddleWrite)
                occurrence = (writes + 1) / 2;
            else if (occurrence == kLastWrite)
                occurrence = writes;
            const QString target = session.target(Command(command));
            const auto before = snapshot(session.dir.path());
            int runs = 0;
            SetFileFaultHook([&](FileStep at) {
                if (at == FileStep::CreateTemp)
                    return EACCES;
                return at == FileStep(step) && ++runs == occurrence ? err : 0;
            });
            session.run(Command(command));

            QVERIFY(runs >= occurrence);
            QCOMPARE(session.prompt.errors(), QStringList{shown});
            QCOMPARE(snapshot(session.dir.path()), before);
            QCOMPARE(modeOf(target), int(kMode));
            QCOMPARE(frmMain->Saved(), false);
            QCOMPARE(frmMain->FileName(), session.form);
            QCOMPARE(frmMain->MRUFileList->Items, session.recent);
        }
    }

    // A real folder where no new file can be made, with a file in it that can be written: the
    // save goes through, with and without .BAK copies, and the folder gets nothing new.
    void folderWithoutNewFiles_data()
    {
        QTest::addColumn<bool>("makeBak");
        QTest::newRow(".BAK on") << true;
        QTest::newRow(".BAK off") << false;
    }

    void folderWithoutNewFiles()
    {
        QFETCH(bool, makeBak);
        Session session(makeBak);
        const QByteArray bytes = documentBytes().first;
        const auto before = snapshot(session.dir.path());
        {
            FolderWithoutNewFiles folder(session.dir.path(), {session.form});
            QVERIFY2(folder.refusesNewFiles(), "the folder takes no new file");
            folder.run([&] { session.run(Save); });
        }
        QCOMPARE(session.prompt.errors(), QStringList());
        QCOMPARE(contentOf(session.form), bytes);
        QCOMPARE(modeOf(session.form), int(kMode));
        auto expected = before;
        expected.insert(QStringLiteral("form.kvf"), bytes);
        QCOMPARE(snapshot(session.dir.path()), expected);
        QCOMPARE(frmMain->Saved(), true);
    }

    // The same folder and a file-size limit smaller than the new content, in a forked child: the
    // write in place fails for real, and the previous content is back.
    void folderWithoutNewFilesAndSizeLimit()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(target, kPrevious);
        writeFile(target + QStringLiteral(".BAK"), kOlder);
        const auto before = snapshot(dir.path());
        const QByteArray bytes = bigLayout();
        FolderWithoutNewFiles folder(dir.path(), {target});
        QVERIFY2(folder.refusesNewFiles(), "the folder takes no new file");

        QByteArray report;
        saveUnderSizeLimit(target, bytes, [&] { folder.becomeUser(); }, report);
        QCOMPARE(report, "Disk write error " + QByteArray::number(EFBIG));
        QCOMPARE(snapshot(dir.path()), before);
    }


    // ---- Keeping the file what it was -------------------------------------------------------

    // A file with a second name is one file: the save writes it in place, so that both names
    // show the new version; a write that fails there puts the previous content back under both.
    void hardLink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        const QString second = dir.filePath(QStringLiteral("second name.kvf"));
        writeFile(target, kPrevious);
        ::chmod(QFile::encodeName(target).constData(), kMode);
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData()), 0);
        const ino_t inode = inodeOf(target);
        const QByteArray bytes = bigLayout();

        QCOMPARE(saveResult(target, bytes, true), QStringLiteral("saved"));
        QCOMPARE(contentOf(second), bytes);
        QCOMPARE(inodeOf(target), inode);
        QCOMPARE(inodeOf(second), inode);
        QCOMPARE(modeOf(target), int(kMode));
        QCOMPARE(contentOf(target + QStringLiteral(".BAK")), kPrevious);
        const QStringList entries{QStringLiteral("form.kvf"), QStringLiteral("form.kvf.BAK"),
                                  QStringLiteral("second name.kvf")};
        QCOMPARE(entriesOf(dir.path()), entries);

        int writes = 0;
        SetFileFaultHook([&](FileStep step) { return step == FileStep::Write && ++writes == 2 ? ENOSPC : 0; });
        QCOMPARE(saveResult(second, kOther + bytes, false), QStringLiteral("Disk write error"));
        SetFileFaultHook({});
        QCOMPARE(contentOf(target), bytes);
        QCOMPARE(contentOf(second), bytes);
        QCOMPARE(inodeOf(second), inode);
        QCOMPARE(entriesOf(dir.path()), entries);
    }

    // The owner and group of a file stay; only root can give a file to another user, so this
    // runs where the tests run as root (as in CI).
    void ownerAndGroup()
    {
        if (::geteuid() != 0)
            QSKIP("only root can give the file to another user");
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(target, kPrevious);
        const QByteArray path = QFile::encodeName(target);
        QCOMPARE(::chown(path.constData(), 12345, 23456), 0);
        // Set after the owner: a change of owner clears the set-group-ID bit.
        QCOMPARE(::chmod(path.constData(), 02640), 0);
        const ino_t inode = inodeOf(target);

        QCOMPARE(saveResult(target, bigLayout(), true), QStringLiteral("saved"));
        QCOMPARE(contentOf(target), bigLayout());
        struct stat info {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        QCOMPARE(info.st_uid, uid_t(12345));
        QCOMPARE(info.st_gid, gid_t(23456));
        QCOMPARE(int(info.st_mode & 07777), 02640);
        // Replaced, not written in place: the previous version is the backup.
        QVERIFY(info.st_ino != inode);
        QCOMPARE(inodeOf(target + QStringLiteral(".BAK")), inode);
    }

    // Where a new file cannot be given the file's owner and group, the file is written in place
    // and keeps them; its backup is a copy.
    void ownerCannotBeKept()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(target, kPrevious);
        ::chmod(QFile::encodeName(target).constData(), kMode);
        const ino_t inode = inodeOf(target);
        SetFileFaultHook([](FileStep step) { return step == FileStep::KeepOwner ? EPERM : 0; });
        QCOMPARE(saveResult(target, bigLayout(), true), QStringLiteral("saved"));
        SetFileFaultHook({});
        QCOMPARE(contentOf(target), bigLayout());
        QCOMPARE(inodeOf(target), inode);
        QCOMPARE(modeOf(target), int(kMode));
        QCOMPARE(contentOf(target + QStringLiteral(".BAK")), kPrevious);
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("form.kvf"), QStringLiteral("form.kvf.BAK")}));
    }

    // Extended attributes (here a user's own, binary value included) stay with the file.
    void extendedAttributes()
    {
        const QByteArray value("scanned\0by hand", 15);
        std::optional<QTemporaryDir> dir;
        QString target;
        // The temporary folder may be on a file system without them; the build folder is tried
        // next.
        for (const QString &base : {QDir::tempPath(), QDir::currentPath()}) {
            dir.emplace(base + QStringLiteral("/kvf-xattr-XXXXXX"));
            target = dir->filePath(QStringLiteral("form.kvf"));
            writeFile(target, kPrevious);
            if (::setxattr(QFile::encodeName(target).constData(), "user.kvf.origin", value.constData(),
                           size_t(value.size()), 0) == 0)
                break;
            dir.reset();
        }
        if (!dir)
            QSKIP("neither the temporary folder nor the build folder takes user.* extended attributes");

        QCOMPARE(saveResult(target, bigLayout(), false), QStringLiteral("saved"));
        QCOMPARE(contentOf(target), bigLayout());
        char read[64] = {};
        const ssize_t size = ::getxattr(QFile::encodeName(target).constData(), "user.kvf.origin", read, sizeof read);
        QCOMPARE(QByteArray(read, int(qMax<ssize_t>(size, 0))), value);
    }

    // A link is followed to the file it points at, also when that file does not exist yet: the
    // link stays a link, the file gets the content, the backup goes beside the file.
    void symlinks_data()
    {
        QTest::addColumn<QStringList>("links"); // each "name -> target", the first is saved
        QTest::addColumn<QString>("file");      // the file that is written
        QTest::addColumn<bool>("existed");
        QTest::newRow("link to a file") << QStringList{"link.kvf -> form.kvf"} << "form.kvf" << true;
        QTest::newRow("dangling link") << QStringList{"link.kvf -> new.kvf"} << "new.kvf" << false;
        QTest::newRow("dangling link into another folder")
            << QStringList{"link.kvf -> sub/../sub/new.kvf"} << "sub/new.kvf" << false;
        QTest::newRow("chain of links, the last dangling")
            << QStringList{"a.kvf -> sub/b.kvf", "sub/b.kvf -> ../new.kvf"} << "new.kvf" << false;
        QTest::newRow("link to a link to a file")
            << QStringList{"a.kvf -> sub/b.kvf", "sub/b.kvf -> ../form.kvf"} << "form.kvf" << true;
    }

    void symlinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, file);
        QFETCH(bool, existed);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        writeFile(dir.filePath(QStringLiteral("form.kvf")), kPrevious);
        for (const QString &link : links) {
            const QStringList parts = link.split(QStringLiteral(" -> "));
            QCOMPARE(::symlink(QFile::encodeName(parts.at(1)).constData(),
                               QFile::encodeName(dir.filePath(parts.at(0))).constData()), 0);
        }
        const QString saved = dir.filePath(links.constFirst().section(QStringLiteral(" -> "), 0, 0));
        const QString written = dir.filePath(file);
        QCOMPARE(saveResult(saved, bigLayout(), true), QStringLiteral("saved"));
        QCOMPARE(contentOf(written), bigLayout());
        QCOMPARE(contentOf(written + QStringLiteral(".BAK")), existed ? kPrevious : QByteArray("<missing>"));
        for (const QString &link : links)
            QVERIFY2(QFileInfo(dir.filePath(link.section(QStringLiteral(" -> "), 0, 0))).isSymLink(), qPrintable(link));
        // Nothing is new but the file or its backup: "sub", form.kvf and the links were there.
        QCOMPARE(temporariesOf(QFileInfo(written).absolutePath(), QFileInfo(written).fileName()), QStringList());
        QCOMPARE(entriesOf(dir.filePath(QStringLiteral("sub"))).size() + entriesOf(dir.path()).size(),
                 links.size() + 3);
    }

    // File, Export picture makes a picture anew: never through a symbolic link at the chosen
    // name (the user reads why, the link and what it points at stay as they were), and the kind
    // chosen decides the file's ending.
    void exportedPictures_data()
    {
        QTest::addColumn<QString>("link");   // where a link at the chosen name points, or none
        QTest::addColumn<QString>("typed");  // the name typed into the file dialog
        QTest::addColumn<QString>("written");
        QTest::newRow("link to a file") << "form.kvf" << "shot.png" << "";
        QTest::newRow("dangling link") << "new.png" << "shot.png" << "";
        QTest::newRow("the other kind's ending") << "" << "shot.svg" << "shot.svg.png";
        QTest::newRow("no ending") << "" << "shot" << "shot.png";
    }
    void exportedPictures()
    {
        QFETCH(QString, link);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Session session(false);
        const QString chosen = session.dir.filePath(typed);
        if (!link.isEmpty())
            QCOMPARE(::symlink(QFile::encodeName(link).constData(), QFile::encodeName(chosen).constData()), 0);
        const QMap<QString, QByteArray> before = snapshot(session.dir.path());
        session.prompt.choices << QList<int>{0};
        session.prompt.files << chosen;
        frmMain->Action(QStringLiteral("optExportPicture"))->trigger();
        QCOMPARE(session.prompt.questions(), QStringList());
        if (written.isEmpty()) {
            QCOMPARE(session.prompt.errors().size(), 1);
            QVERIFY2(session.prompt.errors().constFirst().contains(QLatin1String("symbolic link")),
                     qPrintable(session.prompt.errors().constFirst()));
            QVERIFY(QFileInfo(chosen).isSymLink());
            QCOMPARE(snapshot(session.dir.path()), before);
        } else {
            QCOMPARE(session.prompt.errors(), QStringList());
            QVERIFY(!QImage(session.dir.filePath(written)).isNull());
            QVERIFY(!QFileInfo::exists(chosen) || chosen == session.dir.filePath(written));
        }
    }

    // A link into a folder that does not exist, and a loop of links: the user reads what is
    // wrong, and nothing is made.
    void symlinkFailures()
    {
        QTemporaryDir dir;
        const QString gone = dir.filePath(QStringLiteral("gone.kvf"));
        const QString loop = dir.filePath(QStringLiteral("loop.kvf"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing/form.kvf")), gone));
        QVERIFY(QFile::link(loop, loop));
        QCOMPARE(saveResult(gone, kPrevious, true), QStringLiteral("Path not found"));
        QCOMPARE(saveResult(loop, kPrevious, true), QStringLiteral("The path leads round in a circle of symbolic links"));
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("gone.kvf"), QStringLiteral("loop.kvf")}));
    }

    // ---- Files the program names ------------------------------------------------------------

    // The masks of an import are saved as new files only, or as new files that replace a
    // regular file of their name: never through a symbolic link (dangling or not), never over
    // another name of a file, never over what is not a regular file.
    void namedFiles_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("target"); // SaveTarget
        QTest::addColumn<QString>("result");
        const int newFile = int(SaveTarget::NewFile);
        const int regular = int(SaveTarget::NewOrRegularFile);
        QTest::newRow("new file, name free") << "free" << newFile << "saved";
        QTest::newRow("new file, a file there") << "file" << newFile << "The file exists";
        QTest::newRow("new file, a link to a file outside") << "link" << newFile << "The file exists";
        QTest::newRow("new file, a dangling link") << "dangling" << newFile << "The file exists";
        QTest::newRow("new file, a second name of a file outside") << "hard link" << newFile << "The file exists";
        QTest::newRow("new file, a folder") << "folder" << newFile << "The file exists";
        QTest::newRow("replace, name free") << "free" << regular << "saved";
        QTest::newRow("replace, a file there") << "file" << regular << "saved";
        QTest::newRow("replace, a link to a file outside")
            << "link" << regular << "The file is a symbolic link, which is not written through";
        QTest::newRow("replace, a dangling link")
            << "dangling" << regular << "The file is a symbolic link, which is not written through";
        QTest::newRow("replace, a second name of a file outside") << "hard link" << regular << "saved";
        QTest::newRow("replace, a folder") << "folder" << regular << "File access denied";
        QTest::newRow("replace, a named pipe") << "pipe" << regular << "File access denied";
    }

    void namedFiles()
    {
        QFETCH(QString, situation);
        QFETCH(int, target);
        QFETCH(QString, result);
        QTemporaryDir outside, dir;
        const QString outsideFile = outside.filePath(QStringLiteral("outside.kvf"));
        writeFile(outsideFile, kOther);
        const QString path = dir.filePath(QStringLiteral("mask.kvf"));
        const QByteArray name = QFile::encodeName(path);
        if (situation == QLatin1String("file"))
            writeFile(path, kPrevious);
        else if (situation == QLatin1String("link"))
            QCOMPARE(::symlink(QFile::encodeName(outsideFile).constData(), name.constData()), 0);
        else if (situation == QLatin1String("dangling"))
            QCOMPARE(::symlink(QFile::encodeName(outside.filePath(QStringLiteral("new.kvf"))).constData(), name.constData()), 0);
        else if (situation == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(outsideFile).constData(), name.constData()), 0);
        else if (situation == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mask.kvf")));
        else if (situation == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        const auto before = snapshot(dir.path());

        QString got;
        try {
            SaveTextFile(path, kOlder, true, SaveTarget(target));
            got = QStringLiteral("saved");
        } catch (const EInOutError &e) {
            got = e.Message;
        }
        QCOMPARE(got, result);
        // The file outside is as it was, and nothing came beside it.
        QCOMPARE(contentOf(outsideFile), kOther);
        QCOMPARE(entriesOf(outside.path()), QStringList{QStringLiteral("outside.kvf")});
        if (got != QLatin1String("saved")) {
            QCOMPARE(snapshot(dir.path()), before);
            return;
        }
        QCOMPARE(contentOf(path), kOlder);
        QVERIFY(!QFileInfo(path).isSymLink());
        // A file replaced leaves its backup; the new content came by a rename, never in place.
        QStringList expected{QStringLiteral("mask.kvf")};
        if (situation != QLatin1String("free"))
            expected << QStringLiteral("mask.kvf.BAK");
        QCOMPARE(entriesOf(dir.path()), expected);
        if (situation == QLatin1String("file"))
            QCOMPARE(contentOf(path + QStringLiteral(".BAK")), kPrevious);
    }

    // What comes to the name between the look at it and the rename is not written over: a file
    // that appears stays (a new file takes a name only where it is free, also on file systems
    // without the rename that replaces nothing, or without hard links), and a link that takes
    // the place of the file to be replaced is replaced itself, never followed.
    void namedFileRaces_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("appears"); // at the name, at the first step of the commit
        QTest::addColumn<QList<int>>("commitErrors"); // of the commit's steps, in turn
        QTest::addColumn<QString>("result");
        const int newFile = int(SaveTarget::NewFile);
        const QList<int> noRename{EINVAL}, noRenameNorLinks{EINVAL, EPERM};
        QTest::newRow("a file appears") << newFile << "file" << QList<int>() << "The file exists";
        QTest::newRow("a file appears, no such rename") << newFile << "file" << noRename << "The file exists";
        QTest::newRow("a file appears, no such rename, no hard links")
            << newFile << "file" << noRenameNorLinks << "The file exists";
        QTest::newRow("a link appears") << newFile << "link" << QList<int>() << "The file exists";
        QTest::newRow("a link appears, no such rename, no hard links")
            << newFile << "link" << noRenameNorLinks << "The file exists";
        QTest::newRow("name free, no such rename") << newFile << "" << noRename << "saved";
        QTest::newRow("name free, no such rename, no hard links") << newFile << "" << noRenameNorLinks << "saved";
        QTest::newRow("the file becomes a link")
            << int(SaveTarget::NewOrRegularFile) << "link" << QList<int>() << "saved";
    }

    void namedFileRaces()
    {
        QFETCH(int, target);
        QFETCH(QString, appears);
        QFETCH(QList<int>, commitErrors);
        QFETCH(QString, result);
        QTemporaryDir outside, dir;
        const QString outsideFile = outside.filePath(QStringLiteral("outside.kvf"));
        writeFile(outsideFile, kOther);
        const QString path = dir.filePath(QStringLiteral("mask.kvf"));
        const QByteArray name = QFile::encodeName(path);
        if (SaveTarget(target) == SaveTarget::NewOrRegularFile)
            writeFile(path, kPrevious);
        int commits = 0;
        SetFileFaultHook([&](FileStep step) {
            if (step != FileStep::Commit)
                return 0;
            if (commits == 0 && appears == QLatin1String("file")) {
                writeFile(path, kPrevious);
            } else if (commits == 0 && appears == QLatin1String("link")) {
                ::unlink(name.constData());
                ::symlink(QFile::encodeName(outsideFile).constData(), name.constData());
            }
            return commitErrors.value(commits++);
        });
        QString got;
        try {
            SaveTextFile(path, kOlder, false, SaveTarget(target));
            got = QStringLiteral("saved");
        } catch (const EInOutError &e) {
            got = e.Message;
        }
        SetFileFaultHook({});
        QCOMPARE(got, result);
        QCOMPARE(commits, qMin(int(commitErrors.size()) + 1, 2)); // the rename, then the second name
        QCOMPARE(contentOf(outsideFile), kOther);
        QCOMPARE(entriesOf(outside.path()), QStringList{QStringLiteral("outside.kvf")});
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("mask.kvf")});
        if (got == QLatin1String("saved")) {
            QCOMPARE(contentOf(path), kOlder);
            QVERIFY(!QFileInfo(path).isSymLink());
        } else if (appears == QLatin1String("file")) {
            QCOMPARE(contentOf(path), kPrevious);
        } else {
            QCOMPARE(QFileInfo(path).symLinkTarget(), outsideFile);
        }
    }

    // Save As over another file that exists asks first (No by default); over the document's own
    // file, by any path to it, or to a new name it does not.
    void saveAsAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer"); // mrNone: no question
        QTest::addColumn<bool>("makeBak");
        QTest::newRow("another file, No") << "other.kvf" << int(mrNo) << true;
        QTest::newRow("another file, Yes") << "other.kvf" << int(mrYes) << true;
        QTest::newRow("another file, Yes, no .BAK") << "other.kvf" << int(mrYes) << false;
        QTest::newRow("another file by a link, No") << "link to other.kvf" << int(mrNo) << true;
        QTest::newRow("the document's own file") << "form.kvf" << int(mrNone) << true;
        QTest::newRow("the document's own file, spelled otherwise") << "sub/../form.kvf" << int(mrNone) << true;
        QTest::newRow("the document's own file by a link") << "link to form.kvf" << int(mrNone) << true;
        QTest::newRow("a new name") << "fresh.kvf" << int(mrNone) << true;
    }

    void saveAsAsksBeforeReplacing()
    {
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(bool, makeBak);
        Session session(makeBak);
        QVERIFY(QDir(session.dir.path()).mkdir(QStringLiteral("sub")));
        for (const QString &file : {QStringLiteral("form.kvf"), QStringLiteral("other.kvf")})
            QVERIFY(QFile::link(session.dir.filePath(file), session.dir.filePath(QStringLiteral("link to ") + file)));
        const QString path = session.dir.filePath(chosen);
        const QString written = chosen.endsWith(QLatin1String("other.kvf")) ? session.other
                                : chosen == QLatin1String("fresh.kvf") ? session.fresh
                                                                       : session.form;
        const QByteArray bytes = documentBytes().first;
        const auto before = snapshot(session.dir.path());
        session.prompt.files << path;
        if (answer != mrNone)
            session.prompt.answers << answer;
        frmMain->Action(QStringLiteral("optSaveAs1"))->trigger();

        QVERIFY(session.prompt.answers.isEmpty() && session.prompt.files.isEmpty());
        QCOMPARE(session.prompt.errors(), QStringList());
        if (answer == mrNone) {
            QCOMPARE(session.prompt.questions(), QStringList());
        } else {
            QCOMPARE(session.prompt.boxes.size(), 1);
            const MessageRequest &question = session.prompt.boxes.constFirst();
            QCOMPARE(question.text, QStringLiteral("The file %1 exists already. Replace it?%2")
                                        .arg(path, makeBak ? QStringLiteral(" Its present content is kept as a .BAK copy.")
                                                           : QString()));
            QCOMPARE(question.buttons, MsgButtons::YesNo);
            QCOMPARE(question.icon, MsgIcon::Question);
            QCOMPARE(question.defaultButton, int(mrNo));
        }
        if (answer == mrNo) {
            QCOMPARE(snapshot(session.dir.path()), before);
            QCOMPARE(frmMain->FileName(), session.form);
            QVERIFY(!frmMain->Saved());
            QCOMPARE(frmMain->MRUFileList->Items, session.recent);
            return;
        }
        QCOMPARE(contentOf(written), bytes);
        QVERIFY(frmMain->Saved());
        QCOMPARE(frmMain->FileName(), path);
        if (written != session.fresh)
            QCOMPARE(contentOf(written + QStringLiteral(".BAK")),
                     makeBak ? before.value(QFileInfo(written).fileName()) : before.value(QFileInfo(written).fileName() + QStringLiteral(".BAK")));
    }

    // ---- Temporary files of a save that was killed ------------------------------------------

    // Saves of a large mask killed for real (kill -9) while their temporary file is written,
    // and after the new version took the file's name but before the previous one took the
    // backup's: the next save removes what they left, but not the temporary file of a save that
    // is still running, nor those of other files.
    void killedSave()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(target, kPrevious);
        const QString foreign = dir.filePath(QStringLiteral(".other.kvf.kvfedit-Ab12Cd"));
        writeFile(foreign, kOther);
        const QByteArray large = largeLayout();
        QVERIFY(large.size() > 2000000);

        const pid_t writing = startStoppedSave(target, large, FileStep::Flush, 1);
        QVERIFY(writing > 0);
        const QStringList left = temporariesOf(dir.path(), QStringLiteral("form.kvf"));
        QCOMPARE(left.size(), 1);
        QCOMPARE(QFileInfo(dir.filePath(left.constFirst())).size(), qint64(large.size()));
        QVERIFY(killChild(writing));

        // The next save has removed that one; this one stops with the new version in place and
        // the previous one under a second name, waiting to become the backup.
        const pid_t committing = startStoppedSave(target, large, FileStep::Backup, 2);
        QVERIFY(committing > 0);
        const QStringList pending = temporariesOf(dir.path(), QStringLiteral("form.kvf"));
        QCOMPARE(pending.size(), 1);
        QVERIFY(pending.constFirst().endsWith(QStringLiteral(".BAK")));
        QVERIFY(killChild(committing));
        QCOMPARE(contentOf(target), large);
        QCOMPARE(contentOf(dir.filePath(pending.constFirst())), kPrevious);

        // A save that is still running keeps its temporary file.
        const pid_t running = startStoppedSave(target, large, FileStep::Flush, 1);
        QVERIFY(running > 0);
        QCOMPARE(saveResult(target, kPrevious, true), QStringLiteral("saved"));
        const QStringList runningsOwn = temporariesOf(dir.path(), QStringLiteral("form.kvf"));
        QCOMPARE(runningsOwn.size(), 1);
        QVERIFY(!left.contains(runningsOwn.constFirst()) && !pending.contains(runningsOwn.constFirst()));
        QVERIFY(killChild(running));

        QCOMPARE(saveResult(target, kOther, true), QStringLiteral("saved"));
        QCOMPARE(entriesOf(dir.path()), (QStringList{QFileInfo(foreign).fileName(), QStringLiteral("form.kvf"),
                                                     QStringLiteral("form.kvf.BAK")}));
        QCOMPARE(contentOf(target), kOther);
        QCOMPARE(contentOf(target + QStringLiteral(".BAK")), kPrevious);
        QCOMPARE(contentOf(foreign), kOther);
    }

    // ---- Real failures ----------------------------------------------------------------------

    // The program itself, with a file-size limit smaller than the file it writes.
    void fileSizeLimitInTheProgram()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("big.kvf"));
        const QString output = dir.filePath(QStringLiteral("out.kvf"));
        writeFile(input, bigLayout());
        writeFile(output, kPrevious);
        const auto before = snapshot(dir.path());

        const auto convert = [&](bool limited) {
            QProcess process;
            if (limited)
                process.setChildProcessModifier([] { limitFileSize(kSizeLimit); });
            process.start(QStringLiteral(KVF_EXE), {QStringLiteral("--convert"), input, output});
            const bool finished = process.waitForFinished(120000);
            return std::make_tuple(finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                                   process.readAllStandardError());
        };

        const auto [status, errors] = convert(true);
        QCOMPARE(errors, (QFile::encodeName(output) + ": Disk write error.\n"));
        QCOMPARE(status, 1);
        QCOMPARE(snapshot(dir.path()), before);

        // Without the limit the same file is written, and it is larger than the limit.
        const auto [freeStatus, freeErrors] = convert(false);
        QCOMPARE(freeErrors, QByteArray());
        QCOMPARE(freeStatus, 0);
        QVERIFY(QFileInfo(output).size() > qint64(kSizeLimit));
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("big.kvf"), QStringLiteral("out.kvf")}));
    }

    // A forked child saves over a file with a backup copy in place; the limit stops it.
    void fileSizeLimitWithBackup()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(target, kPrevious);
        writeFile(target + QStringLiteral(".BAK"), kOlder);
        const auto before = snapshot(dir.path());
        const QByteArray bytes = bigLayout();
        QVERIFY(bytes.size() > qsizetype(kSizeLimit));

        QByteArray report;
        saveUnderSizeLimit(target, bytes, [] {}, report);
        QCOMPARE(report, "Disk write error " + QByteArray::number(EFBIG));
        QCOMPARE(snapshot(dir.path()), before);
    }

    void realFailure_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Save, the folder was removed") << int(Save) << "folder removed" << "Path not found.";
        QTest::newRow("Save, the file became a folder") << int(Save) << "file is a folder" << "File access denied.";
        QTest::newRow("Save As onto a folder") << int(SaveAsExisting) << "file is a folder" << "File access denied.";
        QTest::newRow("Save As onto a named pipe") << int(SaveAsExisting) << "file is a pipe" << "File access denied.";
        QTest::newRow("Save As below a file") << int(SaveAsNew) << "folder is a file" << "Path not found.";
        QTest::newRow("Save As, name too long") << int(SaveAsNew) << "name too long"
                                                 << "The file name is too long.";
    }

    void realFailure()
    {
        QFETCH(int, command);
        QFETCH(QString, situation);
        QFETCH(QString, shown);
        Session session(true);
        QString target = session.target(Command(command));
        const QString watched = session.dir.path();
        if (situation == QLatin1String("folder removed")) {
            // The document's folder is gone; the folder around it must stay as it is.
            target = QDir(session.dir.path()).absoluteFilePath(QStringLiteral("gone/form.kvf"));
            QVERIFY(QDir(session.dir.path()).mkdir(QStringLiteral("gone")));
            QVERIFY(QDir(session.dir.path()).rmdir(QStringLiteral("gone")));
            frmMain->editor().setFileName(target);
        } else if (situation == QLatin1String("file is a folder")) {
            QVERIFY(QFile::remove(target));
            QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
        } else if (situation == QLatin1String("file is a pipe")) {
            QVERIFY(QFile::remove(target));
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        } else if (situation == QLatin1String("folder is a file")) {
            target = session.other + QStringLiteral("/fresh.kvf");
        } else {
            target = session.dir.filePath(QString(300, QLatin1Char('x')) + QStringLiteral(".kvf"));
        }
        const QString fileName = frmMain->FileName();
        const auto before = snapshot(watched);

        if (command == Save) {
            frmMain->tmrMainTimer();
            frmMain->Action(QStringLiteral("optSave"))->trigger();
        } else {
            session.prompt.files << target;
            frmMain->Action(QStringLiteral("optSaveAs1"))->trigger();
        }

        QCOMPARE(session.prompt.errors(), QStringList{shown});
        QCOMPARE(snapshot(watched), before);
        if (situation == QLatin1String("file is a folder"))
            QCOMPARE(entriesOf(target), QStringList{QStringLiteral("inside")});
        QCOMPARE(frmMain->Saved(), false);
        QCOMPARE(frmMain->FileName(), fileName);
        QCOMPARE(frmMain->MRUFileList->Items, session.recent);
    }

    // A folder where the backup copy would go: the save succeeds, the folder stays.
    void backupNameTakenByAFolder()
    {
        Session session(true);
        const QByteArray bytes = documentBytes().first;
        const QString backup = session.form + QStringLiteral(".BAK");
        QVERIFY(QFile::remove(backup));
        QVERIFY(QDir().mkpath(backup + QStringLiteral("/inside")));
        session.run(Save);
        QCOMPARE(session.prompt.errors(), QStringList());
        QCOMPARE(contentOf(session.form), bytes);
        QCOMPARE(entriesOf(backup), QStringList{QStringLiteral("inside")});
        QCOMPARE(entriesOf(session.dir.path()), (QStringList{QStringLiteral("form.kvf"), QStringLiteral("form.kvf.BAK"),
                                                             QStringLiteral("other.kvf"), QStringLiteral("other.kvf.BAK")}));
        QVERIFY(frmMain->Saved());
    }
};

KVF_TEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
