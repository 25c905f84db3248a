#include "Surface.h"

#include "BackgroundImage.h"
#include "ClassicStyle.h"
#include "Controls.h"
#include "MaskRules.h"
#include "SurfaceAccessible.h"
#include "SurfaceMarks.h"

#include <QApplication>
#include <QLayout>
#include <QPaintEvent>
#include <QPalette>
#include <QPainter>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// What ShownRect keeps an item's place and size within is what a widget can hold.
static_assert(kShownLimit == QWIDGETSIZE_MAX);
// Raster cells up to this side are painted as tiles, wider ones dot by dot.
constexpr int kLargestTile = 256;
const QColor kRasterDotColor(64, 64, 64);
// A page is filled up to this many controls and splits at twice as many: painting recurses
// over the pages and over the controls of one page.
constexpr int kPageItems = 512;

void showItem(QWidget *widget, const ItemValues &values, const QColor &labelColor, double zoom)
{
    widget->setGeometry(ZoomedRect(values.geometry, zoom));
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

// The layout of a page places nothing and asks for nothing. Without a layout, each control shown
// on a visible page posts the page a layout request, and each post searches the queue of events
// not yet handled back to the page's first one, which a paste of many items fills: quadratic.
class TNoLayout : public QLayout
{
public:
    explicit TNoLayout(QWidget *widget) : QLayout(widget)
    {
        // Nothing of the widget's size or margins comes from it.
        setSizeConstraint(QLayout::SetNoConstraint);
        setContentsMargins(0, 0, 0, 0);
    }
    void addItem(QLayoutItem *item) override { delete item; }
    int count() const override { return 0; }
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    QSize sizeHint() const override { return {}; }
    void invalidate() override {}
};

// A page of controls: transparent and as large as the surface. Qt gives a page the mouse
// wherever none of its own controls lies, also over a control of a page behind it: the page
// passes it on to the front-most control there, or to the surface, as Qt would have given it
// without pages; while a button is held, to the one that got the press.
class TSurfacePage : public QWidget
{
public:
    explicit TSurfacePage(TSurface *surface) : QWidget(surface), m_surface(surface)
    {
        setObjectName(QStringLiteral("SurfacePage"));
        // Moves without a button come only to a widget that tracks them.
        setMouseTracking(true);
        new TNoLayout(this);
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            passOn(static_cast<QMouseEvent *>(event));
            return true;
        default:
            return QWidget::event(event);
        }
    }

private:
    void passOn(QMouseEvent *mouse)
    {
        // The page lies at the surface's corner: its points are the surface's.
        const QPoint at = mouse->position().toPoint();
        const bool pressing = mouse->type() == QEvent::MouseButtonPress || mouse->type() == QEvent::MouseButtonDblClick;
        QWidget *target = nullptr;
        if (pressing || (mouse->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton)) {
            target = m_surface->itemWidgetAt(at);
            if (pressing)
                m_grab = target;
            else if (target)
                setCursor(target->cursor());
            else
                unsetCursor();
        } else {
            target = m_grab;
        }
        if (mouse->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
            m_grab = nullptr;
        if (!target)
            target = m_surface;
        const QPointF local = target == m_surface ? mouse->position() : mouse->position() - QPointF(target->pos());
        QMouseEvent passed(mouse->type(), local, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(target, &passed);
        mouse->setAccepted(passed.isAccepted());
    }

    TSurface *m_surface;
    QPointer<QWidget> m_grab;
};

QRect ZoomedRect(const Geometry &geometry, double zoom)
{
    if (zoom == 1.0)
        return ShownRect(geometry);
    const auto scaled = [zoom](int v) { return std::clamp<double>(std::round(v * zoom), -kShownLimit, kShownLimit); };
    Geometry g;
    g.left = int(scaled(geometry.left));
    g.top = int(scaled(geometry.top));
    g.width = int(scaled(geometry.width));
    g.height = int(scaled(geometry.height));
    return ShownRect(g);
}

QFont ZoomedFont(const QFont &font, double zoom)
{
    QFont zoomed = font;
    if (zoom != 1.0)
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
    return zoomed;
}

QFont MaskFont(const FormValues &form)
{
    QFont font(form.fontName);
    // A size the toolkit cannot draw shows as the nearest it can, no size as the default size;
    // the document keeps what it holds.
    font.setPointSize(form.fontSize >= mask::kMinFontPoints ? std::min(form.fontSize, mask::kMaxFontPoints)
                                                            : FormValues{}.fontSize);
    return font;
}

TSurface::TSurface(QWidget *parent) : QWidget(parent), m_labelColor(clr::BtnFace())
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    // The surface takes the keys that move, size and select items.
    setFocusPolicy(Qt::StrongFocus);
    // The items look the same whether the window is active or not. A widget whose palette
    // differs between the two repaints itself at every activation, and each repaint of one
    // control among many looks at all the pages: a mask of a million labels took minutes to
    // come back after a click into its window.
    QPalette same = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        same.setBrush(QPalette::Inactive, r, same.brush(QPalette::Active, r));
    }
    setPalette(same);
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

// With the keyboard back (its window activated, a dialog closed), the surface's current item is
// announced again, as an item view announces its current cell: assistive tools hear of the
// surface itself only after this event, and of the item after that.
void TSurface::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_selection)
                AnnounceCurrentItem(this, m_selection->current());
        },
        Qt::QueuedConnection);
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

QWidget *TSurface::createWidget(QWidget *page, ItemId id, const ItemValues &values)
{
    QWidget *widget = nullptr;
    switch (values.kind) {
    case ItemKind::Label:
        widget = new TStaticText(page);
        break;
    case ItemKind::Field:
        widget = new TEdit(page);
        break;
    case ItemKind::Frame:
        widget = new TGroupBox(page);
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
    showItem(widget, values, m_labelColor, m_zoom);
    m_widgets.insert(id, widget);
    widget->show();
    return widget;
}

QWidget *TSurface::itemWidgetAt(const QPoint &point) const
{
    for (int layer : {1, 0})
        for (auto page = m_pages[layer].crbegin(); page != m_pages[layer].crend(); ++page)
            if (QWidget *control = (*page)->childAt(point); control && ItemOf(control))
                return control;
    return nullptr;
}

bool TSurface::isControl(const QWidget *widget) const
{
    // Asked of every event of the program: the cheap test first.
    const QWidget *parent = widget->parentWidget();
    if (parent != this && (!parent || parent->parentWidget() != this))
        return false;
    return TagOf(const_cast<QWidget *>(widget)) != 0;
}

QWidget *TSurface::newPage(bool frames, QWidget *under)
{
    QWidget *page = new TSurfacePage(this);
    page->setGeometry(rect());
    QList<QWidget *> &pages = m_pages[frames ? 0 : 1];
    if (under) {
        page->stackUnder(under);
        pages.insert(pages.indexOf(under), page);
    } else {
        // On top of its layer: right over the layer's last page (for the first of the others,
        // over the frames' last), or under everything.
        QWidget *below = !pages.isEmpty()                      ? pages.constLast()
                         : !frames && !m_pages[0].isEmpty() ? m_pages[0].constLast()
                                                            : nullptr;
        if (below) {
            page->stackUnder(below);
            below->stackUnder(page);
        } else {
            page->lower();
        }
        pages << page;
    }
    page->show();
    return page;
}

// A new or opened document: every control is made anew, page by page (the frames first), so
// that a document of any size is built in one pass.
void TSurface::rebuild()
{
    for (QList<QWidget *> &pages : m_pages) {
        for (QWidget *page : std::as_const(pages)) {
            page->hide();
            page->deleteLater();
        }
        pages.clear();
    }
    m_widgets.clear();
    deleteParked();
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
    for (bool frames : {true, false}) {
        QWidget *page = nullptr;
        int onPage = 0;
        for (ItemId id : m_document->order()) {
            const ItemValues &values = m_document->item(id);
            if ((values.kind == ItemKind::Frame) != frames)
                continue;
            if (!page || onPage == kPageItems) {
                page = newPage(frames);
                onPage = 0;
            }
            createWidget(page, id, values);
            ++onPage;
        }
    }
    raiseMarks();
    if (shown)
        show();
    if (focused)
        setFocus(Qt::OtherFocusReason);
}

void TSurface::insertWidget(ItemId id, int index)
{
    const ItemValues &values = m_document->item(id);
    QWidget *widget = unpark(id, values.kind);
    const Place place = placeOf(id, index, widget);
    if (widget) {
        TControl *control = AsControl(widget);
        if (control->Item != id) {
            control->Item = id;
            widget->setObjectName(values.name);
        }
        showItem(widget, values, m_labelColor, m_zoom);
        m_widgets.insert(id, widget);
    } else {
        widget = createWidget(place.page, id, values);
    }
    putAt(widget, place);
    widget->show();
    raiseMarks();
}

void TSurface::removeWidget(ItemId id)
{
    QWidget *widget = m_widgets.take(id);
    if (!widget)
        return;
    const int kind = TagOf(widget);
    widget->hide();
    m_parked.insert(id, widget);
    m_parkedOfKind[kind - 1] << id;
}

QWidget *TSurface::unpark(ItemId id, ItemKind kind)
{
    QList<ItemId> &ofKind = m_parkedOfKind[int(kind) - 1];
    QWidget *widget = m_parked.value(id);
    if (widget && TagOf(widget) == int(kind)) {
        m_parked.remove(id);
    } else {
        widget = nullptr;
        // The last one parked that is still there; the ones taken by their own item are passed.
        while (!ofKind.isEmpty() && !widget)
            widget = m_parked.take(ofKind.takeLast());
    }
    // The list drops what was taken once it holds mostly that.
    if (ofKind.size() > 64 && ofKind.size() > 2 * m_parked.size()) {
        QList<ItemId> still;
        for (ItemId parked : std::as_const(ofKind))
            if (m_parked.contains(parked))
                still << parked;
        ofKind = still;
    }
    return widget;
}

void TSurface::deleteParked()
{
    for (QWidget *widget : std::as_const(m_parked))
        widget->deleteLater();
    m_parked.clear();
    for (QList<ItemId> &ofKind : m_parkedOfKind)
        ofKind.clear();
}

void TSurface::showValues(ItemId id)
{
    if (QWidget *widget = m_widgets.value(id))
        showItem(widget, m_document->item(id), m_labelColor, m_zoom);
}

void TSurface::showGeometry(ItemId id, const Geometry &geometry)
{
    if (QWidget *widget = m_widgets.value(id))
        widget->setGeometry(ZoomedRect(geometry, m_zoom));
}

void TSurface::setZoom(double zoom, const QFont &maskFont)
{
    if (zoom == m_zoom && font() == ZoomedFont(maskFont, zoom))
        return;
    m_zoom = zoom;
    // The items show the mask's font at the zoom; one pass places them all.
    setFont(ZoomedFont(maskFont, zoom));
    if (m_document)
        for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
            it.value()->setGeometry(ZoomedRect(m_document->item(it.key()).geometry, m_zoom));
    showBadges();
    update();
}

QRect TSurface::shownRect(const Geometry &geometry) const
{
    return ZoomedRect(geometry, m_zoom);
}

QPoint TSurface::documentPoint(const QPoint &shown) const
{
    return {int(std::floor(shown.x() / m_zoom)), int(std::floor(shown.y() / m_zoom))};
}

// The control goes where its item now stands in the document's order, except that frames always
// lie behind labels and fields: next to the nearest item of its layer in the document's order,
// right under the one after it or right over the one before it (looking both ways at once, so
// that the search is as long as the way to that item, not to the end of the document); alone in
// its layer, on top of the layer.
TSurface::Place TSurface::placeOf(ItemId id, int at, QWidget *parked)
{
    const QList<ItemId> &order = m_document->order();
    const auto isFrame = [this](ItemId item) { return m_document->item(item).kind == ItemKind::Frame; };
    const bool frame = isFrame(id);
    const QList<QWidget *> &pages = m_pages[frame ? 0 : 1];
    QWidget *own = parked ? parked->parentWidget() : nullptr;
    for (qsizetype step = 1; at + step < order.size() || at - step >= 0; ++step) {
        if (at + step < order.size() && isFrame(order[at + step]) == frame) {
            if (QWidget *next = m_widgets.value(order[at + step])) {
                QWidget *page = next->parentWidget();
                if (own && own != page && pages.indexOf(own) + 1 == pages.indexOf(page) && !shownBeside(next, false))
                    return {own};
                return {page, next, nullptr};
            }
        }
        if (at - step >= 0 && isFrame(order[at - step]) == frame) {
            if (QWidget *previous = m_widgets.value(order[at - step])) {
                QWidget *page = previous->parentWidget();
                if (own && own != page && pages.indexOf(own) == pages.indexOf(page) + 1 && !shownBeside(previous, true))
                    return {own, nullptr, nullptr, true};
                return {page, nullptr, previous};
            }
        }
    }
    if (own)
        return {own};
    // The layer's top page, or a new one when that is full.
    QWidget *top = pages.isEmpty() ? nullptr : pages.constLast();
    if (!top || top->children().size() >= kPageItems)
        top = newPage(frame);
    return {top};
}

bool TSurface::shownBeside(const QWidget *control, bool above) const
{
    const QObjectList &controls = control->parentWidget()->children();
    const qsizetype at = controls.indexOf(const_cast<QWidget *>(control));
    for (qsizetype i = above ? at + 1 : at - 1; i >= 0 && i < controls.size(); i += above ? 1 : -1)
        if (controls.at(i)->isWidgetType() && !static_cast<QWidget *>(controls.at(i))->isHidden())
            return true;
    return false;
}

void TSurface::putAt(QWidget *widget, const Place &place)
{
    if (widget->parentWidget() != place.page) {
        // A control changes pages hidden; it shows again on its new page.
        widget->setParent(place.page);
        widget->show();
    }
    if (place.under) {
        widget->stackUnder(place.under);
    } else if (place.over) {
        // Right over it: under the control that follows it on its page, or on top.
        const QObjectList &controls = place.page->children();
        const qsizetype over = controls.indexOf(place.over);
        qsizetype next = over + 1;
        // Past the control itself and the page's layout.
        while (next < controls.size() && (controls.at(next) == widget || !controls.at(next)->isWidgetType()))
            ++next;
        if (next < controls.size())
            widget->stackUnder(static_cast<QWidget *>(controls.at(next)));
        else
            widget->raise();
    } else if (place.bottom) {
        widget->lower();
    } else {
        widget->raise();
    }
    splitIfFull(place.page);
}

void TSurface::splitIfFull(QWidget *page)
{
    const QObjectList children = page->children();
    if (children.size() <= 2 * kPageItems)
        return;
    QWidget *back = newPage(m_pages[0].contains(page), page);
    int moved = 0;
    for (QObject *child : children) {
        if (moved == kPageItems)
            break;
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue; // the page's layout
        // A control on its way out stays hidden.
        const bool shown = !widget->isHidden();
        widget->setParent(back);
        if (shown)
            widget->show();
        ++moved;
    }
}

void TSurface::restack(ItemId id, int to)
{
    QWidget *widget = m_widgets.value(id);
    if (!widget)
        return;
    putAt(widget, placeOf(id, to));
    raiseMarks();
}

void TSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (const QList<QWidget *> &pages : m_pages)
        for (QWidget *page : pages)
            page->setGeometry(rect());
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

void TSurface::showPickedOrder(const std::optional<QList<ItemId>> &picked)
{
    m_pickedOrder = picked;
    showBadges();
}

void TSurface::showBadges()
{
    const bool on = m_pickedOrder || (m_settings && m_settings->showOrder);
    m_marks->setBadges(on ? this : nullptr, m_pickedOrder.value_or(QList<ItemId>()));
    m_marks->setGeometry(rect());
    m_marks->setVisible(!m_marks->isEmpty());
    raiseMarks();
}

void TSurface::setSnapLines(const SnapLines &lines)
{
    SnapLines shown = lines;
    for (std::vector<int> *at : {&shown.x, &shown.y, &shown.baseline})
        for (int &v : *at)
            v = int(std::lround(v * m_zoom));
    m_marks->setSnapLines(shown);
    if (m_marks->isHidden() && !m_marks->isEmpty()) {
        m_marks->setGeometry(rect());
        m_marks->show();
        raiseMarks();
    }
}

void TSurface::endSnapLines()
{
    m_marks->endSnapLines();
    m_marks->setVisible(!m_marks->isEmpty());
}

QList<ItemId> TSurface::badgeOrder() const
{
    return m_marks->badgeOrder();
}

void TSurface::setSettings(const EditorSettings *settings)
{
    m_settings = settings;
    settingsChanged();
}

void TSurface::settingsChanged()
{
    const QColor labels = m_settings && m_settings->markLabels ? clr::Gray() : clr::BtnFace();
    if (labels != m_labelColor) {
        m_labelColor = labels;
        // One repaint of the surface paints every label: a repaint asked of each label on its own
        // would have Qt look at all the pages for each.
        for (QWidget *widget : std::as_const(m_widgets))
            if (auto *label = dynamic_cast<TStaticText *>(widget))
                label->SetColorForNextPaint(labels);
    }
    showBadges();
    update();
}

void TSurface::setBackground(std::shared_ptr<const BackgroundImage> picture, double scale, double opacity)
{
    m_background = std::move(picture);
    m_backgroundScale = scale;
    m_backgroundOpacity = opacity;
    m_backgroundShown = QPixmap();
    update();
}

int TSurface::rasterDots() const
{
    return m_settings ? m_settings->rasterDots() : 0;
}

// The part of the surface the picture covers, as one opaque pixmap: the surface's colour, the
// picture blended over it and the raster's points over that, drawn again when the surface's
// size, the zoom, the raster or the colour change. A repaint then copies it as it copies the
// raster's rows elsewhere.
QRect TSurface::shownBackground() const
{
    const double scale = m_backgroundScale * m_zoom;
    const QSize reach = QSize(int(std::ceil(m_background->size().width() * scale)),
                              int(std::ceil(m_background->size().height() * scale)))
                            .boundedTo(size());
    if (reach.isEmpty())
        return {};
    const BackgroundShownFor key{reach, m_zoom, rasterDots(), palette().color(QPalette::Window).rgb()};
    if (m_backgroundShown.isNull() || !(key == m_backgroundShownFor)) {
        m_backgroundShownFor = key;
        m_backgroundShown = QPixmap(reach);
        m_backgroundShown.fill(palette().color(QPalette::Window));
        QPainter painter(&m_backgroundShown);
        painter.setOpacity(m_backgroundOpacity);
        m_background->draw(painter, scale);
        painter.setOpacity(1.0);
        paintRaster(painter, m_backgroundShown.rect(), true);
    }
    return m_backgroundShown.rect();
}

// The background is the surface's colour with the raster's points (and the picture under them
// where there is one).
void TSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QRegion bare(event->rect());
    if (m_background) {
        const QRect picture = shownBackground();
        const QRect covered = event->rect() & picture;
        if (!covered.isEmpty()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawPixmap(covered.topLeft(), m_backgroundShown, covered);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            bare -= picture;
        }
    }
    for (const QRect &part : bare)
        paintRaster(painter, part, false);
}

// The raster's points go on the rows of the raster, a row of them at a time (or point by point
// for a raster wider than a row of them); the row is opaque in the surface's colour, or
// transparent between the points over a picture.
void TSurface::paintRaster(QPainter &painter, const QRect &dirty, bool overPicture) const
{
    // The raster's points at the zoom: a whole number of pixels apart at the zoom's steps for the
    // default raster, point by point otherwise.
    const double zoomedStep = rasterDots() * m_zoom;
    if (zoomedStep < 2)
        return;
    const int rasterStep = int(std::lround(zoomedStep));
    if (std::abs(zoomedStep - rasterStep) > 1e-9) {
        painter.setPen(kRasterDotColor);
        const double step = zoomedStep;
        for (double y = std::ceil(dirty.top() / step) * step; y <= dirty.bottom(); y += step)
            for (double x = std::ceil(dirty.left() / step) * step; x <= dirty.right(); x += step)
                painter.drawPoint(int(std::lround(x)), int(std::lround(y)));
        return;
    }
    const QRgb colour = palette().color(QPalette::Window).rgb();
    if (rasterStep != m_tileStep || overPicture != m_tileOverPicture || colour != m_tileColour) {
        // One row of raster points over some cells, copied onto each row of the raster.
        m_tileStep = rasterStep;
        m_tileOverPicture = overPicture;
        m_tileColour = colour;
        m_rasterTile = QPixmap();
        if (rasterStep <= kLargestTile) {
            const int cells = (kLargestTile + rasterStep - 1) / rasterStep;
            m_rasterTile = QPixmap(cells * rasterStep, 1);
            m_rasterTile.fill(overPicture ? QColor(Qt::transparent) : palette().color(QPalette::Window));
            QPainter tile(&m_rasterTile);
            tile.setPen(kRasterDotColor);
            for (int x = 0; x < m_rasterTile.width(); x += rasterStep)
                tile.drawPoint(x, 0);
        }
    }
    const long long step = rasterStep;
    const long long firstRow = (dirty.top() + step - 1) / step * step;
    if (!m_rasterTile.isNull()) {
        // The opaque row is copied, not blended.
        const QPainter::CompositionMode mode = painter.compositionMode();
        if (!overPicture)
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int tile = m_rasterTile.width();
        for (long long y = firstRow; y <= dirty.bottom(); y += step)
            painter.drawTiledPixmap(QRect(dirty.left(), int(y), dirty.width(), 1), m_rasterTile,
                                    QPoint(dirty.left() % tile, 0));
        painter.setCompositionMode(mode);
        return;
    }
    painter.setPen(kRasterDotColor);
    for (long long y = firstRow; y <= dirty.bottom(); y += step)
        for (long long x = (dirty.left() + step - 1) / step * step; x <= dirty.right(); x += step)
            painter.drawPoint(int(x), int(y));
}
