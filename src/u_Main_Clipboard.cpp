// The clipboard speaks the file's own language: copied items are their item lines, as the file
// holds them, and pasted text is read with the reader's rules for item lines, so that items
// travel between the editor, a text editor and a resource script.
#include "u_Main.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskReader.h"
#include "UserPrompt.h"

#include <QClipboard>
#include <QGuiApplication>

#include <set>
#include <tuple>

QString TfrmMain::SelectionText() const
{
    QList<ItemValues> items;
    for (ItemId id : selectedInOrder())
        items << m_document->item(id);
    return QString::fromUtf8(ItemLinesText(items, TextEncoding::Utf8));
}

void TfrmMain::tbtnCopyClick()
{
    if (!m_selection->isEmpty())
        QGuiApplication::clipboard()->setText(SelectionText());
}

void TfrmMain::tbtnCutClick()
{
    const QList<ItemId> selected = selectedInOrder();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(SelectionText());
    std::unique_ptr<DocumentCommand> command = NewCommand(QStringLiteral("Cut %1").arg(ItemsText(*m_document, selected)));
    for (auto it = selected.crbegin(); it != selected.crend(); ++it)
        command->removeItem(*it);
    command->setSelectionAfter({});
    Execute(std::move(command));
}

void TfrmMain::tbtnPasteClick()
{
    ShowInformation(this, PasteText(QGuiApplication::clipboard()->text(), QStringLiteral("Paste")));
}

void TfrmMain::optDuplicateClick()
{
    QList<ItemValues> items;
    for (ItemId id : selectedInOrder())
        items << m_document->item(id);
    if (!items.isEmpty())
        addItems(items, QStringLiteral("Duplicate"));
}

// The text is read with the reader's rules for item lines; other lines are passed over, and
// the lines of controls a mask has no item for are named in the message.
QString TfrmMain::PasteText(const QString &text, const QString &what)
{
    const QByteArray bytes = text.toUtf8();
    ReadOptions options;
    options.encoding = TextEncoding::Utf8;
    options.itemsOnly = true;
    const MaskReading reading = ReadMask(std::string_view(bytes.constData(), size_t(bytes.size())), options);
    if (reading.stopped())
        throw EConvertError(QStringLiteral("Line %1 of the pasted text: %2").arg(reading.stoppedAt).arg(reading.error));
    if (reading.items.isEmpty())
        return text.trimmed().isEmpty() ? QString()
                                         : QStringLiteral("The pasted text holds no line of a label, a field or a "
                                                          "frame: nothing was pasted.");
    addItems(reading.items, what);
    return ReadingReport(reading, QStringLiteral("the pasted text"), QStringLiteral("cannot be pasted"));
}

// The new items go where they were copied from, or a raster step right and down of it as
// long as each would land exactly on an item of the same kind (so that a copy never hides its
// original). Labels and fields go on top in their order, frames behind everything in theirs.
void TfrmMain::addItems(QList<ItemValues> items, const QString &what)
{
    const int step = std::max(RasterStep, 1);
    using Place = std::tuple<int, int, int, int, int>;
    const auto placeOf = [](const ItemValues &item) {
        const Geometry &g = item.geometry;
        return Place{int(item.kind), g.left, g.top, g.width, g.height};
    };
    std::set<Place> taken;
    for (ItemId id : m_document->order())
        taken.insert(placeOf(m_document->item(id)));
    const auto landsOnOriginals = [&] {
        for (const ItemValues &item : std::as_const(items))
            if (!taken.count(placeOf(item)))
                return false;
        return true;
    };
    for (int shifted = 0; shifted <= m_document->count() && landsOnOriginals(); ++shifted)
        for (ItemValues &item : items)
            item.geometry = Nudged(item.geometry, step, step);

    QList<ItemKind> kinds;
    for (const ItemValues &item : std::as_const(items))
        kinds << item.kind;
    std::unique_ptr<DocumentCommand> command = NewCommand(QStringLiteral("%1 %2").arg(what, ItemsText(kinds)));
    SelectionState after;
    int frames = 0;
    int count = m_document->count();
    for (ItemValues &item : items) {
        item.name = nextName(item.kind);
        const ItemId id = m_document->newId();
        command->insertItem(item.kind == ItemKind::Frame ? frames++ : count, id, item);
        ++count;
        after.items << id;
    }
    after.current = after.items.constFirst();
    command->setSelectionAfter(after);
    Execute(std::move(command));
}
