// The resource-script reader of the core: decoding, the constructs of a dialog and what each
// imports as, the left-out list and the message, errors with their lines, malformed and huge
// scripts, and the lines of a mask file that opening drops.
#include "testenv.h"
#include "MaskReader.h"
#include "TextCodec.h"

#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"
#include "kvf/ResourceScript.h"
#include "kvf/Sentences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QObject>
#include <QtTest>
#include <functional>
#include <map>

// Feeds small, broken and enormous resource scripts to kvf::ResourceScript and compares what comes
// back as one line of text. The helpers before the test class flatten an import into strings
// (items, kinds left out, warnings), so a table row can hold a script and its expected result side
// by side. Most tests go from bytes through importFirst to these strings; those about several
// dialogs, script-wide warnings or included files build the ResourceScript themselves, some with
// the in-memory reader of Files. Faults of the whole script arrive as a ScriptError, which errorOf
// turns into text, while faults inside a dialog arrive as warnings beside the items. The
// declaration here lets the encodings table carry kvf::Encoding as a column.
Q_DECLARE_METATYPE(kvf::Encoding)

namespace {

// A missing fixture ends the whole test program through qFatal. Returning empty bytes instead
// would let the tests go on and fail later with an error about a missing dialog, far from the
// cause.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(KVF_FIXTURES "/") + name);
    // Opened without QIODevice::Text, so CR LF pairs and the zero bytes of UTF-16 reach the reader
    // as they lie on disk. Text mode would turn CR LF into LF on some platforms and spoil the
    // encodings test.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return file.readAll();
}

// Reads the bytes as UTF-8, which is what the expected literals with umlauts rely on. Bytes that
// are not UTF-8, for example half a character after a bad cut, would show up as replacement
// characters and fail the comparison.
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The order is that of a control statement: x, y, width, height. For LTEXT "a",-1,1,2,3,4 the
// result is 1,2,3,4, so a row's expected text can be read straight off its script.
QString boxText(const kvf::Box &box)
{
    return QStringLiteral("%1,%2,%3,%4").arg(box.left).arg(box.top).arg(box.width).arg(box.height);
}

// One line per item, compact enough for a table: label "Street:" 14,20,40,8 (":center",
// ":right" after label for the other alignments), field IDC_CITY 67,36,120,14 ro,
// frame "Address" 7,7,186,80; joined with " | ".
QString itemsText(const kvf::ImportedDialog &dialog)
{
    QStringList items;
    for (const kvf::ImportedItem &item : dialog.items) {
        // An item that is none of the three kinds below adds nothing to the text. If a new kind is
        // added to the variant, it needs a branch here, or an unexpected item of that kind would
        // go unseen in the tables.
        if (const auto *label = std::get_if<kvf::LabelItem>(&item)) {
            // Left is the default and gets no suffix, so an expected string marks just the
            // exceptions: label "a" is left-aligned, label:center "b" is not.
            const QString alignment = label->alignment == kvf::Alignment::Center  ? QStringLiteral(":center")
                                      : label->alignment == kvf::Alignment::Right ? QStringLiteral(":right")
                                                                                  : QString();
            // One arg call with several values fills the places in a single pass. With chained
            // calls a caption that itself holds %2 would have the box written into it.
            items << QStringLiteral("label%1 \"%2\" %3").arg(alignment, text(label->caption), boxText(label->box));
        } else if (const auto *field = std::get_if<kvf::EditItem>(&item)) {
            // The third place follows the box directly, so " ro" brings its own blank and an
            // editable field ends without a trailing one: field IDC_A 1,2,3,4 against field IDC_B
            // 1,2,3,4 ro.
            items << QStringLiteral("field %1 %2%3")
                         .arg(text(field->text), boxText(field->box), field->readOnly ? " ro" : "");
        } else if (const auto *frame = std::get_if<kvf::FrameItem>(&item)) {
            items << QStringLiteral("frame \"%1\" %2").arg(text(frame->caption), boxText(frame->box));
        }
    }
    return items.join(QStringLiteral(" | "));
}

// Keeps the order of leftOut, so the tables pin the order of the kinds as well as their counts. A
// kind stands where it was first met: two PUSHBUTTON statements, the first and the last of a
// dialog, give "2 PUSHBUTTON" at the front.
QString leftOutText(const kvf::ImportedDialog &dialog)
{
    QStringList kinds;
    for (const kvf::LeftOutKind &kind : dialog.leftOut)
        kinds << QStringLiteral("%1 %2").arg(kind.count).arg(text(kind.kind));
    return kinds.join(QStringLiteral(", "));
}

// Everything an import gives, for comparing two imports as a whole.
QString dialogText(const kvf::ImportedDialog &dialog)
{
    QStringList notes;
    for (const std::string &note : dialog.notes)
        notes << text(note);
    // A missing caption and a missing font size print as (none), which keeps them apart from an
    // empty caption or a size of 0. A font without a face leaves nothing after its comma, hence
    // "font=(none), notes=[]" in the expected texts. Warnings are not part of this text; a test
    // that cares about them compares warningsText as well.
    return QStringLiteral("%1@%2 caption=%3 size=%4x%5 font=%6,%7 notes=[%8] items=[%9] left out=[%10]")
        .arg(text(dialog.name))
        .arg(dialog.line)
        .arg(dialog.caption ? text(*dialog.caption) : QStringLiteral("(none)"))
        .arg(dialog.size.width)
        .arg(dialog.size.height)
        .arg(dialog.font.points ? QString::number(*dialog.font.points) : QStringLiteral("(none)"),
             text(dialog.font.face), notes.join('/'), itemsText(dialog), leftOutText(dialog));
}

// A script with one dialog whose body is the given statements.
QByteArray inDialog(const QByteArray &statements)
{
    return "D DIALOGEX 0, 0, 200, 100\nBEGIN\n" + statements + "\nEND\n";
}

// The reader is a temporary that is gone when this returns, so each test that goes on to use the
// result also relies on an imported dialog owning its texts instead of pointing into the script. A
// ScriptError passes through to the caller.
kvf::ImportedDialog importFirst(const QByteArray &script)
{
    return kvf::ResourceScript(BytesView(script)).Import(size_t(0));
}

// The message and line of the error reading and importing the first dialog raise, "" when none.
QString errorOf(const std::function<void()> &call, size_t *line = nullptr)
{
    // Just ScriptError is caught. Any other exception leaves the helper and fails the test, so a
    // wrong exception type cannot be mistaken for a message.
    try {
        call();
    } catch (const kvf::ScriptError &e) {
        if (line)
            *line = e.line();
        return QString::fromStdString(e.what());
    }
    return {};
}

// The warnings of an import, "line: message" joined with " | ".
QString warningsText(const std::vector<kvf::ScriptWarning> &warnings)
{
    QStringList lines;
    // A warning of the script itself has an empty file name and prints as "3: message"; one from
    // an included file prints as "/p/b.h:2: message". The tables can so tell where a fault was
    // found without a column of its own.
    for (const kvf::ScriptWarning &warning : warnings)
        lines << (warning.file.empty() ? QString() : text(warning.file) + ':') + QString::number(warning.line) + ": " +
                     text(warning.message);
    return lines.join(QStringLiteral(" | "));
}

// A script and the files it includes, in one text: the script first, then each file after a
// line "=== path". The script is /p/app.rc.
struct Files
{
    // Keyed by the full path the reader asks for, such as /p/sub/b.h. There is no search here:
    // which places are tried, and in which order, is decided by the code under test and shows in
    // which keys it hits.
    std::map<std::string, std::string> contents;
    std::vector<std::string> asked; // every path the reader was asked for, in order

    // The script comes back through the pointer because a Files holds just the included files.
    // Each further part starts with its path, then a line feed, then the content.
    explicit Files(const QByteArray &bundle, QByteArray *script)
    {
        // The byte 1 parts the texts, as file() writes it. A bundle without that byte gives one
        // part, the script, and no files. No content in a bundle may hold the byte itself, or it
        // would be taken for the start of another file.
        const QList<QByteArray> parts = bundle.split('\x01');
        *script = parts.value(0);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            // The first line feed ends the path; what follows is kept as it is. "/p/r.h", a line
            // feed and "#define X 2" becomes the key /p/r.h with the definition as its value.
            const qsizetype end = parts[i].indexOf('\n');
            contents[parts[i].left(end).toStdString()] = parts[i].mid(end + 1).toStdString();
        }
    }

    // The reader in the options points back to this object, so the Files must outlive each
    // ResourceScript built with them and must not be moved in the meantime. The script's path
    // gives the folder /p, which is searched besides the folders passed here.
    kvf::IncludeOptions options(std::vector<std::string> folders = {"/inc"})
    {
        kvf::IncludeOptions includes;
        includes.scriptPath = "/p/app.rc";
        includes.folders = std::move(folders);
        includes.read = [this](const std::string &path) {
            // Noted before the look-up, so paths that are not found are recorded too. The includes
            // test needs this to prove that the standard headers are not even asked for.
            asked.push_back(path);
            kvf::IncludedFile file;
            const auto found = contents.find(path);
            // An unknown path returns the file as constructed, with the status untouched. The row
            // "a missing include" depends on that default being read as not found.
            if (found == contents.end())
                return file;
            // A content of exactly "<huge>" is reported as too large, so the limit's message can
            // be tested without making 16 MiB of text. The real limit is tried in
            // includesFromTheDisk.
            file.status = found->second == "<huge>" ? kvf::IncludedFile::Status::TooLarge : kvf::IncludedFile::Status::Read;
            file.bytes = found->second;
            return file;
        };
        return includes;
    }
};

// A file of the bundle: "\x01path\n" before its text.
QByteArray file(const char *path, const QByteArray &content)
{
    // The leading byte is the mark at which Files splits a bundle. Results can be joined with +
    // after the script in any order, since the files end up in a map; several search-order rows
    // shuffle them on purpose.
    return QByteArray("\x01") + path + '\n' + content;
}

// Why the first control or size of an import was left out, and its line; "" when nothing was.
QString firstReason(const kvf::ImportedDialog &dialog, size_t *line = nullptr)
{
    // With no warning the line variable is left as it was, so a caller that checks it must set it
    // beforehand.
    if (dialog.warnings.empty())
        return {};
    if (line)
        *line = dialog.warnings.front().line;
    const QString message = text(dialog.warnings.front().message);
    // The marker is 14 characters long with its blanks, which is the 14 added below: from 'LTEXT
    // "a" is left out: a division by 0' the result is "a division by 0". A warning without the
    // marker, such as one about the dialog's size, comes back whole.
    const qsizetype at = message.indexOf(QStringLiteral(" is left out: "));
    return at < 0 ? message : message.mid(at + 14);
}

QByteArray utf16(const QString &text, bool bigEndian)
{
    // The byte order mark is put in front each time; a caller that wants text without one drops
    // the first two bytes. Neither mark holds a zero byte, so the plain string constructor takes
    // both bytes.
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    // The loop runs over UTF-16 units, not characters. Swapping the two bytes within each unit is
    // what the big-endian form asks for, also for a character made of two units.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot X once for each row that X_data adds. The
// class has no members and no set-up slots, so the tests share no state and each can be run alone.
// A column's name and type must match the QFETCH in the test, and the values of a row follow in
// column order.
class TestRcScript : public QObject
{
    Q_OBJECT

private slots:
    // The same script in every encoding imports to the same dialogs.
    void encodings_data()
    {
        // Plain UTF-8 has no row, because address.rc in that encoding is the reference the rows
        // are compared with.
        QTest::addColumn<QString>("file");
        QTest::addColumn<kvf::Encoding>("encoding");
        QTest::newRow("UTF-16 LE, CR LF") << "address-utf16le.rc" << kvf::Encoding::Utf16LE;
        QTest::newRow("UTF-16 BE") << "address-utf16be.rc" << kvf::Encoding::Utf16BE;
        QTest::newRow("UTF-8 with mark") << "address-utf8mark.rc" << kvf::Encoding::Utf8WithMark;
        QTest::newRow("Windows-1252, CR LF") << "address-1252.rc" << kvf::Encoding::Windows1252;
    }

    void encodings()
    {
        QFETCH(QString, file);
        QFETCH(kvf::Encoding, encoding);
        const QByteArray original = fixture(QStringLiteral("rc/address.rc"));
        const kvf::ResourceScript reference(BytesView(original));
        const QByteArray bytes = fixture(QStringLiteral("rc/") + file);
        const kvf::ResourceScript script(BytesView(bytes));
        // The reference is checked as well. Were it read in a wrong encoding, comparing it with a
        // file misread the same way would prove nothing.
        QCOMPARE(reference.Encoding(), kvf::Encoding::Utf8);
        QCOMPARE(script.Encoding(), encoding);
        QCOMPARE(script.Dialogs().size(), size_t(2));
        // dialogText holds the line of the header, so this also shows that files with CR LF count
        // their lines as the reference does.
        for (size_t i = 0; i < 2; ++i)
            QCOMPARE(dialogText(script.Import(i)), dialogText(reference.Import(i)));
        // The loop above only shows that two imports agree. This pins one of them to a known text
        // with a letter beyond ASCII.
        QCOMPARE(text(*script.Import(size_t(0)).caption), QStringLiteral("Adresse ändern"));
    }

    void utf16BothOrdersWithoutFixture()
    {
        // The euro sign is the unit 20AC, with no zero byte in it. Without a mark, the byte order
        // has to be found although not each unit has a zero half.
        const QString script = QStringLiteral("D DIALOG 0,0,90,40\r\nCAPTION \"Größe €\"\r\nBEGIN\r\n"
                                              "  LTEXT \"Maß\", -1, 1, 2, 30, 8\r\nEND\r\n");
        for (bool bigEndian : {false, true}) {
            for (bool mark : {true, false}) {
                // Four cases: both byte orders, with the mark and, through mid(2), without it. In
                // the second case nothing but the bytes themselves tells the order.
                const QByteArray bytes = utf16(script, bigEndian).mid(mark ? 0 : 2);
                const kvf::ImportedDialog dialog = importFirst(bytes);
                QCOMPARE(text(*dialog.caption), QStringLiteral("Größe €"));
                QCOMPARE(itemsText(dialog), QStringLiteral("label \"Maß\" 1,2,30,8"));
                // Neither the mark nor its absence may shift the line count.
                QCOMPARE(dialog.line, size_t(1));
            }
        }
    }

    // ---- The sample script ------------------------------------------------------------------

    void sampleScript()
    {
        const QByteArray bytes = fixture(QStringLiteral("rc/address.rc"));
        const kvf::ResourceScript script(BytesView(bytes));
        const std::vector<kvf::ScriptDialog> &dialogs = script.Dialogs();
        QCOMPARE(dialogs.size(), size_t(2)); // the DESIGNINFO block names a dialog too, but is none
        QCOMPARE(text(dialogs[0].name), QStringLiteral("IDD_ADDRESS"));
        QCOMPARE(text(dialogs[0].caption), QStringLiteral("Adresse ändern"));
        QCOMPARE(dialogs[0].size.width, 200);
        QCOMPARE(dialogs[0].size.height, 170);
        // Lines count from 1 and a dialog's line is that of its header. An edit of address.rc
        // above this point moves this number and the ones in the warnings below.
        QCOMPARE(dialogs[0].line, size_t(34));
        QCOMPARE(text(dialogs[1].name), QStringLiteral("IDD_ABOUT"));
        QCOMPARE(dialogs[1].size.width, 160);
        QCOMPARE(dialogs[1].line, size_t(64));

        const kvf::ImportedDialog address = script.Import(size_t(0));
        QCOMPARE(text(*address.caption), QStringLiteral("Adresse ändern"));
        QCOMPARE(*address.font.points, 8);
        QCOMPARE(text(address.font.face), QStringLiteral("MS Shell Dlg"));
        QCOMPARE(address.notes, (std::vector<std::string>{"Adresse eines Kunden", "Felder für Straße und Ort"}));
        // The texts are printed without escapes, so the quotes around privat are part of the
        // caption and not the end of it. Labels, fields and frames stand in the order of the
        // script, not grouped by kind.
        QCOMPARE(itemsText(address),
                 QStringLiteral("frame \"Anschrift\" 7,7,186,80 | label \"Straße:\" 14,20,40,8 | "
                                "field IDC_STREET 67,18,120,14 | label:right \"Ort:\" 14,38,40,8 | "
                                "field IDC_CITY 67,36,120,14 ro | label:center \"Land:\" 14,56,40,8 | "
                                "field IDC_COUNTRY 67,54,120,14 | frame \"Kontakt\" 7,92,186,44 | "
                                "label \"Telefon \"privat\":\" 14,106,60,8 | field IDC_PHONE 67,104,120,14"));
        // The counts of controls go by type, the left-out ones by first appearance. The four
        // controls with lost styles are the same four that the warnings below name one by one.
        QCOMPARE(text(kvf::ImportMessage(address)),
                 QStringLiteral("Imported 4 labels, 4 fields and 2 frames. Not part of a mask and left out: "
                                "1 CONTROL \"Button\", 1 COMBOBOX, 1 DEFPUSHBUTTON, 1 PUSHBUTTON, "
                                "1 CONTROL \"Static\". Styles a mask does not keep were left out of 4 controls."));
        // The four fields scroll sideways (ES_AUTOHSCROLL); the rest is what their statements imply.
        QCOMPARE(warningsText(address.warnings),
                 QStringLiteral("44: EDITTEXT IDC_STREET: the style ES_AUTOHSCROLL is not kept | "
                                "46: EDITTEXT IDC_CITY: the style ES_AUTOHSCROLL is not kept | "
                                "50: CONTROL IDC_COUNTRY: the style ES_AUTOHSCROLL is not kept | "
                                "54: EDITTEXT IDC_PHONE: the style ES_AUTOHSCROLL is not kept"));

        // Asked for in small letters, although the script writes IDD_ABOUT: a name that has no
        // exact match is looked up without regard to case.
        const kvf::ImportedDialog about = script.Import("idd_about");
        QVERIFY(about.notes.empty()); // a blank line stands between the comments and the header
        QCOMPARE(itemsText(about), QStringLiteral("label:center \"Adressbuch 2.1 © 2026 Beispiel\" 30,10,120,16"));
        QCOMPARE(leftOutText(about), QStringLiteral("1 ICON, 1 CONTROL \"SysLink\", 1 DEFPUSHBUTTON"));
    }

    // ---- Constructs -------------------------------------------------------------------------

    void constructs_data()
    {
        // Warnings are not compared in this table, so a row whose styles are not kept passes on
        // its items alone; stylesNotKept_data covers those. An empty third column demands that no
        // control was counted as left out.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("leftOut");

        // The item statements.
        QTest::newRow("LTEXT, CTEXT, RTEXT")
            << inDialog("LTEXT \"a\",-1,1,2,3,4\nCTEXT \"b\",-1,5,6,7,8\nRTEXT \"c\",-1,9,10,11,12")
            << "label \"a\" 1,2,3,4 | label:center \"b\" 5,6,7,8 | label:right \"c\" 9,10,11,12" << "";
        QTest::newRow("label with style, extended style and help id")
            << inDialog("LTEXT \"a\",IDC_A,1,2,3,4,SS_NOPREFIX,WS_EX_RIGHT,77") << "label \"a\" 1,2,3,4" << "";
        QTest::newRow("EDITTEXT, read-only or not")
            << inDialog("EDITTEXT IDC_A,1,2,3,4\nEDITTEXT IDC_B,1,2,3,4,ES_AUTOHSCROLL | ES_READONLY")
            << "field IDC_A 1,2,3,4 | field IDC_B 1,2,3,4 ro" << "";
        // NOT takes its bits away from the value gathered so far, so the flag set before it is
        // gone and the field can be edited.
        QTest::newRow("NOT clears ES_READONLY")
            << inDialog("EDITTEXT IDC_A,1,2,3,4,ES_READONLY | NOT ES_READONLY") << "field IDC_A 1,2,3,4" << "";
        // A field's id is kept as text and not worked out, for it is the name of the field. A
        // comment inside it disappears and leaves a single blank: the third id comes out as (IDC_A
        // | 2).
        QTest::newRow("field id as written")
            << inDialog("EDITTEXT IDC_BASE+1,1,2,3,4\nEDITTEXT -1,1,2,3,4\nEDITTEXT (IDC_A /* x */ | 2),1,2,3,4")
            << "field IDC_BASE+1 1,2,3,4 | field -1 1,2,3,4 | field (IDC_A | 2) 1,2,3,4" << "";
        QTest::newRow("GROUPBOX") << inDialog("GROUPBOX \"Frame\",-1,1,2,3,4,WS_GROUP") << "frame \"Frame\" 1,2,3,4"
                                  << "";
        QTest::newRow("lower-case keywords")
            << QByteArray("d dialogex 0,0,10,10\nbegin\nltext \"a\",-1,1,2,3,4\ngroupbox \"f\",-1,1,2,3,4\nend\n")
            << "label \"a\" 1,2,3,4 | frame \"f\" 1,2,3,4" << "";
        QTest::newRow("braces for BEGIN and END")
            << QByteArray("D DIALOG 0,0,10,10 { LTEXT \"a\",-1,1,2,3,4 }") << "label \"a\" 1,2,3,4" << "";

        // CONTROL statements by class and style.
        QTest::newRow("Static: SS_LEFT, SS_CENTER, SS_RIGHT")
            << inDialog("CONTROL \"a\",-1,\"Static\",SS_LEFT,1,2,3,4\nCONTROL \"b\",-1,\"Static\","
                        "SS_CENTER | WS_GROUP,1,2,3,4\nCONTROL \"c\",-1,\"Static\",SS_RIGHT | SS_NOTIFY,1,2,3,4")
            << "label \"a\" 1,2,3,4 | label:center \"b\" 1,2,3,4 | label:right \"c\" 1,2,3,4" << "";
        // A class may be written as a bare word, and its case does not matter. SS_SIMPLE and
        // SS_LEFTNOWORDWRAP both count as left-aligned, so they get no suffix.
        QTest::newRow("Static: no style, SS_SIMPLE, SS_LEFTNOWORDWRAP, class as a word")
            << inDialog("CONTROL \"a\",-1,\"STATIC\",WS_GROUP,1,2,3,4\nCONTROL \"b\",-1,\"static\",SS_SIMPLE,"
                        "1,2,3,4\nCONTROL \"c\",-1,STATIC,SS_LEFTNOWORDWRAP,1,2,3,4")
            << "label \"a\" 1,2,3,4 | label \"b\" 1,2,3,4 | label \"c\" 1,2,3,4" << "";
        // The kind of a Static lies in the low bits of its style. In 0x50000001 these are 1, the
        // value of SS_CENTER, and 2 is SS_RIGHT; the high bits must not disturb the choice.
        QTest::newRow("Static: numeric styles")
            << inDialog("CONTROL \"a\",-1,\"Static\",0x50000001,1,2,3,4\nCONTROL \"b\",-1,\"Static\",2,1,2,3,4")
            << "label:center \"a\" 1,2,3,4 | label:right \"b\" 1,2,3,4" << "";
        // The text or picture name makes no difference here: the style alone decides that the
        // control is not a label. The three are counted under one kind, the class as written.
        QTest::newRow("Static: pictures, rectangles and lines are left out")
            << inDialog("CONTROL IDB_LOGO,-1,\"Static\",SS_BITMAP,1,2,3,4\nCONTROL \"\",-1,\"Static\","
                        "SS_ETCHEDHORZ,1,2,3,4\nCONTROL \"\",-1,\"Static\",SS_BLACKFRAME,1,2,3,4")
            << "" << "3 CONTROL \"Static\"";
        QTest::newRow("Edit")
            << inDialog("CONTROL \"\",IDC_A,\"Edit\",ES_AUTOHSCROLL | WS_BORDER,1,2,3,4\n"
                        "CONTROL \"x\",IDC_B,\"EDIT\",ES_READONLY,1,2,3,4")
            << "field IDC_A 1,2,3,4 | field IDC_B 1,2,3,4 ro" << "";
        // The last control gives its style as the number 7, the value of BS_GROUPBOX, and its
        // class as a word. It is a frame like the first, while the check box with the same class
        // is left out.
        QTest::newRow("Button: group box is a frame, the rest left out")
            << inDialog("CONTROL \"F\",-1,\"Button\",BS_GROUPBOX | WS_GROUP,1,2,3,4\nCONTROL \"c\",IDC_C,"
                        "\"Button\",BS_AUTOCHECKBOX | WS_TABSTOP,1,2,3,4\nCONTROL \"G\",-1,BUTTON,7,1,2,3,4")
            << "frame \"F\" 1,2,3,4 | frame \"G\" 1,2,3,4" << "1 CONTROL \"Button\"";
        // The two trackbars are spelled differently but counted together, under the spelling met
        // first.
        QTest::newRow("other classes left out by name")
            << inDialog("CONTROL \"\",IDC_S,\"msctls_trackbar32\",TBS_BOTH,1,2,3,4\nCONTROL \"\",IDC_L,"
                        "\"SysListView32\",LVS_REPORT,1,2,3,4,WS_EX_CLIENTEDGE\nCONTROL \"\",IDC_T,"
                        "\"MSCTLS_TRACKBAR32\",0,1,2,3,4")
            << "" << "2 CONTROL \"msctls_trackbar32\", 1 CONTROL \"SysListView32\"";
        // The block between BEGIN and END belongs to the control. If its BEGIN or END were taken
        // for the dialog's, the label after it would be lost.
        QTest::newRow("control data block of DIALOGEX")
            << inDialog("CONTROL \"\",IDC_X,\"Custom\",0,1,2,3,4 BEGIN 0x0001, \"x\" END\nLTEXT \"a\",-1,1,2,3,4")
            << "label \"a\" 1,2,3,4" << "1 CONTROL \"Custom\"";

        // Statements over several lines, comments.
        QTest::newRow("statement continued over lines")
            << inDialog("LTEXT\n  \"a\",\n  -1,\n  1,2,\n  3,4\nEDITTEXT IDC_A,1,2,3,4,ES_AUTOHSCROLL |\n"
                        "                 ES_READONLY") << "label \"a\" 1,2,3,4 | field IDC_A 1,2,3,4 ro" << "";
        // The slashes inside the string stay text. The block comment between the values hides "9,"
        // and leaves 1,2,3,4, and what follows the slashes after the 4 does not become a fifth
        // value.
        QTest::newRow("comments") << inDialog("LTEXT \"a // b\",-1,1, /* 9, */ 2,3,4 // , 5\n"
                                              "/* LTEXT \"gone\",-1,1,2,3,4\n */ // LTEXT \"gone too\",-1,1,2,3,4")
                                  << "label \"a // b\" 1,2,3,4" << "";

        // Strings.
        QTest::newRow("doubled quotes and escapes")
            << inDialog("LTEXT \"say \"\"hi\"\" \\\"now\\\"\",-1,1,2,3,4\nLTEXT \"a\\\\b\\tc\",-1,1,2,3,4")
            << "label \"say \"hi\" \"now\"\" 1,2,3,4 | label \"a\\b\tc\" 1,2,3,4" << "";
        // CR LF becomes one blank, not two, and the octal escape 012 is a line feed like any
        // other. Without the pairing the text would read "two  three".
        QTest::newRow("line breaks become blanks")
            << inDialog("LTEXT \"one\\ntwo\\r\\nthree\\012four\",-1,1,2,3,4") << "label \"one two three four\" 1,2,3,4"
            << "";
        // In an L string the escape takes four hexadecimal digits, so the e after 00DF is a letter
        // of its own. In a plain string it takes two: E4 is read as a Windows-1252 byte, the
        // letter ä, and octal 101 is 65, the letter A.
        QTest::newRow("L prefix, hex and octal escapes")
            << inDialog("LTEXT L\"Gr\\x00F6\\x00DFe\",-1,1,2,3,4\nLTEXT \"\\xE4\\101\",-1,1,2,3,4")
            << "label \"Größe\" 1,2,3,4 | label \"äA\" 1,2,3,4" << "";
        QTest::newRow("unknown escape keeps its backslash")
            << inDialog("LTEXT \"c:\\dir\",-1,1,2,3,4") << "label \"c:\\dir\" 1,2,3,4" << "";
        // The pieces join without a blank, whether or not they have the L prefix and even across a
        // line end.
        QTest::newRow("strings side by side are one")
            << inDialog("LTEXT \"a\" L\"b\"\n \"c\",-1,1,2,3,4") << "label \"abc\" 1,2,3,4" << "";
        // The backslash and the line end vanish but the blank that starts the next line stays,
        // hence two blanks: one from each side.
        QTest::newRow("backslash continues a string on the next line")
            << inDialog("LTEXT \"long \\\n text\",-1,1,2,3,4") << "label \"long  text\" 1,2,3,4" << "";

        // Numbers.
        QTest::newRow("hex, octal, suffixes")
            << inDialog("LTEXT \"a\",-1,0x10,0o10,10L,0XaUL") << "label \"a\" 16,8,10,10" << "";
        // Traced: 1 + 2 is 3, and 3 & 2 is 2; 10 - 2 is 8, less 3 is 5; (1 | 4) is 5, plus 1 is 6;
        // 2 + 3 is 5, and 5 | 8 is 13. Reading the subtraction from the right would give 11.
        QTest::newRow("operators left to right, no precedence")
            << inDialog("LTEXT \"a\",-1,1 + 2 & 2,10 - 2 - 3,(1 | 4) + 1,2 + 3 | 8")
            << "label \"a\" 2,5,6,13" << "";
        // Two minus signs with a blank between them cancel out. The complement is taken within 32
        // bits: of 0xFFFFFFF0 just the low four bits remain, which is 15.
        QTest::newRow("unary minus, plus, complement")
            << inDialog("LTEXT \"a\",-1,-5,- -3,+4,~0xFFFFFFF0") << "label \"a\" -5,3,4,15" << "";
        // Traced: 7 without bit 1 is 6; 6 without bit 2 is 4, although the operator is a plus; the
        // parenthesis hands its cleared bits outwards, so 7 loses 1 and 2 and gives 4. A leading
        // NOT has nothing to clear yet, so NOT 1 | 3 is 3.
        QTest::newRow("NOT clears bits")
            << inDialog("LTEXT \"a\",-1,7 | NOT 1,6 + NOT 2,7 | (NOT 1 + NOT 2),NOT 1 | 3")
            << "label \"a\" 6,4,4,3" << "";

        // #define.
        QTest::newRow("defined names")
            << QByteArray("#define LEFT 7\n#define TOP (LEFT+3)\n#define W  0x20 /* width */\n#define H \\\n 8\n"
                          "D DIALOG 0,0,10,10\nBEGIN\nLTEXT \"a\",-1,LEFT,TOP,W,H\nEND\n")
            << "label \"a\" 7,10,32,8" << "";
        // The dialog tested is the first, which stands before the second #define. Reading the
        // definitions of the whole file first and then the dialogs would give it 2.
        QTest::newRow("a name is what its #define says where it is used")
            << QByteArray("#define X 1\nA DIALOG 0,0,10,10 BEGIN LTEXT \"a\",-1,X,1,1,1 END\n#undef X\n#define X 2\n"
                          "B DIALOG 0,0,10,10 BEGIN LTEXT \"a\",-1,X,1,1,1 END\n")
            << "label \"a\" 1,1,1,1" << "";
        // X is 2 by the time Y is used, so (X+X) gives 4.
        QTest::newRow("redefined for the second dialog")
            << QByteArray("#define X 1\n#undef X\n#define X 2\n#define Y (X+X)\nA DIALOG 0,0,10,10 BEGIN LTEXT "
                          "\"a\",-1,X,Y,1,1 END\n")
            << "label \"a\" 2,4,1,1" << "";
        QTest::newRow("style names from the file")
            << QByteArray("#define MY_STYLE (SS_RIGHT | WS_GROUP)\n#define RO ES_READONLY\nD DIALOG 0,0,1,1\nBEGIN\n"
                          "CONTROL \"a\",-1,\"Static\",MY_STYLE,1,2,3,4\nEDITTEXT IDC_E,1,2,3,4,RO\nEND\n")
            << "label:right \"a\" 1,2,3,4 | field IDC_E 1,2,3,4 ro" << "";
        // A style name nobody defined does not spoil the value: MY_OWN_STYLE adds nothing and
        // SS_CENTER still centres. In a place or size an unknown name leaves the control out
        // instead, see whatCannotBeRead_data.
        QTest::newRow("unknown style names count 0")
            << inDialog("CONTROL \"a\",-1,\"Static\",MY_OWN_STYLE | SS_CENTER,1,2,3,4\n"
                        "EDITTEXT IDC_E,1,2,3,4,ES_FROM_SOMEWHERE")
            << "label:center \"a\" 1,2,3,4 | field IDC_E 1,2,3,4" << "";

        // Preprocessor branches.
        QTest::newRow("#if takes its first branch")
            << QByteArray("#ifdef NOT_DEFINED_ANYWHERE\n#define X 1\n#else\n#define X 2\n#endif\n#ifndef Y\n"
                          "#define Y 3\n#elif 1\n#define Y 4\n#endif\nD DIALOG 0,0,1,1\nBEGIN\nLTEXT \"a\",-1,X,Y,1,1\n"
                          "END\n")
            << "label \"a\" 1,3,1,1" << "";
        // The branch not taken holds an opening quote without its end. It must be skipped before
        // strings are read, or the whole script would be refused. The second #if 0 shows that
        // branches work in the middle of a dialog too.
        QTest::newRow("#if 0 takes the next branch")
            << QByteArray("#if 0\nLTEXT_IS_NOT_READ \"\n#elif 0\n#define X 5\n#else\n#define X 6\n#endif\n"
                          "D DIALOG 0,0,1,1\nBEGIN\n#if 0\nLTEXT \"old\",-1,1,1,1,1\n#endif\nLTEXT \"a\",-1,X,1,1,1\nEND\n")
            << "label \"a\" 6,1,1,1" << "";
        // While the outer branch is skipped, its inner #if and #endif still have to be counted.
        // Otherwise the inner #endif would end the skipping and X would become 2.
        QTest::newRow("nested branches")
            << QByteArray("#if 0\n#if 1\n#define X 1\n#endif\n#define X 2\n#else\n#if 1\n#define X 3\n#else\n"
                          "#define X 4\n#endif\n#endif\nD DIALOG 0,0,1,1 BEGIN LTEXT \"a\",-1,X,1,1,1 END\n")
            << "label \"a\" 3,1,1,1" << "";
        // No include options are given here, so the windows.h line has no file behind it. Blanks
        // before and after the # do not hide the directive.
        QTest::newRow("other preprocessor lines passed over")
            << QByteArray("#include <windows.h>\n#pragma code_page(65001)\n#line 5\n  #  error never\n"
                          "D DIALOG 0,0,1,1 BEGIN LTEXT \"a\",-1,1,1,1,1 END\n")
            << "label \"a\" 1,1,1,1" << "";

        // Every control a mask cannot take, counted.
        QTest::newRow("left-out statements")
            << inDialog("PUSHBUTTON \"a\",1,1,1,1,1\nDEFPUSHBUTTON \"b\",1,1,1,1,1\nPUSHBOX \"c\",1,1,1,1,1\n"
                        "CHECKBOX \"d\",1,1,1,1,1\nAUTOCHECKBOX \"e\",1,1,1,1,1\nRADIOBUTTON \"f\",1,1,1,1,1\n"
                        "AUTORADIOBUTTON \"g\",1,1,1,1,1\nSTATE3 \"h\",1,1,1,1,1\nAUTO3STATE \"i\",1,1,1,1,1\n"
                        "USERBUTTON \"j\",1,1,1,1,1\nCOMBOBOX 1,1,1,1,1\nLISTBOX 1,1,1,1,1\nSCROLLBAR 1,1,1,1,1\n"
                        "ICON IDI_X,1,1,1\npushbutton \"k\",1,UNKNOWN_X,1,1,1")
            << ""
            << "2 PUSHBUTTON, 1 DEFPUSHBUTTON, 1 PUSHBOX, 1 CHECKBOX, 1 AUTOCHECKBOX, 1 RADIOBUTTON, "
               "1 AUTORADIOBUTTON, 1 STATE3, 1 AUTO3STATE, 1 USERBUTTON, 1 COMBOBOX, 1 LISTBOX, 1 SCROLLBAR, 1 ICON";

        // Text limits of a mask.
        QTest::newRow("control characters become blanks, tabs stay")
            << inDialog("LTEXT \"a\\001b\\tc\\0d\",-1,1,2,3,4") << "label \"a b\tc d\" 1,2,3,4" << "";
    }

    void constructs()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, items);
        QFETCH(QString, leftOut);
        const kvf::ImportedDialog dialog = importFirst(script);
        // Both texts are needed: a control that gave no item must appear in the second, so one
        // that vanished without a word fails the row.
        QCOMPARE(itemsText(dialog), items);
        QCOMPARE(leftOutText(dialog), leftOut);
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("DIALOG with memory options")
            << QByteArray("KVF_FORM DIALOG PRELOAD DISCARDABLE  0, 0, 200, 150\nSTYLE DS_MODALFRAME\nCAPTION \"New\"\n"
                          "FONT 8, \"MS Sans Serif\"\nBEGIN\nEND\n")
            << "KVF_FORM@1 caption=New size=200x150 font=8,MS Sans Serif notes=[] items=[] left out=[]";
        // The quotes of the name and the L of the strings are dropped. The place 10, 20 and the
        // help id after the size are read past, and the size is still the third and fourth value.
        // Each header statement listed here must be passed without a loss of the caption after it.
        QTest::newRow("DIALOGEX with help id, options in any order, font weight and charset ignored")
            << QByteArray("\"Named\" DIALOGEX 10, 20, 300, 200, 99\nFONT 9, L\"Segoe UI\", FW_BOLD, TRUE, "
                          "DEFAULT_CHARSET\nLANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nEXSTYLE WS_EX_TOOLWINDOW\n"
                          "CLASS \"MyDialogClass\"\nMENU 100\nCHARACTERISTICS 7\nVERSION 2\nCAPTION L\"Wide\"\n"
                          "STYLE WS_POPUP | NOT WS_BORDER\n{\n}\n")
            << "Named@1 caption=Wide size=300x200 font=9,Segoe UI notes=[] items=[] left out=[]";
        QTest::newRow("no caption, no font, header over lines, numeric name")
            << QByteArray("\n\n100 DIALOG\n  0, 0,\n  40, 30\nBEGIN END\n")
            << "100@3 caption=(none) size=40x30 font=(none),"
               " notes=[] items=[] left out=[]";
        QTest::newRow("last caption counts")
            << QByteArray("D DIALOG 0,0,1,1\nCAPTION \"a\"\nCAPTION \"b\"\nBEGIN END\n")
            << "D@1 caption=b size=1x1 font=(none), notes=[] items=[] left out=[]";
        QTest::newRow("notes: whole-line comments right above the header")
            << QByteArray("// not a note: a blank line follows\n\n//First\n  //  Second, indented\n//\n"
                          "// Third // with slashes   \nD DIALOG 0,0,1,1 BEGIN END\n")
            << "D@7 caption=(none) size=1x1 font=(none), notes=[First/ Second, indented//Third // with slashes] "
               "items=[] left out=[]";
        QTest::newRow("notes: a comment after code or a block comment is none")
            << QByteArray("LANGUAGE 9, 1 // English\n/* block */\nD DIALOG 0,0,1,1 BEGIN END\n")
            << "D@3 caption=(none) size=1x1 font=(none), notes=[] items=[] left out=[]";
        QTest::newRow("notes: CR LF and lone CR lines")
            << QByteArray("// one\r\n// two\r// three\r\nD DIALOG 0,0,1,1 BEGIN END\r\n")
            << "D@4 caption=(none) size=1x1 font=(none), notes=[one/two/three] items=[] left out=[]";
        // An octal escape takes at most three digits, so the c after 001 is a letter. Each of the
        // two odd characters becomes one blank.
        QTest::newRow("caption with a line break and control characters")
            << QByteArray("D DIALOG 0,0,1,1\nCAPTION \"a\\nb\\001c\"\nBEGIN END\n")
            << "D@1 caption=a b c size=1x1 font=(none), notes=[] items=[] left out=[]";
    }

    void header()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, dialog);
        QCOMPARE(dialogText(importFirst(script)), dialog);
    }

    // ---- The list of dialogs ----------------------------------------------------------------

    // What the list shows of a dialog (its size and caption) is what an import of it takes.
    void listEntryAgreesWithImport_data()
    {
        // The list is made without an import of the dialog, so these headers are the ones where a
        // quick look could go wrong: captions behind statements that run over lines, that are
        // unknown or that lack their values.
        QTest::addColumn<QByteArray>("header");
        QTest::addRow("caption first") << QByteArray("D DIALOG 0,0,10,20\nCAPTION \"Cap\"\nFONT 8, \"X\"\n");
        QTest::addRow("after style and font")
            << QByteArray("D DIALOGEX 0,0,10,20\nSTYLE DS_SETFONT | WS_POPUP\nFONT 8, \"X\", 400, 0, 0x1\nCAPTION \"Cap\"\n");
        QTest::addRow("style over two lines")
            << QByteArray("D DIALOG 0,0,10,20\nSTYLE WS_POPUP |\n    WS_CAPTION\nCAPTION \"Cap\"\n");
        // DLGINIT is no header statement. It has to be passed over with its two values, and the
        // caption after it is still wanted.
        QTest::addRow("vendor statement") << QByteArray("D DIALOG 0,0,10,20\nDLGINIT 1, 2\nCAPTION \"Cap\"\n");
        QTest::addRow("no caption") << QByteArray("D DIALOG 0,0,10,20\nSTYLE WS_POPUP\n");
        QTest::addRow("two captions") << QByteArray("D DIALOG 0,0,10,20\nCAPTION \"One\"\nCAPTION \"Two\"\n");
        // FONT has no values at all. What follows on the next line is a statement of its own and
        // must not be swallowed as FONT's value.
        QTest::addRow("bad font") << QByteArray("D DIALOG 0,0,10,20\nFONT\nCAPTION \"Cap\"\n");
        // The width is 14 and the height 15, from the name and the expression. The caption is two
        // strings side by side, AB, in the list as well as in the import.
        QTest::addRow("size from symbols") << QByteArray("#define W 14\nD DIALOG 0,0,W,(W+1)\nCAPTION \"A\" \"B\"\n");
    }
    void listEntryAgreesWithImport()
    {
        QFETCH(QByteArray, header);
        const QByteArray script = header + "BEGIN\n  LTEXT \"x\",1,1,1,1,1\nEND\n";
        const kvf::ResourceScript rc(BytesView(script));
        const kvf::ScriptDialog &entry = rc.Dialogs().at(0);
        const kvf::ImportedDialog imported = rc.Import(size_t(0));
        // The list holds a plain string where the import holds an optional one, so a missing
        // caption is compared as an empty text.
        QCOMPARE(text(entry.caption), text(imported.caption.value_or(std::string())));
        QCOMPARE(entry.size.width, imported.size.width);
        QCOMPARE(entry.size.height, imported.size.height);
        // The label shows that the import found its way through the header to the body and did not
        // just agree on the size.
        QCOMPARE(imported.items.size(), size_t(1));
        // Two sizes of 0 x 0 would agree as well. This demands that the size was really worked
        // out.
        QVERIFY(entry.size.width > 0);
    }

    void dialogList()
    {
        // Between the dialogs stand traps for a reader that counts blocks: END and a brace inside
        // a string, a brace and END inside comments, an entry "A, DIALOG" of a DESIGNINFO block
        // and a whole dialog header inside a string. One miscounted end would hide B or the last
        // dialog, or list one too many.
        const QByteArray script("A DIALOG 0,0,10,20\nCAPTION \"First\"\nBEGIN\nEND\n"
                                "IDR_MENU MENU\nBEGIN\n  POPUP \"x\"\n  BEGIN\n    MENUITEM \"END }\", 1 /* } */ // END\n  END\nEND\n"
                                "GUIDELINES DESIGNINFO\nBEGIN\n  A, DIALOG\n  BEGIN\n  END\nEND\n"
                                "IDI_APP ICON \"app.ico\"\n"
                                "B DIALOGEX 0,0,UNKNOWN_WIDTH,5\nCAPTION \"Second\"\nBEGIN\n  LTEXT \"x\",-1,1,1,1,1\nEND\n"
                                "STRINGTABLE BEGIN 1 \"D DIALOG 0,0,1,1\" END\n"
                                "a DIALOG 0,0,30,40 CAPTION \"Third, same name\" BEGIN END\n");
        const kvf::ResourceScript rc(BytesView(script));
        const std::vector<kvf::ScriptDialog> &dialogs = rc.Dialogs();
        QCOMPARE(dialogs.size(), size_t(3));
        QCOMPARE(text(dialogs[0].name), QStringLiteral("A"));
        QCOMPARE(text(dialogs[0].caption), QStringLiteral("First"));
        QCOMPARE(dialogs[0].size.height, 20);
        // A size that cannot be worked out is listed as 0 x 0; its import says why.
        QCOMPARE(text(dialogs[1].name), QStringLiteral("B"));
        QCOMPARE(text(dialogs[1].caption), QStringLiteral("Second"));
        // The height is known, yet the width alone makes the whole size unknown.
        QCOMPARE(dialogs[1].size.width, 0);
        QCOMPARE(dialogs[1].line, size_t(19));
        // An unknown size costs the dialog nothing else: its label is there and the import reports
        // the size as a warning of the header's line.
        const kvf::ImportedDialog unknownWidth = rc.Import(size_t(1));
        QCOMPARE(unknownWidth.size.width, 0);
        QCOMPARE(itemsText(unknownWidth), QStringLiteral("label \"x\" 1,1,1,1"));
        QCOMPARE(warningsText(unknownWidth.warnings),
                 QStringLiteral("19: the dialog's size cannot be worked out ('UNKNOWN_WIDTH' is not defined); it gets the "
                                "default size"));
        QCOMPARE(dialogs[2].line, size_t(25));
        size_t line = 0;

        // By name: the first of a name as listed, else without regard to case the first of a
        // name; by index and by name agree.
        QCOMPARE(rc.Find("A"), std::optional<size_t>(0));
        QCOMPARE(rc.Find("a"), std::optional<size_t>(2));
        QCOMPARE(rc.Find("b"), std::optional<size_t>(1));
        QCOMPARE(rc.Find("C"), std::optional<size_t>());
        QCOMPARE(dialogText(rc.Import("A")), dialogText(rc.Import(size_t(0))));
        QCOMPARE(dialogText(rc.Import("b")), dialogText(rc.Import(size_t(1))));
        QCOMPARE(text(*rc.Import(size_t(2)).caption), QStringLiteral("Third, same name"));
        QCOMPARE(errorOf([&] { rc.Import("C"); }, &line), QStringLiteral("no dialog named C"));
        QCOMPARE(line, size_t(0));
        // The index counts from 0, the message from 1: index 3 is dialog number 4.
        QCOMPARE(errorOf([&] { rc.Import(size_t(3)); }), QStringLiteral("the file has no dialog number 4"));
    }

    // A mask file is a resource script too: importing it gives what opening it gives.
    void maskFileImportsAsOpened()
    {
        // The expected result is built from the same bytes by the other way into the program, the
        // line parsers of a mask file. The two readers share no expected text here, so a
        // difference in either shows up.
        const QByteArray bytes = fixture(QStringLiteral("example.kvf"));
        const kvf::ImportedDialog dialog = importFirst(bytes);
        std::vector<std::string> notes;
        QStringList expected;
        kvf::LineReader lines(BytesView(bytes));
        std::string_view line;
        while (lines.Next(line)) {
            // Classify and the parsers get the line without the blanks around it.
            line = kvf::Trim(line);
            switch (kvf::Classify(line)) {
            case kvf::LineKind::Label: {
                const kvf::LabelItem label = kvf::ParseLabel(line);
                // Wrapped in an otherwise empty dialog so that itemsText can format the one item;
                // the texts are joined again below with the separator that function uses.
                kvf::ImportedDialog one;
                one.items.emplace_back(label);
                expected << itemsText(one);
                break;
            }
            case kvf::LineKind::Edit: {
                kvf::ImportedDialog one;
                one.items.emplace_back(kvf::ParseEdit(line));
                expected << itemsText(one);
                break;
            }
            case kvf::LineKind::Frame: {
                kvf::ImportedDialog one;
                one.items.emplace_back(kvf::ParseFrame(line));
                expected << itemsText(one);
                break;
            }
            // Compared at once and not collected, since a mask has one size, one caption and one
            // font. Kinds of lines without a case here add nothing.
            case kvf::LineKind::Header:
                QCOMPARE(dialog.size.width, kvf::ParseHeader(line).width);
                QCOMPARE(dialog.size.height, kvf::ParseHeader(line).height);
                break;
            case kvf::LineKind::Caption:
                QCOMPARE(*dialog.caption, kvf::ParseCaption(line));
                break;
            case kvf::LineKind::Font:
                QCOMPARE(dialog.font.points, kvf::ParseFont(line).points);
                QCOMPARE(dialog.font.face, kvf::ParseFont(line).face);
                break;
            case kvf::LineKind::Comment:
                // Not each comment line is a note: ParseNote gives nothing for the others, and the
                // import must leave those out too.
                if (const auto note = kvf::ParseNote(line))
                    notes.emplace_back(*note);
                break;
            }
        }
        // Guards against a fixture in which both sides find nothing and agree.
        QVERIFY(expected.size() >= 3);
        QCOMPARE(itemsText(dialog), expected.join(QStringLiteral(" | ")));
        QCOMPARE(dialog.notes, notes);
    }

    // What an import gives, written as mask lines, reads back the same, long texts included.
    void importedItemsReadBackFromAMask()
    {
        // The limit for a text is 900 bytes, which is 450 of these two-byte letters. The places
        // -32768 and 32767 of the label are the ends of the allowed range.
        const QByteArray longText = QByteArray("\xC3\xA4").repeated(700); // 1400 bytes of "ä"
        const QByteArray script = inDialog("LTEXT \"" + longText + "\",-1,-32768,32767,1,2\nGROUPBOX \"" + longText +
                                           "\",-1,1,2,3,4\nEDITTEXT IDC_A | IDC_B,-1,-2,-3,-4,ES_READONLY\n"
                                           "CTEXT \"say \"\"x\"\", y\",-1,1,2,3,4");
        const kvf::ImportedDialog dialog = importFirst(script);
        QCOMPARE(dialog.items.size(), size_t(4));
        const auto &label = std::get<kvf::LabelItem>(dialog.items[0]);
        QCOMPARE(label.caption.size(), size_t(900)); // cut at a character boundary
        QCOMPARE(QByteArray::fromStdString(label.caption), longText.left(900));
        // The text goes out as a mask line and comes back through the parser, so escaping and the
        // length of the line are tested together.
        const kvf::LabelItem labelBack = kvf::ParseLabel(kvf::Trim(kvf::FormatLabelLine(label)));
        QCOMPARE(labelBack.caption, label.caption);
        QCOMPARE(boxText(labelBack.box), QStringLiteral("-32768,32767,1,2"));
        const auto &frame = std::get<kvf::FrameItem>(dialog.items[1]);
        QCOMPARE(kvf::ParseFrame(kvf::Trim(kvf::FormatFrameLine(frame))).caption, frame.caption);
        const auto &field = std::get<kvf::EditItem>(dialog.items[2]);
        const kvf::EditItem fieldBack = kvf::ParseEdit(kvf::Trim(kvf::FormatEditLine(field)));
        // The id runs to the first comma and keeps its operator. The negative sizes that follow
        // are within range and are kept as they are.
        QCOMPARE(fieldBack.text, std::string("IDC_A | IDC_B"));
        QCOMPARE(boxText(fieldBack.box), QStringLiteral("-1,-2,-3,-4"));
        QVERIFY(fieldBack.readOnly);
        const auto &quoted = std::get<kvf::LabelItem>(dialog.items[3]);
        // A long id is cut, and no blank is left at the end of the cut.
        const kvf::ImportedDialog cut = importFirst(inDialog("EDITTEXT " + QByteArray("A | ").repeated(300) + "A,1,2,3,4"));
        const std::string &id = std::get<kvf::EditItem>(cut.items.at(0)).text;
        // Each "A | " takes 4 bytes, so a cut at 900 falls after the 225th and leaves a blank at
        // the end. That blank goes as well, which makes 899 bytes ending in "A |".
        QCOMPARE(id.size(), kvf::kImportedTextLimit - 1);
        QCOMPARE(id.substr(id.size() - 3), std::string("A |"));
        QCOMPARE(quoted.caption, std::string("say \"x\", y"));
        // The quotes and the comma inside the text are the characters that could end it early when
        // the line is read back.
        QCOMPARE(kvf::ParseLabel(kvf::Trim(kvf::FormatLabelLine(quoted))).caption, quoted.caption);
    }

    // ---- The message ------------------------------------------------------------------------

    void message_data()
    {
        QTest::addColumn<QByteArray>("statements");
        QTest::addColumn<QString>("message");
        // Labels and frames lose their id 1, which makes four controls; the fields keep theirs as
        // their name and do not count. The kinds left out stand in the order they are met,
        // PUSHBUTTON before COMBOBOX.
        QTest::newRow("the issue's example")
            << QByteArray("PUSHBUTTON \"a\",1,1,1,1,1\nLTEXT \"l\",1,1,1,1,1\nCOMBOBOX 1,1,1,1,1\n"
                          "CONTROL \"\",1,\"msctls_trackbar32\",0,1,1,1,1\nEDITTEXT F,1,1,1,1\nPUSHBUTTON \"b\",1,1,1,1,1\n"
                          "GROUPBOX \"g\",1,1,1,1,1\nCOMBOBOX 1,1,1,1,1\nLTEXT \"m\",1,1,1,1,1\nEDITTEXT G,1,1,1,1\n"
                          "GROUPBOX \"h\",1,1,1,1,1")
            << "Imported 2 labels, 2 fields and 2 frames. Not part of a mask and left out: 2 PUSHBUTTON, 2 COMBOBOX, "
               "1 CONTROL \"msctls_trackbar32\". Styles and ids a mask does not keep were left out of 4 controls.";
        // The ids -1 and IDC_STATIC say that nobody refers to the control, so losing them is not
        // worth a sentence.
        QTest::newRow("singulars, nothing left out")
            << QByteArray("LTEXT \"l\",-1,1,1,1,1\nEDITTEXT F,1,1,1,1\nGROUPBOX \"g\",IDC_STATIC,1,1,1,1")
            << "Imported 1 label, 1 field and 1 frame. Nothing was left out.";
        // A kind that was not imported is not mentioned, and two kinds are joined by "and" without
        // a comma.
        QTest::newRow("two kinds") << QByteArray("EDITTEXT F,1,1,1,1\nGROUPBOX \"g\",-1,1,1,1,1\nGROUPBOX \"h\",-1,1,1,1,1")
                                   << "Imported 1 field and 2 frames. Nothing was left out.";
        QTest::newRow("one kind") << QByteArray("LTEXT \"l\",-1,1,1,1,1\nLTEXT \"m\",-1,1,1,1,1")
                                  << "Imported 2 labels. Nothing was left out.";
        QTest::newRow("nothing imported")
            << QByteArray("DEFPUSHBUTTON \"OK\",IDOK,1,1,1,1\nCONTROL \"\",1,\"Static\",SS_ICON,1,1,1,1")
            << "Imported no labels, fields or frames. Not part of a mask and left out: 1 DEFPUSHBUTTON, "
               "1 CONTROL \"Static\".";
        // Without any statement the message still says both halves, so an empty dialog cannot be
        // taken for a failed import.
        QTest::newRow("empty dialog") << QByteArray() << "Imported no labels, fields or frames. Nothing was left out.";
    }

    void message()
    {
        QFETCH(QByteArray, statements);
        QFETCH(QString, message);
        QCOMPARE(text(kvf::ImportMessage(importFirst(inDialog(statements)))), message);
    }

    // ---- Errors -----------------------------------------------------------------------------

    // Faults that spoil the whole file, and dialogs that are not there.
    void errors_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        // A string ends at the line end at the latest, and the line named is the one on which it
        // opens. The good label after it does not save the script: this fault is thrown, unlike
        // the faults inside a statement.
        QTest::newRow("unterminated string") << inDialog("LTEXT \"abc,-1,1,2,3,4\nLTEXT \"x\",-1,1,2,3,4")
                                             << "unterminated string" << 3;
        // The dialog before the fault is complete, yet nothing is imported.
        QTest::newRow("unterminated string at the end") << QByteArray("D DIALOG 0,0,1,1 BEGIN END\n\"abc")
                                                        << "unterminated string" << 2;
        // The line is where the comment opens, 3, not the end of the file where its missing end is
        // noticed.
        QTest::newRow("unterminated comment") << QByteArray("D DIALOG 0,0,1,1\nBEGIN\n/* a\nb\nEND\n")
                                              << "unterminated comment" << 3;
        QTest::newRow("no dialog") << QByteArray("IDR_MENU MENU BEGIN END\n// D DIALOG 0,0,1,1\n")
                                   << "the file holds no DIALOG or DIALOGEX statement" << 0;
        QTest::newRow("empty file") << QByteArray() << "the file holds no DIALOG or DIALOGEX statement" << 0;
        // The length is given because the text has zero bytes; without it the array would end
        // after the D. Six characters of two bytes make 12.
        QTest::newRow("UTF-16 without a mark, no dialog in it")
            << QByteArray("D\0 \0M\0E\0N\0U\0", 12) << "the file holds no DIALOG or DIALOGEX statement" << 0;
    }

    void errors()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, message);
        QFETCH(int, line);
        size_t errorLine = 99;
        QCOMPARE(errorOf([&] { importFirst(script); }, &errorLine), message);
        QCOMPARE(errorLine, size_t(line));
    }

    // What a dialog holds that cannot be read is passed over with a warning of its line: the
    // rest of the dialog is imported (each script ends with the label "ok").
    void whatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("warnings");
        // The label appended to each script has its own numbers, 9,9,9,9, so the test can tell it
        // from labels of the row and see that reading went on to the end.
        const auto ok = [](const QByteArray &statements) { return inDialog(statements + "\nLTEXT \"ok\",-1,9,9,9,9"); };
        // Used where the fault lies in the header, so the lines given count from 1.
        const auto header = [](const QByteArray &lines) { return lines + "\nBEGIN\nLTEXT \"ok\",-1,9,9,9,9\nEND\n"; };

        // The header.
        QTest::newRow("header without size")
            << header("\nD DIALOG 0, 0")
            << "2: the dialog's size cannot be worked out (DIALOG needs x, y, width and height); it gets the default size";
        // Both names are unknown, but just the first is named: working out the size stops there.
        QTest::newRow("size from a name not defined")
            << header("D DIALOG 0, 0, xs,\n ys")
            << "1: the dialog's size cannot be worked out ('xs' is not defined); it gets the default size";
        QTest::newRow("size from an expression that is no number")
            << header("D DIALOG 0, 0, 10 +, 20\nCAPTION \"c\"")
            << "1: the dialog's size cannot be worked out (a number is expected, found ','); it gets the default size";
        // The comma at the end of COLOR's line pulls the 6 of the next line in, so the statement
        // is skipped with both values and CAPTION is read as usual. The warning names the line on
        // which the statement begins.
        QTest::newRow("unknown header statement")
            << header("D DIALOGEX 0,0,1,1\nSTYLE 0\nCOLOR 5,\n 6\nCAPTION \"c\"")
            << "3: COLOR is not a statement of a dialog; it is skipped";
        QTest::newRow("caption not a string") << header("D DIALOG 0,0,1,1\nCAPTION IDS_TITLE")
                                              << "2: CAPTION needs a text in double quotes; CAPTION is skipped";
        QTest::newRow("font without face") << header("D DIALOG 0,0,1,1\nFONT 8")
                                           << "2: FONT needs a size and a face name in double quotes; FONT is skipped";
        // The size name is reported as a fault of the number, not of the missing face: the face is
        // there.
        QTest::newRow("font size not defined") << header("D DIALOG 0,0,1,1\nFONT PT, \"Arial\"")
                                               << "2: 'PT' is not defined; FONT is skipped";
        QTest::newRow("a number for a statement") << header("D DIALOG 0,0,1,1\n5, 6")
                                                  << "2: 5 is not a statement of a dialog; it is skipped";

        // The body.
        QTest::newRow("unknown control statement") << ok("LTEXT \"a\",-1,1,2,3,4\nSLIDER 1,2,3,\n4,5")
                                                   << "4: SLIDER is not a control statement; it is skipped";
        // The block goes with the statement before it. The LTEXT in it is not read as a control,
        // or there would be a second warning about its missing values.
        QTest::newRow("a vendor's block")
            << ok("DIALOGRESIZE\nBEGIN\n  IDC_X, 0, 0, 100, 0\n  LTEXT, 1\nEND")
            << "3: DIALOGRESIZE is not a control statement; it is skipped";
        QTest::newRow("not a statement") << ok("\"a\",-1,1,2,3,4") << "3: \"a\" is not a control statement; it is skipped";
        QTest::newRow("too few values") << ok("\nLTEXT \"a\", -1, 1, 2, 3")
                                        << "4: LTEXT \"a\" is left out: LTEXT needs at least 6 values";
        // The most that EDITTEXT takes is eight values: id, four numbers, style, extended style
        // and help id. The ninth stands on the next line, and the comma before it ties it to this
        // statement.
        QTest::newRow("too many values") << ok("EDITTEXT 1,1,1,1,1,1,1,1,\n1")
                                         << "3: EDITTEXT 1 is left out: too many values for EDITTEXT";
        QTest::newRow("missing value") << ok("LTEXT \"a\",-1,1,,3,4")
                                       << "3: LTEXT \"a\" is left out: a number is expected, found ','";
        QTest::newRow("missing value, the rest on the next lines")
            << ok("LTEXT \"a\",-1,1,,\n  MARGIN,\n  4")
            << "3: LTEXT \"a\" is left out: a number is expected, found ','";
        QTest::newRow("text for a number") << ok("LTEXT \"a\",-1,1,\"2\",3,4")
                                           << "3: LTEXT \"a\" is left out: a number is expected, found \"2\"";
        QTest::newRow("string as a field's id")
            << ok("EDITTEXT \"a\",1,2,3,4") << "3: EDITTEXT \"a\" is left out: the id of a field cannot be a text in double quotes";
        QTest::newRow("bad number") << ok("LTEXT \"a\",-1,1,\n2x,3,4") << "4: LTEXT \"a\" is left out: '2x' is not a number";
        // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
        QTest::newRow("number above 32 bits") << ok("LTEXT \"a\",-1,1,4294967296,3,4")
                                              << "3: LTEXT \"a\" is left out: '4294967296' is not a number";
        QTest::newRow("out of range")
            << ok("LTEXT \"a\",-1,1,2,32768,4")
            << "3: LTEXT \"a\" is left out: 32768 is out of range for a position or size (-32768 to 32767)";
        QTest::newRow("out of range, negative")
            << ok("GROUPBOX \"a\",-1,-32769,2,3,4")
            << "3: GROUPBOX \"a\" is left out: -32769 is out of range for a position or size (-32768 to 32767)";
        QTest::newRow("unclosed parenthesis") << ok("LTEXT \"a\",-1,(1 + 2,3,4,5")
                                              << "3: LTEXT \"a\" is left out: ')' is expected, found ','";
        QTest::newRow("unknown name") << ok("EDITTEXT IDC_A,\nMARGIN,2,3,4")
                                      << "4: EDITTEXT IDC_A is left out: 'MARGIN' is not defined";
        // Each control is judged by itself, so a fault in one does not hide the fault in the next.
        QTest::newRow("unknown names of two controls")
            << ok("LTEXT \"a\",-1,X1,2,3,4\nCTEXT \"b\",-1,1,X2,3,4")
            << "3: LTEXT \"a\" is left out: 'X1' is not defined | 4: CTEXT \"b\" is left out: 'X2' is not defined";
        QTest::newRow("#define loop") << QByteArray("#define A (B + 1)\n#define B A\n" + ok("LTEXT \"a\",-1,1,2,3,A"))
                                      << "5: LTEXT \"a\" is left out: #define A refers back to itself";
        QTest::newRow("#define of itself") << QByteArray("#define A A\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
                                           << "4: LTEXT \"a\" is left out: #define A refers back to itself";
        QTest::newRow("#define with no value") << QByteArray("#define A\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
                                               << "4: LTEXT \"a\" is left out: #define A has no value";
        QTest::newRow("#define not a number") << QByteArray("#define A 1 2\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
                                              << "4: LTEXT \"a\" is left out: #define A is not a number";
        // The fault lies inside the definition's text, so the line is that of the #define and the
        // name is added in parentheses. Rows in which the definition as a whole is no number, such
        // as "1 2" or one without a value, name the control's line instead.
        QTest::newRow("#define with a broken expression")
            << QByteArray("#define A (1 +\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
            << "1: LTEXT \"a\" is left out: a number is expected, found the end (in #define A)";
        QTest::newRow("#define using an unknown name")
            << QByteArray("#define A (1 + B)\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
            << "1: LTEXT \"a\" is left out: 'B' is not defined (in #define A)";
        QTest::newRow("#define with arguments")
            << QByteArray("#define A(x) x\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
            << "4: LTEXT \"a\" is left out: #define A takes arguments: it cannot stand for a number";
        // Outside a definition an open string is a fault of the whole script, see errors_data.
        // Here it costs just the control that uses the name.
        QTest::newRow("#define with an unclosed string")
            << QByteArray("#define A \"x\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
            << "4: LTEXT \"a\" is left out: #define A holds an unterminated string: it cannot stand for a number";
        // The definition exists, but it stands after the use. Lines count in order, as for a name
        // defined twice.
        QTest::newRow("name used before its #define")
            << QByteArray("A DIALOG 0,0,10,10\nBEGIN\nLTEXT \"a\",-1,1,Y,1,1\nLTEXT \"ok\",-1,9,9,9,9\nEND\n#define Y 2\n")
            << "3: LTEXT \"a\" is left out: 'Y' is not defined";
        QTest::newRow("#undef") << QByteArray("#define A 1\n#undef A\n" + ok("LTEXT \"a\",-1,A,2,3,4"))
                                << "5: LTEXT \"a\" is left out: 'A' is not defined";
        // The class must be a string or a single word. The expression is named as written and not
        // as 3.
        QTest::newRow("CONTROL without class") << ok("CONTROL \"a\",-1,1+2,0,1,2,3,4")
                                               << "3: CONTROL \"a\" is left out: CONTROL needs a class name, found 1+2";
        // The block goes with the control even though the control could not be read; the LTEXT in
        // it must not be taken for one of the dialog.
        QTest::newRow("control data block after an unreadable control")
            << ok("CONTROL \"a\",-1,\"Static\",0,1,2,3,X BEGIN 1, 2\nLTEXT \"x\" END")
            << "3: CONTROL \"a\" is left out: 'X' is not defined";
        // A button is left out whatever its values are, so the missing one is not worth a warning.
        QTest::newRow("a button with a missing value is a button left out") << ok("PUSHBUTTON \"a\",1,,1,1,1") << "";
    }

    void whatCannotBeRead()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, warnings);
        const kvf::ImportedDialog dialog = importFirst(script);
        QCOMPARE(warningsText(dialog.warnings), warnings);
        // Some rows import further items before the last label, so just the end is compared. It
        // shows that the fault did not take the rest of the dialog with it.
        QVERIFY2(itemsText(dialog).endsWith(QStringLiteral("label \"ok\" 9,9,9,9")), qPrintable(itemsText(dialog)));
        // Each control left out and each statement skipped is counted for the message.
        QCOMPARE(size_t(warnings.count(QStringLiteral(" is left out: "))), dialog.unreadable);
        size_t skipped = 0;
        for (const kvf::LeftOutKind &kind : dialog.skipped)
            skipped += kind.count;
        // A skipped statement of the header has other words in its warning and is not counted
        // here, so the header rows demand that nothing was added to skipped.
        QCOMPARE(size_t(warnings.count(QStringLiteral(" is not a control statement"))), skipped);
        QVERIFY(dialog.items.size() + dialog.unreadable >= 1);
    }

    // A dialog that ends before its BEGIN or its END is read as far as it goes.
    void dialogCutShort()
    {
        const kvf::ImportedDialog noBegin = importFirst("D DIALOG 0,0,30,20\nCAPTION \"c\"\n");
        QCOMPARE(text(*noBegin.caption), QStringLiteral("c"));
        QCOMPARE(noBegin.size.width, 30);
        QCOMPARE(warningsText(noBegin.warnings), QStringLiteral("1: the dialog has no BEGIN: it has no controls"));
        const kvf::ImportedDialog noEnd = importFirst(inDialog("LTEXT \"a\",-1,1,2,3,4").chopped(4));
        QCOMPARE(itemsText(noEnd), QStringLiteral("label \"a\" 1,2,3,4"));
        QCOMPARE(warningsText(noEnd.warnings), QStringLiteral("2: the dialog's BEGIN has no END"));
        // Now two blocks are open, the control's data and the dialog's. The inner one is reported
        // first and costs the control, the outer one costs nothing.
        const kvf::ImportedDialog blockOpen = importFirst(inDialog("CONTROL \"a\",-1,\"X\",0,1,2,3,4\nBEGIN 1, 2\n").chopped(4));
        QCOMPARE(warningsText(blockOpen.warnings),
                 QStringLiteral("3: CONTROL \"a\" is left out: BEGIN without END | 2: the dialog's BEGIN has no END"));
    }

    // ---- What an import skips, changes and does not keep, each said -------------------------

    // A statement that is not a control goes with its values and its block, and nothing after
    // it: not the controls that follow, on its line or the next, nor the dialog's END (a second
    // dialog after it must import on its own, and the first must not miss its END).
    void skippedStatements_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("warnings");
        // Each row has these two controls around or between the statements to be skipped and
        // expects both back, whatever goes wrong beside them.
        const QString nameAndField = QStringLiteral("label \"Name:\" 1,1,20,8 | field IDC_NAME 30,1,60,12");
        const QString skipped = QStringLiteral(" is not a control statement; it is skipped");

        QTest::newRow("a vendor's brace block, then controls")
            << QByteArray("  DIALOGRESIZECONTROL { 0, 0, 100, 0 }\n  LTEXT \"Name:\",-1,1,1,20,8\n"
                          "  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: DIALOGRESIZECONTROL" + skipped;
        QTest::newRow("a vendor's block after each control")
            << QByteArray("  LTEXT \"Name:\",-1,1,1,20,8\n  DIALOGRESIZECONTROL {0,0,100,0}\n"
                          "  EDITTEXT IDC_NAME,30,1,60,12\n  DIALOGRESIZECONTROL {0,0,100,0}")
            << nameAndField << "4: DIALOGRESIZECONTROL" + skipped + " | 6: DIALOGRESIZECONTROL" + skipped;
        QTest::newRow("a BEGIN END block over lines, a control's word in it")
            << QByteArray("  DIALOGRESIZE\n  BEGIN\n    IDC_X, 0, 0, 100, 0\n    LTEXT, 1\n  END\n"
                          "  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: DIALOGRESIZE" + skipped;
        QTest::newRow("a statement without a block")
            << QByteArray("  SLIDER IDC_S, 1, 2\n  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: SLIDER" + skipped;
        // This row holds the ways a value list can go on over a line end: after a comma, after an
        // operator, before a comma and before an operator such as the minus. The list ends when a
        // line begins with a word and nothing before it is left waiting.
        QTest::newRow("values over lines after a comma or an operator")
            << QByteArray("  SLIDER IDC_S,\n    MARGIN |\n    LEFT_EDGE\n    , \"x\" \"y\"\n    -1\n"
                          "  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: SLIDER" + skipped;
        // The two kinds of blocks are nested in each other, one of them empty. The statement ends
        // with the end of its outermost block.
        QTest::newRow("blocks nested in blocks")
            << QByteArray("  LAYOUT {\n    BEGIN 1, { 2, 3 } END,\n    { { 4 } BEGIN END }\n  }\n"
                          "  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: LAYOUT" + skipped;
        QTest::newRow("the last statement before END")
            << QByteArray("  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12\n  SLIDER 1, 2")
            << nameAndField << "5: SLIDER" + skipped;
        // The operator at the end asks for one more value, but what follows is END. It must be
        // kept for the dialog, otherwise the dialog would run on into the one after it.
        QTest::newRow("the last statement before END wants more")
            << QByteArray("  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12\n  SLIDER 1, 2 |")
            << nameAndField << "5: SLIDER" + skipped;
        QTest::newRow("the last statement's block before END")
            << QByteArray("  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12\n  DIALOGRESIZECONTROL { 0 }")
            << nameAndField << "5: DIALOGRESIZECONTROL" + skipped;
        // The brace has no end of its own. END still closes the dialog, since the block was not
        // opened by BEGIN, and a second warning of the same line says that the block was cut off
        // there.
        QTest::newRow("a brace block left open before END")
            << QByteArray("  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12\n  DIALOGRESIZECONTROL { 0, 0")
            << nameAndField
            << "5: DIALOGRESIZECONTROL" + skipped + " | 5: '{' without '}'; the statement's block ends with the dialog";
        // With no line ends to go by, a statement's values end where a word follows a finished
        // value: after the 6 comes EDITTEXT, so RULER is complete. GUIDE has no values at all and
        // is still a statement.
        QTest::newRow("on one line, without line ends")
            << QByteArray("  GRID { 1 } LTEXT \"Name:\",-1,1,1,20,8 RULER 5, 6 EDITTEXT IDC_NAME,30,1,60,12 GUIDE")
            << nameAndField << "3: GRID" + skipped + " | 3: RULER" + skipped + " | 3: GUIDE" + skipped;
        QTest::newRow("BEGIN closed by a brace, as the compiler reads it")
            << QByteArray("  LAYOUT BEGIN 1 }\n  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: LAYOUT" + skipped;
        // The faulty label and the good one share a line. After the missing value the rest of the
        // first, "3,4", is passed, and the second starts at its own keyword.
        QTest::newRow("a control that cannot be read, then a control on its line")
            << QByteArray("  LTEXT \"a\",-1,1,,3,4 LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: LTEXT \"a\" is left out: a number is expected, found ','";
        QTest::newRow("a control left out for a value, then a statement on its line")
            << QByteArray("  LTEXT \"a\",-1,X,2,3,4 SLIDER 1\n  LTEXT \"Name:\",-1,1,1,20,8\n  EDITTEXT IDC_NAME,30,1,60,12")
            << nameAndField << "3: LTEXT \"a\" is left out: 'X' is not defined | 3: SLIDER" + skipped;
    }

    void skippedStatements()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, items);
        QFETCH(QString, warnings);
        // The dialog E is the guard: if skipping ran past the first dialog's END, E would be
        // missing from the list or its label would be wrong.
        const QByteArray script = "D DIALOGEX 0,0,200,100\nBEGIN\n" + body + "\nEND\nE DIALOG 0,0,1,1\nBEGIN\n"
                                  "  LTEXT \"e\",-1,1,1,1,1\nEND\n";
        const kvf::ResourceScript rc(BytesView(script));
        QCOMPARE(rc.Dialogs().size(), size_t(2));
        const kvf::ImportedDialog dialog = rc.Import(size_t(0));
        QCOMPARE(itemsText(dialog), items);
        QCOMPARE(warningsText(dialog.warnings), warnings);
        size_t skipped = 0;
        // Adds up the counts of the kinds, since two warnings for one statement name share one
        // entry.
        for (const kvf::LeftOutKind &kind : dialog.skipped)
            skipped += kind.count;
        QCOMPARE(size_t(warnings.count(QStringLiteral(" is not a control statement"))), skipped);
        const kvf::ImportedDialog next = rc.Import(size_t(1));
        QCOMPARE(itemsText(next), QStringLiteral("label \"e\" 1,1,1,1"));
        QVERIFY(next.warnings.empty());
    }

    // Every text the import changes to fit a mask is a warning of its line that names the item
    // and what changed, and the message counts them.
    void changedTexts_data()
    {
        // The warnings show a text as a script would write it, with escapes for what cannot be
        // printed, so a warning stays on one line. The number counts the changed texts, not the
        // changes.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("warnings");
        QTest::addColumn<int>("changed");
        QTest::newRow("a line break")
            << inDialog("LTEXT \"One\\ntwo\",-1,1,2,3,4")
            << "3: LTEXT \"One\\ntwo\": a line break in its text became a blank" << 1;
        // The lone CR is one line break and CR LF is one, which makes two. The NUL is named apart,
        // and the three together are still one changed text.
        QTest::newRow("a carriage return, CR LF and NUL")
            << inDialog("CTEXT \"a\\rb\\r\\nc\\0d\",-1,1,2,3,4")
            << "3: CTEXT \"a\\rb\\r\\nc\\0d\": 2 line breaks and a NUL character in its text became blanks" << 1;
        // Written in octal, shown in hexadecimal: 033 is 27, which is 1B.
        QTest::newRow("other control characters")
            << inDialog("GROUPBOX \"a\\001b\\033\",-1,1,2,3,4")
            << "3: GROUPBOX \"a\\x01b\\x1B\": 2 control characters in its text became blanks" << 1;
        QTest::newRow("a CONTROL's text")
            << inDialog("CONTROL \"a\\nb\",-1,\"Static\",SS_RIGHT,1,2,3,4")
            << "3: CONTROL \"a\\nb\": a line break in its text became a blank" << 1;
        QTest::newRow("a tab stays: a mask's rule decides it") << inDialog("LTEXT \"a\\tb\",-1,1,2,3,4") << "" << 0;
        QTest::newRow("a text cut")
            << inDialog("RTEXT \"" + QByteArray(1000, 'x') + "\",-1,1,2,3,4")
            << "3: RTEXT \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\": its text is cut to 900 of its 1000 bytes" << 1;
        // The text has 1001 bytes, the line break and 1000 letters. Both changes go into one
        // warning and count once.
        QTest::newRow("a line break and a cut")
            << inDialog("LTEXT \"\\n" + QByteArray(1000, 'x') + "\",-1,1,2,3,4")
            << "3: LTEXT \"\\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\": a line break in its text became a blank, and "
               "its text is cut to 900 of its 1001 bytes"
            << 1;
        // 300 times 4 bytes and a last A make 1201. The cut at 900 ends in a blank that is dropped
        // too, hence 899. The warning names the field by the first word of its id.
        QTest::newRow("a field's name cut")
            << inDialog("EDITTEXT " + QByteArray("A | ").repeated(300) + "A,1,2,3,4")
            << "3: EDITTEXT A: its name is cut to 899 of its 1201 bytes" << 1;
        // The line is that of CAPTION, not the dialog's.
        QTest::newRow("the caption")
            << QByteArray("D DIALOG 0,0,1,1\nCAPTION \"a\\nb\"\nBEGIN END\n")
            << "2: CAPTION \"a\\nb\": a line break in it became a blank" << 1;
        QTest::newRow("the font's face")
            << QByteArray("D DIALOG 0,0,1,1\nFONT 8, \"MS\\001Sans\"\nBEGIN END\n")
            << "2: FONT \"MS\\x01Sans\": a control character in its face name became a blank" << 1;
        // The C++ literal is split after 01, because the b behind it would be read as another
        // hexadecimal digit. The first note is fine and gives no warning; the other two count one
        // each and have the lines of their comments.
        QTest::newRow("notes")
            << QByteArray("// fine\n// a\x01" "b\x0B\n// " + QByteArray(950, 'n') + "\nD DIALOG 0,0,1,1\nBEGIN END\n")
            << "2: the note \"a\\x01b\\x0B\": 2 control characters in it became blanks | 3: the note "
               "\"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn...\": it is cut to 900 of its 950 bytes"
            << 2;
        QTest::newRow("each of several")
            << inDialog("LTEXT \"a\\nb\",-1,1,2,3,4\nLTEXT \"fine\",-1,1,2,3,4\nLTEXT \"c\\0\",-1,1,2,3,4")
            << "3: LTEXT \"a\\nb\": a line break in its text became a blank | "
               "5: LTEXT \"c\\0\": a NUL character in its text became a blank"
            << 2;
        // The text would have been changed, but the control is not imported, so the one warning is
        // about that and nothing is counted.
        QTest::newRow("a control left out says nothing of its text")
            << inDialog("LTEXT \"a\\nb\",-1,X,2,3,4") << "3: LTEXT \"a\\nb\" is left out: 'X' is not defined" << 0;
    }

    void changedTexts()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, warnings);
        QFETCH(int, changed);
        const kvf::ResourceScript rc(BytesView(script));
        const kvf::ImportedDialog dialog = rc.Import(size_t(0));
        QCOMPARE(warningsText(dialog.warnings), warnings);
        QCOMPARE(dialog.textsChanged, size_t(changed));
        const QString message = text(kvf::ImportMessage(dialog));
        const QString counted = changed == 1 ? QStringLiteral(" 1 text was changed to fit a mask.")
                                             : QStringLiteral(" %1 texts were changed to fit a mask.").arg(changed);
        // With nothing changed the message must not end in a sentence about 0 texts, which is why
        // the comparison expects false there.
        QCOMPARE(message.endsWith(counted), changed > 0);
        // Each warning is one line of the summary.
        QCOMPARE(text(kvf::ImportSummary("a.rc", rc, dialog)).count('\n'), qsizetype(dialog.warnings.size()));
    }

    // Each style, extended style, help id and id that a control imported carries and a mask does
    // not keep is named, one warning for each control; what its statement implies is not.
    void stylesNotKept_data()
    {
        // The statements stand alone, and the test wraps them in a dialog. Each row expects one
        // warning or none, without its line number.
        QTest::addColumn<QByteArray>("statement");
        QTest::addColumn<QString>("warning");
        // The names come in an order of their own and not as written: ES_NUMBER stands first in
        // the script and second in the warning.
        QTest::newRow("a field's styles")
            << QByteArray("EDITTEXT IDC_X,1,2,3,4,ES_NUMBER | ES_AUTOHSCROLL | WS_DISABLED")
            << "EDITTEXT IDC_X: the styles ES_AUTOHSCROLL, ES_NUMBER, WS_DISABLED are not kept";
        // A mask's field is drawn with a border, tab stop and the like anyway, and read-only is
        // kept, so none of these is a loss. ES_LEFT is 0 and cannot be seen in the value at all.
        QTest::newRow("what EDITTEXT implies, and read-only")
            << QByteArray("EDITTEXT IDC_X,1,2,3,4,ES_LEFT | ES_READONLY | WS_BORDER | WS_TABSTOP | WS_CHILD | "
                          "WS_VISIBLE | WS_GROUP")
            << "";
        // EDITTEXT implies both styles. Taking one away is a difference the mask cannot hold, so
        // it is named with its NOT.
        QTest::newRow("a field without a tab stop or border")
            << QByteArray("EDITTEXT IDC_X,1,2,3,4,NOT WS_TABSTOP | NOT WS_BORDER")
            << "EDITTEXT IDC_X: the styles NOT WS_TABSTOP, NOT WS_BORDER are not kept";
        QTest::newRow("a field's alignment") << QByteArray("EDITTEXT IDC_X,1,2,3,4,ES_RIGHT | ES_PASSWORD")
                                             << "EDITTEXT IDC_X: the styles ES_RIGHT, ES_PASSWORD are not kept";
        // The number is taken apart into known bits: 0x2000 is ES_NUMBER and 0x80 is
        // ES_AUTOHSCROLL. The remaining 0x50810000 is child, visible, border and tab stop, which
        // the statement implies.
        QTest::newRow("a number for a style")
            << QByteArray("EDITTEXT IDC_X,1,2,3,4,0x50812080") << "EDITTEXT IDC_X: the styles ES_AUTOHSCROLL, ES_NUMBER "
                                                                "are not kept";
        QTest::newRow("a label's style") << QByteArray("LTEXT \"a\",-1,1,2,3,4,SS_NOPREFIX | WS_GROUP")
                                         << "LTEXT \"a\": the style SS_NOPREFIX is not kept";
        QTest::newRow("a group and a tab stop change nothing for a label")
            << QByteArray("CTEXT \"a\",IDC_STATIC,1,2,3,4,WS_TABSTOP | NOT WS_GROUP") << "";
        QTest::newRow("a hidden label") << QByteArray("RTEXT \"a\",-1,1,2,3,4,NOT WS_VISIBLE")
                                        << "RTEXT \"a\": the style NOT WS_VISIBLE is not kept";
        // 0x1000 has a name and gets it; 0x20 has none for a label and is shown as a number.
        QTest::newRow("a style without a name") << QByteArray("LTEXT \"a\",-1,1,2,3,4,0x20 | 0x1000")
                                                << "LTEXT \"a\": the styles 0x20, SS_SUNKEN are not kept";
        // The label is imported as left-aligned, but what SS_SIMPLE adds to that is lost and has
        // to be said.
        QTest::newRow("CONTROL Static: its alignment kept, SS_SIMPLE not")
            << QByteArray("CONTROL \"a\",-1,\"Static\",SS_SIMPLE | WS_GROUP,1,2,3,4")
            << "CONTROL \"a\": the style SS_SIMPLE is not kept";
        QTest::newRow("CONTROL Static without WS_GROUP")
            << QByteArray("CONTROL \"a\",-1,\"Static\",SS_RIGHT,1,2,3,4") << "";
        QTest::newRow("CONTROL Edit as a dialog editor writes it")
            << QByteArray("CONTROL \"\",IDC_X,\"Edit\",ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,1,2,3,4")
            << "CONTROL IDC_X: the style ES_AUTOHSCROLL is not kept";
        // CONTROL implies less than EDITTEXT: here the border and the tab stop are missing because
        // they were not written. A mask's field has both, so their absence is what is not kept.
        QTest::newRow("CONTROL Edit without border and tab stop")
            << QByteArray("CONTROL \"\",IDC_X,\"Edit\",ES_READONLY,1,2,3,4")
            << "CONTROL IDC_X: the styles NOT WS_TABSTOP, NOT WS_BORDER are not kept";
        QTest::newRow("a frame's alignment") << QByteArray("GROUPBOX \"f\",-1,1,2,3,4,BS_CENTER | WS_TABSTOP")
                                             << "GROUPBOX \"f\": the style BS_CENTER is not kept";
        QTest::newRow("CONTROL Button as a frame")
            << QByteArray("CONTROL \"f\",-1,\"Button\",BS_GROUPBOX | BS_FLAT,1,2,3,4,WS_EX_TRANSPARENT")
            << "CONTROL \"f\": the styles BS_FLAT, WS_EX_TRANSPARENT are not kept";
        // After the four numbers come the style, the extended style and the help id. A style of 0
        // adds nothing, and the three are gathered in one sentence with "and" before the last.
        QTest::newRow("extended styles and a help id")
            << QByteArray("LTEXT \"a\",-1,1,2,3,4,0,WS_EX_CLIENTEDGE | WS_EX_STATICEDGE,77")
            << "LTEXT \"a\": the styles WS_EX_CLIENTEDGE, WS_EX_STATICEDGE and the help id 77 are not kept";
        QTest::newRow("a help id alone") << QByteArray("EDITTEXT IDC_X,1,2,3,4,0,0,HID_X")
                                         << "EDITTEXT IDC_X: the help id HID_X is not kept";
        // In a position 1/0 leaves the control out, see overflow_data. In a style it costs nothing
        // but the style, and the label is imported.
        QTest::newRow("a style that cannot be worked out") << QByteArray("LTEXT \"a\",-1,1,2,3,4,1/0")
                                                           << "LTEXT \"a\": the style 1/0 (cannot be worked out) is not kept";
        QTest::newRow("a text for a style") << QByteArray("LTEXT \"a\",-1,1,2,3,4,\"x\\001\"")
                                            << "LTEXT \"a\": the style \"x\\x01\" (cannot be worked out) is not kept";
        // The unknown name is written twice and named once. WS_TABSTOP beside it is implied and
        // not mentioned.
        QTest::newRow("names that cannot be worked out")
            << QByteArray("EDITTEXT IDC_X,1,2,3,4,ES_FROM_SOMEWHERE | ES_FROM_SOMEWHERE | WS_TABSTOP")
            << "EDITTEXT IDC_X: the style ES_FROM_SOMEWHERE (not known) is not kept";
        // An id that someone chose is worth a word when it is lost, unlike the ones in the next
        // row, which static texts get when nobody refers to them.
        QTest::newRow("a label's id") << QByteArray("LTEXT \"a\",IDC_NAME_LABEL,1,2,3,4")
                                      << "LTEXT \"a\": the id IDC_NAME_LABEL is not kept";
        QTest::newRow("ids of texts nobody changes")
            << QByteArray("LTEXT \"a\",IDC_STATIC,1,2,3,4\nLTEXT \"b\",ID_STATIC,1,2,3,4\nLTEXT \"c\",0xFFFF,1,2,3,4\n"
                          "GROUPBOX \"d\",-1,1,2,3,4")
            << "";
        QTest::newRow("all of it, in one warning")
            << QByteArray("CONTROL \"a\",IDC_A,\"Static\",SS_CENTER | SS_NOTIFY | WS_DISABLED,1,2,3,4,WS_EX_RIGHT,5")
            << "CONTROL \"a\": the styles SS_NOTIFY, WS_DISABLED, WS_EX_RIGHT, the help id 5 and the id IDC_A are not "
               "kept";
        // Controls that are not imported are already counted as left out; their styles would just
        // add noise.
        QTest::newRow("a control left out is not named for its styles")
            << QByteArray("PUSHBUTTON \"OK\",IDOK,1,2,3,4,BS_FLAT\nCONTROL \"\",1,\"Static\",SS_ICON | SS_NOTIFY,1,2,3,4")
            << "";
    }

    void stylesNotKept()
    {
        QFETCH(QByteArray, statement);
        QFETCH(QString, warning);
        const kvf::ImportedDialog dialog = importFirst(inDialog(statement));
        QCOMPARE(warningsText(dialog.warnings), warning.isEmpty() ? warning : QStringLiteral("3: ") + warning);
        // Counts controls and not styles: the first row loses three styles and still gives 1.
        QCOMPARE(dialog.restyled, size_t(warning.isEmpty() ? 0 : 1));
        const QString message = text(kvf::ImportMessage(dialog));
        QVERIFY2(message.contains(QStringLiteral(" a mask does not keep were left out of 1 control.")) == !warning.isEmpty(),
                 qPrintable(message));
        // The sentence says "Styles and ids" only when an id was lost. A help id counts as one,
        // since its warning holds the same word.
        QCOMPARE(message.contains(QStringLiteral("Styles and ids")), warning.contains(QStringLiteral(" id ")));
    }

    // Arithmetic beyond 32 bits in a place or size leaves its control out, with the expression;
    // flags use all 32 bits, and -1, ~0 and 0xFFFFFFFF are ordinary.
    void overflow_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("warnings");
        const QString out = QStringLiteral("3: LTEXT \"a\" is left out: ");
        // 0x40000000 times 4 is 2 to the power of 32, the first value that does not fit. The
        // message shows the expression as written and the step that failed in decimal.
        QTest::newRow("a product") << inDialog("LTEXT \"a\",-1,0x40000000*4,2,3,4") << ""
                                   << out + "0x40000000*4 goes beyond 32 bits: 1073741824 * 4 = 4294967296";
        QTest::newRow("a sum") << inDialog("LTEXT \"a\",-1,1,0xFFFFFFFF+6,3,4") << ""
                               << out + "0xFFFFFFFF+6 goes beyond 32 bits: 4294967295 + 6 = 4294967301";
        // The other end of the range: -2147483648 would still fit, one less does not.
        QTest::newRow("a difference") << inDialog("LTEXT \"a\",-1,1,2,-0x7FFFFFFF - 2,4") << ""
                                      << out + "-0x7FFFFFFF - 2 goes beyond 32 bits: -2147483647 - 2 = -2147483649";
        QTest::newRow("a negation") << inDialog("LTEXT \"a\",-1,1,2,3,-0xFFFFFFFF") << ""
                                    << out + "-0xFFFFFFFF goes beyond 32 bits: the negation of 4294967295";
        // The result would be 4294967295 again, which fits, but the step before it does not. Each
        // step is checked, not just the end.
        QTest::newRow("a step on the way, the result within")
            << inDialog("LTEXT \"a\",-1,0xFFFFFFFF + 1 - 1,2,3,4") << ""
            << out + "0xFFFFFFFF + 1 - 1 goes beyond 32 bits: 4294967295 + 1 = 4294967296";
        // The product is larger than a signed 64-bit number can hold and must still be printed
        // exactly.
        QTest::newRow("a product far beyond")
            << inDialog("LTEXT \"a\",-1,0xFFFFFFFF * 0xFFFFFFFF,2,3,4") << ""
            << out + "0xFFFFFFFF * 0xFFFFFFFF goes beyond 32 bits: 4294967295 * 4294967295 = 18446744065119617025";
        // The expression in the message is the name the control used, while the step and the line
        // come from the definition.
        QTest::newRow("in a #define")
            << QByteArray("#define BIG (0x10000 * 0x10000)\n" + inDialog("LTEXT \"a\",-1,BIG,2,3,4")) << ""
            << "1: LTEXT \"a\" is left out: BIG goes beyond 32 bits: 65536 * 65536 = 4294967296 (in #define BIG)";
        QTest::newRow("a division by 0") << inDialog("LTEXT \"a\",-1,1/0,2,3,4") << "" << out + "a division by 0";
        // The size is lost, not the dialog: the label is imported and the dialog gets the default
        // size.
        QTest::newRow("in the dialog's size")
            << QByteArray("D DIALOG 0,0,0x8000 * 0x20000,10\nBEGIN\nLTEXT \"a\",-1,1,2,3,4\nEND\n") << "label \"a\" 1,2,3,4"
            << "1: the dialog's size cannot be worked out (0x8000 * 0x20000 goes beyond 32 bits: 32768 * 131072 = "
               "4294967296); it gets the default size";
        // 0xFFFFFFFF as a position is -1, and so is ~0, so ~0 + 2 is 1 and no overflow. In the
        // last value 0x7FFFFFFF + 1 is 2147483648, which is still within range unsigned, and less
        // 2147483632 it gives 16.
        QTest::newRow("32-bit values as the compiler reads them")
            << inDialog("LTEXT \"a\",-1,0xFFFFFFFF,-1,~0 + 2,0x7FFFFFFF + 1 - 0x7FFFFFF0") << "label \"a\" -1,-1,1,16" << "";
        // Traced: 3 * 4 is 12, plus 2 is 14; 20 / 3 is 6, less 1 is 5; -7 / 2 is -3 and not -4; 7
        // % 4 is 3, and 3 | 8 is 11.
        QTest::newRow("* / and % before + - | &, rounding towards 0")
            << inDialog("LTEXT \"a\",-1,2 + 3 * 4,20 / 3 - 1,-7 / 2,7 % 4 | 8") << "label \"a\" 14,5,-3,11" << "";
        // For a style the sum wraps round to 0 and the field is simply read-only. In the label the
        // product is 0 and 0x80000000 is WS_POPUP, which is named as a style not kept. The same
        // sum in a position would leave the control out.
        QTest::newRow("flags use all 32 bits and wrap")
            << inDialog("EDITTEXT IDC_A,1,2,3,4,0x80000000 + 0x80000000 | ES_READONLY\n"
                        "LTEXT \"a\",-1,1,2,3,4,WS_CHILD | 0x80000000 | 0xFFFFFFFF * 0")
            << "field IDC_A 1,2,3,4 ro | label \"a\" 1,2,3,4" << "4: LTEXT \"a\": the style WS_POPUP is not kept";
    }

    void overflow()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, items);
        QFETCH(QString, warnings);
        const kvf::ImportedDialog dialog = importFirst(script);
        QCOMPARE(itemsText(dialog), items);
        QCOMPARE(warningsText(dialog.warnings), warnings);
        // A size that cannot be worked out has no "is left out" in its warning and so must not
        // count as an unreadable control.
        QCOMPARE(dialog.unreadable, size_t(warnings.count(QStringLiteral(" is left out: "))));
    }

    // ---- Sentences --------------------------------------------------------------------------

    // Parts whose ends are not known become a sentence without doubled punctuation.
    void sentences_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("sentence");
        // Each part loses the stop at its end, the parts are joined by "; ", and one stop is set
        // at the end. The comma in the middle of a part is not touched.
        QTest::newRow("full stops") << QStringList{"The caption holds a tab, which a mask file cannot keep.", "b."}
                                    << "The caption holds a tab, which a mask file cannot keep; b.";
        QTest::newRow("semicolons") << QStringList{"a;", "b;"} << "a; b.";
        QTest::newRow("colon and comma") << QStringList{"a:", "b,"} << "a; b.";
        QTest::newRow("doubled already") << QStringList{"a..", "b;."} << "a; b.";
        QTest::newRow("blanks after the stop") << QStringList{"a.  ", " b . \t"} << "a; b.";
        // Three dots are no stop to be trimmed: they say that a text was cut. At the end they also
        // replace the final stop.
        QTest::newRow("an ellipsis stays") << QStringList{"cut at abc...", "and more..."} << "cut at abc...; and more...";
        QTest::newRow("a question keeps its mark") << QStringList{"is it?"} << "is it?";
        // Inside the sentence the question mark gives way to the semicolon; at the end the
        // exclamation mark stays and no stop follows it.
        QTest::newRow("a question in the middle") << QStringList{"is it?", "yes!"} << "is it; yes!";
        // Parts with nothing left after trimming drop out, so no separator is set for them.
        QTest::newRow("nothing but punctuation") << QStringList{".", "a", " ; "} << "a.";
        QTest::newRow("a part that begins with a separator") << QStringList{"a", "; b", ", c."} << "a; b; c.";
        // A mark in front of a closing quote belongs to what is quoted and stays. The sentence
        // still gets its own stop after the quote.
        QTest::newRow("quotes end a part") << QStringList{"named \"x.\"", "'y;'"} << "named \"x.\"; 'y;'.";
        // No parts give no sentence, not a lone full stop.
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void sentences()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, sentence);
        std::vector<std::string> clauses;
        for (const QString &part : parts)
            clauses.push_back(part.toStdString());
        QCOMPARE(text(kvf::Sentence(kvf::JoinClauses(clauses, "; "))), sentence);
    }

    // The messages built from others' messages: no doubled punctuation, whatever those end with.
    void noDoubledPunctuation_data()
    {
        QTest::addColumn<QString>("message");
        // The endings cover single marks, doubled ones, an ellipsis, a stop with blanks around it
        // and none. The message itself has a comma in the middle, which must not be mistaken for a
        // doubled mark.
        for (const char *end : {".", ";", ":", ",", "..", ".;", "!", "?", "...", " . ", ""})
            QTest::addRow("ending in '%s'", end) << QStringLiteral("The caption holds a tab, which a mask cannot keep") + end;
    }

    void noDoubledPunctuation()
    {
        QFETCH(QString, message);
        // Two marks in a row, blanks between them or not, but for an ellipsis and for what a
        // message quotes.
        const auto doubled = [](QString text) {
            // Quoted text is emptied first, because its punctuation is not the report's. Its
            // quotes stay, so that the marks on both sides of them are not brought together.
            text.replace(QRegularExpression(QStringLiteral("\"[^\"]*\"")), QStringLiteral("\"\""));
            // An ellipsis becomes one character that the pattern below does not hold. A further
            // mark after it is then a mark on its own, next to none.
            text.replace(QStringLiteral("..."), QStringLiteral("\u2026"));
            static const QRegularExpression twice(QStringLiteral("[.;:,!?]\\s*[.;:,!?]"));
            return text.contains(twice);
        };
        const QString one = ChangedTextsReport({{3, message}});
        const QString two = ChangedTextsReport({{3, message}, {0, message}});
        // Seven are more than the report writes out: it names five and closes with "and 2 more",
        // as checked below.
        std::vector<ReadWarning> many(7, ReadWarning{1, message});
        const QString more = ChangedTextsReport(many);
        for (const QString &report : {one, two, more, FittedTextWarning(message)})
            QVERIFY2(!doubled(report), qPrintable(report));
        QVERIFY2(two.startsWith(QStringLiteral("2 lines do not stand in a mask as they are; line 3: The caption holds a "
                                               "tab, which a mask cannot keep")),
                 qPrintable(two));
        QVERIFY2(more.endsWith(QStringLiteral("; and 2 more.")), qPrintable(more));
        // The message is put inside a sentence: its first letter becomes small and the mark at its
        // end goes, except for an ellipsis. The report's own ending follows after a semicolon.
        QCOMPARE(FittedTextWarning(message),
                 QStringLiteral("the caption holds a tab, which a mask cannot keep") +
                     (message.contains(QStringLiteral("...")) ? QStringLiteral("...") : QString()) +
                     QStringLiteral("; it is changed to fit a mask"));
        // The import's own message, with a kind that ends in punctuation.
        const std::string kind = "CONTROL \"" + message.toStdString() + '"';
        const std::string dropped = kvf::DroppedLinesMessage({{1, kind}});
        QVERIFY2(!doubled(text(dropped)), dropped.c_str());
        kvf::ImportedDialog dialog;
        dialog.leftOut.push_back({kind, 1});
        // Here the message stands without quotes, so the marks at its end meet the stop of the
        // sentence about skipped statements directly.
        dialog.skipped.push_back({message.toStdString(), 1});
        const std::string imported = kvf::ImportMessage(dialog);
        QVERIFY2(!doubled(text(imported)), imported.c_str());
    }

    // Conditionals without their #if: a script taken from the middle of a conditional block.
    void strayConditionals_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("warnings");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("#endif") << QByteArray("D DIALOG 0,0,1,1 BEGIN END\n#endif\n")
                                << "2: #endif without #if is passed over" << "1x1 ";
        QTest::newRow("#else and #endif around a dialog")
            << QByteArray("#else\n#define W 30\nD DIALOG 0,0,W,20\nBEGIN\n#elif 0\nLTEXT \"a\",-1,1,2,3,4\nEND\n#endif\n")
            << "1: #else without #if is passed over | 5: #elif without #if is passed over | 8: #endif without #if is "
               "passed over"
            << "30x20 label \"a\" 1,2,3,4";
        QTest::newRow("#endif in a dialog's body")
            << QByteArray("D DIALOG 0,0,1,1\nBEGIN\n#endif\nLTEXT \"a\",-1,1,2,3,4\nEND\n")
            << "3: #endif without #if is passed over" << "1x1 label \"a\" 1,2,3,4";
        // The first branch is taken although X is not defined, so the dialog is found. The warning
        // names the line that opened the condition and says #if for #ifdef too.
        QTest::newRow("#if without #endif") << QByteArray("#ifdef X\nD DIALOG 0,0,1,1 BEGIN END\n")
                                            << "1: #if without #endif" << "1x1 ";
        QTest::newRow("balanced") << QByteArray("#if 1\n#ifdef A\n#endif\n#endif\nD DIALOG 0,0,1,1 BEGIN END\n") << ""
                                  << "1x1 ";
    }

    void strayConditionals()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, warnings);
        QFETCH(QString, dialog);
        const kvf::ResourceScript rc(BytesView(script));
        // Faults found while the script is read belong to the script and not to one dialog. The
        // import must not repeat them, as the last line of the test checks.
        QCOMPARE(warningsText(rc.Warnings()), warnings);
        const kvf::ImportedDialog imported = rc.Import(size_t(0));
        QCOMPARE(QStringLiteral("%1x%2 ").arg(imported.size.width).arg(imported.size.height) + itemsText(imported), dialog);
        QVERIFY(imported.warnings.empty());
    }

    // ---- Included files ---------------------------------------------------------------------

    void includes_data()
    {
        QTest::addColumn<QByteArray>("bundle");
        QTest::addColumn<QString>("dialog");  // size and items
        QTest::addColumn<QString>("summary"); // the import's, the script named app.rc
        // The width, height and x position exist only in the headers. A header that was not read
        // shows at once: the size becomes 0x0 and the field is left out.
        const QByteArray uses("IDD DIALOG 0, 0, XS, YS\nBEGIN\n  EDITTEXT IDC_NAME, X0, 2, 30, 8\nEND\n");
        const QByteArray sizes("#define XS 200\n#define YS 100\n#define X0 5\n");
        const QString imported = QStringLiteral("Imported 1 field. Nothing was left out.");

        // The expected text is the size and then the items. The summary is the import's message
        // followed by one line for each warning of the script and of the dialog.
        QTest::newRow("relative to the script's folder")
            << "#include \"resource.h\"\n" + uses + file("/p/resource.h", sizes) << "200x100 field IDC_NAME 5,2,30,8"
            << imported;
        QTest::newRow("in an include folder")
            << "#include \"resource.h\"\n" + uses + file("/inc/resource.h", sizes) << "200x100 field IDC_NAME 5,2,30,8"
            << imported;
        // Both folders have the file. The other copy would give 300x1, so the size tells which one
        // was read.
        QTest::newRow("the script's folder first")
            << "#include \"resource.h\"\n" + uses + file("/inc/resource.h", "#define XS 300\n#define YS 1\n#define X0 1\n") +
                   file("/p/resource.h", sizes)
            << "200x100 field IDC_NAME 5,2,30,8" << imported;
        // The script's two backslashes count as one separator, and the reader is asked for
        // /p/res/resource.h with forward slashes.
        QTest::newRow("angle brackets, backslashes")
            << "#include <res\\\\resource.h>\n" + uses + file("/p/res/resource.h", sizes)
            << "200x100 field IDC_NAME 5,2,30,8" << imported;
        // The first header is found in the include folder, and b.h lies beside it in /inc/sub. X0
        // is worked out from a name of the inner file: 200 - 190 is 10.
        QTest::newRow("nested, relative to the file that includes")
            << "#include \"sub/a.h\"\n" + uses + file("/inc/sub/a.h", "#include \"b.h\"\n#define X0 (XS - 190)\n") +
                   file("/inc/sub/b.h", "#define XS 200\n#define YS 100\n")
            << "200x100 field IDC_NAME 10,2,30,8" << imported;
        // The header gives XS the value 1, takes it back and later sets 2. YS comes from the #else
        // branch and X0 takes its value, 6.
        QTest::newRow("#undef and conditionals of a header")
            << "#include \"resource.h\"\n" + uses +
                   file("/p/resource.h", "#define XS 1\n#undef XS\n#if 0\n#define YS 5\n#else\n#define YS 6\n#endif\n"
                                         "#ifndef RESOURCE_H\n#define XS 2\n#endif\n#define X0 YS\n")
            << "2x6 field IDC_NAME 6,2,30,8" << imported;
        QTest::newRow("the standard headers are not read; their names are known")
            << QByteArray("#include <windows.h>\n#include \"afxres.h\"\n#include \"C:\\\\SDK\\\\CommCtrl.h\"\n"
                          "D DIALOG 0,0,1,1\nBEGIN\n  LTEXT \"a\",IDC_STATIC,1,2,3,4\n"
                          "  CONTROL \"b\",IDOK,\"Button\",BS_GROUPBOX | WS_TABSTOP,1,2,3,4\nEND\n")
            << "1x1 label \"a\" 1,2,3,4 | frame \"b\" 1,2,3,4"
            << "Imported 1 label and 1 frame. Styles and ids a mask does not keep were left out of 1 control.\n"
               "app.rc:7: CONTROL \"b\": the id IDOK is not kept";
        // One missing file has three consequences, and the order shows them from cause to effect:
        // the script's warning first, then the dialog's size, then the field.
        QTest::newRow("a missing include")
            << "#include \"resource.h\"\n" + uses << "0x0 "
            << "Imported no labels, fields or frames. Could not be read and left out: 1 control.\n"
               "app.rc:1: 'resource.h' is not found (looked in /p, /inc)\n"
               "app.rc:2: the dialog's size cannot be worked out ('XS' is not defined); it gets the default size\n"
               "app.rc:4: EDITTEXT IDC_NAME is left out: 'X0' is not defined";
        QTest::newRow("an include in a branch not taken is not read")
            << "#if 0\n#include \"none.h\"\n#endif\n#include \"resource.h\"\n" + uses + file("/p/resource.h", sizes)
            << "200x100 field IDC_NAME 5,2,30,8" << imported;
        // The second a.h is passed over with a warning of the line that asks for it, and the rest
        // of b.h is still read: X0 stands after that line and is known.
        QTest::newRow("a cycle")
            << "#include \"a.h\"\n" + uses + file("/p/a.h", "#include \"b.h\"\n#define XS 200\n") +
                   file("/p/b.h", "#define YS 100\n#include \"a.h\"\n#define X0 5\n")
            << "200x100 field IDC_NAME 5,2,30,8" << imported + "\n/p/b.h:2: 'a.h' includes itself; it is not read again";
        // Reading the file a second time would define X0 again. It is not read again, so #undef
        // holds and the field is left out, and there is no warning for the repeated #include.
        QTest::newRow("a file included twice is read once")
            << "#include \"resource.h\"\n#undef X0\n#include \"resource.h\"\n" + uses + file("/p/resource.h", sizes)
            << "200x100 " << "Imported no labels, fields or frames. Could not be read and left out: 1 control.\n"
                             "app.rc:6: EDITTEXT IDC_NAME is left out: 'X0' is not defined";
        QTest::newRow("a huge file")
            << "#include \"resource.h\"\n#define XS 1\n#define YS 2\n#define X0 3\n" + uses + file("/p/resource.h", "<huge>")
            << "1x2 field IDC_NAME 3,2,30,8" << imported + "\napp.rc:1: 'resource.h' is larger than 16 MiB and is not read";
        // The three definitions before the open comment count, the one after it does not, so X0
        // stays 5. In the script itself the same fault would stop the reading, see errors_data.
        QTest::newRow("a fault in a header")
            << "#include \"resource.h\"\n" + uses + file("/p/resource.h", sizes + "/* open\n#define X0 7\n")
            << "200x100 field IDC_NAME 5,2,30,8"
            << imported + "\n/p/resource.h:4: unterminated comment; the rest of the file is not read";
        QTest::newRow("a stray #endif in a header")
            << "#include \"resource.h\"\n" + uses + file("/p/resource.h", "#endif\n" + sizes)
            << "200x100 field IDC_NAME 5,2,30,8" << imported + "\n/p/resource.h:1: #endif without #if is passed over";
        // YS uses an unknown name as well, but the width is worked out first and its fault is the
        // one reported. The definition's own place goes into the text, because the warning has the
        // line of the dialog.
        QTest::newRow("a header's #define that is no number is named with its place")
            << "#include \"resource.h\"\n" + uses + file("/p/resource.h", "#define X0 5\n#define XS 1 2\n#define YS (B+1)\n")
            << "0x0 field IDC_NAME 5,2,30,8"
            << imported + "\napp.rc:2: the dialog's size cannot be worked out (#define XS at /p/resource.h:2 is not a "
                          "number); it gets the default size";
        // For a definition in another file the warning keeps the control's line in the script and
        // puts the header's place in parentheses. A definition in the script itself is reported at
        // its own line instead.
        QTest::newRow("a name not defined, within a header's #define")
            << "#include \"resource.h\"\n" + uses + file("/p/resource.h", "#define X0 (B+1)\n#define XS 1\n#define YS 1\n")
            << "1x1 " << "Imported no labels, fields or frames. Could not be read and left out: 1 control.\n"
                         "app.rc:4: EDITTEXT IDC_NAME is left out: 'B' is not defined (in #define X0 at /p/resource.h:1)";
        QTest::newRow("an #include without a file name")
            << "#include RESOURCE_H\n#define XS 1\n#define YS 1\n#define X0 1\n" + uses << "1x1 field IDC_NAME 1,2,30,8"
            << imported + "\napp.rc:1: #include needs a file name in double quotes or angle brackets; the line is passed over";
    }

    void includes()
    {
        QFETCH(QByteArray, bundle);
        QFETCH(QString, dialog);
        QFETCH(QString, summary);
        QByteArray script;
        Files files(bundle, &script);
        // The files are asked for while the script is built, so the list of paths is complete
        // after this line. It needs the Files object to stay alive.
        const kvf::ResourceScript rc(BytesView(script), files.options());
        const kvf::ImportedDialog imported = rc.Import(size_t(0));
        QCOMPARE(QStringLiteral("%1x%2 ").arg(imported.size.width).arg(imported.size.height) + itemsText(imported), dialog);
        QCOMPARE(text(kvf::ImportSummary("app.rc", rc, imported)), summary);
        // The first letters are left off so that windows.h and Windows.h are both caught.
        for (const std::string &asked : files.asked)
            QVERIFY2(asked.find("indows.h") == std::string::npos && asked.find("fxres") == std::string::npos &&
                         asked.find("CommCtrl") == std::string::npos,
                     asked.c_str());
    }

    // Where a header of one name lies in several of the places searched, the first place wins:
    // next to the file that includes it, then the script's folder (/p), then the include
    // folders in the order given. Each copy defines W otherwise; the dialog's width tells which
    // was read. The script includes sub/a.h, which includes b.h.
    void includeSearchOrder_data()
    {
        QTest::addColumn<QByteArray>("bundle");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<int>("width");
        const QByteArray script("#include \"sub/a.h\"\nD DIALOG 0, 0, W, 1\nBEGIN\nEND\n");
        // The first header defines nothing itself. It is there to ask for b.h from a folder of its
        // own, which makes "beside the file" and "the script's folder" two places.
        const QByteArray nested = file("/p/sub/a.h", "#include \"b.h\"\n");
        // Width 10 means the copy beside the including file; 20, 30 and 40 below mean the script's
        // folder and the two include folders.
        const QByteArray besideIt = file("/p/sub/b.h", "#define W 10\n");
        const QByteArray inScriptFolder = file("/p/b.h", "#define W 20\n");
        const QByteArray inFirst = file("/inc/b.h", "#define W 30\n");
        const QByteArray inSecond = file("/inc2/b.h", "#define W 40\n");
        const QStringList both{"/inc", "/inc2"};

        QTest::newRow("beside the including file, before the script's folder")
            << script + nested + inScriptFolder + besideIt << both << 10;
        QTest::newRow("beside the including file, before every folder")
            << script + nested + inSecond + inFirst + inScriptFolder + besideIt << both << 10;
        QTest::newRow("the script's folder, before the include folders")
            << script + nested + inSecond + inFirst + inScriptFolder << both << 20;
        QTest::newRow("the first include folder, before the second")
            << script + nested + inSecond + inFirst << both << 30;
        // The folders are passed the other way round, so 40 wins although /inc has a copy. This
        // rules out a search sorted by name.
        QTest::newRow("the include folders in the order given")
            << script + nested + inFirst + inSecond << QStringList{"/inc2", "/inc"} << 40;
        QTest::newRow("the second include folder, when only it has one")
            << script + nested + inSecond << both << 40;
        // The including file found in an include folder: its own folder is searched first,
        // before the script's folder.
        QTest::newRow("beside an including file found in an include folder")
            << script + file("/inc/sub/a.h", "#include \"b.h\"\n") + file("/inc/sub/b.h", "#define W 50\n") +
                   inScriptFolder + inFirst
            << both << 50;
        // The script's own #include: the script's folder is the folder beside it.
        QTest::newRow("the script's own include, the script's folder before the include folders")
            << QByteArray("#include \"b.h\"\nD DIALOG 0, 0, W, 1\nBEGIN\nEND\n") + inFirst + inScriptFolder << both
            << 20;
    }

    void includeSearchOrder()
    {
        QFETCH(QByteArray, bundle);
        QFETCH(QStringList, folders);
        QFETCH(int, width);
        QByteArray script;
        Files files(bundle, &script);
        std::vector<std::string> searched;
        for (const QString &folder : folders)
            searched.push_back(folder.toStdString());
        const kvf::ResourceScript rc(BytesView(script), files.options(searched));
        // Each row finds its header, so a warning here would mean that the search failed on the
        // way.
        QCOMPARE(warningsText(rc.Warnings()), QString());
        QCOMPARE(rc.Dialogs().size(), size_t(1));
        QCOMPARE(rc.Dialogs().at(0).size.width, width);
    }

    // A header's definitions count from its #include on, as if they stood there.
    void includedDefinitionsCountFromTheInclude()
    {
        QByteArray script;
        // The width follows X through the file: 1 before the #include, 2 after it, although there
        // was no #undef, and 0 after the #undef, since the name is then unknown.
        Files files("#define X 1\nA DIALOG 0,0,X,1 BEGIN END\n#include \"r.h\"\nB DIALOG 0,0,X,1 BEGIN END\n#undef X\n"
                    "C DIALOG 0,0,X,1 BEGIN END\n" + file("/p/r.h", "#define X 2\n"),
                    &script);
        const kvf::ResourceScript rc(BytesView(script), files.options());
        QCOMPARE(rc.Dialogs().at(0).size.width, 1);
        QCOMPARE(rc.Dialogs().at(1).size.width, 2);
        QCOMPARE(rc.Dialogs().at(2).size.width, 0);
    }

    // Deeply nested and very many includes stop at their limits, with a warning.
    void includeLimits()
    {
        QByteArray bundle = "#include \"h0.h\"\nD DIALOG 0,0,1,1 BEGIN END\n";
        // Each of the 40 headers includes the next, so h0 is one deep and h31 is 32 deep. The
        // request for h32 inside it is the first beyond the limit, and nothing further down is
        // read.
        for (int i = 0; i < 40; ++i)
            bundle += file(qPrintable(QStringLiteral("/p/h%1.h").arg(i)), QStringLiteral("#include \"h%1.h\"\n").arg(i + 1).toLatin1());
        QByteArray script;
        Files deep(bundle, &script);
        const kvf::ResourceScript rc(BytesView(script), deep.options());
        QCOMPARE(warningsText(rc.Warnings()),
                 QStringLiteral("/p/h31.h:1: includes are nested more than 32 deep; 'h32.h' is not read"));

        QByteArray many;
        for (int i = 0; i < 1100; ++i)
            many += QStringLiteral("#include \"f%1.h\"\n").arg(i).toLatin1();
        many += "D DIALOG 0,0,1,1 BEGIN END\n";
        kvf::IncludeOptions options;
        options.read = [](const std::string &) { return kvf::IncludedFile{kvf::IncludedFile::Status::Read, "#define A 1\n", ""}; };
        const kvf::ResourceScript wide(BytesView(many), options);
        QCOMPARE(wide.Warnings().size(), size_t(100));
        QCOMPARE(text(wide.Warnings().front().message), QStringLiteral("more than 1000 files are included; 'f1000.h' is not read"));
        QCOMPARE(wide.Warnings().front().line, size_t(1001));
    }

    // A file included again, by any path to it, is known by its identity: its bytes are read
    // once. One whose bytes cannot be read after all is not found.
    void aFileIncludedAgainIsReadOnce()
    {
        int loads = 0;
        bool readable = true;
        kvf::IncludeOptions options;
        options.scriptPath = "/p/app.rc";
        // The same file answers to two spellings of its path and gives the same identity for both.
        // The text comes from load, so counting its calls counts the times the bytes are read.
        options.read = [&](const std::string &path) {
            kvf::IncludedFile file;
            if (path != "/p/a.h" && path != "/p/sub/../a.h")
                return file;
            file.status = kvf::IncludedFile::Status::Read;
            file.identity = "/p/a.h";
            // Called after the reader has returned, so it may use the variables of the test but
            // nothing local to the reader.
            file.load = [&]() -> std::optional<std::string> {
                ++loads;
                if (!readable)
                    return std::nullopt;
                return std::string("#ifndef A\n#define A 7\n#endif\n");
            };
            return file;
        };
        QByteArray script;
        // Ten #include lines in all, five for each spelling, and still one load.
        for (int i = 0; i < 5; ++i)
            script += "#include \"a.h\"\n#include \"sub/../a.h\"\n";
        script += "D DIALOG 0,0,A,A\nBEGIN\nEND\n";
        const kvf::ResourceScript rc(BytesView(script), options);
        QCOMPARE(loads, 1);
        QCOMPARE(rc.Dialogs().at(0).size.width, 7);
        QCOMPARE(warningsText(rc.Warnings()), QString());

        // Now the file is found but cannot be read. The reader tries once and reports it like a
        // missing one, with the folder it looked in.
        readable = false;
        loads = 0;
        const kvf::ResourceScript unread(BytesView(QByteArray("#include \"a.h\"\nD DIALOG 0,0,1,1\nBEGIN\nEND\n")),
                                         options);
        QCOMPARE(loads, 1);
        QCOMPARE(warningsText(unread.Warnings()), QStringLiteral("1: 'a.h' is not found (looked in /p)"));
    }

    // The files of the disk: relative to the script, in the folders named, in any case.
    void includesFromTheDisk()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        QDir(root).mkpath(QStringLiteral("project/Res"));
        QDir(root).mkpath(QStringLiteral("shared"));
        // A folder with the name of a header. It exists under the path asked for and must still
        // not count as a file.
        QDir(root).mkpath(QStringLiteral("project/folder.h"));
        // A failed check in here leaves just this lambda, not the test; a file that was not
        // written then shows in the comparisons below.
        const auto write = [&](const QString &name, const QByteArray &content) {
            QFile out(root + '/' + name);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        };
        // On disk the names are Res and Resource.H, in the script res and resource.h. The nested
        // path goes up two folders from project/Res to the root and down into shared.
        write(QStringLiteral("project/Res/Resource.H"), "#define XS 200\n#include \"..\\\\..\\\\shared\\\\ids.h\"\n");
        write(QStringLiteral("shared/ids.h"), "#define YS 100\n");
        write(QStringLiteral("shared/more.h"), "#define X0 5\n");
        {
            QFile huge(root + QStringLiteral("/shared/huge.h"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over the limit. Growing the file sets its size without writing 16 MiB, and
            // the closing brace closes it before the reader looks at it.
            QVERIFY(huge.resize(qint64(kvf::kIncludedFileLimit) + 1));
        }
        const QByteArray script("#include \"res\\\\resource.h\"\n#include \"more.h\"\n#include \"folder.h\"\n"
                                "#include \"huge.h\"\nIDD DIALOG 0, 0, XS, YS\nBEGIN\n  EDITTEXT IDC_NAME, X0, 2, 30, 8\nEND\n");
        // No reader is set, so the files of the disk are used.
        kvf::IncludeOptions options;
        options.scriptPath = QFile::encodeName(root + QStringLiteral("/project/app.rc")).toStdString();
        options.folders = {QFile::encodeName(root + QStringLiteral("/shared")).toStdString()};
        const kvf::ResourceScript rc(BytesView(script), options);
        const kvf::ImportedDialog dialog = rc.Import(size_t(0));
        QCOMPARE(QStringLiteral("%1x%2 ").arg(dialog.size.width).arg(dialog.size.height) + itemsText(dialog),
                 QStringLiteral("200x100 field IDC_NAME 5,2,30,8"));
        QCOMPARE(warningsText(rc.Warnings()),
                 QStringLiteral("3: 'folder.h' is not found (looked in %1/project, %1/shared) | "
                                "4: 'huge.h' is larger than 16 MiB and is not read")
                     .arg(root));
        QCOMPARE(kvf::FindIncludedFile(QFile::encodeName(root + QStringLiteral("/project/none.h")).toStdString()).status,
                 kvf::IncludedFile::Status::Missing);
        // The folder's name differs in case too, so the search has to compare each part of the
        // path and not just the file name.
        const kvf::IncludedFile found = kvf::FindIncludedFile(QFile::encodeName(root + QStringLiteral("/PROJECT/res/resource.h")).toStdString());
        QCOMPARE(found.status, kvf::IncludedFile::Status::Read);
        // Found, a file is not read yet: its load reads it.
        QVERIFY(found.bytes.empty());
        QVERIFY(found.load);
        const std::optional<std::string> bytes = found.load();
        QVERIFY(bytes);
        // 15 is the length of the first line with its line feed.
        QCOMPARE(QByteArray::fromStdString(*bytes).left(15), QByteArray("#define XS 200\n"));
        QVERIFY(QFile::remove(root + QStringLiteral("/project/Res/Resource.H")));
        // The load goes to the disk when it is called and keeps nothing from the first time, so it
        // has nothing to give once the file is gone.
        QVERIFY(!found.load());
    }

    // The summary names each warning's file and line; each dialog gets a file name of its own.
    void summaryAndFileNames()
    {
        const QByteArray script("#endif\nD DIALOG 0,0,1,1\nBEGIN\n  LTEXT \"a\",-1,X,1,1,1\n  SLIDER 1\n"
                                "  PUSHBUTTON \"OK\",IDOK,1,1,1,1\n  LTEXT \"b\",-1,1,1,1,1\nEND\n");
        const kvf::ResourceScript rc(BytesView(script));
        // The message counts the button, the unreadable label and the skipped statement in three
        // separate sentences. The lines below it start with the script's own warning and go on
        // with the dialog's, each with the path as it was passed in.
        QCOMPARE(text(kvf::ImportSummary("dir/app.rc", rc, rc.Import(size_t(0)))),
                 QStringLiteral("Imported 1 label. Not part of a mask and left out: 1 PUSHBUTTON. Could not be read and "
                                "left out: 1 control. Not statements of a dialog and skipped: 1 SLIDER.\n"
                                "dir/app.rc:1: #endif without #if is passed over\n"
                                "dir/app.rc:4: LTEXT \"a\" is left out: 'X' is not defined\n"
                                "dir/app.rc:5: SLIDER is not a control statement; it is skipped"));

        const QByteArray named("A DIALOG 0,0,1,1 {}\na DIALOG 0,0,1,1 {}\n\"x/y:z*?\" DIALOG 0,0,1,1 {}\n"
                               "\"..\" DIALOG 0,0,1,1 {}\n\"\" DIALOG 0,0,1,1 {}\n100 DIALOG 0,0,1,1 {}\n\"A-2\" DIALOG 0,0,1,1 {}\n");
        const kvf::ResourceScript many(BytesView(named));
        std::vector<std::string> names = kvf::MaskFileNames(many.Dialogs());
        // The second dialog would be a-2, but that belongs to the last one, whose own name comes
        // first, so it gets a-3. Compared without case, A and a are the same name.
        QCOMPARE(names, (std::vector<std::string>{"A.kvf", "a-3.kvf", "x_y_z__.kvf", "__.kvf", "dialog.kvf", "100.kvf",
                                                  "A-2.kvf"}));
    }

    // A name is all that stands before DIALOG without a blank, as the list shows it, and each
    // name the list shows finds its dialog.
    void dialogNamesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("names");
        // Begins with a blank, which ends the name in front of it. A row can so put any text
        // directly before DIALOG.
        const QByteArray body = " DIALOG 0,0,10,10 BEGIN LTEXT \"a\",-1,1,1,1,1 END\n";
        QTest::newRow("a dash") << "x-y" + body + "y" + body << QStringList{"x-y", "y"};
        // The name b stands by itself in the last dialog. Looking it up must not find a.b, whose
        // last part is the same.
        QTest::newRow("dots") << "a.b" + body + ".." + body + "b" + body << QStringList{"a.b", "..", "b"};
        QTest::newRow("paths") << "../x" + body + "/etc/passwd" + body + "x" + body
                               << QStringList{"../x", "/etc/passwd", "x"};
        QTest::newRow("numbers after a dash") << "A-2" + body + "-1" + body + "2" + body << QStringList{"A-2", "-1", "2"};
        // Nothing parts these names from the end of the block before them. They begin right after
        // the brace and right after END.
        QTest::newRow("after a block") << "1 RCDATA {}x-y" + body + "STRINGTABLE BEGIN 1 \"s\" END/z" + body
                                       << QStringList{"x-y", "/z"};
        // Just the piece directly before DIALOG is the name. A blank and a comment part alike, so
        // "x - y" gives y.
        QTest::newRow("blanks and comments part names") << "x - y" + body + "a/**/-b" + body << QStringList{"y", "-b"};
        QTest::newRow("a string") << "\"a b\"" + body + "L\"c\"" + body << QStringList{"a b", "c"};
        QTest::newRow("names in any case") << "Dlg" + body + "DLG" + body + "dlg" + body
                                           << QStringList{"Dlg", "DLG", "dlg"};
    }

    void dialogNamesAsWritten()
    {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, names);
        const kvf::ResourceScript rc(BytesView(script));
        QStringList listed;
        for (const kvf::ScriptDialog &dialog : rc.Dialogs())
            listed << text(dialog.name);
        QCOMPARE(listed, names);
        for (size_t i = 0; i < rc.Dialogs().size(); ++i) {
            const std::string &name = rc.Dialogs()[i].name;
            // Holds for each row because no name is listed twice. Names that differ in case find
            // their own dialog, since an exact match goes first.
            QCOMPARE(rc.Find(name), std::optional<size_t>(i));
            const kvf::ImportedDialog byName = rc.Import(std::string_view(name));
            QCOMPARE(text(byName.name), text(name));
            QCOMPARE(itemsText(byName), QStringLiteral("label \"a\" 1,1,1,1"));
            QCOMPARE(dialogText(byName), dialogText(rc.Import(i)));
        }
    }

    // The file name of each dialog's mask: one for each, none of them a path, hidden, a device
    // of Windows or longer than a file name may be, none the same as another in any case.
    void maskFileNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("files");
        // Dots at the start are replaced, as such a name would be a folder or hidden. An empty
        // name becomes "dialog".
        QTest::newRow("dots and nothing") << QStringList{"..", ".", "", ".hidden"}
                                          << QStringList{"__.kvf", "_.kvf", "dialog.kvf", "_hidden.kvf"};
        QTest::newRow("names kept whole") << QStringList{"a.b", "x-y", "a b", "\u00C4nderung"}
                                          << QStringList{"a.b.kvf", "x-y.kvf", "a b.kvf", "\u00C4nderung.kvf"};
        // The two leading dots and the slash give three underscores. Elsewhere each character that
        // a file name may not hold gives one, so the length stays and the name can still be
        // recognised.
        QTest::newRow("paths") << QStringList{"../x", "/etc/passwd", "C:\\x\\y", "a<b>c|d?e*f\"g"}
                               << QStringList{"___x.kvf", "_etc_passwd.kvf", "C__x_y.kvf", "a_b_c_d_e_f_g.kvf"};
        QTest::newRow("a name twice, and the name of the second") << QStringList{"A", "A", "A-2"}
                                                                  << QStringList{"A.kvf", "A-3.kvf", "A-2.kvf"};
        // The number 2 is taken by the dialog that is really called A-2, even though it comes
        // later. The others count on past it: 3, 4 and 5.
        QTest::newRow("a name four times") << QStringList{"A", "A", "A", "A-2", "A"}
                                           << QStringList{"A.kvf", "A-3.kvf", "A-4.kvf", "A-2.kvf", "A-5.kvf"};
        // On some file systems a.kvf and A.kvf are one file, so the second name gets a number and
        // keeps its own capitals. DLG-2 is in nobody's way.
        QTest::newRow("names differing in case") << QStringList{"a", "A", "dlg", "DLG-2"}
                                                 << QStringList{"a.kvf", "A-2.kvf", "dlg.kvf", "DLG-2.kvf"};
        QTest::newRow("case beyond ASCII") << QStringList{"\u00C4", "\u00E4", "\u0416", "\u0436", "\u0141", "\u0142", "\u03A3", "\u03C3"}
                                           << QStringList{"\u00C4.kvf", "\u00E4-2.kvf", "\u0416.kvf", "\u0436-2.kvf",
                                                          "\u0141.kvf", "\u0142-2.kvf", "\u03A3.kvf", "\u03C3-2.kvf"};
        // The dialog whose name needs no change keeps it, although it comes second. The two
        // changed ones step aside, in their order.
        QTest::newRow("a changed name gives way") << QStringList{"x/y", "x_y", "x:y"}
                                                  << QStringList{"x_y-2.kvf", "x_y.kvf", "x_y-3.kvf"};
        // The literal is split so that the c is not read as a digit of the escape before it.
        QTest::newRow("control characters") << QStringList{"a\tb\x01" "c", "d\x7F", "\n"}
                                            << QStringList{"a_b_c.kvf", "d_.kvf", "_.kvf"};
        // Windows takes these names for devices in any case and whatever extension follows. The
        // underscore therefore goes before the first dot: con.txt becomes con_.txt, for con.txt_
        // would still be the device.
        QTest::newRow("devices of Windows")
            << QStringList{"CON", "nul", "Com1", "LPT9.x", "con.txt", "aux ", "conin$", "COM\u00B9"}
            << QStringList{"CON_.kvf", "nul_.kvf", "Com1_.kvf", "LPT9_.x.kvf", "con_.txt.kvf", "aux_ .kvf",
                           "conin$_.kvf", "COM\u00B9_.kvf"};
        // The test for devices must look at the whole name before the dot: one more letter or
        // digit makes these ordinary.
        QTest::newRow("names like devices") << QStringList{"CONSOLE", "COM10", "LPT", "XCON", "NUL_"}
                                            << QStringList{"CONSOLE.kvf", "COM10.kvf", "LPT.kvf", "XCON.kvf", "NUL_.kvf"};
        // The changed name NUL_ is already the second dialog's own, so the first moves on to a
        // number.
        QTest::newRow("a device and its changed name") << QStringList{"NUL", "NUL_"}
                                                       << QStringList{"NUL_-2.kvf", "NUL_.kvf"};
    }

    void maskFileNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, files);
        std::vector<kvf::ScriptDialog> dialogs;
        // Caption, size and line are filled with fixed values; these rows are about the names
        // alone.
        for (const QString &name : names)
            dialogs.push_back({name.toStdString(), std::string(), {0, 0}, 1});
        QStringList got;
        for (const std::string &file : kvf::MaskFileNames(dialogs))
            got << text(file);
        QCOMPARE(got, files);
    }

    // A long name is cut to fit a file name with ".BAK" after it, at a character's start, and
    // keeps a mark of the whole name, so that names alike in their first 238 bytes differ.
    void maskFileNamesOfLongNames()
    {
        const std::string a(300, 'n');
        // Differs from the first in its last byte only, far beyond the part that is kept. Without
        // the mark the two names would be cut to the same text.
        const std::string b = std::string(299, 'n') + 'm';
        // The single x shifts the two-byte letters to odd places. A cut after 238 bytes falls into
        // the middle of a letter, and the cut has to move back to its start.
        const std::string wide = "x" + [] {
            std::string text;
            for (int i = 0; i < 150; ++i)
                text += "\xC3\xA4"; // two bytes each
            return text;
        }();
        // With ".BAK" added 251 becomes 255, the usual limit for the bytes of a file name.
        const std::string fits(247, 'f'); // 247 + ".kvf": the longest that stays whole
        std::vector<kvf::ScriptDialog> dialogs;
        for (const std::string &name : {a, b, a, wide, fits, fits})
            dialogs.push_back({name, std::string(), {0, 0}, 1});
        const std::vector<std::string> files = kvf::MaskFileNames(dialogs);
        QCOMPARE(files.size(), size_t(6));
        QCOMPARE(files[4], fits + ".kvf");
        QSet<QString> folded;
        for (const std::string &file : files) {
            QVERIFY2(file.size() <= 251, file.c_str());
            // The way there and back changes bytes that are not whole characters, so a name cut in
            // the middle of a letter would differ.
            QVERIFY(QString::fromStdString(file).toUtf8().toStdString() == file); // whole characters
            QVERIFY(!QString::fromUtf8(file.data(), qsizetype(file.size())).contains(QChar::ReplacementCharacter));
            QVERIFY(file.size() > 4 && file.compare(file.size() - 4, 4, ".kvf") == 0);
            folded.insert(QString::fromStdString(file).toCaseFolded());
        }
        // Six different names when case is ignored, although three of the six long names begin
        // alike and two pairs are equal.
        QCOMPARE(folded.size(), 6);
        QVERIFY(files[0].compare(0, 200, a, 0, 200) == 0);
        QVERIFY(files[0].find('~') != std::string::npos);
        // 238 letters, the tilde, eight digits and ".kvf" make 251.
        QCOMPARE(files[0].size(), size_t(251));
        // The mark is the FNV-1a hash of the whole name in eight hexadecimal digits.
        QCOMPARE(files[0], std::string(238, 'n') + "~cb1ff1b5.kvf");
        QCOMPARE(files[1], std::string(238, 'n') + "~c81fecfc.kvf");
        // The same name as the first, so it has the same mark as well and needs a number. The
        // number takes two more bytes, which have to be found within the 251.
        QVERIFY(files[2].size() <= 251 && files[2].find("-2.kvf") != std::string::npos);
        // At 247 bytes the name fits by itself but not with "-2" behind it, so the second one is
        // cut though the first is not.
        QVERIFY(files[5].size() <= 251 && files[5].find("-2.kvf") != std::string::npos);
        QVERIFY(files[3].compare(0, 3, wide, 0, 3) == 0);
    }

    void locatedMessage()
    {
        QCOMPARE(kvf::LocatedMessage("a.rc", 12, "unterminated string"), std::string("a.rc:12: unterminated string"));
        QCOMPARE(kvf::LocatedMessage("a.rc", 0, "no dialog named X"), std::string("a.rc: no dialog named X"));
    }

    // ---- Malformed and huge scripts ---------------------------------------------------------

    void millionNestedParentheses_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("listed");
        QTest::newRow("in the header") << QByteArray("D DIALOG 0,0,") << QByteArray(",1 BEGIN END") << true;
        QTest::newRow("in a control") << QByteArray("D DIALOG 0,0,1,1 BEGIN LTEXT \"a\",-1,")
                                      << QByteArray(",1,1,1 END") << true;
        QTest::newRow("in a #define") << QByteArray("#define X ") << QByteArray("\nD DIALOG 0,0,X,1 BEGIN END") << true;
        // Here the parentheses are part of another resource and are just passed over. Nothing is
        // worked out, so only the dialog after it is listed.
        QTest::newRow("in another resource") << QByteArray("1 RCDATA BEGIN ") << QByteArray(" END") << false;
    }

    void millionNestedParentheses()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, listed);
        const int depth = 1000000;
        // A million opening and closing parentheses, and in the second dialog a million minus
        // signs. Following either by one call for each level would use up the stack, so a crash is
        // the failure to fear here.
        const QByteArray script = before + QByteArray(depth, '(') + '1' + QByteArray(depth, ')') + after + "\n" +
                                  "Z DIALOG 0,0,2,3 BEGIN LTEXT \"z\",-1,-" + QByteArray(depth, '-') + "1,1,1,1 END\n";
        const kvf::ResourceScript rc(BytesView(script));
        QCOMPARE(rc.Dialogs().size(), size_t(listed ? 2 : 1));
        // A definition is refused for its length before its nesting is looked at, which gives
        // another message than the other rows.
        const QString expected = before.startsWith("#define") ? QStringLiteral("#define X is too long: it cannot stand for a number")
                                                              : QStringLiteral("the expression is nested too deeply");
        if (listed)
            QVERIFY2(warningsText(rc.Import(size_t(0)).warnings).contains(expected),
                     qPrintable(warningsText(rc.Import(size_t(0)).warnings)));
        const kvf::ImportedDialog z = rc.Import("Z");
        QCOMPARE(z.unreadable, size_t(1));
        QVERIFY(warningsText(z.warnings).endsWith(QStringLiteral("is left out: the expression is nested too deeply")));
        // The last dialog is listed with its size, so the reader got past a million levels and
        // found its place again.
        QCOMPARE(rc.Dialogs().back().size.height, 3);
    }

    // A 100 MB line: in a string, a comment, a name and a list of numbers.
    void hundredMegabyteLine()
    {
        // Each case below has a block of its own, so its 100 MB are given back before the next are
        // made.
        const qsizetype size = 100 * 1000 * 1000;
        const QByteArray tail("\nZ DIALOG 0,0,1,1 BEGIN LTEXT \"z\",-1,1,2,3,4 END\n");
        {
            const QByteArray script = inDialog("LTEXT \"" + QByteArray(size, 'x') + "\",-1,1,2,3,4");
            const kvf::ImportedDialog dialog = importFirst(script);
            // The text is read to its end and then cut to the limit for imported texts.
            QCOMPARE(std::get<kvf::LabelItem>(dialog.items.at(0)).caption, std::string(kvf::kImportedTextLimit, 'x'));
        }
        {
            const QByteArray script = "// " + QByteArray(size, 'x') + tail;
            QCOMPARE(importFirst(script).notes.at(0).size(), kvf::kImportedTextLimit);
        }
        {
            const QByteArray script = inDialog("EDITTEXT " + QByteArray(size, 'N') + ",1,2,3,4");
            QCOMPARE(std::get<kvf::EditItem>(importFirst(script).items.at(0)).text.size(), kvf::kImportedTextLimit);
        }
        {
            QByteArray numbers;
            numbers.reserve(size + 100);
            numbers += "D DIALOG 0,0,1,1 BEGIN LTEXT \"a\",-1,";
            // Adds twenty bytes at a time until the size is reached. The 1 that follows finishes
            // the last sum, so the expression is correct and is refused for its length alone.
            while (numbers.size() < size)
                numbers += "1+1+1+1+1+1+1+1+1+1+";
            numbers += "1,2,3,4 END" + tail;
            const kvf::ResourceScript rc(BytesView(numbers));
            QCOMPARE(warningsText(rc.Import(size_t(0)).warnings),
                     QStringLiteral("1: LTEXT \"a\" is left out: the value is too long"));
            // The dialog after the long line is whole, so the length cost just the one control.
            QCOMPARE(itemsText(rc.Import(size_t(1))), QStringLiteral("label \"z\" 1,2,3,4"));
        }
        {
            const QByteArray script = "\"" + QByteArray(size, 'x') + tail;
            // Without a closing quote the string ends at the line end, 100 MB on. The whole script
            // is refused, as with a short one.
            QCOMPARE(errorOf([&] { kvf::ResourceScript rc(BytesView(script)); }), QStringLiteral("unterminated string"));
        }
    }

    // Blocks nested half a million deep in a statement the import skips, their kinds mixed and
    // left open: read in bounded time, the controls after them and the next dialog taken.
    void halfAMillionNestedBlocks()
    {
        const int depth = 500000;
        // Each opening pair has a brace and a BEGIN, but for each pair there is just one closing
        // brace. The expected result has no open block, so a brace's end also has to finish a
        // BEGIN left open inside it. Searching back for the partner at each step would take far
        // too long at this depth.
        const QByteArray mixed = "D DIALOG 0,0,1,1\nBEGIN\n  VENDOR " + QByteArray("{ BEGIN ").repeated(depth) +
                                 QByteArray("} ").repeated(depth) + "\n  LTEXT \"ok\",-1,1,2,3,4\nEND\n"
                                 "E DIALOG 0,0,1,1 BEGIN LTEXT \"e\",-1,1,1,1,1 END\n";
        const kvf::ResourceScript rc(BytesView(mixed));
        QCOMPARE(rc.Dialogs().size(), size_t(2));
        const kvf::ImportedDialog dialog = rc.Import(size_t(0));
        QCOMPARE(itemsText(dialog), QStringLiteral("label \"ok\" 1,2,3,4"));
        QCOMPARE(warningsText(dialog.warnings), QStringLiteral("3: VENDOR is not a control statement; it is skipped"));
        QCOMPARE(itemsText(rc.Import(size_t(1))), QStringLiteral("label \"e\" 1,1,1,1"));

        // Left open: the dialog's END is its own, and the block's warning names where it began.
        const QByteArray open = "D DIALOG 0,0,1,1\nBEGIN\n  LTEXT \"ok\",-1,1,2,3,4\n  VENDOR " +
                                QByteArray("{ ").repeated(depth) + "\nEND\nE DIALOG 0,0,1,1 BEGIN END\n";
        const kvf::ResourceScript unclosed(BytesView(open));
        // Half a million open braces must not swallow the END of the dialog: the dialog after it
        // is still listed.
        QCOMPARE(unclosed.Dialogs().size(), size_t(2));
        const kvf::ImportedDialog cut = unclosed.Import(size_t(0));
        QCOMPARE(itemsText(cut), QStringLiteral("label \"ok\" 1,2,3,4"));
        QCOMPARE(warningsText(cut.warnings), QStringLiteral("4: VENDOR is not a control statement; it is skipped | "
                                                            "4: '{' without '}'; the statement's block ends with the "
                                                            "dialog"));
    }

    // Chains and fans of #define names: worked out once each, loops and depth stopped.
    void defineChains()
    {
        // A fan that doubles at every level: without remembering values it would take 2^30 steps.
        QByteArray fan = "#define N0 1\n";
        // N30 is 2 to the power of 30, and each name uses the one before it twice.
        for (int i = 1; i <= 30; ++i)
            fan += QStringLiteral("#define N%1 (N%2 + N%2)\n").arg(i).arg(i - 1).toLatin1();
        size_t line = 0;
        QCOMPARE(firstReason(importFirst(fan + inDialog("LTEXT \"a\",-1,N30,1,1,1")), &line),
                 QStringLiteral("1073741824 is out of range for a position or size (-32768 to 32767)"));
        QCOMPARE(line, size_t(34));
        // N14 is 16384, the largest of these powers that fits a position.
        QCOMPARE(itemsText(importFirst(fan + inDialog("LTEXT \"a\",-1,N14,N0,1,1"))),
                 QStringLiteral("label \"a\" 16384,1,1,1"));

        // A chain deeper than the reader follows.
        QByteArray chain;
        for (int i = 0; i < 100000; ++i)
            chain += QStringLiteral("#define C%1 C%2\n").arg(i).arg(i + 1).toLatin1();
        chain += "#define C100000 5\n";
        QCOMPARE(firstReason(importFirst(chain + inDialog("LTEXT \"a\",-1,C0,1,1,1"))),
                 QStringLiteral("the expression is nested too deeply"));
        // From C99950 just 50 steps lead to the 5. The length of the chain does no harm, only the
        // depth from the name that is used.
        QCOMPARE(itemsText(importFirst(chain + inDialog("LTEXT \"a\",-1,C99950,1,1,1"))),
                 QStringLiteral("label \"a\" 5,1,1,1"));

        // A loop through many names, used by many dialogs.
        QByteArray loop;
        // The names form a ring: L59 leads back to L0. Each is part of the loop, and no order of
        // working them out avoids it.
        for (int i = 0; i < 60; ++i)
            loop += QStringLiteral("#define L%1 (L%2 | 1)\n").arg(i).arg((i + 1) % 60).toLatin1();
        for (int i = 0; i < 100; ++i)
            loop += QStringLiteral("D%1 DIALOG 0,0,L%1,1 BEGIN END\n").arg(i % 60).toLatin1();
        const kvf::ResourceScript rc(BytesView(loop));
        QCOMPARE(rc.Dialogs().size(), size_t(100));
        // Dialog 99 uses L39, since 99 % 60 is 39. The message names the name this dialog used,
        // even though the loop was met before through others.
        QCOMPARE(firstReason(rc.Import(size_t(99))),
                 QStringLiteral("the dialog's size cannot be worked out (#define L39 refers back to itself); it gets the "
                                "default size"));

        // A long name worked out again after every #define (each may change it): bounded.
        QByteArray again = "#define BIG (" + QByteArray("1+").repeated(1999) + "1)\nD DIALOG 0,0,1,1\nBEGIN\n";
        // BIG adds up 2000 ones, and each new #define makes a value worked out before uncertain.
        // 6000 rounds of 2000 terms are about 12 million steps, more than the reader is willing to
        // take.
        for (int i = 0; i < 6000; ++i)
            again += QStringLiteral("#define Z%1 0\nLTEXT \"a\",-1,BIG,1,1,1\n").arg(i).toLatin1();
        again += "END\n";
        line = 0;
        const kvf::ImportedDialog slow = importFirst(again);
        QCOMPARE(firstReason(slow, &line), QStringLiteral("the #define names take too long to work out"));
        // Each round takes two lines, so the limit is reached somewhere between the 4000th and the
        // 6000th label. The exact place is left open on purpose, and a change of the limit has to
        // stay within it.
        QVERIFY(line > 4000 * 2 && line < 6000 * 2);
        // Once the limit is reached, every later control that uses a name is left out at once.
        QCOMPARE(slow.items.size() + slow.unreadable, size_t(6000));
        // One warning for each label that was left out, and none besides.
        QCOMPARE(slow.warnings.size(), slow.unreadable);
        // The first 100 rounds alone, closed with an END, stay under the limit: BIG is 2000 and
        // each label is imported.
        QCOMPARE(itemsText(importFirst(again.left(again.indexOf("#define Z100 ")) + "END\n")).count("label"), 100);
    }

    void tooManyDialogs()
    {
        const QByteArray many = QByteArray("D DIALOG 0,0,1,1 {}\n").repeated(100000);
        // Exactly the limit is still allowed.
        QCOMPARE(kvf::ResourceScript(BytesView(many)).Dialogs().size(), size_t(100000));
        size_t line = 0;
        // One more is refused as a whole, and the line is that of the dialog that is too many.
        QCOMPARE(errorOf([&] { kvf::ResourceScript(BytesView(many + "E DIALOG 0,0,1,1 {}\n")); }, &line),
                 QStringLiteral("the file holds more than 100000 dialogs"));
        QCOMPARE(line, size_t(100001));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// makes for it has to be included after the class, as the last line does. Without it the program
// would not link.
KVF_TEST_MAIN(TestRcScript)
#include "tst_rcscript.moc"
