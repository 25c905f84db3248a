// Reading and writing layout files. The rules of the format live in the core (kvf/) and in
// MaskFile; here a file becomes the document and the document a file.
#include "u_Main.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskReader.h"
#include "TextFile.h"

QByteArray TfrmMain::MaskBytes() const
{
    QList<ItemValues> items;
    items.reserve(m_document->count());
    for (ItemId id : m_document->order())
        items << m_document->item(id);
    const FormValues &form = m_document->form();
    return MaskText(form, items, EncodingFor(DocumentEncoding, form, items));
}

void TfrmMain::SaveKVFFile(const QString &fileName)
{
    SaveTextFile(fileName, MaskBytes(), MakeBAK);
}

// The file is read into plain values first and becomes the document in one piece, also when
// a line stops the reading: what came before it stays read.
void TfrmMain::LoadKVFFile(const QString &fileName)
{
    m_lastRead = {};
    MaskReading reading = ReadMaskFile(fileName, m_document->form());
    DocumentEncoding = reading.encoding;
    takeReading(reading);
    m_lastRead = std::move(reading);
    if (m_lastRead.stopped())
        throw EConvertError(m_lastRead.error);
}

// The document becomes what was read: the items after what it held, in the file's order.
// Reading is not a step of the history; an item read makes the document unsaved, as a change
// of the window's size does once the user has been at work.
void TfrmMain::takeReading(MaskReading &reading)
{
    QList<ItemId> order = m_document->order();
    order.reserve(order.size() + reading.items.size());
    QHash<ItemId, ItemValues> items;
    items.reserve(order.size() + reading.items.size());
    for (ItemId id : std::as_const(order))
        items.insert(id, m_document->item(id));
    for (ItemValues &item : reading.items) {
        item.name = nextName(item.kind);
        const ItemId id = m_document->newId();
        order << id;
        items.insert(id, std::move(item));
    }
    const bool itemsRead = !reading.items.isEmpty();
    reading.items.clear();
    const bool sizeChanged =
        reading.form.width != m_document->form().width || reading.form.height != m_document->form().height;
    if (itemsRead)
        m_document->reset(reading.form, order, std::move(items));
    else
        m_document->setForm(reading.form);
    if (itemsRead || (sizeChanged && MouseMoved))
        MarkUnsaved();
}
