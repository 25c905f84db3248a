// Layout files through the main window: the exact bytes the writer produces, what the reader
// makes of a file, the encodings, failures of reading and saving, .BAK copies, and the start
// with a file named on the command line.
#include "testenv.h"

#include "AppWindows.h"
#include "Surface.h"
#include "Errors.h"
#include "MRUFileList.h"
#include "TextFile.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Hidden and system entries count too, so a temporary file left behind under a dotted name shows
// up when two listings are compared. Sorting by name makes the lists comparable as they are.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The one set of reference bytes for both directions: the writer must produce them from
// buildExample(), and the reader must turn them into kExampleRead. It is read while the program's
// static objects are set up, and tests that alter it work on a copy.
const QByteArray kExample = contentOf(fixture(QStringLiteral("example.kvf")));

// The reader's starting point: a fresh, cleared window.
const QString kCleared = QStringLiteral("400x280; New KVF; MS Sans Serif 8; notes[]");

// Gives one item in a compact form with its geometry in pixels, not in the file's halved units. A
// label that the file places at 9,15,37,10 reads LTEXT(18,30,74,20,'Label').
QString describeItem(const ItemValues &item)
{
    const Geometry &g = item.geometry;
    // The item's text is filled in last. Each arg() replaces the lowest place marker still in the
    // string, so a text that itself contains something like %1 is not filled by a later number.
    const QString where = QStringLiteral("(%1,%2,%3,%4,'%5'").arg(g.left).arg(g.top).arg(g.width).arg(g.height).arg(item.text);
    switch (item.kind) {
    case ItemKind::Label: {
        // Any alignment other than centred or right counts as left, so LTEXT is the fallback here.
        const char *word = item.alignment == taCenter ? "CTEXT" : item.alignment == taRightJustify ? "RTEXT" : "LTEXT";
        return QLatin1String(word) + where + QLatin1Char(')');
    }
    case ItemKind::Field:
        // The ",ro" mark is the only trace of the read-only flag in the description, and only
        // fields carry it.
        return QStringLiteral("EDIT") + where + (item.readOnly ? QStringLiteral(",ro)") : QStringLiteral(")"));
    case ItemKind::Frame:
        return QStringLiteral("FRAME") + where + QLatin1Char(')');
    }
    // Reached only by a kind outside the three cases. The switch has no default, so that compilers
    // can warn when a new kind is added and not handled here.
    return QStringLiteral("?");
}

// The document as one line of text: size, caption, font, notes and the items in stacking order.
QString describe()
{
    // The size comes from the window's Width() and Height(), while caption and font come from the
    // document's form. Notes are joined with a bar, so notes[Address block|] means two notes, the
    // second one empty.
    QStringList parts{QStringLiteral("%1x%2").arg(frmMain->Width()).arg(frmMain->Height()), frmMain->document().form().caption,
                      QStringLiteral("%1 %2").arg(frmMain->document().form().fontName).arg(frmMain->document().form().fontSize),
                      QStringLiteral("notes[%1]").arg(frmMain->Notes().join(QLatin1Char('|')))};
    // The items follow the document's own order, so a reader that moved an item up or down the
    // stack would fail the comparison even with all values right.
    for (ItemId id : frmMain->document().order())
        parts << describeItem(frmMain->document().item(id));
    return parts.join(QStringLiteral("; "));
}

// The message of the program error a call raises, or an empty text.
template <class Call>
QString errorOf(Call call)
{
    // Only the program's own Exception is turned into text. Any other exception passes through and
    // fails the test as an unexpected one, instead of being taken for a message.
    try {
        call();
    } catch (const Exception &e) {
        return e.Message;
    }
    return {};
}

// Builds the document whose saved form is kExample. It expects windows that exist already and hold
// no items, because it adds to what is there and sets only size and notes, leaving caption and
// font at their defaults.
void buildExample()
{
    ChangeForm([](FormValues &form) {
        form.width = 400;
        form.height = 300;
        // The second note is empty on purpose of the comparison: it must survive as a line of its
        // own, which kExampleRead shows as the bar before the closing bracket.
        form.notes << QStringLiteral("Address block") << QString();
    });
    AddFrame(6, 6, 300, 150, QStringLiteral("Frame"));
    // The odd sizes matter. The file holds halves without a remainder, so 75 by 21 is written as
    // 37,10 and comes back as 74 by 20.
    AddLabel(18, 30, 75, 21, taLeftJustify, QStringLiteral("Label"));
    AddEdit(100, 30, 150, 21, QStringLiteral("STREET"), false);
    AddLabel(18, 60, 75, 21, taRightJustify, QStringLiteral("Label"));
    AddEdit(100, 60, 150, 21, QStringLiteral("CITY"), true);
}

// What reading kExample must give. It differs from buildExample() only in the odd sizes, which
// lose a pixel on the way: 75 becomes 74 and 21 becomes 20, while even values such as 150 return
// unchanged.
const QString kExampleRead =
    QStringLiteral("400x300; New KVF; MS Sans Serif 8; notes[Address block|]; FRAME(6,6,300,150,'Frame'); "
                   "LTEXT(18,30,74,20,'Label'); EDIT(100,30,150,20,'STREET'); RTEXT(18,60,74,20,'Label'); "
                   "EDIT(100,60,150,20,'CITY',ro)");

// Fails the given step of the file layer at its n-th run with err.
FileFaultHook failAt(FileStep failing, int occurrence, int err)
{
    // The counter is held by a shared pointer, so copies of the returned hook go on counting
    // together. With a counter stored by value, each copy would start its own count.
    auto count = std::make_shared<int>(0);
    // The count rises only for the wanted step, as the comparison before it cuts the expression
    // short. With occurrence 2 the first write gets 0, which means no fault, the second gets err,
    // and a third would get 0 again.
    return [=](FileStep step) { return step == failing && ++*count == occurrence ? err : 0; };
}

// Notes, for every box, whether the main window was on screen when the box came up.
class ScreenPrompt : public ScriptedPrompt
{
public:
    // One entry per box, in the order the boxes came up. The base class knows nothing of this
    // list, so init() has to clear it separately.
    QList<bool> mainOnScreen;

    int messageBox(QWidget *owner, const MessageRequest &request) override
    {
        // Noted before the base class answers, so that it shows the state at the moment the box
        // appears. A box may come up before the main window exists or has a native window, hence
        // the two null checks; isExposed() asks for a window really on screen, not merely one
        // marked visible.
        mainOnScreen << (frmMain && frmMain->windowHandle() && frmMain->windowHandle()->isExposed());
        return ScriptedPrompt::messageBox(owner, request);
    }
};

} // namespace

// Most tests go the same way: make the windows, fill the document by reading a file or by the Add
// functions, save or load through the file layer, then compare exact bytes or the line from
// describe(). File faults come from a hook that is set for one test and taken away in cleanup(),
// and m_prompt records the boxes. Only the start with a file shows the windows, since there the
// order of window and message is part of the check.
class TestLayoutFile : public QObject
{
    Q_OBJECT

    ScreenPrompt m_prompt; // in place of the user for the whole run

    // The windows as the program makes them, activated without being shown.
    void createWindows()
    {
        CreateForms(TestFormOptions());
        frmMain->FormActivate();
    }

    // Reads bytes into a cleared window as Open does; returns the error message, if any.
    QString readIntoClearedWindow(const QByteArray &bytes)
    {
        // The folder goes away with this object at the end of the call, so the file no longer
        // exists when the caller checks the document. The name read.kvf is fixed because reads()
        // looks for it when it strips the location from a message.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("read.kvf"));
        writeFile(path, bytes);
        // Cleared first, so that describe() afterwards shows kCleared plus what this file brought,
        // and nothing of an earlier state.
        frmMain->ClearKVF();
        return errorOf([&] { frmMain->LoadKVFFile(path); });
    }

private slots:
    void init()
    {
        // m_prompt outlives the single test. Without this, boxes and prepared answers of one test
        // would be counted in the next.
        m_prompt.clear();
        m_prompt.mainOnScreen.clear();
    }

    void cleanup()
    {
        // QtTest runs cleanup() also after a failed check, which leaves a test function early.
        // That is why windows and fault hook are removed here and not at the end of the tests: a
        // hook left in place would break file access in the tests that follow.
        DestroyTestForms();
        SetFileFaultHook({});
    }

    // ---- Writing ------------------------------------------------------------------------------

    void writesTheExample()
    {
        createWindows();
        buildExample();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.kvf"));
        SaveKVFFile(path);
        // Compared as raw bytes, so line ends, column spacing and the order of the lines are all
        // part of what the writer has to keep.
        QCOMPARE(contentOf(path), kExample);
    }

    void writesAnEmptySurface()
    {
        createWindows();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.kvf"));
        SaveKVFFile(path);
        // The default window of 400 by 280 pixels is written as 200,140. BEGIN and END are there
        // even with no items between them.
        QCOMPARE(contentOf(path), QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\n"
                                             "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                             "CAPTION \"New KVF\"\r\n"
                                             "FONT 8, \"MS Sans Serif\"\r\n"
                                             "BEGIN\r\n"
                                             "END\r\n"));
    }

    void writesTheEdgeCases()
    {
        createWindows();
        ChangeForm([](FormValues &form) {
            // Odd on purpose of the halving: 449 becomes 224 in the header, while the even 292
            // becomes 146.
            form.width = 449;
            form.height = 292;
            form.caption = QStringLiteral("Say \"hi\", then");
            form.fontName = QStringLiteral("Arial");
            form.fontSize = 10;
        });
        // Texts emptied afterwards (as a properties dialog may) are written empty.
        const auto emptyText = [](QWidget *item) {
            // EditItem() takes a whole set of values, so the present ones are fetched first and
            // only the text is changed. Place, size and alignment stay as they were.
            ItemValues values = ValuesOf(item);
            values.text.clear();
            frmMain->EditItem(ItemOf(item), values);
        };
        AddLabel(-3, 0, 75, 21, taCenter, QStringLiteral("x"));
        // NewestItem() refers to the item added last, so this must come directly after the Add
        // call it belongs to.
        emptyText(NewestItem());
        AddLabel(1, 1, 1, 1, taLeftJustify, QStringLiteral("deleted"));
        // The delete button acts on the selection, so the item must be selected first. The deleted
        // label must leave no line in the file.
        SelectItem(NewestItem());
        frmMain->tbtnDeleteClick();
        AddEdit(11, 11, 75, 21, QStringLiteral("x"), false);
        emptyText(NewestItem());
        AddLabel(5, 7, 9, 11, taLeftJustify, QStringLiteral("Street, No. \"1\""));
        // The frame is added last, yet its line must come first in the expected bytes, ahead of
        // the items that would otherwise lie beneath it.
        AddFrame(3, 3, 75, 21, QStringLiteral("a \"b\", c"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("edge.kvf"));
        SaveKVFFile(path);
        // Halving goes toward zero: -3 becomes -1, not -2. The last label's 5,7,9,11 becomes
        // 2,3,4,5. Quotes inside a text are written as they are, neither doubled nor escaped, and
        // an emptied field leaves nothing before its first comma.
        QCOMPARE(contentOf(path), QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 224, 146\r\n"
                                             "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n"
                                             "CAPTION \"Say \"hi\", then\"\r\n"
                                             "FONT 10, \"Arial\"\r\n"
                                             "BEGIN\r\n"
                                             "  GROUPBOX  \"a \"b\", c\",ID_STATIC,1,1,37,10\r\n"
                                             "  CTEXT     \"\",ID_STATIC,-1,0,37,10\r\n"
                                             "  EDITTEXT  ,5,5,37,10\r\n"
                                             "  LTEXT     \"Street, No. \"1\"\",ID_STATIC,2,3,4,5\r\n"
                                             "END\r\n"));
    }

    // ---- Reading ------------------------------------------------------------------------------

    void readsTheExampleBack()
    {
        createWindows();
        QCOMPARE(readIntoClearedWindow(kExample), QString());
        QCOMPARE(describe(), kExampleRead);
        // The reader leaves the document unsaved (each item creation does) and names no file.
        QVERIFY(!frmMain->Saved());
        // LoadKVFFile() alone leaves the name empty. When the program starts with a file, the name
        // is set as well, as startWithFile() checks.
        QVERIFY(frmMain->FileName().isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("again.kvf"));
        // A second save must give the same bytes, because only the first halving can lose a pixel:
        // 37 is read as 74, and 74 is written as 37 again.
        SaveKVFFile(path);
        QCOMPARE(contentOf(path), kExample);
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");
        const QString none;
        // The expected state for rows that only add items: the cleared form, then the items. Rows
        // that touch size, caption, font or notes spell out the whole line.
        const QString c = kCleared + QStringLiteral("; ");
        // replace() changes the array it is called on, so each of these rows works on its own copy
        // of the example.
        QTest::newRow("lone LF line ends") << QByteArray(kExample).replace("\r\n", "\n") << kExampleRead << none;
        QTest::newRow("lone CR line ends") << QByteArray(kExample).replace("\r\n", "\r") << kExampleRead << none;
        // The mark must not stick to the first word of the file. If it did, the header would be
        // missed and the height would stay at the cleared 280 instead of 300.
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF") + kExample << kExampleRead << none;
        // A comma inside the quotes does not separate values. Splitting there would put " No."
        // where a number or name is expected and shift the rest.
        QTest::newRow("comma in a label caption")
            << QByteArray("  LTEXT     \"Street, No.\",ID_STATIC,9,15,37,10\r\n") << c + "LTEXT(18,30,74,20,'Street, No.')" << none;
        QTest::newRow("comma in a frame caption")
            << QByteArray("  GROUPBOX  \"A, B\",ID_STATIC,1,2,3,4\r\n") << c + "FRAME(2,4,6,8,'A, B')" << none;
        QTest::newRow("inner quotes") << QByteArray("LTEXT \"say \"hi\"\",ID_STATIC,1,2,3,4")
                                      << c + "LTEXT(2,4,6,8,'say \"hi\"')" << none;
        // The x among the numbers is the trap: were this note taken for a dialog header, reading
        // it would raise an integer error instead of giving a note.
        QTest::newRow("DIALOG in a note") << QByteArray("// IDD DIALOG DISCARDABLE 0,0,x,4\r\n")
                                          << QStringLiteral("400x280; New KVF; MS Sans Serif 8; notes[IDD DIALOG DISCARDABLE 0,0,x,4]")
                                          << none;
        QTest::newRow("DIALOG in a label") << QByteArray("  LTEXT     \"DIALOG\",ID_STATIC,3,3,37,10\r\n")
                                           << c + "LTEXT(6,6,74,20,'DIALOG')" << none;
        QTest::newRow("DIALOG in the caption") << QByteArray("CAPTION \"Main DIALOG\"\r\n")
                                               << QStringLiteral("400x280; Main DIALOG; MS Sans Serif 8; notes[]") << none;
        // DIALOGEX counts as a header too, and DISCARDABLE may be absent: 200,100 gives 400 by 200
        // pixels.
        QTest::newRow("hand-written header") << QByteArray("IDD_ABOUT DIALOGEX 0, 0, 200, 100\r\n")
                                             << QStringLiteral("400x200; New KVF; MS Sans Serif 8; notes[]") << none;
        // Each dialog name begins with or contains a word that could open another kind of line,
        // such as FONT in FONTDLG. All four lines must be taken as headers, and the last one sets
        // the size: 130,90 gives 260 by 180.
        QTest::newRow("dialogs named after keywords")
            << QByteArray("FONTDLG DIALOG DISCARDABLE  0, 0, 100, 60\r\nCAPTION \"Font\"\r\nBEGIN\r\n"
                          "  LTEXT     \"Size\",ID_STATIC,3,3,37,10\r\nEND\r\n"
                          "CAPTIONBOX DIALOG DISCARDABLE  0, 0, 110, 70\r\nEDITTEXTDLG DIALOG 0, 0, 120, 80\r\n"
                          "XTEXTDLG DIALOG 0, 0, 130, 90\r\n")
            << QStringLiteral("260x180; Font; MS Sans Serif 8; notes[]; LTEXT(6,6,74,20,'Size')") << none;
        // Missing numbers are no error but take defaults, here 150 by 42 pixels. The size of the
        // cleared window is not kept in this case.
        QTest::newRow("header without numbers") << QByteArray("KVF_FORM DIALOG DISCARDABLE\r\n")
                                                << QStringLiteral("150x42; New KVF; MS Sans Serif 8; notes[]") << none;
        // A header with a size of zero or less is dropped as a whole and without an error: the
        // good height of 50 is not taken either, and the window stays at 400 by 280.
        QTest::newRow("header with zero width") << QByteArray("X DIALOG DISCARDABLE 0,0,0,50\r\n") << kCleared << none;
        QTest::newRow("header with negative height") << QByteArray("X DIALOG DISCARDABLE 0,0,50,-1\r\n") << kCleared << none;
        // A bare keyword still makes an item, with default text and size. A value missing at the
        // end of a line is thus different from one left blank between commas, which is an error in
        // the row "empty field".
        QTest::newRow("defaults") << QByteArray("LTEXT\r\nEDITTEXT\r\nGROUPBOX\r\n")
                                  << c + "LTEXT(0,0,150,42,'Label'); EDIT(0,0,150,42,'NAME'); FRAME(0,0,150,150,'Frame')" << none;
        // An empty caption written by the editor comes back empty; a field needs a name.
        QTest::newRow("empty captions stay, an empty field name gives NAME")
            << QByteArray("  LTEXT     \"\",ID_STATIC,1,1,1,1\r\n  EDITTEXT  ,1,1,1,1\r\n  GROUPBOX  \"\",ID_STATIC,1,1,1,1\r\n")
            << c + "LTEXT(2,2,2,2,''); EDIT(2,2,2,2,'NAME'); FRAME(2,2,2,2,'')" << none;
        // The reader leaves frames where the file has them, even above labels and fields. Moving
        // them to the bottom would change the stacking of a file merely by opening it.
        QTest::newRow("every item keeps the file's order")
            << QByteArray("LTEXT \"l\",x,1,1,1,1\r\nGROUPBOX \"a\",x,1,1,1,1\r\nGROUPBOX \"b\",x,1,1,1,1\r\n"
                          "EDITTEXT f,1,1,1,1\r\nGROUPBOX \"c\",x,1,1,1,1\r\n")
            << c + "LTEXT(2,2,2,2,'l'); FRAME(2,2,2,2,'a'); FRAME(2,2,2,2,'b'); EDIT(2,2,2,2,'f'); FRAME(2,2,2,2,'c')"
            << none;
        // The last values that fit: 1073741823 doubled is 2147483646, and -1073741824 doubled is
        // -2147483648, the smallest 32-bit number. The rows about values out of range go one step
        // or more beyond.
        QTest::newRow("places at the ends of what doubles in 32 bits")
            << QByteArray("LTEXT \"a\",x,1073741823,-1073741824,0,0\r\n")
            << c + "LTEXT(2147483646,-2147483648,0,0,'a')" << none;
        // Doubling alone, with no rounding to the raster: 3,5,7,9 gives 6,10,14,18. The second
        // line also shows that a small first letter, as in rTEXT, is still read as a label,
        // whereas a word wholly in small letters is ignored.
        QTest::newRow("values doubled, not snapped, signs kept")
            << QByteArray("CTEXT \"a\",x,3,5,7,9\r\nrTEXT \"b\",x,-3,-1,1,1\r\n")
            << c + "CTEXT(6,10,14,18,'a'); RTEXT(-6,-2,2,2,'b')" << none;
        // A field's text stands in the file without quotes, so quotes found there belong to the
        // text.
        QTest::newRow("field text keeps its quotes") << QByteArray("EDITTEXT  \"Q\",1,2,3,4,ES_READONLY")
                                                     << c + "EDIT(2,4,6,8,'\"Q\"',ro)" << none;
        // The flag counts only as the sixth value, directly after the four numbers. Here X takes
        // that place, so the field stays editable.
        QTest::newRow("read-only flag in a 7th field ignored") << QByteArray("EDITTEXT  Q,1,2,3,4,X,ES_READONLY")
                                                               << c + "EDIT(2,4,6,8,'Q')" << none;
        QTest::newRow("the last header, caption and font win")
            << QByteArray("X DIALOG DISCARDABLE 0,0,10,20\r\nCAPTION \"one\"\r\nFONT 9, \"A\"\r\n"
                          "X DIALOG DISCARDABLE 0,0,30,40\r\nCAPTION \"two\"\r\nFONT 12, \"Arial\"\r\n")
            << QStringLiteral("60x80; two; Arial 12; notes[]") << none;
        QTest::newRow("font size without face") << QByteArray("FONT 11\r\n")
                                                << QStringLiteral("400x280; New KVF; MS Sans Serif 11; notes[]") << none;
        // Blanks before the slashes are dropped, and so is one blank after them; the rest is kept.
        // So "//  b" gives " b" with one blank left, and "// c   " gives "c   " with its trailing
        // blanks.
        QTest::newRow("notes wherever they stand, to the line's end")
            << QByteArray("BEGIN\r\n//a\r\nEND\r\n//  b\r\n//\r\n   // c   \r\n")
            << QStringLiteral("400x280; New KVF; MS Sans Serif 8; notes[a| b||c   ]") << none;
        // The rest of the input is cut off at the control character, so the second caption must
        // not replace the first.
        QTest::newRow("Ctrl+Z ends the input") << QByteArray("CAPTION \"a\"\x1A\r\nCAPTION \"b\"\r\n")
                                               << QStringLiteral("400x280; a; MS Sans Serif 8; notes[]") << none;
        QTest::newRow("lower-case keywords ignored") << QByteArray("ltext \"a\",x,1,2,3,4\r\ncaption \"b\"\r\nstyle x\r\n")
                                                     << kCleared << none;
        // Reading stops at the faulty line. The caption and first label stay, while the label and
        // note after the error must not appear, and the faulty line itself leaves no half-made
        // item.
        QTest::newRow("error keeps what came before")
            << QByteArray("CAPTION \"x\"\r\nLTEXT \"a\",ID_STATIC,1,2,3,4\r\nLTEXT \"b\",ID_STATIC,z,2,3,4\r\n"
                          "LTEXT \"c\",ID_STATIC,1,2,3,4\r\n// late\r\n")
            << QStringLiteral("400x280; x; MS Sans Serif 8; notes[]; LTEXT(2,4,6,8,'a')")
            << QStringLiteral("'z' is not a valid integer value");
        QTest::newRow("empty field") << QByteArray("LTEXT \"a\",ID_STATIC,,1\r\n") << kCleared
                                     << QStringLiteral("'' is not a valid integer value");
        QTest::newRow("font size not a number") << QByteArray("FONT x, \"Arial\"\r\n") << kCleared
                                                << QStringLiteral("'x' is not a valid integer value");
        // The width of 50 is good, but the header is applied as a whole or not at all, so the
        // window keeps its cleared size.
        QTest::newRow("header height not a number") << QByteArray("X DIALOG DISCARDABLE 0,0,50,5y\r\n") << kCleared
                                                    << QStringLiteral("'5y' is not a valid integer value");
        // Without quotes around it, a field's text ends at the first comma. B then stands where
        // the left position is expected.
        QTest::newRow("comma in a field's text") << QByteArray("EDITTEXT  A,B,1,2,3,4\r\n") << kCleared
                                                 << QStringLiteral("'B' is not a valid integer value");
        // A value the editor cannot carry in pixels is an error at its line, never a silent change.
        const QString outOfRange =
            QStringLiteral("'%1' is out of range: a mask's positions and sizes lie between -1073741824 and 1073741823");
        QTest::newRow("label left beyond 32 bits in pixels") << QByteArray("LTEXT \"a\",x,2147483647,0,1,1\r\n")
                                                             << kCleared << outOfRange.arg(2147483647);
        // The lowest 32-bit number is written as a subtraction because 2147483648 alone does not
        // fit an int; with a minus sign put before it, the constant would have a wider type.
        QTest::newRow("field left at the 32-bit bottom") << QByteArray("EDITTEXT A,-2147483648,0,0,0\r\n")
                                                         << kCleared << outOfRange.arg(-2147483647 - 1);
        // One more than the largest value allowed: doubled it would be 2147483648, just past the
        // top of 32 bits.
        QTest::newRow("frame height just beyond") << QByteArray("GROUPBOX \"a\",x,0,0,1,1073741824\r\n")
                                                  << kCleared << outOfRange.arg(1073741824);
        QTest::newRow("header beyond 32 bits in pixels")
            << QByteArray("X DIALOG DISCARDABLE 0,0,2147483647,2147483647\r\n") << kCleared << outOfRange.arg(2147483647);
    }

    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, state);
        QFETCH(QString, error);
        createWindows();
        // The error names the line and the file it stopped at (see errorNamesLineAndFile).
        static const QRegularExpression located(QStringLiteral("^Line \\d+ of [^:]*/read\\.kvf: "));
        // Only the location is stripped, so the rows can hold the bare reason. A message without a
        // location would pass here as well; errorNamesLineAndFile() is the test that insists on
        // it.
        QCOMPARE(readIntoClearedWindow(file).remove(located), error);
        // Checked after an error too, since what a failed read leaves in the document is part of
        // the rule.
        QCOMPARE(describe(), state);
    }

    void errorNamesLineAndFile()
    {
        createWindows();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mask.kvf"));
        writeFile(path, "CAPTION \"x\"\r\n\r\nLTEXT \"b\",ID_STATIC,z,2,3,4\r\n");
        frmMain->ClearKVF();
        QCOMPARE(errorOf([&] { frmMain->LoadKVFFile(path); }),
                 QStringLiteral("Line 3 of %1: 'z' is not a valid integer value").arg(path));
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("step"); // -1: no injected fault
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing.kvf" << -1 << 0 << "File not found";
        QTest::newRow("missing folder") << "missing/x.kvf" << -1 << 0 << "Path not found";
        QTest::newRow("a folder") << "folder" << -1 << 0 << "File access denied";
        QTest::newRow("a named pipe") << "pipe.kvf" << -1 << 0 << "File access denied";
        QTest::newRow("a device") << "/dev/null" << -1 << 0 << "File access denied";
        // The fault is injected because file permissions would not stop a test run by root. The
        // file itself exists and is well formed, so nothing but the fault can make the read fail.
        QTest::newRow("no permission") << "file.kvf" << int(FileStep::Open) << EACCES << "File access denied";
        QTest::newRow("read error") << "file.kvf" << int(FileStep::Read) << EIO << "Disk read error";
        // An error number with no wording of its own is reported by its number.
        QTest::newRow("other error") << "file.kvf" << int(FileStep::Read) << EXDEV
                                     << QStringLiteral("I/O error %1").arg(EXDEV);
    }

    void readFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, step);
        QFETCH(int, err);
        QFETCH(QString, message);
        createWindows();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        writeFile(dir.filePath(QStringLiteral("file.kvf")), kExample);
        const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe.kvf")));
        // The pipe, the folder and the good file are made for each row, whichever one the row
        // reads.
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        // Set only after the files are prepared, with the fault on the step's first run.
        if (step >= 0)
            SetFileFaultHook(failAt(FileStep(step), 1, err));
        frmMain->ClearKVF();
        // A reader that waits for a writer of the pipe is set free after a while, so that the
        // wait shows as a failure, not as a test that never ends.
        std::atomic<bool> done{false};
        // The thread waits up to 300 times 10 ms, about three seconds, then opens the pipe for
        // writing. A reader stuck on it is released and sees the end of the input at the close.
        // With no reader the non-blocking open fails at once, so the thread cannot hang itself.
        std::thread writer([&] {
            for (int i = 0; i < 300 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        QElapsedTimer clock;
        clock.start();
        // QTemporaryDir::filePath() accepts relative names only, so the device's absolute path has
        // to bypass it.
        const QString path = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
        const QString raised = errorOf([&] { frmMain->LoadKVFFile(path); });
        const qint64 took = clock.elapsed();
        // The thread must be told to stop and joined before the first check below. A failing check
        // returns from the function, and destroying a thread that was not joined ends the whole
        // program.
        done = true;
        writer.join();
        QCOMPARE(raised, message);
        // The limit lies below the three seconds after which the thread frees a waiting reader, so
        // a read that had to be freed fails here even if its message is right.
        QVERIFY2(took < 2000, "the error is given at once");
        QCOMPARE(describe(), kCleared);
    }

    // ---- Saving -------------------------------------------------------------------------------

    void saveFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("step"); // -1: no injected fault
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("makeBak");
        QTest::addColumn<QString>("message");
        QTest::newRow("target is a folder") << "folder" << -1 << 0 << 0 << true << "File access denied";
        QTest::newRow("folder missing") << "missing/x.kvf" << -1 << 0 << 0 << true << "Path not found";
        // An existing file is then written in place (tst_savefaults); a new one cannot be made.
        QTest::newRow("temporary file refused, new file") << "new.kvf" << int(FileStep::CreateTemp) << 1 << EACCES << true
                                                          << "File access denied";
        // Unlike a refused temporary file, this case must not lead to writing the existing file in
        // place: the save fails and the old content stays.
        QTest::newRow("read-only file system") << "file.kvf" << int(FileStep::CreateTemp) << 1 << EROFS << false
                                               << "File access denied";
        QTest::newRow("disk full on the first write") << "file.kvf" << int(FileStep::Write) << 1 << ENOSPC << true
                                                      << "Disk write error";
        // The first write succeeds, so part of the new content is already out when the error
        // comes. The old file must still be whole.
        QTest::newRow("failure on a later write") << "file.kvf" << int(FileStep::Write) << 2 << EIO << false
                                                  << "Disk write error";
        QTest::newRow("flush fails") << "file.kvf" << int(FileStep::Flush) << 1 << EDQUOT << true << "Disk write error";
        // The fault hits the very last step, with all the content written. With backups on, no
        // .BAK may be left over from the attempt either.
        QTest::newRow("replacing fails, backup on") << "file.kvf" << int(FileStep::Commit) << 1 << EXDEV << true
                                                    << QStringLiteral("I/O error %1").arg(EXDEV);
        QTest::newRow("replacing fails, backup off") << "file.kvf" << int(FileStep::Commit) << 1 << EIO << false
                                                     << "Disk write error";
    }

    // A failed save leaves the previous file as it was, under its own name, and nothing else.
    void saveFailures()
    {
        QFETCH(QString, name);
        QFETCH(int, step);
        QFETCH(int, occurrence);
        QFETCH(int, err);
        QFETCH(bool, makeBak);
        QFETCH(QString, message);
        createWindows();
        buildExample();
        // More than one write's worth, so that a later write can fail.
        ChangeForm([](FormValues &form) { form.notes << QString(100000, QLatin1Char('n')); });
        // Set for each row, as a failed save must leave the same folder behind with backups on and
        // off.
        frmMain->MakeBAK = makeBak;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        writeFile(dir.filePath(QStringLiteral("file.kvf")), "OLD\r\n");
        // Taken after the preparations and before the save, so any difference later is the save's
        // doing, such as a temporary file or a backup left behind.
        const QStringList before = entriesOf(dir.path());
        if (step >= 0)
            SetFileFaultHook(failAt(FileStep(step), occurrence, err));
        QCOMPARE(errorOf([&] { SaveKVFFile(dir.filePath(name)); }), message);
        QCOMPARE(entriesOf(dir.path()), before);
        QCOMPARE(contentOf(dir.filePath(QStringLiteral("file.kvf"))), QByteArray("OLD\r\n"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
        // The folder that serves as a target in one row must stay a folder and stay empty; a
        // temporary file put inside it would be found here.
        QVERIFY(entriesOf(dir.filePath(QStringLiteral("folder"))).isEmpty());
    }

    void failedBackupIsNotReported()
    {
        createWindows();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.kvf"));
        writeFile(path, "OLD\r\n");
        SetFileFaultHook(failAt(FileStep::Backup, 1, EACCES));
        QCOMPARE(errorOf([&] { SaveKVFFile(path); }), QString());
        // A backup that fails must not cost the user the save: the new content is in place, no
        // error is raised, and no partial .BAK is left.
        QVERIFY(contentOf(path).startsWith("KVF_FORM DIALOG"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("file.kvf")});
    }

    void backupCopies()
    {
        createWindows();
        frmMain->MakeBAK = true;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.kvf"));
        const QString backup = path + QStringLiteral(".BAK");
        QByteArray versions[3];
        for (int i = 0; i < 3; ++i) {
            ChangeForm([i](FormValues &form) { form.caption = QStringLiteral("Version %1").arg(i); });
            SaveKVFFile(path);
            versions[i] = contentOf(path);
            // Makes sure the versions really differ. If they were all alike, comparing the backup
            // with the previous one would prove nothing.
            QVERIFY(versions[i].contains(QStringLiteral("CAPTION \"Version %1\"").arg(i).toLatin1()));
            if (i == 0)
                QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("form.kvf")});
            else
                QCOMPARE(contentOf(backup), versions[i - 1]);
        }
        // Only one generation is kept, and no temporary files remain beside the two.
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("form.kvf"), QStringLiteral("form.kvf.BAK")}));
    }

    void noBackupWhenOff()
    {
        createWindows();
        frmMain->MakeBAK = false;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.kvf"));
        writeFile(path, "OLD\r\n");
        // With backups off, an older backup must be left alone, neither refreshed nor deleted.
        writeFile(path + QStringLiteral(".BAK"), "OLDER\r\n");
        // A mode unlike the usual one for new files. As the save goes through a temporary file
        // that takes the old one's place, the permissions would be lost unless carried over.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        SaveKVFFile(path);
        QVERIFY(contentOf(path).startsWith("KVF_FORM DIALOG"));
        QCOMPARE(contentOf(path + QStringLiteral(".BAK")), QByteArray("OLDER\r\n"));
        QCOMPARE(entriesOf(dir.path()), (QStringList{QStringLiteral("form.kvf"), QStringLiteral("form.kvf.BAK")}));
        // The saved file keeps the permissions the file had.
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
        // The mask removes the file type bits that st_mode also holds, leaving the permissions
        // alone.
        QCOMPARE(int(info.st_mode & 07777), 0640);
    }

    void savesThroughALink()
    {
        createWindows();
        frmMain->MakeBAK = false;
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("real.kvf"));
        const QString link = dir.filePath(QStringLiteral("link.kvf"));
        writeFile(real, "OLD\r\n");
        QVERIFY(QFile::link(real, link));
        SaveKVFFile(link);
        // The link must still be a link and its target hold the new content. Putting a new file
        // under the link's own name would turn it into a plain file and leave the target old.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(contentOf(real).startsWith("KVF_FORM DIALOG"));
    }

    // ---- Encodings ----------------------------------------------------------------------------

    void encodingsRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("encoding");
        QTest::newRow("Windows-1252") << "umlauts-1252.kvf" << int(TextEncoding::Windows1252);
        QTest::newRow("UTF-8") << "umlauts-utf8.kvf" << int(TextEncoding::Utf8);
    }

    void encodingsRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(int, encoding);
        createWindows();
        const QByteArray original = contentOf(fixture(name));
        QCOMPARE(readIntoClearedWindow(original), QString());
        QCOMPARE(int(frmMain->editor().encoding()), encoding);
        // Both fixtures hold the same text in different bytes, so one expected line serves both
        // rows. The encoding has to be recognised from the bytes, since the copy that is read has
        // the same name each time.
        QCOMPARE(describe(), QStringLiteral("400x300; Größe; MS Sans Serif 8; notes[Änderung für Größe €]; "
                                            "LTEXT(18,30,74,20,'Straße'); EDIT(100,30,150,20,'MAß')"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.kvf"));
        SaveKVFFile(path);
        // Saving must keep the encoding the file came in; otherwise every accented letter in an
        // unchanged document would change its bytes.
        QCOMPARE(contentOf(path), original);
    }

    void encodingOfWrittenText_data()
    {
        QTest::addColumn<QString>("opened"); // a fixture read first, or a new document
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("captionLine");
        QTest::addColumn<QByteArray>("labelLine");
        // The literal is split after \xDF because a hexadecimal escape takes in all hex digits
        // that follow; written together, the e would become part of it.
        QTest::newRow("new, fits Windows-1252") << QString() << "Größe" << QByteArray("CAPTION \"Gr\xF6\xDF" "e\"\r\n")
                                                << QByteArray();
        QTest::newRow("new, does not fit") << QString() << "Ωmega ä" << QByteArray("CAPTION \"\xCE\xA9mega \xC3\xA4\"\r\n")
                                           << QByteArray();
        // One character that does not fit turns the whole file to UTF-8, not just its own line.
        // The label was not touched, yet its ß is now the two bytes C3 9F.
        QTest::newRow("Windows-1252 file, does not fit")
            << "umlauts-1252.kvf" << "Ω" << QByteArray("CAPTION \"\xCE\xA9\"\r\n")
            << QByteArray("  LTEXT     \"Stra\xC3\x9F" "e\",ID_STATIC,9,15,37,10\r\n");
        // There is no way back by itself: a UTF-8 file stays UTF-8 even when all its text would
        // fit Windows-1252.
        QTest::newRow("UTF-8 file, fits Windows-1252")
            << "umlauts-utf8.kvf" << "ä" << QByteArray("CAPTION \"\xC3\xA4\"\r\n")
            << QByteArray("  LTEXT     \"Stra\xC3\x9F" "e\",ID_STATIC,9,15,37,10\r\n");
    }

    void encodingOfWrittenText()
    {
        QFETCH(QString, opened);
        QFETCH(QString, caption);
        QFETCH(QByteArray, captionLine);
        QFETCH(QByteArray, labelLine);
        createWindows();
        frmMain->ClearKVF();
        if (!opened.isEmpty())
            frmMain->LoadKVFFile(fixture(opened));
        ChangeForm([&](FormValues &form) { form.caption = caption; });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.kvf"));
        SaveKVFFile(path);
        const QByteArray saved = contentOf(path);
        QVERIFY2(saved.contains(captionLine), saved.constData());
        QVERIFY2(saved.contains(labelLine), saved.constData());
    }

    void newDocumentStartsInWindows1252()
    {
        createWindows();
        frmMain->ClearKVF();
        frmMain->LoadKVFFile(fixture(QStringLiteral("umlauts-utf8.kvf")));
        // Confirms that the window has left its starting encoding. Without this step the last
        // check could pass even if ClearKVF() did not reset it.
        QCOMPARE(frmMain->editor().encoding(), TextEncoding::Utf8);
        frmMain->ClearKVF();
        QCOMPARE(frmMain->editor().encoding(), TextEncoding::Windows1252);
    }

    // ---- Start with a file ----------------------------------------------------------------------

    void startWithFile_data()
    {
        // In the arguments, %1 stands for a copy of the example in a folder with a blank in its
        // name, %2 for a malformed file, %3 for a file that does not exist.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no argument") << QStringList() << "" << "New KVF" << 0 << true << QStringList();
        QTest::newRow("blank argument") << QStringList{" \t "} << "" << "New KVF" << 0 << true << QStringList();
        // Blanks and tabs around the path are removed, but the one inside it, in the folder's
        // name, must stay.
        QTest::newRow("path with blanks around it") << QStringList{"  %1 \t"} << "%1" << "Example" << 5 << true
                                                    << QStringList();
        // The second argument names a missing file. If it were looked at, a box would come up and
        // the empty list of boxes would not match.
        QTest::newRow("later arguments ignored") << QStringList{"%1", "%3"} << "%1" << "Example" << 5 << true
                                                 << QStringList();
        QTest::newRow("missing file") << QStringList{"%3"} << "" << "New KVF" << 0 << true
                                      << QStringList{"File not found."};
        // The document keeps what was read before the faulty line, so it has a caption and one
        // item and counts as unsaved. It gets no file name, so the broken file is not taken as the
        // one being edited.
        QTest::newRow("malformed file") << QStringList{"%2"} << "" << "Broken" << 1 << false
                                        << QStringList{"Line 5 of %2: 'z' is not a valid integer value."};
    }

    void startWithFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fileName);
        QFETCH(QString, caption);
        QFETCH(int, items);
        QFETCH(bool, saved);
        QFETCH(QStringList, boxes);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("with blank")));
        const QString example = dir.filePath(QStringLiteral("with blank/example.kvf"));
        // The example's own caption is the same as that of a new document. With a different one,
        // the caption check can tell a loaded file from an empty start.
        writeFile(example, QByteArray(kExample).replace("CAPTION \"New KVF\"", "CAPTION \"Example\""));
        // The order must match the markers: the first path replaces %1, the second %2, the third
        // %3.
        const QString paths[] = {example, fixture(QStringLiteral("malformed.kvf")), dir.filePath(QStringLiteral("none.kvf"))};
        const auto expand = [&](QString &text) {
            // arg() fills the %1 inside "%%1" and leaves the first percent sign, so i = 0 gives
            // the marker "%1" itself, ready to be replaced by the path.
            for (int i = 0; i < 3; ++i)
                text.replace(QStringLiteral("%%1").arg(i + 1), paths[i]);
        };
        expand(fileName);
        for (QString &argument : arguments)
            expand(argument);

        QVERIFY(ShowTestForms(TestFormOptions(arguments)));
        QVERIFY(frmMain->tmrMain->isActive());
        QCOMPARE(frmMain->FileName(), fileName);
        QCOMPARE(frmMain->document().form().caption, caption);
        QCOMPARE(frmMain->Surface->itemWidgets().size(), items);
        QCOMPARE(frmMain->Saved(), saved);
        // The expected messages are expanded as well, since the one about a malformed file names
        // its full path.
        for (QString &box : boxes)
            expand(box);
        QCOMPARE(m_prompt.texts(), boxes);
        for (const MessageRequest &box : std::as_const(m_prompt.boxes)) {
            QCOMPARE(box.caption, QStringLiteral("KVF Editor"));
            QCOMPARE(box.icon, MsgIcon::Error);
        }
        // An error about the file stands over the main window, never alone.
        QCOMPARE(m_prompt.mainOnScreen, QList<bool>(boxes.size(), true));
        // The start completes in every case, and the recent-files list is not touched.
        QVERIFY(frmMain->tmrMain->isActive());
        QVERIFY(frmMain->MRUFileList->Items.isEmpty());
    }
};

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the code
// that moc generates for it has to be included after the class.
KVF_TEST_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
