// The start with damaged configuration: a settings file of garbage, cut short or of odd forms,
// a folder, a named pipe or a device in its place, and a mimeapps.list with odd content. The
// editor starts with its defaults, never waits on a file, reports once what it cannot write,
// writes a readable settings file at its end, and changes nothing of mimeapps.list but its own
// line.
#include "testenv.h"

#include "AppWindows.h"
#include "MRUFileList.h"
#include "MaskRules.h"
#include "ToolWindow.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Answers every message box with OK and keeps its text.
// Writes a file with a time stamp of its own, so that no cached copy of an earlier file of
// the same name is taken for it.
void writeFreshFile(const QString &path, const QByteArray &bytes)
{
    static int generation = 0;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)).addSecs(++generation),
                             QFileDevice::FileModificationTime));
}

void removePath(const QString &path)
{
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString settingsPath()
{
    return configHome() + QStringLiteral("/Quenby/KVFEditor.ini");
}

QString mimeAppsPath()
{
    return configHome() + QStringLiteral("/mimeapps.list");
}

// Bytes of every value from 0 to 255 in a fixed, scrambled order.
QByteArray garbage(int size)
{
    QByteArray bytes;
    quint32 x = 2463534242u;
    while (bytes.size() < size) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes += char(x & 0xff);
    }
    return bytes;
}

// The nine stored values a run with the defaults leaves, as "section/name=text".
const QStringList kDefaultsStored = {
    "Layout/FormHeight=280", "Layout/FormLeft=100",   "Layout/FormTop=100",
    "Layout/FormWidth=400",  "Layout/ToolbarLeft=246", "Layout/ToolbarTop=318",
    "Settings/MakeBAK=1",    "Settings/RasterOn=1",   "Settings/RasterStep=4",
};

// The bytes of a literal, NUL bytes included.
template <size_t N>
QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

const QByteArray kOurs = "application/x-kvf=KVFEdit.Document.desktop";

// Makes a local socket at path; it stays while the process lives.
bool bindSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}

} // namespace

class TestDamagedConfig : public QObject
{
    Q_OBJECT

    std::optional<ScriptedPrompt> m_prompt;

    // Starts the editor as the program does, with the settings store, and shows it.
    void start(bool persistent, bool registerFileType)
    {
        TMainOptions options;
        options.persistent = persistent;
        options.registerFileType = registerFileType;
        CreateForms(options);
        frmMain->show();
        QTRY_VERIFY(frmMain->tmrMain->isActive());
        // The start ran to its end.
        QVERIFY(frmMain->tmrMain->isActive());
        QVERIFY(frmMain->Saved());
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("New KVF"));
    }

    static void verifyDefaults()
    {
        QCOMPARE(frmMain->Width(), 400);
        QCOMPARE(frmMain->Height(), 280);
        QCOMPARE(frmMain->Left(), 100);
        QCOMPARE(frmMain->Top(), 100);
        QCOMPARE(frmMain->tlbTools->pos(), QPoint(246, 318));
        QCOMPARE(frmMain->RasterOn, true);
        QCOMPARE(frmMain->RasterStep, 4);
        QCOMPARE(frmMain->MakeBAK, true);
        QCOMPARE(frmMain->MarkLabels, false);
        QCOMPARE(frmMain->Surface->zoom(), 1.0);
    }

    // The values of the settings file as "section/name=text"; a marker for a value that is
    // not text, and the file's status when it cannot be read.
    static QStringList storedValues()
    {
        QSettings store(settingsPath(), QSettings::IniFormat);
        QStringList values;
        for (const QString &key : store.allKeys()) {
            const QVariant value = store.value(key);
            values << key + QLatin1Char('=') +
                          (value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("<not text>"));
        }
        if (store.status() != QSettings::NoError)
            values << QStringLiteral("<status %1>").arg(store.status());
        return values;
    }

private slots:
    void init()
    {
        removePath(settingsPath());
        removePath(mimeAppsPath());
        m_prompt.emplace();
    }

    void cleanup()
    {
        if (frmMain)
            DestroyForms();
        m_prompt.reset();
    }

    // ---- The settings file ------------------------------------------------------------------

    void damagedSettings_data()
    {
        QTest::addColumn<QByteArray>("store");

        QTest::newRow("binary garbage") << garbage(8192);
        QTest::newRow("group header cut short") << QByteArray("[Settings]\nMakeBAK=0\nRasterStep=8\n[Lay");
        QTest::newRow("group header without its bracket") << QByteArray("[Layout\nFormWidth=500\n");
        QTest::newRow("values as lists")
            << QByteArray("[Settings]\nMakeBAK=0, 0\nRasterOn=0,\nRasterStep=8, 8\n"
                          "[Layout]\nFormWidth=500, 500\nFormHeight=\"300\", 1\nFormTop=, \nFormLeft=1,2,3\n"
                          "ToolbarLeft=7, \"8\"\nToolbarTop=9,9\nZoom=150, 150\n");
        QTest::newRow("values as byte arrays and other stored forms")
            << QByteArray("[Settings]\nMakeBAK=@ByteArray(0)\nRasterOn=@Variant(\\0\\0\\0\\x1\\0)\n"
                          "RasterStep=@Variant(\\0\\0\\0\\t\\0\\xff\\xff\\xff\\xfe)\n"
                          "[Layout]\nFormWidth=@Rect(1 2 3 4)\nFormHeight=@Size(300 200)\nFormTop=@Point(5 6)\n"
                          "FormLeft=@Variant(\\0\\0\\0\\f\\0\\x7f\\xff\\xff\\xfe)\nToolbarLeft=@ByteArray(\n"
                          "ToolbarTop=@Variant(garbage)\n");
        QTest::newRow("huge values")
            << "[Settings]\nRasterStep=" + QByteArray(4 << 20, '9') + "\nMakeBAK=0" + QByteArray(1 << 20, ' ') + "x\n" +
                   "[Layout]\nZoom=15000000000\nFormWidth=99999999999\nFormHeight=-2147483649\nFormTop=0x1FFFFFFFF\nFormLeft=$" +
                   QByteArray(100000, 'F') + "\n" + QByteArray(1 << 20, 'k') + "=1\n";
        QTest::newRow("NUL bytes") << raw("[Settings]\0\nMakeBAK=\0" "0\n[\0Layout]\nFormWidth=\0" "500\n"
                                          "Form\0Height=300\n\0\0\0");
        QTest::newRow("invalid UTF-8") << QByteArray("[Settings]\nMakeBAK=\xff\xfe\nRasterStep=\xc3(\n[La\xffyout]\n"
                                                     "FormWidth=\xed\xa0\x80" "500\n");
        QTest::newRow("recent files of odd forms")
            << QByteArray("[MRU%20Items]\nF0=a, b\nF1=@ByteArray(/tmp/x.kvf)\nF2=\nF3=@Variant(\\0\\0\\0\\n\\0)\n"
                          "F4=@Invalid()\n");
        QTest::newRow("recent file of a huge name")
            << "[MRU%20Items]\nF0=" + QByteArray("/a").repeated(100000) + ".kvf\n";
    }

    // A damaged file gives the defaults, is reported to nobody, and the end leaves a readable
    // file that holds the run's values.
    void damagedSettings()
    {
        QFETCH(QByteArray, store);
        writeFreshFile(settingsPath(), store);
        start(true, false);
        verifyDefaults();
        QCOMPARE(frmMain->MRUFileList->Items, QStringList());
        QCOMPARE(m_prompt->texts(), QStringList());

        DestroyForms();
        QCOMPARE(m_prompt->texts(), QStringList());
        const QStringList stored = storedValues();
        for (const QString &value : kDefaultsStored)
            QVERIFY2(stored.contains(value), qPrintable(value));
        QVERIFY2(!stored.join(QLatin1Char('\n')).contains(QStringLiteral("<status")), qPrintable(stored.join(QLatin1Char('\n'))));
        // The next start reads what this one stored.
        start(true, false);
        verifyDefaults();
        QCOMPARE(m_prompt->texts(), QStringList());
    }

    // A stored zoom is one of the steps or the form's own size, whatever the file holds.
    void storedZoom_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<double>("zoom");
        QTest::newRow("a step") << QByteArray("150") << 1.5;
        QTest::newRow("the largest step") << QByteArray("400") << 4.0;
        QTest::newRow("between two steps") << QByteArray("130") << 1.0;
        QTest::newRow("beyond the largest") << QByteArray("800") << 1.0;
        QTest::newRow("nothing") << QByteArray("0") << 1.0;
        QTest::newRow("negative") << QByteArray("-200") << 1.0;
        QTest::newRow("a fraction") << QByteArray("1.5") << 1.0;
    }

    void storedZoom()
    {
        QFETCH(QByteArray, stored);
        QFETCH(double, zoom);
        writeFreshFile(settingsPath(), "[Layout]\nZoom=" + stored + "\n");
        start(true, false);
        QCOMPARE(frmMain->Surface->zoom(), zoom);
        QCOMPARE(m_prompt->texts(), QStringList());
    }

    // A stored form size a mask cannot have is the default's, side by side.
    void storedFormSize_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a size") << QByteArray("FormWidth=500\nFormHeight=300") << QSize(500, 300);
        QTest::newRow("negative width") << QByteArray("FormWidth=-100\nFormHeight=300") << QSize(400, 300);
        QTest::newRow("no height") << QByteArray("FormWidth=500\nFormHeight=0") << QSize(500, 280);
        QTest::newRow("one pixel") << QByteArray("FormWidth=1\nFormHeight=1") << QSize(400, 280);
    }
    void storedFormSize()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QSize, size);
        writeFreshFile(settingsPath(), "[Layout]\n" + stored + "\n");
        start(true, false);
        QCOMPARE(QSize(frmMain->Width(), frmMain->Height()), size);
        QVERIFY(mask::Holds(frmMain->document().form()));
    }

    // Values the program does not know are no damage: they stay.
    void foreignValuesStay()
    {
        writeFreshFile(settingsPath(), "[Settings]\nRasterStep=abc\nTheme=dark\n[Mine]\nnote=kept\n");
        start(true, false);
        verifyDefaults();
        DestroyForms();
        const QStringList stored = storedValues();
        QVERIFY2(stored.contains(QStringLiteral("Settings/Theme=dark")), qPrintable(stored.join(QLatin1Char(' '))));
        QVERIFY2(stored.contains(QStringLiteral("Mine/note=kept")), qPrintable(stored.join(QLatin1Char(' '))));
        QVERIFY(stored.contains(QStringLiteral("Settings/RasterStep=4")));
    }

    // A folder where the settings file belongs: the start uses the defaults, the end reports
    // that it cannot store them, and the folder is left as it is.
    void settingsFileIsAFolder()
    {
        writeFreshFile(settingsPath() + QStringLiteral("/inside.txt"), "mine");
        start(true, false);
        verifyDefaults();
        QCOMPARE(m_prompt->texts(), QStringList());
        DestroyForms();
        // Nothing can be stored, and the user is told so once, with the file's name.
        QCOMPARE(m_prompt->texts(),
                 QStringList{QStringLiteral("The settings cannot be stored: %1 is a folder.").arg(settingsPath())});
        QVERIFY(QFileInfo(settingsPath()).isDir());
        QCOMPARE(QDir(settingsPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("inside.txt")});
        QCOMPARE(contentOf(settingsPath() + QStringLiteral("/inside.txt")), QByteArray("mine"));
    }

    // A loop of symbolic links, or a file larger than settings ever take, where the settings
    // file belongs: the start uses the defaults without reading it, the end says why nothing is
    // stored, and the file stays as it is.
    void settingsFileNotTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("loop of links") << QStringLiteral("loop");
        QTest::newRow("larger than settings take") << QStringLiteral("large");
    }

    void settingsFileNotTaken()
    {
        QFETCH(QString, kind);
        const QString path = settingsPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QString problem;
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(QStringLiteral("KVFEditor.ini"), path + QStringLiteral(".other")));
            QVERIFY(QFile::link(QStringLiteral("KVFEditor.ini.other"), path));
            problem = QStringLiteral("%1 leads round in a circle of symbolic links").arg(path);
        } else {
            // Settings that would be read if the whole file were: a raster step of 8.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("[Settings]\nRasterStep=8\n") > 0);
            QVERIFY(file.resize(qint64(17) << 20));
            problem = QStringLiteral("%1 is larger than 16 MiB, more than settings ever take").arg(path);
        }
        const QFileInfo before(path);
        start(true, false);
        verifyDefaults();
        QCOMPARE(m_prompt->texts(), QStringList());
        DestroyForms();
        QCOMPARE(m_prompt->texts(), QStringList{QStringLiteral("The settings cannot be stored: %1.").arg(problem)});
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        if (kind == QLatin1String("loop")) {
            QVERIFY(S_ISLNK(info.st_mode));
        } else {
            QVERIFY(S_ISREG(info.st_mode));
            QCOMPARE(qint64(info.st_size), qint64(17) << 20);
            QCOMPARE(QFileInfo(path).lastModified(), before.lastModified());
        }
    }

    // A named pipe or a socket where the settings file or its lock file belongs: the editor
    // starts and ends in a child process of its own, which must end (the watchdog is generous;
    // a start that waits on the pipe never ends). The socket stands for every file that is not
    // a regular one: a link to a device such as /dev/zero would be replaced by a regular file,
    // as root, by a program that writes through to it.
    void settingsFileNotRegular_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"named pipe", "link to a socket", "named pipe as the lock file"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void settingsFileNotRegular()
    {
        QFETCH(QString, kind);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KVF_SETTINGS_CASE"), kind);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startAndEndInChild")});
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            QFAIL("the editor did not end: it waits on the settings file");
        }
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestDamagedConfig::startAndEndInChild()"), output.constData());
    }

    // The child of settingsFileNotRegular: the start gives the defaults without a word, the end
    // one message naming the file, and the file stays what it is.
    void startAndEndInChild()
    {
        const QString kind = qEnvironmentVariable("KVF_SETTINGS_CASE");
        if (kind.isEmpty())
            QSKIP("run by settingsFileNotRegular in a child process of its own");
        const QString path = settingsPath();
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const bool lock = kind == QLatin1String("named pipe as the lock file");
        if (kind == QLatin1String("named pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("link to a socket"))
            QVERIFY(bindSocket(QFileInfo(path).absolutePath() + QStringLiteral("/socket")) &&
                    QFile::link(QStringLiteral("socket"), path));
        else if (lock) {
            writeFreshFile(path, "[Settings]\nRasterStep=8\n");
            QCOMPARE(::mkfifo(name + ".lock", 0600), 0);
        } else
            QFAIL("unknown case");

        start(true, false);
        QCOMPARE(frmMain->RasterStep, lock ? 8 : 4);
        QCOMPARE(frmMain->Width(), 400);
        QCOMPARE(m_prompt->texts(), QStringList());
        DestroyForms();
        const QString problem = lock ? path + QStringLiteral(".lock") : path;
        QCOMPARE(m_prompt->texts(),
                 QStringList{QStringLiteral("The settings cannot be stored: %1 is not a regular file.").arg(problem)});
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(problem).constData(), &info), 0);
        QVERIFY(kind == QLatin1String("link to a socket") ? S_ISLNK(info.st_mode) : S_ISFIFO(info.st_mode));
        if (lock)
            QCOMPARE(contentOf(path), QByteArray("[Settings]\nRasterStep=8\n"));
    }

    // ---- mimeapps.list ----------------------------------------------------------------------

    void mimeApps_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray group = "[Default Applications]";
        const QByteArray longValue = QByteArray(1 << 20, 'v');

        QTest::newRow("empty file") << QByteArray() << group + "\n" + kOurs + "\n";
        QTest::newRow("only blank lines") << QByteArray("\n\n") << "\n\n\n" + group + "\n" + kOurs + "\n";
        QTest::newRow("no group of defaults, comments around")
            << QByteArray("# kept by hand\n[Added Associations]\ntext/plain=a.desktop;\n# the end\n")
            << "# kept by hand\n[Added Associations]\ntext/plain=a.desktop;\n# the end\n\n" + group + "\n" + kOurs + "\n";
        // A default program the user chose for the type is kept, the file byte for byte.
        const QByteArray chosenInSecond = "[Default Applications]\ntext/plain=a.desktop\n[Added Associations]\n"
                                          "image/png=b.desktop;\n[Default Applications]\napplication/x-kvf=other.desktop\n"
                                          "image/png=b.desktop\n";
        QTest::newRow("the group twice, a chosen entry in the second") << chosenInSecond << chosenInSecond;
        const QByteArray chosenInBoth = "[Default Applications]\napplication/x-kvf=one.desktop\n\n[Default Applications]\n"
                                        "application/x-kvf = two.desktop\n";
        QTest::newRow("the group twice, a chosen entry in both") << chosenInBoth << chosenInBoth;
        QTest::newRow("the group twice, ours in the second")
            << QByteArray("[Default Applications]\ntext/plain=a.desktop\n\n[Default Applications]\n"
                          "application/x-kvf = KVFEdit.Document.desktop\n")
            << "[Default Applications]\ntext/plain=a.desktop\n\n[Default Applications]\n" + kOurs + "\n";
        QTest::newRow("the group twice, the entry in neither")
            << QByteArray("[Default Applications]\ntext/plain=a.desktop\n\n[Default Applications]\nimage/png=b.desktop\n")
            << "[Default Applications]\ntext/plain=a.desktop\n" + kOurs + "\n\n[Default Applications]\nimage/png=b.desktop\n";
        QTest::newRow("CR LF line ends")
            << QByteArray("# comment\r\n[Default Applications]\r\ntext/plain=a.desktop\r\n"
                          "application/x-kvf=KVFEdit.Document.desktop;\r\nimage/png=b.desktop\r\n")
            << "# comment\r\n[Default Applications]\r\ntext/plain=a.desktop\r\n" + kOurs + "\r\nimage/png=b.desktop\r\n";
        QTest::newRow("comments that look like the entry")
            << QByteArray("[Default Applications]\n# application/x-kvf=old.desktop\n;application/x-kvf=x.desktop\n")
            << "[Default Applications]\n# application/x-kvf=old.desktop\n;application/x-kvf=x.desktop\n" + kOurs + "\n";
        QTest::newRow("very long lines")
            << "[Default Applications]\ntext/plain=" + longValue + "\n" + longValue + "\n"
            << "[Default Applications]\ntext/plain=" + longValue + "\n" + longValue + "\n" + kOurs + "\n";
        QTest::newRow("invalid UTF-8")
            << QByteArray("[Default Applications]\ntext/\xff\xfe=\xc3(.desktop\n[\xfe\xff]\nk=\x80\n")
            << "[Default Applications]\ntext/\xff\xfe=\xc3(.desktop\n" + kOurs + "\n[\xfe\xff]\nk=\x80\n";
        QTest::newRow("NUL bytes")
            << raw("[Default Applications]\ntext/plain=a\0b.desktop\n\0\n")
            << raw("[Default Applications]\ntext/plain=a\0b.desktop\n\0\n") + kOurs + "\n";
        QTest::newRow("an entry of another program, and an empty one")
            << QByteArray("[Default Applications]\napplication/x-kvf=\napplication/x-kvf[de]=x.desktop\n")
            << "[Default Applications]\n" + kOurs + "\napplication/x-kvf[de]=x.desktop\n";
        QTest::newRow("blanks around the group header")
            << QByteArray("  [Default Applications]  \n  application/x-kvf=KVFEdit.Document.desktop;\n")
            << "  [Default Applications]  \n" + kOurs + "\n";
        QTest::newRow("an entry outside any group")
            << QByteArray("application/x-kvf=stray.desktop\n[Default Applications]\ntext/plain=a.desktop\n")
            << "application/x-kvf=stray.desktop\n[Default Applications]\ntext/plain=a.desktop\n" + kOurs + "\n";
        QTest::newRow("already ours") << group + "\n" + kOurs + "\n" << group + "\n" + kOurs + "\n";
    }

    // The start registers the file type: one line of mimeapps.list changes, every other byte
    // stays, and a second start changes nothing.
    void mimeApps()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, expected);
        writeFreshFile(mimeAppsPath(), existing);
        start(false, true);
        QCOMPARE(m_prompt->texts(), QStringList());
        QCOMPARE(contentOf(mimeAppsPath()), expected);
        DestroyForms();

        start(false, true);
        QCOMPARE(contentOf(mimeAppsPath()), expected);
        QCOMPARE(m_prompt->texts(), QStringList());
    }

    // A mimeapps.list of the user's own, linked from elsewhere and private: it stays a link,
    // the file it points at gets the line, and its permissions stay.
    void mimeAppsLinkedAndPrivate()
    {
        const QString real = configHome() + QStringLiteral("/dotfiles/mimeapps.list");
        writeFreshFile(real, "[Default Applications]\ntext/plain=a.desktop\n");
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(real, mimeAppsPath()));
        start(false, true);
        QCOMPARE(m_prompt->texts(), QStringList());
        QVERIFY(QFileInfo(mimeAppsPath()).isSymLink());
        QCOMPARE(contentOf(real), "[Default Applications]\ntext/plain=a.desktop\n" + kOurs + "\n");
        QCOMPARE(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    // A folder where mimeapps.list belongs: reported, the start goes on, the folder stays.
    void mimeAppsIsAFolder()
    {
        writeFreshFile(mimeAppsPath() + QStringLiteral("/inside.list"), "mine");
        start(false, true);
        QCOMPARE(m_prompt->texts().size(), 1);
        QVERIFY2(m_prompt->texts().constFirst().contains(mimeAppsPath()), qPrintable(m_prompt->texts().constFirst()));
        QCOMPARE(QDir(mimeAppsPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("inside.list")});
        QCOMPARE(contentOf(mimeAppsPath() + QStringLiteral("/inside.list")), QByteArray("mine"));
        // The parts of the registration before it are in place.
        QVERIFY(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                  QStringLiteral("/applications/KVFEdit.Document.desktop")));
    }

    // Both damaged at once, with everything of the real start: defaults, the registration,
    // and a readable settings file at the end.
    void everythingDamaged()
    {
        writeFreshFile(settingsPath(), garbage(4096));
        writeFreshFile(mimeAppsPath(), "[Default Applications]\r\n\xff\xfe\r\n[Default Applications]\r\napplication/x-kvf=\r\n");
        start(true, true);
        verifyDefaults();
        QCOMPARE(m_prompt->texts(), QStringList());
        QCOMPARE(contentOf(mimeAppsPath()),
                 "[Default Applications]\r\n\xff\xfe\r\n[Default Applications]\r\n" + kOurs + "\r\n");
        DestroyForms();
        const QStringList stored = storedValues();
        for (const QString &value : kDefaultsStored)
            QVERIFY2(stored.contains(value), qPrintable(value));
    }
};

KVF_TEST_MAIN(TestDamagedConfig)
#include "tst_damagedconfig.moc"
