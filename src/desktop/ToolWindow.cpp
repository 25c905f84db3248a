#include "ToolWindow.h"

#include <QLabel>

#include "WindowSystem.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <qdrawutil.h>

namespace {

void installToolWindowAccessibility();

} // namespace

TToolButton::TToolButton(QWidget *parent, QAction *command) : QToolButton(parent)
{
    setFixedSize(23, 22);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setDefaultAction(command);
    // A screen reader names the button as the menu names its command, without the step that
    // Undo and Redo add to their captions.
    setAccessibleName(command->iconText());
}

TToolSeparator::TToolSeparator(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(6);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void TToolSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int x = width() / 2 - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(x, 2, x, height() - 3);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(x + 1, 2, x + 1, height() - 3);
}

TToolCaption::TToolCaption(QWidget *parent) : QWidget(parent)
{
    QFont small = font();
    small.setPixelSize(10);
    small.setBold(true);
    setFont(small);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TToolCaption::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(parentWidget()->windowTitle()) + 6, fontMetrics().height() + 1};
}

void TToolCaption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    const QRect text = rect().adjusted(3, 0, -3, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(parentWidget()->windowTitle(), Qt::ElideRight, text.width()));
}

void TToolCaption::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_press = event->globalPosition().toPoint();
}

// A point of the screen where the toolbar is placed: the screen's own, or its owner's where the
// toolbar lies inside it.
static QPoint placeOf(const QWidget *toolbar, QPoint global)
{
    return toolbar->isWindow() ? global : toolbar->parentWidget()->mapFromGlobal(global);
}

// The move starts once the mouse has gone a little way with the button down, so that a click
// moves nothing.
void TToolCaption::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *toolbar = parentWidget();
    const QPoint at = event->globalPosition().toPoint();
    if (m_grip) {
        toolbar->move(placeOf(toolbar, at) - *m_grip);
        return;
    }
    if (!m_press || (at - *m_press).manhattanLength() < QApplication::startDragDistance())
        return;
    m_grip = placeOf(toolbar, *m_press) - toolbar->pos();
    m_press.reset();
    emit MoveStarted();
    toolbar->move(placeOf(toolbar, at) - *m_grip);
    // The window follows the mouse itself, exactly and under any window manager (one asked to
    // move it would start late, from where the mouse has got to by then). Wayland lets no
    // program place a window: there the compositor moves it.
    if (toolbar->isWindow() && !WindowPositionsReported()) {
        if (QWindow *handle = toolbar->windowHandle())
            handle->startSystemMove();
        m_grip.reset();
    }
}

void TToolCaption::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press.reset();
    m_grip.reset();
}

TToolWindow::TToolWindow(QWidget *owner, const QString &caption)
    // Without the window manager's frame: its title bar would carry a close box (openbox draws
    // one whatever the window asks for) that can do nothing, as the toolbar belongs to the
    // main window. The toolbar draws its own narrow title bar.
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_owner(owner), m_row(new QHBoxLayout), m_windowManager(new TWindowManagerWatch(this)),
      m_applicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    installToolWindowAccessibility();
    setWindowTitle(caption);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto *title = new TToolCaption(this);
    connect(title, &TToolCaption::MoveStarted, this, [this] { m_dragged = true; });
    column->addWidget(title);
    column->addLayout(m_row);
    m_row->setContentsMargins(0, 1, 0, 0);
    m_row->setSpacing(0);
    owner->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { SetApplicationActive(state == Qt::ApplicationActive); });
    connect(m_windowManager, &TWindowManagerWatch::ActiveChanged, this, &TToolWindow::updateVisibility);
    connect(m_windowManager, &TWindowManagerWatch::StackingChanged, this, &TToolWindow::keepAbove);
    hide();
    // Wayland places every window itself and keeps no window above another of the same program:
    // a toolbar of its own would lie anywhere, even under the main window.
    if (!WindowPositionsReported())
        embed();
}

namespace {

// A Wayland session, whatever platform the program runs on (XWayland included).
bool waylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

void TToolWindow::embed()
{
    if (!isWindow())
        return;
    m_placeKept = Place();
    const bool shown = isVisible();
    setParent(m_owner, Qt::Widget);
    setAttribute(Qt::WA_ShowWithoutActivating);
    putReadoutBelow();
    m_dragged = false;
    move(embeddedCorner());
    if (shown || m_ownerShown)
        show();
    raise();
}

// Inside its owner the toolbar takes less of the form's width: the readout gets a row of its
// own below the buttons.
void TToolWindow::putReadoutBelow()
{
    if (!m_readout || m_readoutBelow)
        return;
    m_row->removeWidget(m_readout);
    m_readoutBelow = new QHBoxLayout;
    m_readoutBelow->setContentsMargins(0, 0, 0, 0);
    m_readoutBelow->addWidget(m_readout);
    m_readoutBelow->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(m_readoutBelow);
    fixSize();
}

// Inside the owner's client area, below its menu bar, a little way in from its corner.
QPoint TToolWindow::embeddedCorner() const
{
    int top = 0;
    for (const QObject *child : m_owner->children())
        if (child != this && child->isWidgetType() && static_cast<const QWidget *>(child)->inherits("QMenuBar"))
            top = std::max(top, static_cast<const QWidget *>(child)->geometry().bottom() + 1);
    return {8, top + 8};
}

// Inside its owner the toolbar stays whole within the owner's client area.
void TToolWindow::keepInside()
{
    if (isWindow())
        return;
    const QPoint corner = embeddedCorner();
    const int right = std::max(0, m_owner->width() - width());
    const int bottom = std::max(corner.y() - 8, m_owner->height() - height());
    move(std::clamp(x(), 0, right), std::clamp(y(), corner.y() - 8, bottom));
}

TToolButton *TToolWindow::AddButton(const QString &name, QAction *command)
{
    auto *button = new TToolButton(this, command);
    button->setObjectName(name);
    m_row->addWidget(button);
    fixSize();
    return button;
}

TToolSeparator *TToolWindow::AddSeparator(const QString &name)
{
    auto *separator = new TToolSeparator(this);
    separator->setObjectName(name);
    m_row->addWidget(separator);
    fixSize();
    return separator;
}

TToolReadout *TToolWindow::AddReadout(const QString &name, const QString &widest, const QString &unit)
{
    auto *readout = new TToolReadout(this, unit);
    readout->setObjectName(name);
    readout->setTextFormat(Qt::PlainText);
    readout->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    readout->setContentsMargins(6, 0, 4, 0);
    readout->setFixedWidth(readout->fontMetrics().horizontalAdvance(widest) + 10);
    m_row->addWidget(readout);
    m_readout = readout;
    if (!isWindow())
        putReadoutBelow();
    fixSize();
    return readout;
}

// The size follows the buttons at once: a window whose size changes between its creation and
// its first appearance is placed by its client area instead of its frame.
void TToolWindow::fixSize()
{
    layout()->activate();
}

void TToolWindow::SetPlace(QPoint place)
{
    if (isWindow())
        move(place);
    else
        m_placeKept = place;
}

QPoint TToolWindow::Place() const
{
    if (!isWindow())
        return m_placeKept;
    return m_dragged ? pos() : m_given.value_or(pos());
}

void TToolWindow::SetApplicationActive(bool active)
{
    m_applicationActive = active;
    updateVisibility();
}

bool TToolWindow::event(QEvent *event)
{
    // A toolbar, for a window manager that knows the type: it offers no minimise or maximise
    // for it. Others (weston's XWayland) get Qt's utility type, which they map where it asks to
    // be and without the keyboard. The type is set once the native window exists, before it is
    // first mapped.
    if (event->type() == QEvent::WinIdChange && isWindow() && m_windowManager->Supports("_NET_WM_WINDOW_TYPE_TOOLBAR"))
        setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    // A compositor that maps the toolbar elsewhere than it asked on its own (weston's XWayland
    // places it as it likes and takes no move) would leave it over the main window's title bar
    // or far from it: there it lies inside the main window too.
    if (event->type() == QEvent::Move && isWindow() && isVisible() && m_given && !m_dragged && pos() != *m_given &&
        waylandSession())
        QMetaObject::invokeMethod(this, &TToolWindow::embed, Qt::QueuedConnection);
    return QWidget::event(event);
}

// The toolbar belongs to the main window: it comes and goes with it, never on its own.
void TToolWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

// A window system that gives the toolbar the keyboard anyway (Wayland) has its keys reach the
// main window, where the user typed them.
void TToolWindow::keyPressEvent(QKeyEvent *event)
{
    if (QWidget *target = m_owner->focusWidget())
        QCoreApplication::sendEvent(target, event);
}

void TToolWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (QWidget *target = m_owner->focusWidget())
        QCoreApplication::sendEvent(target, event);
}

// A raised border around the window, which has no frame of the window manager's.
void TToolWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// The toolbar stands right above the main window, and below the program's other windows
// above it (its dialogs and message boxes, whose buttons it must not hide), as a tool window
// owned by the main window does. A window manager raises the main window when it is activated
// or clicked, may stack a window that takes no focus below the one that has it, and maps a
// window that appears again on top of all; the toolbar goes back to its place whenever the
// stacking reported shows it elsewhere.
void TToolWindow::keepAbove()
{
    if (!isWindow()) {
        raise();
        return;
    }
    if (!isVisible() || !windowHandle() || !m_owner->windowHandle())
        return;
    const std::optional<std::vector<uint32_t>> stacking = m_windowManager->Stacking();
    // A window manager that keeps its own order answers a request with the same stacking: asked
    // once, it is not asked again for that stacking until the stacking was right in between.
    if (!stacking || *stacking == m_stackingAsked)
        return;
    const auto at = [&](QWidget *window) {
        return std::find(stacking->begin(), stacking->end(), window->windowHandle()->winId());
    };
    const auto self = at(this), owner = at(m_owner);
    if (self == stacking->end() || owner == stacking->end())
        return;
    // The program's windows that the toolbar covers, in their order.
    std::vector<QWidget *> covered;
    for (auto between = owner + 1; between < self; ++between)
        for (QWidget *own : QApplication::topLevelWidgets())
            if (own != this && own->isVisible() && own->windowHandle() && own->windowHandle()->winId() == *between)
                covered.push_back(own);
    if (self > owner && covered.empty()) {
        m_stackingAsked.clear();
        return;
    }
    m_stackingAsked = *stacking;
    // Below its owner it goes up; what it covers goes up after it, in its order (window managers
    // that keep a main window's windows together take no request to put one of them lower).
    if (self < owner) {
        raise();
        for (auto above = self + 1; above < stacking->end(); ++above)
            for (QWidget *own : QApplication::topLevelWidgets())
                if (own != this && own != m_owner && own->isVisible() && own->windowHandle() &&
                    own->windowHandle()->winId() == *above)
                    covered.push_back(own);
    }
    for (QWidget *window : covered)
        window->raise();
}

bool TToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::Show:
            m_ownerShown = true;
            updateVisibility();
            break;
        case QEvent::Hide:
            m_ownerShown = false;
            updateVisibility();
            break;
        case QEvent::WindowStateChange:
            updateVisibility();
            break;
        case QEvent::WindowActivate:
            keepAbove();
            break;
        case QEvent::Resize:
            keepInside();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TToolWindow::updateVisibility()
{
    const bool minimised = m_owner->windowState() & Qt::WindowMinimized;
    // Moving or resizing a window by its frame makes the application look inactive for as long
    // as the window manager holds the keyboard; the window manager's own active window keeps
    // the toolbar up then. Without a window manager that says, the application's state decides.
    // Hiding and showing a window on Wayland makes a new one, at a place the compositor picks and
    // with the keyboard: there the toolbar simply stays with its window.
    // Inside the main window, the toolbar is simply part of it.
    const bool active = m_applicationActive || m_windowManager->ProgramActive().value_or(false) ||
                        !WindowPositionsReported() || !isWindow();
    const bool visible = m_ownerShown && !minimised && active;
    // A window manager that minimises the main window may minimise its toolbar with it; the
    // toolbar comes back with the main window, not as a minimised window.
    if (visible && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    const bool appearing = visible && !isVisible();
    if (appearing && !isWindow() && !m_dragged)
        move(embeddedCorner());
    if (appearing && !m_given)
        m_given = pos();
    setVisible(visible);
    if (appearing)
        keepAbove();
}

TToolReadout::TToolReadout(QWidget *parent, const QString &unit) : QLabel(parent), m_unit(unit)
{
    setAccessibleName(tr("Position and size"));
}

QString TToolReadout::SpokenText() const
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
    QStringList numbers;
    for (QRegularExpressionMatchIterator it = number.globalMatch(text()); it.hasNext();)
        numbers << it.next().captured();
    if (numbers.size() == 4)
        return tr("Position %1, %2; size %3 \u00D7 %4 %5").arg(numbers[0], numbers[1], numbers[2], numbers[3], m_unit);
    if (numbers.size() == 2)
        return tr("Size %1 \u00D7 %2 %3").arg(numbers[0], numbers[1], m_unit);
    return text();
}

namespace {

// The readout's numbers in words, as its description.
class TToolReadoutAccessible : public QAccessibleWidget
{
public:
    explicit TToolReadoutAccessible(TToolReadout *readout) : QAccessibleWidget(readout, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const TToolReadout *>(widget())->SpokenText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *toolWindowFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TToolWindow"))
        return new QAccessibleWidget(widget, QAccessible::ToolBar);
    if (className == QLatin1String("TToolSeparator"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("TToolReadout"))
        return new TToolReadoutAccessible(static_cast<TToolReadout *>(widget));
    return nullptr;
}

// Before the first tool window exists, whose construction may already ask for its interface.
void installToolWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(toolWindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace
