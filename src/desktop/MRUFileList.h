#pragma once
// The recent-files list of the File menu: at most Maximum full paths, newest first, shown as
// entries "&1 path", "&2 path", ... directly before the FileMenu action, stored in the
// settings key's "MRU Items" group as F0 (newest), F1, ...
//
// Picking an entry only hands its full path to MRUItemClick; the entry stays in the list. The
// handler decides: it may ask first (a cancelled question keeps the entry) and removes the
// entry with RemoveItem before it opens the file, so that a file that fails to open is no
// longer offered.
#include <QObject>
#include <QStringList>

class QAction;
class QFontMetrics;
class QMenu;
class TRegIniFile;

class TMRUFileList : public QObject
{
    Q_OBJECT
public:
    explicit TMRUFileList(QObject *parent);

    static constexpr const char *SectionName = "MRU Items";

    int Maximum = 10;
    // Entry captions are shortened to this many pixels of the menu's font.
    int MaxCaptionWidth = 200;
    // The paths, newest first. Change it through AddItem, RemoveItem and LoadFrom, which
    // rebuild the menu entries.
    QStringList Items;

    // Where the entries go: before this action of menu.
    void SetFileMenu(QMenu *menu, QAction *before);

    // Moves a path that is already listed (compared without regard to letter case) to the
    // top, keeping its stored spelling; otherwise inserts it at the top and drops the oldest
    // beyond Maximum.
    void AddItem(const QString &path);
    // Removes the entry for path (compared without regard to letter case).
    void RemoveItem(const QString &path);

    // Replaces the list by the texts of the stored group, in the order the store lists them;
    // empty texts, texts too long to be a path and repeats are passed over, and no more than
    // Maximum are kept.
    void LoadFrom(const TRegIniFile &key);
    // Writes the group anew: the whole stored group is removed first, also what another copy of
    // the program wrote there, so that nothing of another list stays and an empty list leaves none.
    void SaveTo(TRegIniFile &key) const;

    // The menu entries currently shown, in list order.
    QList<QAction *> Entries() const { return m_entries; }

    // The path as it fits maxWidth pixels: the folders after the top one are dropped from the
    // front and shown as "...", then the top folder, then the root, and at last only the file
    // name is left, even if that is still too wide.
    static QString ShortenPath(const QString &path, const QFontMetrics &metrics, int maxWidth);

signals:
    // An entry was picked; it is still in the list.
    void MRUItemClick(const QString &path);
    // The menu entries were rebuilt after a change of the list.
    void EntriesRebuilt();

private:
    void rebuildEntries();
    QString captionFor(int index) const;

    QMenu *m_menu = nullptr;
    QAction *m_before = nullptr;
    QList<QAction *> m_entries;
};
