// Reading and writing layout files. The rules of the format live in the core (kvf/) and in
// MaskFile; here a file becomes the document and the document a file.
#include "u_Main.h"

#include "Errors.h"
#include "MaskFile.h"
#include "TextFile.h"
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/MaskDrops.h"
#include "kvf/Number.h"

namespace {

std::string_view bytesOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

void TfrmMain::SaveKVFFile(const QString &fileName)
{
    QList<ItemValues> items;
    items.reserve(m_document->count());
    for (ItemId id : m_document->order())
        items << m_document->item(id);
    const FormValues &form = m_document->form();
    SaveTextFile(fileName, MaskText(form, items, EncodingFor(DocumentEncoding, form, items)), MakeBAK);
}

// The lines are read into plain values first and become the document in one piece at the end,
// also when a line stops the reading: what came before it stays read.
void TfrmMain::LoadKVFFile(const QString &fileName)
{
    m_lastRead = {};
    const QByteArray file = ReadTextFile(fileName);
    DocumentEncoding = DetectEncoding(kvf::ReadablePart(bytesOf(file)));
    Reading reading;
    reading.form = m_document->form();
    m_reading = std::move(reading);
    // The lines of controls that a mask has no item for, up to where the reading stops.
    const auto noteDropped = [&] {
        for (kvf::DroppedLine &dropped : kvf::FindDroppedLines(bytesOf(file)))
            if (!m_lastRead.stoppedAt || dropped.line < m_lastRead.stoppedAt)
                m_lastRead.dropped.push_back(std::move(dropped));
    };
    try {
        readLines(bytesOf(file));
    } catch (...) {
        finishReading(*m_reading);
        noteDropped();
        throw;
    }
    finishReading(*m_reading);
    noteDropped();
}

void TfrmMain::readLines(std::string_view bytes)
{
    kvf::LineReader lines(bytes);
    std::string_view line;
    size_t number = 0;
    // A line that stops the reading is remembered, so that a report can name it.
    struct Stop
    {
        TfrmMain *window;
        size_t *number;
        bool done = false;
        ~Stop()
        {
            if (!done)
                window->m_lastRead.stoppedAt = *number;
        }
    } stop{this, &number};
    while (lines.Next(line)) {
        ++number;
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
    stop.done = true;
}

// The document becomes what was read: the items in front of what it held, the frames behind
// it. Reading is not a step of the history; an item read makes the document unsaved, as a
// change of the window's size does once the user has been at work.
void TfrmMain::finishReading(Reading &reading)
{
    QList<ItemId> order;
    order.reserve(reading.frames.size() + m_document->count() + reading.others.size());
    for (auto it = reading.frames.crbegin(); it != reading.frames.crend(); ++it)
        order << *it;
    QHash<ItemId, ItemValues> items = std::move(reading.items);
    for (ItemId id : m_document->order()) {
        order << id;
        items.insert(id, m_document->item(id));
    }
    order << reading.others;
    const bool sizeChanged =
        reading.form.width != m_document->form().width || reading.form.height != m_document->form().height;
    const bool itemsRead = !reading.frames.isEmpty() || !reading.others.isEmpty();
    const FormValues form = std::move(reading.form);
    m_reading.reset();
    if (itemsRead)
        m_document->reset(form, order, std::move(items));
    else
        m_document->setForm(form);
    if (itemsRead || (sizeChanged && MouseMoved))
        Saved = false;
}

void TfrmMain::appendRead(ItemValues values)
{
    Reading &reading = *m_reading;
    const ItemId id = m_document->newId();
    if (values.kind == ItemKind::Frame)
        reading.frames << id;
    else
        reading.others << id;
    reading.items.insert(id, std::move(values));
}

void TfrmMain::GetFileDialog(std::string_view line)
{
    const kvf::DialogSize size = ParseDialogSize(line, DocumentEncoding);
    if (size.width > 0 && size.height > 0) {
        m_reading->form.width = kvf::ToPixels(size.width);
        m_reading->form.height = kvf::ToPixels(size.height);
    }
}

void TfrmMain::GetFileFont(std::string_view line)
{
    const kvf::FontSpec font = ParseFontLine(line, DocumentEncoding);
    if (font.points)
        m_reading->form.fontSize = *font.points;
    if (!font.face.empty())
        m_reading->form.fontName = DecodeText(font.face, DocumentEncoding);
}

void TfrmMain::GetFileCaption(std::string_view line)
{
    m_reading->form.caption = DecodeText(kvf::ParseCaption(line), DocumentEncoding);
}

void TfrmMain::GetFileLabel(std::string_view line)
{
    ItemValues label = ItemFromLine(ItemKind::Label, line, DocumentEncoding);
    label.name = nextName(ItemKind::Label);
    appendRead(std::move(label));
}

void TfrmMain::GetFileEdit(std::string_view line)
{
    ItemValues field = ItemFromLine(ItemKind::Field, line, DocumentEncoding);
    field.name = nextName(ItemKind::Field);
    appendRead(std::move(field));
}

void TfrmMain::GetFileFrame(std::string_view line)
{
    ItemValues frame = ItemFromLine(ItemKind::Frame, line, DocumentEncoding);
    frame.name = nextName(ItemKind::Frame);
    appendRead(std::move(frame));
}

void TfrmMain::GetFileComment(std::string_view line)
{
    if (const std::optional<std::string_view> note = kvf::ParseNote(line))
        m_reading->form.notes << DecodeText(*note, DocumentEncoding);
}
