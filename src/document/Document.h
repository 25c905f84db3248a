#pragma once
// The document: the values of a mask. They are the truth that the file writer writes, the
// dialogs show and the commands change; the design surface only shows them.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

// How a label places its text within its width (the values the program has always used).
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The three kinds of item; the numbers are the items' Tags on the surface.
enum class ItemKind { Label = 1, Field = 2, Frame = 3 };

// A place and size in pixels, kept as typed or read: negative and very large values included.
struct Geometry
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Geometry &other) const
    {
        return left == other.left && top == other.top && width == other.width && height == other.height;
    }
    bool operator!=(const Geometry &other) const { return !(*this == other); }

    // The right and bottom edges, computed wide so that no value overflows.
    qint64 right() const { return qint64(left) + width; }
    qint64 bottom() const { return qint64(top) + height; }
    // Whether inner lies wholly within this place (edges may touch).
    bool contains(const Geometry &inner) const
    {
        return left <= inner.left && top <= inner.top && right() >= inner.right() && bottom() >= inner.bottom();
    }
};

struct ItemValues
{
    ItemKind kind = ItemKind::Label;
    QString name; // "QZLabel3": unique for the whole run
    Geometry geometry;
    QString text; // a label's or frame's caption, a field's identifier
    TAlignment alignment = taLeftJustify; // labels only
    bool readOnly = false;                // fields only

    bool operator==(const ItemValues &other) const
    {
        return kind == other.kind && name == other.name && geometry == other.geometry && text == other.text &&
               alignment == other.alignment && readOnly == other.readOnly;
    }
    bool operator!=(const ItemValues &other) const { return !(*this == other); }
};

// The values of the dialog itself. The size is the outer size in pixels, menu bar included.
struct FormValues
{
    QString caption = QStringLiteral("New KVF");
    int width = 400;
    int height = 280;
    int fontSize = 8;
    QString fontName = QStringLiteral("MS Sans Serif");
    QStringList notes;

    bool operator==(const FormValues &other) const
    {
        return caption == other.caption && width == other.width && height == other.height &&
               fontSize == other.fontSize && fontName == other.fontName && notes == other.notes;
    }
    bool operator!=(const FormValues &other) const { return !(*this == other); }
};

// An item's identity for the whole run; it survives a delete and its undo. 0 is no item.
using ItemId = quint32;

// The items in stacking order (back-most first, which is the order of the file) and the form.
// Only commands (and the reader, which replaces the whole content) change it.
class Document : public QObject
{
    Q_OBJECT
public:
    explicit Document(QObject *parent = nullptr);

    const FormValues &form() const { return m_form; }
    const QList<ItemId> &order() const { return m_order; }
    int count() const { return int(m_order.size()); }
    bool contains(ItemId id) const { return m_items.contains(id); }
    // The values of an item of the document.
    const ItemValues &item(ItemId id) const;
    // The item's place in the stacking order, or -1.
    int indexOf(ItemId id) const;

    // A new identity, never used before in this run.
    ItemId newId() { return ++m_lastId; }

    void insertItem(int index, ItemId id, const ItemValues &values);
    // at: where the item is expected in the stacking order (a command knows); looked for
    // from the top when it is not there.
    void removeItem(ItemId id, int at = -1);
    void setItem(ItemId id, const ItemValues &values);
    void moveItem(ItemId id, int to);
    void setForm(const FormValues &form);
    // Replaces everything at once (a new or opened document).
    void reset(const FormValues &form, const QList<ItemId> &order, QHash<ItemId, ItemValues> items);

signals:
    void itemInserted(ItemId id, int index);
    void itemRemoved(ItemId id);
    void itemChanged(ItemId id);
    void itemMoved(ItemId id, int to);
    void formChanged(const FormValues &before);
    void wasReset();

private:
    FormValues m_form;
    QList<ItemId> m_order;
    QHash<ItemId, ItemValues> m_items;
    ItemId m_lastId = 0;
};

// The selected items and the current one among them (the one with the sizing pads, whose
// properties the Properties command shows).
struct SelectionState
{
    QList<ItemId> items;
    ItemId current = 0;

    bool operator==(const SelectionState &other) const { return items == other.items && current == other.current; }
    bool operator!=(const SelectionState &other) const { return !(*this == other); }
};

class Selection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const SelectionState &state() const { return m_state; }
    const QList<ItemId> &items() const { return m_state.items; }
    ItemId current() const { return m_state.current; }
    bool contains(ItemId id) const { return m_state.items.contains(id); }
    bool isEmpty() const { return m_state.items.isEmpty(); }

    void set(const SelectionState &state);
    // One item alone, current; 0 selects nothing.
    void select(ItemId id);
    void clear() { set({}); }

signals:
    void changed();

private:
    SelectionState m_state;
};
