// The modes without a display as the layers below the windows run them, in this program, which
// links the headless modes, the editor, the document, the services and the core and nothing of
// Qt's widgets: what each mode reports and writes, which arguments fit it, the prompt it stands
// in with, and that no library of Qt's widgets is loaded. (tst_headless runs the program itself.)
#include "testenv.h"
#include "testcommon.h"

#include "HeadlessModes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <link.h>
#include <unistd.h>

namespace {

struct Run
{
    int status = -1;
    QString err;
};

// Runs a mode in this process, with what it writes to standard error.
Run runMode(HeadlessMode mode, const QStringList &arguments, const QString &captureFile)
{
    Run run;
    std::FILE *capture = std::fopen(QFile::encodeName(captureFile).constData(), "w+");
    if (!capture)
        return run;
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(capture), STDERR_FILENO);
    run.status = RunHeadlessMode(mode, arguments);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(capture);
    run.err = QString::fromLocal8Bit(contentOf(captureFile));
    return run;
}

// The file names of the shared objects loaded into this process.
QStringList loadedObjects()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            static_cast<QStringList *>(data)->append(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &names);
    return names;
}

const char kFinding[] = "No label stands right before the field CITY in the file's order: no access key reaches "
                        "it, and a screen reader gives it no name.";

} // namespace

class TestHeadlessModes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    Run run(HeadlessMode mode, const QStringList &arguments) const
    {
        return runMode(mode, arguments, path(QStringLiteral("stderr.txt")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFile(path(QStringLiteral("findings.kvf")), "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nBEGIN\r\n"
                                                        "  GROUPBOX  \"g\",ID_STATIC,1,1,100,50\r\n"
                                                        "  EDITTEXT  CITY,40,2,50,8\r\nEND\r\n");
        writeFile(path(QStringLiteral("noheader.kvf")), "  LTEXT     \"a\",ID_STATIC,1,2,3,4\r\n");
    }

    void modeOfOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("mode"); // -1: none
        QTest::newRow("check") << "--check" << int(HeadlessMode::Check);
        QTest::newRow("convert") << "--convert" << int(HeadlessMode::Convert);
        QTest::newRow("import") << "--import" << int(HeadlessMode::Import);
        QTest::newRow("render draws with widgets") << "--render" << -1;
        QTest::newRow("help") << "--help" << -1;
        QTest::newRow("a file") << "check" << -1;
    }

    void modeOfOption()
    {
        QFETCH(QString, option);
        QFETCH(int, mode);
        const std::optional<HeadlessMode> found = HeadlessModeOf(option);
        QCOMPARE(found ? int(*found) : -1, mode);
    }

    void argumentsFit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fit");
        const int check = int(HeadlessMode::Check), convert = int(HeadlessMode::Convert),
                  import = int(HeadlessMode::Import);
        QTest::newRow("check, no file") << check << QStringList{} << false;
        QTest::newRow("check, --strict alone") << check << QStringList{"--strict"} << false;
        QTest::newRow("check, --strict and a file") << check << QStringList{"--strict", "a.kvf"} << true;
        QTest::newRow("check, files") << check << QStringList{"a.kvf", "b.kvf"} << true;
        QTest::newRow("convert, one file") << convert << QStringList{"a.kvf"} << false;
        QTest::newRow("convert, in and out") << convert << QStringList{"a.kvf", "b.kvf"} << true;
        QTest::newRow("convert, three files") << convert << QStringList{"a.kvf", "b.kvf", "c.kvf"} << false;
        QTest::newRow("import, script and mask") << import << QStringList{"a.rc", "a.kvf"} << true;
        QTest::newRow("import, a dialog") << import << QStringList{"a.rc", "IDD_A", "a.kvf"} << true;
        QTest::newRow("import, --all with a dialog") << import << QStringList{"a.rc", "--all", "IDD_A", "out"} << false;
        QTest::newRow("import, --force without --all") << import << QStringList{"a.rc", "--force", "a.kvf"} << false;
        QTest::newRow("import, --include without a folder") << import << QStringList{"a.rc", "a.kvf", "--include"}
                                                            << false;
        QTest::newRow("import, --all --force, folders") << import
                                                        << QStringList{"a.rc", "--include", "inc", "--all", "--force", "out"}
                                                        << true;
    }

    void argumentsFit()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, arguments);
        QFETCH(bool, fit);
        QCOMPARE(HeadlessArgumentsFit(HeadlessMode(mode), arguments), fit);
    }

    void check_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        const QString example = fixture(QStringLiteral("example.kvf"));
        const QString malformed = fixture(QStringLiteral("malformed.kvf"));
        const QString none = path(QStringLiteral("none.kvf"));
        const QString findings = path(QStringLiteral("findings.kvf"));
        const QString noHeader = path(QStringLiteral("noheader.kvf"));
        QTest::newRow("a good file") << QStringList{example} << 0 << QString();
        QTest::newRow("a damaged file, a missing one, a good one")
            << QStringList{malformed, none, example} << 1
            << malformed + ":5: 'z' is not a valid integer value.\n" + none + ": File not found.\n";
        QTest::newRow("a finding warns") << QStringList{findings} << 0 << findings + ":4: " + kFinding + "\n";
        QTest::newRow("a finding fails with --strict")
            << QStringList{"--strict", example, findings} << 1 << findings + ":4: " + kFinding + "\n";
        QTest::newRow("no header") << QStringList{noHeader} << 0
                                   << noHeader + ": no line of this file is a mask's header (a line with DIALOG)\n";
    }

    void check()
    {
        QFETCH(QStringList, files);
        QFETCH(int, status);
        QFETCH(QString, err);
        const Run checked = run(HeadlessMode::Check, files);
        QCOMPARE(checked.err, err);
        QCOMPARE(checked.status, status);
    }

    // --convert writes as Save As writes, without a .BAK copy; a file it cannot read leaves the
    // output as it was.
    void convert()
    {
        const QString out = path(QStringLiteral("converted.kvf"));
        writeFile(out, "OLD\r\n");
        const QString example = fixture(QStringLiteral("example.kvf"));
        const Run converted = run(HeadlessMode::Convert, {example, out});
        QCOMPARE(converted.err, QString());
        QCOMPARE(converted.status, 0);
        QCOMPARE(contentOf(out), contentOf(example));
        QVERIFY(!QFile::exists(out + QStringLiteral(".BAK")));

        const QString malformed = fixture(QStringLiteral("malformed.kvf"));
        writeFile(out, "KEEP\r\n");
        const Run failed = run(HeadlessMode::Convert, {malformed, out});
        QCOMPARE(failed.status, 1);
        QCOMPARE(failed.err, malformed + QStringLiteral(":5: 'z' is not a valid integer value.\n"));
        QCOMPARE(contentOf(out), QByteArray("KEEP\r\n"));
    }

    // --import makes a mask of one dialog through the editor, or of every dialog in a folder;
    // a dialog that is not in the script is status 2, and nothing is written.
    void import()
    {
        const QString script = fixture(QStringLiteral("rc/address.rc"));
        const QString mask = path(QStringLiteral("imported.kvf"));
        const Run one = run(HeadlessMode::Import, {script, QStringLiteral("IDD_ADDRESS"), mask});
        QCOMPARE(one.status, 0);
        QVERIFY2(one.err.startsWith(QStringLiteral("Imported 4 labels, 4 fields and 2 frames.")), qPrintable(one.err));
        QVERIFY(one.err.contains(script + QStringLiteral(":44: EDITTEXT IDC_STREET: the style ES_AUTOHSCROLL is not kept\n")));
        const QByteArray written = contentOf(mask);
        QVERIFY(written.contains("\r\nKVF_FORM DIALOG DISCARDABLE  0, 0, 200, 170\r\n"));
        QVERIFY(written.contains("\r\n  EDITTEXT  IDC_CITY,67,36,120,14,ES_READONLY\r\n"));
        // What was written reads back as a mask without a word.
        const Run reread = run(HeadlessMode::Check, {QStringLiteral("--strict"), mask});
        QCOMPARE(reread.err, QString());
        QCOMPARE(reread.status, 0);

        const QString missing = path(QStringLiteral("missing.kvf"));
        const Run refused = run(HeadlessMode::Import, {script, QStringLiteral("IDD_NONE"), missing});
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.err, QStringLiteral("kvfedit: %1: there is no dialog named IDD_NONE.\n").arg(script));
        QVERIFY(!QFile::exists(missing));

        const QString folder = path(QStringLiteral("all"));
        const Run all = run(HeadlessMode::Import, {script, QStringLiteral("--all"), folder});
        QCOMPARE(all.status, 0);
        const QStringList masks = QDir(folder).entryList({QStringLiteral("*.kvf")}, QDir::Files);
        QVERIFY(masks.contains(QStringLiteral("IDD_ADDRESS.kvf")));
        QVERIFY(masks.contains(QStringLiteral("IDD_ABOUT.kvf")));
    }

    // While a mode runs, its console prompt stands in for the user: an error is reported on
    // standard error, no prompt set before sees it, and that prompt is the user's again after.
    void consolePromptStandsIn()
    {
        ScriptedPrompt before;
        const QString none = path(QStringLiteral("none.kvf"));
        const Run checked = run(HeadlessMode::Check, {none});
        QCOMPARE(checked.status, 1);
        QCOMPARE(checked.err, none + QStringLiteral(": File not found.\n"));
        QVERIFY(before.boxes.isEmpty());
        QCOMPARE(&UserPrompt(), static_cast<IUserPrompt *>(&before));
    }

    // Nothing of Qt's widgets is in this process: the layers it links do not need them. The
    // list of loaded objects is read for real (Qt Core is among them).
    void noWidgetsLoaded()
    {
        const QStringList loaded = loadedObjects();
        const auto named = [&](const char *library) {
            return std::any_of(loaded.begin(), loaded.end(), [&](const QString &name) {
                return QFileInfo(name).fileName().startsWith(QLatin1String(library));
            });
        };
        QVERIFY2(named("libQt6Core.so"), qPrintable(loaded.join(QLatin1Char(' '))));
        QVERIFY2(!named("libQt6Widgets.so"), qPrintable(loaded.join(QLatin1Char(' '))));
        QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
    }
};

KVF_TEST_MAIN(TestHeadlessModes)
#include "tst_headlessmodes.moc"
