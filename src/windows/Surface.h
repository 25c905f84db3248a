#pragma once
// The client area of the main window: it shows the document's items as controls, in the
// document's stacking order, and follows every change of the document. The items' controls lie
// on pages: transparent children of the surface as large as it, each holding a run of at most
// a few hundred controls of the stacking order, the frames' pages behind the others'. Qt paints
// overlapping siblings recursively, a stack frame for each, and raises a control by searching
// its siblings: on pages both cost the size of a page and the number of pages, not the number
// of items. Over the pages lie the marks and the sizing pads.
#include "Document.h"
#include "EditorSettings.h"
#include "Snap.h"
#include "ZoomSteps.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <memory>

// The font of the dialog being designed, which every item shows.
QFont MaskFont(const FormValues &form);

// An item's place and size as the surface shows it at a zoom (ShownRect at 1).
QRect ZoomedRect(const Geometry &geometry, double zoom);
// The mask's font at a zoom.
QFont ZoomedFont(const QFont &font, double zoom);

class BackgroundImage;
class TSurfaceMarks;

class TSurface : public QWidget
{
    Q_OBJECT
public:
    explicit TSurface(QWidget *parent);

    void setDocument(const Document *document);
    const Document *document() const { return m_document; }
    // The selection, of which assistive tools hear the current item.
    void setSelection(const Selection *selection);
    const Selection *selection() const { return m_selection; }

    // The control that shows an item, or nullptr.
    QWidget *widgetOf(ItemId id) const { return m_widgets.value(id); }
    // The items' controls, back-most first.
    QList<QWidget *> itemWidgets() const;
    // The front-most item's control at a point of the surface, or nullptr.
    QWidget *itemWidgetAt(const QPoint &point) const;
    // Whether a widget is one of the surface's controls (an item's or a pad), which take the
    // mouse; the pages let it through to the surface.
    bool isControl(const QWidget *widget) const;

    // The zoom the surface shows the form at (1 for its own size), with the mask's font; a point
    // of the surface as the document's, and a place of the document as the surface shows it.
    void setZoom(double zoom, const QFont &maskFont);
    double zoom() const { return m_zoom; }
    QPoint documentPoint(const QPoint &shown) const;
    QRect shownRect(const Geometry &geometry) const;

    // Shows an item at a place of its own while a gesture previews it; the document's values
    // come back with showValues or with the item's next change.
    void showGeometry(ItemId id, const Geometry &geometry);
    void showValues(ItemId id);

    // What the surface shows of the user's settings (the raster's points, the labels' colour:
    // grey while labels are marked), which are the window's; settingsChanged after a change.
    void setSettings(const EditorSettings *settings);
    void settingsChanged();

    // The selected items besides the current one, marked over all items (the current one has
    // the sizing pads).
    void setSelectionMarks(const QList<QRect> &rects);
    // Each item's place in the file as a numbered badge over it: in the order being picked (the
    // order mode shows the order it is making), or with the setting "show order" in the
    // document's order; nothing ends the order being picked.
    void showPickedOrder(const std::optional<QList<ItemId>> &picked);
    // The order the badges show, or nothing while they are off.
    QList<ItemId> badgeOrder() const;
    // Thin lines across the surface where a drag's edges caught on their neighbours, at each
    // step of the drag; the end of the drag takes them away.
    void setSnapLines(const SnapLines &lines);
    void endSnapLines();

    // A picture behind every item, at the form's origin, at a scale (times the zoom) and an
    // opacity; nullptr for none.
    void setBackground(std::shared_ptr<const BackgroundImage> picture, double scale, double opacity);
    bool hasBackground() const { return m_background != nullptr; }


protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QWidget *createWidget(QWidget *page, ItemId id, const ItemValues &values);
    // A control of a removed item, parked for it (an undo or redo brings it back) or for another
    // item of its kind; nullptr when none is parked.
    QWidget *unpark(ItemId id, ItemKind kind);
    void deleteParked();
    void rebuild();
    void insertWidget(ItemId id, int index);
    void removeWidget(ItemId id);
    void restack(ItemId id, int to);
    // Where an item at a place of the document's order lies: the page, and the control it goes
    // right under or right over (neither: on top of the page, or at its bottom).
    struct Place
    {
        QWidget *page;
        QWidget *under = nullptr;
        QWidget *over = nullptr;
        bool bottom = false;
    };
    // The place next to the nearest item of its layer. A parked control (see m_parked) stays on
    // its page where that keeps the order: alone in its layer, or on the page right after (or
    // before) its neighbour's, which shows nothing beyond the neighbour.
    Place placeOf(ItemId id, int at, QWidget *parked = nullptr);
    // Whether the control's page shows another control above it (or below it).
    bool shownBeside(const QWidget *control, bool above) const;
    void putAt(QWidget *widget, const Place &place);
    // A new page on top of a layer (frames or the others), or right under a page of it.
    QWidget *newPage(bool frames, QWidget *under = nullptr);
    // A page grown beyond twice its size gives its back half to a new page under it.
    void splitIfFull(QWidget *page);
    // The marks lie over every item.
    void raiseMarks();

    const Document *m_document = nullptr;
    const Selection *m_selection = nullptr;
    TSurfaceMarks *m_marks = nullptr;
    // The pages of each layer, back-most first: [0] the frames', [1] the others'.
    QList<QWidget *> m_pages[2];
    const EditorSettings *m_settings = nullptr;
    std::optional<QList<ItemId>> m_pickedOrder;
    // The badges as the setting and the order being picked ask.
    void showBadges();
    // One row of raster points over some cells, for the distance m_tileStep; transparent
    // between the points over a background picture.
    mutable QPixmap m_rasterTile;
    mutable int m_tileStep = 0;
    mutable bool m_tileOverPicture = false;
    mutable QRgb m_tileColour = 0;
    // The distance of the raster's points the settings ask for, 0 for none.
    int rasterDots() const;
    void paintRaster(QPainter &painter, const QRect &dirty, bool overPicture) const;
    // The background picture, and what the surface shows of it (see shownBackground) with what
    // it was drawn for: the part of the surface it reaches.
    struct BackgroundShownFor
    {
        QSize reach;
        double zoom = 0;
        int rasterDots = 0;
        QRgb colour = 0;
        bool operator==(const BackgroundShownFor &other) const
        {
            return reach == other.reach && zoom == other.zoom && rasterDots == other.rasterDots && colour == other.colour;
        }
    };
    std::shared_ptr<const BackgroundImage> m_background;
    double m_backgroundScale = 1.0;
    double m_backgroundOpacity = 1.0;
    mutable QPixmap m_backgroundShown;
    mutable BackgroundShownFor m_backgroundShownFor;
    QRect shownBackground() const;
    QHash<ItemId, QWidget *> m_widgets;
    // The controls of removed items, hidden where they lay: showing a control again costs what
    // hiding it did, while making one (or moving it to another page) costs several times more.
    // There are never more controls of a kind than the surface showed of it at once: a new item
    // takes a parked control of its kind. A new document lets them go.
    QHash<ItemId, QWidget *> m_parked;
    QList<ItemId> m_parkedOfKind[3]; // in the order they were parked; some may have been taken
    QColor m_labelColor;
    double m_zoom = 1.0;
};
