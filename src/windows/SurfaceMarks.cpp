#include "SurfaceMarks.h"

#include "Surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kSnapEdgeColor(0, 96, 255);
const QColor kSnapBaselineColor(224, 0, 192);

} // namespace

TSurfaceMarks::TSurfaceMarks(QWidget *surface) : QWidget(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("SurfaceMarks"));
    hide();
}

void TSurfaceMarks::setBadges(const TSurface *surface, const QList<ItemId> &order)
{
    m_badgeSurface = surface;
    m_badgeOrder = order;
    update();
}

QList<ItemId> TSurfaceMarks::badgeOrder() const
{
    if (!m_badgeSurface)
        return {};
    return m_badgeOrder.isEmpty() ? m_badgeSurface->document()->order() : m_badgeOrder;
}

void TSurfaceMarks::setSelection(const QList<QRect> &rects)
{
    if (rects == m_selection)
        return;
    for (const QRect &r : std::as_const(m_selection))
        update(r.adjusted(-3, -3, 3, 3));
    m_selection = rects;
    for (const QRect &r : std::as_const(m_selection))
        update(r.adjusted(-3, -3, 3, 3));
}

void TSurfaceMarks::setSnapLines(const SnapLines &lines)
{
    if (lines == m_snapLines)
        return;
    updateLines(m_snapLines);
    m_snapLines = lines;
    updateLines(m_snapLines);
    m_snapping = m_snapping || !lines.empty();
}

void TSurfaceMarks::endSnapLines()
{
    setSnapLines({});
    m_snapping = false;
}

void TSurfaceMarks::updateLines(const SnapLines &lines)
{
    for (int x : lines.x)
        update(x, 0, 1, height());
    for (const std::vector<int> *ys : {&lines.y, &lines.baseline})
        for (int y : *ys)
            update(0, y, width(), 1);
}

// Each selected item that is not the current one: a thin dark outline and hollow squares at its
// corners, unlike the current item's red pads. The order badges: a small dark box with the
// item's place at its top left corner. The snap lines: one pixel wide across the surface, blue
// where edges caught, magenta where baselines did.
void TSurfaceMarks::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (int x : m_snapLines.x)
        painter.fillRect(QRect(x, 0, 1, height()), kSnapEdgeColor);
    for (int y : m_snapLines.y)
        painter.fillRect(QRect(0, y, width(), 1), kSnapEdgeColor);
    for (int y : m_snapLines.baseline)
        painter.fillRect(QRect(0, y, width(), 1), kSnapBaselineColor);
    if (m_badgeSurface) {
        QFont font = this->font();
        font.setPixelSize(9);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QList<ItemId> order = badgeOrder();
        for (int i = 0; i < order.size(); ++i) {
            const QWidget *item = m_badgeSurface->widgetOf(order[i]);
            if (!item)
                continue;
            const QString number = QString::number(i + 1);
            // Centred on the corner, so that it hides little of the item.
            const QSize size(metrics.horizontalAdvance(number) + 4, metrics.height() + 1);
            const QRect badge(item->pos() - QPoint(size.width() / 2, size.height() / 2), size);
            if (!badge.intersects(dirty))
                continue;
            painter.fillRect(badge, QColor(0, 0, 128));
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, number);
        }
    }
    for (const QRect &r : std::as_const(m_selection)) {
        const QRect outline = r.adjusted(-1, -1, 0, 0);
        if (!outline.adjusted(-3, -3, 3, 3).intersects(dirty))
            continue;
        painter.setPen(QPen(QColor(64, 64, 64), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outline);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        for (const QPoint &corner : {outline.topLeft(), outline.topRight(), outline.bottomLeft(), outline.bottomRight()})
            painter.drawRect(QRect(corner - QPoint(2, 2), QSize(4, 4)));
    }
}

