#include "MaskReader.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskRules.h"
#include "TextFile.h"
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"
#include "kvf/Sentences.h"

#include <QLocale>

#include <algorithm>

namespace {

// Reads one line after another into a reading; a line that raises stops it there.
class Reader
{
public:
    Reader(MaskReading &reading, const ReadOptions &options) : m_reading(reading), m_options(options) {}

    void readLine(size_t number, std::string_view raw)
    {
        m_number = number;
        const std::string_view line = kvf::Trim(raw);
        if (line.empty())
            return;
        const kvf::LineKind kind = kvf::Classify(line);
        if (kvf::BeyondArgumentLimit(line, kind) && (isItem(kind) || !m_options.itemsOnly))
            warn(QStringLiteral("only the first %1 bytes of this line's values are read; the rest is lost")
                     .arg(QLocale::c().toString(qulonglong(kvf::kArgumentLimit))));
        switch (kind) {
        case kvf::LineKind::Header:
            if (!m_options.itemsOnly)
                GetFileDialog(line);
            break;
        case kvf::LineKind::Font:
            if (!m_options.itemsOnly)
                GetFileFont(line);
            break;
        case kvf::LineKind::Caption:
            if (!m_options.itemsOnly)
                GetFileCaption(line);
            break;
        case kvf::LineKind::Label:
            GetFileItem(ItemKind::Label, line);
            break;
        case kvf::LineKind::Edit:
            GetFileItem(ItemKind::Field, line);
            break;
        case kvf::LineKind::Frame:
            GetFileItem(ItemKind::Frame, line);
            break;
        case kvf::LineKind::Comment:
            GetFileComment(raw, line);
            break;
        }
    }

    QList<ItemValues> items;

private:
    static bool isItem(kvf::LineKind kind)
    {
        return kind == kvf::LineKind::Label || kind == kvf::LineKind::Edit || kind == kvf::LineKind::Frame;
    }

    QString decode(std::string_view bytes) const { return DecodeText(bytes, m_reading.encoding); }

    void warn(const QString &message) { m_reading.warnings.push_back({m_number, message}); }

    // The text made to fit what a mask can hold, with a word where it had to change.
    QString fitted(mask::TextRole role, const QString &text, const QString &what)
    {
        if (!mask::TextProblem(role, text, what))
            return text;
        warn(FittedTextWarning(*mask::TextProblem(role, text, what)));
        return mask::FittedText(role, text);
    }

    // The line handlers, one for each kind of line.
    void GetFileDialog(std::string_view line)
    {
        m_reading.sawHeader = true;
        const kvf::DialogSize size = ParseDialogSize(line, m_reading.encoding);
        if (size.width > 0 && size.height > 0) {
            m_reading.form.width = PixelsOf(size.width);
            m_reading.form.height = PixelsOf(size.height);
        }
    }

    void GetFileFont(std::string_view line)
    {
        const kvf::FontSpec font = ParseFontLine(line, m_reading.encoding);
        if (font.points)
            m_reading.form.fontSize = *font.points;
        if (!font.face.empty())
            m_reading.form.fontName = fitted(mask::TextRole::FontName, decode(font.face), QStringLiteral("font name"));
    }

    void GetFileCaption(std::string_view line)
    {
        m_reading.form.caption =
            fitted(mask::TextRole::FormCaption, decode(kvf::ParseCaption(line)), QStringLiteral("caption"));
    }

    // A label, a field or a frame.
    void GetFileItem(ItemKind kind, std::string_view line)
    {
        ItemValues item = ItemFromLine(kind, line, m_reading.encoding);
        item.text = fitted(mask::RoleOf(kind), item.text,
                           kind == ItemKind::Field ? QStringLiteral("field's name") : QStringLiteral("caption"));
        items << std::move(item);
        m_reading.itemLines.push_back(m_number);
    }

    // A note keeps its text to the line's end, trailing blanks included.
    void GetFileComment(std::string_view raw, std::string_view line)
    {
        if (const std::optional<std::string_view> note = kvf::ParseNote(raw)) {
            if (!m_options.itemsOnly)
                m_reading.form.notes << fitted(mask::TextRole::Note, decode(*note), QStringLiteral("note"));
            return;
        }
        if (std::optional<std::string> control = kvf::DroppedControl(line))
            m_reading.dropped.push_back({m_number, std::move(*control)});
    }

    MaskReading &m_reading;
    const ReadOptions &m_options;
    size_t m_number = 0;
};

// A Ctrl+Z ends the reading. One at the very end (an old way of ending a text file) loses
// nothing; one with more text after it does, and the line it stands on says so.
void warnOfUnreadRest(std::string_view bytes, size_t linesRead, MaskReading &reading)
{
    const std::string_view readable = kvf::ReadablePart(bytes);
    const size_t stop = bytes.find('\x1A');
    if (stop == std::string_view::npos)
        return;
    const std::string_view rest = bytes.substr(stop);
    const bool textAfter = std::any_of(rest.begin(), rest.end(), [](char c) {
        return static_cast<unsigned char>(c) > 32 && c != '\x1A';
    });
    if (!textAfter)
        return;
    const bool atLineStart = readable.empty() || readable.back() == '\n' || readable.back() == '\r';
    reading.warnings.push_back({linesRead + (atLineStart ? 1 : 0),
                                QStringLiteral("a Ctrl+Z character ends the reading here: the %1 bytes after it are not read")
                                    .arg(rest.size() - 1)});
}

} // namespace

MaskReading ReadMask(std::string_view bytes, const ReadOptions &options)
{
    MaskReading reading;
    reading.form = options.form;
    reading.encoding = options.encoding ? *options.encoding : DetectEncoding(kvf::ReadablePart(bytes));
    Reader reader(reading, options);
    kvf::LineReader lines(bytes);
    std::string_view line;
    size_t number = 0;
    try {
        while (lines.Next(line))
            reader.readLine(++number, line);
    } catch (const Exception &error) {
        reading.stoppedAt = number;
        reading.error = error.Message;
    }
    if (!reading.stopped())
        warnOfUnreadRest(bytes, number, reading);
    reading.items = std::move(reader.items);
    return reading;
}

MaskReading ReadMaskFile(const QString &fileName, const FormValues &form)
{
    const QByteArray file = Utf16FileAsUtf8(ReadTextFile(fileName));
    ReadOptions options;
    options.form = form;
    return ReadMask(BytesView(file), options);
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
    for (const ReadWarning &warning : reading.warnings)
        lines.push_back({warning.line, QStringLiteral("%1:%2: %3").arg(fileName).arg(warning.line).arg(warning.message)});
    for (const kvf::DroppedLine &dropped : reading.dropped)
        lines.push_back({dropped.line, QString::fromStdString(kvf::DroppedLineWarning(name, dropped))});
    std::stable_sort(lines.begin(), lines.end(), [](const Located &a, const Located &b) { return a.line < b.line; });
    QStringList result;
    for (const Located &line : lines)
        result << line.text;
    return result;
}

QString FittedTextWarning(const QString &problem)
{
    QString clause = QString::fromStdString(kvf::Clause(problem.toStdString()));
    // A sentence of its own becomes a clause of the warning: "the caption holds a tab".
    if (clause.size() > 1 && clause.at(0).isUpper() && clause.at(1).isLower())
        clause[0] = clause.at(0).toLower();
    return clause + QStringLiteral("; it is changed to fit a mask");
}

QString ChangedTextsReport(const std::vector<ReadWarning> &warnings)
{
    if (warnings.empty())
        return {};
    constexpr size_t kNamed = 5;
    // Each part is a clause whatever punctuation its message ends with.
    std::vector<std::string> parts{warnings.size() == 1
                                       ? std::string("1 line does not stand in a mask as it is")
                                       : std::to_string(warnings.size()) + " lines do not stand in a mask as they are"};
    for (size_t i = 0; i < warnings.size() && i < kNamed; ++i)
        parts.push_back((warnings[i].line ? QStringLiteral("line %1: %2").arg(warnings[i].line).arg(warnings[i].message)
                                          : warnings[i].message)
                            .toStdString());
    if (warnings.size() > kNamed)
        parts.push_back("and " + std::to_string(warnings.size() - kNamed) + " more");
    return QString::fromStdString(kvf::Sentence(kvf::JoinClauses(parts, "; ")));
}

QString ReadingReport(const MaskReading &reading, const QString &source, const QString &fate)
{
    QStringList parts;
    const std::string dropped = kvf::DroppedLinesMessage(reading.dropped, source.toStdString(), fate.toStdString());
    if (!dropped.empty())
        parts << QString::fromStdString(dropped);
    const QString changed = ChangedTextsReport(reading.warnings);
    if (!changed.isEmpty())
        parts << changed;
    return parts.join(QLatin1Char('\n'));
}
