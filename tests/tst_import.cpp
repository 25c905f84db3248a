// Importing a dialog of a resource script through the editor (File, Import dialog and
// --import), and what Open and --check say about lines a mask cannot keep.
#include "testenv.h"

#include "AppWindows.h"
#include "testsupport.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <unistd.h>

namespace {

// What one run of the program left behind. The streams are kept as raw bytes so that each test
// decides how to decode them: most go through fromLocal8Bit, some are searched as bytes.
struct Run
{
    // -1 stands for a run with no exit code: it did not start, took too long or crashed. The tests
    // expect 0, 1 or 2, so such a run cannot pass as a result of the program.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program with these arguments and waits for its end. QProcess gathers both streams
// while it waits, so they can be read whole afterwards. If the wait fails, the default Run is
// returned, and the destructor of the local QProcess kills a program still running.
Run runProgram(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(KVF_EXE));
    process.setArguments(arguments);
    process.start();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    // exitCode() means something only after a normal exit, so a crash is turned into -1 here.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Path of a file in the rc folder of the fixtures. Tests that may write beside a script use copies
// or generated scripts in a temporary folder.
QString rc(const char *name)
{
    return fixture(QStringLiteral("rc/") + QLatin1String(name));
}

// The address dialog of the sample script, as a mask writes it (UTF-8: the texts have
// characters beyond Windows-1252 only in the About dialog).
const QByteArray kAddressMask = "// Adresse eines Kunden\r\n"
                                "// Felder f\xFCr Stra\xDF" "e und Ort\r\n"
                                "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 170\r\n"
                                "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                "CAPTION \"Adresse \xE4ndern\"\r\n"
                                "FONT 8, \"MS Shell Dlg\"\r\n"
                                "BEGIN\r\n"
                                "  GROUPBOX  \"Anschrift\",ID_STATIC,7,7,186,80\r\n"
                                "  LTEXT     \"Stra\xDF" "e:\",ID_STATIC,14,20,40,8\r\n"
                                "  EDITTEXT  IDC_STREET,67,18,120,14\r\n"
                                "  RTEXT     \"Ort:\",ID_STATIC,14,38,40,8\r\n"
                                "  EDITTEXT  IDC_CITY,67,36,120,14,ES_READONLY\r\n"
                                "  CTEXT     \"Land:\",ID_STATIC,14,56,40,8\r\n"
                                "  EDITTEXT  IDC_COUNTRY,67,54,120,14\r\n"
                                "  GROUPBOX  \"Kontakt\",ID_STATIC,7,92,186,44\r\n"
                                "  LTEXT     \"Telefon \"privat\":\",ID_STATIC,14,106,60,8\r\n"
                                "  EDITTEXT  IDC_PHONE,67,104,120,14\r\n"
                                "END\r\n";

// The order dialog of the project script, its symbols all found.
const QByteArray kOrderMask = "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 100\r\n"
                              "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                              "CAPTION \"Order\"\r\n"
                              "FONT 8, \"MS Shell Dlg\"\r\n"
                              "BEGIN\r\n"
                              "  GROUPBOX  \"Customer\",ID_STATIC,7,7,186,60\r\n"
                              "  LTEXT     \"Name:\",ID_STATIC,14,20,40,8\r\n"
                              "  EDITTEXT  IDC_NAME,67,18,120,14\r\n"
                              "  LTEXT     \"Number:\",ID_STATIC,14,38,40,8\r\n"
                              "  EDITTEXT  IDC_NUMBER,67,36,60,14,ES_READONLY\r\n"
                              "END\r\n";

// The summaries of the project script's dialogs with the shared folder named; %S is the script.
const QString kOrderSummary = QStringLiteral(
    "Imported 2 labels, 2 fields and 1 frame. Not part of a mask and left out: 1 DEFPUSHBUTTON. Not statements of a "
    "dialog and skipped: 1 DIALOGRESIZE. Styles a mask does not keep were left out of 1 control.\n"
    "%S:15: EDITTEXT IDC_NAME: the style ES_AUTOHSCROLL is not kept\n"
    "%S:18: DIALOGRESIZE is not a control statement; it is skipped");
// One line break parts the tally from its single warning. includeFoldersInTheList relies on that
// when it doubles each break to get the editor's form of the text. The warning stays even when the
// shared folder is given, since NOTE_LINES is defined in no header found there.
const QString kNoteSummary = QStringLiteral("Imported 1 label. Could not be read and left out: 1 control.\n"
                                            "%S:29: EDITTEXT IDC_NOTE is left out: 'NOTE_LINES' is not defined");

// A script of dialogs whose names no file name should be made of; the label of dialog N
// reads "dialog N".
const QStringList kHostileNames{"x-y", "..", "a.b", "../x", "/etc/passwd", "A", "A", "A-2", "\"CON\"", "\"\"",
                                "\"" + QString(300, QLatin1Char('n')) + '"'};

// Builds a script of one small dialog for each name. The label carries the dialog's index, so a
// mask can be traced to its dialog by content even where two names are equal: both dialogs named A
// differ only in "dialog 5" and "dialog 6". Names go in as they stand, quotes included.
QByteArray hostileScript(const QStringList &names = kHostileNames)
{
    QByteArray script;
    for (qsizetype i = 0; i < names.size(); ++i)
        script += names[i].toUtf8() + " DIALOG 0,0,100,50\nBEGIN\n  LTEXT \"dialog " + QByteArray::number(i) +
                  "\",-1,1,1,20,8\nEND\n";
    return script;
}

// The line the summary has for a mask written: with the dialog's name where the file's differs.
QString writtenLine(const QString &folder, const QString &file, const QString &dialog)
{
    // The dialog is named only if the file name does not show it. File "x-y.kvf" of dialog "x-y"
    // gives just the path; file "A-3.kvf" of dialog "A" gives the path followed by (dialog "A").
    const QString where = file == dialog + QStringLiteral(".kvf")
                              ? QStringLiteral("%1/%2").arg(folder, file)
                              : QStringLiteral("%1/%2 (dialog \"%3\")").arg(folder, file, dialog);
    return where + QStringLiteral(": Imported 1 label. Nothing was left out.");
}

// Names of what lies in a folder, hidden entries included, so that a stray file shows up in a
// comparison. QDir::System is needed for symbolic links that lead nowhere, which entryList leaves
// out otherwise. The order is case-sensitive: "NEW.kvf" comes before "a.b.kvf".
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every entry of a folder with the bytes of the regular files among them, and where links lead.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Two snapshots are equal only if names, contents and link targets are. What lies inside a
    // subfolder is not looked at; a folder counts by its name alone.
    QMap<QString, QByteArray> files;
    for (const QString &name : entriesOf(folder)) {
        const QFileInfo entry(QDir(folder).filePath(name));
        // The link test has to come first: isFile() follows a link, so a link to a file would be
        // recorded with that file's bytes and replacing the link by a copy would go unnoticed. A
        // hard link is a regular file here and is recorded by content.
        files.insert(name, entry.isSymLink() ? "-> " + QFile::encodeName(entry.symLinkTarget())
                           : entry.isFile()  ? contentOf(entry.filePath())
                                             : QByteArray("<not a file>"));
    }
    return files;
}

// Makes link a second way to target: a symbolic link, or with hard a second name of the same file.
// A symbolic link may lead to a path that does not exist; a hard link needs an existing target on
// the same file system.
void makeLink(const QString &target, const QString &link, bool hard = false)
{
    // The encoded names are held in variables because the pointers from constData() must stay
    // valid through the system call.
    const QByteArray from = QFile::encodeName(target), to = QFile::encodeName(link);
    QCOMPARE(hard ? ::link(from.constData(), to.constData()) : ::symlink(from.constData(), to.constData()), 0);
}

// The first sentence matches kAddressMask: 2 LTEXT, 1 RTEXT and 1 CTEXT are the 4 labels, beside 4
// EDITTEXT and 2 GROUPBOX lines. The 4 controls of the last sentence are those of the 4 warnings
// below, so a change to one constant usually needs a change to the others.
const QString kAddressMessage = QStringLiteral(
    "Imported 4 labels, 4 fields and 2 frames. Not part of a mask and left out: 1 CONTROL \"Button\", "
    "1 COMBOBOX, 1 DEFPUSHBUTTON, 1 PUSHBUTTON, 1 CONTROL \"Static\". Styles a mask does not keep were left out of 4 "
    "controls.");
// The warnings after it: the fields scroll sideways, which a mask does not keep.
const QString kAddressWarnings = QStringLiteral("%S:44: EDITTEXT IDC_STREET: the style ES_AUTOHSCROLL is not kept\n"
                                                "%S:46: EDITTEXT IDC_CITY: the style ES_AUTOHSCROLL is not kept\n"
                                                "%S:50: CONTROL IDC_COUNTRY: the style ES_AUTOHSCROLL is not kept\n"
                                                "%S:54: EDITTEXT IDC_PHONE: the style ES_AUTOHSCROLL is not kept");

// The address dialog's summary of the script file: the message, then the warnings after
// separator.
QString addressSummary(const QString &file, const QString &separator = QStringLiteral("\n"))
{
    // replace() works in place, so it is applied to a copy of the constant. The message itself has
    // no %S.
    return kAddressMessage + separator + QString(kAddressWarnings).replace(QStringLiteral("%S"), file);
}

} // namespace

// Tests of two kinds share this class. Those of the editor queue replies in m_prompt, trigger an
// action and then look at the document, the files and the dialogs that m_prompt recorded. The
// headless ones start the program as a process of its own and compare exit status, error stream
// and files. Replies have to be queued before the action, because the dialogs are answered while
// trigger() runs.
class TestImport : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    // Lives as long as the test object, so files of one test are still there in the next. The
    // tests that use it write their file before they read it.
    QTemporaryDir m_dir;

    // Saves the document to a scratch file and returns its bytes, so that line ends and encoding
    // are compared too. It is meant to leave the document's state alone: importThroughTheMenu
    // expects no file name and unsaved changes after calling it. MakeBAK is off from here on, so a
    // test that needs it must set it afterwards.
    QByteArray written()
    {
        const QString path = m_dir.filePath(QStringLiteral("written.kvf"));
        frmMain->MakeBAK = false;
        SaveKVFFile(path);
        return contentOf(path);
    }

private slots:
    // Runs before each test and before each row of a data table. The prompt is cleared first so
    // that replies left over and boxes recorded by the previous test cannot be taken for those of
    // this one. If the forms do not come up, Qt Test skips the test itself.
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
    }

    // Qt Test calls this after a failed test as well, so the next one starts with new forms and an
    // empty document.
    void cleanup()
    {
        DestroyTestForms();
    }

    // The whole way of a single import from the menu: question about unsaved changes, file dialog,
    // list of dialogs, message, and the state of the new document.
    void importThroughTheMenu()
    {
        // The added label makes the document unsaved; without it the editor would have nothing to
        // ask about and the queued No would stay unused.
        frmMain->tbtnAddLabelClick();
        m_prompt.answers << mrNo; // do not save the label
        m_prompt.files << rc("address.rc");
        // A reply to the list is the set of rows picked; row 0 is IDD_ADDRESS.
        m_prompt.choices << QList<int>{0};
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QCOMPARE(m_prompt.choiceLists.size(), 1);
        const ChoiceRequest &list = m_prompt.choiceLists.constFirst();
        QCOMPARE(list.entries.size(), 2);
        QVERIFY(list.entries[0].startsWith(QStringLiteral("IDD_ADDRESS")));
        // The list shows decoded text, while the mask compared below holds the same letter as the
        // single byte E4.
        QVERIFY(list.entries[0].contains(QStringLiteral("\"Adresse \u00E4ndern\"")));
        QVERIFY(list.entries[0].contains(QStringLiteral("200 \u00D7 170")));
        QVERIFY(list.entries[1].startsWith(QStringLiteral("IDD_ABOUT")));
        // Compared byte for byte: this covers the order of the controls, the comments kept above
        // the header and the styles dropped.
        QCOMPARE(written(), kAddressMask);
        // A new document: no file name, unsaved, an empty history.
        QVERIFY(frmMain->FileName().isEmpty());
        QVERIFY(!frmMain->Saved());
        QVERIFY(!frmMain->history().canUndo());
        // The form is twice the dialog's units in each direction: 200 by 170 units become 400 by
        // 340.
        QCOMPARE(QSize(frmMain->Width(), frmMain->Height()), QSize(400, 340));
        // One message, of what was taken and what was left out.
        QCOMPARE(m_prompt.boxes.constLast().text, addressSummary(rc("address.rc"), QStringLiteral("\n\n")));
        // Controls left out are an ordinary result of an import, so the box informs and does not
        // warn.
        QCOMPARE(m_prompt.boxes.constLast().icon, MsgIcon::Information);
        // Save asks for a name: the script is never written over.
        m_prompt.files << QString();
        frmMain->Action(QStringLiteral("optSave"))->setEnabled(true);
        frmMain->tbtnSaveClick();
        // A Save dialog as the last one recorded shows that the click did not go straight to a
        // file. Its reply was an empty name, which is how a cancelled dialog is queued.
        QCOMPARE(m_prompt.dialogs.constLast().kind, FileDialogRequest::Save);
        // The 40 characters compared are the beginning of the script's first line. A mask written
        // over it would begin with other text.
        QCOMPARE(contentOf(rc("address.rc")).left(40), QByteArray("// Resource script of the address book s"));
    }

    // Picks a row other than the first, then imports again and gives up in the list. The first
    // import needs no reply about saving, as the document is still untouched; the second does,
    // since an imported document counts as unsaved.
    void importTheSecondDialogAndCancel()
    {
        m_prompt.files << rc("address.rc");
        m_prompt.choices << QList<int>{1};
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("\u00DCber das Adressbuch"));
        QCOMPARE(frmMain->document().count(), 1);
        // order() holds the keys of the items; with a count of 1 its first entry is the dialog's
        // only label, and the ICON, SysLink and button of the script are gone.
        const ItemValues &about = frmMain->document().item(frmMain->document().order().constFirst());
        QCOMPARE(about.alignment, taCenter);
        QCOMPARE(about.text, QStringLiteral("Adressbuch 2.1 \u00A9 2026 Beispiel"));
        // Cancelled in the list: the document stays as it is.
        m_prompt.answers << mrNo;
        m_prompt.files << rc("address.rc");
        // An empty set of rows is the list's Cancel.
        m_prompt.choices << QList<int>{};
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("\u00DCber das Adressbuch"));
    }

    // One row for each copy of the address script; the file name serves as the row's name, so a
    // failure says which encoding is at fault.
    void eachEncodingImportsAlike_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"address.rc", "address-utf8mark.rc", "address-utf16le.rc", "address-utf16be.rc",
                                 "address-1252.rc"})
            QTest::newRow(name) << rc(name);
    }
    void eachEncodingImportsAlike()
    {
        QFETCH(QString, file);
        // importDialog is called directly, so no prompt takes part. It returns the summary with a
        // single line break before the warnings, where the menu's message box has a blank line.
        // The path in the warnings differs from row to row, the rest must not.
        QCOMPARE(frmMain->editor().importDialog(file, QStringLiteral("IDD_ADDRESS"), {}), addressSummary(file));
        QCOMPARE(written(), kAddressMask);
    }

    // Open and Import read the same bytes as the same text: a mask in UTF-16 without a mark,
    // whose CJK captions outnumber its ASCII, is twelve labels both ways.
    void openAndImportDecodeAlike()
    {
        // Each label holds 44 CJK characters, as the 22 given are inserted twice. The second arg()
        // fills %2 with the top edge: 0, 10, and so on to 110.
        QString text = QStringLiteral("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\nBEGIN\r\n");
        for (int i = 0; i < 12; ++i)
            text += QStringLiteral("  LTEXT     \"%1%1\",ID_STATIC,4,%2,90,8\r\n")
                        .arg(QStringLiteral("\u4F4F\u6240\u3068\u96FB\u8A71\u756A\u53F7\u3092\u5165\u529B\u3057"
                                            "\u3066\u304F\u3060\u3055\u3044\u4F4F\u6240\u3068\u96FB\u8A71\u756A"))
                        .arg(i * 10);
        text += QStringLiteral("END\r\n");
        QByteArray bytes;
        // Writes each code unit low byte first, which is UTF-16 little endian; no byte order mark
        // goes before it. U+6240 becomes the bytes 40 62.
        for (QChar c : text) {
            bytes += char(c.unicode() & 0xFF);
            bytes += char(c.unicode() >> 8);
        }
        const int ascii = int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }));
        // Guards the point of the test: 490 of the 1018 characters are ASCII, and 980 is less than
        // 1018. If the text is changed so that ASCII reaches half, the test would no longer cover
        // the hard case, and this line says so.
        QVERIFY(ascii * 2 < text.size());
        const QString path = m_dir.filePath(QStringLiteral("cjk.kvf"));
        writeFile(path, bytes);
        frmMain->OpenKVFFile(path);
        QCOMPARE(frmMain->document().count(), 12);
        // A copy, because the import below replaces the document the item belongs to.
        const ItemValues opened = frmMain->document().item(frmMain->document().order().constFirst());
        // The file holds a single dialog, so an empty name is enough to pick it.
        frmMain->editor().importDialog(path, QString(), {});
        QCOMPARE(frmMain->document().count(), 12);
        QCOMPARE(frmMain->document().item(frmMain->document().order().constFirst()).text, opened.text);
        // Equal texts could still be equally garbled; this checks that the characters are the ones
        // written.
        QVERIFY(opened.text.startsWith(QStringLiteral("\u4F4F\u6240")));
    }

    void scriptErrors()
    {
        const QString broken = m_dir.filePath(QStringLiteral("broken.rc"));
        writeFile(broken, "IDD_X DIALOG 0, 0, 100, 50\nBEGIN\n  LTEXT \"open,IDC_STATIC,1,2,3,4\nEND\n");
        frmMain->tbtnAddLabelClick();
        // Taken before the import and compared after it; the label added above makes it differ
        // from an empty document.
        const QByteArray before = written();
        m_prompt.answers << mrNo;
        m_prompt.files << broken;
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QCOMPARE(m_prompt.errors().size(), 1);
        // The error starts with path, line number and colon, the form editors and build tools can
        // jump to.
        QVERIFY2(m_prompt.errors().constFirst().startsWith(broken + QStringLiteral(":3: ")),
                 qPrintable(m_prompt.errors().constFirst()));
        QCOMPARE(written(), before);
    }

    // Open keeps its reading rules, and says once which lines a save will not keep.
    void openSaysWhatItDrops()
    {
        const QString mask = m_dir.filePath(QStringLiteral("buttons.kvf"));
        writeFile(mask, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                        "BEGIN\r\n"
                        "  LTEXT     \"Name\",ID_STATIC,9,15,37,10\r\n"
                        "  PUSHBUTTON \"OK\",IDOK,1,1,20,10\r\n"
                        "  COMBOBOX  IDC_X,1,1,20,10\r\n"
                        "  DEFPUSHBUTTON \"Go\",IDOK,1,1,20,10\r\n"
                        "  PUSHBUTTON \"No\",IDCANCEL,1,1,20,10\r\n"
                        "END\r\n");
        frmMain->OpenKVFFile(mask);
        // Only the LTEXT has become an item.
        QCOMPARE(frmMain->document().count(), 1);
        QCOMPARE(m_prompt.boxes.size(), 1);
        QCOMPARE(m_prompt.boxes.constFirst().text,
                 QStringLiteral("4 lines of this file are not part of a mask and will not be saved: 2 PUSHBUTTON, "
                                "1 COMBOBOX, 1 DEFPUSHBUTTON."));
        // Every line is in the details, with the file's name.
        QCOMPARE(m_prompt.boxes.constFirst().details.split(QLatin1Char('\n')),
                 (QStringList{mask + QStringLiteral(":4: PUSHBUTTON is not part of a mask and is not kept"),
                              mask + QStringLiteral(":5: COMBOBOX is not part of a mask and is not kept"),
                              mask + QStringLiteral(":6: DEFPUSHBUTTON is not part of a mask and is not kept"),
                              mask + QStringLiteral(":7: PUSHBUTTON is not part of a mask and is not kept")}));
        // A file of the mask's own lines says nothing.
        frmMain->OpenKVFFile(fixture(QStringLiteral("example.kvf")));
        // The count is still that of the first file, so opening the example added no box.
        QCOMPARE(m_prompt.boxes.size(), 1);
    }

    // In these rows status 2 means that the arguments or the script gave nothing to import, and 1
    // that the mask could not be written. An empty err means that the text is not compared. A row
    // with written set must import IDD_ADDRESS, because headless() compares its output with
    // kAddressMask.
    void headless_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %D: a temporary folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("written");
        QTest::newRow("named dialog") << QStringList{rc("address-utf16le.rc"), "IDD_ADDRESS", "%D/out.kvf"} << 0
                                      << addressSummary(rc("address-utf16le.rc")) + QLatin1Char('\n') << true;
        QTest::newRow("name in another case") << QStringList{rc("address.rc"), "idd_address", "%D/out.kvf"} << 0
                                              << addressSummary(rc("address.rc")) + QLatin1Char('\n') << true;
        // With two arguments the second one is the output, so the missing name shows only once the
        // script is found to hold more than one dialog. The message lists the names in the
        // script's order.
        QTest::newRow("several dialogs, no name")
            << QStringList{rc("address.rc"), "%D/out.kvf"} << 2
            << QStringLiteral("kvfedit: %1 holds 2 dialogs; name the one to import: IDD_ADDRESS, IDD_ABOUT.\n")
                   .arg(rc("address.rc"))
            << false;
        QTest::newRow("no such dialog") << QStringList{rc("address.rc"), "IDD_NONE", "%D/out.kvf"} << 2
                                        << QStringLiteral("kvfedit: %1: there is no dialog named IDD_NONE.\n")
                                               .arg(rc("address.rc"))
                                        << false;
        QTest::newRow("no such file") << QStringList{"%D/none.rc", "%D/out.kvf"} << 2
                                      << QStringLiteral("kvfedit: File not found.\n") << false;
        // The folder "no" does not exist. The script is read and its summary printed before the
        // write fails, so the error of the path comes last.
        QTest::newRow("output not writable") << QStringList{rc("address.rc"), "IDD_ABOUT", "%D/no/out.kvf"} << 1
                                             << QStringLiteral("Imported 1 label. Not part of a mask and left out: 1 "
                                                               "ICON, 1 CONTROL \"SysLink\", 1 DEFPUSHBUTTON. 1 text "
                                                               "was changed to fit a mask.\n%1:70: CTEXT \"Adressbuch "
                                                               "2.1\\n\u00A9 2026 Beispiel\": a line break in its text "
                                                               "became a blank\n%D/no/out.kvf: Path not found.\n")
                                                    .arg(rc("address.rc"))
                                             << false;
        QTest::newRow("wrong number of arguments") << QStringList{rc("address.rc")} << 2 << QString() << false;
        // --force is about replacing the files of --all; with a single output it is refused, and
        // the otherwise valid arguments write nothing.
        QTest::newRow("--force without --all")
            << QStringList{"--force", rc("address.rc"), "IDD_ADDRESS", "%D/out.kvf"} << 2 << QString() << false;
    }
    // Runs one row in a folder of its own, so an out.kvf found there can only come from this run.
    void headless()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(bool, written);
        QTemporaryDir dir;
        // The placeholders are filled in here because the folder is made for each row, after the
        // data table was built.
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%D"), dir.path());
        err.replace(QStringLiteral("%D"), dir.path());
        const Run run = runProgram(QStringList{"--import"} + arguments);
        QCOMPARE(run.status, status);
        // Where err is given the whole stream must match, so an extra line fails the row as well.
        if (!err.isEmpty())
            QCOMPARE(QString::fromLocal8Bit(run.err), err);
        // "<missing>" is what contentOf gives for a file that is not there. The check works both
        // ways: a row that fails must not leave an output behind.
        QCOMPARE(contentOf(dir.filePath(QStringLiteral("out.kvf"))) != "<missing>", written);
        if (written)
            QCOMPARE(contentOf(dir.filePath(QStringLiteral("out.kvf"))), kAddressMask);
    }

    // Several dialogs picked from the list become files in a folder; the last one is the document.
    void importSeveralIntoFiles()
    {
        // An unsaved label again, so that the No queued below is used up by the question about
        // saving.
        frmMain->tbtnAddLabelClick();
        QTemporaryDir dir;
        // The folder does not exist yet; the import has to make it.
        const QString folder = dir.filePath(QStringLiteral("masks"));
        m_prompt.answers << mrNo;
        // The two replies are taken in the order of the dialogs: first the script, then the folder
        // for the masks.
        m_prompt.files << rc("address.rc") << folder;
        m_prompt.choices << QList<int>{0, 1};
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QVERIFY(m_prompt.choiceLists.constFirst().several);
        QCOMPARE(m_prompt.dialogs.constLast().kind, FileDialogRequest::Folder);
        QCOMPARE(contentOf(folder + QStringLiteral("/IDD_ADDRESS.kvf")), kAddressMask);
        // The literal is split after \xDC because a hex escape takes in as many hex digits as
        // follow, and the "be" of "ber" would be read as two more.
        QVERIFY(contentOf(folder + QStringLiteral("/IDD_ABOUT.kvf")).contains("CAPTION \"\xDC" "ber das Adressbuch\""));
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("\u00DCber das Adressbuch"));
        // Unlike a single import, the document has a file here: it was just written to the folder,
        // so it has a name and counts as saved.
        QCOMPARE(frmMain->FileName(), folder + QStringLiteral("/IDD_ABOUT.kvf"));
        QVERIFY(frmMain->Saved());
        // Sections 0 to 2 are the total, a blank line and the first mask's line. The path of the
        // script's warnings begins further down and is not compared here.
        QCOMPARE(m_prompt.boxes.constLast().text.section(QLatin1Char('\n'), 0, 2),
                 QStringLiteral("Wrote 2 masks to %1.\n\n%1/IDD_ADDRESS.kvf: %2").arg(folder, kAddressMessage));
        // Cancelled at the folder: nothing is written.
        m_prompt.files << rc("address.rc") << QString();
        m_prompt.choices << QList<int>{0, 1};
        // The number of boxes before the second import. If it is the same afterwards, neither a
        // report nor an error followed the cancelled folder dialog. No reply about saving is
        // queued, as the document is saved.
        const int boxes = m_prompt.boxes.size();
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QCOMPARE(m_prompt.boxes.size(), boxes);
    }

    // Several masks into a folder where some of their files exist: one question lists the
    // regular files (a symbolic link is never written through, so it is not asked about);
    // Yes replaces them (with a .BAK copy when the settings ask for one), No leaves them and
    // writes the others, Cancel writes nothing.
    void importSeveralAsksBeforeReplacing_data()
    {
        // Both settings are tried with Yes; makeBak also changes the wording of the question,
        // which is checked in each row.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("makeBak");
        QTest::newRow("Yes, with .BAK copies") << int(mrYes) << true;
        QTest::newRow("Yes, without") << int(mrYes) << false;
        QTest::newRow("No") << int(mrNo) << true;
        QTest::newRow("Cancel") << int(mrCancel) << true;
    }

    // Sets up one target of each kind: A.kvf is a regular file, B.kvf a symbolic link to a file
    // outside, and C.kvf is free. Whatever the reply, the file outside and the link must stay.
    void importSeveralAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        QFETCH(bool, makeBak);
        QTemporaryDir dir, outside;
        const QString script = dir.filePath(QStringLiteral("three.rc"));
        writeFile(script, hostileScript({"A", "B", "C"}));
        const QString folder = dir.filePath(QStringLiteral("masks"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("/A.kvf"), "mine\n");
        writeFile(outside.filePath(QStringLiteral("target.kvf")), "the file a link leads to\n");
        makeLink(outside.filePath(QStringLiteral("target.kvf")), folder + QStringLiteral("/B.kvf"));
        const auto outsideBefore = snapshot(outside.path());
        const auto before = snapshot(folder);
        // Set directly before the import; the tests of this class do not go through written()
        // here, which would turn it off.
        frmMain->MakeBAK = makeBak;

        m_prompt.files << script << folder;
        m_prompt.choices << QList<int>{0, 1, 2};
        m_prompt.answers << answer;
        frmMain->Action(QStringLiteral("optImport"))->trigger();

        // An empty queue shows that the question was asked. The document is untouched, so no
        // question about saving could have used up the reply.
        QVERIFY(m_prompt.answers.isEmpty());
        const MessageRequest &question = m_prompt.boxes.constFirst();
        QCOMPARE(question.text, QStringLiteral("A mask's file exists already:\n\n%1/A.kvf\n\nReplace it? No writes the other "
                                               "masks and leaves it as it is.%2")
                                    .arg(folder, makeBak ? QStringLiteral(" Replaced, it is kept as a .BAK copy.") : QString()));
        QCOMPARE(question.buttons, MsgButtons::YesNoCancel);
        // No is the default, so pressing Enter without reading replaces nothing.
        QCOMPARE(question.defaultButton, int(mrNo));
        QCOMPARE(snapshot(outside.path()), outsideBefore);
        // The target outside could be intact even if the link had been replaced by a file; this
        // checks the link itself.
        QCOMPARE(QFileInfo(folder + QStringLiteral("/B.kvf")).symLinkTarget(), outside.filePath(QStringLiteral("target.kvf")));
        if (answer == mrCancel) {
            // The question is the only box: after Cancel there is no report.
            QCOMPARE(m_prompt.boxes.size(), 1);
            QCOMPARE(snapshot(folder), before);
            return;
        }
        // C.kvf is written after Yes and after No. Its label has index 2, the third dialog.
        QVERIFY(contentOf(folder + QStringLiteral("/C.kvf")).contains("\"dialog 2\""));
        const QString report = m_prompt.boxes.constLast().text;
        QVERIFY2(report.contains(folder + QStringLiteral("/B.kvf: not written: it is a symbolic link")), qPrintable(report));
        QStringList entries{"A.kvf", "B.kvf", "C.kvf"};
        // The report counts what was written: after No only C, 1 of 3; after Yes A and C, 2 of 3.
        // B is a link and is counted as not written both times.
        if (answer == mrNo) {
            QCOMPARE(contentOf(folder + QStringLiteral("/A.kvf")), QByteArray("mine\n"));
            QVERIFY(report.startsWith(QStringLiteral("Wrote 1 of 3 masks to %1.").arg(folder)));
        } else {
            QVERIFY(contentOf(folder + QStringLiteral("/A.kvf")).contains("\"dialog 0\""));
            QVERIFY(report.startsWith(QStringLiteral("Wrote 2 of 3 masks to %1.").arg(folder)));
            if (makeBak) {
                QCOMPARE(contentOf(folder + QStringLiteral("/A.kvf.BAK")), QByteArray("mine\n"));
                // Position 1 keeps the list in the order of entriesOf: "A.kvf", "A.kvf.BAK",
                // "B.kvf".
                entries.insert(1, QStringLiteral("A.kvf.BAK"));
            }
        }
        // The exact list also shows that no other file, such as a temporary one, stays in the
        // folder, and that no .BAK copy appears where none was due.
        QCOMPARE(entriesOf(folder), entries);
    }

    // Several masks into the script's own folder, where one mask's name is the script's: that
    // file is not asked about and not written, the others are.
    void importSeveralNeverOverItsScript()
    {
        QTemporaryDir dir;
        // The script has the name that dialog A's mask would get, and the folder chosen below is
        // the one it lies in.
        const QString script = dir.filePath(QStringLiteral("A.kvf"));
        writeFile(script, hostileScript({"A", "B"}));
        const QByteArray before = contentOf(script);
        m_prompt.files << script << dir.path();
        m_prompt.choices << QList<int>{0, 1};
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        // No question at all: there is no choice to offer for the script, and B.kvf does not exist
        // yet.
        QCOMPARE(m_prompt.questions(), QStringList());
        QCOMPARE(contentOf(script), before);
        QVERIFY(contentOf(dir.filePath(QStringLiteral("B.kvf"))).contains("\"dialog 1\""));
        // The refused mask is listed with its reason directly after the total, so the user sees
        // why one of two is missing.
        QCOMPARE(m_prompt.boxes.constLast().text.section(QLatin1Char('\n'), 0, 2),
                 QStringLiteral("Wrote 1 of 2 masks to %1.\n\n%2: not written: it is the resource script being imported")
                     .arg(dir.path(), script));
    }

    // The list names what the script misses; the folders typed there are read, and kept in
    // the settings for the next run.
    void includeFoldersInTheList()
    {
        // The forms that init() made are exchanged for ones shown with StoredFormOptions(), since
        // this test is about a setting that must outlive the forms.
        DestroyTestForms();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        const QString script = rc("project/app.rc");
        const QString shared = QFileInfo(rc("shared/layout.h")).absolutePath();
        m_prompt.files << script;
        m_prompt.choices << QList<int>{1};
        // Blanks around the folder and an empty entry after the semicolon are typed on purpose.
        // The second import below expects the field to hold the bare path, so both have to be
        // dropped before it is stored.
        m_prompt.fields << QStringLiteral(" %1 ; ").arg(shared);
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        const ChoiceRequest &list = m_prompt.choiceLists.constLast();
        QVERIFY(!list.fieldLabel.isEmpty());
        // Nothing is stored at this point, so the field starts empty; a folder left in the
        // settings by another test would show here.
        QCOMPARE(list.field, QString());
        // The text was made when the list opened, before the folder was typed, so layout.h is
        // still missing in it.
        QVERIFY2(list.text.contains(QStringLiteral("/resource.h:15: 'layout.h' is not found")), qPrintable(list.text));
        QCOMPARE(list.entries.at(0), QStringLiteral("IDD_ORDER   \"Order\"   200 \u00D7 100"));
        // IDD_NOTE is 80 units high, which gives 160. IDD_ORDER would give 200, so this also tells
        // which row was imported.
        QCOMPARE(frmMain->Height(), 160);
        QCOMPARE(m_prompt.boxes.constLast().text, QString(kNoteSummary).replace(QStringLiteral("%S"), script).replace("\n", "\n\n"));
        // The next import starts from the folders named before.
        frmMain->MarkSaved();
        DestroyTestForms();
        // New forms have to get the folder from the settings, as nothing of the old ones is left.
        QVERIFY(ShowTestForms(StoredFormOptions()));
        m_prompt.files << script;
        m_prompt.choices << QList<int>{0};
        // No text for the field is queued this time; the import works with what the list was
        // opened with.
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        QCOMPARE(m_prompt.choiceLists.constLast().field, shared);
        // The full mask, frame and number field included, needs the symbols of layout.h, so the
        // stored folder was used and not only shown.
        QCOMPARE(written(), kOrderMask);
    }

    // A summary of many lines shows its first ones; the details hold them all.
    void longSummaryInDetails()
    {
        QTemporaryDir dir;
        // A script with a single dialog opens no list, so the file is the only reply needed.
        const QString script = dir.filePath(QStringLiteral("many.rc"));
        QByteArray lines = "D DIALOG 0,0,100,50\nBEGIN\n";
        // X is defined nowhere, so each of the 30 statements yields a warning of its own.
        for (int i = 0; i < 30; ++i)
            lines += "  LTEXT \"a\",-1,X,1,1,1\n";
        writeFile(script, lines + "END\n");
        m_prompt.files << script;
        frmMain->Action(QStringLiteral("optImport"))->trigger();
        const MessageRequest &box = m_prompt.boxes.constLast();
        // 10 lines are shown, and the closing line accounts for the other 20 of the 30.
        QCOMPARE(box.text.count(QStringLiteral(" is left out: ")), 10);
        QVERIFY(box.text.endsWith(QStringLiteral("(20 more lines in the details)")));
        QCOMPARE(box.details.count(QStringLiteral(" is left out: ")), 30);
        QVERIFY(box.details.startsWith(script + QStringLiteral(":3: LTEXT \"a\" is left out: 'X' is not defined\n")));
    }

    // --import: the summary with a file:line: for each warning; warnings do not fail it.
    void headlessWarningsAndIncludes_data()
    {
        // An empty mask or err means that it is not compared. The script is not among the
        // arguments, since the test puts it in front of them.
        QTest::addColumn<QStringList>("arguments"); // %D: a temporary folder, %I: the shared folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");          // %S: the script
        QTest::addColumn<QByteArray>("mask");
        // Without layout.h two widths are unknown, so the frame and the number field are lost: 2
        // labels and 1 field remain of the 5 controls that the next row imports. The status is 0
        // all the same.
        QTest::newRow("headers missing")
            << QStringList{"IDD_ORDER", "%D/out.kvf"} << 0
            << QStringLiteral("Imported 2 labels and 1 field. Not part of a mask and left out: 1 DEFPUSHBUTTON. Could not "
                              "be read and left out: 2 controls. Not statements of a dialog and skipped: 1 DIALOGRESIZE. "
                              "Styles a mask does not keep were left out of 1 control.\n"
                              "%P/resource.h:15: 'layout.h' is not found (looked in %P)\n"
                              "%S:13: GROUPBOX \"Customer\" is left out: 'FRAME_WIDTH' is not defined\n"
                              "%S:15: EDITTEXT IDC_NAME: the style ES_AUTOHSCROLL is not kept\n"
                              "%S:17: EDITTEXT IDC_NUMBER is left out: 'NUMBER_WIDTH' is not defined\n"
                              "%S:18: DIALOGRESIZE is not a control statement; it is skipped\n")
            << QByteArray();
        // The same script with the shared folder: both widths are found and the mask is complete.
        QTest::newRow("--include") << QStringList{"--include", "%I", "IDD_ORDER", "%D/out.kvf"} << 0
                                   << kOrderSummary + QLatin1Char('\n') << kOrderMask;
        // Options may follow the names, and the dialog's name is matched without regard to case.
        QTest::newRow("--include after the names") << QStringList{"idd_order", "%D/out.kvf", "--include", "%I"} << 0
                                                   << kOrderSummary + QLatin1Char('\n') << kOrderMask;
        QTest::newRow("--include without a folder") << QStringList{"IDD_ORDER", "%D/out.kvf", "--include"} << 2
                                                    << QString() << QByteArray();
        // --all takes every dialog, so a name beside it contradicts it; the row expects a refusal
        // of the arguments.
        QTest::newRow("--all with a dialog's name") << QStringList{"--all", "IDD_ORDER", "%D"} << 2 << QString()
                                                    << QByteArray();
    }
    void headlessWarningsAndIncludes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QByteArray, mask);
        QTemporaryDir dir;
        const QString script = rc("project/app.rc");
        // A header that is missing is reported under the folder of the file that includes it,
        // which is %P in the expected text.
        const QString project = QFileInfo(script).absolutePath();
        const QString shared = QFileInfo(rc("shared/layout.h")).absolutePath();
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%D"), dir.path()).replace(QStringLiteral("%I"), shared);
        const Run run = runProgram(QStringList{"--import", script} + arguments);
        QCOMPARE(run.status, status);
        if (!err.isEmpty())
            QCOMPARE(QString::fromLocal8Bit(run.err),
                     QString(err).replace(QStringLiteral("%S"), script).replace(QStringLiteral("%P"), project));
        if (!mask.isEmpty())
            QCOMPARE(contentOf(dir.filePath(QStringLiteral("out.kvf"))), mask);
    }

    // --import on the disk, a header of one name in several places: the copy beside the file
    // that includes it, else the one in the script's folder, else the one in the first of the
    // --include folders as given. The script includes sub/a.h, which includes b.h; each copy of
    // b.h gives the dialog another width.
    void headlessIncludeOrder_data()
    {
        QTest::addColumn<QStringList>("copies"); // where b.h lies, relative to the temporary folder
        QTest::addColumn<QStringList>("folders"); // the --include folders, in order
        QTest::addColumn<int>("width");
        // The places in the order in which they are searched. Each row takes away the best place
        // of the row before, so the next one has to win: all four copies give 10, without
        // project/sub 20, without project as well 30.
        const QStringList all{"project/sub", "project", "one", "two"};
        const QStringList both{"one", "two"};
        QTest::newRow("beside the including file") << all << both << 10;
        QTest::newRow("the script's folder") << all.mid(1) << both << 20;
        QTest::newRow("the first --include folder") << all.mid(2) << both << 30;
        // The same two copies as in the row above with the folders swapped. The width changes from
        // 30 to 40, so the order on the command line decides and not the names.
        QTest::newRow("the --include folders as given") << all.mid(2) << QStringList{"two", "one"} << 40;
    }
    void headlessIncludeOrder()
    {
        QFETCH(QStringList, copies);
        QFETCH(QStringList, folders);
        QFETCH(int, width);
        QTemporaryDir dir;
        // Gives each place its own width, so the width in the mask tells which copy of b.h was
        // read.
        const QMap<QString, int> widths{{"project/sub", 10}, {"project", 20}, {"one", 30}, {"two", 40}};
        // All four folders are made, even where a row puts no copy, so a place differs only in
        // having b.h or not.
        for (const QString &place : widths.keys())
            QVERIFY(QDir(dir.path()).mkpath(place));
        for (const QString &place : copies)
            writeFile(dir.filePath(place + QStringLiteral("/b.h")), "#define W " + QByteArray::number(widths[place]) + "\n");
        writeFile(dir.filePath(QStringLiteral("project/sub/a.h")), "#include \"b.h\"\n");
        const QString script = dir.filePath(QStringLiteral("project/app.rc"));
        // The width is the symbol W, which reaches the script only by way of a.h and b.h. A copy
        // with 30 leads to the header "0, 0, 30, 50".
        writeFile(script, "#include \"sub/a.h\"\nD DIALOG 0, 0, W, 50\nBEGIN\nEND\n");
        QStringList arguments{"--import", script};
        // --include is repeated, one folder each time.
        for (const QString &folder : folders)
            arguments << QStringLiteral("--include") << dir.filePath(folder);
        const QString out = dir.filePath(QStringLiteral("out.kvf"));
        const Run run = runProgram(arguments << out);
        QCOMPARE(run.status, 0);
        QVERIFY2(contentOf(out).contains("KVF_FORM DIALOG DISCARDABLE  0, 0, " + QByteArray::number(width) + ", 50\r\n"),
                 contentOf(out).constData());
    }

    // --import --all: a mask for each dialog, named after it, and the summary of each.
    void headlessImportAll()
    {
        QTemporaryDir dir;
        // The folder is not made beforehand; --all has to make it.
        const QString out = dir.filePath(QStringLiteral("masks"));
        const QString script = rc("project/app.rc");
        const QString shared = QFileInfo(rc("shared/layout.h")).absolutePath();
        // --all and --include come after the script here, and the folder of --all stands before
        // the other option.
        const Run run = runProgram({"--import", script, "--all", out, "--include", shared});
        QCOMPARE(run.status, 0);
        // The total comes first, then for each dialog the path of its mask and the summary, with
        // its warnings on the lines after it. %S is replaced last, once the summaries have been
        // inserted.
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 QStringLiteral("Wrote 2 masks to %1.\n%1/IDD_ORDER.kvf: %2\n%1/IDD_NOTE.kvf: %3\n")
                     .arg(out, kOrderSummary.section('\n', 0, 0) + '\n' + kOrderSummary.section('\n', 1),
                          kNoteSummary.section('\n', 0, 0) + '\n' + kNoteSummary.section('\n', 1))
                     .replace(QStringLiteral("%S"), script));
        QCOMPARE(contentOf(out + QStringLiteral("/IDD_ORDER.kvf")), kOrderMask);
        QVERIFY(contentOf(out + QStringLiteral("/IDD_NOTE.kvf")).startsWith("KVF_FORM DIALOG DISCARDABLE  0, 0, 160, 80\r\n"));
        // One file for each dialog and nothing else.
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);

        // A folder that cannot be made: each mask says so, and the status is 1.
        writeFile(dir.filePath(QStringLiteral("file")), "x");
        // "file" is a regular file, so no folder can be made below it.
        const Run blocked = runProgram({"--import", rc("address.rc"), "--all", dir.filePath(QStringLiteral("file/sub"))});
        QCOMPARE(blocked.status, 1);
        QVERIFY2(blocked.err.startsWith("Wrote 0 of 2 masks to "), blocked.err.constData());
    }

    // --all with names no file name should be made of: one file for each dialog, all in the
    // folder, none hidden, and the summary says which dialog went to which file.
    void headlessImportAllHostileNames()
    {
        QTemporaryDir dir;
        // The script lies beside the output folder, so a name such as "../x" taken literally would
        // put its file next to it, where the last check would find it.
        const QString script = dir.filePath(QStringLiteral("hostile.rc"));
        writeFile(script, hostileScript());
        const QString out = dir.filePath(QStringLiteral("masks"));
        const Run run = runProgram({"--import", script, "--all", out});
        QCOMPARE(run.status, 0);
        const QStringList files = entriesOf(out);
        // The name of 300 characters is cut to 238 and marked with eight hex digits, which are
        // matched by pattern and not by value. With the extension that makes 238 + 1 + 8 + 4 = 251
        // characters, within the 255 bytes that common file systems allow.
        const QStringList longNames = files.filter(QRegularExpression(QStringLiteral("^n{238}~[0-9a-f]{8}\\.kvf$")));
        QCOMPARE(longNames.size(), 1);
        // In the order of kHostileNames. Leading dots and slashes become underscores, so ".."
        // gives "__" and "../x" gives "___x". The second A gets A-3, because A-2 is the own name
        // of the dialog after it. CON is a device name on Windows and gets an underscore; an empty
        // name becomes "dialog".
        const QStringList expected{"x-y.kvf", "__.kvf",  "a.b.kvf",    "___x.kvf",   "_etc_passwd.kvf",    "A.kvf",
                                   "A-3.kvf", "A-2.kvf", "CON_.kvf", "dialog.kvf", longNames.constFirst()};
        // expected keeps the dialogs' order for the loop below; only the copy is sorted for the
        // comparison with the folder.
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(files, sorted);
        QStringList summary{QStringLiteral("Wrote 11 masks to %1.").arg(out)};
        // The index ties the three together: file i must hold the label of dialog i, and the
        // summary must name dialog i for it.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QVERIFY2(contentOf(QDir(out).filePath(expected[i])).contains("\"dialog " + QByteArray::number(i) + '"'),
                     qPrintable(expected[i]));
            QString name = kHostileNames[i];
            // The summary shows names without their quotes: "CON" in the script is CON there, and
            // the name of two quotes is empty.
            if (name.startsWith(QLatin1Char('"')))
                name = name.mid(1, name.size() - 2);
            summary << writtenLine(out, expected[i], name);
        }
        QCOMPARE(QString::fromLocal8Bit(run.err), summary.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // Nothing was written beside the folder.
        QCOMPARE(entriesOf(dir.path()), (QStringList{"hostile.rc", "masks"}));
    }

    // Every name the list shows can be given on the command line.
    void headlessImportByListedName_data()
    {
        // dialog is the index in kHostileNames, by which the label in the output is recognised.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dialog");
        QTest::newRow("x-y") << "x-y" << 0;
        QTest::newRow("..") << ".." << 1;
        QTest::newRow("a.b") << "a.b" << 2;
        QTest::newRow("../x") << "../x" << 3;
        QTest::newRow("/etc/passwd") << "/etc/passwd" << 4;
        QTest::newRow("A-2") << "A-2" << 7;
        // Entries 5 and 6 are both A, and neither is spelled "a"; the earlier one is taken.
        QTest::newRow("a name in another case: the first") << "a" << 5;
        QTest::newRow("a name in double quotes") << "CON" << 8;
    }

    // The script has eleven dialogs, so a name that matched nothing would end in an error and a
    // wrong match would show in the label's number.
    void headlessImportByListedName()
    {
        QFETCH(QString, name);
        QFETCH(int, dialog);
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("hostile.rc"));
        writeFile(script, hostileScript());
        const QString out = dir.filePath(QStringLiteral("out.kvf"));
        const Run run = runProgram({"--import", script, name, out});
        QCOMPARE(run.status, 0);
        // With one output the summary has no path in front, unlike the lines of --all.
        QCOMPARE(run.err, QByteArray("Imported 1 label. Nothing was left out.\n"));
        QVERIFY(contentOf(out).contains("\"dialog " + QByteArray::number(dialog) + '"'));
    }

    // --all leaves a file that exists as it is, and writes through no symbolic link (one that
    // leads to a file outside, one that leads nowhere); --force replaces the regular files (a
    // second name of a file outside among them, which keeps its content) and still no link.
    // What is no regular file is not replaced either. No .BAK copy is made: the headless modes
    // read no settings.
    void headlessImportAllLeavesWhatExists()
    {
        QTemporaryDir dir, outside;
        const QString script = dir.filePath(QStringLiteral("s.rc"));
        // The index in the list is the number in the label: A is dialog 2, A-2 is dialog 3, NEW is
        // dialog 4. Only NEW has no entry in the folder yet.
        writeFile(script, hostileScript({"x-y", "a.b", "A", "A-2", "NEW", "F"}));
        const QString out = dir.filePath(QStringLiteral("masks"));
        // Makes the output folder as well, and in it a folder that has the name of F's mask.
        QVERIFY(QDir().mkpath(out + QStringLiteral("/F.kvf")));
        writeFile(outside.filePath(QStringLiteral("target.kvf")), "the file a link leads to\n");
        writeFile(outside.filePath(QStringLiteral("hard.kvf")), "a file with a second name in the folder\n");
        makeLink(outside.filePath(QStringLiteral("target.kvf")), out + QStringLiteral("/x-y.kvf"));
        // Nothing is at the target. Writing through this link would create none.kvf outside, which
        // the snapshot of that folder would show.
        makeLink(outside.filePath(QStringLiteral("none.kvf")), out + QStringLiteral("/a.b.kvf"));
        writeFile(out + QStringLiteral("/A.kvf"), "mine\n");
        makeLink(outside.filePath(QStringLiteral("hard.kvf")), out + QStringLiteral("/A-2.kvf"), true);
        const auto outsideBefore = snapshot(outside.path());
        const auto before = snapshot(out);

        const Run kept = runProgram({"--import", script, "--all", out});
        // One mask out of six was written, and a run that leaves masks out does not end with 0.
        QCOMPARE(kept.status, 1);
        // The masks are listed in the script's order, not in that of the folder. The closing hint
        // counts A and A-2 only, as --force would not help with the two links and the folder.
        QCOMPARE(QString::fromLocal8Bit(kept.err),
                 QStringLiteral("Wrote 1 of 6 masks to %1.\n"
                                "%1/x-y.kvf: not written: it is a symbolic link, which is not written through\n"
                                "%1/a.b.kvf: not written: it is a symbolic link, which is not written through\n"
                                "%1/A.kvf: not written: a file of this name exists and is left as it is\n"
                                "%1/A-2.kvf: not written: a file of this name exists and is left as it is\n"
                                "%2\n"
                                "%1/F.kvf: not written: it is no regular file (a folder, a pipe or a device) and is "
                                "left as it is\n"
                                "kvfedit: 2 existing files were left as they were: --force replaces them\n")
                     .arg(out, writtenLine(out, QStringLiteral("NEW.kvf"), QStringLiteral("NEW"))));
        QCOMPARE(snapshot(outside.path()), outsideBefore);
        auto now = snapshot(out);
        QVERIFY(now.value(QStringLiteral("NEW.kvf")).contains("\"dialog 4\""));
        // Once the new mask is taken out, the rest must be the same as before the run.
        now.remove(QStringLiteral("NEW.kvf"));
        QCOMPARE(now, before);

        const Run forced = runProgram({"--import", script, "--all", "--force", out});
        // Still 1: x-y, a.b and F cannot be written even with --force. The 3 written are A, A-2
        // and NEW, which exists since the first run.
        QCOMPARE(forced.status, 1);
        QVERIFY2(forced.err.startsWith("Wrote 3 of 6 masks to "), forced.err.constData());
        QVERIFY(!forced.err.contains("--force replaces"));
        // hard.kvf outside shares its content with the old A-2.kvf. It can stay unchanged only if
        // the new mask takes over the name in the folder and is not written into the existing
        // file.
        QCOMPARE(snapshot(outside.path()), outsideBefore);
        QCOMPARE(QFileInfo(out + QStringLiteral("/x-y.kvf")).symLinkTarget(), outside.filePath(QStringLiteral("target.kvf")));
        QCOMPARE(QFileInfo(out + QStringLiteral("/a.b.kvf")).symLinkTarget(), outside.filePath(QStringLiteral("none.kvf")));
        QVERIFY(contentOf(out + QStringLiteral("/A.kvf")).contains("\"dialog 2\""));
        QVERIFY(contentOf(out + QStringLiteral("/A-2.kvf")).contains("\"dialog 3\""));
        QVERIFY(contentOf(out + QStringLiteral("/NEW.kvf")).contains("\"dialog 4\""));
        // No .BAK copy and no temporary file: the names are those of before with NEW.kvf added.
        QCOMPARE(entriesOf(out), (QStringList{"A-2.kvf", "A.kvf", "F.kvf", "NEW.kvf", "a.b.kvf", "x-y.kvf"}));
        QCOMPARE(entriesOf(out + QStringLiteral("/F.kvf")), QStringList());
    }

    // An import never writes over its script or a file the script included, by whatever path
    // it is named (another spelling, a symbolic link, a second name): status 1, nothing written.
    void headlessNeverWritesItsSources_data()
    {
        // %C and %D are needed because the message gives an included header by its canonical path,
        // while the output is repeated as it was typed.
        QTest::addColumn<QStringList>("arguments"); // %P the project's folder, %S the shared one, %O a folder
        QTest::addColumn<QString>("err");           // the last line; %C and %D: the canonical %P and %S
        QTest::newRow("the script") << QStringList{"%P/app.rc", "IDD_ORDER", "%P/app.rc"}
                                    << "%P/app.rc: cannot be written: it is the resource script being imported";
        QTest::newRow("the script spelled otherwise")
            << QStringList{"%P/app.rc", "IDD_ORDER", "%P/../project/./app.rc"}
            << "%P/../project/./app.rc: cannot be written: it is the resource script being imported";
        QTest::newRow("a link to the script") << QStringList{"%P/app.rc", "IDD_ORDER", "%P/link.kvf"}
                                              << "%P/link.kvf: cannot be written: it is the resource script being imported";
        // A hard link has no target to follow, so comparing paths cannot find it; the file itself
        // has to be recognised.
        QTest::newRow("a second name of the script")
            << QStringList{"%P/app.rc", "IDD_ORDER", "%P/hard.kvf"}
            << "%P/hard.kvf: cannot be written: it is the resource script being imported";
        QTest::newRow("an included header")
            << QStringList{"%P/app.rc", "IDD_ORDER", "%P/resource.h"}
            << "%P/resource.h: cannot be written: it is %C/resource.h, which the resource script includes";
        QTest::newRow("a header found through --include")
            << QStringList{"--include", "%S", "%P/app.rc", "IDD_ORDER", "%S/layout.h"}
            << "%S/layout.h: cannot be written: it is %D/layout.h, which the resource script includes";
        // --force allows regular files to be replaced, and a hard link is one, so this row shows
        // that the rule about sources comes first. The wording is "not written" here, as one mask
        // of several is concerned.
        QTest::newRow("--all --force, a second name of a header")
            << QStringList{"%P/app.rc", "--all", "--force", "%O"}
            << "%O/IDD_ORDER.kvf: not written: it is %C/resource.h, which the resource script includes";
    }

    // Runs on copies of the project, so that a failure damages no fixture. All links are made for
    // each row, whether the row names them or not.
    void headlessNeverWritesItsSources()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("project")), shared = dir.filePath(QStringLiteral("shared"));
        const QString out = dir.filePath(QStringLiteral("out"));
        for (const QString &folder : {project, shared, out})
            QVERIFY(QDir().mkpath(folder));
        for (const char *name : {"project/app.rc", "project/resource.h", "shared/layout.h"})
            writeFile(dir.filePath(QLatin1String(name)), contentOf(rc(name)));
        makeLink(project + QStringLiteral("/app.rc"), project + QStringLiteral("/link.kvf"));
        makeLink(project + QStringLiteral("/app.rc"), project + QStringLiteral("/hard.kvf"), true);
        // Gives resource.h a second name, the very one that the mask of IDD_ORDER gets in the
        // output folder.
        makeLink(project + QStringLiteral("/resource.h"), out + QStringLiteral("/IDD_ORDER.kvf"), true);
        // Takes the text by value, since replace() changes it in place. The canonical paths are
        // worked out here because the temporary folder itself may be reached through a symbolic
        // link.
        const auto expand = [&](QString text) {
            return text.replace(QStringLiteral("%P"), project)
                .replace(QStringLiteral("%S"), shared)
                .replace(QStringLiteral("%O"), out)
                .replace(QStringLiteral("%C"), QFileInfo(project).canonicalFilePath())
                .replace(QStringLiteral("%D"), QFileInfo(shared).canonicalFilePath());
        };
        for (QString &argument : arguments)
            argument = expand(argument);
        // Taken after the links were made, so they are part of what must stay as it was.
        const auto projectBefore = snapshot(project), sharedBefore = snapshot(shared);

        const Run run = runProgram(QStringList{"--import"} + arguments);
        QCOMPARE(run.status, 1);
        const QStringList lines = QString::fromLocal8Bit(run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Warnings about the script may stand in front, so the line is looked for among the others
        // and not compared with the whole stream.
        QVERIFY2(lines.contains(expand(err)), run.err.constData());
        QCOMPARE(snapshot(project), projectBefore);
        QCOMPARE(snapshot(shared), sharedBefore);
    }

    // --check gives path and line for what a mask does not keep and for what cannot be read; only
    // the latter makes the status 1.
    void checkWarnsWithLineNumbers()
    {
        QTemporaryDir dir;
        const QString mask = dir.filePath(QStringLiteral("mixed.kvf"));
        writeFile(mask, "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                        "BEGIN\r\n"
                        "  PUSHBUTTON \"OK\",IDOK,1,1,20,10\r\n"
                        "  control \"\",IDC_X,\"Button\",BS_CHECKBOX,1,1,20,10\r\n"
                        "  LTEXT     \"Name\",ID_STATIC,x,15,37,10\r\n"
                        "  COMBOBOX  IDC_Y,1,1,20,10\r\n"
                        "END\r\n");
        const Run run = runProgram({QStringLiteral("--check"), mask});
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 QStringLiteral("%1:3: PUSHBUTTON is not part of a mask and is not kept\n"
                                "%1:4: CONTROL \"Button\" is not part of a mask and is not kept\n"
                                "%1:5: 'x' is not a valid integer value.\n")
                     .arg(mask));
        // Warnings alone do not fail a file.
        writeFile(mask, "BEGIN\r\n  PUSHBUTTON \"OK\",IDOK,1,1,20,10\r\nEND\r\n");
        // The file has no DIALOG line either. That is a remark about the file as a whole, so it
        // has no line number, and it leaves the status at 0 too.
        const Run clean = runProgram({QStringLiteral("--check"), mask});
        QCOMPARE(clean.status, 0);
        QCOMPARE(QString::fromLocal8Bit(clean.err),
                 QStringLiteral("%1:2: PUSHBUTTON is not part of a mask and is not kept\n"
                                      "%1: no line of this file is a mask's header (a line with DIALOG)\n")
                          .arg(mask));
    }
};

// The class with Q_OBJECT stands in this source file and not in a header, so the output of moc has
// to be included after it.
KVF_TEST_MAIN(TestImport)
#include "tst_import.moc"
