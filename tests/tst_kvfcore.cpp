// The layout-file core: lines, classification, fields, quotes, numbers, the values of each
// line kind with their defaults, and the exact bytes of each written line.
#include "testenv.h"

#include "kvf/DialogValues.h"
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/MaskLines.h"
#include "kvf/Number.h"
#include "kvf/ScriptScanner.h"
#include "kvf/TextDecoding.h"

#include <QObject>
#include <QtTest>
#include <climits>
#include <functional>
#include <string_view>

// Checks the functions that read and write layout files, from raw bytes to the values of a line
// and back to text. Most tests come as a pair: a slot ending in _data fills a table, and the slot
// with the same name before that ending runs once for each row and fetches the columns by name and
// type. Small helpers turn string views, standard strings and errors into Qt values, so that
// QCOMPARE can print both sides. The tests share no state and can run alone or in any order.
// Expected texts are spelled out byte by byte, so a changed blank, quote or line end makes a row
// fail.
Q_DECLARE_METATYPE(kvf::LineKind)
Q_DECLARE_METATYPE(kvf::Encoding)

namespace {
// The messages that quote a long text.
enum class Quoting { MaskLine, Written, Word, String };
} // namespace
// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after it. It must also come before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(Quoting)

namespace {

// The bytes of a QByteArray as the core reads them (valid while the array lives unchanged).
std::string_view BytesView(const QByteArray &bytes)
{
    // The length goes along explicitly, so zero bytes inside the array stay part of the view. The
    // rows with NUL bytes and with UTF-16 depend on this.
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Encodes without a byte order mark, so that the rows built from it test the detection by content
// alone. It works on UTF-16 code units: a character outside the basic plane would come out as two
// units of two bytes.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (QChar c : text) {
        // U+4E1A, for example, splits into high 4E and low 1A, which is written as 1A 4E in
        // little-endian and 4E 1A in big-endian order.
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Copies the pieces, so the list no longer depends on the buffer the views point into, and
// QCOMPARE can compare and print it.
QByteArrayList listOf(const std::vector<std::string_view> &pieces)
{
    QByteArrayList list;
    // A piece is a slice of a longer text with no zero byte at its end, so its size must be given.
    for (std::string_view piece : pieces)
        list << QByteArray(piece.data(), static_cast<qsizetype>(piece.size()));
    return list;
}

QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// The message of the conversion error a call raises, or an empty text when it raises none.
QString conversionError(const std::function<void()> &call)
{
    // Only the conversion error is turned into a text. Another exception passes through and is not
    // mistaken for a wrong number.
    try {
        call();
    } catch (const kvf::ConvertError &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// A text as the message of quoting shows it.
std::string quotedBy(Quoting quoting, const std::string &text)
{
    // Shared by the two token cases. A word is quoted from its text and a string from its value,
    // so each case sets just the type and the one member it needs.
    kvf::rc::Token token;
    switch (quoting) {
    case Quoting::MaskLine: {
        // The four numbers fill x, y, width and height, so the text lands behind the height, where
        // the reader reports it in a notice instead of keeping it.
        const std::string mask = "X DIALOG 0, 0, 1, 1, " + text + "\r\n";
        kvf::MaskLineReader reader(mask, false);
        kvf::MaskLine line;
        // The lines themselves don't matter here. The loop only drives the reader to the end, so
        // that its notices have been gathered before they are read.
        while (reader.Next(line)) {
        }
        // The check for an empty list comes first because back() needs at least one element.
        // Without a notice the result is an empty text, which then fails the comparison in the
        // test.
        return reader.notices().empty() ? std::string() : reader.notices().back().message;
    }
    case Quoting::Written:
        return kvf::rc::ShortWritten(text);
    case Quoting::Word:
        token.type = kvf::rc::TokenType::Word;
        token.text = text;
        return kvf::rc::Describe(token);
    case Quoting::String:
        token.type = kvf::rc::TokenType::String;
        token.value = text;
        return kvf::rc::Describe(token);
    }
    // The cases above all return. This line only gives the function a result for a value outside
    // the enumeration.
    return {};
}

// Builds the expected message for a text that is no number. An empty field gives two single quotes
// with nothing between them.
QString notInteger(const char *text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text));
}

} // namespace

// Qt Test calls the private slots as tests in the order of their declaration. A slot whose name
// ends in _data is not a test itself, it supplies the rows for its partner, so the two names have
// to change together.
class TestKvfCore : public QObject
{
    Q_OBJECT

private slots:
    // The one decoder of masks and scripts: the encoding it finds and the text it makes.
    void decoding_data()
    {
        // The order of the columns is the order in which a row's values are streamed in, and their
        // types must match exactly. A QString streamed into a QByteArray column would stop the
        // test.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<kvf::Encoding>("encoding");
        QTest::addColumn<QByteArray>("text");
        using E = kvf::Encoding;
        QTest::newRow("ASCII") << QByteArray("A \"b\"\r\n") << E::Utf8 << QByteArray("A \"b\"\r\n");
        // The literal is split before the "e" because a hex escape takes in every hex digit that
        // follows: \x9Fe would be read as one number too large for a byte.
        QTest::newRow("UTF-8") << QByteArray("Stra\xC3\x9F" "e") << E::Utf8 << QByteArray("Stra\xC3\x9F" "e");
        QTest::newRow("four-byte form") << QByteArray("\xF0\x9F\x98\x80") << E::Utf8 << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFOrt") << E::Utf8WithMark << QByteArray("Ort");
        // The mark settles the encoding, so the invalid byte FF does not turn the text into
        // Windows-1252. It is replaced by U+FFFD, which is EF BF BD in UTF-8.
        QTest::newRow("mark, then a broken sequence")
            << QByteArray("\xEF\xBB\xBF" "a\xFF" "b") << E::Utf8WithMark << QByteArray("a\xEF\xBF\xBD" "b");
        // DF followed by "e" is no UTF-8 sequence, so the text falls back to Windows-1252. There
        // 80 is the euro sign and 93 and 94 are curly double quotes, unlike in Latin-1.
        QTest::newRow("Windows-1252") << QByteArray("Stra\xDF" "e \x80 \x93x\x94") << E::Windows1252
                                      << QByteArray("Stra\xC3\x9F" "e \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
        // Windows-1252 assigns no character to 81. The byte is kept as the control character
        // U+0081, so nothing is lost or replaced.
        QTest::newRow("1252, undefined byte") << QByteArray("\x81") << E::Windows1252 << QByteArray("\xC2\x81");
        QTest::newRow("stray continuation byte") << QByteArray("a\x80") << E::Windows1252 << QByteArray("a\xE2\x82\xAC");
        // C0 AF would be a two-byte form of the slash, which UTF-8 forbids because one byte is
        // enough. The decoder must reject it and read two Windows-1252 characters.
        QTest::newRow("overlong UTF-8 is 1252") << QByteArray("\xC0\xAF") << E::Windows1252 << QByteArray("\xC3\x80\xC2\xAF");
        // ED A0 80 has the shape of a three-byte sequence but would stand for U+D800, half of a
        // surrogate pair, which is not allowed in UTF-8.
        QTest::newRow("surrogate is 1252") << QByteArray("\xED\xA0\x80") << E::Windows1252
                                           << QByteArray("\xC3\xAD\xC2\xA0\xE2\x82\xAC");
        // The four bytes would give U+110000, one past the last code point, so a check of the lead
        // byte alone is not enough: F4 is valid with a smaller second byte.
        QTest::newRow("beyond U+10FFFF is 1252") << QByteArray("\xF4\x90\x80\x80") << E::Windows1252
                                                 << QByteArray("\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC");
        // The first two bytes of the euro sign without the third. A sequence that the end of the
        // text cuts off counts as invalid, not as a valid start.
        QTest::newRow("cut short is 1252") << QByteArray("\xE2\x82") << E::Windows1252 << QByteArray("\xC3\xA2\xE2\x80\x9A");
        // One invalid sequence decides for the whole text. The C3 A9 before it, valid by itself,
        // is then read as two Windows-1252 characters as well; the encodings are not mixed.
        QTest::newRow("UTF-8 beside 1252 is 1252") << QByteArray("Caf\xC3\xA9 Gr\xFC\xDF" "e") << E::Windows1252
                                                   << QByteArray("Caf\xC3\x83\xC2\xA9 Gr\xC3\xBC\xC3\x9F" "e");
        // The size is given because the literal holds zero bytes, at the first of which the array
        // would otherwise end: two bytes of mark and four characters of two bytes make 10.
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE" "A\0\xDF\0\r\0\n\0", 10) << E::Utf16LE
                                   << QByteArray("A\xC3\x9F\r\n");
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0A\0\xDF\x20\xAC", 8) << E::Utf16BE
                                   << QByteArray("A\xC3\x9F\xE2\x82\xAC");
        // The units are D83D and DE00. Together they make 10000 + 3D * 400 + 200 = 1F600 in hex,
        // one character of four bytes in UTF-8, not two of three bytes.
        QTest::newRow("UTF-16 surrogate pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << E::Utf16LE
                                               << QByteArray("\xF0\x9F\x98\x80");
        // D83D is followed by "A" instead of a low surrogate and becomes U+FFFD, while the "A"
        // itself is kept. The single byte "B" at the end is half a unit and becomes U+FFFD too.
        QTest::newRow("UTF-16 lone surrogate, odd byte")
            << QByteArray("\xFF\xFE\x3D\xD8" "A\0" "B", 7) << E::Utf16LE << QByteArray("\xEF\xBF\xBD" "A\xEF\xBF\xBD");
        // Without a mark the position of the zero bytes tells the order: here they stand at the
        // odd offsets, the high halves in little-endian. In the next row they stand at the even
        // offsets.
        QTest::newRow("UTF-16 LE without a mark") << QByteArray("A\0\xDF\0\r\0\n\0", 8) << E::Utf16LEWithoutMark
                                                  << QByteArray("A\xC3\x9F\r\n");
        QTest::newRow("UTF-16 BE without a mark") << QByteArray("\0A\0\xDF\x20\xAC", 6) << E::Utf16BEWithoutMark
                                                  << QByteArray("A\xC3\x9F\xE2\x82\xAC");
        QTest::newRow("one character, little-endian") << QByteArray("A\0", 2) << E::Utf16LEWithoutMark << QByteArray("A");
        const QString mask = QStringLiteral("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\nCAPTION \"Gr\u00FC\u00DFe\"\r\n");
        QTest::newRow("a mask, LE, no mark") << utf16(mask, false) << E::Utf16LEWithoutMark << mask.toUtf8();
        QTest::newRow("a mask, BE, no mark") << utf16(mask, true) << E::Utf16BEWithoutMark << mask.toUtf8();
        // The extra byte makes the length odd. That must not spoil the detection, and the half
        // character shows up as one U+FFFD at the end.
        QTest::newRow("odd length, LE, no mark") << utf16(mask, false) + "X" << E::Utf16LEWithoutMark
                                                 << mask.toUtf8() + "\xEF\xBF\xBD";
        // Letters of other scripts have no zero byte; the keywords, numbers and line ends still
        // tell, also where they are fewer than half of the characters.
        const QString greek = QStringLiteral("// \u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\r\n") + mask;
        QTest::newRow("LE, mostly Greek notes") << utf16(greek, false) << E::Utf16LEWithoutMark << greek.toUtf8();
        QString cjk = QStringLiteral("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\nBEGIN\r\n");
        // Each label has 29 characters whose two bytes are both other than zero, so only the ASCII
        // parts of the lines supply the zero bytes that give the encoding away.
        for (int i = 0; i < 12; ++i)
            cjk += QStringLiteral("  LTEXT     \"\u6F22\u5B57\u4EEE\u540D\u6587\u5B57\u5217\u3067\u3059\u306D\u6F22\u5B57\u4EEE\u540D\u6587\u5B57\u5217\u3067\u3059\u306D\u6F22\u5B57\u4EEE\u540D\u6587\u5B57\u5217\u3067\u3059\",ID_STATIC,1,%1,9,9\r\n").arg(i);
        cjk += QStringLiteral("END\r\n");
        QTest::newRow("BE, CJK labels, ASCII the smaller part") << utf16(cjk, true) << E::Utf16BEWithoutMark << cjk.toUtf8();
        // One zero byte among nine is too little for UTF-16. The text stays UTF-8 and keeps the
        // NUL as a character.
        QTest::newRow("a zero byte here and there is no UTF-16") << QByteArray("ab\0cdefgh", 9) << E::Utf8
                                                                 << QByteArray("ab\0cdefgh", 9);
        // Zero bytes stand at offsets 0, 4 and 6 as well as 1, 3 and 5. Neither byte order is
        // favoured, so the text is not taken for UTF-16.
        QTest::newRow("zero bytes on both places are no UTF-16")
            << QByteArray("\0\0a\0\0\0\0b", 8) << E::Utf8 << QByteArray("\0\0a\0\0\0\0b", 8);
        QTest::newRow("NUL bytes only") << QByteArray(1000, '\0') << E::Utf8 << QByteArray(1000, '\0');
        // Latin-1 writes the two umlaut letters of the caption as the single bytes FC and DF,
        // which are invalid as UTF-8 and lead to Windows-1252. The expected text may be made
        // through Latin-1 because the two encodings differ only from 80 to 9F, and no such byte
        // occurs.
        const QByteArray pairs = mask.toLatin1().replace("\r\n", QByteArray("\r\n\0\0\r\n", 6));
        QTest::newRow("NUL pairs between lines") << pairs << E::Windows1252 << QString::fromLatin1(pairs).toUtf8();
        // An array rather than a pointer, so that sizeof gives the full length across the NUL
        // bytes. The 1 taken off below is the terminating zero.
        static const char nulInLines[] = "CAPTION \"a\0b\"\r\nLTEXT \"x\0y\",ID_STATIC,1,2,3,4\r\n";
        const QByteArray few(nulInLines, sizeof nulInLines - 1);
        QTest::newRow("a few NUL bytes in lines") << few << E::Utf8 << few;
        QTest::newRow("empty") << QByteArray() << E::Utf8 << QByteArray();
    }

    void decoding()
    {
        // This local variable hides the helper function of the same name, which is why the result
        // below is converted with fromStdString directly.
        QFETCH(QByteArray, bytes);
        QFETCH(kvf::Encoding, encoding);
        QFETCH(QByteArray, text);
        QCOMPARE(kvf::DetectEncoding(BytesView(bytes)), encoding);
        // The conversion gets the expected encoding, not the detected one. Since QCOMPARE leaves
        // the test on a mismatch, this line runs only when both are equal.
        QCOMPARE(QByteArray::fromStdString(kvf::ToUtf8(BytesView(bytes), encoding)), text);
    }

    // A mask ends at its first Ctrl+Z: what follows does not decide its encoding; in UTF-16 a
    // character's byte 26 is no Ctrl+Z.
    void decodingOfAMaskEndsAtCtrlZ()
    {
        // FF occurs in no valid UTF-8 text. It stands behind the Ctrl+Z, so it counts only when
        // the text is read to its real end, as the second call does by default.
        const QByteArray utf8 = "Gr\xC3\xBC\xC3\x9F" "e\r\n\x1A\xFF";
        QCOMPARE(kvf::DetectEncoding(BytesView(utf8), kvf::TextEnd::CtrlZ), kvf::Encoding::Utf8);
        QCOMPARE(kvf::DetectEncoding(BytesView(utf8)), kvf::Encoding::Windows1252);
        const QByteArray cjk = utf16(QStringLiteral("LTEXT \"\u4E1A\"\r\n"), false);
        // Makes sure the sample does what it is for: U+4E1A is stored as 1A 4E, so a byte 26 is
        // really there. A search for that byte alone would cut the text in the middle of the
        // label.
        QVERIFY(cjk.contains('\x1A'));
        QCOMPARE(kvf::DetectEncoding(BytesView(cjk), kvf::TextEnd::CtrlZ), kvf::Encoding::Utf16LEWithoutMark);
    }

    // A text a message quotes is cut before a character, never inside one.
    void shortUtf8_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The limit counts bytes of the quoted text, not characters, and the three dots come on
        // top of it.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("no longer than the limit") << QByteArray("ab\xC3\xA4") << 4 << QByteArray("ab\xC3\xA4");
        QTest::newRow("ASCII") << QByteArray("abcdef") << 4 << QByteArray("abcd...");
        // The two-byte letter takes up bytes 4 and 5. A cut after 4 bytes would halve it, so the
        // cut moves back to 3.
        QTest::newRow("a character across the cut") << QByteArray("abc\xC3\xA4x") << 4 << QByteArray("abc...");
        QTest::newRow("a character ends at the cut") << QByteArray("ab\xC3\xA4x") << 4 << QByteArray("ab\xC3\xA4...");
        QTest::newRow("four bytes across the cut") << QByteArray("a\xF0\x9F\x98\x80" "b") << 4 << QByteArray("a...");
        // The first character needs 3 bytes and only 2 are allowed. The cut moves back to the
        // start and the dots stand alone.
        QTest::newRow("the first character beyond the limit") << QByteArray("\xE2\x82\xAC" "x") << 2 << QByteArray("...");
    }

    void shortUtf8()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, limit);
        QFETCH(QByteArray, shown);
        const std::string result = kvf::ShortUtf8(BytesView(text), size_t(limit));
        QCOMPARE(QByteArray::fromStdString(result), shown);
        QVERIFY(kvf::IsValidUtf8(result));
    }

    // Each message that quotes a long text cuts it so: a piece of a mask's line, a script's value
    // as written, a script's token.
    void quotedTextsAreCutBeforeACharacter_data()
    {
        QTest::addColumn<Quoting>("quoting");
        QTest::addColumn<int>("limit");
        // The text that the message itself puts around the quoted piece. It does not count towards
        // the limit.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("a piece of a mask's line")
            << Quoting::MaskLine << 60 << QStringLiteral("the values after the height are not kept: ") << QString();
        QTest::newRow("a value as written") << Quoting::Written << 40 << QString() << QString();
        QTest::newRow("a word of a script") << Quoting::Word << 40 << QStringLiteral("'") << QStringLiteral("'");
        QTest::newRow("a string of a script") << Quoting::String << 40 << QStringLiteral("\"") << QStringLiteral("\"");
    }

    void quotedTextsAreCutBeforeACharacter()
    {
        QFETCH(Quoting, quoting);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The limit falls between the two bytes of the "\u00E4".
        const std::string text = std::string(size_t(limit - 1), 'x') + "\xC3\xA4yz";
        // With a limit of 40 the text is 39 times "x", the two bytes of the umlaut and "yz", 43
        // bytes in all. The cut at 40 would split the umlaut, so 39 letters and the dots remain.
        const std::string shown = quotedBy(quoting, text);
        // Checked on the raw bytes, because QString::fromStdString replaces a broken sequence and
        // would blur what went wrong.
        QVERIFY(kvf::IsValidUtf8(shown));
        QCOMPARE(QString::fromStdString(shown), before + QString(limit - 1, QLatin1Char('x')) + "..." + after);
        // What fits is not cut.
        QCOMPARE(QString::fromStdString(quotedBy(quoting, "\xC3\xA4yz")), before + QStringLiteral("\u00E4yz") + after);
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb") << QByteArrayList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArrayList{"a", "b"};
        // Only CR followed by LF is one line end. Here LF ends "a" and CR ends an empty line, so
        // "b" is the third line.
        QTest::newRow("LF then CR is two ends") << QByteArray("a\n\rb") << QByteArrayList{"a", "", "b"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QByteArrayList{"a", "", "b"};
        // A line end closes a line and does not open another: two ends give two lines, not three.
        // For the same reason an empty input gives no line at all.
        QTest::newRow("blank line kept") << QByteArray("a\r\n\r\n") << QByteArrayList{"a", ""};
        QTest::newRow("no end on last line") << QByteArray("a") << QByteArrayList{"a"};
        QTest::newRow("empty") << QByteArray() << QByteArrayList{};
        // What stands before the Ctrl+Z is still delivered as a line, though no line end follows
        // it. In the next row nothing stands before it, and there is no line, not even an empty
        // one.
        QTest::newRow("Ctrl+Z mid line") << QByteArray("a\r\nb\x1A" "c\r\nd") << QByteArrayList{"a", "b"};
        QTest::newRow("Ctrl+Z first") << QByteArray("\x1A" "a") << QByteArrayList{};
        QTest::newRow("UTF-8 mark at the start skipped") << QByteArray("\xEF\xBB\xBF// a\r\nb") << QByteArrayList{"// a", "b"};
        // The three bytes are a mark only at the very start of the text. Further on they belong to
        // the line.
        QTest::newRow("UTF-8 mark later is text") << QByteArray("a\r\n\xEF\xBB\xBF" "b") << QByteArrayList{"a", "\xEF\xBB\xBF" "b"};
        QTest::newRow("NUL is text") << QByteArray("a\0b", 3) << QByteArrayList{QByteArray("a\0b", 3)};
    }

    void lines()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArrayList, lines);
        kvf::LineReader reader(BytesView(input));
        // The views are kept while the reader moves on and are copied only at the end. This works
        // as long as they point into the input, which outlives the loop, and not into a buffer
        // that the reader fills again for the next line.
        std::vector<std::string_view> read;
        std::string_view line;
        while (reader.Next(line))
            read.push_back(line);
        QCOMPARE(listOf(read), lines);
    }

    void longLineIsOneLine()
    {
        // A line of 8 MiB must come out whole. The short line after it shows that the reader goes
        // on at the right place and hasn't split the long one.
        const QByteArray input = QByteArray(8 * 1024 * 1024, 'x') + "\r\nEND";
        kvf::LineReader reader(BytesView(input));
        std::string_view line;
        QVERIFY(reader.Next(line));
        QCOMPARE(line.size(), size_t(8 * 1024 * 1024));
        QVERIFY(reader.Next(line));
        QCOMPARE(line, std::string_view("END"));
        QVERIFY(!reader.Next(line));
    }

    void classify_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<kvf::LineKind>("kind");
        using K = kvf::LineKind;
        QTest::newRow("note") << QByteArray("// Address block") << K::Comment;
        // The two slashes are tested before the word DIALOG; otherwise a header that was commented
        // out would become a real one. The rows with DIALOG inside a font, caption, label, field
        // or frame line pin the same order for those keywords.
        QTest::newRow("note with DIALOG") << QByteArray("//IDD DIALOG DISCARDABLE 0,0,1,1") << K::Comment;
        QTest::newRow("font") << QByteArray("FONT 8, \"MS Sans Serif\"") << K::Font;
        QTest::newRow("font before DIALOG") << QByteArray("FONT 8, \"DIALOG\"") << K::Font;
        QTest::newRow("caption with DIALOG") << QByteArray("CAPTION \"My DIALOG\"") << K::Caption;
        QTest::newRow("LTEXT") << QByteArray("LTEXT     \"Label\",ID_STATIC,9,15,37,10") << K::Label;
        QTest::newRow("label with DIALOG") << QByteArray("LTEXT     \"DIALOG\",ID_STATIC,3,3,37,10") << K::Label;
        // Whatever single letter stands before TEXT, the line is a label. The bare word TEXT
        // further down lacks that letter and is none.
        QTest::newRow("any ?TEXT") << QByteArray("zTEXT") << K::Label;
        QTest::newRow("lower-case c") << QByteArray("cTEXT \"a\"") << K::Label;
        QTest::newRow("EDITTEXT") << QByteArray("EDITTEXT  STREET,50,15,75,10") << K::Edit;
        QTest::newRow("edit with DIALOG") << QByteArray("EDITTEXT  DIALOG,1,2,3,4") << K::Edit;
        QTest::newRow("GROUPBOX") << QByteArray("GROUPBOX  \"Frame\",ID_STATIC,3,3,150,75") << K::Frame;
        QTest::newRow("frame with DIALOG") << QByteArray("GROUPBOX  \"DIALOG\",ID_STATIC,3,3,150,75") << K::Frame;
        QTest::newRow("header") << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150") << K::Header;
        QTest::newRow("DIALOGEX header") << QByteArray("IDD_ABOUT DIALOGEX 0, 0, 200, 100") << K::Header;
        // Comment is also the kind for lines that fit no other one: style, BEGIN, foreign controls
        // and keywords in the wrong case.
        QTest::newRow("style") << QByteArray("STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU") << K::Comment;
        QTest::newRow("BEGIN") << QByteArray("BEGIN") << K::Comment;
        QTest::newRow("lower-case keyword") << QByteArray("ltext \"a\",ID_STATIC,1,2,3,4") << K::Comment;
        QTest::newRow("lower-case dialog") << QByteArray("x dialog 0,0,1,1") << K::Comment;
        QTest::newRow("TEXT alone") << QByteArray("TEXT") << K::Comment;
        QTest::newRow("other control") << QByteArray("PUSHBUTTON \"OK\",IDOK,1,2,3,4") << K::Comment;
        // Dialog names that begin with a keyword are names, not keywords.
        QTest::newRow("dialog named FONTDLG") << QByteArray("FONTDLG DIALOG DISCARDABLE  0, 0, 200, 150") << K::Header;
        QTest::newRow("dialog named CAPTIONBOX") << QByteArray("CAPTIONBOX DIALOGEX 0, 0, 200, 150") << K::Header;
        QTest::newRow("dialog named EDITTEXTDLG") << QByteArray("EDITTEXTDLG DIALOG 0, 0, 200, 150") << K::Header;
        QTest::newRow("dialog named GROUPBOXES") << QByteArray("GROUPBOXES DIALOG 0, 0, 200, 150") << K::Header;
        QTest::newRow("dialog named XTEXTDLG") << QByteArray("XTEXTDLG DIALOG 0, 0, 200, 150") << K::Header;
        QTest::newRow("longer word, no DIALOG") << QByteArray("FONTS 8") << K::Comment;
        QTest::newRow("LTEXTX") << QByteArray("LTEXTX \"a\",ID_STATIC,1,2,3,4") << K::Comment;
        // What may end a keyword: a blank, a tab, a comma, a double quote, the end of the line.
        QTest::newRow("font, tab") << QByteArray("FONT\t8") << K::Font;
        QTest::newRow("font, comma") << QByteArray("FONT,8") << K::Font;
        QTest::newRow("caption, quote") << QByteArray("CAPTION\"x\"") << K::Caption;
        QTest::newRow("caption alone") << QByteArray("CAPTION") << K::Caption;
        QTest::newRow("label, tab") << QByteArray("RTEXT\t\"a\",ID_STATIC,1,2,3,4") << K::Label;
        QTest::newRow("label, quote") << QByteArray("CTEXT\"a\",ID_STATIC,1,2,3,4") << K::Label;
        QTest::newRow("field, comma") << QByteArray("EDITTEXT,1,2,3,4") << K::Edit;
        QTest::newRow("frame, quote") << QByteArray("GROUPBOX\"F\",ID_STATIC,1,2,3,4") << K::Frame;
        // An underscore does not end a keyword, so this is a longer word. As the line has no
        // DIALOG either, it is left as a comment.
        QTest::newRow("frame, other character") << QByteArray("GROUPBOX_2 \"F\",ID_STATIC,1,2,3,4") << K::Comment;
    }

    void classify()
    {
        QFETCH(QByteArray, line);
        QFETCH(kvf::LineKind, kind);
        QCOMPARE(kvf::Classify(BytesView(line)), kind);
    }

    void splitFields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QByteArrayList>("fields");
        QTest::newRow("empty") << QByteArray() << false << QByteArrayList{};
        QTest::newRow("one") << QByteArray("a") << false << QByteArrayList{"a"};
        QTest::newRow("trimmed") << QByteArray(" a ,\tb ") << false << QByteArrayList{"a", "b"};
        // A field ends with its comma, and nothing after the last comma means no further field. So
        // "a," has one field, "a,," has two and a lone comma has one empty field.
        QTest::newRow("comma at end") << QByteArray("a,") << false << QByteArrayList{"a"};
        QTest::newRow("two commas") << QByteArray("a,,b") << false << QByteArrayList{"a", "", "b"};
        QTest::newRow("two commas at end") << QByteArray("a,,") << false << QByteArrayList{"a", ""};
        QTest::newRow("comma alone") << QByteArray(",") << false << QByteArrayList{""};
        // The plain split ignores quotes. A caption that may hold commas therefore needs the other
        // function, which the rows marked true use.
        QTest::newRow("quotes do not protect") << QByteArray("\"x,y\",1") << false << QByteArrayList{"\"x", "y\"", "1"};
        QTest::newRow("caption with comma")
            << QByteArray("\"Street, No.\",ID_STATIC,9,15,37,10") << true
            << QByteArrayList{"\"Street, No.\"", "ID_STATIC", "9", "15", "37", "10"};
        // The caption runs to the last quote of the text. A quote followed by a comma is not
        // enough to end it, as that also occurs after "hi" inside the caption.
        QTest::newRow("caption with inner quotes")
            << QByteArray("\"say \"hi\", then\",ID_STATIC,1") << true
            << QByteArrayList{"\"say \"hi\", then\"", "ID_STATIC", "1"};
        // What stands between the closing quote and the next comma belongs to no field and is
        // dropped.
        QTest::newRow("caption, text before the comma dropped")
            << QByteArray("\"a\" b,ID,1") << true << QByteArrayList{"\"a\"", "ID", "1"};
        QTest::newRow("caption alone") << QByteArray("\"a,b\"") << true << QByteArrayList{"\"a,b\""};
        QTest::newRow("caption, comma at end") << QByteArray("\"a\",") << true << QByteArrayList{"\"a\""};
        QTest::newRow("caption empty") << QByteArray("\"\",ID,1") << true << QByteArrayList{"\"\"", "ID", "1"};
        // The only quote is the opening one, so there is no closed caption. The text is split at
        // its commas like any other, and the quote stays in the first field.
        QTest::newRow("caption unclosed") << QByteArray("\"a,b") << true << QByteArrayList{"\"a", "b"};
        QTest::newRow("caption unquoted") << QByteArray("a,b") << true << QByteArrayList{"a", "b"};
        QTest::newRow("caption single quote") << QByteArray("\"") << true << QByteArrayList{"\""};
    }

    void splitFields()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, caption);
        QFETCH(QByteArrayList, fields);
        const auto split = caption ? kvf::SplitCaptionFields(BytesView(text)) : kvf::SplitFields(BytesView(text));
        QCOMPARE(listOf(split), fields);
    }

    void splitFieldsStopsAtMaximum()
    {
        // Fields past the maximum are dropped and not joined to the last one. In the next line the
        // whole caption counts as one field of the three.
        QCOMPARE(listOf(kvf::SplitFields("1,2,3,4,5", 2)), (QByteArrayList{"1", "2"}));
        QCOMPARE(listOf(kvf::SplitCaptionFields("\"a,b\",2,3,4", 3)), (QByteArrayList{"\"a,b\"", "2", "3"}));
    }

    void stripQuotes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stripped");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // A single quote is both first and last character. It is removed once, and the result is
        // empty.
        QTest::newRow("one quote") << QByteArray("\"") << QByteArray();
        QTest::newRow("two quotes") << QByteArray("\"\"") << QByteArray();
        QTest::newRow("quoted") << QByteArray("\"abc\"") << QByteArray("abc");
        QTest::newRow("opening only") << QByteArray("\"abc") << QByteArray("abc");
        QTest::newRow("closing only") << QByteArray("abc\"") << QByteArray("abc");
        QTest::newRow("inner quote kept") << QByteArray("\"a\"b\"") << QByteArray("a\"b");
        // At most one quote goes from each end, so the middle one of three remains.
        QTest::newRow("three quotes") << QByteArray("\"\"\"") << QByteArray("\"");
    }

    void stripQuotes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stripped);
        const std::string_view result = kvf::StripQuotes(BytesView(text));
        QCOMPARE(QByteArray(result.data(), static_cast<qsizetype>(result.size())), stripped);
    }

    void numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << QByteArray("0") << true << 0;
        QTest::newRow("negative") << QByteArray("-3") << true << -3;
        QTest::newRow("plus") << QByteArray("+7") << true << 7;
        QTest::newRow("leading blanks") << QByteArray(" \t12") << true << 12;
        QTest::newRow("largest") << QByteArray("2147483647") << true << INT_MAX;
        QTest::newRow("smallest") << QByteArray("-2147483648") << true << INT_MIN;
        QTest::newRow("dollar hex") << QByteArray("$FF") << true << 255;
        QTest::newRow("x hex") << QByteArray("xff") << true << 255;
        QTest::newRow("0X hex") << QByteArray("0X10") << true << 16;
        // Hex digits describe the 32 bits of the number, so eight of them may set the sign:
        // FFFFFFFF is -1. A decimal number has to fit the signed range, and 2147483648 is already
        // too large.
        QTest::newRow("hex pattern") << QByteArray("$FFFFFFFF") << true << -1;
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("blank") << QByteArray(" ") << false << 0;
        // Blanks are accepted before a number but not after it. Lines with blanks around their
        // numbers can be read only because the split trims the fields first.
        QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
        QTest::newRow("too large") << QByteArray("2147483648") << false << 0;
        QTest::newRow("nine hex digits") << QByteArray("$123456789") << false << 0;
        QTest::newRow("hex without digits") << QByteArray("0x") << false << 0;
        QTest::newRow("sign alone") << QByteArray("-") << false << 0;
        QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
        QTest::newRow("word") << QByteArray("ID_STATIC") << false << 0;
    }

    void numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int32_t> read = kvf::TryStrToInt(BytesView(text));
        QCOMPARE(read.has_value(), valid);
        // The value column of an invalid row is a filler. It is not compared, and the optional is
        // not dereferenced when it is empty.
        if (valid)
            QCOMPARE(*read, value);
        // The raising function must accept and reject the same texts as the one above. Its message
        // quotes the text unchanged, also with a trailing blank.
        const QString error = conversionError([&] { kvf::StrToInt(BytesView(text)); });
        QCOMPARE(error, valid ? QString() : QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text)));
    }

    void units()
    {
        // Halving drops the fraction towards zero: 75 gives 37, and -3 below gives -1. A shift to
        // the right would round down and give -2.
        QCOMPARE(kvf::ToUnits(75), 37);
        QCOMPARE(kvf::ToUnits(21), 10);
        QCOMPARE(kvf::ToUnits(0), 0);
        QCOMPARE(kvf::ToUnits(-3), -1);
        QCOMPARE(kvf::ToUnits(449), 224);
        // Doubling does not bring back an odd number of pixels: 75 becomes 37 units and then 74
        // pixels.
        QCOMPARE(kvf::ToPixels(37), 74);
        QCOMPARE(kvf::ToPixels(-1), -2);
        // Doubling wraps around in 32 bits instead of overflowing.
        QCOMPARE(kvf::ToPixels(0x40000000), INT_MIN);
        // Twice INT_MAX is FFFFFFFE in 32 bits, which reads as -2.
        QCOMPARE(kvf::ToPixels(INT_MAX), -2);
    }

    void parseItems_data()
    {
        // extra: the alignment of a label (0 left, 1 right, 2 centre), 1 for a read-only field.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("text");
        // Left, top, width and height in this order. Rows that expect an error leave the list
        // empty, since nothing but the message is compared for them.
        QTest::addColumn<QList<int>>("box");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("error");
        const QString none;
        QTest::newRow("label") << QByteArray("LTEXT     \"Label\",ID_STATIC,9,15,37,10") << QByteArray("Label")
                               << QList<int>{9, 15, 37, 10} << 0 << none;
        QTest::newRow("label centred") << QByteArray("CTEXT \"a\",x,1,2,3,4") << QByteArray("a")
                                       << QList<int>{1, 2, 3, 4} << 2 << none;
        QTest::newRow("label right, lower case") << QByteArray("rTEXT \"a\",x,1,2,3,4") << QByteArray("a")
                                                 << QList<int>{1, 2, 3, 4} << 1 << none;
        // Missing values take defaults: position 0, 0 and size 75 by 21. A frame has 75 by 75
        // instead, as the row for a bare GROUPBOX shows.
        QTest::newRow("label alone") << QByteArray("LTEXT") << QByteArray() << QList<int>{0, 0, 75, 21} << 0 << none;
        // Values can be missing only from the end. The 5 is taken as the left edge, and top, width
        // and height keep their defaults.
        QTest::newRow("label, left only") << QByteArray("LTEXT \"a\",x,5") << QByteArray("a")
                                          << QList<int>{5, 0, 75, 21} << 0 << none;
        QTest::newRow("label, comma in caption") << QByteArray("LTEXT     \"Street, No.\",ID_STATIC,9,15,37,10")
                                                 << QByteArray("Street, No.") << QList<int>{9, 15, 37, 10} << 0 << none;
        QTest::newRow("label, inner quotes") << QByteArray("LTEXT \"say \"hi\"\",ID_STATIC,1,2,3,4")
                                             << QByteArray("say \"hi\"") << QList<int>{1, 2, 3, 4} << 0 << none;
        QTest::newRow("label, hex and blanks") << QByteArray("LTEXT \"a\",ID_STATIC, $10 , 0x2,3,4,junk")
                                               << QByteArray("a") << QList<int>{16, 2, 3, 4} << 0 << none;
        QTest::newRow("label, bad left") << QByteArray("LTEXT a,b,c,1") << QByteArray() << QList<int>{} << 0
                                         << notInteger("c");
        QTest::newRow("label, bad height") << QByteArray("LTEXT \"a\",b,1,2,3,4x") << QByteArray() << QList<int>{}
                                           << 0 << notInteger("4x");
        // An empty field between two commas is present and not missing. It is read as a number and
        // raises the error instead of giving the default.
        QTest::newRow("label, empty field") << QByteArray("LTEXT \"a\",ID_STATIC,,1") << QByteArray() << QList<int>{}
                                            << 0 << notInteger("");
        QTest::newRow("field") << QByteArray("EDITTEXT  STREET,50,15,75,10") << QByteArray("STREET")
                               << QList<int>{50, 15, 75, 10} << 0 << none;
        QTest::newRow("field read-only") << QByteArray("EDITTEXT  CITY,50,30,75,10,ES_READONLY") << QByteArray("CITY")
                                         << QList<int>{50, 30, 75, 10} << 1 << none;
        // The sixth field is searched for the flag, so it may stand among other styles. In the
        // next row it stands in a seventh field, which is not read.
        QTest::newRow("field, flag among others") << QByteArray("EDITTEXT  A,1,2,3,4,WS_TABSTOP | ES_READONLY")
                                                  << QByteArray("A") << QList<int>{1, 2, 3, 4} << 1 << none;
        QTest::newRow("field, flag in 7th field") << QByteArray("EDITTEXT  A,1,2,3,4,WS_TABSTOP,ES_READONLY")
                                                  << QByteArray("A") << QList<int>{1, 2, 3, 4} << 0 << none;
        QTest::newRow("field alone") << QByteArray("EDITTEXT") << QByteArray() << QList<int>{0, 0, 75, 21} << 0 << none;
        // Unlike a caption, the text of a field is taken as it stands, with its quotes.
        QTest::newRow("field keeps quotes") << QByteArray("EDITTEXT  \"Q\",1,2,3,4") << QByteArray("\"Q\"")
                                            << QList<int>{1, 2, 3, 4} << 0 << none;
        // The text of a field is not protected from the split. "A" becomes the text, and "B" is
        // then read as the left edge and fails.
        QTest::newRow("field, comma in text") << QByteArray("EDITTEXT  A,B,1,2,3") << QByteArray() << QList<int>{}
                                              << 0 << notInteger("B");
        QTest::newRow("frame") << QByteArray("GROUPBOX  \"Frame\",ID_STATIC,3,3,150,75") << QByteArray("Frame")
                               << QList<int>{3, 3, 150, 75} << 0 << none;
        QTest::newRow("frame alone") << QByteArray("GROUPBOX") << QByteArray() << QList<int>{0, 0, 75, 75} << 0 << none;
        QTest::newRow("frame, comma in caption") << QByteArray("GROUPBOX  \"Name, first\",ID_STATIC,1,2,3,4")
                                                 << QByteArray("Name, first") << QList<int>{1, 2, 3, 4} << 0 << none;
        QTest::newRow("frame, bad width") << QByteArray("GROUPBOX  \"a\",ID_STATIC,1,2,x") << QByteArray()
                                          << QList<int>{} << 0 << notInteger("x");
    }

    void parseItems()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, box);
        QFETCH(int, extra);
        QFETCH(QString, error);
        // These live outside the lambda, so that the comparisons at the end can see them. When an
        // error is raised they hold nothing useful.
        std::string readText;
        kvf::Box readBox;
        int readExtra = 0;
        const QString raised = conversionError([&] {
            // The parser is chosen by the line's own kind, as found by Classify, so a wrong
            // classification makes the row fail here too.
            switch (kvf::Classify(BytesView(line))) {
            case kvf::LineKind::Label: {
                const kvf::LabelItem label = kvf::ParseLabel(BytesView(line));
                readText = label.caption;
                readBox = label.box;
                // The cast ties the numbers in the table to the order of the enumerators.
                // Reordering them would make these rows fail.
                readExtra = static_cast<int>(label.alignment);
                break;
            }
            case kvf::LineKind::Edit: {
                const kvf::EditItem edit = kvf::ParseEdit(BytesView(line));
                readText = edit.text;
                readBox = edit.box;
                readExtra = edit.readOnly;
                break;
            }
            case kvf::LineKind::Frame: {
                const kvf::FrameItem frame = kvf::ParseFrame(BytesView(line));
                readText = frame.caption;
                readBox = frame.box;
                break;
            }
            default:
                // QFAIL returns from the lambda only. The failure is recorded at that point, and
                // the code after the call still runs.
                QFAIL("not an item line");
            }
        });
        // Works both ways: a row without an expected error fails when one is raised, and a row
        // with one fails when none is raised.
        QCOMPARE(raised, error);
        if (!error.isEmpty())
            return;
        QCOMPARE(bytes(readText), text);
        QCOMPARE((QList<int>{readBox.left, readBox.top, readBox.width, readBox.height}), box);
        QCOMPARE(readExtra, extra);
    }

    void parseHeader_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("error");
        QTest::newRow("written") << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150") << 200 << 150 << QString();
        QTest::newRow("without DISCARDABLE") << QByteArray("KVF_FORM DIALOG 0, 0, 200, 150") << 200 << 150 << QString();
        QTest::newRow("DIALOGEX") << QByteArray("IDD_ABOUT DIALOGEX 0, 0, 200, 100") << 200 << 100 << QString();
        // A header without numbers gets the default size of 75 by 21, the same as a label or a
        // field.
        QTest::newRow("no numbers") << QByteArray("KVF_FORM DIALOG DISCARDABLE") << 75 << 21 << QString();
        // One byte after DISCARDABLE is skipped whatever it is, here the first 9. The rest,
        // ",9,5,6", splits into an empty field, 9, 5 and 6, and the third and fourth give the
        // size.
        QTest::newRow("byte after the word passed over") << QByteArray("X DIALOG DISCARDABLE9,9,5,6") << 5 << 6 << QString();
        QTest::newRow("hex") << QByteArray("X DIALOG DISCARDABLE 0,0,$10,0x8") << 16 << 8 << QString();
        // The first two fields are passed over without being converted, so letters there raise no
        // error.
        QTest::newRow("x and y not read") << QByteArray("X DIALOG DISCARDABLE a,b,1,2") << 1 << 2 << QString();
        // The function looks for the word DIALOG and does not check the kind of line. After the
        // word it skips the quote and splits ",ID_STATIC,3,3,37,10", whose third and fourth fields
        // are both 3. The caller has to classify the line first.
        QTest::newRow("label line by the header rule") << QByteArray("LTEXT     \"DIALOG\",ID_STATIC,3,3,37,10") << 3
                                                       << 3 << QString();
        // The width is converted before the height, so with both wrong the message names the
        // width.
        QTest::newRow("bad width") << QByteArray("X DIALOG DISCARDABLE 1,2,x,y") << 0 << 0 << notInteger("x");
        QTest::newRow("bad height") << QByteArray("X DIALOG DISCARDABLE 1,2,3,y") << 0 << 0 << notInteger("y");
    }

    void parseHeader()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, error);
        kvf::DialogSize size;
        // If the call raises an error, the assignment does not happen. The size is compared only
        // for rows that expect no error.
        QCOMPARE(conversionError([&] { size = kvf::ParseHeader(BytesView(line)); }), error);
        if (error.isEmpty()) {
            QCOMPARE(size.width, width);
            QCOMPARE(size.height, height);
        }
    }

    void parseFont_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("points"); // -1: no size
        QTest::addColumn<QByteArray>("face");
        QTest::addColumn<QString>("error");
        QTest::newRow("written") << QByteArray("FONT 8, \"MS Sans Serif\"") << 8 << QByteArray("MS Sans Serif") << QString();
        QTest::newRow("size only") << QByteArray("FONT 10") << 10 << QByteArray() << QString();
        // A missing size is reported as missing and not as a default. Whoever uses the result has
        // to supply one.
        QTest::newRow("nothing") << QByteArray("FONT") << -1 << QByteArray() << QString();
        QTest::newRow("unquoted face") << QByteArray("FONT 9, Arial") << 9 << QByteArray("Arial") << QString();
        // The weight and the other fields after the face are ignored.
        QTest::newRow("more fields") << QByteArray("FONT 9, \"A\", 700, 0") << 9 << QByteArray("A") << QString();
        QTest::newRow("bad size") << QByteArray("FONT x, \"A\"") << 0 << QByteArray() << notInteger("x");
    }

    void parseFont()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, points);
        QFETCH(QByteArray, face);
        QFETCH(QString, error);
        kvf::FontSpec font;
        QCOMPARE(conversionError([&] { font = kvf::ParseFont(BytesView(line)); }), error);
        if (error.isEmpty()) {
            // The table has no column type for a missing number, so -1 takes its place. No row
            // uses -1 as a real size.
            QCOMPARE(font.points.value_or(-1), points);
            QCOMPARE(bytes(font.face), face);
        }
    }

    void parseCaptionAndNote_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isNote");
        QTest::newRow("caption") << QByteArray("CAPTION \"New KVF\"") << QByteArray("New KVF") << false;
        // A caption line is not split at commas. The whole rest of the line is the caption, and
        // only the outer pair of quotes is removed.
        QTest::newRow("caption not split") << QByteArray("CAPTION \"a, \"b\" DIALOG\"") << QByteArray("a, \"b\" DIALOG") << false;
        QTest::newRow("caption alone") << QByteArray("CAPTION") << QByteArray() << false;
        QTest::newRow("note") << QByteArray("// Address block") << QByteArray("Address block") << true;
        QTest::newRow("note without blank") << QByteArray("//text") << QByteArray("text") << true;
        // Exactly one blank after the slashes is dropped, the one that the writer puts there.
        // Further blanks belong to the note and survive reading and writing.
        QTest::newRow("note, two blanks") << QByteArray("//  two") << QByteArray(" two") << true;
        QTest::newRow("empty note") << QByteArray("//") << QByteArray() << true;
    }

    void parseCaptionAndNote()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, text);
        QFETCH(bool, isNote);
        if (isNote) {
            const std::optional<std::string_view> note = kvf::ParseNote(BytesView(line));
            // The result must hold a value before it is dereferenced. An empty note is a value
            // too, namely an empty text.
            QVERIFY(note);
            QCOMPARE(QByteArray(note->data(), static_cast<qsizetype>(note->size())), text);
        } else {
            QCOMPARE(bytes(kvf::ParseCaption(BytesView(line))), text);
        }
    }

    void otherLinesAreNoNotes()
    {
        // For other lines the result has no value at all, which keeps them apart from "//", an
        // empty note. A single slash does not make a note.
        QVERIFY(!kvf::ParseNote("BEGIN"));
        QVERIFY(!kvf::ParseNote("/ x"));
    }

    // Only the first 1000 bytes of an item line's argument text count.
    void argumentLimit()
    {
        // " \"" + 992 letters + "\",ID,7" fills the 1000 bytes after "LTEXT"; ",8" lies beyond.
        const std::string line = "LTEXT \"" + std::string(992, 'a') + "\",ID,7,8";
        const kvf::LabelItem label = kvf::ParseLabel(line);
        QCOMPARE(label.caption, std::string(992, 'a'));
        QCOMPARE(label.box.left, 7);
        // The 8 lies past the limit, so the top edge counts as missing and gets the default 0.
        QCOMPARE(label.box.top, 0);

        // The blanks push the flag far past the limit. The fifth field is then a 4 followed by
        // blanks, which the split trims, so the height is still read while the flag is not seen.
        const std::string huge = "EDITTEXT  A,1,2,3,4" + std::string(20 * 1024 * 1024, ' ') + ",ES_READONLY";
        const kvf::EditItem edit = kvf::ParseEdit(huge);
        QCOMPARE(edit.box.height, 4);
        QVERIFY(!edit.readOnly);
    }

    void formatItems_data()
    {
        // The lines are already written while the table is being filled. The test slot only
        // compares two byte arrays.
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("expected");
        // Item lines begin with two blanks, and the keyword is padded to ten characters: LTEXT
        // gets five blanks, EDITTEXT and GROUPBOX get two.
        QTest::newRow("left label") << bytes(kvf::FormatLabelLine({kvf::Alignment::Left, "Label", {9, 15, 37, 10}}))
                                    << QByteArray("  LTEXT     \"Label\",ID_STATIC,9,15,37,10\r\n");
        QTest::newRow("centred label, empty") << bytes(kvf::FormatLabelLine({kvf::Alignment::Center, "", {0, 0, 1, 1}}))
                                              << QByteArray("  CTEXT     \"\",ID_STATIC,0,0,1,1\r\n");
        // Quotes and commas inside the caption are written as they are, without any escape.
        // Reading still works because a caption runs to the last quote of the line. Negative
        // positions are allowed.
        QTest::newRow("right label, quotes and commas")
            << bytes(kvf::FormatLabelLine({kvf::Alignment::Right, "a \"b\", c", {-1, 0, 37, 10}}))
            << QByteArray("  RTEXT     \"a \"b\", c\",ID_STATIC,-1,0,37,10\r\n");
        QTest::newRow("field") << bytes(kvf::FormatEditLine({"STREET", {50, 15, 75, 10}, false}))
                               << QByteArray("  EDITTEXT  STREET,50,15,75,10\r\n");
        // The flag is written as the sixth field, which is where ParseEdit looks for it. A field
        // that can be edited ends after its height, without a comma.
        QTest::newRow("read-only field") << bytes(kvf::FormatEditLine({"CITY", {50, 30, 75, 10}, true}))
                                         << QByteArray("  EDITTEXT  CITY,50,30,75,10,ES_READONLY\r\n");
        // The comma stays even when the text is empty. Without it the left edge would be read as
        // the text and the other numbers would move up one place.
        QTest::newRow("field, empty text") << bytes(kvf::FormatEditLine({"", {1, 2, 3, 4}, false}))
                                           << QByteArray("  EDITTEXT  ,1,2,3,4\r\n");
        QTest::newRow("frame") << bytes(kvf::FormatFrameLine({"Frame", {3, 3, 150, 75}}))
                               << QByteArray("  GROUPBOX  \"Frame\",ID_STATIC,3,3,150,75\r\n");
        // The header has a blank after each comma and two before the first number, unlike the item
        // lines with their bare commas.
        QTest::newRow("header") << bytes(kvf::FormatHeaderLine(224, 146))
                                << QByteArray("KVF_FORM DIALOG DISCARDABLE  0, 0, 224, 146\r\n");
        QTest::newRow("style") << bytes(kvf::FormatStyleLine())
                               << QByteArray("STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\r\n");
        QTest::newRow("caption") << bytes(kvf::FormatCaptionLine("a \"b\", c")) << QByteArray("CAPTION \"a \"b\", c\"\r\n");
        QTest::newRow("font") << bytes(kvf::FormatFontLine(8, "MS Sans Serif")) << QByteArray("FONT 8, \"MS Sans Serif\"\r\n");
        QTest::newRow("note") << bytes(kvf::FormatNoteLine("Address block")) << QByteArray("// Address block\r\n");
        // The blank after the slashes is written for an empty note too. ParseNote drops it again,
        // so the note comes back empty.
        QTest::newRow("empty note") << bytes(kvf::FormatNoteLine("")) << QByteArray("// \r\n");
        QTest::newRow("begin, end") << bytes(kvf::FormatBeginLine() + kvf::FormatEndLine()) << QByteArray("BEGIN\r\nEND\r\n");
    }

    void formatItems()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, expected);
        QCOMPARE(written, expected);
    }
};

// The class is declared in a source file and not in a header, so its generated meta-object code
// has to be included below. Without that include the slots could not be found and the program
// would not link.
KVF_TEST_MAIN(TestKvfCore)
#include "tst_kvfcore.moc"
