#include "Surface.h"

#include "ClassicStyle.h"
#include "Controls.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The largest place or size a widget can hold.
constexpr int kWidgetLimit = QWIDGETSIZE_MAX;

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

// A new or opened document: every control is made anew, in the stacking order, each on top of
// the ones before it, so that a document of any size is built in one pass.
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
    m_widgets.reserve(m_document->count());
    for (ItemId id : m_document->order())
        createWidget(id, m_document->item(id));
    raiseMarks();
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

// The control goes where its item now stands: on top of everything for the last place,
// otherwise right under the item that follows it.
void TSurface::restack(ItemId id, int to)
{
    QWidget *widget = m_widgets.value(id);
    if (!widget)
        return;
    if (to + 1 >= m_document->count()) {
        widget->raise();
        raiseMarks();
        return;
    }
    if (QWidget *next = m_widgets.value(m_document->order().at(to + 1)))
        widget->stackUnder(next);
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

TSurfaceMarks::TSurfaceMarks(QWidget *surface) : QWidget(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("SurfaceMarks"));
    hide();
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
// corners, unlike the current item's red pads.
void TSurfaceMarks::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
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
