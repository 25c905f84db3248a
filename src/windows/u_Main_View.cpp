// Seeing the mask as its users will: the raster's points, the order of the file (and setting
// it by clicking the items in turn), and a test run of the mask as a real dialog.
#include "u_Main.h"

#include "CheckMaskWindow.h"
#include "Guard.h"
#include "Surface.h"
#include "TestRunDialog.h"

void TfrmMain::optShowRasterClick()
{
    ShowRaster = !ShowRaster;
    Surface->settingsChanged();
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
