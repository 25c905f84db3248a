// Many items at once, where the window has to help: sizing labels to their text in the mask's
// font, and the keys that move, size and select items on the surface. The verbs themselves
// (select all, arrange, centre, nudge) are the editor's.
#include "u_Main.h"

#include "MainSurfaceView.h"

#include "Guard.h"
#include "Surface.h"

#include <QApplication>
#include <QKeyEvent>

void TfrmMain::optSizeToTextClick()
{
    QList<ItemId> labels;
    for (ItemId id : selectedInOrder())
        if (SizesToText(document().item(id)))
            labels << id;
    if (labels.isEmpty())
        return;
    // The font as the surface shows it.
    const QFont font = MaskFont(document().form());
    QList<Geometry> places;
    for (ItemId id : labels) {
        const ItemValues &values = document().item(id);
        const QSize text = StaticTextSize(font, values.text);
        places << SizedToText(values.geometry, values.alignment, text.width(), text.height(), raster());
    }
    m_editor->place(labels, places,
                    tr("Size %1 to text", "a step: Size label to text").arg(ItemsText(document(), labels)));
}

// While the surface has the focus, the keys that move, size and select items are the surface
// input's; none of them reaches an item.
bool TfrmMain::handleSurfaceKey(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (watched != Surface || QApplication::activeModalWidget())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!m_input->takesKey(key->key(), key->modifiers()))
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        Guarded([&] { m_view->step([&] { m_input->pressKey(key->key(), key->modifiers()); }); });
    return true;
}
