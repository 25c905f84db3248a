// What the reader of masks says of the lines it does not take as they stand, and the readings
// that keep what a file holds: the header's size, tabs, Ctrl+Z in pasted text, mixed encodings.
#include "testenv.h"
#include "testcommon.h"

#include "MaskFile.h"
#include "MaskReader.h"
#include "kvf/MaskLines.h"

#include <QObject>
#include <QtTest>

namespace {

// The kvf functions hand back std::string holding UTF-8, while Qt Test prints a QString readably
// on failure. fromStdString decodes UTF-8, so the bytes must already be UTF-8 here, not in the
// mask's own encoding.
QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Reads the bytes as a file with the default options: no encoding is handed in, so the reader
// settles it from the bytes, and a Ctrl+Z ends the reading. Pasted text needs options of its own,
// as in ctrlZInPastedText.
MaskReading readFile(const QByteArray &bytes)
{
    return ReadMask(BytesView(bytes), ReadOptions{});
}

// "line: message" for each warning and each line passed over, in the order of their lines.
QStringList warningsOf(const MaskReading &reading)
{
    QStringList lines;
    // The one-letter name "f" makes each line begin with "f:", which is exactly what mid(2) cuts
    // off: "f:6: text" becomes "6: text". A longer name here would need a longer cut.
    for (const QString &line : ReadWarningLines(QStringLiteral("f"), reading))
        lines << line.mid(2);
    return lines;
}

// Writes the items alone, without header, caption, font or notes, in the encoding the reading
// settled on. With another encoding the bytes could differ from those read although the text is
// the same.
QByteArray itemLines(const MaskReading &reading)
{
    return ItemLinesText(reading.items, reading.encoding);
}

// The file as a save writes what was read.
QByteArray saved(const MaskReading &reading)
{
    return SavedMaskText(reading.form, reading.items, reading.encoding);
}

const QByteArray kHead = "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\n"
                         "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                         "CAPTION \"New KVF\"\r\n"
                         "FONT 8, \"MS Sans Serif\"\r\n"
                         "BEGIN\r\n";

} // namespace

// Each slot gives bytes to the reader and compares what comes back: the items and the form, the
// warnings with their lines, whether anything is lost, and often the file as it would be saved. A
// slot whose name ends in _data fills the rows for the slot of the same name, which Qt Test then
// runs once for each row.
class TestMaskReading : public QObject
{
    Q_OBJECT

private slots:
    // ---- Lines passed over ------------------------------------------------------------------------

    void droppedKind_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("dropped");
        // Empty in two different cases: a line that is not dropped at all, and a dropped line for
        // which no statement can be named. The column "dropped" tells them apart.
        QTest::addColumn<QString>("kind");
        QTest::newRow("PUSHBUTTON") << QByteArray("PUSHBUTTON \"OK\",IDOK,1,2,3,4") << true << "PUSHBUTTON";
        // The keyword is recognised in any case but reported in capitals, so that both spellings
        // count as one kind in the report.
        QTest::newRow("lower case") << QByteArray("defpushbutton \"OK\",IDOK,1,2,3,4") << true << "DEFPUSHBUTTON";
        // The quote ends the keyword just as a blank would.
        QTest::newRow("no blank before the quote") << QByteArray("CHECKBOX\"a\",1,1,1,1,1") << true << "CHECKBOX";
        QTest::newRow("keyword alone") << QByteArray("COMBOBOX") << true << "COMBOBOX";
        // These keywords differ only in their name, so the keyword serves as row name, as start of
        // the line and as expected kind.
        for (const char *keyword : {"PUSHBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON", "STATE3", "AUTO3STATE",
                                    "USERBUTTON", "LISTBOX", "SCROLLBAR", "ICON"})
            QTest::newRow(keyword) << QByteArray(keyword) + " 1,2,3,4,5" << true << QString::fromLatin1(keyword);
        // The caption is a, "b" with its quotes doubled. The comma inside the quotes separates
        // nothing, so the class is still found as the third value, after the caption and the
        // identifier.
        QTest::newRow("CONTROL with class")
            << QByteArray("CONTROL \"a, \"\"b\"\"\",IDC_X,\"msctls_trackbar32\",TBS_BOTH,1,2,3,4") << true
            << "CONTROL \"msctls_trackbar32\"";
        // Here the quote in the caption is written with a backslash. If it closed the caption, the
        // comma after it would count as a separator and the class would be looked for in the wrong
        // place.
        QTest::newRow("CONTROL, escaped quote in text") << QByteArray("CONTROL \"a\\\",b\",1,\"Button\",0,1,2,3,4")
                                                        << true << "CONTROL \"Button\"";
        // Only this one line is looked at, so a class that follows on the next line cannot be
        // named and the kind is the bare keyword.
        QTest::newRow("CONTROL, class continued on the next line")
            << QByteArray("CONTROL \"Check\",IDC_CHECK,") << true << "CONTROL";
        // Only a class in quotes is named; a bare word leaves the kind at CONTROL.
        QTest::newRow("CONTROL, class as a word") << QByteArray("CONTROL \"x\",1,BUTTON,0,1,2,3,4") << true << "CONTROL";
        QTest::newRow("a dialog's statement") << QByteArray("EXSTYLE WS_EX_TOOLWINDOW") << true << "EXSTYLE";
        // One flag more than the mask's own style makes it a different style, which a mask has no
        // place for.
        QTest::newRow("another style") << QByteArray("STYLE DS_MODALFRAME | WS_POPUP | WS_VISIBLE") << true << "STYLE";
        QTest::newRow("a preprocessor line") << QByteArray("#include \"resource.h\"") << true << "#include";
        // The keyword must match as a whole word: PUSHBUTTONS begins with PUSHBUTTON but is
        // reported as a line without a kind.
        QTest::newRow("longer word") << QByteArray("PUSHBUTTONS are nice") << true << "";
        QTest::newRow("other text") << QByteArray("Hello") << true << "";
        QTest::newRow("the mask's style") << QByteArray("STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU")
                                          << false << "";
        // The style is compared as a set of flags: case, blanks around the bars and order make no
        // difference, as long as it is these four flags.
        QTest::newRow("the mask's style, other spacing and order")
            << QByteArray("style WS_POPUP|DS_MODALFRAME |WS_SYSMENU| WS_CAPTION") << false << "";
        // END, BEGIN, a brace and an empty line carry structure but no content, so passing over
        // them is not worth a warning.
        QTest::newRow("END") << QByteArray("END") << false << "";
        QTest::newRow("begin") << QByteArray("begin") << false << "";
        QTest::newRow("brace") << QByteArray("{") << false << "";
        QTest::newRow("empty") << QByteArray() << false << "";
    }

    void droppedKind()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, dropped);
        QFETCH(QString, kind);
        // No value means that the line is not dropped; an empty string means dropped without a
        // name. Both END and Hello give an empty kind below, so only has_value() separates them.
        const std::optional<std::string> found = kvf::DroppedKind(BytesView(line));
        QCOMPARE(found.has_value(), dropped);
        QCOMPARE(found ? text(*found) : QString(), kind);
    }

    void droppedLinesOfAMask()
    {
        const QByteArray mask("// PUSHBUTTON in a note is a note\r\n"
                              "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\n"
                              "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                              "BEGIN\r\n"
                              "\r\n"
                              "  PUSHBUTTON \"OK\",IDOK,1,2,3,4\r\n"
                              "  LTEXT     \"Label\",ID_STATIC,9,15,37,10\r\n"
                              "  CONTROL \"x\",IDC_DIALOG_BOX,\"Button\",BS_AUTOCHECKBOX,1,2,3,4\r\n"
                              "  CONTROL \"x\",IDC_A,\"Button\",BS_AUTOCHECKBOX | \r\n"
                              "          WS_TABSTOP,1,2,3,4\r\n"
                              "\tcombobox IDC_C,1,2,3,4\n"
                              "  PUSHBUTTON \"Cancel\",IDCANCEL,1,2,3,4\r"
                              "END\r\n"
                              "\x1A"
                              "PUSHBUTTON \"after the end\",1,2,3,4,5\r\n");
        const MaskReading reading = readFile(mask);
        // A control is never a header, whatever its identifier holds.
        QCOMPARE(ReadWarningLines(QStringLiteral("form.kvf"), reading),
                 (QStringList{"form.kvf:6: PUSHBUTTON is not part of a mask and is not kept",
                              "form.kvf:8: CONTROL \"Button\" is not part of a mask and is not kept",
                              "form.kvf:9: CONTROL \"Button\" is not part of a mask and is not kept",
                              "form.kvf:10: this line is not part of a mask and is not kept",
                              "form.kvf:11: COMBOBOX is not part of a mask and is not kept",
                              "form.kvf:12: PUSHBUTTON is not part of a mask and is not kept",
                              "form.kvf:14: a Ctrl+Z character ends the reading here: the 38 bytes after it are not read"}));
        QCOMPARE(reading.form.width, 400);
        QCOMPARE(ReadingReport(reading, kvf::DroppedFrom::File),
                 QStringLiteral("6 lines of this file are not part of a mask and will not be saved: 2 PUSHBUTTON, "
                                "2 CONTROL \"Button\", 1 COMBOBOX, 1 other line.\n"
                                "1 line does not stand in a mask as it is; line 14: a Ctrl+Z character ends the reading "
                                "here: the 38 bytes after it are not read."));
        // A single line takes the singular, and its number does not appear in the message.
        QCOMPARE(text(kvf::DroppedLinesMessage({{3, "ICON"}})),
                 QStringLiteral("1 line of this file is not part of a mask and will not be saved: 1 ICON."));
        // Nothing dropped gives an empty message, not a sentence about 0 lines.
        QCOMPARE(kvf::DroppedLinesMessage({}), std::string());
        QVERIFY(reading.losesAnything());
    }

    // A dropped control's class shows in UTF-8 whatever the file's encoding: in its warning and
    // in the report after an open.
    void droppedKindInTheFilesEncoding_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("kind");
        // The byte E4 followed by a plain letter is not valid UTF-8, which makes the whole file
        // Windows-1252; there E4 is the letter ä.
        QTest::newRow("Windows-1252 class") << QByteArray("  CONTROL \"x\",IDC_A,\"Kn\xE4pfe\",0,1,2,3,4")
                                            << QStringLiteral("CONTROL \"Kn\u00E4pfe\"");
        QTest::newRow("UTF-8 class") << QByteArray("  CONTROL \"x\",IDC_A,\"Kn\xC3\xA4pfe\",0,1,2,3,4")
                                     << QStringLiteral("CONTROL \"Kn\u00E4pfe\"");
        // The byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this
        // row fails if the class is converted as Latin-1. Neither 80 nor C4 has the neighbours
        // that UTF-8 would need.
        QTest::newRow("Windows-1252 class, a character beyond Latin-1")
            << QByteArray("CONTROL \"\",1,\"\x80_\xC4\",0,1,2,3,4") << QStringLiteral("CONTROL \"\u20AC_\u00C4\"");
    }

    void droppedKindInTheFilesEncoding()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, kind);
        const MaskReading reading = readFile(kHead + line + "\r\nEND\r\n");
        // The head is ASCII and so valid in either encoding; whether this one line is valid UTF-8
        // decides for the whole file.
        QCOMPARE(reading.encoding, kvf::IsValidUtf8(BytesView(line)) ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        QCOMPARE(warningsOf(reading), QStringList{"6: " + kind + " is not part of a mask and is not kept"});
        QCOMPARE(ReadingReport(reading),
                 "1 line of this file is not part of a mask and will not be saved: 1 " + kind + '.');
    }

    // ---- Every line not taken as it stands is a warning with its line -----------------------------

    void warnings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("warnings");
        // Whether saving the mask would leave something of the file out. A warning alone does not
        // mean a loss: see the item after END.
        QTest::addColumn<bool>("loses");
        QTest::newRow("the writer's own file") << kHead + "  LTEXT     \"a\",ID_STATIC,1,2,3,4\r\nEND\r\n" << QStringList()
                                               << false;
        // DIALOG inside a quoted caption does not make the line a header; it is judged by its
        // keyword.
        QTest::newRow("a button captioned with DIALOG")
            << kHead + "  PUSHBUTTON \"Open DIALOG\",IDOK,1,1,1,1\r\nEND\r\n"
            << QStringList{"6: PUSHBUTTON is not part of a mask and is not kept"} << true;
        // Keywords of a mask in other cases get a message of their own, which quotes the word as
        // written and gives the spelling that would be read. Dropped kinds such as PUSHBUTTON are
        // recognised in any case.
        QTest::newRow("keywords in lower and mixed case")
            << kHead + "  ltext \"a\",ID_STATIC,1,1,1,1\r\n  EditText A,1,1,1,1\r\n  Groupbox \"g\",-1,1,1,1,1\r\nEND\r\n"
            << QStringList{"6: ltext is not read: the keywords of a mask are written in capitals (LTEXT), and this "
                           "line is not kept",
                           "7: EditText is not read: the keywords of a mask are written in capitals (EDITTEXT), and "
                           "this line is not kept",
                           "8: Groupbox is not read: the keywords of a mask are written in capitals (GROUPBOX), and "
                           "this line is not kept"}
            << true;
        QTest::newRow("a header in lower case")
            << QByteArray("X dialog 0, 0, 20, 20\r\nBEGIN\r\nEND\r\n")
            << QStringList{"1: dialog is not read: the keywords of a mask are written in capitals (DIALOG), and this "
                           "line is not kept"}
            << true;
        // The label after the closing mark is lost, because a line that begins with the comment is
        // passed over whole.
        QTest::newRow("a control after a comment on its line")
            << kHead + "/* c */ LTEXT \"b\",ID_STATIC,1,1,1,1\r\nEND\r\n"
            << QStringList{"6: the text after the /* comment */ is not read: a line that begins with /* is passed "
                           "over whole"}
            << true;
        QTest::newRow("a label inside a comment")
            << kHead + "/*\r\n  LTEXT \"c\",ID_STATIC,1,1,1,1\r\n*/\r\nEND\r\n"
            << QStringList{"6: a /* comment */ begins here; it is not kept",
                           "7: this line stands inside the /* comment */ that begins in line 6, but it is read as "
                           "part of the mask"}
            << true;
        QTest::newRow("a second mask")
            << kHead + "END\r\nY DIALOG DISCARDABLE 0, 0, 50, 60\r\nCAPTION \"Second\"\r\nBEGIN\r\nEND\r\n"
            << QStringList{"7: a second dialog begins here: its size replaces the size in line 1",
                           "8: this line stands after END; it is read as part of the mask",
                           "8: a second caption: it replaces the caption in line 3"}
            << true;
        // The label is read and kept, so the warning about its place comes without a loss.
        QTest::newRow("an item after END") << kHead + "END\r\n  LTEXT \"a\",ID_STATIC,1,2,3,4\r\n"
                                           << QStringList{"7: this line stands after END; it is read as part of the mask"}
                                           << false;
        // A line that is dropped anyway is told once, as dropped, and not also as standing after
        // END.
        QTest::newRow("text after END") << kHead + "END\r\nsomething\r\n"
                                        << QStringList{"7: this line is not part of a mask and is not kept"} << true;
        // The last line lacks both its last two values and its line end. The missing END is told
        // with the number of that last line, 7, after the line's own warning.
        QTest::newRow("cut short") << kHead + "  LTEXT \"a\",ID_STATIC,1,2,3,4\r\n  LTEXT \"b\",ID_STATIC,1,2"
                                   << QStringList{"7: the line gives no width or height: their defaults are taken",
                                                  "7: the text ends before END: the file may have been cut short"}
                                   << true;
        // A bare LTEXT names all five missing values but not the identifier. A field has its name
        // in place of caption and identifier, so EDITTEXT A,1,2,3 lacks only the height. One
        // missing value takes the singular wording.
        QTest::newRow("values the line does not give")
            << kHead + "  LTEXT\r\n  EDITTEXT A,1,2,3\r\n  GROUPBOX \"g\",ID_STATIC,1,2,3\r\nEND\r\n"
            << QStringList{"6: the line gives no caption, left, top, width or height: their defaults are taken",
                           "7: the line gives no height: its default is taken",
                           "8: the line gives no height: its default is taken"}
            << true;
        QTest::newRow("values a mask does not keep")
            << kHead +
                   "  LTEXT \"a\",IDC_A,1,2,3,4\r\n  EDITTEXT A,1,2,3,4,ES_READONLY | ES_NUMBER\r\n"
                   "  EDITTEXT B,1,2,3,4,ES_READONLY,WS_EX_RIGHT\r\n  GROUPBOX \"g\",-1,1,2,3,4,BS_FLAT\r\nEND\r\n"
            << QStringList{"6: the identifier IDC_A is not kept: a label's is always ID_STATIC",
                           "7: the flags ES_READONLY | ES_NUMBER are not kept: a field keeps ES_READONLY alone",
                           "8: the values after the flags are not kept: WS_EX_RIGHT",
                           "9: the values after the height are not kept: BS_FLAT"}
            << true;
        // The size is still taken from the third and fourth number; the position in front of it
        // and whatever follows the height are told separately.
        QTest::newRow("a header's position and help identifier")
            << QByteArray("X DIALOGEX 10, 20, 100, 50, 77\r\nBEGIN\r\nEND\r\n")
            << QStringList{"1: the position 10, 20 is not kept: a mask always stands at 0, 0",
                           "1: the values after the height are not kept: 77"}
            << true;
        QTest::newRow("a font's weight") << QByteArray("X DIALOG 0, 0, 1, 1\r\nFONT 8, \"A\", 400, 0\r\nBEGIN\r\nEND\r\n")
                                         << QStringList{"2: the values after the face are not kept: 400, 0"} << true;
        // There is neither a header nor BEGIN in this text, and no warning about a missing END is
        // expected for it.
        QTest::newRow("a second font") << QByteArray("FONT 8, \"A\"\r\nFONT 9, \"B\"\r\n")
                                       << QStringList{"2: a second font: it replaces the font in line 1"} << true;
        // STYLE is dropped here because WS_POPUP alone is not the style of a mask; the same
        // keyword with the four flags in the head passes silently.
        QTest::newRow("statements of a dialog")
            << QByteArray("X DIALOG 0, 0, 1, 1\r\nSTYLE WS_POPUP\r\nEXSTYLE WS_EX_TOPMOST\r\n#include \"r.h\"\r\nBEGIN\r\nEND\r\n")
            << QStringList{"2: STYLE is not part of a mask and is not kept", "3: EXSTYLE is not part of a mask and is not kept",
                           "4: #include is not part of a mask and is not kept"}
            << true;
        // The second note stands after END and still brings no warning: notes are kept wherever
        // they are.
        QTest::newRow("notes anywhere are notes") << kHead + "// a\r\nEND\r\n// b\r\n" << QStringList() << false;
        // The 14 bytes are the 12 characters of the label line and its CR LF.
        QTest::newRow("Ctrl+Z in the middle")
            << kHead + "END\r\n\x1A" "LTEXT \"lost\"\r\n"
            << QStringList{"7: a Ctrl+Z character ends the reading here: the 14 bytes after it are not read"} << true;
        // With nothing behind it the Ctrl+Z is the old end-of-file mark of DOS, and nothing goes
        // unread.
        QTest::newRow("Ctrl+Z at the very end") << kHead + "END\r\n\x1A" << QStringList() << false;
    }

    void warnings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, warnings);
        QFETCH(bool, loses);
        const MaskReading reading = readFile(file);
        // A stopped reading has taken in only part of the file, so its warnings would mislead; the
        // reader's own error is shown instead.
        QVERIFY2(!reading.stopped(), qPrintable(reading.error));
        QCOMPARE(warningsOf(reading), warnings);
        QCOMPARE(reading.losesAnything(), loses);
    }

    // The report counts the lines that say something, and names what each says.
    void reportCountsLines()
    {
        // The line lacks two values and also has an identifier that is not kept. That makes two
        // messages with the same line number, but the report counts 1 line.
        const MaskReading reading = readFile(kHead + "  LTEXT \"a\",IDC_A,1,2\r\nEND\r\n");
        QCOMPARE(ReadingReport(reading, kvf::DroppedFrom::File),
                 QStringLiteral("1 line does not stand in a mask as it is; line 6: the line gives no width or height: "
                                "their defaults are taken; line 6: the identifier IDC_A is not kept: a label's is "
                                "always ID_STATIC."));
    }

    // A text that a mask cannot hold as it is is made to fit, with a warning of its line that
    // names it; one that fits stays without a word.
    void fitTextWarning_data()
    {
        // The role travels as an int and is turned back into a TextRole in the test.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitted");
        QTest::addColumn<QString>("warning");
        QTest::newRow("fits") << int(mask::TextRole::ItemCaption) << "Name:" << "Name:" << "";
        // A control character is replaced by a blank, so the length of the text stays the same.
        QTest::newRow("a control character") << int(mask::TextRole::FormCaption) << "a\u0001b" << "a b"
                                             << "the text holds the control character U+0001, which a mask file "
                                                "cannot keep; it is changed to fit a mask";
        // Commas separate the values of a field's line, so one inside the name would split it on
        // the next reading. This message quotes the name instead of using the description passed
        // in.
        QTest::newRow("a comma in a field's name")
            << int(mask::TextRole::FieldName) << "A,B" << "A B"
            << "'A,B' cannot be a field's name: the file cannot keep a comma in it; it is changed to fit a mask";
    }

    void fitTextWarning()
    {
        QFETCH(int, role);
        QFETCH(QString, text);
        QFETCH(QString, fitted);
        QFETCH(QString, warning);
        // The list already holds a warning, which shows that a new one is appended and the earlier
        // ones stay untouched: a text that fits leaves 1 warning, a changed one 2.
        std::vector<ReadWarning> warnings{{3, QStringLiteral("before"), false}};
        QCOMPARE(FitTextWarning(mask::TextRole(role), text, "MaskReader", "The text", 7, warnings), fitted);
        QCOMPARE(warnings.size(), warning.isEmpty() ? size_t(1) : size_t(2));
        QCOMPARE(warnings.front().message, QStringLiteral("before"));
        if (warning.isEmpty())
            return;
        // The number is the 7 passed in by the caller; the function sees only the text and cannot
        // know its line.
        QCOMPARE(warnings.back().line, size_t(7));
        QCOMPARE(warnings.back().message, warning);
        QVERIFY(warnings.back().loses);
    }

    // What a line that stops the reading would have lost is not told: the line is not read.
    void stoppedLineTellsOnlyItsError()
    {
        const MaskReading reading = readFile(kHead + "  LTEXT \"a\",IDC_A,x,2\r\n  PUSHBUTTON \"b\",1,1,1,1,1\r\n");
        QCOMPARE(reading.stoppedAt, size_t(6));
        QCOMPARE(reading.error, QStringLiteral("'x' is not a valid integer value"));
        QCOMPARE(warningsOf(reading), QStringList());
    }

    // A reading becomes a document's: its items after the document's, with ids of their own, its
    // form in place of the document's; without items only the form changes.
    void readingIntoDocument_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("texts"); // of the document's items afterwards, in order
        QTest::newRow("items") << kHead + "  GROUPBOX  \"g\",ID_STATIC,1,2,30,40\r\n  EDITTEXT  CITY,5,6,7,8\r\nEND\r\n"
                               << QStringList{"before", "g", "CITY"};
        QTest::newRow("no items") << kHead + "END\r\n" << QStringList{"before"};
    }

    void readingIntoDocument()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, texts);
        Document document;
        ItemValues before;
        before.text = QStringLiteral("before");
        // The id is drawn from the document itself, so that ids drawn later for the read items
        // cannot repeat it.
        const ItemId first = document.newId();
        FormValues old;
        old.caption = QStringLiteral("Old");
        old.width = 100;
        document.reset(old, {first}, {{first, before}});
        MaskReading reading = readFile(file);
        // Items and form are copied first because ReadingIntoDocument empties the reading's items;
        // comparing with the reading afterwards would compare with nothing.
        const QList<ItemValues> read = reading.items;
        const FormValues form = reading.form;
        // The return value says whether items were added, so a mask with only a head gives false
        // although the form was replaced.
        QCOMPARE(ReadingIntoDocument(reading, document), !read.isEmpty());
        QVERIFY(reading.items.isEmpty());
        QCOMPARE(document.form(), form);
        QCOMPARE(document.form().width, 400);
        QCOMPARE(document.form().caption, QStringLiteral("New KVF"));
        QStringList got;
        for (ItemId id : document.order())
            got << document.item(id).text;
        QCOMPARE(got, texts);
        // The item that was there before keeps both its id and its place at the front.
        QCOMPARE(document.order().constFirst(), first);
        // A set holds each id once, so its size equals the number of items only if no id was given
        // twice.
        QCOMPARE(QSet<ItemId>(document.order().cbegin(), document.order().cend()).size(), texts.size());
        // Index 0 is the item from before, so the item read at i stands at i + 1.
        for (qsizetype i = 0; i < read.size(); ++i)
            QCOMPARE(document.item(document.order().at(i + 1)), read.at(i));
    }

    // ---- Readings that keep what the file holds ---------------------------------------------------

    void headerSize_data()
    {
        // Each row gives a size in the units of the file and expects twice that: 200, 150 becomes
        // 400, 300.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("the writer's") << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150") << 400 << 300;
        QTest::newRow("without DISCARDABLE") << QByteArray("KVF_FORM DIALOG 0, 0, 200, 150") << 400 << 300;
        QTest::newRow("a short name") << QByteArray("X DIALOG 0, 0, 200, 150") << 400 << 300;
        QTest::newRow("a long name") << QByteArray("IDD_ADDRESS_BOOK_ENTRY DIALOG 0, 0, 200, 150") << 400 << 300;
        // The position 5, 6 must not be mistaken for the size, which is the third and fourth
        // number.
        QTest::newRow("DIALOGEX") << QByteArray("X DIALOGEX 5, 6, 100, 50") << 200 << 100;
        QTest::newRow("load options") << QByteArray("X DIALOG MOVEABLE PURE LOADONCALL 0, 0, 30, 40") << 60 << 80;
        // The name contains DIALOG but is not the keyword; only the whole word after it makes the
        // header.
        QTest::newRow("a name that holds DIALOG") << QByteArray("IDD_DIALOG1 DIALOG 0, 0, 70, 80") << 140 << 160;
        QTest::newRow("DISCARDABLE before the numbers") << QByteArray("X DIALOGEX DISCARDABLE 0,0,70,80") << 140 << 160;
        // MENU is also a statement of resource scripts. Here it is the dialog's name because
        // DIALOG follows it.
        QTest::newRow("a dialog named like a statement") << QByteArray("MENU DIALOG 0, 0, 20, 10") << 40 << 20;
    }

    void headerSize()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, width);
        QFETCH(int, height);
        // The header stands alone, without BEGIN or END: that neither stops the reading nor keeps
        // the size from being taken.
        const MaskReading reading = readFile(line + "\r\n");
        QVERIFY2(!reading.stopped(), qPrintable(reading.error));
        QVERIFY(reading.sawHeader);
        QCOMPARE(reading.form.width, width);
        QCOMPARE(reading.form.height, height);
    }

    // A tab inside a quoted caption, a field's name or a note stands in a mask as it is: opened
    // and saved, the file is the same byte for byte.
    void tabsStay()
    {
        // The blanks and the padding after the keywords are exactly what the writer produces. The
        // comparison byte for byte depends on that; a mask laid out otherwise would come back in
        // the writer's layout.
        const QByteArray file = "// a\tnote\r\n"
                                "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\n"
                                "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                "CAPTION \"\tForm\t\"\r\n"
                                "FONT 8, \"MS\tSans\"\r\n"
                                "BEGIN\r\n"
                                "  GROUPBOX  \"\t\",ID_STATIC,1,2,3,4\r\n"
                                "  LTEXT     \"Name:\tfirst\",ID_STATIC,1,2,3,4\r\n"
                                "  EDITTEXT  NAME\tFIRST,1,2,3,4\r\n"
                                "END\r\n";
        const MaskReading reading = readFile(file);
        QCOMPARE(warningsOf(reading), QStringList());
        QCOMPARE(reading.items.at(1).text, QStringLiteral("Name:\tfirst"));
        QCOMPARE(saved(reading), file);
    }

    // Pasted text is no file: a Ctrl+Z in it is a character like the others, which a caption
    // cannot hold, and the lines after it are pasted too.
    void ctrlZInPastedText()
    {
        // The encoding is given by the caller here, as the text is pasted and not taken from the
        // bytes of a file.
        ReadOptions options;
        options.encoding = TextEncoding::Utf8;
        options.pasted = true;
        // The literal is split after the escape because b is a hexadecimal digit and would
        // otherwise become part of it.
        const QByteArray pasted = "LTEXT \"a\x1A" "b\",ID_STATIC,1,2,3,4\r\nEDITTEXT C,5,6,7,8\r\n";
        const MaskReading reading = ReadMask(BytesView(pasted), options);
        QVERIFY(!reading.stopped());
        QCOMPARE(reading.items.size(), 2);
        QCOMPARE(reading.items.at(0).text, QStringLiteral("a b"));
        // The numbers 1, 2, 3, 4 are doubled like the size in a header; the replaced character has
        // not shifted the values behind the caption.
        QCOMPARE(reading.items.at(0).geometry, (Geometry{2, 4, 6, 8}));
        QCOMPARE(warningsOf(reading),
                 QStringList{"1: the caption holds the control character U+001A, which a mask file cannot keep; it is "
                             "changed to fit a mask"});
        // In a file it ends the reading.
        QCOMPARE(readFile(kHead + pasted).items.size(), 1);
    }

    // UTF-8 text among Windows-1252 bytes: read as Windows-1252, said so, and saved byte for
    // byte as it was.
    void utf8AmongWindows1252()
    {
        // C3 A9 is é in UTF-8, while FC and DF are ü and ß in Windows-1252 and cannot stand in
        // UTF-8. The split before the e keeps it out of the hexadecimal escape.
        const QByteArray line = "  LTEXT     \"Caf\xC3\xA9 und Gr\xFC\xDF" "e\",ID_STATIC,1,2,3,4\r\n";
        const MaskReading reading = readFile(kHead + line + "END\r\n");
        QCOMPARE(reading.encoding, TextEncoding::Windows1252);
        // The two bytes of é show as two characters, Ã and ©. The message quotes the line without
        // its leading blanks.
        QCOMPARE(warningsOf(reading),
                 QStringList{"6: this line holds UTF-8 text beside bytes that are no UTF-8, so the file is read as "
                             "Windows-1252: the line shows as \"LTEXT     \"Caf\u00C3\u00A9 und Gr\u00FC\u00DF"
                             "e\",ID_STATIC,1,2,3,4\" and is kept as it is in the file"});
        // The text looks wrong on screen, but each byte goes back as it came, so this warning
        // stands for no loss.
        QVERIFY(!reading.losesAnything());
        QCOMPARE(saved(reading), kHead + line + "END\r\n");
        QCOMPARE(itemLines(reading), line);
    }

    // Bytes that are no UTF-8 in a file marked as UTF-8 are lost, and the line says so.
    void brokenUtf8AfterTheMark()
    {
        // The mark settles the encoding as UTF-8, so there is no falling back to Windows-1252 as
        // in the test above. FF can never occur in UTF-8.
        const MaskReading reading = readFile("\xEF\xBB\xBF" + kHead + "  LTEXT \"a\xFF\",ID_STATIC,1,2,3,4\r\nEND\r\n");
        QCOMPARE(warningsOf(reading),
                 QStringList{"6: the file begins with the byte-order mark of UTF-8, but this line holds bytes that are "
                             "no UTF-8; they are read as U+FFFD"});
        // U+FFFD does not tell which byte it replaced, so a save cannot restore the FF.
        QVERIFY(reading.losesAnything());
        QCOMPARE(reading.items.at(0).text, QStringLiteral("a\uFFFD"));
    }
};

// The moc file is included below because a class with Q_OBJECT that is declared in a source file
// needs its generated code in the same translation unit.
KVF_TEST_MAIN(TestMaskReading)
#include "tst_maskreading.moc"
