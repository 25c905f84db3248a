/*
 * Records changes to the document as steps that can be replayed, and merges runs of them. A
 * command lives in two phases: the building methods plan steps without touching the document, then
 * the push onto the stack calls redo, which ends the planning and applies them. Places in the
 * steps count from the order the steps before them leave, so redo must run them forwards and undo
 * backwards. mergeWith folds a later command, which has already run, into this one by changing the
 * records alone. AtSavedState reads the finished commands to tell whether the history differs from
 * the saved state in any value.
 */
#include "Commands.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kMergeIdBase = 0x4B56;
constexpr qint64 kMergeWindowMs = 1000;

} // namespace

// Both selection states start as the current one, so a command without setSelectionAfter restores
// it on redo and undo alike. The document and the selection are held by reference and must outlive
// the command.
DocumentCommand::DocumentCommand(Document &document, Selection &selection, const QString &text)
    : QUndoCommand(text), m_document(document), m_selection(selection), m_before(selection.state()),
      m_after(selection.state())
{
}

// Null means that the item is unknown or planned for removal. The pointer may lead into m_steps,
// which moves its contents when it grows, so callers copy the values before they call addStep.
const ItemValues *DocumentCommand::plannedValues(ItemId id) const
{
    const auto last = m_lastValueStep.constFind(id);
    if (last == m_lastValueStep.constEnd())
        return m_document.contains(id) ? &m_document.item(id) : nullptr;
    const ItemStep &step = m_steps[*last];
    return step.kind == ItemStep::Remove ? nullptr : &step.after;
}

// The place of an item once the steps planned so far have run. Most commands change the order
// once at most and read the document's own order; others plan on a copy of it, kept up to date
// while the command is built.
int DocumentCommand::plannedIndex(ItemId id) const
{
    // Set steps move nothing, so until another kind is planned the document's own order holds.
    // With order A B C, removing A and then B copies the order, replays the first removal and
    // finds B at 0; undo then puts B back at 0 and A before it.
    if (!m_plan) {
        const bool reordered = std::any_of(m_steps.begin(), m_steps.end(),
                                           [](const ItemStep &step) { return step.kind != ItemStep::Set; });
        if (!reordered)
            return m_document.indexOf(id);
        m_plan = m_document.order();
        for (const ItemStep &step : m_steps)
            plan(step);
    }
    // An id that is not in the plan gives -1, which moveItem takes as nothing to do.
    return int(m_plan->indexOf(id));
}

// Needs m_plan to be set: plannedIndex fills it first, and addStep checks it.
void DocumentCommand::plan(const ItemStep &step) const
{
    switch (step.kind) {
    case ItemStep::Insert:
        m_plan->insert(step.to, step.id);
        break;
    case ItemStep::Remove:
        m_plan->removeAt(step.from);
        break;
    case ItemStep::Restack:
        m_plan->move(step.from, step.to);
        break;
    case ItemStep::Set:
        break;
    }
}

void DocumentCommand::addStep(ItemStep step)
{
    if (m_plan)
        plan(step);
    // A Restack carries no values, so recording it here would make plannedValues return empty
    // ones. The size before the push is the index the new step will get.
    if (step.kind != ItemStep::Restack)
        m_lastValueStep.insert(step.id, m_steps.size());
    m_steps.push_back(std::move(step));
}

void DocumentCommand::insertItem(int index, ItemId id, const ItemValues &values)
{
    ItemStep step;
    step.kind = ItemStep::Insert;
    step.id = id;
    step.to = index;
    step.after = values;
    addStep(std::move(step));
}

void DocumentCommand::removeItem(ItemId id)
{
    const ItemValues *values = plannedValues(id);
    if (!values)
        return;
    ItemStep step;
    step.kind = ItemStep::Remove;
    step.id = id;
    // Read before addStep, which takes the item out of the plan.
    step.from = plannedIndex(id);
    step.before = *values;
    addStep(std::move(step));
}

void DocumentCommand::setItem(ItemId id, const ItemValues &values)
{
    const ItemValues *current = plannedValues(id);
    // Setting equal values adds no step, so the command can stay empty.
    if (!current || *current == values)
        return;
    ItemStep step;
    step.kind = ItemStep::Set;
    step.id = id;
    step.before = *current;
    step.after = values;
    addStep(std::move(step));
}

void DocumentCommand::moveItem(ItemId id, int to)
{
    const int from = plannedIndex(id);
    if (from < 0 || from == to)
        return;
    ItemStep step;
    step.kind = ItemStep::Restack;
    step.id = id;
    step.from = from;
    step.to = to;
    addStep(std::move(step));
}

void DocumentCommand::setForm(const FormValues &form)
{
    const FormValues &current = m_form ? m_form->second : m_document.form();
    if (current == form)
        return;
    // The first form stays the document's, however often the form is set while building. Going
    // from width 300 to 320 and back to 300 drops the pair again.
    if (m_form)
        m_form->second = form;
    else
        m_form = std::make_unique<std::pair<FormValues, FormValues>>(m_document.form(), form);
    if (m_form->first == m_form->second)
        m_form.reset();
}

void DocumentCommand::setMerge(Merge kind, quint64 key)
{
    m_merge = kind;
    m_mergeKey = key;
    // mergeWith reads this timer, so it has to run from the moment the command may merge.
    m_lastMerged.start();
}

bool DocumentCommand::changesValues() const
{
    if (m_form)
        return true;
    for (const ItemStep &step : m_steps)
        if (step.kind != ItemStep::Restack || !m_bringsToFront)
            return true;
    return false;
}

bool AtSavedState(const QUndoStack &history)
{
    const int clean = history.cleanIndex();
    if (clean < 0)
        return false;
    const int index = history.index();
    // Covers the steps between the two positions in either direction: clean 2 and index 4, or
    // clean 4 and index 2, both check commands 2 and 3. Equal positions check nothing and count as
    // saved.
    for (int i = std::min(clean, index); i < std::max(clean, index); ++i) {
        const auto *command = dynamic_cast<const DocumentCommand *>(history.command(i));
        if (!command || command->changesValues())
            return false;
    }
    return true;
}

// Runs at the push and again at each later redo by the stack. The selection is set last, when the
// document already holds the items and the form that go with it.
void DocumentCommand::redo()
{
    // Planning is over once the command runs.
    m_plan.reset();
    m_lastValueStep = {};
    for (const ItemStep &step : m_steps) {
        switch (step.kind) {
        case ItemStep::Insert:
            m_document.insertItem(step.to, step.id, step.after);
            break;
        case ItemStep::Remove:
            m_document.removeItem(step.id, step.from);
            break;
        case ItemStep::Set:
            m_document.setItem(step.id, step.after);
            break;
        case ItemStep::Restack:
            m_document.moveItem(step.id, step.to);
            break;
        }
    }
    if (m_form)
        m_document.setForm(m_form->second);
    m_selection.set(m_after);
}

void DocumentCommand::undo()
{
    if (m_form)
        m_document.setForm(m_form->first);
    // Backwards, because the place in a step is right only once the steps after it are undone.
    for (auto it = m_steps.crbegin(); it != m_steps.crend(); ++it) {
        const ItemStep &step = *it;
        switch (step.kind) {
        case ItemStep::Insert:
            m_document.removeItem(step.id, step.to);
            break;
        case ItemStep::Remove:
            m_document.insertItem(step.from, step.id, step.before);
            break;
        case ItemStep::Set:
            m_document.setItem(step.id, step.before);
            break;
        case ItemStep::Restack:
            m_document.moveItem(step.id, step.from);
            break;
        }
    }
    m_selection.set(m_before);
}

// An id of -1 tells QUndoStack not to try merging; otherwise it offers mergeWith a command with
// the same id.
int DocumentCommand::id() const
{
    return m_merge == Merge::Never ? -1 : kMergeIdBase + int(m_merge);
}

// The other command has already changed the document, so nothing is applied here. Its steps and
// form are copied, as the stack deletes it after a merge. Returning false leaves both commands in
// the history.
bool DocumentCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const DocumentCommand *>(other);
    if (!next || next->m_merge != m_merge || next->m_mergeKey != m_mergeKey || &next->m_document != &m_document)
        return false;
    // A gesture is one step however long it takes; nudges and resizes of the window only
    // while they follow each other closely.
    if (m_merge != Merge::Gesture && m_lastMerged.elapsed() > kMergeWindowMs)
        return false;
    // The first Set step of each item in this command, which a later value replaces.
    QHash<ItemId, size_t> sets;
    sets.reserve(qsizetype(m_steps.size()));
    for (size_t i = 0; i < m_steps.size(); ++i)
        if (m_steps[i].kind == ItemStep::Set && !sets.contains(m_steps[i].id))
            sets.insert(m_steps[i].id, i);
    for (const ItemStep &step : next->m_steps) {
        if (step.kind == ItemStep::Set) {
            // A later value of an item this command already sets replaces the planned one.
            const auto same = sets.constFind(step.id);
            if (same != sets.constEnd()) {
                // The old before stays, so undo goes back to the start of the run: left 10 to 12
                // followed by 12 to 15 becomes 10 to 15.
                m_steps[*same].after = step.after;
                continue;
            }
            sets.insert(step.id, m_steps.size());
        }
        m_steps.push_back(step);
    }
    if (next->m_form) {
        if (m_form)
            m_form->second = next->m_form->second;
        else
            m_form = std::make_unique<std::pair<FormValues, FormValues>>(*next->m_form);
    }
    m_after = next->m_after;
    // The exemption from unsaved changes survives only if both commands have it.
    m_bringsToFront = m_bringsToFront && next->m_bringsToFront;
    // Steps that came back to where they started change nothing; a merged command that
    // changes nothing at all leaves the history.
    m_steps.erase(std::remove_if(m_steps.begin(), m_steps.end(),
                                 [](const ItemStep &step) { return step.kind == ItemStep::Set && step.before == step.after; }),
                  m_steps.end());
    if (m_form && m_form->first == m_form->second)
        m_form.reset();
    // The stack drops an obsolete command after the merge. isEmpty does not look at the selection,
    // so a command that still changes it is kept.
    setObsolete(isEmpty() && m_before == m_after);
    setText(next->text());
    m_lastMerged.start();
    return true;
}

QString KindName(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Field:
        return QCoreApplication::translate("Commands", "field", "in a step's name: Move field");
    case ItemKind::Frame:
        return QCoreApplication::translate("Commands", "frame", "in a step's name: Move frame");
    case ItemKind::Label:
        break;
    }
    return QCoreApplication::translate("Commands", "label", "in a step's name: Move label");
}

// An empty list takes the plural text with a count of 0.
QString ItemsText(const QList<ItemKind> &kinds)
{
    return kinds.size() == 1 ? KindName(kinds.constFirst())
                             : QCoreApplication::translate("Commands", "%n items", "in a step's name: Move 3 items",
                                                           int(kinds.size()));
}

QString ItemsText(const Document &document, const QList<ItemId> &items)
{
    QList<ItemKind> kinds;
    // An id that the document does not hold counts as a label; this shows only when it is the
    // single item, since several give just their number.
    for (ItemId id : items)
        kinds << (document.contains(id) ? document.item(id).kind : ItemKind::Label);
    return ItemsText(kinds);
}
