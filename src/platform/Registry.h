#pragma once
// The program's settings key, "SOFTWARE\Quenby\KVFEditor", kept in an INI file of the user
// (QSettings, organisation "Quenby", application "KVFEditor"); its subkeys are the groups.
// Every value is stored as text a person can read and edit.
#include <QStringList>
#include <memory>

class QSettings;

class TRegIniFile
{
public:
    static constexpr const char *KeyName = "SOFTWARE\\Quenby\\KVFEditor";

    // The current user's key, created on first use.
    static std::unique_ptr<TRegIniFile> OpenUserKey();
    // A key that keeps nothing: reads give their defaults, writes are dropped. For the
    // headless modes, which never touch the user's settings.
    static std::unique_ptr<TRegIniFile> OpenMemoryKey();

    explicit TRegIniFile(std::unique_ptr<QSettings> store);
    ~TRegIniFile();

    // The stored whole number, or the default when the value is missing, empty, not text or
    // not a whole number by the number-text rules.
    int ReadInteger(const QString &section, const QString &name, int defaultValue) const;
    // Stores the decimal text of value. Raises ERegistryException when the store is not
    // writable.
    void WriteInteger(const QString &section, const QString &name, int value);

    // The text values of a section, in the order the store lists them; values that are not
    // text are passed over.
    QStringList ReadSectionTexts(const QString &section) const;
    void WriteString(const QString &section, const QString &name, const QString &value);
    // Removes the whole group as the file holds it now, also the values another copy of the
    // program wrote since this key read the file.
    void EraseSection(const QString &section);

    // Writes everything through to the file; raises ERegistryException on failure.
    void Flush();

    QString FilePath() const;
    // False for a key that keeps nothing and for a damaged file: reads then give defaults.
    bool Readable() const;

private:
    std::unique_ptr<QSettings> m_store;
};
