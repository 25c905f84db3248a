#pragma once
// The recent-files list of the File menu: at most Maximum full paths, newest first, shown as
// entries just before the FileMenu separator, stored in the settings key's "MRU Items".
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class TRegIniFile;

class TMRUFileList : public QObject
{
    Q_OBJECT
public:
    explicit TMRUFileList(QObject *parent);

    int Maximum = 10;
    QStringList Items;

    // Where the entries go: before this action of menu.
    void SetFileMenu(QMenu *menu, QAction *before);

    // Moves a path that is already listed (compared without regard to letter case) to the
    // top, keeping its stored spelling; otherwise inserts it at the top and drops the oldest
    // beyond Maximum.
    void AddItem(const QString &path);
    void RemoveItem(const QString &path);

    void LoadFrom(const TRegIniFile &key);
    void SaveTo(TRegIniFile &key) const;

signals:
    // An entry was picked; it has already left the list.
    void MRUItemClick(const QString &path);
};
