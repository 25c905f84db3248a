#pragma once
// The marks the surface draws over its items: the selected items' outlines, the order badges
// and the snap lines.
#include "Document.h"
#include "Snap.h"

#include <QList>
#include <QRect>
#include <QWidget>

class TSurface;

// A layer over the items that draws marks on them and lets the mouse through.
class TSurfaceMarks : public QWidget
{
    Q_OBJECT
public:
    explicit TSurfaceMarks(QWidget *surface);

    void setSelection(const QList<QRect> &rects);
    // The badges of the items (in the order given, numbered from 1) over their controls.
    void setBadges(const TSurface *surface, const QList<ItemId> &order);
    // Once a drag has shown lines the layer stays up until the drag ends: showing or hiding a
    // layer over the whole surface repaints every item under it.
    void setSnapLines(const SnapLines &lines);
    void endSnapLines();
    bool isEmpty() const { return m_selection.isEmpty() && !m_badgeSurface && !m_snapping; }
    QList<ItemId> badgeOrder() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The strips of the surface a set of lines covers.
    void updateLines(const SnapLines &lines);

    QList<QRect> m_selection;
    SnapLines m_snapLines;
    bool m_snapping = false; // a drag has shown lines
    const TSurface *m_badgeSurface = nullptr;
    QList<ItemId> m_badgeOrder;
};
