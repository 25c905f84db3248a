#pragma once
// The main window's surface as its input sees it (SurfaceView), and what shows the selection
// there: the four red sizing pads around the current item, the marks of the other selected
// items, the rubber band, and the toolbar's readout of the current item's place and size. The
// pointer's events of the surface reach the input here, as points of the surface and what they
// are on. Each step of the input (a press, a move, a release, a key) shows the selection once,
// however many changes it made.
#include "SurfaceInput.h"

#include <optional>

class QEvent;
class QRubberBand;
class QWidget;
class TfrmMain;

class MainSurfaceView : public SurfaceView
{
public:
    explicit MainSurfaceView(TfrmMain &window);
    void setInput(SurfaceInput *input) { m_input = input; }
    // The four red sizing pads on the surface (the window's shpPad1 to shpPad4: left, right,
    // top, bottom).
    void createPads();
    // The pads and the selection's marks follow every change of the selection and every step,
    // undo and redo, whatever made it (the mouse, a key, a menu command).
    void followSelection();

    // The pads, the marks and the readout as the selection and the input's gesture have them;
    // within a step of the input, once at its end.
    void showSelection();
    // The readout alone (the form's size changed).
    void showReadout();

    // A mouse event of the surface or of one of its controls (sender); true when taken.
    bool mouseEvent(QWidget *sender, QEvent *event);
    // Runs a step of the input (or anything that changes what it shows) and shows the selection
    // once afterwards.
    template <class Step>
    void step(Step &&run)
    {
        ++m_steps;
        struct End
        {
            MainSurfaceView &view;
            ~End() { view.endStep(); }
        } end{*this};
        run();
    }

    // SurfaceView
    std::optional<int> baselineOf(ItemId id) const override;
    QSize surfaceSize() const override;
    QSize formSize() const override;
    Raster raster() const override;
    bool keepsFileOrder() const override;
    bool framesCarryContents() const override;
    void showPreview(ItemId id, const Geometry &geometry) override;
    void showValues(ItemId id) override;
    void showSnapLines(const std::optional<SnapLines> &lines) override;
    void showBand(const std::optional<QRect> &rect) override;
    void inputChanged() override;
    void orderChanged() override;

private:
    void endStep();
    void placePads();
    void showMarks();
    // What a press or a move on one of the surface's widgets is on.
    SurfaceHit hitOf(QWidget *sender) const;

    TfrmMain &m_window;
    SurfaceInput *m_input = nullptr;
    QRubberBand *m_band = nullptr; // shown while a band is drawn
    int m_steps = 0;               // steps under way (nested)
    bool m_pending = false;        // the selection is to be shown at the end of the step
};
