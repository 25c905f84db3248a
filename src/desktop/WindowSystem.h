#pragma once
// What only the window system knows: when a top-level window is on screen, which window the
// window manager counts as the active one, how it stacks the windows, and whether the
// platform reports where windows are at all.
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// Runs call from the event loop once the top-level window is exposed on screen (at once, but
// still queued, when it already is), after the window has had the chance to paint itself.
void CallWhenExposed(QWidget *window, std::function<void()> call);

// Whether the platform reports where top-level windows stand on the screen. Wayland tells a
// program nothing of the kind: a position read there is a guess and is never to be kept.
bool WindowPositionsReported();

// What the X11 window manager says about this program's windows. Under a window manager, a
// move or resize of a window by its frame grabs the keyboard, and the application then counts
// as inactive although the user is still working with it: the window manager knows better
// which window is active. It also keeps the stacking order of the windows, which a raise
// through Qt does not always reach. It answers only on an X11 desktop whose window manager
// publishes these; elsewhere (no window manager, the offscreen platform, Wayland) it knows
// nothing.
class TWindowManagerWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit TWindowManagerWatch(QObject *parent);
    ~TWindowManagerWatch() override;

    // Whether the window manager's active window is one of this program's windows; nothing when
    // there is no window manager that says.
    std::optional<bool> ProgramActive() const;
    // The top-level windows from the bottom to the top, as the window manager stacks them, or
    // without one as the X server does; nothing where the window system tells no stacking.
    std::optional<std::vector<uint32_t>> Stacking() const;
    // Whether the window manager lists the hint (an atom's name) as one it supports.
    bool Supports(const char *hint) const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The window manager's active window, or the window manager itself, changed.
    void ActiveChanged();
    // The window manager's stacking order changed.
    void StackingChanged();

private:
    bool windowManagerRunning(uint32_t root) const;

    struct X11;
    std::unique_ptr<X11> m_x11; // absent where there is no X11 connection
};
