#pragma once
// The document's values as the lines of a layout file, and back. The rules of the format live
// in the core (kvf/); here the values meet the bytes, in a document's encoding.
#include "Document.h"
#include "TextCodec.h"
#include "kvf/Layout.h"

#include <QByteArray>
#include <QList>

#include <string_view>
#include <variant>

// The whole file: notes, header, style, caption, font, the items in the given order, END.
QByteArray MaskText(const FormValues &form, const QList<ItemValues> &items, TextEncoding encoding);
// The file as Save writes it: in the encoding the document was read in, unless its texts need
// UTF-8: a character without a Windows-1252 byte, or Windows-1252 bytes that would read back as
// UTF-8.
QByteArray SavedMaskText(const FormValues &form, const QList<ItemValues> &items, TextEncoding readIn);
// The item lines alone, as the file holds them.
QByteArray ItemLinesText(const QList<ItemValues> &items, TextEncoding encoding);

// The values of one trimmed item line of the given kind (names are the caller's); a field
// that is not a whole number raises EConvertError with its text.
ItemValues ItemFromLine(ItemKind kind, std::string_view line, TextEncoding encoding);

// The values of a header and a font line; as ItemFromLine, a number field that is not a whole
// number raises EConvertError.
kvf::DialogSize ParseDialogSize(std::string_view line, TextEncoding encoding);
kvf::FontSpec ParseFontLine(std::string_view line, TextEncoding encoding);

// The values of an item a resource script's dialog holds (texts in UTF-8, places in dialog
// units), as the reader would make them of the same item's line.
ItemValues ItemFromImport(const std::variant<kvf::LabelItem, kvf::EditItem, kvf::FrameItem> &imported);

// A position or size of the file in pixels; a value that cannot be doubled in 32 bits raises
// EConvertError.
int PixelsOf(int32_t units);

// The text an item gets when it is created with none: "Label", "NAME", "Frame".
QString DefaultText(ItemKind kind);
