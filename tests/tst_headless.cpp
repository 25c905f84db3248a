// The program run without a display: --check, --convert, --version and --help, with their
// exit statuses, their reports on standard error and the files they write.
#include "testenv.h"
#include "testcommon.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The outcome of one run of the program. A run that ends normally fills all three fields;
// otherwise they keep their initial values.
struct Run
{
    // Stays -1 when the program did not start, crashed or ran out of time. The tables expect 0, 1
    // or 2, so such a run fails the comparison of the status.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program where no display can be reached: the headless modes must not need one.
Run runProgram(const QStringList &arguments, const QString &workingDirectory = QString())
{
    // Each call starts a process of its own, so runs share nothing but the files on disk and the
    // environment they inherit.
    QProcess process;
    // An empty name leaves the program in the test's own working directory. Tests that pass bare
    // file names give a folder here.
    process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Replaces any platform the test itself runs under. With the xcb platform and no display, a
    // program that set up Qt's GUI would abort, while an offscreen platform would let the mistake
    // pass unseen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KVF_EXE), arguments);
    Run run;
    // The wait ends after two minutes. On a timeout the early return destroys the QProcess, which
    // kills the program, so nothing is left running.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // QProcess collects both streams while it waits, so a long report cannot block the program on
    // a full pipe, and the two stay apart for separate comparison.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// The rows of modes() share m_dir and the sample files that expand() puts there on first use. Two
// names in it are reserved: none.kvf must never be made, because %N stands for a missing file, and
// out.kvf must not appear, because modes() checks for it after each row. Tests that write an
// output of their own under that name use a separate temporary folder.
class TestHeadless : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // %E the example, %M a malformed file, %N a file that does not exist, %D this test's folder,
    // %L a file with a line longer than a mask reads, %H one without a header, %Z one with text
    // after a Ctrl+Z, %F one the check of the mask finds a fault in, %P one with a line a mask
    // does not keep.
    QString expand(QString text) const
    {
        const QString longLine = m_dir.filePath(QStringLiteral("long.kvf"));
        if (!QFile::exists(longLine))
            writeFile(longLine, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nBEGIN\r\n  LTEXT     \"" +
                                    QByteArray(980, 'w') + "\",ID_STATIC,1,2,3,4\r\nEND\r\n");
        // An item with no DIALOG line, BEGIN or END around it. The message expected for it
        // concerns the whole file and so carries no line number.
        const QString noHeader = m_dir.filePath(QStringLiteral("noheader.kvf"));
        if (!QFile::exists(noHeader))
            writeFile(noHeader, "  LTEXT     \"a\",ID_STATIC,1,2,3,4\r\n");
        const QString ctrlZ = m_dir.filePath(QStringLiteral("ctrlz.kvf"));
        if (!QFile::exists(ctrlZ))
            writeFile(ctrlZ, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nBEGIN\r\nLTEXT \"a\",ID_STATIC,1,2,3,4\r\n"
                             "END\x1A\r\nLTEXT \"b\",x,1,2,3,4\r\n");
        const QString findings = m_dir.filePath(QStringLiteral("findings.kvf"));
        if (!QFile::exists(findings))
            writeFile(findings, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nBEGIN\r\n"
                                "  GROUPBOX  \"g\",ID_STATIC,1,1,100,50\r\n  EDITTEXT  CITY,40,2,50,8\r\nEND\r\n");
        const QString dropped = m_dir.filePath(QStringLiteral("dropped.kvf"));
        if (!QFile::exists(dropped))
            writeFile(dropped, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nBEGIN\r\n"
                               "  PUSHBUTTON \"OK\",IDOK,1,1,40,10\r\nEND\r\n");
        // Each replacement also scans the paths put in before it, so no path may contain one of
        // the later markers. Text without a marker comes back unchanged, which lets plain options
        // such as --check pass through as well.
        return text.replace(QStringLiteral("%L"), longLine)
            .replace(QStringLiteral("%P"), dropped)
            .replace(QStringLiteral("%F"), findings)
            .replace(QStringLiteral("%Z"), ctrlZ)
            .replace(QStringLiteral("%H"), noHeader)
            .replace(QStringLiteral("%E"), fixture(QStringLiteral("example.kvf")))
            .replace(QStringLiteral("%M"), fixture(QStringLiteral("malformed.kvf")))
            .replace(QStringLiteral("%N"), m_dir.filePath(QStringLiteral("none.kvf")))
            .replace(QStringLiteral("%D"), m_dir.path());
    }

private slots:
    // Markers may stand in the arguments and in err, since modes() expands both. The out column is
    // compared as written, so a marker there would not be replaced.
    void modes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The version is spelled out, so this row has to change whenever the program reports
        // another one.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "KVF Editor 1.60.0.35\n" << "";
        QTest::newRow("check, all good") << QStringList{"--check", "%E", fixture("umlauts-1252.kvf")} << 0 << "" << "";
        // One failure does not stop the run: the messages follow the order of the arguments, the
        // good file between them adds nothing, and the status is 1 for the whole list. Only the
        // malformed file has a line to name; a missing file and a folder are reported by path
        // alone.
        QTest::newRow("check, some fail")
            << QStringList{"--check", "%N", "%E", "%M", "%D"} << 1 << ""
            << "%N: File not found.\n%M:5: 'z' is not a valid integer value.\n%D: File access denied.\n";
        // A file in a folder that does not exist gets a different message from a missing file in
        // an existing folder, as %N does in the row above.
        QTest::newRow("check, missing folder") << QStringList{"--check", "%D/no/x.kvf"} << 1 << ""
                                               << "%D/no/x.kvf: Path not found.\n";
        // The output named here must not come into being; modes() checks for it after the
        // comparisons.
        QTest::newRow("convert, read error") << QStringList{"--convert", "%M", "%D/out.kvf"} << 1 << ""
                                             << "%M:5: 'z' is not a valid integer value.\n";
        // Warnings name their line and fail nothing.
        QTest::newRow("check, a line longer than a mask reads")
            << QStringList{"--check", "%L"} << 0 << ""
            << "%L:3: only the first 1000 bytes of this line's values are read; the rest is lost\n"
               "%L:3: the line gives no top, width or height: their defaults are taken\n"
               "%L:3: the caption is too long: a mask keeps at most 900 bytes of it, and this one has 980; "
               "it is changed to fit a mask\n";
        QTest::newRow("check, text after a Ctrl+Z")
            << QStringList{"--check", "%Z"} << 0 << ""
            << "%Z:4: a Ctrl+Z character ends the reading here: the 23 bytes after it are not read\n";
        // What the check of the mask finds: warnings with the item's line, failures with --strict.
        QTest::newRow("check, findings") << QStringList{"--check", "%F"} << 0 << ""
                                         << "%F:4: No label stands right before the field CITY in the file's order: no "
                                            "access key reaches it, and a screen reader gives it no name.\n";
        // The example comes first and is silent even under --strict, so the status 1 is due to the
        // second file alone.
        QTest::newRow("check --strict, findings") << QStringList{"--check", "--strict", "%E", "%F"} << 1 << ""
                                                  << "%F:4: No label stands right before the field CITY in the file's "
                                                     "order: no access key reaches it, and a screen reader gives it no "
                                                     "name.\n";
        QTest::newRow("check --strict, clean") << QStringList{"--check", "--strict", "%E"} << 0 << "" << "";
        // --strict also fails a file whose lines do not all come back as they stand, and one
        // without a header; without it they are warnings.
        QTest::newRow("check, a line not kept") << QStringList{"--check", "%P"} << 0 << ""
                                                << "%P:3: PUSHBUTTON is not part of a mask and is not kept\n";
        // The text is the same as in the row before: --strict changes the status, not the report.
        QTest::newRow("check --strict, a line not kept") << QStringList{"--check", "--strict", "%P"} << 1 << ""
                                                         << "%P:3: PUSHBUTTON is not part of a mask and is not kept\n";
        QTest::newRow("check --strict, a value changed") << QStringList{"--check", "--strict", "%L"} << 1 << ""
                                                         << "%L:3: only the first 1000 bytes of this line's values are "
                                                            "read; the rest is lost\n"
                                                            "%L:3: the line gives no top, width or height: their "
                                                            "defaults are taken\n"
                                                            "%L:3: the caption is too long: a mask keeps at most 900 "
                                                            "bytes of it, and this one has 980; it is changed to fit a "
                                                            "mask\n";
        QTest::newRow("check --strict, text after a Ctrl+Z") << QStringList{"--check", "--strict", "%Z"} << 1 << ""
                                                             << "%Z:4: a Ctrl+Z character ends the reading here: the "
                                                                "23 bytes after it are not read\n";
        QTest::newRow("check --strict, no header") << QStringList{"--check", "--strict", "%H"} << 1 << ""
                                                   << "%H: no line of this file is a mask's header (a line with "
                                                      "DIALOG)\n";
        QTest::newRow("check, no header") << QStringList{"--check", "%H"} << 0 << ""
                                          << "%H: no line of this file is a mask's header (a line with DIALOG)\n";
        // The input is good here, so the message names the output file, whose folder does not
        // exist.
        QTest::newRow("convert, write error") << QStringList{"--convert", "%E", "%D/no/out.kvf"} << 1 << ""
                                              << "%D/no/out.kvf: Path not found.\n";
    }

    // Compares the status and both streams in full, so an extra or missing line on either one
    // fails the row.
    void modes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Expanding also creates the sample files, so it has to happen before the program runs.
        for (QString &argument : arguments)
            argument = expand(argument);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromLocal8Bit(run.out), out);
        QCOMPARE(QString::fromLocal8Bit(run.err), expand(err));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.kvf"))));
    }

    // A file name, or a text of the mask, that holds a percent sign and a digit is printed as
    // it is, never taken for a place of the message.
    void percentSignsPrintedAsTheyAre_data()
    {
        // The file names and the caption hold markers that QString::arg would fill. If a message
        // were built by chained calls, a name such as "a%2.kvf" put in first would have its %2
        // replaced by the next value. The rows cover a warning, an error and a finding.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::newRow("a warning of a line") << "a%2.kvf" << QByteArray("  LTEXT \"a\",ID_STATIC,1,2")
                                             << 0 << ":3: the line gives no width or height: their defaults are taken\n";
        QTest::newRow("an error of a line") << "b%1 %2.kvf" << QByteArray("  LTEXT \"a\",ID_STATIC,z,2,3,4") << 1
                                            << ":3: 'z' is not a valid integer value.\n";
        QTest::newRow("a finding of a frame's caption")
            << "c%3.kvf" << QByteArray("  GROUPBOX  \"100%1\",ID_STATIC,5,5,0,0") << 0
            << ":3: The frame \"100%1\" has no size (0 \u00D7 0 pixels): nobody will see it.\n";
    }

    void percentSignsPrintedAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, item);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        const QString file = m_dir.filePath(name);
        writeFile(file, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nBEGIN\r\n" + item + "\r\nEND\r\n");
        const Run run = runProgram({QStringLiteral("--check"), file});
        QCOMPARE(run.exitCode, exitCode);
        // The expected text is joined with + and not with arg(), so the test cannot make the very
        // replacement it looks for.
        QCOMPARE(QString::fromLocal8Bit(run.err), file + err);
    }

    // Importing runs without a window too: under a platform that needs a display it cannot
    // reach, one dialog and every dialog become masks.
    void importMakesNoWindow()
    {
        const QString script = fixture(QStringLiteral("rc/address.rc"));
        const QString mask = m_dir.filePath(QStringLiteral("imported.kvf"));
        // Standard error is not compared here, because an import that succeeds still reports what
        // it made and what it did not keep.
        const Run one = runProgram({QStringLiteral("--import"), script, QStringLiteral("IDD_ADDRESS"), mask});
        QCOMPARE(one.exitCode, 0);
        QVERIFY(contentOf(mask).contains("DIALOG"));
        // The test does not create this folder. Were it missing after the run, the listing below
        // would be empty and the test would fail, so --all has to make it.
        const QString folder = m_dir.filePath(QStringLiteral("all"));
        const Run all = runProgram({QStringLiteral("--import"), script, QStringLiteral("--all"), folder});
        QCOMPARE(all.exitCode, 0);
        QVERIFY(!QDir(folder).entryList({QStringLiteral("*.kvf")}, QDir::Files).isEmpty());
    }

    // Status 2 stands for arguments that do not fit the mode, as opposed to 1 for a file that
    // failed. The a.kvf of the last row does not exist, and the status is still 2.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("check without files") << QStringList{"--check"} << 2;
        QTest::newRow("convert with one file") << QStringList{"--convert", "a.kvf"} << 2;
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Help that was asked for goes to standard output; the same text after wrong arguments
        // goes to standard error.
        const QByteArray text = exitCode == 0 ? run.out : run.err;
        QVERIFY(text.contains("--check [--strict] FILE..."));
        QVERIFY(text.contains("--convert IN OUT"));
        QVERIFY(text.contains("--version"));
    }

    void convertWritesAsSaveAs_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        const QByteArray example = contentOf(fixture(QStringLiteral("example.kvf")));
        QTest::newRow("the example") << example << example;
        // The replacement changes the array it is called on, hence the copy: example stays intact
        // as the expected output, with its CR LF line ends.
        QTest::newRow("lone LF line ends") << QByteArray(example).replace("\r\n", "\n") << example;
        // A single item line becomes a whole mask: header, style, caption and font are filled in,
        // BEGIN and END are added, the keyword is padded to ten columns ("LTEXT" and five blanks),
        // and LF becomes CR LF. Where --check warns of a missing header, --convert must print
        // nothing here.
        QTest::newRow("defaults of a fresh document")
            << QByteArray("LTEXT \"a\",ID_STATIC,1,2,3,4\n")
            << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                          "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                          "CAPTION \"New KVF\"\r\n"
                          "FONT 8, \"MS Sans Serif\"\r\n"
                          "BEGIN\r\n"
                          "  LTEXT     \"a\",ID_STATIC,1,2,3,4\r\n"
                          "END\r\n");
        // The comparison is of bytes, so the umlauts must come back in the encoding they were read
        // in; turning them into UTF-8 would fail the row.
        const QByteArray ansi = contentOf(fixture(QStringLiteral("umlauts-1252.kvf")));
        QTest::newRow("Windows-1252 kept") << ansi << ansi;
        // Frames anywhere in the order, empty captions, blanks at a note's end: as they were.
        const QByteArray frames = "// note with blanks at its end  \r\n"
                                  "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                                  "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                  "CAPTION \"\"\r\n"
                                  "FONT 8, \"MS Sans Serif\"\r\n"
                                  "BEGIN\r\n"
                                  "  GROUPBOX  \"One\",ID_STATIC,1,2,3,4\r\n"
                                  "  GROUPBOX  \"Two\",ID_STATIC,1,2,3,4\r\n"
                                  "  LTEXT     \"\",ID_STATIC,1,2,3,4\r\n"
                                  "  GROUPBOX  \"\",ID_STATIC,1,2,3,4\r\n"
                                  "  EDITTEXT  F,1,2,3,4\r\n"
                                  "  GROUPBOX  \"Three\",ID_STATIC,1,2,3,4\r\n"
                                  "END\r\n";
        // Input and output are the same bytes. Frames stand before, between and after the other
        // items, so writing the items sorted by kind would fail.
        QTest::newRow("frames and empty captions keep their places") << frames << frames;
    }

    void convertWritesAsSaveAs()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        // A folder for each row, so that no file from an earlier row can affect the check for a
        // .BAK copy.
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.kvf"));
        const QString out = dir.filePath(QStringLiteral("out.kvf"));
        writeFile(in, input);
        // The output exists beforehand: the run has to replace it, and a backup would have
        // something to copy.
        writeFile(out, "OLD\r\n");
        const Run run = runProgram({QStringLiteral("--convert"), in, out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(contentOf(out), output);
        // Written as Save As writes, but never with a .BAK copy.
        QVERIFY(!QFile::exists(out + QStringLiteral(".BAK")));
    }

    void convertLeavesOutputOnReadError()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.kvf"));
        writeFile(out, "KEEP\r\n");
        const Run run = runProgram({QStringLiteral("--convert"), fixture(QStringLiteral("malformed.kvf")), out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(contentOf(out), QByteArray("KEEP\r\n"));
        // Hidden files are listed too, so a temporary file left beside the output would also fail
        // the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.kvf")});
    }

    // Files named like Qt's own options are files here too: Qt never sees the arguments.
    void fileNamesLikeQtOptions()
    {
        QTemporaryDir dir;
        const QByteArray example = contentOf(fixture(QStringLiteral("example.kvf")));
        // The malformed content does double duty: the check must report it, which shows that the
        // name was read as a file, and the conversion must later replace it. The check therefore
        // has to run first.
        writeFile(dir.filePath(QStringLiteral("-reverse")), contentOf(fixture(QStringLiteral("malformed.kvf"))));
        writeFile(dir.filePath(QStringLiteral("-style")), example);
        writeFile(dir.filePath(QStringLiteral("-platform")), example);

        // Run inside the folder so that the bare names, dash included, are the arguments. Qt would
        // drop -reverse and take the argument after -style or -platform as its value, and expected
        // messages would then be missing.
        const Run check = runProgram({"--check", "-style", "-reverse", "-platform", "-qwindowtitle", "-session"}, dir.path());
        QCOMPARE(check.exitCode, 1);
        // -style and -platform hold good files and so give no line. The last two names do not
        // exist and must be reported as missing files, not swallowed as options.
        QCOMPARE(QString::fromLocal8Bit(check.err),
                 QStringLiteral("-reverse:5: 'z' is not a valid integer value.\n-qwindowtitle: File not found.\n"
                                "-session: File not found.\n"));

        const Run convert = runProgram({"--convert", "-style", "-reverse"}, dir.path());
        QCOMPARE(convert.exitCode, 0);
        QCOMPARE(convert.err, QByteArray());
        QCOMPARE(contentOf(dir.filePath(QStringLiteral("-reverse"))), example);
    }

    // Only regular files are read: a named pipe with no writer, a device and a folder are
    // refused at once, and the files after them are still checked.
    void checkRefusesWhatIsNotAFile()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.kvf"));
        // Opening a named pipe for reading normally blocks until a writer opens it, and no writer
        // ever comes here. A program that simply opened its arguments would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        const QString example = fixture(QStringLiteral("example.kvf"));
        // Not started through runProgram(), because a hang is the expected way to fail here: this
        // test waits 20 seconds instead of 120 and ends the process itself.
        QProcess process;
        process.start(QStringLiteral(KVF_EXE), {QStringLiteral("--check"), pipe, QStringLiteral("/dev/null"), dir.path(), example});
        const bool finished = process.waitForFinished(20000);
        // The process is ended before the check below, because a failing QVERIFY2 returns at once
        // and would leave the cleanup undone.
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(finished, "--check of a named pipe came to an end");
        QCOMPARE(process.exitCode(), 1);
        // The two-argument form of arg() fills both places in one pass, so a percent sign in the
        // first path is not taken for a place. The example adds no line, and the status is 1
        // because of the three refusals before it.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
                 QStringLiteral("%1: File access denied.\n/dev/null: File access denied.\n%2: File access denied.\n")
                     .arg(pipe, dir.path()));
        // The pipe must still be there and still be a pipe, neither removed nor replaced by a
        // regular file.
        QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
    }

    // The headless modes use the default settings and store nothing.
    void settingsUntouched()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.kvf"));
        // Both modes have to succeed first; a run that failed early would leave the folders
        // untouched and prove nothing.
        QCOMPARE(runProgram({QStringLiteral("--convert"), fixture(QStringLiteral("example.kvf")), out}).exitCode, 0);
        QCOMPARE(runProgram({QStringLiteral("--check"), out}).exitCode, 0);
        // The program inherits these variables from the test, so both look in the same place. They
        // must be set, since QDir takes an empty path for the current folder. Anything an earlier
        // test in this process caused to be stored there fails the checks too.
        const QDir config(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
        QVERIFY(!config.exists(QStringLiteral("Quenby")));
        const QDir data(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")));
        // Desktop entries and file types are registered under these two folders on a freedesktop
        // system, so their absence shows that no run registered the program with the desktop.
        QVERIFY(!data.exists(QStringLiteral("applications")));
        QVERIFY(!data.exists(QStringLiteral("mime")));
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so moc's output has to
// be included after it; without that the meta-object would be undefined when linking.
KVF_TEST_MAIN(TestHeadless)
#include "tst_headless.moc"
