#pragma once
// The floating toolbar: a small tool window of its own, owned by the main window, with a narrow
// title bar of its own over one row of picture buttons. It never takes the focus and never
// becomes the active window, so the keyboard stays where the user left it, and it stays above
// its owner. It is shown while its owner is shown and not minimised and the program is the
// active one; otherwise it is hidden. It cannot be closed or minimised on its own: the window
// manager draws no frame around it, so there is no close box. Its position (move(), pos()) is
// the screen position of the window and is kept while it is hidden.
// Where the window system places the windows itself (Wayland; a compositor that maps the
// toolbar elsewhere than it asks), the toolbar lies inside its main window instead, over the
// client area below the menu bar, and its title bar drags it there.
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QHBoxLayout;
class TWindowManagerWatch;

// A toolbar button: 23 × 22 pixels, a 16 × 16 picture, no text. It shows its command, the
// action that the menu shows too: the action's picture, its tool tip as the hint and its
// enabled state, whenever they change; a click triggers it. A screen reader reads the
// command's name. Disabled, it shows the picture greyed and ignores clicks.
class TToolButton : public QToolButton
{
    Q_OBJECT
public:
    TToolButton(QWidget *parent, QAction *command);
};

// A gap of 6 pixels between groups of buttons, with a divider line in its middle.
class TToolSeparator : public QWidget
{
    Q_OBJECT
public:
    explicit TToolSeparator(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The tool window's title bar: its caption on the title colour. Dragging it moves the window.
class TToolCaption : public QWidget
{
    Q_OBJECT
public:
    explicit TToolCaption(QWidget *parent);
    QSize sizeHint() const override;

signals:
    // The user began to drag the window.
    void MoveStarted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<QPoint> m_press; // where the left button went down, until a move starts
    std::optional<QPoint> m_grip;  // while the window follows the mouse itself: the grip on it
};

// The readout at the end of the row: the numbers the program shows in it. A screen reader
// reads it as "Position and size", followed by the numbers in words with their unit: four
// numbers as "Position 54, 12; size 50 × 10 <unit>", two as "Size 200 × 140 <unit>", any
// other text as it stands.
class TToolReadout : public QLabel
{
    Q_OBJECT
public:
    // unit: what the numbers the program shows count, in words ("pixels").
    TToolReadout(QWidget *parent, const QString &unit);

    // The shown text as a screen reader reads it.
    QString SpokenText() const;

private:
    QString m_unit;
};

// Screen readers read the toolbar window as a tool bar named by its caption, and its dividers
// as separators.
class TToolWindow : public QWidget
{
    Q_OBJECT
public:
    TToolWindow(QWidget *owner, const QString &caption);

    TToolButton *AddButton(const QString &name, QAction *command);
    TToolSeparator *AddSeparator(const QString &name);
    // A line of text at the end of the row, as wide as widest needs, so that the window keeps
    // its size whatever the text shows; its numbers count the unit given (see TToolReadout).
    TToolReadout *AddReadout(const QString &name, const QString &widest, const QString &unit);

    // Whether the application counts as the active one (the application's state follows it).
    void SetApplicationActive(bool active);

    // The toolbar's place to keep: where the program put it, until the user drags it; then
    // where the window system reports it. A window manager that maps it elsewhere on its own
    // (weston's XWayland does) does not move that place.
    QPoint Place() const;
    // Puts it at a place of the screen (the place to keep, where it lies inside its owner).
    void SetPlace(QPoint place);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void updateVisibility();
    void keepAbove();
    void embed();
    QPoint embeddedCorner() const;
    void keepInside();
    void putReadoutBelow();
    void fixSize();

    QWidget *m_owner;
    QHBoxLayout *m_row;
    QLabel *m_readout = nullptr;
    QHBoxLayout *m_readoutBelow = nullptr; // inside the owner: the readout's own row
    TWindowManagerWatch *m_windowManager;
    bool m_ownerShown = false;
    std::optional<QPoint> m_given; // the place it had when it first appeared
    QPoint m_placeKept;             // inside the main window: the place kept in the settings
    bool m_dragged = false;
    bool m_applicationActive;
    std::vector<uint32_t> m_stackingAsked; // the stacking the last request to restack was made for
};
