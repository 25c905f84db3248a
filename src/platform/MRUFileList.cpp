/*
 * Keeps the recent paths in order of use, with the front of Items the newest and its end the first
 * to go.
 */
#include "MRUFileList.h"

#include "Registry.h"

TMRUFileList::TMRUFileList(QObject *parent) : QObject(parent) {}

void TMRUFileList::SetFileMenu(QMenu *, QAction *) {}

void TMRUFileList::AddItem(const QString &path)
{
    for (qsizetype i = 0; i < Items.size(); ++i) {
        if (Items[i].compare(path, Qt::CaseInsensitive) == 0) {
            Items.move(i, 0);
            return;
        }
    }
    Items.prepend(path);
    // With Maximum at 10 and ten paths listed, the prepend makes eleven and the last one goes.
    while (Items.size() > Maximum)
        Items.removeLast();
}

void TMRUFileList::RemoveItem(const QString &path)
{
    Items.removeAll(path);
}

void TMRUFileList::LoadFrom(const TRegIniFile &) {}

void TMRUFileList::SaveTo(TRegIniFile &) const {}
