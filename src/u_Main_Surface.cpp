// The design surface: creating, stacking, deleting and marking items; selection, the four
// sizing pads and mouse editing.
#include "u_Main.h"

#include "Guard.h"
#include "uQZTools.h"

#include <QApplication>

#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr int kLabelTag = 1;
constexpr int kEditTag = 2;
constexpr int kFrameTag = 3;

bool isItemTag(int tag)
{
    return tag >= kLabelTag && tag <= kFrameTag;
}

bool isPadTag(int tag)
{
    return tag == 4 || tag == 5;
}

// The items are drawn in the classic style of the dialogs the masks describe: sunken edit
// boxes, group boxes with their caption on the frame line.
QStyle *classicStyle()
{
    static QStyle *style = [] {
        QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (classic)
            classic->setParent(qApp);
        return classic;
    }();
    return style;
}

} // namespace

void TfrmMain::createPads()
{
    const struct {
        TPanel **pad;
        const char *name;
        int tag;
        int left;
        Qt::CursorShape cursor;
    } pads[] = {
        {&shpPad1, "shpPad1", 4, 24, Qt::SizeHorCursor},
        {&shpPad2, "shpPad2", 4, 36, Qt::SizeHorCursor},
        {&shpPad3, "shpPad3", 5, 48, Qt::SizeVerCursor},
        {&shpPad4, "shpPad4", 5, 60, Qt::SizeVerCursor},
    };
    for (const auto &p : pads) {
        TPanel *pad = new TPanel(Surface);
        pad->setObjectName(QLatin1String(p.name));
        pad->Tag = p.tag;
        pad->SetColor(clr::Red());
        pad->setGeometry(p.left, 60, 5, 5);
        pad->setCursor(p.cursor);
        pad->setMouseTracking(true);
        *p.pad = pad;
    }
}

// ---- Items ----------------------------------------------------------------------------------

// The item's mouse events reach CtlMouseDown, CtlMouseMove and CtlMouseUp through the
// window's event filter (eventFilter), as the pads' and the bare surface's do.
void TfrmMain::connectItem(QWidget *item)
{
    if (QStyle *style = classicStyle())
        item->setStyle(style);
    item->setCursor(Qt::DragMoveCursor);
    item->setMouseTracking(true);
    item->show();
    Saved = false;
}

void TfrmMain::AddLabel(int left, int top, int width, int height, int alignment, const QString &text)
{
    auto *label = new TStaticText(Surface);
    label->setGeometry(left, top, width, height);
    label->SetAlignment(static_cast<TAlignment>(alignment));
    label->Tag = kLabelTag;
    label->setObjectName(QStringLiteral("QZLabel%1").arg(++LabelCount));
    label->SetText(text.isEmpty() ? QStringLiteral("Label") : text);
    connectItem(label);
}

void TfrmMain::AddEdit(int left, int top, int width, int height, const QString &text, bool readOnly)
{
    auto *edit = new TEdit(Surface);
    edit->setGeometry(left, top, width, height);
    edit->Tag = kEditTag;
    edit->setObjectName(QStringLiteral("QZEdit%1").arg(++EditCount));
    edit->SetText(text.isEmpty() ? QStringLiteral("NAME") : text);
    if (readOnly)
        edit->SetColor(clr::Silver());
    connectItem(edit);
}

void TfrmMain::AddFrame(int left, int top, int width, int height, const QString &text)
{
    auto *frame = new TGroupBox(Surface);
    frame->setGeometry(left, top, width, height);
    frame->Tag = kFrameTag;
    frame->setObjectName(QStringLiteral("QZFrame%1").arg(++FrameCount));
    frame->SetText(text.isEmpty() ? QStringLiteral("Frame") : text);
    // Frames go to the back, so that the labels and fields inside them stay visible and
    // receive the mouse.
    frame->lower();
    connectItem(frame);
}

int TfrmMain::snap(int value) const
{
    return SnapToRaster(value, RasterStep, RasterOn);
}

void TfrmMain::tbtnAddLabelClick()
{
    AddLabel(snap(6), snap(6), snap(75), snap(21), taLeftJustify, QString());
    RedrawAll();
}

void TfrmMain::tbtnAddFieldClick()
{
    AddEdit(snap(6), snap(6), snap(100), snap(21), QString(), false);
}

void TfrmMain::tbtnAddFrameClick()
{
    AddFrame(snap(6), snap(6), snap(150), snap(75), QString());
}

// Deleted and cleared items are destroyed rather than kept hidden, so that a long session
// does not grow; the name counters keep counting, and the selection never refers to one.
void TfrmMain::destroyItem(QWidget *item)
{
    if (item == ActiveCtl)
        ActiveCtl = nullptr;
    item->hide();
    item->deleteLater();
}

void TfrmMain::tbtnDeleteClick()
{
    if (ActiveCtl) {
        destroyItem(ActiveCtl);
        Saved = false;
    }
    PlacePads();
}

void TfrmMain::ClearKVF()
{
    ActiveCtl = nullptr;
    PlacePads();
    SetCaption(QStringLiteral("New KVF"));
    FileName.clear();
    const QObjectList children = Surface->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *widget = qobject_cast<QWidget *>(*it);
        // isHidden, not isVisible: the window itself may not be shown (the headless modes).
        if (widget && isItemTag(TagOf(widget)) && !widget->isHidden())
            destroyItem(widget);
    }
    if (Notes)
        Notes->clear();
    DocumentEncoding = TextEncoding::Windows1252;
    Saved = true;
}

void TfrmMain::RedrawAll()
{
    const QColor color = MarkLabels ? clr::Gray() : clr::BtnFace();
    for (QObject *child : Surface->children())
        if (auto *label = dynamic_cast<TStaticText *>(child))
            label->SetColor(color);
}

void TfrmMain::optMarkLabelsClick()
{
    MarkLabels = !MarkLabels;
    RedrawAll();
}

QList<QWidget *> TfrmMain::VisibleItems() const
{
    QList<QWidget *> items;
    for (QObject *child : Surface->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && isItemTag(TagOf(widget)) && !widget->isHidden())
            items << widget;
    }
    return items;
}

// ---- Mouse editing --------------------------------------------------------------------------

bool TfrmMain::handleMouseEvent(QWidget *sender, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        Guarded([&] { CtlMouseDown(sender, mouse->button(), at.x(), at.y()); });
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        Guarded([&] { CtlMouseMove(sender, at.x(), at.y()); });
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The bare surface reports no release.
        if (sender != Surface)
            Guarded([&] { CtlMouseUp(sender); });
        return true;
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

void TfrmMain::CtlMouseDown(QWidget *Sender, Qt::MouseButton Button, int X, int Y)
{
    const int tag = TagOf(Sender);
    if (tag == 0) {
        ActiveCtl = nullptr;
    } else {
        DownX = X;
        DownY = Y;
        if (tag < 4) {
            ActiveCtl = Sender;
            if (tag == kLabelTag || tag == kEditTag)
                Sender->raise();
        }
        if (Button == Qt::LeftButton)
            Dragging = true;
    }
    PlacePads();
    if (Button != Qt::LeftButton)
        tbtnPropertiesClick();
}

void TfrmMain::CtlMouseMove(QWidget *Sender, int X, int Y)
{
    MouseMoved = true;
    const int tag = TagOf(Sender);
    if (Dragging && tag != 0) {
        const int newLeft = snap(Sender->x() + X - DownX);
        const int newTop = snap(Sender->y() + Y - DownY);
        QPoint position = Sender->pos();
        // The limits are the window's outer size, the size the file stores for the dialog.
        if (newLeft > 0 && newLeft < Width() - Sender->width())
            position.setX(newLeft);
        if (newTop > 0 && newTop < Height() - Sender->height())
            position.setY(newTop);
        Sender->move(position);
        if (isPadTag(tag)) {
            if (QWidget *item = ActiveCtl) {
                const int left = shpPad1->x() + shpPad1->width();
                const int width = shpPad2->x() - left;
                const int top = shpPad3->y() + shpPad3->height();
                const int height = shpPad4->y() - top;
                item->setGeometry(left, top, std::max(width, 15), std::max(height, 5));
                Saved = false;
            }
        } else {
            Saved = false;
        }
    }
    PlacePads();
}

void TfrmMain::CtlMouseUp(QWidget *)
{
    if (Dragging) {
        // Pads to the front, so that they lie above every item after a drag.
        shpPad1->raise();
        shpPad2->raise();
        shpPad3->raise();
        shpPad4->raise();
    }
    Dragging = false;
}

void TfrmMain::PlacePads()
{
    QWidget *item = ActiveCtl;
    if (!item) {
        shpPad1->hide();
        shpPad2->hide();
        shpPad3->hide();
        shpPad4->hide();
        return;
    }
    const QRect r = item->geometry();
    const int side = (r.height() - shpPad1->height()) / 2 + r.y();
    shpPad1->move(r.x() - shpPad1->width(), side);
    shpPad2->move(r.x() + r.width(), side);
    const int middle = (r.width() - shpPad3->width()) / 2 + r.x();
    shpPad3->move(middle, r.y() - shpPad3->height());
    shpPad4->move(middle, r.y() + r.height());
    shpPad1->show();
    shpPad2->show();
    shpPad3->show();
    shpPad4->show();
}
