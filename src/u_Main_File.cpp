// Reading and writing layout files. The rules of the format live in the core (kvf/); here the
// window's values are turned into bytes and back, in the document's encoding.
#include "u_Main.h"

#include "Errors.h"
#include "TextFile.h"
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"

namespace {

std::string_view bytesOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Runs a parse of the core; a field that is not a whole number becomes the program's
// conversion error, with the field's text in the document's encoding.
template <class Parse>
auto parsed(Parse parse, TextEncoding encoding) -> decltype(parse())
{
    try {
        return parse();
    } catch (const kvf::ConvertError &e) {
        throw EConvertError::notAnInteger(DecodeText(e.text(), encoding));
    }
}

TAlignment toAlignment(kvf::Alignment alignment)
{
    switch (alignment) {
    case kvf::Alignment::Center:
        return taCenter;
    case kvf::Alignment::Right:
        return taRightJustify;
    case kvf::Alignment::Left:
        break;
    }
    return taLeftJustify;
}

kvf::Alignment fromAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taCenter:
        return kvf::Alignment::Center;
    case taRightJustify:
        return kvf::Alignment::Right;
    case taLeftJustify:
        break;
    }
    return kvf::Alignment::Left;
}

kvf::Box boxOf(const QWidget *item)
{
    return {kvf::ToUnits(item->x()), kvf::ToUnits(item->y()), kvf::ToUnits(item->width()),
            kvf::ToUnits(item->height())};
}

// The document's own encoding, unless one of the texts has no Windows-1252 byte.
TextEncoding encodingFor(TextEncoding preferred, const QStringList &texts)
{
    if (preferred == TextEncoding::Utf8)
        return preferred;
    for (const QString &text : texts)
        if (!FitsWindows1252(text))
            return TextEncoding::Utf8;
    return preferred;
}

// The bytes of a file, line by line, with every text in one encoding.
class FileText
{
public:
    explicit FileText(TextEncoding encoding) : m_encoding(encoding) {}

    std::string bytes(const QString &text) const { return EncodeText(text, m_encoding).toStdString(); }
    void add(const std::string &line) { m_text += line; }

    void addItem(const QWidget *item)
    {
        if (auto *label = dynamic_cast<const TStaticText *>(item))
            add(kvf::FormatLabelLine({fromAlignment(label->Alignment()), bytes(label->Text()), boxOf(item)}));
        else if (auto *edit = dynamic_cast<const TEdit *>(item))
            add(kvf::FormatEditLine({bytes(edit->Text()), boxOf(item), edit->Color() == clr::Silver()}));
        else if (auto *frame = dynamic_cast<const TGroupBox *>(item))
            add(kvf::FormatFrameLine({bytes(frame->Text()), boxOf(item)}));
    }

    QByteArray text() const { return QByteArray::fromStdString(m_text); }

private:
    TextEncoding m_encoding;
    std::string m_text;
};

} // namespace

void TfrmMain::SaveKVFFile(const QString &fileName)
{
    const QStringList notes = Notes ? *Notes : QStringList();
    const QList<QWidget *> items = VisibleItems();
    QStringList texts = notes;
    texts << Caption() << FontName();
    for (QWidget *item : items)
        texts << AsControl(item)->Text();

    FileText file(encodingFor(DocumentEncoding, texts));
    for (const QString &note : notes)
        file.add(kvf::FormatNoteLine(file.bytes(note)));
    file.add(kvf::FormatHeaderLine(kvf::ToUnits(Width()), kvf::ToUnits(Height())));
    file.add(kvf::FormatStyleLine());
    file.add(kvf::FormatCaptionLine(file.bytes(Caption())));
    file.add(kvf::FormatFontLine(FontSize(), file.bytes(FontName())));
    file.add(kvf::FormatBeginLine());
    for (QWidget *item : items)
        file.addItem(item);
    file.add(kvf::FormatEndLine());
    SaveTextFile(fileName, file.text(), MakeBAK);
}

void TfrmMain::LoadKVFFile(const QString &fileName)
{
    const QByteArray file = ReadTextFile(fileName);
    DocumentEncoding = DetectEncoding(kvf::ReadablePart(bytesOf(file)));
    kvf::LineReader lines(bytesOf(file));
    std::string_view line;
    while (lines.Next(line)) {
        line = kvf::Trim(line);
        if (line.empty())
            continue;
        switch (kvf::Classify(line)) {
        case kvf::LineKind::Header:
            GetFileDialog(line);
            break;
        case kvf::LineKind::Font:
            GetFileFont(line);
            break;
        case kvf::LineKind::Caption:
            GetFileCaption(line);
            break;
        case kvf::LineKind::Label:
            GetFileLabel(line);
            break;
        case kvf::LineKind::Edit:
            GetFileEdit(line);
            break;
        case kvf::LineKind::Frame:
            GetFileFrame(line);
            break;
        case kvf::LineKind::Comment:
            GetFileComment(line);
            break;
        }
    }
}

void TfrmMain::GetFileDialog(std::string_view line)
{
    const kvf::DialogSize size = parsed([&] { return kvf::ParseHeader(line); }, DocumentEncoding);
    if (size.width > 0 && size.height > 0)
        SetSize(kvf::ToPixels(size.width), kvf::ToPixels(size.height));
}

void TfrmMain::GetFileFont(std::string_view line)
{
    const kvf::FontSpec font = parsed([&] { return kvf::ParseFont(line); }, DocumentEncoding);
    if (font.points)
        SetFontSize(*font.points);
    if (!font.face.empty())
        SetFontName(DecodeText(font.face, DocumentEncoding));
}

void TfrmMain::GetFileCaption(std::string_view line)
{
    SetCaption(DecodeText(kvf::ParseCaption(line), DocumentEncoding));
}

void TfrmMain::GetFileLabel(std::string_view line)
{
    const kvf::LabelItem label = parsed([&] { return kvf::ParseLabel(line); }, DocumentEncoding);
    const kvf::Box &box = label.box;
    AddLabel(kvf::ToPixels(box.left), kvf::ToPixels(box.top), kvf::ToPixels(box.width), kvf::ToPixels(box.height),
             toAlignment(label.alignment), DecodeText(label.caption, DocumentEncoding));
}

void TfrmMain::GetFileEdit(std::string_view line)
{
    const kvf::EditItem edit = parsed([&] { return kvf::ParseEdit(line); }, DocumentEncoding);
    const kvf::Box &box = edit.box;
    AddEdit(kvf::ToPixels(box.left), kvf::ToPixels(box.top), kvf::ToPixels(box.width), kvf::ToPixels(box.height),
            DecodeText(edit.text, DocumentEncoding), edit.readOnly);
}

void TfrmMain::GetFileFrame(std::string_view line)
{
    const kvf::FrameItem frame = parsed([&] { return kvf::ParseFrame(line); }, DocumentEncoding);
    const kvf::Box &box = frame.box;
    AddFrame(kvf::ToPixels(box.left), kvf::ToPixels(box.top), kvf::ToPixels(box.width), kvf::ToPixels(box.height),
             DecodeText(frame.caption, DocumentEncoding));
}

void TfrmMain::GetFileComment(std::string_view line)
{
    const std::optional<std::string_view> note = kvf::ParseNote(line);
    if (!note)
        return;
    if (!Notes)
        Notes = std::make_unique<QStringList>();
    Notes->append(DecodeText(*note, DocumentEncoding));
}
