// The desktop file-type association written at every start, and left alone where the system or
// the user already has a program for the type.
#include "AppWindows.h"
#include "Errors.h"
#include "FileAssociation.h"
#include "uQZTools.h"
#include "testenv.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Runs the file-type registration against a throwaway desktop and checks what it leaves on disk.
// The XDG variables point into a temporary folder made anew for each test, so the registration
// reads and writes there, and the tests then look at the files or compare snapshots taken before
// and after. The desktop entry's command line is judged by a small launcher written here, which
// undoes the escaping, the quoting and the field codes in that order. The other tests cover an
// existing choice of program, folders that cannot be written, a program that is gone and a named
// pipe in place of a file.
static void initResources()
{
    // The macro declares an outside function, so it cannot be used within a namespace; that is why
    // this function stands ahead of the unnamed one.
    Q_INIT_RESOURCE(kvfedit);
}

namespace {

void registerKvf(const QString &program)
{
    // The first argument gives the glob *.kvf and the type application/x-kvf; the second becomes
    // the base name of the written files, such as KVFEdit.Document.desktop.
    RegisterFileType(QStringLiteral("kvf"), QStringLiteral("KVFEdit.Document"), program);
}

// An executable file at path, with the folders on its way.
QString makeExecutable(const QString &path)
{
    writeFile(path, "#!/bin/sh\n");
    // Adds the execute bits to the permissions the file already has, so that it stays readable and
    // writable for the later steps.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

// A desktop entry installed by a package or by the user.
QByteArray installedEntry(const QByteArray &extra = {})
{
    // The type stands second in the MimeType list, so the whole list must be searched to find it.
    // The extra text lands in the main group after the last key and must be whole lines with their
    // line ends.
    return "[Desktop Entry]\nType=Application\nName=Mask editor\nExec=maskedit %f\nMimeType=text/plain;application/x-kvf;\n" +
           extra;
}

// The keys of a desktop entry's main group, their values unescaped as strings.
QMap<QString, QString> desktopEntryKeys(const QByteArray &content)
{
    // The values come back as they stand in the file; callers pass them through unescapeString
    // where escapes matter. A key given twice keeps its last value.
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray &line : content.split('\n')) {
        if (line.startsWith('[')) {
            // Any other group header switches the collecting off, so the keys of an action group
            // do not mix with those of the main group.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inGroup && equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
}

// The escapes of a desktop entry's string values.
QString unescapeString(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': text += QLatin1Char(' '); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case '\\': text += QLatin1Char('\\'); break;
        // An unknown escape keeps its backslash, because it may belong to the quoting that is
        // undone next.
        default: text += QLatin1Char('\\'); text += next;
        }
    }
    return text;
}

// The command line an Exec value starts for one document, as a launcher builds it: unquote,
// then expand the field codes. Anything against the quoting rules fails the test.
QStringList launchArguments(const QString &execValue, const QString &document)
{
    // Two layers are undone here. A dollar sign in a path is quoted as \$ and stands in the file
    // as \\$; unescapeString turns that into \$, and the loop over the quoted text leaves $. A
    // backslash in a path therefore takes four in the file: four become two, then one.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    static const QString escapable = QStringLiteral("\"`$\\");
    const QString exec = unescapeString(execValue);
    QStringList arguments;
    qsizetype i = 0;
    while (i < exec.size()) {
        if (exec[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        QString argument;
        bool quoted = exec[i] == QLatin1Char('"');
        if (quoted) {
            ++i;
            while (i < exec.size() && exec[i] != QLatin1Char('"')) {
                // An escaped backquote or dollar sign never gets here, since the branch below
                // steps over the backslash and the character after it is appended at once.
                if (exec[i] == QLatin1Char('`') || exec[i] == QLatin1Char('$')) {
                    QTest::qFail("an unescaped backquote or dollar sign in a quoted argument", __FILE__, __LINE__);
                    return {};
                }
                if (exec[i] == QLatin1Char('\\')) {
                    // Checks the end first, so that the character after the backslash is only read
                    // where there is one.
                    if (i + 1 == exec.size() || !escapable.contains(exec[i + 1])) {
                        QTest::qFail("a backslash in a quoted argument escapes nothing", __FILE__, __LINE__);
                        return {};
                    }
                    ++i;
                }
                argument += exec[i++];
            }
            // The loop also ends when the text runs out, and then no closing quote was seen.
            if (i == exec.size()) {
                QTest::qFail("an unterminated quoted argument", __FILE__, __LINE__);
                return {};
            }
            ++i;
        } else {
            while (i < exec.size() && exec[i] != QLatin1Char(' ')) {
                if (reserved.contains(exec[i])) {
                    QTest::qFail("a reserved character outside quotes", __FILE__, __LINE__);
                    return {};
                }
                argument += exec[i++];
            }
        }
        // Field codes: %% is a percent sign anywhere; %f stands alone and unquoted.
        if (!quoted && argument == QLatin1String("%f")) {
            // The document is put in after the unquoting, so blanks, quotes or dollar signs in its
            // name neither split it nor need escaping. A quoted "%f" does not come this way and
            // fails below as a field code inside an argument.
            arguments << document;
            continue;
        }
        QString expanded;
        for (qsizetype k = 0; k < argument.size(); ++k) {
            if (argument[k] != QLatin1Char('%')) {
                expanded += argument[k];
            } else if (k + 1 < argument.size() && argument[k + 1] == QLatin1Char('%')) {
                expanded += QLatin1Char('%');
                // Steps over the second percent sign, so that it does not start a new code:
                // 100%%/%%f gives 100%/%f.
                ++k;
            } else {
                QTest::qFail("a field code inside an argument", __FILE__, __LINE__);
                return {};
            }
        }
        arguments << expanded;
    }
    return arguments;
}

// Every file under root with its content and modification time.
QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString &root)
{
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up
    // as a difference.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, {contentOf(path), QFileInfo(path).lastModified()});
    }
    return files;
}

// Sets every file under root to a time long past. A file rewritten with the same content then
// still differs in a snapshot, even if the rewrite follows so quickly that the clock shows no
// difference.
void backdate(const QString &root)
{
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // The file must be open for its time to be set, and this mode does not truncate it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
}

} // namespace

// Each test function and each data row starts with init(), so nothing registered by one is seen by
// the next. The tests reach the desktop's folders through dataHome(), configHome() and m_root.
class TestFileType : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    // Each test gets an empty desktop of its own.
    void init()
    {
        // Replacing the pointer deletes the folder of the test before, with all its files.
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        // The system's folders are the test's own, and no desktop is named.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root->filePath("system/share")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root->filePath("system/etc/xdg")));
        // The environment lasts for the whole process, and a row of chosenProgramIsLeftAlone names
        // a desktop, so the name must be cleared each time.
        qunsetenv("XDG_CURRENT_DESKTOP");
        // Ends the test here if Qt resolves the data folder elsewhere, before a registration could
        // write into the real home folder.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), dataHome());
        // The program must exist on disk, because a missing one is not registered at all.
        m_program = makeExecutable(m_root->filePath("opt/kvf/bin/kvfedit"));
    }

    void writesTheFourFiles()
    {
        registerKvf(m_program);

        QXmlStreamReader xml(contentOf(dataHome() + "/mime/packages/KVFEdit.Document.xml"));
        QString type, glob, comment;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("mime-type"))
                type = xml.attributes().value("type").toString();
            else if (xml.name() == QLatin1String("glob"))
                glob = xml.attributes().value("pattern").toString();
            else if (xml.name() == QLatin1String("comment"))
                comment = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(type, QStringLiteral("application/x-kvf"));
        QCOMPARE(glob, QStringLiteral("*.kvf"));
        QCOMPARE(comment, QStringLiteral("KVF mask"));

        const QMap<QString, QString> entry = desktopEntryKeys(contentOf(dataHome() + "/applications/KVFEdit.Document.desktop"));
        QCOMPARE(entry.value("Type"), QStringLiteral("Application"));
        QCOMPARE(entry.value("Name"), QStringLiteral("KVF Editor"));
        QCOMPARE(entry.value("MimeType"), QStringLiteral("application/x-kvf;"));
        QCOMPARE(entry.value("Icon"), QStringLiteral("KVFEdit.Document"));
        // Comparing the whole list shows that the program comes out as one argument and the
        // document as a second one, with nothing added.
        QCOMPARE(launchArguments(entry.value("Exec"), "/home/u/a.kvf"), QStringList({m_program, "/home/u/a.kvf"}));
        // Once the program is gone, the desktop passes the entry by.
        QCOMPARE(unescapeString(entry.value("TryExec")), m_program);

        // The icon at the usual sizes, and scalable.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString iconPath = dataHome() + QStringLiteral("/icons/hicolor/%1x%1/apps/KVFEdit.Document.png").arg(size);
            // A missing or unreadable picture gives an image of size 0 x 0, so this checks that
            // the file is there as well as its size.
            QCOMPARE(QImage(iconPath).size(), QSize(size, size));
        }
        const QByteArray svg = contentOf(dataHome() + "/icons/hicolor/scalable/apps/KVFEdit.Document.svg");
        QVERIFY2(svg.contains("<svg"), svg.left(100).constData());

        // There was no list before, so the file holds just the group and its one line.
        QCOMPARE(contentOf(configHome() + "/mimeapps.list"),
                 QByteArray("[Default Applications]\napplication/x-kvf=KVFEdit.Document.desktop\n"));

        // Where the desktop's tool is installed, the type reaches its cache.
        if (!QStandardPaths::findExecutable("update-mime-database").isEmpty())
            QVERIFY(contentOf(dataHome() + "/mime/globs2").contains("application/x-kvf:*.kvf"));
    }

    void secondRunChangesNothing()
    {
        // Starts from a list that lacks the default group, so the first run has to change the file
        // and the second must recognise its own addition.
        writeFile(configHome() + "/mimeapps.list", "[Added Associations]\ntext/plain=editor.desktop;\n");
        registerKvf(m_program);
        backdate(m_root->path());
        const auto before = snapshot(m_root->path());
        // Guards against comparing two empty snapshots, which would pass without a registration.
        QVERIFY(before.size() >= 4);
        registerKvf(m_program);
        QCOMPARE(snapshot(m_root->path()), before);
    }

    // The old program is still there and its entry already opens the type. That entry must count
    // as the program's own and be rewritten, not be taken for an installed one that wins.
    void programMovedIsRegisteredAnew()
    {
        registerKvf(m_program);
        const QString moved = makeExecutable(m_root->filePath("usr/local/bin/kvfedit"));
        registerKvf(moved);
        const auto entry = desktopEntryKeys(contentOf(dataHome() + "/applications/KVFEdit.Document.desktop"));
        QCOMPARE(launchArguments(entry.value("Exec"), "x.kvf").constFirst(), moved);
    }

    void mimeAppsKeepsItsOtherLines_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray ours = "application/x-kvf=KVFEdit.Document.desktop";

        // The line has blanks around its equals sign and a semicolon at its end, and still has to
        // be recognised as a choice already made.
        const QByteArray chosen = "# mine\n[Added Associations]\napplication/x-kvf=other.desktop;\n\n[Default Applications]\n"
                                  "text/plain=texteditor.desktop\napplication/x-kvf = other.desktop;\nimage/png=viewer.desktop\n";
        QTest::newRow("the user's chosen program is kept") << chosen << chosen;
        // The line stands first in its group, so moving it to the end would show as a change.
        QTest::newRow("our own default is kept as it is")
            << QByteArray("[Default Applications]\napplication/x-kvf=KVFEdit.Document.desktop\ntext/plain=a.desktop\n")
            << QByteArray("[Default Applications]\napplication/x-kvf=KVFEdit.Document.desktop\ntext/plain=a.desktop\n");
        // The new line goes after the last entry of the group and ahead of the blank line, which
        // keeps the groups apart.
        QTest::newRow("added to the end of its group")
            << QByteArray("[Default Applications]\ntext/plain=texteditor.desktop\n\n[Removed Associations]\nimage/png=x.desktop\n")
            << "[Default Applications]\ntext/plain=texteditor.desktop\n" + ours + "\n\n[Removed Associations]\nimage/png=x.desktop\n";
        // The last line gets its missing line end first; then come a blank line, the group's
        // header and the new line.
        QTest::newRow("group added at the end")
            << QByteArray("[Added Associations]\ntext/plain=texteditor.desktop;")
            << "[Added Associations]\ntext/plain=texteditor.desktop;\n\n[Default Applications]\n" + ours + "\n";
        QTest::newRow("last line without a line end")
            << QByteArray("[Default Applications]\ntext/plain=texteditor.desktop")
            << "[Default Applications]\ntext/plain=texteditor.desktop\n" + ours + "\n";
        // The header must be recognised despite its CR. The existing lines keep their CR LF, while
        // the added line ends in LF alone.
        QTest::newRow("CR LF line ends kept")
            << QByteArray("[Default Applications]\r\ntext/plain=a.desktop\r\n\r\n[Added Associations]\r\n")
            << "[Default Applications]\r\ntext/plain=a.desktop\r\n" + ours + "\n\r\n[Added Associations]\r\n";
    }
    void mimeAppsKeepsItsOtherLines()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, expected);
        writeFile(configHome() + "/mimeapps.list", existing);
        registerKvf(m_program);
        QCOMPARE(contentOf(configHome() + "/mimeapps.list"), expected);
    }

    // Each path is added to the test's folder and really created there, so the names must be
    // possible on disk as well as in the Exec value.
    void execRoundTrips_data()
    {
        QTest::addColumn<QString>("path"); // below the test's own folder
        QTest::newRow("blanks") << "/opt/KVF Editor/kvf edit";
        QTest::newRow("double quotes") << "/tmp/a \"quoted\" folder/kvfedit";
        QTest::newRow("dollar and backquotes") << "/tmp/$HOME/`id`/$(id)/kvfedit";
        // The last backslash stands directly before the closing quote; left single, it would
        // escape the quote and the argument would never end.
        QTest::newRow("backslashes") << "/tmp/back\\slash\\\\two/kvfedit\\";
        // Here %f and %u are part of a folder's name and must be written as %%f and %%u, or a
        // launcher would expand them.
        QTest::newRow("percent signs") << "/tmp/100%/%f %u/kvfedit";
        QTest::newRow("shell characters") << "/tmp/it's;a&b|c<d>e*f?g#h~i/kvfedit";
        // A line break must be written as an escape, since a raw one would cut the Exec value
        // short at the end of its line.
        QTest::newRow("tab and line break") << "/tmp/a\tb\nc/kvfedit";
    }
    void execRoundTrips()
    {
        QFETCH(QString, path);
        const QString program = makeExecutable(m_root->path() + path);
        registerKvf(program);
        const auto entry = desktopEntryKeys(contentOf(dataHome() + "/applications/KVFEdit.Document.desktop"));
        // The document's own quotes and dollar sign must come through unchanged next to a program
        // path that needs escaping.
        const QString document = QStringLiteral("/home/u/my \"mask\" $1.kvf");
        QCOMPARE(launchArguments(entry.value("Exec"), document), QStringList({program, document}));
    }

    // Each row puts a plain file at a different place, so that another step of the registration is
    // the one that fails.
    void failedWriteRaises_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("MIME folder") << "data/mime";
        QTest::newRow("applications folder") << "data/applications";
        QTest::newRow("icon folder") << "data/icons/hicolor";
        QTest::newRow("configuration folder") << "config";
    }
    void failedWriteRaises()
    {
        QFETCH(QString, blocked);
        // A file where a folder is expected cannot be written into, even by the superuser.
        writeFile(m_root->filePath(blocked), "not a folder");
        QString message;
        try {
            registerKvf(m_program);
        } catch (const ERegistryException &e) {
            message = e.Message;
        }
        // The message stays empty if nothing was raised, so this one check covers both a missing
        // exception and one that does not name the blocked path.
        QVERIFY2(message.contains(m_root->filePath(blocked)), qPrintable(message));
    }

    void failedRegistrationDoesNotStopTheStart()
    {
        // Blocks the entry's folder before the forms exist, as the registration runs during the
        // start.
        writeFile(dataHome() + "/applications", "not a folder");
        ScriptedPrompt prompt;
        TMainOptions options = TestFormOptions();
        options.registerFileType = true;
        QVERIFY(ShowTestForms(options));
        // Waits in the event loop for the timer, whose running shows that the start went on after
        // the error.
        QTRY_VERIFY(frmMain->tmrMain->isActive());
        const QStringList errors = prompt.errors();
        // One failed registration gives one message, and the checks below show an untouched new
        // document behind it.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.constFirst().contains(dataHome() + "/applications"), qPrintable(errors.constFirst()));
        QCOMPARE(frmMain->Saved(), true);
        QVERIFY(frmMain->tmrMain->isActive());
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("New KVF"));
        DestroyForms();
    }

    // A previous start registered the program for the user; now an installed desktop entry
    // handles the type (the package was installed, or another program's): the user's
    // registration gives way, and everything else stays as it was.
    void installedEntryWins_data()
    {
        QTest::addColumn<QString>("entryPath");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("system-wide") << "system/share/applications/kvfedit.desktop" << installedEntry();
        // The entry lies one folder deeper, so the search must go down into subfolders.
        QTest::newRow("system-wide, in a vendor folder") << "system/share/applications/vendor/maskedit.desktop"
                                                         << installedEntry();
        // This entry shares a folder with the program's own, so the two must be told apart within
        // it.
        QTest::newRow("installed for the user") << "data/applications/maskedit.desktop" << installedEntry();
        // The program to try is a bare name and has to be looked up in PATH; the row below in
        // entriesThatDoNotCount gives a full path instead.
        QTest::newRow("with a program to try that is there")
            << "system/share/applications/kvfedit.desktop" << installedEntry("TryExec=sh\n");
    }
    void installedEntryWins()
    {
        QFETCH(QString, entryPath);
        QFETCH(QByteArray, entry);
        // The list exists before the first registration, so taking the registration back must
        // remove the added line alone and not the file.
        writeFile(configHome() + "/mimeapps.list", "[Default Applications]\ntext/plain=a.desktop\n");
        registerKvf(m_program);
        // Makes sure there is a registration to take back; otherwise the checks below would pass
        // without anything having been removed.
        QVERIFY(QFile::exists(dataHome() + "/applications/KVFEdit.Document.desktop"));
        writeFile(m_root->filePath(entryPath), entry);
        registerKvf(m_program);

        const auto left = snapshot(dataHome());
        // The MIME package, the entry and the icons share this name, so one search over the paths
        // finds any of them.
        for (auto it = left.cbegin(); it != left.cend(); ++it)
            QVERIFY2(!it.key().contains("KVFEdit.Document"), qPrintable(it.key() + " was left behind"));
        QCOMPARE(contentOf(configHome() + "/mimeapps.list"), QByteArray("[Default Applications]\ntext/plain=a.desktop\n"));
        QCOMPARE(contentOf(m_root->filePath(entryPath)), entry);
    }

    // Entries that do not open the type, or that the desktop passes by, leave the program to
    // register itself.
    void entriesThatDoNotCount_data()
    {
        QTest::addColumn<QByteArray>("entry");
        // Hidden=true marks an entry as deleted, so it opens nothing even though its MimeType
        // names the type.
        QTest::newRow("hidden") << installedEntry("Hidden=true\n");
        QTest::newRow("another type") << QByteArray("[Desktop Entry]\nType=Application\nName=x\nExec=x\nMimeType=text/plain;\n");
        QTest::newRow("its program is gone") << installedEntry("TryExec=/nowhere/maskedit\n");
        QTest::newRow("not an application") << QByteArray("[Desktop Entry]\nType=Link\nName=x\nURL=x\nMimeType=application/x-kvf;\n");
        QTest::newRow("the type in another group") << QByteArray("[Desktop Entry]\nType=Application\nName=x\nExec=x\n"
                                                                 "[Desktop Action y]\nMimeType=application/x-kvf;\n");
    }
    void entriesThatDoNotCount()
    {
        QFETCH(QByteArray, entry);
        writeFile(m_root->filePath("system/share/applications/maskedit.desktop"), entry);
        registerKvf(m_program);
        // The default line is only written when the program registers itself, so it shows that the
        // entry was passed over.
        QCOMPARE(contentOf(configHome() + "/mimeapps.list"),
                 QByteArray("[Default Applications]\napplication/x-kvf=KVFEdit.Document.desktop\n"));
    }

    // A default program the user or the system chose for the type: nothing is written at all.
    void chosenProgramIsLeftAlone_data()
    {
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QByteArray>("desktop");
        QTest::newRow("the user's list") << "config/mimeapps.list" << QByteArray();
        // The variable holds several names parted by colons, and the file's name uses one in lower
        // case: GNOME, the second here, leads to gnome-mimeapps.list.
        QTest::newRow("the user's list for the desktop") << "config/gnome-mimeapps.list" << QByteArray("ubuntu:GNOME");
        QTest::newRow("the system's list") << "system/etc/xdg/mimeapps.list" << QByteArray();
        QTest::newRow("the list among the applications") << "system/share/applications/mimeapps.list" << QByteArray();
    }
    void chosenProgramIsLeftAlone()
    {
        QFETCH(QString, listPath);
        QFETCH(QByteArray, desktop);
        if (!desktop.isEmpty())
            qputenv("XDG_CURRENT_DESKTOP", desktop);
        // The program's own entry is listed too, but second. The first entry is the choice, so the
        // line still counts as another program's.
        const QByteArray list = "[Default Applications]\napplication/x-kvf=other.desktop;KVFEdit.Document.desktop;\n";
        writeFile(m_root->filePath(listPath), list);
        // Runs after the list is written, so that the list gets the old time too and rewriting it
        // with the same content would be noticed.
        backdate(m_root->path());
        const auto before = snapshot(m_root->path());
        registerKvf(m_program);
        QCOMPARE(snapshot(m_root->path()), before);
    }

    // A program file that is not there (removed or replaced while it ran) is not registered.
    void missingProgramIsNotRegistered()
    {
        registerKvf(m_root->filePath("gone/kvfedit"));
        QVERIFY(!QFile::exists(dataHome() + "/applications/KVFEdit.Document.desktop"));
        QVERIFY(!QFile::exists(configHome() + "/mimeapps.list"));
    }

    // A named pipe where a file of the user's is expected is not read: the registration fails
    // at once with the file's name instead of waiting for a writer for ever. A watchdog opens
    // the pipe for writing after a while, so that a read that waits ends and the test fails.
    void namedPipeIsNotRead_data()
    {
        QTest::addColumn<QString>("pipe");
        QTest::newRow("mimeapps.list") << "config/mimeapps.list";
        QTest::newRow("the desktop entry") << "data/applications/KVFEdit.Document.desktop";
    }
    void namedPipeIsNotRead()
    {
        QFETCH(QString, pipe);
        const QByteArray path = QFile::encodeName(m_root->filePath(pipe));
        // mkfifo does not create the folders on the way, so they must be there first.
        QVERIFY(QDir().mkpath(QFileInfo(m_root->filePath(pipe)).absolutePath()));
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        // Both flags are shared between the two threads, hence atomic.
        std::atomic<bool> done{false};
        std::atomic<bool> rescued{false};
        std::thread watchdog([&] {
            // Looks at the flag every 50 ms, 100 times, so a registration has about five seconds
            // before it counts as waiting.
            for (int i = 0; i < 100 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (done)
                return;
            // Set before the open, because the open is what frees the waiting reader; the test's
            // thread must find the flag set once it goes on.
            rescued = true;
            // Opening for writing ends the reader's wait in its own open, and closing at once
            // gives it the end of the file.
            const int fd = ::open(path.constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        });
        QString message;
        try {
            registerKvf(m_program);
        } catch (const ERegistryException &e) {
            message = e.Message;
        }
        // Must come before the join, so that the watchdog leaves at its next look and does not go
        // on to open the pipe.
        done = true;
        // Must come before the checks, which return from the function on failure: destroying a
        // thread that was not joined ends the whole process.
        watchdog.join();
        QVERIFY2(!rescued, "the registration waited on the named pipe");
        QVERIFY2(message.contains(m_root->filePath(pipe)), qPrintable(message));
    }

private:
    // Both folders are worked out from m_root at each call, so they follow the new folder and are
    // only valid after init() has made it.
    QString dataHome() const { return m_root->filePath("data"); }
    QString configHome() const { return m_root->filePath("config"); }
    std::unique_ptr<QTemporaryDir> m_root;
    // Set by init() to a new executable below m_root, so the path differs from test to test.
    QString m_program;
};

KVF_TEST_MAIN(TestFileType)
#include "tst_filetype.moc"
