#pragma once
// The client area of the main window: it shows the document's items as controls, in the
// document's stacking order, and follows every change of the document. Its children are the
// items' controls and the sizing pads; the order of its children is the stacking order,
// back-most first.
#include "Document.h"

#include <QFont>
#include <QHash>
#include <QWidget>

// The font of the dialog being designed, which every item shows.
QFont MaskFont(const FormValues &form);

class TSurfaceMarks;

class TSurface : public QWidget
{
    Q_OBJECT
public:
    explicit TSurface(QWidget *parent);

    void setDocument(const Document *document);

    // The control that shows an item, or nullptr.
    QWidget *widgetOf(ItemId id) const { return m_widgets.value(id); }
    // The items' controls, back-most first.
    QList<QWidget *> itemWidgets() const;

    // Shows an item at a place of its own while a gesture previews it; the document's values
    // come back with showValues or with the item's next change.
    void showGeometry(ItemId id, const Geometry &geometry);
    void showValues(ItemId id);

    // The colour of every label: grey while labels are marked.
    void setLabelColor(const QColor &color);

    // The selected items besides the current one, marked over all items (the current one has
    // the sizing pads).
    void setSelectionMarks(const QList<QRect> &rects);

    // What a control can show of an item's place and size: a negative size shows as empty,
    // and nothing lies beyond what a widget can hold.
    static QRect shownRect(const Geometry &geometry);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *createWidget(ItemId id, const ItemValues &values);
    void rebuild();
    void insertWidget(ItemId id, int index);
    void removeWidget(ItemId id);
    void restack(ItemId id, int to);
    // The marks lie over every item.
    void raiseMarks();

    const Document *m_document = nullptr;
    TSurfaceMarks *m_marks = nullptr;
    QHash<ItemId, QWidget *> m_widgets;
    QColor m_labelColor;
};

// A layer over the items that draws marks on them and lets the mouse through.
class TSurfaceMarks : public QWidget
{
    Q_OBJECT
public:
    explicit TSurfaceMarks(QWidget *surface);

    void setSelection(const QList<QRect> &rects);
    bool isEmpty() const { return m_selection.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRect> m_selection;
};
