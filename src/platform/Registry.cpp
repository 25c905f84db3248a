#include "Registry.h"

#include "Errors.h"
#include "kvf/Number.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QVariant>

std::unique_ptr<TRegIniFile> TRegIniFile::OpenUserKey()
{
    return std::make_unique<TRegIniFile>(std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenby"), QStringLiteral("KVFEditor")));
}

std::unique_ptr<TRegIniFile> TRegIniFile::OpenMemoryKey()
{
    return std::make_unique<TRegIniFile>(nullptr);
}

namespace {

// QSettings parses a file once and gives every later opener of the unchanged file the parsed
// content without the parse error; the files found damaged are remembered here, each as it
// was when read, so that every reader of such a file gets the defaults.
QSet<QString> &damagedFiles()
{
    static QSet<QString> files;
    return files;
}

QString fileVersion(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

TRegIniFile::TRegIniFile(std::unique_ptr<QSettings> store) : m_store(std::move(store))
{
    if (m_store && m_store->status() == QSettings::FormatError)
        damagedFiles().insert(fileVersion(m_store->fileName()));
}

TRegIniFile::~TRegIniFile() = default;

namespace {

// Only a plain text value counts; lists, byte arrays and other stored forms do not.
bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

} // namespace

// A file that QSettings could not parse counts as damaged: every read gives its default, and
// the next write replaces the file.
bool TRegIniFile::Readable() const
{
    return m_store && m_store->status() != QSettings::FormatError &&
           !damagedFiles().contains(fileVersion(m_store->fileName()));
}

int TRegIniFile::ReadInteger(const QString &section, const QString &name, int defaultValue) const
{
    if (!Readable())
        return defaultValue;
    const QVariant value = m_store->value(key(section, name));
    if (!value.isValid() || !isText(value))
        return defaultValue;
    QByteArray text = value.toString().toUtf8();
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    const std::optional<int32_t> number = kvf::TryStrToInt(std::string_view(text.constData(), text.size()));
    return number ? *number : defaultValue;
}

void TRegIniFile::WriteInteger(const QString &section, const QString &name, int value)
{
    WriteString(section, name, QString::number(value));
}

QStringList TRegIniFile::ReadSectionTexts(const QString &section) const
{
    QStringList texts;
    if (!Readable())
        return texts;
    m_store->beginGroup(section);
    for (const QString &name : m_store->childKeys()) {
        if (name.isEmpty())
            continue;
        const QVariant value = m_store->value(name);
        if (isText(value))
            texts << value.toString();
    }
    m_store->endGroup();
    return texts;
}

void TRegIniFile::WriteString(const QString &section, const QString &name, const QString &value)
{
    if (!m_store)
        return;
    if (!m_store->isWritable())
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    m_store->setValue(key(section, name), value);
}

void TRegIniFile::EraseSection(const QString &section)
{
    if (!m_store)
        return;
    // QSettings removes only the keys it knows from its last reading of the file; another copy
    // of the program may have written more of the group since. Read again first, so that the
    // whole group goes.
    m_store->sync();
    m_store->remove(section);
}

void TRegIniFile::Flush()
{
    if (!m_store)
        return;
    m_store->sync();
    // A parse error of the file as it was read stays in status(); only a failed write counts.
    if (m_store->status() == QSettings::AccessError)
        throw ERegistryException(QStringLiteral("Failed to write the settings file %1").arg(m_store->fileName()));
}

QString TRegIniFile::FilePath() const
{
    return m_store ? m_store->fileName() : QString();
}
