// Importing a dialog of a resource script through the editor (File, Import dialog and
// --import), and what Open and --check say about lines a mask cannot keep.
#include "testenv.h"

#include "AppWindows.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(KVF_EXE));
    process.setArguments(arguments);
    process.start();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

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
const QString kNoteSummary = QStringLiteral("Imported 1 label. Could not be read and left out: 1 control.\n"
                                            "%S:29: EDITTEXT IDC_NOTE is left out: 'NOTE_LINES' is not defined");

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
    return kAddressMessage + separator + QString(kAddressWarnings).replace(QStringLiteral("%S"), file);
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    QTemporaryDir m_dir;

    QByteArray written()
    {
        const QString path = m_dir.filePath(QStringLiteral("written.kvf"));
        frmMain->MakeBAK = false;
        frmMain->SaveKVFFile(path);
        return contentOf(path);
    }

private slots:
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
    }

    void cleanup()
    {
        DestroyTestForms();
    }

    void importThroughTheMenu()
    {
        frmMain->tbtnAddLabelClick();
        m_prompt.answers << mrNo; // do not save the label
        m_prompt.files << rc("address.rc");
        m_prompt.choices << QList<int>{0};
        frmMain->optImport->trigger();
        QCOMPARE(m_prompt.choiceLists.size(), 1);
        const ChoiceRequest &list = m_prompt.choiceLists.constFirst();
        QCOMPARE(list.entries.size(), 2);
        QVERIFY(list.entries[0].startsWith(QStringLiteral("IDD_ADDRESS")));
        QVERIFY(list.entries[0].contains(QStringLiteral("\"Adresse \u00E4ndern\"")));
        QVERIFY(list.entries[0].contains(QStringLiteral("200 \u00D7 170")));
        QVERIFY(list.entries[1].startsWith(QStringLiteral("IDD_ABOUT")));
        QCOMPARE(written(), kAddressMask);
        // A new document: no file name, unsaved, an empty history.
        QVERIFY(frmMain->FileName().isEmpty());
        QVERIFY(!frmMain->Saved());
        QVERIFY(!frmMain->history().canUndo());
        QCOMPARE(QSize(frmMain->Width(), frmMain->Height()), QSize(400, 340));
        // One message, of what was taken and what was left out.
        QCOMPARE(m_prompt.boxes.constLast().text, addressSummary(rc("address.rc"), QStringLiteral("\n\n")));
        QCOMPARE(m_prompt.boxes.constLast().icon, MsgIcon::Information);
        // Save asks for a name: the script is never written over.
        m_prompt.files << QString();
        frmMain->optSave->setEnabled(true);
        frmMain->tbtnSaveClick();
        QCOMPARE(m_prompt.dialogs.constLast().kind, FileDialogRequest::Save);
        QCOMPARE(contentOf(rc("address.rc")).left(40), QByteArray("// Resource script of the address book s"));
    }

    void importTheSecondDialogAndCancel()
    {
        m_prompt.files << rc("address.rc");
        m_prompt.choices << QList<int>{1};
        frmMain->optImport->trigger();
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("\u00DCber das Adressbuch"));
        QCOMPARE(frmMain->document().count(), 1);
        const ItemValues &about = frmMain->document().item(frmMain->document().order().constFirst());
        QCOMPARE(about.alignment, taCenter);
        QCOMPARE(about.text, QStringLiteral("Adressbuch 2.1 \u00A9 2026 Beispiel"));
        // Cancelled in the list: the document stays as it is.
        m_prompt.answers << mrNo;
        m_prompt.files << rc("address.rc");
        m_prompt.choices << QList<int>{};
        frmMain->optImport->trigger();
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("\u00DCber das Adressbuch"));
    }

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
        QCOMPARE(frmMain->editor().importDialog(file, QStringLiteral("IDD_ADDRESS"), {}), addressSummary(file));
        QCOMPARE(written(), kAddressMask);
    }

    void scriptErrors()
    {
        const QString broken = m_dir.filePath(QStringLiteral("broken.rc"));
        writeFile(broken, "IDD_X DIALOG 0, 0, 100, 50\nBEGIN\n  LTEXT \"open,IDC_STATIC,1,2,3,4\nEND\n");
        frmMain->tbtnAddLabelClick();
        const QByteArray before = written();
        m_prompt.answers << mrNo;
        m_prompt.files << broken;
        frmMain->optImport->trigger();
        QCOMPARE(m_prompt.errors().size(), 1);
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
        QCOMPARE(frmMain->document().count(), 1);
        QCOMPARE(m_prompt.boxes.size(), 1);
        QCOMPARE(m_prompt.boxes.constFirst().text,
                 QStringLiteral("4 lines of this file are not part of a mask and will not be saved: 2 PUSHBUTTON, "
                                "1 COMBOBOX, 1 DEFPUSHBUTTON."));
        // A file of the mask's own lines says nothing.
        frmMain->OpenKVFFile(fixture(QStringLiteral("example.kvf")));
        QCOMPARE(m_prompt.boxes.size(), 1);
    }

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
        QTest::newRow("output not writable") << QStringList{rc("address.rc"), "IDD_ABOUT", "%D/no/out.kvf"} << 1
                                             << QStringLiteral("Imported 1 label. Not part of a mask and left out: 1 "
                                                               "ICON, 1 CONTROL \"SysLink\", 1 DEFPUSHBUTTON. 1 text "
                                                               "was changed to fit a mask.\n%1:70: CTEXT \"Adressbuch "
                                                               "2.1\\n\u00A9 2026 Beispiel\": a line break in its text "
                                                               "became a blank\n%D/no/out.kvf: Path not found.\n")
                                                    .arg(rc("address.rc"))
                                             << false;
        QTest::newRow("wrong number of arguments") << QStringList{rc("address.rc")} << 2 << QString() << false;
    }
    void headless()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(bool, written);
        QTemporaryDir dir;
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%D"), dir.path());
        err.replace(QStringLiteral("%D"), dir.path());
        const Run run = runProgram(QStringList{"--import"} + arguments);
        QCOMPARE(run.status, status);
        if (!err.isEmpty())
            QCOMPARE(QString::fromLocal8Bit(run.err), err);
        QCOMPARE(contentOf(dir.filePath(QStringLiteral("out.kvf"))) != "<missing>", written);
        if (written)
            QCOMPARE(contentOf(dir.filePath(QStringLiteral("out.kvf"))), kAddressMask);
    }

    // Several dialogs picked from the list become files in a folder; the last one is the document.
    void importSeveralIntoFiles()
    {
        frmMain->tbtnAddLabelClick();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("masks"));
        m_prompt.answers << mrNo;
        m_prompt.files << rc("address.rc") << folder;
        m_prompt.choices << QList<int>{0, 1};
        frmMain->optImport->trigger();
        QVERIFY(m_prompt.choiceLists.constFirst().several);
        QCOMPARE(m_prompt.dialogs.constLast().kind, FileDialogRequest::Folder);
        QCOMPARE(contentOf(folder + QStringLiteral("/IDD_ADDRESS.kvf")), kAddressMask);
        QVERIFY(contentOf(folder + QStringLiteral("/IDD_ABOUT.kvf")).contains("CAPTION \"\xDC" "ber das Adressbuch\""));
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("\u00DCber das Adressbuch"));
        QCOMPARE(frmMain->FileName(), folder + QStringLiteral("/IDD_ABOUT.kvf"));
        QVERIFY(frmMain->Saved());
        QCOMPARE(m_prompt.boxes.constLast().text.section(QLatin1Char('\n'), 0, 2),
                 QStringLiteral("Wrote 2 masks to %1.\n\n%1/IDD_ADDRESS.kvf: %2").arg(folder, kAddressMessage));
        // Cancelled at the folder: nothing is written.
        m_prompt.files << rc("address.rc") << QString();
        m_prompt.choices << QList<int>{0, 1};
        const int boxes = m_prompt.boxes.size();
        frmMain->optImport->trigger();
        QCOMPARE(m_prompt.boxes.size(), boxes);
    }

    // The list names what the script misses; the folders typed there are read, and kept in
    // the settings for the next run.
    void includeFoldersInTheList()
    {
        DestroyTestForms();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        const QString script = rc("project/app.rc");
        const QString shared = QFileInfo(rc("shared/layout.h")).absolutePath();
        m_prompt.files << script;
        m_prompt.choices << QList<int>{1};
        m_prompt.fields << QStringLiteral(" %1 ; ").arg(shared);
        frmMain->optImport->trigger();
        const ChoiceRequest &list = m_prompt.choiceLists.constLast();
        QVERIFY(!list.fieldLabel.isEmpty());
        QCOMPARE(list.field, QString());
        QVERIFY2(list.text.contains(QStringLiteral("/resource.h:15: 'layout.h' is not found")), qPrintable(list.text));
        QCOMPARE(list.entries.at(0), QStringLiteral("IDD_ORDER   \"Order\"   200 \u00D7 100"));
        QCOMPARE(frmMain->Height(), 160);
        QCOMPARE(m_prompt.boxes.constLast().text, QString(kNoteSummary).replace(QStringLiteral("%S"), script).replace("\n", "\n\n"));
        // The next import starts from the folders named before.
        frmMain->MarkSaved();
        DestroyTestForms();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        m_prompt.files << script;
        m_prompt.choices << QList<int>{0};
        frmMain->optImport->trigger();
        QCOMPARE(m_prompt.choiceLists.constLast().field, shared);
        QCOMPARE(written(), kOrderMask);
    }

    // A summary of many lines shows its first ones; the details hold them all.
    void longSummaryInDetails()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("many.rc"));
        QByteArray lines = "D DIALOG 0,0,100,50\nBEGIN\n";
        for (int i = 0; i < 30; ++i)
            lines += "  LTEXT \"a\",-1,X,1,1,1\n";
        writeFile(script, lines + "END\n");
        m_prompt.files << script;
        frmMain->optImport->trigger();
        const MessageRequest &box = m_prompt.boxes.constLast();
        QCOMPARE(box.text.count(QStringLiteral(" is left out: ")), 10);
        QVERIFY(box.text.endsWith(QStringLiteral("(20 more lines in the details)")));
        QCOMPARE(box.details.count(QStringLiteral(" is left out: ")), 30);
        QVERIFY(box.details.startsWith(script + QStringLiteral(":3: LTEXT \"a\" is left out: 'X' is not defined\n")));
    }

    // --import: the summary with a file:line: for each warning; warnings do not fail it.
    void headlessWarningsAndIncludes_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %D: a temporary folder, %I: the shared folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");          // %S: the script
        QTest::addColumn<QByteArray>("mask");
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
        QTest::newRow("--include") << QStringList{"--include", "%I", "IDD_ORDER", "%D/out.kvf"} << 0
                                   << kOrderSummary + QLatin1Char('\n') << kOrderMask;
        QTest::newRow("--include after the names") << QStringList{"idd_order", "%D/out.kvf", "--include", "%I"} << 0
                                                   << kOrderSummary + QLatin1Char('\n') << kOrderMask;
        QTest::newRow("--include without a folder") << QStringList{"IDD_ORDER", "%D/out.kvf", "--include"} << 2
                                                    << QString() << QByteArray();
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

    // --import --all: a mask for each dialog, named after it, and the summary of each.
    void headlessImportAll()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("masks"));
        const QString script = rc("project/app.rc");
        const QString shared = QFileInfo(rc("shared/layout.h")).absolutePath();
        const Run run = runProgram({"--import", script, "--all", out, "--include", shared});
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 QStringLiteral("Wrote 2 masks to %1.\n%1/IDD_ORDER.kvf: %2\n%1/IDD_NOTE.kvf: %3\n")
                     .arg(out, kOrderSummary.section('\n', 0, 0) + '\n' + kOrderSummary.section('\n', 1),
                          kNoteSummary.section('\n', 0, 0) + '\n' + kNoteSummary.section('\n', 1))
                     .replace(QStringLiteral("%S"), script));
        QCOMPARE(contentOf(out + QStringLiteral("/IDD_ORDER.kvf")), kOrderMask);
        QVERIFY(contentOf(out + QStringLiteral("/IDD_NOTE.kvf")).startsWith("KVF_FORM DIALOG DISCARDABLE  0, 0, 160, 80\r\n"));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);

        // A folder that cannot be made: each mask says so, and the status is 1.
        writeFile(dir.filePath(QStringLiteral("file")), "x");
        const Run blocked = runProgram({"--import", rc("address.rc"), "--all", dir.filePath(QStringLiteral("file/sub"))});
        QCOMPARE(blocked.status, 1);
        QVERIFY2(blocked.err.startsWith("Wrote 0 of 2 masks to "), blocked.err.constData());
    }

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
        const Run clean = runProgram({QStringLiteral("--check"), mask});
        QCOMPARE(clean.status, 0);
        QCOMPARE(QString::fromLocal8Bit(clean.err),
                 QStringLiteral("%1:2: PUSHBUTTON is not part of a mask and is not kept\n"
                                      "%1: no line of this file is a mask's header (a line with DIALOG)\n")
                          .arg(mask));
    }
};

KVF_TEST_MAIN(TestImport)
#include "tst_import.moc"
