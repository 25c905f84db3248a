#include "MRUFileList.h"

#include "Registry.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>

#include <climits>

TMRUFileList::TMRUFileList(QObject *parent) : QObject(parent) {}

void TMRUFileList::SetFileMenu(QMenu *menu, QAction *before)
{
    m_menu = menu;
    m_before = before;
    rebuildEntries();
}

namespace {

qsizetype indexOfPath(const QStringList &items, const QString &path)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].compare(path, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A damaged store can hold texts of any length; shortening one for its menu entry takes time
// that grows with the square of its length.
bool isPathLength(const QString &path)
{
    return QFile::encodeName(path).size() < PATH_MAX;
}

// A path shown in a menu: every "&" is a plain character, not an access-key mark.
QString escapeAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void TMRUFileList::AddItem(const QString &path)
{
    const qsizetype known = indexOfPath(Items, path);
    if (known >= 0) {
        Items.move(known, 0);
    } else {
        Items.prepend(path);
        while (Items.size() > Maximum)
            Items.removeLast();
    }
    rebuildEntries();
}

void TMRUFileList::RemoveItem(const QString &path)
{
    const qsizetype known = indexOfPath(Items, path);
    if (known < 0)
        return;
    Items.removeAt(known);
    rebuildEntries();
}

void TMRUFileList::LoadFrom(const TRegIniFile &key)
{
    Items.clear();
    for (const QString &path : key.ReadSectionTexts(QLatin1String(SectionName))) {
        if (Items.size() >= Maximum)
            break;
        if (!path.isEmpty() && isPathLength(path) && indexOfPath(Items, path) < 0)
            Items << path;
    }
    rebuildEntries();
}

void TMRUFileList::SaveTo(TRegIniFile &key) const
{
    const QString section = QLatin1String(SectionName);
    key.EraseSection(section);
    for (qsizetype i = 0; i < Items.size(); ++i)
        key.WriteString(section, QStringLiteral("F%1").arg(i), Items[i]);
}

QString TMRUFileList::captionFor(int index) const
{
    const QFontMetrics metrics(m_menu->font());
    return QStringLiteral("&%1 %2").arg(index + 1).arg(escapeAmpersands(ShortenPath(Items[index], metrics, MaxCaptionWidth)));
}

void TMRUFileList::rebuildEntries()
{
    for (QAction *entry : std::as_const(m_entries)) {
        if (m_menu)
            m_menu->removeAction(entry);
        // Later, not now: the entry may be the one whose click is being handled.
        entry->deleteLater();
    }
    m_entries.clear();
    if (!m_menu)
        return;
    for (int i = 0; i < Items.size(); ++i) {
        auto *entry = new QAction(captionFor(i), this);
        const QString path = Items[i];
        connect(entry, &QAction::triggered, this, [this, path] { emit MRUItemClick(path); });
        m_menu->insertAction(m_before, entry);
        m_entries << entry;
    }
    emit EntriesRebuilt();
}

QString TMRUFileList::ShortenPath(const QString &path, const QFontMetrics &metrics, int maxWidth)
{
    const QChar slash = QLatin1Char('/');
    const QString dots = QStringLiteral("...");
    const qsizetype lastSlash = path.lastIndexOf(slash);
    const QString name = path.mid(lastSlash + 1);
    const bool rooted = path.startsWith(slash);
    const QStringList folders = path.left(std::max<qsizetype>(lastSlash, 0)).split(slash, Qt::SkipEmptyParts);
    const QString root = rooted ? QString(slash) : QString();

    QStringList candidates{path};
    // The top folder stays while some of the folders below it can still be shown.
    for (qsizetype dropped = 1; dropped + 1 < folders.size(); ++dropped) {
        const QStringList kept = folders.mid(dropped + 1);
        candidates << root + folders.first() + slash + dots + slash + kept.join(slash) + slash + name;
    }
    if (!folders.isEmpty()) {
        if (rooted)
            candidates << root + dots + slash + name;
        candidates << dots + slash + name;
    }
    for (const QString &candidate : std::as_const(candidates))
        if (metrics.horizontalAdvance(candidate) <= maxWidth)
            return candidate;
    return name;
}
