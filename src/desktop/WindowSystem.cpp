/*
 * Defers calls until a window is on the screen, and answers from X11 root window properties which
 * window is active, how windows are stacked and what the window manager supports. The
 * TWindowManagerWatch constructor looks up the atoms, asks for property events on each root and
 * installs a native event filter. That filter turns a relevant change into a queued ActiveChanged
 * or StackingChanged, which carries no data: receivers query again, and each query asks the X
 * server afresh. Without an X11 connection m_x11 stays null, no signal comes from here and the
 * queries return nothing or false.
 */
#include "WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Waits on the native window for its first exposure, then queues the call once and goes.
class ExposeWaiter : public QObject
{
public:
    // The window is the parent, so a waiter whose window is destroyed before any exposure goes
    // with it and the call never runs.
    ExposeWaiter(QWidget *window, QWindow *handle, std::function<void()> call)
        : QObject(window), m_window(window), m_call(std::move(call))
    {
        handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An Expose event also arrives when a window stops being exposed, hence the second test.
        // The cast holds because the filter is installed on the QWindow alone.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            // Removed first: deleteLater() acts only later, and another Expose until then would
            // queue m_call after it has been moved from.
            watched->removeEventFilter(this);
            // Queued, so that the window paints before the call runs.
            QMetaObject::invokeMethod(m_window, std::move(m_call), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_call;
};

} // namespace

// The call never runs before this function returns, even for a window already exposed. A widget
// without a native window of its own has nothing to wait on, so its call is queued at once.
void CallWhenExposed(QWidget *window, std::function<void()> call)
{
    QWindow *handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        QMetaObject::invokeMethod(window, std::move(call), Qt::QueuedConnection);
        return;
    }
    new ExposeWaiter(window, handle, std::move(call));
}

// Exists only while there is an X11 connection. The connection is Qt's and is not closed here;
// roots holds one root window per X screen.
struct TWindowManagerWatch::X11
{
    xcb_connection_t *connection = nullptr;
    std::vector<xcb_window_t> roots;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t supportingCheck = XCB_ATOM_NONE;
    xcb_atom_t clientListStacking = XCB_ATOM_NONE;
};

namespace {

// xcb allocates its replies with malloc and leaves them to the caller to free. A failed request
// gives a null reply, for which the deleter is not run.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The 0 has the server create an atom it does not know yet, so the atoms are valid even if the
// window manager starts later.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window a property of type WINDOW names; nothing when it is missing or malformed.
std::optional<xcb_window_t> windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// The windows a property of type WINDOW lists, in its order; nothing when it is missing.
std::optional<std::vector<xcb_window_t>> windowListProperty(xcb_connection_t *connection, xcb_window_t window,
                                                            xcb_atom_t property)
{
    // Far more windows than any desktop shows at once.
    constexpr uint32_t kMaxWindows = 1 << 16;
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, kMaxWindows),
                               nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return std::nullopt;
    const auto *first = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes, four to a window: 12 bytes give three windows. A property
    // that is present but empty gives an empty list, not nothing.
    return std::vector<xcb_window_t>(first, first + xcb_get_property_value_length(reply.get()) / 4);
}

// The root window tells of property changes to this client as well as to everyone else.
void watchRootProperties(xcb_connection_t *connection, xcb_window_t root)
{
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr), &std::free);
    if (!attributes || (attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE))
        return;
    // Setting the mask replaces this client's whole selection on the root, and Qt shares the
    // connection; without the old bits Qt would lose its own events.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

} // namespace

bool WindowPositionsReported()
{
    // A program running through XWayland has the platform name xcb and so gets true.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

TWindowManagerWatch::TWindowManagerWatch(QObject *parent) : QObject(parent)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    m_x11 = std::make_unique<X11>();
    m_x11->connection = x11->connection();
    m_x11->activeWindow = internAtom(m_x11->connection, "_NET_ACTIVE_WINDOW");
    m_x11->supportingCheck = internAtom(m_x11->connection, "_NET_SUPPORTING_WM_CHECK");
    m_x11->clientListStacking = internAtom(m_x11->connection, "_NET_CLIENT_LIST_STACKING");
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(m_x11->connection)); it.rem; xcb_screen_next(&it)) {
        m_x11->roots.push_back(it.data->root);
        watchRootProperties(m_x11->connection, it.data->root);
    }
    // Installed last, as the filter reads m_x11 without a check for null.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TWindowManagerWatch::~TWindowManagerWatch()
{
    // m_x11 is set exactly when the filter was installed. The application object must still exist
    // here.
    if (m_x11)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// A window manager proves it is running by a check window that names itself; a property left
// behind by one that has gone says nothing.
bool TWindowManagerWatch::windowManagerRunning(uint32_t root) const
{
    // If the root names window 0x400001, that window's own property must name 0x400001 too. For a
    // window that is gone the second request fails and the comparison is false.
    const auto check = windowProperty(m_x11->connection, root, m_x11->supportingCheck);
    return check && windowProperty(m_x11->connection, *check, m_x11->supportingCheck) == check;
}

// Nothing means that no running window manager names an active window; false means that one does
// and it is not the program's.
std::optional<bool> TWindowManagerWatch::ProgramActive() const
{
    if (!m_x11)
        return std::nullopt;
    std::optional<bool> active;
    for (const xcb_window_t root : m_x11->roots) {
        if (!windowManagerRunning(root))
            continue;
        const auto window = windowProperty(m_x11->connection, root, m_x11->activeWindow);
        if (!window)
            continue;
        // Not returned yet: the active window of another screen may be the program's.
        active = false;
        for (QWindow *own : QGuiApplication::allWindows()) {
            // handle() is tested first because winId() would create a native window where there is
            // none.
            if (own->handle() && own->winId() == *window)
                return true;
        }
    }
    return active;
}

std::optional<std::vector<uint32_t>> TWindowManagerWatch::Stacking() const
{
    if (!m_x11)
        return std::nullopt;
    for (const xcb_window_t root : m_x11->roots) {
        if (windowManagerRunning(root)) {
            // Only the first root that answers counts; lists of several screens are not merged. A
            // running window manager without this list is passed over, since it may have put the
            // windows into frames of its own, and the root's children would then be the frames.
            if (auto stacking = windowListProperty(m_x11->connection, root, m_x11->clientListStacking))
                return std::vector<uint32_t>(stacking->begin(), stacking->end());
            continue;
        }
        // Without a window manager the program's windows are the root's own children, which the
        // server lists from the bottom to the top.
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_x11->connection, xcb_query_tree(m_x11->connection, root), nullptr), &std::free);
        if (!tree)
            continue;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        // This length counts windows, not bytes, so nothing is divided. The copy is made before
        // tree frees the reply.
        return std::vector<uint32_t>(children, children + xcb_query_tree_children_length(tree.get()));
    }
    return std::nullopt;
}

// Waits on the server several times per call, since neither atom nor list is kept. One root whose
// window manager lists the hint is enough.
bool TWindowManagerWatch::Supports(const char *hint) const
{
    if (!m_x11)
        return false;
    const xcb_atom_t wanted = internAtom(m_x11->connection, hint);
    const xcb_atom_t supported = internAtom(m_x11->connection, "_NET_SUPPORTED");
    for (const xcb_window_t root : m_x11->roots) {
        if (!windowManagerRunning(root))
            continue;
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_x11->connection,
                                   xcb_get_property(m_x11->connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1 << 16),
                                   nullptr),
            &std::free);
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            continue;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const auto *end = atoms + xcb_get_property_value_length(reply.get()) / 4;
        if (std::find(atoms, end, wanted) != end)
            return true;
    }
    return false;
}

bool TWindowManagerWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client: 0x9c and 0x1c both count as a property
    // change (28).
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    // A change of the check property means a window manager came or went, which can change what
    // ProgramActive() answers.
    const bool active = change->atom == m_x11->activeWindow || change->atom == m_x11->supportingCheck;
    const bool stacking = change->atom == m_x11->clientListStacking;
    if (!active && !stacking)
        return false;
    if (std::find(m_x11->roots.begin(), m_x11->roots.end(), change->window) == m_x11->roots.end())
        return false;
    // Not from inside the native event handling: the answer may show, hide or raise windows.
    QMetaObject::invokeMethod(this, active ? &TWindowManagerWatch::ActiveChanged : &TWindowManagerWatch::StackingChanged,
                              Qt::QueuedConnection);
    // False on every path, so that Qt still handles the event itself.
    return false;
}
