// Malformed layout files, made here at run time, read by the headless checker in a child
// process: each gives its error message or reads, never a crash, and the checker's peak memory
// stays in proportion to the file. Times and peak sizes are printed for the record, not tested.
#include "numberforms.h"
#include "kvf/Layout.h"
#include "testenv.h"

#include "TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr qint64 kMB = 1000 * 1000;
// Room for what every run needs beyond the file: the libraries' allocations, fonts, the
// stderr buffer.
constexpr qint64 kSlackKB = 48 * 1024;

// How many item lines the largest item file holds (KVF_BADINPUT_ITEMS sets another count).
int itemLineCount()
{
    const int count = qEnvironmentVariableIntValue("KVF_BADINPUT_ITEMS");
    return count > 0 ? count : 1000000;
}

// What the check of the mask reports about a mask that reads: items outside the form, one
// under another, an access key twice.
bool isCheckFinding(const QByteArray &line)
{
    for (const char *finding : {"in the file's order", "is hidden under", "outside the form", "has no size",
                                "is the key of", "cannot tell them apart"})
        if (line.contains(finding))
            return true;
    return false;
}

// ---- Writing the files ------------------------------------------------------------------------

// Writes through a buffer, so that files of any size are made without holding them in memory.
class FileWriter
{
public:
    explicit FileWriter(const QString &path) : m_file(path) { m_ok = m_file.open(QIODevice::WriteOnly); }

    void add(const QByteArray &bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() >= 1 << 20)
            flush();
    }
    void repeat(const QByteArray &bytes, qint64 totalSize)
    {
        const QByteArray block = bytes.repeated(qMax<qsizetype>(1, (1 << 20) / bytes.size()));
        qint64 left = totalSize;
        while (left > 0) {
            add(block.left(qMin<qint64>(left, block.size())));
            left -= block.size();
        }
    }
    // Writes what is left; true when every byte reached the file.
    bool close()
    {
        flush();
        m_file.close();
        return m_ok;
    }

private:
    void flush()
    {
        if (m_ok && m_file.write(m_buffer) != m_buffer.size())
            m_ok = false;
        m_buffer.clear();
    }

    QFile m_file;
    QByteArray m_buffer;
    bool m_ok = false;
};

// The bytes of a literal, NULs included.
template <size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Bytes of every value but Ctrl+Z, so that the whole file is read.
void writeGarbage(FileWriter &out)
{
    std::mt19937 random(8);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int n = 0; n < 4; ++n) {
        for (char &c : block) {
            c = static_cast<char>(random() & 0xFF);
            if (c == '\x1A')
                c = '\x1B';
        }
        out.add(block);
    }
}

// Every line kind with odd bytes wherever the line holds text (captions, field texts, font
// names, notes, unknown statements) and well-formed numbers, in lines of every line end. The
// font lines stand before the items: a font change restyles every item there is.
void writeOddTexts(FileWriter &out)
{
    static const QByteArray kPieces[] = {"\"", " ", "\t", "0", "-", "$", "0x", "ES_READONLY", "TEXT", "FONT",
                                         "\xC3\xA4", "\xFF", "\x80", QByteArray(1, '\0'), "\x1B", "//"};
    static const QByteArray kHeadLines[] = {"// %", "FONT 8, %", "CAPTION %", "IDD_% DIALOG DISCARDABLE %,%,5,6",
                                            "CONTROL %"};
    static const QByteArray kItemLines[] = {"// %", "CAPTION %", "LTEXT %,ID_STATIC,1,2,3,4",
                                            "ctext %,ID_STATIC,-1,-2,$10,0x10", "XTEXT %", "EDITTEXT %,1,2,3,4,%",
                                            "GROUPBOX %,ID_STATIC,1,2,3,4", "CONTROL %"};
    // Bytes that trimming removes, so that each line stays of its kind.
    static const QByteArray kLeads[] = {"", " ", "\t", QByteArray(1, '\0'), "\x1B"};
    static const QByteArray kEnds[] = {"\r\n", "\r", "\n", "\n\r"};
    std::mt19937 random(12);
    const auto oddText = [&] {
        QByteArray text;
        for (int n = static_cast<int>(random() % 24); n > 0; --n)
            text += kPieces[random() % std::size(kPieces)];
        return text;
    };
    const auto addLine = [&](const QByteArray &pattern) {
        QByteArray text = kLeads[random() % std::size(kLeads)] + pattern;
        while (text.contains('%'))
            text.replace(text.indexOf('%'), 1, oddText());
        out.add(text + kEnds[random() % std::size(kEnds)]);
    };
    for (int line = 0; line < 2000; ++line)
        addLine(kHeadLines[random() % std::size(kHeadLines)]);
    for (int line = 0; line < 20000; ++line)
        addLine(kItemLines[random() % std::size(kItemLines)]);
}

void writeNulOnly(FileWriter &out)
{
    out.repeat(QByteArray(1, '\0'), 1 * kMB);
}

void writeNulInLines(FileWriter &out)
{
    out.add(bytesOf("CAPTION \"a\0b\"\r\n"
                    "\0\0  LTEXT     \"x\0y\",ID_STATIC,1,2,3,4\0\r\n"
                    "\0\0\0\r\n"
                    "// note\0with NUL\r\n"
                    "  EDITTEXT  \0,1,2,3,4\r\n"));
}

void writeNulInNumber(FileWriter &out)
{
    out.add(bytesOf("  LTEXT     \"x\",ID_STATIC,1\0" "2,3,4,5\r\n"));
}

void writeLongLine(FileWriter &out)
{
    out.repeat("A", 100 * kMB);
}

void writeLongNote(FileWriter &out)
{
    out.add("// ");
    out.repeat("note ", 100 * kMB);
    out.add("\r\n");
}

void writeLongCaption(FileWriter &out)
{
    out.add("  LTEXT     \"");
    out.repeat("caption ", 100 * kMB);
    out.add("\",ID_STATIC,1,2,3,4\r\n");
}

void writeLongNumber(FileWriter &out)
{
    out.add("X DIALOG DISCARDABLE 0,0,");
    out.repeat("1", 100 * kMB);
    out.add(",5\r\n");
}

void writeLineEndsOnly(FileWriter &out)
{
    out.repeat("\r", 50 * kMB);
    out.repeat("\n", 50 * kMB);
}

void writeLabelLines(FileWriter &out)
{
    out.add("KVF_FORM DIALOG DISCARDABLE  0, 0, 400, 300\r\nBEGIN\r\n");
    for (int n = 0; n < itemLineCount(); ++n)
        out.add(QByteArray("  LTEXT     \"Label\",ID_STATIC,") + QByteArray::number(n % 400) + ',' +
                QByteArray::number(n % 300) + ",37,10\r\n");
    out.add("END\r\n");
}

void writeNoteLines(FileWriter &out)
{
    for (int n = 0; n < 1000000; ++n)
        out.add("// note " + QByteArray::number(n) + "\r\n");
}

// Fifty megabytes of good lines, a Ctrl+Z, then lines that would stop the reading.
void writeCtrlZMidway(FileWriter &out)
{
    out.repeat("// before the end\r\n", 50 * kMB);
    out.add("\x1A");
    out.repeat("  LTEXT     \"x\",ID_STATIC,never read,1,1,1\r\n", 50 * kMB);
}

enum class Outcome { Reads, Fails, Either };

struct BadFile
{
    const char *name;
    void (*write)(FileWriter &);
    Outcome outcome;
    const char *message; // how the message of a file that fails begins
    int memoryFactor;    // peak memory may grow by this many bytes per byte of the file
};

// A line kept as text costs a few times its bytes (the file, its decoded copy, the message);
// an item line becomes a widget, which costs far more than the few bytes of its line.
const BadFile kBadFiles[] = {
    {"binary garbage", writeGarbage, Outcome::Either, nullptr, 8},
    {"odd bytes in every kind of text", writeOddTexts, Outcome::Reads, nullptr, 8},
    {"NUL bytes only", writeNulOnly, Outcome::Reads, nullptr, 8},
    {"NUL bytes inside lines", writeNulInLines, Outcome::Reads, nullptr, 8},
    {"NUL inside a number", writeNulInNumber, Outcome::Fails, "'1", 8},
    {"100 MB line without line end", writeLongLine, Outcome::Reads, nullptr, 4},
    {"100 MB note", writeLongNote, Outcome::Reads, nullptr, 6},
    {"100 MB label caption", writeLongCaption, Outcome::Reads, nullptr, 4},
    {"100 MB number", writeLongNumber, Outcome::Fails, "'1111111111", 10},
    {"100 MB of CR and LF only", writeLineEndsOnly, Outcome::Reads, nullptr, 4},
    {"Ctrl+Z in the middle of 100 MB", writeCtrlZMidway, Outcome::Reads, nullptr, 4},
    {"1,000,000 note lines", writeNoteLines, Outcome::Reads, nullptr, 16},
    {"label lines", writeLabelLines, Outcome::Reads, nullptr, 64},
};

// ---- Running the checker ------------------------------------------------------------------------

struct CheckerRun
{
    bool exited = false; // ended by exit(), not by a signal
    int status = -1;     // exit status, or the signal's number
    long peakKB = 0;
    double seconds = 0;
    QByteArray err;
};

// Runs the program with the arguments in a child process and collects its peak resident size
// from the kernel; standard error goes through a file, so that a long message cannot block it.
CheckerRun runChecker(const QStringList &arguments, const QString &errPath)
{
    std::vector<std::string> strings{KVF_EXE};
    for (const QString &argument : arguments)
        strings.push_back(QFile::encodeName(argument).toStdString());
    std::vector<char *> argv;
    for (std::string &s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const QByteArray errName = QFile::encodeName(errPath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CheckerRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KVF_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = timer.elapsed() / 1000.0;
    run.peakKB = usage.ru_maxrss;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    QFile err(errPath);
    if (err.open(QIODevice::ReadOnly))
        run.err = err.readAll();
    return run;
}

// The conversion error as the error report shows it, with its full stop.
QByteArray notInteger(const QByteArray &text)
{
    return "'" + text + "' is not a valid integer value.";
}

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    long m_basePeakKB = 0;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        FileWriter out(path(name));
        out.add(bytes);
        QVERIFY(out.close());
    }

    // The bytes --convert writes for the file, as Save As would write what was read.
    QByteArray converted(const QString &name)
    {
        const QString output = path(name + ".out");
        QFile::remove(output);
        const CheckerRun run = runChecker({"--convert", path(name), output}, path("err.txt"));
        if (!run.exited || run.status != 0)
            return "<failed: " + QByteArray::number(run.status) + " " + run.err + ">";
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    // The peak of checking a small file. The kernel counts into a child's peak what this test's
    // process held when it started the child, and that grows with the files made: the base is
    // measured again right before the runs it bounds.
    long basePeakKB()
    {
        const CheckerRun run = runChecker({"--check", path("small.kvf")}, path("err.txt"));
        return run.exited && run.status == 0 ? run.peakKB : -1;
    }

    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFile("small.kvf", "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\nBEGIN\r\nEND\r\n");
        m_basePeakKB = basePeakKB();
        QVERIFY(m_basePeakKB > 0);
        qInfo("a small file: peak %ld MB", m_basePeakKB / 1024);
    }

    void badFile_data()
    {
        QTest::addColumn<int>("index");
        for (int n = 0; n < int(std::size(kBadFiles)); ++n) {
            const BadFile &bad = kBadFiles[n];
            const QByteArray count = bad.write == writeLabelLines ? QByteArray::number(itemLineCount()) + " " : "";
            QTest::newRow((count + bad.name).constData()) << n;
        }
    }

    void badFile()
    {
        QFETCH(int, index);
        const BadFile &bad = kBadFiles[index];
        const QString file = path("bad.kvf");
        FileWriter out(file);
        bad.write(out);
        QVERIFY(out.close());
        const qint64 size = QFileInfo(file).size();
        const CheckerRun run = runChecker({"--check", file}, path("err.txt"));
        QFile::remove(file);
        qInfo("%s: %.1f MB, %.2f s, peak %ld MB", QTest::currentDataTag(), double(size) / kMB, run.seconds, run.peakKB / 1024);

        QVERIFY2(run.exited, qPrintable(QStringLiteral("ended by signal %1").arg(run.status)));
        // Every report names the file, and the line where there is one: "FILE:LINE: ".
        const QByteArray prefix = QFile::encodeName(file) + ":";
        // What reads with a word: a control a mask has no item for, a text changed to fit a mask,
        // a line longer than a mask reads, a file without a mask's header.
        const auto isWarning = [](const QByteArray &line) {
            for (const char *warning :
                 {" is not part of a mask and is not kept", "; it is changed to fit a mask",
                  "bytes of this line's values are read; the rest is lost", "is a mask's header (a line with DIALOG)",
                  "a Ctrl+Z character ends the reading here", ": the keywords of a mask are written in capitals (",
                  "/* comment */", ": the line gives no ", " is not kept: ", " are not kept: ",
                  ": this line stands after END; it is read as part of the mask", ": a second ",
                  ": the text ends before END: the file may have been cut short", "holds UTF-8 text",
                  "the byte-order mark of UTF-8, but this line holds bytes that are no UTF-8"})
                if (line.contains(warning))
                    return true;
            return isCheckFinding(line);
        };
        switch (bad.outcome) {
        case Outcome::Reads:
            // Read whole; what a mask cannot keep as it stands gives warnings only.
            for (const QByteArray &line : run.err.split('\n'))
                QVERIFY2(line.isEmpty() || (line.startsWith(prefix) && isWarning(line)), line.left(200).constData());
            QCOMPARE(run.status, 0);
            break;
        case Outcome::Fails:
            QCOMPARE(run.status, 1);
            QVERIFY2(run.err.startsWith(prefix) && run.err.contains(": " + QByteArray(bad.message)),
                     run.err.left(200).constData());
            QCOMPARE(run.err.count('\n'), 1);
            break;
        case Outcome::Either:
            QVERIFY2(run.status == 0 || run.status == 1, qPrintable(QString::number(run.status)));
            // Read whole, it may still warn; stopped, its last line says why.
            for (const QByteArray &line : run.err.split('\n'))
                QVERIFY2(line.isEmpty() || line.startsWith(prefix), line.left(200).constData());
            if (run.status == 0)
                for (const QByteArray &line : run.err.split('\n'))
                    QVERIFY2(line.isEmpty() || isWarning(line), line.left(200).constData());
            break;
        }
        const qint64 boundKB = m_basePeakKB + kSlackKB + bad.memoryFactor * size / 1024;
        QVERIFY2(run.peakKB <= boundKB,
                 qPrintable(QStringLiteral("peak %1 KB above %2 KB").arg(run.peakKB).arg(boundKB)));
    }

    // Files beyond the largest that is read are refused at once, with a message that says so,
    // before anything of them is read: a sparse file of 2 GB costs no more memory than a small
    // file.
    void tooLarge_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("one byte beyond the bound") << kLargestReadFile + 1;
        QTest::newRow("2 GB") << (qint64(2) << 30);
    }

    void tooLarge()
    {
        QFETCH(qint64, size);
        const QString file = path("huge.kvf");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(size));
        }
        const long baseKB = basePeakKB();
        QVERIFY(baseKB > 0);
        const CheckerRun run = runChecker({"--check", file}, path("err.txt"));
        QFile::remove(file);
        qInfo("%s: %.2f s, peak %ld MB (a small file %ld MB)", QTest::currentDataTag(), run.seconds, run.peakKB / 1024,
              baseKB / 1024);
        QVERIFY2(run.exited, qPrintable(QStringLiteral("ended by signal %1").arg(run.status)));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QFile::encodeName(file) + ": File too large: files of more than 256 MiB are not read.\n");
        QVERIFY2(run.peakKB <= baseKB + kSlackKB,
                 qPrintable(QStringLiteral("peak %1 KB above %2 KB").arg(run.peakKB).arg(baseKB + kSlackKB)));
    }

    // Every number form in every field that is read as a number; one checker run reads them
    // all and reports each file that fails.
    void numberForms()
    {
        struct Form
        {
            QByteArray text;
            std::optional<int32_t> value;
            QByteArray shown; // how the message shows the text, in UTF-8
        };
        std::vector<Form> forms;
        const auto add = [&](const QByteArray &text, std::optional<int32_t> value, const QByteArray &shown = {}) {
            forms.push_back({text, value, shown.isEmpty() ? text : shown});
        };
        for (const numberforms::Row &row : numberforms::kRows) {
            // Fields are trimmed before they are converted; the table's forms with blanks
            // around them are therefore not what a field holds.
            const QByteArray text = row.text;
            if (text == text.trimmed())
                add(text, row.value);
        }
        add("99999999999999999999", std::nullopt);
        add("-99999999999999999999", std::nullopt);
        add("4294967296", std::nullopt);
        add("000000000000000000000012", 12);
        add("-0", 0);
        add("0x80000000", INT32_MIN);
        add("$7FFFFFFF", INT32_MAX);
        add("1073741824", 1073741824);
        add("1e3", std::nullopt);
        add("--1", std::nullopt);
        add("0x-1", std::nullopt);
        add("\xEF\xBC\x91", std::nullopt);
        // Not UTF-8: the file is read as Windows-1252, where the byte is a y with diaeresis.
        add("\xFF", std::nullopt, "\xC3\xBF");

        QStringList arguments{"--check"};
        for (size_t n = 0; n < forms.size(); ++n) {
            const QByteArray &v = forms[n].text;
            const QString name = QStringLiteral("number%1.kvf").arg(n);
            writeFile(name, "X DIALOG DISCARDABLE 0,0," + v + "," + v + "\r\nFONT " + v + ", \"Arial\"\r\nBEGIN\r\n" +
                                "  LTEXT     \"n\",ID_STATIC," + v + "," + v + "," + v + "," + v + "\r\n" +
                                "  EDITTEXT  N," + v + "," + v + "," + v + "," + v + ",ES_READONLY\r\n" +
                                "  GROUPBOX  \"f\",ID_STATIC," + v + "," + v + "," + v + "," + v + "\r\nEND\r\n");
            arguments << path(name);
        }
        const CheckerRun run = runChecker(arguments, path("err.txt"));
        QVERIFY2(run.exited, qPrintable(QStringLiteral("ended by signal %1").arg(run.status)));

        // A whole number whose pixels (twice as many) a 32-bit value cannot hold stops the
        // reading too: at the header when it is above the range, at the label's line when it is
        // below it (the header takes no size below 1).
        const auto outOfRange = [](int32_t value) {
            return "'" + QByteArray::number(value) + "' is out of range: a mask's positions and sizes lie between " +
                   QByteArray::number(kvf::kMinUnits) + " and " + QByteArray::number(kvf::kMaxUnits);
        };
        QByteArray expected;
        for (size_t n = 0; n < forms.size(); ++n) {
            const QByteArray file = QFile::encodeName(arguments.at(int(n) + 1));
            const std::optional<int32_t> value = forms[n].value;
            if (!value)
                expected += file + ":1: " + notInteger(forms[n].shown) + "\n";
            else if (*value > kvf::kMaxUnits)
                expected += file + ":1: " + outOfRange(*value) + ".\n";
            else if (*value < kvf::kMinUnits)
                expected += file + ":4: " + outOfRange(*value) + ".\n";
        }
        // What the check of the mask finds in the masks that read (items outside the form, one
        // under another) is not what this table is about.
        QList<QByteArray> reported;
        for (const QByteArray &line : run.err.split('\n'))
            if (!isCheckFinding(line))
                reported << line;
        QCOMPARE(reported, expected.split('\n'));
        QCOMPARE(run.status, expected.isEmpty() ? 0 : 1);
    }

    // Files that differ from a mask only in ways the reader does not see must come back from
    // --convert as that mask's bytes, written out here as a save writes them.
    void readsLikeReference_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // A mask in the form a save writes it (the example fixture's lines).
        const QByteArray head = "// Address block\r\n"
                                "// \r\n"
                                "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\n"
                                "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                "CAPTION \"New KVF\"\r\n"
                                "FONT 8, \"MS Sans Serif\"\r\n"
                                "BEGIN\r\n"
                                "  GROUPBOX  \"Frame\",ID_STATIC,3,3,150,75\r\n"
                                "  LTEXT     \"Label\",ID_STATIC,9,15,37,10\r\n";
        const QByteArray tail = "  EDITTEXT  STREET,50,15,75,10\r\n"
                                "  RTEXT     \"Label\",ID_STATIC,9,30,37,10\r\n"
                                "  EDITTEXT  CITY,50,30,75,10,ES_READONLY\r\n";
        const QByteArray crlf = head + tail + "END\r\n";
        QByteArray mixed;
        const QList<QByteArray> lines = crlf.split('\n');
        for (int n = 0; n < lines.size(); ++n)
            mixed += lines[n].chopped(lines[n].endsWith('\r') ? 1 : 0) + (n % 3 == 0 ? "\r" : n % 3 == 1 ? "\n" : "\r\n");

        QTest::newRow("CR only") << QByteArray(crlf).replace("\r\n", "\r") << crlf;
        QTest::newRow("LF only") << QByteArray(crlf).replace("\r\n", "\n") << crlf;
        QTest::newRow("LF CR") << QByteArray(crlf).replace("\r\n", "\n\r") << crlf;
        QTest::newRow("mixed") << mixed << crlf;

        // A Ctrl+Z within the field's name: the field keeps what stands before it, with the
        // default place and size of a field (0, 0, 75 x 21 units), and the mask ends there.
        const QByteArray after = "REET,50,15,75,10\r\n  LTEXT     \"x\",ID_STATIC,never read,1,1,1\r\n";
        QTest::newRow("Ctrl+Z in the middle")
            << head + "  EDITTEXT  STR\x1A" + after << head + "  EDITTEXT  STR,0,0,75,21\r\nEND\r\n";
        // Nothing read: a new mask (400 x 280 pixels, 200 x 140 units).
        QTest::newRow("Ctrl+Z at the start") << "\x1A" + crlf
                                             << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                                                           "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                                           "CAPTION \"New KVF\"\r\n"
                                                           "FONT 8, \"MS Sans Serif\"\r\n"
                                                           "BEGIN\r\n"
                                                           "END\r\n");
        QTest::newRow("NUL bytes between lines") << QByteArray(crlf).replace("\r\n", bytesOf("\r\n\0\0\r\n"))
                                                 << crlf;

        // UTF-16 is read as the same text, with a byte-order mark or without one, and saved as
        // UTF-8; the label after END is read into the mask, before its END.
        const QString text = QString::fromUtf8(crlf) + QStringLiteral("  LTEXT     \"Gr\u00FC\u00DFe \u20AC\",ID_STATIC,1,2,3,4\r\n");
        const QByteArray utf8 = head + tail + "  LTEXT     \"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\",ID_STATIC,1,2,3,4\r\nEND\r\n";
        const auto utf16 = [&](bool bigEndian) {
            QByteArray bytes;
            for (QChar c : text) {
                const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
                bytes += bigEndian ? QByteArray(1, high) + low : QByteArray(1, low) + high;
            }
            return bytes;
        };
        QTest::newRow("UTF-16 little-endian, no mark") << utf16(false) << utf8;
        QTest::newRow("UTF-16 big-endian, no mark") << utf16(true) << utf8;
        QTest::newRow("UTF-16 little-endian with its mark") << "\xFF\xFE" + utf16(false) << utf8;
        QTest::newRow("UTF-16 big-endian with its mark") << "\xFE\xFF" + utf16(true) << utf8;
    }

    void readsLikeReference()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        writeFile("input.kvf", input);
        QCOMPARE(converted("input.kvf"), expected);
    }
};

KVF_TEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
