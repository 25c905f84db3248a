// Importing a dialog of a resource script through the editor (File, Import dialog and
// --import), and what Open and --check say about lines a mask cannot keep.
#include "testenv.h"

#include "AppWindows.h"
#include "testsupport.h"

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

const QString kAddressMessage = QStringLiteral(
    "Imported 4 labels, 4 fields and 2 frames. Not part of a mask and left out: 1 CONTROL \"Button\", "
    "1 COMBOBOX, 1 DEFPUSHBUTTON, 1 PUSHBUTTON, 1 CONTROL \"Static\".");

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
        m_prompt.choices << 0;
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
        QVERIFY(frmMain->FileName.isEmpty());
        QVERIFY(!frmMain->Saved());
        QVERIFY(!frmMain->history().canUndo());
        QCOMPARE(QSize(frmMain->Width(), frmMain->Height()), QSize(400, 340));
        // One message, of what was taken and what was left out.
        QCOMPARE(m_prompt.boxes.constLast().text, kAddressMessage);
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
        m_prompt.choices << 1;
        frmMain->optImport->trigger();
        QCOMPARE(frmMain->Caption(), QStringLiteral("\u00DCber das Adressbuch"));
        QCOMPARE(frmMain->document().count(), 1);
        const ItemValues &about = frmMain->document().item(frmMain->document().order().constFirst());
        QCOMPARE(about.alignment, taCenter);
        QCOMPARE(about.text, QStringLiteral("Adressbuch 2.1 \u00A9 2026 Beispiel"));
        // Cancelled in the list: the document stays as it is.
        m_prompt.answers << mrNo;
        m_prompt.files << rc("address.rc");
        m_prompt.choices << -1;
        frmMain->optImport->trigger();
        QCOMPARE(frmMain->Caption(), QStringLiteral("\u00DCber das Adressbuch"));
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
        QCOMPARE(frmMain->ImportDialog(file, QStringLiteral("IDD_ADDRESS")), kAddressMessage);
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
                                      << kAddressMessage + QLatin1Char('\n') << true;
        QTest::newRow("name in another case") << QStringList{rc("address.rc"), "idd_address", "%D/out.kvf"} << 0
                                              << kAddressMessage + QLatin1Char('\n') << true;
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
                                                               "ICON, 1 CONTROL \"SysLink\", 1 DEFPUSHBUTTON.\n"
                                                               "%D/no/out.kvf: Path not found.\n")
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
