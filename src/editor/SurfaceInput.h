#pragma once
// What the pointer and the keys do on the design surface, one mode at a time: nothing; a drag
// of items or of a sizing pad (shown while it lasts, one step when it ends); a rubber band that
// selects what it touches; picking the file's order by clicking the items in turn. It works in
// the document's terms (item ids, pad sides, points of the surface); the window turns Qt's
// events into these calls and shows what the input asks it to show.
#include "Editing.h"
#include "MaskEditor.h"
#include "Snap.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <variant>

// What a press or a move of the pointer is on.
struct SurfaceHit
{
    enum class Kind { Bare, Item, Pad };
    Kind kind = Kind::Bare;
    ItemId item = 0;             // the item, for Item
    PadSide side = PadSide::Left; // the pad's side of the current item, for Pad

    static SurfaceHit bare() { return {}; }
    static SurfaceHit onItem(ItemId id) { return {Kind::Item, id, PadSide::Left}; }
    static SurfaceHit onPad(PadSide side) { return {Kind::Pad, 0, side}; }
    bool operator==(const SurfaceHit &other) const
    {
        return kind == other.kind && item == other.item && (kind != Kind::Pad || side == other.side);
    }
    bool operator!=(const SurfaceHit &other) const { return !(*this == other); }
};

// The surface as the input sees it: what it asks about the surface and the settings, and what
// it shows there while a gesture lasts. The main window is the one.
class SurfaceView
{
public:
    virtual ~SurfaceView() = default;
    // Where an item's text stands below its top, for the items that show a line of text.
    virtual std::optional<int> baselineOf(ItemId id) const = 0;
    // The surface's size (the margins a drag catches on) and the form's outer size (where a
    // drag has to stay).
    virtual QSize surfaceSize() const = 0;
    virtual QSize formSize() const = 0;
    virtual Raster raster() const = 0;
    // A press on a label or field leaves it where the file has it instead of bringing it to
    // the front.
    virtual bool keepsFileOrder() const = 0;
    // A frame dragged or moved by the keys carries what lies wholly inside it.
    virtual bool framesCarryContents() const { return false; }

    // An item shown at a place of its own while a drag previews it; showValues brings back the
    // document's place.
    virtual void showPreview(ItemId id, const Geometry &geometry) = 0;
    virtual void showValues(ItemId id) = 0;
    // Where the dragged edges caught on a neighbour; nothing once the drag has ended.
    virtual void showSnapLines(const std::optional<SnapLines> &lines) = 0;
    // The rubber band, or nothing.
    virtual void showBand(const std::optional<QRect> &rect) = 0;
    // A gesture began, went on or ended: the pads and the marks follow what it shows.
    virtual void inputChanged() = 0;
    // The order mode began, took an item or ended: the badges and the pointer follow.
    virtual void orderChanged() = 0;
};

class SurfaceInput : public QObject
{
    Q_OBJECT
public:
    SurfaceInput(MaskEditor &editor, SurfaceView &view, QObject *parent = nullptr);

    // ---- The pointer ---------------------------------------------------------------------------
    // A press at a point of the surface. Shift or Ctrl with the left button adds the pressed
    // item to the selection or takes it out; on the bare surface they keep the selection that a
    // band adds to. In the order mode a left click on an item gives it the next place and does
    // nothing else.
    void press(const SurfaceHit &hit, const QPoint &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The pointer over hit at a point of the surface; a drag follows only the pointer over what
    // it pressed. Alt turns the catching on other items off (the raster still holds).
    void move(const SurfaceHit &hit, const QPoint &at, Qt::KeyboardModifiers modifiers);
    // The button went up: a band selects what it touches, a drag becomes one step.
    void release();

    // ---- The keys ------------------------------------------------------------------------------
    // Whether the surface takes the key: the arrows move the selection by a raster step (a
    // pixel with the raster off or Ctrl held), Shift with an arrow sizes it, Tab and Shift+Tab
    // walk the items in the file's order, Escape ends the order mode or else a band and the
    // selection. Ctrl+Shift with an arrow is left to the menu's alignments.
    bool takesKey(int key, Qt::KeyboardModifiers modifiers) const;
    void pressKey(int key, Qt::KeyboardModifiers modifiers);

    // ---- The modes -----------------------------------------------------------------------------
    // A left-button drag of items or of a pad is under way.
    bool dragging() const { return std::holds_alternative<Gesture>(m_mode); }
    bool resizing() const;
    bool banding() const { return std::holds_alternative<Band>(m_mode); }
    bool idle() const { return std::holds_alternative<std::monostate>(m_mode); }
    // The drag becomes one step: the moved or resized items take the places it showed.
    void commit();
    // The drag is dropped: the items show the document's places again.
    void cancel();
    // A band ends without selecting.
    void dropBand();

    // The order mode: the items clicked one after another take the places 1, 2, 3 ... of the
    // file; ending it makes the new order one step.
    bool ordering() const { return std::holds_alternative<OrderPicking>(m_mode); }
    void startOrdering();
    void endOrdering();
    // The items picked so far, then the others in the order they have.
    QList<ItemId> provisionalOrder() const;

    // Where the drag shows an item, or where the document has it.
    Geometry shownGeometry(ItemId id) const;

private:
    // A drag: what it moves, where the document has it and where it shows it now.
    struct Gesture
    {
        SurfaceHit grip;     // the item or the pad pressed
        QPoint down;         // where the press grabbed it, in its own coordinates
        quint64 serial = 0;  // the gesture's steps (bringing to front, the drag) merge into one
        bool collapse = false; // a click without a move selects the pressed item alone
        QHash<ItemId, Geometry> start;
        QHash<ItemId, Geometry> shown;
        // What the dragged edges catch on: every other item and the form's margins; gathered
        // at the first move, so that a click costs nothing.
        std::optional<SnapTargets> targets;
        // The baseline of a single dragged label's or field's text, below its top.
        std::optional<int> baseline;
    };
    // A rubber band on the bare surface: every item it touches is selected on release, added to
    // the selection it started from.
    struct Band
    {
        QPoint origin;
        SelectionState base;
        std::optional<QRect> rect; // none until the pointer moves
    };
    struct OrderPicking
    {
        QList<ItemId> picked;
    };

    // The input follows the document: a step, an undo or a redo ends a drag first (as a step of
    // its own); an item that goes ends the drag of it and leaves the order picked so far; a new
    // document ends whatever was under way, the order mode without a step.
    void itemRemoved(ItemId id);
    void documentReset();

    Gesture *gesture() { return std::get_if<Gesture>(&m_mode); }
    // The gesture under way ends without a step, and so do its snap lines.
    std::optional<Gesture> endGesture();
    const Gesture *gesture() const { return std::get_if<Gesture>(&m_mode); }
    // Where the gripped item or pad shows its corner now.
    QPoint gripCorner(const Gesture &gesture) const;
    void pressItem(ItemId id, Qt::MouseButton button, bool adding, bool *collapse);
    void moveItems(Gesture &gesture, const QPoint &local, bool snapping);
    void resizeItem(Gesture &gesture, const QPoint &local, bool snapping);
    void finishBand();
    SnapTargets snapTargets(const QHash<ItemId, Geometry> &dragged) const;

    MaskEditor &m_editor;
    SurfaceView &m_view;
    std::variant<std::monostate, Gesture, Band, OrderPicking> m_mode;
    quint64 m_serial = 0;
};
