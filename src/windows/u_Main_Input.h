#pragma once
// The main window as the surface's input sees it (SurfaceView): the window answers from its
// settings and its surface, and shows the input's previews, snap lines and band there.
#include "u_Main.h"

// What the surface's input asks of the window and shows through it.
class TfrmMain::InputView : public SurfaceView
{
public:
    explicit InputView(TfrmMain &window) : m_window(window) {}

    std::optional<int> baselineOf(ItemId id) const override;
    QSize surfaceSize() const override;
    QSize formSize() const override { return {m_window.Width(), m_window.Height()}; }
    Raster raster() const override { return m_window.raster(); }
    bool keepsFileOrder() const override { return m_window.KeepFileOrder; }

    void showPreview(ItemId id, const Geometry &geometry) override;
    void showValues(ItemId id) override;
    void showSnapLines(const std::optional<SnapLines> &lines) override;
    void showBand(const std::optional<QRect> &rect) override { m_window.showBand(rect); }
    void inputChanged() override;
    void orderChanged() override { m_window.showOrder(); }

private:
    TfrmMain &m_window;
};
