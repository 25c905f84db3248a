/*
 * Turns the bytes of a mask into values, hands those values to a document and words the messages
 * about what could not be taken as it stood. ReadMask settles the encoding, then pulls lines from
 * a kvf line reader and gives each to the local Reader, which sorts them by kind into a shared
 * MaskReading. A line that raises ends the reading but keeps what came before it. Warnings gather
 * from the encoding check, the line reader and the fitting of texts, and are merged by line at the
 * end. The report functions work from these warnings and the dropped lines, not from the items.
 */
#include "MaskReader.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskRules.h"
#include "TextFile.h"
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"
#include "kvf/Sentences.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <set>

namespace {

// Takes the lines the line reader hands out into values; a line that raises stops it there.
class Reader
{
public:
    explicit Reader(MaskReading &reading) : m_reading(reading) {}

    void readLine(const kvf::MaskLine &line)
    {
        // Stored before the handlers run, because the warnings they raise and the entries in
        // itemLines take their line from it.
        m_number = line.number;
        switch (line.kind) {
        case kvf::LineKind::Header:
            GetFileDialog(line.text);
            break;
        case kvf::LineKind::Font:
            GetFileFont(line.text);
            break;
        case kvf::LineKind::Caption:
            GetFileCaption(line.text);
            break;
        case kvf::LineKind::Label:
            GetFileItem(ItemKind::Label, line.text);
            break;
        case kvf::LineKind::Edit:
            GetFileItem(ItemKind::Field, line.text);
            break;
        case kvf::LineKind::Frame:
            GetFileItem(ItemKind::Frame, line.text);
            break;
        case kvf::LineKind::Comment:
            // The test is for presence, not for content: an empty note is still added to the form,
            // while a comment line with no note leaves no trace.
            if (line.note)
                GetFileComment(*line.note);
            break;
        }
    }

    // Collected here and moved into the reading once the last line is taken, whereas itemLines is
    // filled in the reading directly.
    QList<ItemValues> items;

private:
    QString decode(std::string_view bytes) const { return DecodeText(bytes, m_reading.encoding); }

    // The text made to fit what a mask can hold, with a warning where it had to change; what
    // names the text (a source text of this file's context).
    QString fitted(mask::TextRole role, const QString &text, const char *what)
    {
        return FitTextWarning(role, text, "MaskReader", what, m_number, m_reading.warnings);
    }

    // The line handlers, one for each kind of line.
    void GetFileDialog(std::string_view line)
    {
        // Set before the line is parsed, so a header whose numbers raise still counts as seen.
        m_reading.sawHeader = true;
        const kvf::DialogSize size = ParseDialogSize(line, m_reading.encoding);
        // Width and height are taken as a pair: a header of 200 by 0 changes neither, and the form
        // keeps the size it started with.
        if (size.width > 0 && size.height > 0) {
            m_reading.form.width = PixelsOf(size.width);
            m_reading.form.height = PixelsOf(size.height);
        }
    }

    void GetFileFont(std::string_view line)
    {
        const kvf::FontSpec font = ParseFontLine(line, m_reading.encoding);
        // Size and face are independent: a line that gives just one of them leaves the other as
        // the starting form had it.
        if (font.points)
            m_reading.form.fontSize = *font.points;
        if (!font.face.empty())
            m_reading.form.fontName =
                fitted(mask::TextRole::FontName, decode(font.face), QT_TRANSLATE_NOOP("MaskReader", "The font name"));
    }

    void GetFileCaption(std::string_view line)
    {
        // The caption is cut out of the raw bytes first and decoded afterwards; fitting comes last
        // because its rules apply to decoded text.
        m_reading.form.caption = fitted(mask::TextRole::FormCaption, decode(kvf::ParseCaption(line)),
                                        QT_TRANSLATE_NOOP("MaskReader", "The caption"));
    }

    // A label, a field or a frame.
    void GetFileItem(ItemKind kind, std::string_view line)
    {
        // If this raises, neither items nor itemLines has grown yet, so the two lists stay matched
        // index by index.
        ItemValues item = ItemFromLine(kind, line, m_reading.encoding);
        item.text = fitted(mask::RoleOf(kind), item.text,
                           kind == ItemKind::Field ? QT_TRANSLATE_NOOP("MaskReader", "The field's name")
                                                   : QT_TRANSLATE_NOOP("MaskReader", "The caption"));
        items << std::move(item);
        m_reading.itemLines.push_back(m_number);
    }

    // A note keeps its text to the line's end, trailing blanks included.
    void GetFileComment(std::string_view note)
    {
        // Appends, so notes that came with the starting form stay in front of those read here.
        m_reading.form.notes << fitted(mask::TextRole::Note, decode(note), QT_TRANSLATE_NOOP("MaskReader", "The note"));
    }

    // Must outlive the Reader, and its encoding must be set before the first line, since decode()
    // looks it up on each call.
    MaskReading &m_reading;
    size_t m_number = 0;
};

// What the encoding found for a file means for its text: bytes that a file marked as UTF-8 does
// not hold as UTF-8 are lost; UTF-8 text among Windows-1252 bytes is kept byte for byte but
// shows as other characters.
void warnOfEncoding(std::string_view bytes, MaskReading &reading)
{
    // A marked file stays UTF-8 even when some bytes are broken. Just the first broken place is
    // reported, and as a loss, because the original bytes do not survive the decoding.
    if (reading.found == kvf::Encoding::Utf8WithMark) {
        const std::string_view readable = kvf::ReadablePart(bytes);
        const size_t broken = kvf::FirstInvalidUtf8(readable);
        if (broken < readable.size())
            reading.warnings.push_back(
                {kvf::LineAt(readable, broken),
                 QCoreApplication::translate("MaskReader", "the file begins with the byte-order mark of UTF-8, "
                                                           "but this line holds bytes that are no UTF-8; they "
                                                           "are read as U+FFFD"),
                 true});
        return;
    }
    if (reading.found != kvf::Encoding::Windows1252)
        return;
    const std::string_view readable = kvf::ReadablePart(bytes);
    // A result equal to the size means that no such sequence was found, so there is nothing to
    // tell.
    const size_t sequence = kvf::FirstUtf8Sequence(readable);
    if (sequence == readable.size())
        return;
    // On the first line find_last_of finds nothing and returns npos, and adding 1 wraps it to 0,
    // the start of the text. Otherwise the line starts after the break: with "ab", a line feed and
    // "cd", a sequence at 4 finds the break at 2 and starts at 3. The missing break after a last
    // line is handled by the min below.
    const size_t lineStart = readable.find_last_of("\r\n", sequence) + 1;
    const size_t lineEnd = std::min(readable.find_first_of("\r\n", sequence), readable.size());
    const std::string_view line = kvf::Trim(readable.substr(lineStart, lineEnd - lineStart));
    // Cutting at 80 bytes cannot split a character here, as Windows-1252 uses one byte for each.
    const QString shown = DecodeText(line.substr(0, 80), TextEncoding::Windows1252);
    // The first line that is no UTF-8 is what the message gives as the reason for reading the file
    // as Windows-1252. When it is the same line as the sequence, the shorter wording without a
    // line number is used.
    const size_t broken = kvf::LineAt(readable, kvf::FirstInvalidUtf8(readable));
    const size_t here = kvf::LineAt(readable, sequence);
    const QString message =
        broken == here
            ? QCoreApplication::translate("MaskReader",
                                          "this line holds UTF-8 text beside bytes that are no UTF-8, so the "
                                          "file is read as Windows-1252: the line shows as \"%1\" and is "
                                          "kept as it is in the file")
                  .arg(shown)
            : QCoreApplication::translate("MaskReader",
                                          "this line holds UTF-8 text, but the file is read as Windows-1252, "
                                          "since line %1 is no UTF-8: the line shows as \"%2\" and is kept "
                                          "as it is in the file")
                  .arg(QString::number(broken), shown);
    // Not a loss, since the bytes go back as they came; this warning alone does not make
    // losesAnything() true.
    reading.warnings.push_back({here, message, false});
}

} // namespace

bool MaskReading::losesAnything() const
{
    return !dropped.empty() ||
           std::any_of(warnings.begin(), warnings.end(), [](const ReadWarning &warning) { return warning.loses; });
}

MaskReading ReadMask(std::string_view bytes, const ReadOptions &options)
{
    MaskReading reading;
    reading.form = options.form;
    // Owns the converted bytes that text may point to, so it is declared outside the branch and
    // has to live until the last line is read.
    std::string decoded;
    std::string_view text = bytes;
    if (options.encoding) {
        // An encoding given by the caller is taken as it is: no detection, no conversion and no
        // warning about the encoding.
        reading.encoding = *options.encoding;
        reading.found = reading.encoding == TextEncoding::Utf8 ? kvf::Encoding::Utf8 : kvf::Encoding::Windows1252;
    } else {
        // A file in UTF-16, or in UTF-8 with its mark, is read as the same text in UTF-8, which
        // a save keeps; Windows-1252 is read byte for byte, so that every byte comes back.
        reading.found = kvf::DetectEncoding(bytes, kvf::TextEnd::CtrlZ);
        reading.encoding = reading.found == kvf::Encoding::Windows1252 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
        if (reading.found != kvf::Encoding::Utf8 && reading.found != kvf::Encoding::Windows1252) {
            decoded = kvf::ToUtf8(bytes, reading.found);
            text = decoded;
        }
        // Needs reading.found set, and gets the original bytes rather than the converted ones.
        warnOfEncoding(bytes, reading);
    }
    Reader reader(reading);
    kvf::MaskLineReader lines(text, options.pasted,
                              reading.encoding == TextEncoding::Windows1252 ? kvf::Encoding::Windows1252
                                                                            : kvf::Encoding::Utf8);
    kvf::MaskLine line;
    try {
        // Finish() runs when the lines have run out without an error. It sits inside the try, so
        // an exception from it is recorded like one from a line.
        while (lines.Next(line))
            reader.readLine(line);
        lines.Finish();
    } catch (const Exception &error) {
        reading.stoppedAt = lines.LineNumber();
        reading.error = error.Message;
    }
    // What the line the reading stopped at would have lost is no matter: it is not read at all.
    // Of one line, what its form loses comes before what its values lose.
    std::vector<ReadWarning> warnings;
    for (kvf::LineNotice &notice : lines.notices())
        if (!reading.stopped() || notice.line < reading.stoppedAt)
            warnings.push_back({notice.line, QString::fromStdString(notice.message), notice.loses});
    warnings.insert(warnings.end(), reading.warnings.begin(), reading.warnings.end());
    // The sort must be stable to keep notices ahead of value warnings on the same line. Notices at
    // 3 and 8 with value warnings at 3 and 5 come out as notice 3, value 3, value 5, notice 8.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const ReadWarning &a, const ReadWarning &b) { return a.line < b.line; });
    reading.warnings = std::move(warnings);
    reading.dropped = std::move(lines.dropped());
    reading.items = std::move(reader.items);
    return reading;
}

MaskReading ReadMaskFile(const QString &fileName, const FormValues &form)
{
    // Kept in a named variable because the view passed to ReadMask points into it for the whole
    // call.
    const QByteArray file = ReadTextFile(fileName);
    ReadOptions options;
    options.form = form;
    return ReadMask(BytesView(file), options);
}

bool ReadingIntoDocument(MaskReading &reading, Document &document)
{
    if (reading.items.isEmpty()) {
        document.setForm(reading.form);
        return false;
    }
    // The whole new content is built beside the document and put in place by one reset(), existing
    // items first under their old ids. A document of two items and a reading of three give an
    // order of five.
    QList<ItemId> order = document.order();
    order.reserve(order.size() + reading.items.size());
    QHash<ItemId, ItemValues> items;
    items.reserve(order.size() + reading.items.size());
    for (ItemId id : std::as_const(order))
        items.insert(id, document.item(id));
    for (ItemValues &item : reading.items) {
        const ItemId id = document.newId();
        order << id;
        items.insert(id, std::move(item));
    }
    // The values were moved out above, so the emptied entries are removed. itemLines keeps its
    // entries, so it can be matched with items only before this call.
    reading.items.clear();
    document.reset(reading.form, order, std::move(items));
    return true;
}

QStringList ReadWarningLines(const QString &fileName, const MaskReading &reading)
{
    struct Located
    {
        size_t line;
        QString text;
    };
    std::vector<Located> lines;
    const std::string name = fileName.toStdString();
    // This form of arg() fills all places in one pass, so a "%1" inside the file name or the
    // message is left alone.
    for (const ReadWarning &warning : reading.warnings)
        lines.push_back({warning.line, QStringLiteral("%1:%2: %3").arg(fileName, QString::number(warning.line), warning.message)});
    for (const kvf::DroppedLine &dropped : reading.dropped)
        lines.push_back({dropped.line, QString::fromStdString(kvf::DroppedLineWarning(name, dropped))});
    // Warnings were added first, so on a shared line the stable sort puts them before the dropped
    // line.
    std::stable_sort(lines.begin(), lines.end(), [](const Located &a, const Located &b) { return a.line < b.line; });
    QStringList result;
    for (const Located &line : lines)
        result << line.text;
    return result;
}

QString FittedTextWarning(const QString &problem)
{
    // Only a capital followed by a small letter is lowered below: "The caption" becomes "the
    // caption", while a text that starts with a quote or with two capitals stays as it is.
    QString clause = QString::fromStdString(kvf::Clause(problem.toStdString()));
    // A sentence of its own becomes a clause of the warning: "the caption holds a tab".
    if (clause.size() > 1 && clause.at(0).isUpper() && clause.at(1).isLower())
        clause[0] = clause.at(0).toLower();
    return QCoreApplication::translate("MaskReader", "%1; it is changed to fit a mask").arg(clause);
}

QString FitTextWarning(mask::TextRole role, const QString &text, const char *context, const char *what, size_t line,
                       std::vector<ReadWarning> &warnings)
{
    // Most texts fit: the name is looked up only for a text that does not.
    if (!mask::TextProblem(role, text, QString()))
        return text;
    // The second call cannot come back empty: role and text are the same as in the first, and the
    // name only changes the wording.
    warnings.push_back(
        {line, FittedTextWarning(*mask::TextProblem(role, text, QCoreApplication::translate(context, what))), true});
    return mask::FittedText(role, text);
}

QString ChangedTextsReport(const std::vector<ReadWarning> &warnings)
{
    if (warnings.empty())
        return {};
    constexpr size_t kNamed = 5;
    // A line may say more than one thing: the lines are counted, the warnings named.
    std::set<size_t> numbered;
    size_t lines = 0;
    for (const ReadWarning &warning : warnings)
        lines += warning.line == 0 || numbered.insert(warning.line).second ? 1 : 0;
    // Each part is a clause whatever punctuation its message ends with.
    const int count = int(std::min<size_t>(lines, INT_MAX));
    std::vector<std::string> parts{
        (count == 1
             ? QCoreApplication::translate("MaskReader", "1 line does not stand in a mask as it is")
             : QCoreApplication::translate("MaskReader", "%n lines do not stand in a mask as they are", nullptr, count))
            .toStdString()};
    for (size_t i = 0; i < warnings.size() && i < kNamed; ++i)
        parts.push_back((warnings[i].line ? QCoreApplication::translate("MaskReader", "line %1: %2")
                                                .arg(QString::number(warnings[i].line), warnings[i].message)
                                          : warnings[i].message)
                            .toStdString());
    // This counts warnings, while the opening clause counts lines, so the numbers need not add up:
    // 7 warnings on 4 lines read as 4 lines, five warnings named and 2 more.
    if (warnings.size() > kNamed) {
        const int more = int(std::min<size_t>(warnings.size() - kNamed, INT_MAX));
        parts.push_back(
            QCoreApplication::translate("MaskReader", "and %n more", "after the warnings named", more).toStdString());
    }
    return QString::fromStdString(kvf::Sentence(kvf::JoinClauses(parts, "; ")));
}

QString ReadingReport(const MaskReading &reading, kvf::DroppedFrom from)
{
    // Either part may be missing, and with neither the join gives an empty string. Warnings that
    // lose nothing are reported too, so a report with text does not mean that losesAnything() is
    // true.
    QStringList parts;
    const std::string dropped = kvf::DroppedLinesMessage(reading.dropped, from);
    if (!dropped.empty())
        parts << QString::fromStdString(dropped);
    const QString changed = ChangedTextsReport(reading.warnings);
    if (!changed.isEmpty())
        parts << changed;
    return parts.join(QLatin1Char('\n'));
}
