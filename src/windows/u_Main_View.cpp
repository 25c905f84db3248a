// Seeing the mask as its users will: the labels' marks, the raster's points, the zoom, the order
// of the file (and setting it by clicking the items in turn), a test run of the mask as a real
// dialog and its check.
#include "u_Main.h"

#include "BackgroundPictures.h"
#include "CheckMaskWindow.h"
#include "FormWindow.h"
#include "MainSurfaceView.h"
#include "Guard.h"
#include "Surface.h"
#include "TestRunDialog.h"

#include <algorithm>

void TfrmMain::optMarkLabelsClick()
{
    MarkLabels = !MarkLabels;
    Surface->settingsChanged();
}

void TfrmMain::optShowRasterClick()
{
    ShowRaster = !ShowRaster;
    Surface->settingsChanged();
}

void TfrmMain::SetZoom(double zoom)
{
    m_form->setZoom(std::clamp(zoom, std::begin(kZooms)[0], std::end(kZooms)[-1]));
    m_view->showSelection();
}

void TfrmMain::optZoomInClick()
{
    SetZoom(ZoomIn(Surface->zoom()));
}

void TfrmMain::optZoomOutClick()
{
    SetZoom(ZoomOut(Surface->zoom()));
}

void TfrmMain::optActualSizeClick()
{
    SetZoom(1.0);
}

void TfrmMain::optBackgroundClick()
{
    m_backgrounds->choose();
}

void TfrmMain::optShowOrderClick()
{
    ShowOrder = !ShowOrder;
    Surface->settingsChanged();
}

void TfrmMain::showOrder()
{
    if (OrderMode()) {
        Surface->setCursor(Qt::PointingHandCursor);
        Surface->showPickedOrder(m_input->provisionalOrder());
    } else {
        Surface->unsetCursor();
        Surface->showPickedOrder(std::nullopt);
    }
}

void TfrmMain::optSetOrderClick()
{
    if (OrderMode())
        m_input->endOrdering();
    else
        m_input->startOrdering();
}

void TfrmMain::optTestMaskClick()
{
    TestRunDialog dialog(document(), this);
    dialog.exec();
}

void TfrmMain::optCheckMaskClick()
{
    if (!m_checkWindow)
        m_checkWindow = new CheckMaskWindow(
            document(), selection(), [this] { Guarded([this] { m_editor->orderByPosition(); }); }, this);
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->refresh();
}
