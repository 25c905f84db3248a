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
    if (OrderMode())
        Surface->showOrder(true, provisionalOrder());
    else
        Surface->showOrder(ShowOrder);
}

// The items picked so far come first, in the order they were picked; the others follow in the
// order they have.
QList<ItemId> TfrmMain::provisionalOrder() const
{
    const auto *picking = std::get_if<OrderPicking>(&m_input);
    QList<ItemId> order = picking ? picking->picked : QList<ItemId>();
    for (ItemId id : document().order())
        if (!picking || !picking->picked.contains(id))
            order << id;
    return order;
}

void TfrmMain::optSetOrderClick()
{
    if (OrderMode()) {
        endOrderMode();
        return;
    }
    if (Dragging())
        CtlMouseUp(nullptr);
    dropBand();
    m_input = OrderPicking{};
    Surface->setCursor(Qt::PointingHandCursor);
    showOrder();
}

void TfrmMain::pickForOrder(ItemId id)
{
    auto *picking = std::get_if<OrderPicking>(&m_input);
    if (!picking || !document().contains(id) || picking->picked.contains(id))
        return;
    picking->picked << id;
    showOrder();
}

// The new order becomes one step: each item moved to its new place, front to back.
void TfrmMain::endOrderMode()
{
    if (!OrderMode())
        return;
    const QList<ItemId> order = provisionalOrder();
    m_input = {};
    Surface->unsetCursor();
    m_editor->setOrder(order);
    showOrder();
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
