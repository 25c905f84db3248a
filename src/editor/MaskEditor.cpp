// The document's owner: the one path of changes (commands on the history), the saved state,
// the names of new items, and a file or pasted text becoming the document.
#include "MaskEditor.h"

#include "Arrange.h"
#include "EditorCommands.h"
#include "Errors.h"
#include "MaskFile.h"
#include "ReadingOrder.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <set>
#include <tuple>

// Keeps one mask document together with its selection and its undo history, and turns edits into
// steps. The editing verbs collect items in the file's order, work out new values, fill a
// DocumentCommand and hand it to execute, which alone pushes onto the history. Clearing and
// reading go round the history and change the document directly. Whether the document is saved
// follows from two things together: where the history stands and m_unsavedMark, which a move of
// the history drops. The name counters run on over new documents, as clear leaves them alone.
MaskEditor::MaskEditor(QObject *parent) : QObject(parent)
{
    m_document = new Document(this);
    m_selection = new Selection(this);
    m_history = new QUndoStack(this);
    // A step, an undo or a redo decides anew whether the document is saved.
    connect(m_history, &QUndoStack::indexChanged, this, [this] { m_unsavedMark = false; });
}

MaskEditor::~MaskEditor()
{
    // The history goes first: its commands refer to the document and the selection.
    delete m_history;
    // Deleting the history here, in the body, runs before ~QObject deletes the remaining children.
    m_history = nullptr;
}

std::unique_ptr<DocumentCommand> MaskEditor::newCommand(const QString &text)
{
    return std::make_unique<DocumentCommand>(*m_document, *m_selection, text);
}

bool MaskEditor::execute(std::unique_ptr<DocumentCommand> command)
{
    // Sent before the test for an empty command, so a gesture under way ends even when no step
    // follows.
    emit aboutToChange();
    if (command->isEmpty())
        return false;
    // The push applies the command at once by calling its redo. From here the stack owns it and
    // may merge it into the step before and delete it, so the command must not be used afterwards.
    m_history->push(command.release());
    return true;
}

void MaskEditor::editItem(ItemId id, const ItemValues &values)
{
    if (!m_document->contains(id))
        return;
    std::unique_ptr<DocumentCommand> command =
        newCommand(tr("Edit %1", "a step: Edit label").arg(KindName(values.kind)));
    command->setItem(id, values);
    execute(std::move(command));
    // This has to follow execute: a push moves the history's index, and the connection made in the
    // constructor then clears the mark. An undo of the step clears it again.
    markUnsaved();
}

void MaskEditor::editItems(const QList<ItemId> &items, const ValuesChange &change)
{
    if (change.isEmpty())
        return;
    std::unique_ptr<DocumentCommand> command =
        newCommand(tr("Edit %1", "a step: Edit 3 items").arg(ItemsText(*m_document, items)));
    // Items that have left the document are passed over; the others each get their own present
    // values with the change laid over them, so whatever the change leaves open may differ from
    // item to item.
    for (ItemId id : items)
        if (m_document->contains(id))
            command->setItem(id, Changed(m_document->item(id), change));
    execute(std::move(command));
}

void MaskEditor::editForm(const FormValues &values, const QString &text)
{
    std::unique_ptr<DocumentCommand> command = newCommand(text);
    command->setForm(values);
    execute(std::move(command));
    // After execute for the same reason as in editItem: the push would wipe out a mark set
    // earlier.
    markUnsaved();
}

// Undo and redo bring back the values and the selection of a step; the document is saved
// exactly when the history stands where it stood at the last save.
void MaskEditor::undo()
{
    // The signal comes before canUndo is asked, because a listener that ends its gesture may push
    // a step, which is then the one to undo.
    emit aboutToChange();
    if (m_history->canUndo())
        m_history->undo();
}

void MaskEditor::redo()
{
    emit aboutToChange();
    if (m_history->canRedo())
        m_history->redo();
}

QList<ItemId> MaskEditor::selectedInOrder() const
{
    const QList<ItemId> &selected = m_selection->items();
    if (selected.size() == 1)
        return selected;
    // Walks the document's order and picks out what is selected, instead of sorting the selection:
    // with the order 2, 5, 7 and 7, 2 selected the result is 2, 7. A single item needs no ordering
    // and returned above.
    const QSet<ItemId> wanted(selected.begin(), selected.end());
    QList<ItemId> items;
    items.reserve(selected.size());
    for (ItemId id : m_document->order())
        if (wanted.contains(id))
            items << id;
    return items;
}

QString MaskEditor::selectionText() const
{
    QList<ItemValues> items;
    for (ItemId id : selectedInOrder())
        items << m_document->item(id);
    // Encoded and decoded as UTF-8 whatever m_encoding is, so characters outside the document's
    // own encoding survive; pasteText reads with the same encoding.
    return QString::fromUtf8(ItemLinesText(items, TextEncoding::Utf8));
}

void MaskEditor::duplicate(int rasterStep)
{
    QList<ItemValues> items;
    for (ItemId id : selectedInOrder())
        items << m_document->item(id);
    // The test is a must: addItems takes the first of the new items as the current one and cannot
    // work on an empty list.
    if (!items.isEmpty())
        addItems(items, tr("Duplicate", "a step, with what it acts on after it: Duplicate label"), rasterStep);
}

void MaskEditor::place(const QList<ItemId> &items, const QList<Geometry> &places, const QString &text,
                       DocumentCommand::Merge merge, quint64 key)
{
    if (items.isEmpty())
        return;
    std::unique_ptr<DocumentCommand> command = newCommand(text);
    // Only the geometry is replaced in a copy of each item's values. The list of places must be at
    // least as long as that of the items, as both are read with the same index.
    for (int i = 0; i < items.size(); ++i) {
        ItemValues values = m_document->item(items[i]);
        values.geometry = places.at(i);
        command->setItem(items[i], values);
    }
    command->setMerge(merge, key);
    execute(std::move(command));
}

void MaskEditor::remove(const QList<ItemId> &items, const QString &text)
{
    if (items.isEmpty())
        return;
    std::unique_ptr<DocumentCommand> command = newCommand(text);
    // From the front-most back, so that each recorded place is where the item stood.
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        command->removeItem(*it);
    command->setSelectionAfter({});
    execute(std::move(command));
}

void MaskEditor::removeSelected()
{
    const QList<ItemId> selected = selectedInOrder();
    remove(selected, tr("Delete %1", "a step: Delete label").arg(ItemsText(*m_document, selected)));
}

void MaskEditor::setOrder(const QList<ItemId> &order, const QString &text)
{
    std::unique_ptr<DocumentCommand> command = newCommand(text.isEmpty() ? tr("Set order", "a step") : text);
    // Places are filled from the back of the drawing order upwards, so a move into place i shifts
    // only items whose turn is still to come. For A, B, C to become C, A, B, C goes to 0 first,
    // and A and B then already stand at 1 and 2.
    for (int i = 0; i < order.size(); ++i)
        command->moveItem(order[i], i);
    execute(std::move(command));
}

void MaskEditor::orderByPosition()
{
    const QList<ItemId> &ids = m_document->order();
    QList<ItemValues> items;
    items.reserve(ids.size());
    for (ItemId id : ids)
        items << m_document->item(id);
    QList<ItemId> order;
    order.reserve(ids.size());
    // ReadingOrder answers with indexes into the list it was given, which run parallel to ids.
    // With ids 4, 7, 9 the answer 2, 0, 1 means the order 9, 4, 7.
    for (int i : ReadingOrder(items))
        order << ids.at(i);
    if (order != ids)
        setOrder(order, tr("Order by position", "a step"));
}

void MaskEditor::arrange(Arrangement arrangement)
{
    const QList<ItemId> items = selectedInOrder();
    if (items.size() < MinimumItems(arrangement))
        return;
    const ItemId current = m_selection->current();
    // An id of 0 stands for no current item. A current item outside the selection gives -1 here,
    // which the std::max below turns into 0, the first selected item.
    const int reference = current ? int(items.indexOf(current)) : 0;
    QList<Geometry> places;
    for (ItemId id : items)
        places << m_document->item(id).geometry;
    place(items, Arranged(arrangement, places, std::max(reference, 0)),
          QCoreApplication::translate("EditorCommands", ArrangeCommandOf(arrangement).step));
}

void MaskEditor::centreInForm()
{
    const QList<ItemId> items = selectedInOrder();
    if (items.isEmpty())
        return;
    QList<Geometry> places;
    for (ItemId id : items)
        places << m_document->item(id).geometry;
    place(items, CentredIn(places, m_document->form().width, m_document->form().height),
          tr("Centre in form", "a step"));
}

// The key of a run of nudges: the same items, the same kind of step.
static quint64 nudgeKey(const QList<ItemId> &items, bool sizing)
{
    // The shift frees the lowest bit for the kind of step: a hash of 5 gives 10 for moving and 11
    // for sizing, so the two never share a key for the same items. Widening to 64 bits comes
    // first, so that a 32-bit hash loses no bit.
    return (quint64(qHashRange(items.begin(), items.end())) << 1) | (sizing ? 1 : 0);
}

void MaskEditor::nudge(int dx, int dy, bool carryContents)
{
    // The key below is made from this widened list, so a frame that starts to carry another item
    // begins a new step instead of joining the run before.
    const QList<ItemId> items = carryContents ? withFrameContents(selectedInOrder()) : selectedInOrder();
    QList<Geometry> places;
    places.reserve(items.size());
    for (ItemId id : items)
        places << m_document->item(id).geometry;
    place(items, MovedTogether(places, dx, dy), tr("Move %1", "a step: Move label").arg(ItemsText(*m_document, items)),
          DocumentCommand::Merge::Nudge, nudgeKey(items, false));
}

void MaskEditor::grow(int dw, int dh)
{
    const QList<ItemId> items = selectedInOrder();
    QList<Geometry> places;
    // Each item is sized by itself, whereas nudge hands all places to MovedTogether at once.
    for (ItemId id : items)
        places << Grown(m_document->item(id).geometry, dw, dh);
    place(items, places, tr("Resize %1", "a step: Resize label").arg(ItemsText(*m_document, items)),
          DocumentCommand::Merge::Nudge, nudgeKey(items, true));
}

void MaskEditor::selectAll()
{
    if (m_document->count() == 0)
        return;
    // Selecting is no step of the history: the state is set directly. The empty document was
    // turned away above because constFirst needs an item.
    SelectionState state{m_document->order(), m_selection->current()};
    if (!state.current)
        state.current = m_document->order().constFirst();
    m_selection->set(state);
}

QList<ItemId> MaskEditor::contentsOf(ItemId frame) const
{
    QList<ItemId> contents;
    if (!m_document->contains(frame) || m_document->item(frame).kind != ItemKind::Frame)
        return contents;
    const Geometry &box = m_document->item(frame).geometry;
    // The frame itself is left out, so callers add it where they want it; other frames inside the
    // box are listed like any item.
    for (ItemId id : m_document->order())
        if (id != frame && box.contains(m_document->item(id).geometry))
            contents << id;
    return contents;
}

QList<ItemId> MaskEditor::withFrameContents(const QList<ItemId> &items) const
{
    // A set, so that an item which is both given and inside a frame, or inside two frames, appears
    // once in the result and is moved only once.
    QSet<ItemId> wanted(items.begin(), items.end());
    bool frames = false;
    for (ItemId id : items)
        if (m_document->contains(id) && m_document->item(id).kind == ItemKind::Frame) {
            frames = true;
            for (ItemId inside : contentsOf(id))
                wanted.insert(inside);
        }
    // Without a frame the list comes back just as given; the file's order is established only on
    // the path below.
    if (!frames)
        return items;
    QList<ItemId> all;
    for (ItemId id : m_document->order())
        if (wanted.contains(id))
            all << id;
    return all;
}

void MaskEditor::selectFrameContents()
{
    // The current item wins if it is a frame; otherwise the search takes the first selected frame
    // in the file's order, and 0 means that none was found.
    ItemId frame = m_selection->current();
    if (!m_document->contains(frame) || m_document->item(frame).kind != ItemKind::Frame) {
        frame = 0;
        for (ItemId id : selectedInOrder())
            if (m_document->item(id).kind == ItemKind::Frame) {
                frame = id;
                break;
            }
    }
    if (!frame)
        return;
    SelectionState state{QList<ItemId>{frame} + contentsOf(frame), frame};
    m_selection->set(state);
}

void MaskEditor::selectNext(bool forward)
{
    const QList<ItemId> &order = m_document->order();
    if (order.isEmpty())
        return;
    const int at = int(order.indexOf(m_selection->current()));
    const int count = int(order.size());
    // Goes round at both ends. With 5 items, forward from 4 gives (4 + 1) % 5 = 0 and back from 0
    // gives (0 + 4) % 5 = 4; adding count - 1 instead of subtracting 1 keeps the remainder from
    // going negative. With no current item the walk starts at the first or the last.
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    m_selection->select(order.at(next));
}

bool MaskEditor::saved() const
{
    return !m_unsavedMark && AtSavedState(*m_history);
}

void MaskEditor::markSaved()
{
    m_history->setClean();
    // setClean does not move the history's index, so the connection that drops the mark stays
    // silent and it must be dropped here.
    m_unsavedMark = false;
}

QString MaskEditor::nextName(ItemKind kind)
{
    // Counting up comes before use, so the first field is QZEdit1. A call uses up its number even
    // if the item is never added.
    switch (kind) {
    case ItemKind::Field:
        return QStringLiteral("QZEdit%1").arg(++m_editCount);
    case ItemKind::Frame:
        return QStringLiteral("QZFrame%1").arg(++m_frameCount);
    case ItemKind::Label:
        break;
    }
    return QStringLiteral("QZLabel%1").arg(++m_labelCount);
}

int MaskEditor::namedCount(ItemKind kind) const
{
    switch (kind) {
    case ItemKind::Field:
        return m_editCount;
    case ItemKind::Frame:
        return m_frameCount;
    case ItemKind::Label:
        break;
    }
    return m_labelCount;
}

ItemValues MaskEditor::newItem(ItemKind kind, const Geometry &geometry, const QString &text)
{
    ItemValues item;
    item.kind = kind;
    item.name = nextName(kind);
    item.geometry = geometry;
    item.text = text.isEmpty() ? DefaultText(kind) : text;
    return item;
}

void MaskEditor::addItem(const ItemValues &values, const QString &text, bool select)
{
    std::unique_ptr<DocumentCommand> command = newCommand(text);
    // The id is drawn before the command runs and is fixed in it.
    const ItemId id = m_document->newId();
    // Place 0 is the back of the file's order and count() the place after its last item.
    command->insertItem(values.kind == ItemKind::Frame ? 0 : m_document->count(), id, values);
    if (select)
        command->setSelectionAfter({{id}, id});
    execute(std::move(command));
}

void MaskEditor::addNew(ItemKind kind, const Raster &raster)
{
    // These are a label's values. A field replaces only the width, a frame both width and height,
    // and the position is the same for all three.
    Geometry geometry{raster.snap(6), raster.snap(6), raster.snap(75), raster.snap(21)};
    QString step = tr("Add label", "a step");
    if (kind == ItemKind::Field) {
        geometry.width = raster.snap(100);
        step = tr("Add field", "a step");
    } else if (kind == ItemKind::Frame) {
        geometry.width = raster.snap(150);
        geometry.height = raster.snap(75);
        step = tr("Add frame", "a step");
    }
    addItem(newItem(kind, geometry, QString()), step, true);
}

// Labels and fields go on top in their order, frames behind everything in theirs; a copy never
// hides its original.
void MaskEditor::addItems(QList<ItemValues> items, const QString &what, int rasterStep)
{
    // At least 1, since a step of 0 would leave the copies on their originals however often they
    // are shifted.
    const int step = std::max(rasterStep, 1);
    using Place = std::tuple<int, int, int, int, int>;
    const auto placeOf = [](const ItemValues &item) {
        const Geometry &g = item.geometry;
        return Place{int(item.kind), g.left, g.top, g.width, g.height};
    };
    std::set<Place> taken;
    for (ItemId id : m_document->order())
        taken.insert(placeOf(m_document->item(id)));
    // True only while every item meets one of the same kind, position and size. A single item on a
    // free place stops the shifting for the whole group, which keeps its inner arrangement.
    const auto landsOnOriginals = [&] {
        for (const ItemValues &item : std::as_const(items))
            if (!taken.count(placeOf(item)))
                return false;
        return true;
    };
    // A label copied from 8, 8 with a step of 4 lands on 12, 12, and a second copy of the same
    // original on 16, 16. The bound by count() ends the loop even if shifting no longer changes a
    // place.
    for (int shifted = 0; shifted <= m_document->count() && landsOnOriginals(); ++shifted)
        for (ItemValues &item : items)
            item.geometry = Nudged(item.geometry, step, step);

    QList<ItemKind> kinds;
    for (const ItemValues &item : std::as_const(items))
        kinds << item.kind;
    std::unique_ptr<DocumentCommand> command =
        newCommand(tr("%1 %2", "a step: what is done (Paste, Duplicate) and what it is done to (label, 3 items)")
                       .arg(what, ItemsText(kinds)));
    SelectionState after;
    int frames = 0;
    int count = m_document->count();
    for (ItemValues &item : items) {
        item.name = nextName(item.kind);
        const ItemId id = m_document->newId();
        // Frames take 0, 1, 2 and so on at the back. The count grows for them too, since each
        // pushes the rest up by one: in a document of 5, a label, a frame and a label go to 5, 0
        // and 7.
        command->insertItem(item.kind == ItemKind::Frame ? frames++ : count, id, item);
        ++count;
        after.items << id;
    }
    after.current = after.items.constFirst();
    command->setSelectionAfter(after);
    execute(std::move(command));
}

// The text is read with the reader's rules for item lines; other lines are passed over, and
// the lines of controls a mask has no item for are named in the message.
QString MaskEditor::pasteText(const QString &text, const QString &what, int rasterStep)
{
    const QByteArray bytes = text.toUtf8();
    ReadOptions options;
    options.encoding = TextEncoding::Utf8;
    options.pasted = true;
    const MaskReading reading = ReadMask(BytesView(bytes), options);
    // Raised before addItems is reached, so the document is untouched. Both texts go into one arg
    // call, so a percent sign with a digit inside the error is not taken for a placeholder.
    if (reading.stopped())
        throw EConvertError(
            tr("Line %1 of the pasted text: %2").arg(QString::number(reading.stoppedAt), reading.error));
    if (reading.items.isEmpty())
        return text.trimmed().isEmpty()
                   ? QString()
                   : tr("The pasted text holds no line of a label, a field or a frame: nothing was "
                        "pasted.");
    addItems(reading.items, what, rasterStep);
    return ReadingReport(reading, kvf::DroppedFrom::Paste);
}

void MaskEditor::clear()
{
    m_selection->clear();
    changeFileName(QString(), false);
    // A copy of the present form, so that whatever is not overwritten here, such as width and
    // height, carries over to the new document.
    FormValues form = m_document->form();
    form.caption = QStringLiteral("New KVF");
    form.notes.clear();
    m_document->reset(form, {}, {});
    // The old steps refer to items that are gone, so they are discarded without being undone.
    m_history->clear();
    m_encoding = TextEncoding::Windows1252;
    markSaved();
}

// The file is read into plain values first and becomes the document in one piece, also when
// a line stops the reading: what came before it stays read.
void MaskEditor::read(const QString &fileName, bool sizeCounts)
{
    // Emptied first, so that an error raised while reading does not leave the previous file's
    // result behind.
    m_lastRead = {};
    MaskReading reading = ReadMaskFile(fileName, m_document->form());
    m_encoding = reading.encoding;
    takeReading(reading, sizeCounts);
    // Stored before the error is raised, so lastRead also tells of a reading that stopped half
    // way. The move must come after takeReading, which still needs the items.
    m_lastRead = std::move(reading);
    if (m_lastRead.stopped())
        throw EConvertError(
            tr("Line %1 of %2: %3").arg(QString::number(m_lastRead.stoppedAt), fileName, m_lastRead.error));
}

void MaskEditor::takeReading(MaskReading &reading, bool sizeCounts)
{
    for (ItemValues &item : reading.items)
        item.name = nextName(item.kind);
    // Compared before the reading goes into the document, as the old size is lost afterwards.
    const bool sizeChanged =
        reading.form.width != m_document->form().width || reading.form.height != m_document->form().height;
    // ReadingIntoDocument must stay on the left of the ||: it does the actual transfer, and on the
    // right it would be skipped whenever the size alone decides.
    if (ReadingIntoDocument(reading, *m_document) || (sizeChanged && sizeCounts))
        markUnsaved();
}

QByteArray MaskEditor::maskBytes() const
{
    QList<ItemValues> items;
    items.reserve(m_document->count());
    for (ItemId id : m_document->order())
        items << m_document->item(id);
    const FormValues &form = m_document->form();
    return SavedMaskText(form, items, m_encoding);
}

void MaskEditor::write(const QString &fileName, bool makeBackup) const
{
    SaveTextFile(fileName, maskBytes(), makeBackup);
}

void MaskEditor::open(const QString &fileName, bool sizeCounts)
{
    clear();
    // An error here leaves the function, so the lines below do not run: the document keeps what
    // was read, has no file name and is not marked saved.
    read(fileName, sizeCounts);
    changeFileName(fileName, false);
    // Drops the unsaved mark that reading items has just set.
    markSaved();
    rememberFileOnDisk();
}

void MaskEditor::save(const QString &fileName, bool makeBackup)
{
    // Writing comes first, so an error raised by it leaves the file name, the saved state and the
    // remembered file as they were.
    write(fileName, makeBackup);
    changeFileName(fileName, true);
    markSaved();
    // Taken after the write and the change of name; an earlier fingerprint would make the editor's
    // own save look like a change by another program.
    rememberFileOnDisk();
}

void MaskEditor::changeFileName(const QString &fileName, bool sameMask)
{
    // A new document or another file read is always news; the same name saved again is not.
    if (sameMask && fileName == m_fileName)
        return;
    // Set before the signal, so a listener that asks fileName() gets the new one.
    m_fileName = fileName;
    emit fileNameChanged(fileName, sameMask);
}

void MaskEditor::rememberFileOnDisk()
{
    // The path is kept beside the fingerprint because the file name can change without a new
    // fingerprint, as through setFileName; fileChangedOnDisk compares the two paths and then
    // answers false.
    m_diskPath = m_fileName;
    m_fileOnDisk = m_diskPath.isEmpty() ? FileFingerprint() : FileFingerprint::of(m_diskPath);
}

void MaskEditor::rememberFileOnDisk(const FileFingerprint &original)
{
    m_diskPath = m_fileName;
    m_fileOnDisk = m_diskPath.isEmpty() ? FileFingerprint() : original;
}

bool MaskEditor::fileChangedOnDisk(FileFingerprint::Reading reading) const
{
    return !m_fileName.isEmpty() && m_fileName == m_diskPath && m_fileOnDisk.differsFrom(m_diskPath, reading);
}
