#pragma once
// The one way the document changes: a command on the undo stack. A command keeps what it needs
// to undo (values and places in the stacking order, never widgets) and is complete before it
// is pushed, so that redo and undo cannot fail.
#include "Document.h"

#include <QElapsedTimer>
#include <QHash>
#include <QUndoCommand>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <vector>

// One step of a command, replayed in order by redo and backwards by undo.
struct ItemStep
{
    enum Kind { Insert, Remove, Set, Restack };
    Kind kind = Set;
    ItemId id = 0;
    int from = -1; // Remove, Restack: the place before
    int to = -1;   // Insert, Restack: the place after
    ItemValues before; // Remove, Set
    ItemValues after;  // Insert, Set
};

class DocumentCommand : public QUndoCommand
{
public:
    // Runs of commands of one merge kind within a second of each other become one step.
    enum class Merge { Never, Gesture, Nudge, FormSize };

    // selection is the state before; the command's own selection afterwards starts the same.
    DocumentCommand(Document &document, Selection &selection, const QString &text);

    // ---- Building (before the push); each step is planned against the document as the steps
    // before it leave it.
    void insertItem(int index, ItemId id, const ItemValues &values);
    void removeItem(ItemId id);
    void setItem(ItemId id, const ItemValues &values);
    void moveItem(ItemId id, int to);
    void setForm(const FormValues &form);
    void setSelectionAfter(const SelectionState &state) { m_after = state; }
    // Commands of the same kind and key merge (a nudge of the same items, a gesture's
    // bring-to-front and move); key 0 merges with any command of the kind.
    void setMerge(Merge kind, quint64 key = 0);
    // A command that changes nothing worth a step of its own (no change of any value).
    bool isEmpty() const { return m_steps.empty() && !m_form; }
    // The press that brings an item to the front: alone it leaves a saved document saved,
    // although the order of the file changes.
    void setBringsToFront() { m_bringsToFront = true; }
    // Whether it counts as an unsaved change: every step does but a bring-to-front alone.
    bool changesValues() const;

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    // The values an item has at this point of the plan.
    const ItemValues *plannedValues(ItemId id) const;
    int plannedIndex(ItemId id) const;
    void plan(const ItemStep &step) const;
    void addStep(ItemStep step);

    Document &m_document;
    Selection &m_selection;
    std::vector<ItemStep> m_steps;
    // While building: for each item, its last step that sets, inserts or removes it.
    QHash<ItemId, size_t> m_lastValueStep;
    mutable std::optional<QList<ItemId>> m_plan; // the order as planned, while building
    // The form before and after, for the few commands that change it.
    std::unique_ptr<std::pair<FormValues, FormValues>> m_form;
    SelectionState m_before;
    SelectionState m_after;
    bool m_bringsToFront = false;
    Merge m_merge = Merge::Never;
    quint64 m_mergeKey = 0;
    QElapsedTimer m_lastMerged;
};

// Whether a history of DocumentCommands stands at its saved (clean) state, the steps between
// that state and where it stands counting only when they change values. A history without a
// clean state, or holding other commands there, is not saved.
bool AtSavedState(const QUndoStack &history);

// The name of one item kind in the texts of the commands: "label", "field", "frame".
QString KindName(ItemKind kind);
// "label" for one label, "3 items" for several of any kind.
QString ItemsText(const QList<ItemKind> &kinds);
QString ItemsText(const Document &document, const QList<ItemId> &items);
