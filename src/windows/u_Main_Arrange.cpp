// Many items at once: selecting them all, lining them up, giving them one size, spacing them,
// and the keys that move, size and select items on the surface.
#include "u_Main.h"

#include "EditorCommands.h"
#include "Guard.h"
#include "Surface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QRubberBand>

#include <algorithm>

void TfrmMain::ArrangeSelection(Arrangement arrangement)
{
    const QList<ItemId> items = selectedInOrder();
    if (items.size() < MinimumItems(arrangement))
        return;
    const ItemId current = selection().current();
    const int reference = current ? int(items.indexOf(current)) : 0;
    QList<Geometry> places;
    for (ItemId id : items)
        places << document().item(id).geometry;
    const QList<Geometry> arranged = Arranged(arrangement, places, std::max(reference, 0));
    m_editor->place(items, arranged, QString::fromLatin1(ArrangeCommandOf(arrangement).step));
}

QList<ItemId> TfrmMain::selectedLabels() const
{
    QList<ItemId> labels;
    for (ItemId id : selectedInOrder())
        if (document().item(id).kind == ItemKind::Label && !document().item(id).text.isEmpty())
            labels << id;
    return labels;
}

void TfrmMain::optSizeToTextClick()
{
    const QList<ItemId> labels = selectedLabels();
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
    m_editor->place(labels, places, QStringLiteral("Size %1 to text").arg(ItemsText(document(), labels)));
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
        Guarded([&] { m_input->pressKey(key->key(), key->modifiers()); });
    return true;
}
