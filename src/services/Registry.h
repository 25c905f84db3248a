#pragma once
// The program's settings key, "SOFTWARE\Quenby\KVFEditor", kept in an INI file of the user
// (QSettings, organisation "Quenby", application "KVFEditor"); its subkeys are the groups.
// Every value is stored as text a person can read and edit. Only a regular file is read or
// written: a folder, a named pipe or a device in its place gives the defaults, never a wait.
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

class QSettings;

class TRegIniFile
{
public:
    // The current user's key, created on first use.
    static std::unique_ptr<TRegIniFile> OpenUserKey();
    // A key that keeps nothing: reads give their defaults, writes are dropped. For the
    // headless modes, which never touch the user's settings.
    static std::unique_ptr<TRegIniFile> OpenMemoryKey();

    // A key on the file at path as store has read it. Without a path it keeps nothing; with a
    // path but no store, the file could not be read, and reads give their defaults.
    explicit TRegIniFile(std::unique_ptr<QSettings> store, QString path = {});
    ~TRegIniFile();

    // The stored whole number, or the default when the value is missing, empty, not text or
    // not a whole number by the number-text rules.
    int ReadInteger(const QString &section, const QString &name, int defaultValue) const;
    // Stores the decimal text of value at the next Flush.
    void WriteInteger(const QString &section, const QString &name, int value);

    // The stored text, or the default when the value is missing or not text.
    QString ReadString(const QString &section, const QString &name, const QString &defaultValue) const;
    // The text values of a section, in the order the store lists them; values that are not
    // text are passed over.
    QStringList ReadSectionTexts(const QString &section) const;
    void WriteString(const QString &section, const QString &name, const QString &value);
    // Removes, at the next Flush, the whole group as the file holds it then, also the values
    // another copy of the program wrote since this key read the file.
    void EraseSection(const QString &section);

    // Writes the changes since the last Flush through to the file. Raises ERegistryException,
    // naming the file, when it cannot be written; that is reported once for a key, and its
    // later changes are dropped.
    void Flush();

    QString FilePath() const;
    // False for a key that keeps nothing and for a damaged file: reads then give defaults.
    bool Readable() const;

private:
    // A group to remove, or a text to set under its key ("section/name").
    struct Erase
    {
        QString section;
    };
    struct Set
    {
        QString key;
        QString text;
    };

    std::unique_ptr<QSettings> m_store;
    QString m_path;
    std::vector<std::variant<Erase, Set>> m_changes;
    bool m_reported = false;
};
