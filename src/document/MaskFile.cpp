/*
 * Turns a mask's values into the text of its file, and single lines or imported items back into
 * values. The kvf functions know the syntax of the lines; the code here converts what goes in and
 * comes out: pixels and file units, QString and encoded bytes, the two alignment types. Writing
 * runs through FileText, with SavedMaskText choosing the encoding before the result is accepted.
 * Reading runs through parsed(), then DecodeText and geometryOf, and numbers that are malformed or
 * out of range leave as EConvertError.
 */
#include "MaskFile.h"

#include "Errors.h"
#include "kvf/Layout.h"
#include "kvf/Number.h"
#include "kvf/TextDecoding.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {

// Runs a parse of the core; a field that is not a whole number becomes the program's
// conversion error, with the field's text in the document's encoding.
template <class Parse>
auto parsed(Parse parse, TextEncoding encoding) -> decltype(parse())
{
    // The parse comes in as a callable so that it runs inside this try. The error carries raw
    // bytes of the line, hence the encoding; other exceptions pass through unchanged.
    try {
        return parse();
    } catch (const kvf::ConvertError &e) {
        throw EConvertError::notAnInteger(DecodeText(e.text(), encoding));
    }
}

// The file's alignment words and the program's alignment values, in one place.
TAlignment toAlignment(kvf::Alignment alignment)
{
    // Left leaves the switch for the return below, which also catches values outside the enum.
    // This mapping and fromAlignment must stay inverses, or reading and saving a mask would change
    // its labels.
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

kvf::Box boxOf(const Geometry &g)
{
    return {kvf::ToUnits(g.left), kvf::ToUnits(g.top), kvf::ToUnits(g.width), kvf::ToUnits(g.height)};
}

Geometry geometryOf(const kvf::Box &box)
{
    // PixelsOf throws on a value out of range, so no partly converted geometry gets out. Braces
    // evaluate from left to right, so the first bad value is the one reported.
    return {PixelsOf(box.left), PixelsOf(box.top), PixelsOf(box.width), PixelsOf(box.height)};
}

// Collects the file as bytes in one fixed encoding. Texts must go through bytes() before a line is
// formatted, because add() appends what it gets without converting it.
class FileText
{
public:
    explicit FileText(TextEncoding encoding) : m_encoding(encoding) {}

    std::string bytes(const QString &text) const { return EncodeText(text, m_encoding).toStdString(); }
    void add(const std::string &line) { m_text += line; }

    void addItem(const ItemValues &item)
    {
        switch (item.kind) {
        case ItemKind::Label:
            add(kvf::FormatLabelLine({fromAlignment(item.alignment), bytes(item.text), boxOf(item.geometry)}));
            break;
        case ItemKind::Field:
            add(kvf::FormatEditLine({bytes(item.text), boxOf(item.geometry), item.readOnly}));
            break;
        case ItemKind::Frame:
            add(kvf::FormatFrameLine({bytes(item.text), boxOf(item.geometry)}));
            break;
        }
    }

    QByteArray text() const { return QByteArray::fromStdString(m_text); }

private:
    TextEncoding m_encoding;
    std::string m_text;
};

} // namespace

QByteArray MaskText(const FormValues &form, const QList<ItemValues> &items, TextEncoding encoding)
{
    FileText file(encoding);
    for (const QString &note : form.notes)
        file.add(kvf::FormatNoteLine(file.bytes(note)));
    file.add(kvf::FormatHeaderLine(kvf::ToUnits(form.width), kvf::ToUnits(form.height)));
    file.add(kvf::FormatStyleLine());
    file.add(kvf::FormatCaptionLine(file.bytes(form.caption)));
    file.add(kvf::FormatFontLine(form.fontSize, file.bytes(form.fontName)));
    file.add(kvf::FormatBeginLine());
    // The items' order carries meaning: it is both the stacking order and the order of the Tab
    // key, so they are written just as they come.
    for (const ItemValues &item : items)
        file.addItem(item);
    file.add(kvf::FormatEndLine());
    return file.text();
}

QByteArray SavedMaskText(const FormValues &form, const QList<ItemValues> &items, TextEncoding readIn)
{
    if (readIn == TextEncoding::Utf8)
        return MaskText(form, items, readIn);
    // This list must name each text that MaskText encodes. One left out would escape the test and
    // could reach Windows-1252 with characters it cannot hold.
    QStringList texts{form.caption, form.fontName};
    texts << form.notes;
    for (const ItemValues &item : items)
        texts << item.text;
    const bool fits = std::all_of(texts.cbegin(), texts.cend(), [](const QString &text) { return FitsWindows1252(text); });
    if (!fits)
        return MaskText(form, items, TextEncoding::Utf8);
    // The file must read back in the encoding it was written in: Windows-1252 bytes that are
    // valid UTF-8 as a whole ("\u00C3\u00A9" alone) would read back as other text.
    const QByteArray file = MaskText(form, items, TextEncoding::Windows1252);
    // bytes is only a view into file, so file must stay alive and unchanged until the checks are
    // done.
    const std::string_view bytes = BytesView(file);
    // ASCII bytes mean the same in both encodings, so a file of nothing else is kept whatever the
    // detection would say.
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
    if (beyondAscii && kvf::DetectEncoding(bytes, kvf::TextEnd::CtrlZ) != kvf::Encoding::Windows1252)
        return MaskText(form, items, TextEncoding::Utf8);
    return file;
}

QByteArray ItemLinesText(const QList<ItemValues> &items, TextEncoding encoding)
{
    // No header, begin or end line is written, but the items take the same path as in MaskText, so
    // their lines match those of a whole file.
    FileText file(encoding);
    for (const ItemValues &item : items)
        file.addItem(item);
    return file.text();
}

ItemValues ItemFromImport(const std::variant<kvf::LabelItem, kvf::EditItem, kvf::FrameItem> &imported)
{
    ItemValues item;
    if (const auto *label = std::get_if<kvf::LabelItem>(&imported)) {
        item.kind = ItemKind::Label;
        item.alignment = toAlignment(label->alignment);
        // fromStdString decodes UTF-8, so imported texts must already be UTF-8; ItemFromLine, in
        // contrast, is told its encoding.
        item.text = QString::fromStdString(label->caption);
        item.geometry = geometryOf(label->box);
    } else if (const auto *edit = std::get_if<kvf::EditItem>(&imported)) {
        item.kind = ItemKind::Field;
        item.readOnly = edit->readOnly;
        item.text = QString::fromStdString(edit->text);
        item.geometry = geometryOf(edit->box);
    } else if (const auto *frame = std::get_if<kvf::FrameItem>(&imported)) {
        item.kind = ItemKind::Frame;
        item.text = QString::fromStdString(frame->caption);
        item.geometry = geometryOf(frame->box);
    }
    if (item.kind == ItemKind::Field && item.text.isEmpty())
        item.text = DefaultText(item.kind);
    return item;
}

ItemValues ItemFromLine(ItemKind kind, std::string_view line, TextEncoding encoding)
{
    // The line holds no value for name, so it stays empty here.
    ItemValues item;
    item.kind = kind;
    switch (kind) {
    case ItemKind::Label: {
        const kvf::LabelItem label = parsed([&] { return kvf::ParseLabel(line); }, encoding);
        item.alignment = toAlignment(label.alignment);
        // captionGiven separates a line without a caption, which gets the default text, from one
        // that gives an empty caption, which stays empty.
        item.text = label.captionGiven ? DecodeText(label.caption, encoding) : DefaultText(kind);
        item.geometry = geometryOf(label.box);
        break;
    }
    case ItemKind::Field: {
        const kvf::EditItem edit = parsed([&] { return kvf::ParseEdit(line); }, encoding);
        item.text = DecodeText(edit.text, encoding);
        item.readOnly = edit.readOnly;
        item.geometry = geometryOf(edit.box);
        break;
    }
    case ItemKind::Frame: {
        const kvf::FrameItem frame = parsed([&] { return kvf::ParseFrame(line); }, encoding);
        item.text = frame.captionGiven ? DecodeText(frame.caption, encoding) : DefaultText(kind);
        item.geometry = geometryOf(frame.box);
        break;
    }
    }
    // A field needs a name; a label or frame keeps an empty caption that its line gives.
    if (kind == ItemKind::Field && item.text.isEmpty())
        item.text = DefaultText(kind);
    return item;
}

int PixelsOf(int32_t units)
{
    // Both limits are themselves allowed. The test comes before the conversion, so ToPixels only
    // gets units within them.
    if (units < kvf::kMinUnits || units > kvf::kMaxUnits)
        throw EConvertError(QCoreApplication::translate(
                                "MaskFile", "'%1' is out of range: a mask's positions and sizes lie between %2 and %3")
                                .arg(units)
                                .arg(kvf::kMinUnits)
                                .arg(kvf::kMaxUnits));
    return kvf::ToPixels(units);
}

kvf::DialogSize ParseDialogSize(std::string_view line, TextEncoding encoding)
{
    // The size is returned as ParseHeader gives it, without the range check and conversion that
    // PixelsOf applies to an item's box.
    return parsed([&] { return kvf::ParseHeader(line); }, encoding);
}

kvf::FontSpec ParseFontLine(std::string_view line, TextEncoding encoding)
{
    return parsed([&] { return kvf::ParseFont(line); }, encoding);
}
// The texts are plain literals, not translated, because they become an item's text and so end up
// in the file, where they should not depend on the program's language.
QString DefaultText(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Field:
        return QStringLiteral("NAME");
    case ItemKind::Frame:
        return QStringLiteral("Frame");
    case ItemKind::Label:
        break;
    }
    return QStringLiteral("Label");
}
