#include "Surface.h"

#include "ClassicStyle.h"
#include "Controls.h"
#include "SurfaceAccessible.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The largest place or size a widget can hold.
constexpr int kWidgetLimit = QWIDGETSIZE_MAX;
// Raster cells up to this side are painted as tiles, wider ones dot by dot.
constexpr int kLargestTile = 256;
const QColor kRasterDotColor(64, 64, 64);

void showItem(QWidget *widget, const ItemValues &values, const QColor &labelColor)
{
    widget->setGeometry(TSurface::shownRect(values.geometry));
    AsControl(widget)->SetText(values.text);
    if (auto *label = dynamic_cast<TStaticText *>(widget)) {
        label->SetAlignment(values.alignment);
        label->SetColor(labelColor);
    } else if (auto *field = dynamic_cast<TEdit *>(widget)) {
        // A read-only field shows grey.
        field->SetColor(values.readOnly ? clr::Silver() : clr::Window());
    }
}

} // namespace

QFont MaskFont(const FormValues &form)
{
    QFont font(form.fontName);
    // A size the toolkit cannot draw shows as the default size; the document keeps it.
    constexpr int kLargestPoints = 500;
    font.setPointSize(form.fontSize > 0 ? std::min(form.fontSize, kLargestPoints) : FormValues{}.fontSize);
    return font;
}

TSurface::TSurface(QWidget *parent) : QWidget(parent), m_labelColor(clr::BtnFace())
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    // The surface takes the keys that move, size and select items.
    setFocusPolicy(Qt::StrongFocus);
    m_marks = new TSurfaceMarks(this);
    InstallSurfaceAccessibility();
}

void TSurface::setSelection(const Selection *selection)
{
    m_selection = selection;
    connect(selection, &Selection::changed, this, [this, announced = ItemId(0)]() mutable {
        if (m_selection->current() != announced)
            AnnounceCurrentItem(this, announced = m_selection->current());
    });
}

void TSurface::setDocument(const Document *document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    connect(document, &Document::wasReset, this, &TSurface::rebuild);
    connect(document, &Document::itemInserted, this, &TSurface::insertWidget);
    connect(document, &Document::itemRemoved, this, &TSurface::removeWidget);
    connect(document, &Document::itemChanged, this, &TSurface::showValues);
    connect(document, &Document::itemMoved, this, &TSurface::restack);
    // The order badges follow every change.
    for (auto signal : {&Document::itemInserted, &Document::itemMoved})
        connect(document, signal, m_marks, qOverload<>(&QWidget::update));
    connect(document, &Document::itemRemoved, m_marks, qOverload<>(&QWidget::update));
    connect(document, &Document::wasReset, m_marks, qOverload<>(&QWidget::update));
    rebuild();
}

QRect TSurface::shownRect(const Geometry &g)
{
    return QRect(std::clamp(g.left, -kWidgetLimit, kWidgetLimit), std::clamp(g.top, -kWidgetLimit, kWidgetLimit),
                 std::clamp(g.width, 0, kWidgetLimit), std::clamp(g.height, 0, kWidgetLimit));
}

QList<QWidget *> TSurface::itemWidgets() const
{
    QList<QWidget *> widgets;
    if (!m_document)
        return widgets;
    widgets.reserve(m_document->count());
    for (ItemId id : m_document->order())
        if (QWidget *widget = m_widgets.value(id))
            widgets << widget;
    return widgets;
}

QWidget *TSurface::createWidget(ItemId id, const ItemValues &values)
{
    QWidget *widget = nullptr;
    switch (values.kind) {
    case ItemKind::Label:
        widget = new TStaticText(this);
        break;
    case ItemKind::Field:
        widget = new TEdit(this);
        break;
    case ItemKind::Frame:
        widget = new TGroupBox(this);
        break;
    }
    TControl *control = AsControl(widget);
    control->Tag = int(values.kind);
    control->Item = id;
    widget->setObjectName(values.name);
    // The items are drawn in the classic style of the dialogs the masks describe.
    if (QStyle *style = ClassicStyle())
        widget->setStyle(style);
    widget->setCursor(Qt::DragMoveCursor);
    widget->setMouseTracking(true);
    showItem(widget, values, m_labelColor);
    m_widgets.insert(id, widget);
    widget->show();
    return widget;
}

// A new or opened document: every control is made anew, each on top of the ones before it (the
// frames first), so that a document of any size is built in one pass.
void TSurface::rebuild()
{
    // The old controls go in the order of the surface's children, from which each removes
    // itself at once (in any other order each would search the list).
    for (QObject *child : children()) {
        if (ItemOf(child) && m_widgets.value(ItemOf(child)) == child) {
            auto *widget = static_cast<QWidget *>(child);
            widget->hide();
            widget->deleteLater();
        }
    }
    m_widgets.clear();
    if (!m_document)
        return;
    // The controls are made while the surface is hidden for a moment, so that it is painted
    // once with all of them: a control shown on a visible surface is painted on its own, and
    // each such paint looks at all the others.
    const bool shown = isVisible();
    const bool focused = hasFocus();
    if (shown)
        hide();
    m_widgets.reserve(m_document->count());
    for (bool frames : {true, false})
        for (ItemId id : m_document->order())
            if ((m_document->item(id).kind == ItemKind::Frame) == frames)
                createWidget(id, m_document->item(id));
    raiseMarks();
    if (shown)
        show();
    if (focused)
        setFocus(Qt::OtherFocusReason);
}

void TSurface::insertWidget(ItemId id, int index)
{
    createWidget(id, m_document->item(id));
    restack(id, index);
    raiseMarks();
}

void TSurface::removeWidget(ItemId id)
{
    if (QWidget *widget = m_widgets.take(id)) {
        widget->hide();
        widget->deleteLater();
    }
}

void TSurface::showValues(ItemId id)
{
    if (QWidget *widget = m_widgets.value(id))
        showItem(widget, m_document->item(id), m_labelColor);
}

void TSurface::showGeometry(ItemId id, const Geometry &geometry)
{
    if (QWidget *widget = m_widgets.value(id))
        widget->setGeometry(shownRect(geometry));
}

// The control goes where its item now stands in the document's order, except that frames always
// lie behind labels and fields: on top of everything of its layer for the last place of its
// layer, otherwise right under the next item of its layer.
void TSurface::restack(ItemId id, int to)
{
    QWidget *widget = m_widgets.value(id);
    if (!widget)
        return;
    const QList<ItemId> &order = m_document->order();
    const auto isFrame = [this](ItemId item) { return m_document->item(item).kind == ItemKind::Frame; };
    const bool frame = isFrame(id);
    for (qsizetype i = to + 1; i < order.size(); ++i) {
        if (isFrame(order[i]) == frame) {
            if (QWidget *next = m_widgets.value(order[i]))
                widget->stackUnder(next);
            return;
        }
    }
    if (frame) {
        // The last frame: under the back-most label or field, if there is one.
        for (ItemId other : order) {
            if (!isFrame(other)) {
                if (QWidget *next = m_widgets.value(other))
                    widget->stackUnder(next);
                return;
            }
        }
    }
    widget->raise();
    raiseMarks();
}

void TSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_marks->setGeometry(rect());
}

void TSurface::raiseMarks()
{
    if (!m_marks->isHidden())
        m_marks->raise();
}

void TSurface::setSelectionMarks(const QList<QRect> &rects)
{
    m_marks->setSelection(rects);
    m_marks->setGeometry(rect());
    m_marks->setVisible(!m_marks->isEmpty());
    raiseMarks();
}

void TSurface::showOrder(bool on, const QList<ItemId> &order)
{
    m_marks->setBadges(on ? this : nullptr, order);
    m_marks->setGeometry(rect());
    m_marks->setVisible(!m_marks->isEmpty());
    raiseMarks();
}

QList<ItemId> TSurface::badgeOrder() const
{
    return m_marks->badgeOrder();
}

void TSurface::setRasterDots(int step)
{
    if (step == m_rasterStep)
        return;
    m_rasterStep = std::max(step, 0);
    // One row of raster points over some cells, copied onto each row of the raster.
    m_rasterTile = QPixmap();
    if (m_rasterStep > 0 && m_rasterStep <= kLargestTile) {
        const int cells = (kLargestTile + m_rasterStep - 1) / m_rasterStep;
        m_rasterTile = QPixmap(cells * m_rasterStep, 1);
        m_rasterTile.fill(palette().color(QPalette::Window));
        QPainter painter(&m_rasterTile);
        painter.setPen(kRasterDotColor);
        for (int x = 0; x < m_rasterTile.width(); x += m_rasterStep)
            painter.drawPoint(x, 0);
    }
    update();
}

// The background is the surface's colour; the raster's points go on the rows of the raster,
// a row of them at a time (or point by point for a raster wider than a row of them).
void TSurface::paintEvent(QPaintEvent *event)
{
    if (m_rasterStep <= 0)
        return;
    QPainter painter(this);
    const QRect dirty = event->rect();
    const long long step = m_rasterStep;
    const long long firstRow = (dirty.top() + step - 1) / step * step;
    if (!m_rasterTile.isNull()) {
        // The row is opaque: copied, not blended.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int tile = m_rasterTile.width();
        for (long long y = firstRow; y <= dirty.bottom(); y += step)
            painter.drawTiledPixmap(QRect(dirty.left(), int(y), dirty.width(), 1), m_rasterTile,
                                    QPoint(dirty.left() % tile, 0));
        return;
    }
    painter.setPen(kRasterDotColor);
    for (long long y = firstRow; y <= dirty.bottom(); y += step)
        for (long long x = (dirty.left() + step - 1) / step * step; x <= dirty.right(); x += step)
            painter.drawPoint(int(x), int(y));
}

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

// Each selected item that is not the current one: a thin dark outline and hollow squares at its
// corners, unlike the current item's red pads. The order badges: a small dark box with the
// item's place at its top left corner.
void TSurfaceMarks::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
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

void TSurface::setLabelColor(const QColor &color)
{
    m_labelColor = color;
    for (QWidget *widget : std::as_const(m_widgets))
        if (auto *label = dynamic_cast<TStaticText *>(widget))
            label->SetColor(color);
}
