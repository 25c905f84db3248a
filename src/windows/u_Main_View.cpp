// Seeing the mask as its users will: the raster's points, the order of the file (and setting
// it by clicking the items in turn), and a test run of the mask as a real dialog.
#include "u_Main.h"

#include "CheckMaskWindow.h"
#include "Surface.h"
#include "TestRunDialog.h"

void TfrmMain::optShowRasterClick()
{
    ShowRaster = !ShowRaster;
    showRasterDots();
}

void TfrmMain::showRasterDots()
{
    Surface->setRasterDots(RasterOn && ShowRaster ? RasterStep : 0);
}

void TfrmMain::optShowOrderClick()
{
    ShowOrder = !ShowOrder;
    showOrder();
}

void TfrmMain::showOrder()
{
    if (OrderMode()) {
        Surface->setCursor(Qt::PointingHandCursor);
        Surface->showOrder(true, m_input->provisionalOrder());
    } else {
        Surface->unsetCursor();
        Surface->showOrder(ShowOrder);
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
        m_checkWindow = new CheckMaskWindow(document(), selection(), this);
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->refresh();
}
