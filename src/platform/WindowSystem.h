#pragma once
// What only the window system knows: when a top-level window is on screen, and which window
// the window manager counts as the active one.
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Runs call from the event loop once the top-level window is exposed on screen (at once, but
// still queued, when it already is), after the window has had the chance to paint itself.
void CallWhenExposed(QWidget *window, std::function<void()> call);

// Under a window manager, a move or resize of a window by its frame grabs the keyboard, and the
// application then counts as inactive although the user is still working with it. The window
// manager itself knows better: this asks it which window is active. It answers only on an X11
// desktop whose window manager publishes the active window; elsewhere (no window manager, the
// offscreen platform, Wayland) it knows nothing.
class TActiveWindowWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit TActiveWindowWatch(QObject *parent);
    ~TActiveWindowWatch() override;

    // Whether the window manager's active window is one of this program's windows; nothing when
    // there is no window manager that says.
    std::optional<bool> ProgramActive() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The window manager's active window, or the window manager itself, changed.
    void Changed();

private:
    struct X11;
    std::unique_ptr<X11> m_x11; // absent where there is no X11 connection
};
