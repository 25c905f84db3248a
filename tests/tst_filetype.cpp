// The desktop file-type association written at every start.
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

static void initResources()
{
    Q_INIT_RESOURCE(kvfedit);
}

namespace {

const QString Program = QStringLiteral("/opt/kvf/bin/kvfedit");

void registerKvf(const QString &program = Program)
{
    RegisterFileType(QStringLiteral("kvf"), QStringLiteral("KVFEdit.Document"), program);
}

// The keys of a desktop entry's main group, their values unescaped as strings.
QMap<QString, QString> desktopEntryKeys(const QByteArray &content)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray &line : content.split('\n')) {
        if (line.startsWith('[')) {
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
        default: text += QLatin1Char('\\'); text += next;
        }
    }
    return text;
}

// The command line an Exec value starts for one document, as a launcher builds it: unquote,
// then expand the field codes. Anything against the quoting rules fails the test.
QStringList launchArguments(const QString &execValue, const QString &document)
{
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
                if (exec[i] == QLatin1Char('`') || exec[i] == QLatin1Char('$')) {
                    QTest::qFail("an unescaped backquote or dollar sign in a quoted argument", __FILE__, __LINE__);
                    return {};
                }
                if (exec[i] == QLatin1Char('\\')) {
                    if (i + 1 == exec.size() || !escapable.contains(exec[i + 1])) {
                        QTest::qFail("a backslash in a quoted argument escapes nothing", __FILE__, __LINE__);
                        return {};
                    }
                    ++i;
                }
                argument += exec[i++];
            }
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
            arguments << document;
            continue;
        }
        QString expanded;
        for (qsizetype k = 0; k < argument.size(); ++k) {
            if (argument[k] != QLatin1Char('%')) {
                expanded += argument[k];
            } else if (k + 1 < argument.size() && argument[k + 1] == QLatin1Char('%')) {
                expanded += QLatin1Char('%');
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
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, {contentOf(path), QFileInfo(path).lastModified()});
    }
    return files;
}

void backdate(const QString &root)
{
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
}

} // namespace

class TestFileType : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

    // Each test gets an empty desktop of its own.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), dataHome());
    }

    void writesTheFourFiles()
    {
        registerKvf();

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
        QCOMPARE(launchArguments(entry.value("Exec"), "/home/u/a.kvf"), QStringList({Program, "/home/u/a.kvf"}));

        const QString iconPath = dataHome() + "/icons/hicolor/48x48/apps/KVFEdit.Document.png";
        QCOMPARE(QImage(iconPath).size(), QSize(48, 48));
        QCOMPARE(contentOf(iconPath), contentOf(":/icons/KVFEdit.Document.png"));

        QCOMPARE(contentOf(configHome() + "/mimeapps.list"),
                 QByteArray("[Default Applications]\napplication/x-kvf=KVFEdit.Document.desktop\n"));

        // Where the desktop's tool is installed, the type reaches its cache.
        if (!QStandardPaths::findExecutable("update-mime-database").isEmpty())
            QVERIFY(contentOf(dataHome() + "/mime/globs2").contains("application/x-kvf:*.kvf"));
    }

    void secondRunChangesNothing()
    {
        writeFile(configHome() + "/mimeapps.list", "[Added Associations]\ntext/plain=editor.desktop;\n");
        registerKvf();
        backdate(m_root->path());
        const auto before = snapshot(m_root->path());
        QVERIFY(before.size() >= 4);
        registerKvf();
        QCOMPARE(snapshot(m_root->path()), before);
    }

    void programMovedIsRegisteredAnew()
    {
        registerKvf();
        registerKvf("/usr/local/bin/kvfedit");
        const auto entry = desktopEntryKeys(contentOf(dataHome() + "/applications/KVFEdit.Document.desktop"));
        QCOMPARE(launchArguments(entry.value("Exec"), "x.kvf").constFirst(), QStringLiteral("/usr/local/bin/kvfedit"));
    }

    void mimeAppsKeepsItsOtherLines_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray ours = "application/x-kvf=KVFEdit.Document.desktop";

        QTest::newRow("another program's default is replaced")
            << QByteArray("# mine\n[Added Associations]\napplication/x-kvf=other.desktop;\n\n[Default Applications]\n"
                          "text/plain=texteditor.desktop\napplication/x-kvf = other.desktop;\nimage/png=viewer.desktop\n")
            << "# mine\n[Added Associations]\napplication/x-kvf=other.desktop;\n\n[Default Applications]\n"
               "text/plain=texteditor.desktop\n" + ours + "\nimage/png=viewer.desktop\n";
        QTest::newRow("added to the end of its group")
            << QByteArray("[Default Applications]\ntext/plain=texteditor.desktop\n\n[Removed Associations]\nimage/png=x.desktop\n")
            << "[Default Applications]\ntext/plain=texteditor.desktop\n" + ours + "\n\n[Removed Associations]\nimage/png=x.desktop\n";
        QTest::newRow("group added at the end")
            << QByteArray("[Added Associations]\ntext/plain=texteditor.desktop;")
            << "[Added Associations]\ntext/plain=texteditor.desktop;\n\n[Default Applications]\n" + ours + "\n";
        QTest::newRow("last line without a line end")
            << QByteArray("[Default Applications]\ntext/plain=texteditor.desktop")
            << "[Default Applications]\ntext/plain=texteditor.desktop\n" + ours + "\n";
        QTest::newRow("CR LF line ends kept")
            << QByteArray("[Default Applications]\r\napplication/x-kvf=old.desktop\r\ntext/plain=a.desktop\r\n")
            << "[Default Applications]\r\n" + ours + "\r\ntext/plain=a.desktop\r\n";
    }
    void mimeAppsKeepsItsOtherLines()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, expected);
        writeFile(configHome() + "/mimeapps.list", existing);
        registerKvf();
        QCOMPARE(contentOf(configHome() + "/mimeapps.list"), expected);
    }

    void execRoundTrips_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("blanks") << "/opt/KVF Editor/kvf edit";
        QTest::newRow("double quotes") << "/tmp/a \"quoted\" folder/kvfedit";
        QTest::newRow("dollar and backquotes") << "/tmp/$HOME/`id`/$(id)/kvfedit";
        QTest::newRow("backslashes") << "/tmp/back\\slash\\\\two/kvfedit\\";
        QTest::newRow("percent signs") << "/tmp/100%/%f %u/kvfedit";
        QTest::newRow("shell characters") << "/tmp/it's;a&b|c<d>e*f?g#h~i/kvfedit";
        QTest::newRow("tab and line break") << "/tmp/a\tb\nc/kvfedit";
    }
    void execRoundTrips()
    {
        QFETCH(QString, program);
        registerKvf(program);
        const auto entry = desktopEntryKeys(contentOf(dataHome() + "/applications/KVFEdit.Document.desktop"));
        const QString document = QStringLiteral("/home/u/my \"mask\" $1.kvf");
        QCOMPARE(launchArguments(entry.value("Exec"), document), QStringList({program, document}));
    }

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
            registerKvf();
        } catch (const ERegistryException &e) {
            message = e.Message;
        }
        QVERIFY2(message.contains(m_root->filePath(blocked)), qPrintable(message));
    }

    void failedRegistrationDoesNotStopTheStart()
    {
        writeFile(dataHome() + "/applications", "not a folder");
        ScriptedPrompt prompt;
        TMainOptions options = TestFormOptions();
        options.registerFileType = true;
        QVERIFY(ShowTestForms(options));
        QTRY_VERIFY(frmMain->FirstActivationDone());
        const QStringList errors = prompt.errors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.constFirst().contains(dataHome() + "/applications"), qPrintable(errors.constFirst()));
        QCOMPARE(frmMain->Saved(), true);
        QVERIFY(frmMain->tmrMain->isActive());
        QCOMPARE(frmMain->Caption(), QStringLiteral("New KVF"));
        DestroyForms();
    }

private:
    QString dataHome() const { return m_root->filePath("data"); }
    QString configHome() const { return m_root->filePath("config"); }
    std::unique_ptr<QTemporaryDir> m_root;
};

KVF_TEST_MAIN(TestFileType)
#include "tst_filetype.moc"
