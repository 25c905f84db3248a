#include "Registry.h"
#include "TextCodec.h"

#include "Errors.h"
#include "kvf/Number.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>
#include <utility>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Where QSettings keeps the user's INI file of organisation "Quenby", application "KVFEditor".
QString userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quenby/KVFEditor.ini");
}

// The program's settings take a few kilobytes; a file far larger is no settings of this program
// and is not read (QSettings would read it whole, and again before every write), nor replaced.
constexpr qint64 kLargestSettingsFile = qint64(16) << 20;

// Why the file at path cannot take part in the settings, or nothing when it can: it is a
// regular file of a sane size or none at all. QSettings would read anything else as a file,
// and a named pipe or a device never ends; writing would put a regular file in the place of a
// loop of links.
QString problemWith(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        if (errno == ELOOP)
            return QCoreApplication::translate("Registry", "%1 leads round in a circle of symbolic links").arg(path);
        return QCoreApplication::translate("Registry", "%1 cannot be reached (%2)")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("Registry", "%1 is a folder").arg(path);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("Registry", "%1 is not a regular file").arg(path);
    if (info.st_size > kLargestSettingsFile)
        return QCoreApplication::translate("Registry", "%1 is larger than %2 MiB, more than settings ever take")
            .arg(path, QString::number(kLargestSettingsFile >> 20));
    return {};
}

// The same for writing, which also takes QSettings' lock file beside the file.
QString writeProblemWith(const QString &path)
{
    const QString problem = problemWith(path);
    return problem.isEmpty() ? problemWith(path + QStringLiteral(".lock")) : problem;
}

} // namespace

// The file is named, not found by organisation and application, so that QSettings reads no
// other file than the user's own, and only once it is known to be a regular file.
std::unique_ptr<TRegIniFile> TRegIniFile::OpenUserKey()
{
    const QString path = userFilePath();
    std::unique_ptr<QSettings> store;
    if (problemWith(path).isEmpty())
        store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return std::make_unique<TRegIniFile>(std::move(store), path);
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
    return QStringLiteral("%1|%2|%3")
        .arg(path, QString::number(info.size()), QString::number(info.lastModified().toMSecsSinceEpoch()));
}

} // namespace

TRegIniFile::TRegIniFile(std::unique_ptr<QSettings> store, QString path)
    : m_store(std::move(store)), m_path(std::move(path))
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
    const std::optional<int32_t> number = kvf::TryStrToInt(BytesView(text));
    return number ? *number : defaultValue;
}

void TRegIniFile::WriteInteger(const QString &section, const QString &name, int value)
{
    WriteString(section, name, QString::number(value));
}

QString TRegIniFile::ReadString(const QString &section, const QString &name, const QString &defaultValue) const
{
    if (!Readable())
        return defaultValue;
    const QVariant value = m_store->value(key(section, name));
    return value.isValid() && isText(value) ? value.toString() : defaultValue;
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
    m_changes.push_back(Set{key(section, name), value});
}

void TRegIniFile::EraseSection(const QString &section)
{
    m_changes.push_back(Erase{section});
}

// The changes go to the file through a store of their own, made only once the file is known to
// be a regular file now: a store with changes writes them when it goes, whatever the file has
// become. Made now, it has read the file as it is now, so that a group to remove goes whole.
void TRegIniFile::Flush()
{
    const auto changes = std::exchange(m_changes, {});
    if (m_path.isEmpty() || changes.empty() || m_reported)
        return;
    QString problem = writeProblemWith(m_path);
    std::optional<QSettings> writer;
    if (problem.isEmpty()) {
        writer.emplace(m_path, QSettings::IniFormat);
        if (!writer->isWritable())
            problem = QCoreApplication::translate("Registry", "%1 cannot be written").arg(m_path);
    }
    if (problem.isEmpty()) {
        for (const auto &change : changes) {
            if (const auto *erase = std::get_if<Erase>(&change))
                writer->remove(erase->section);
            else if (const auto *set = std::get_if<Set>(&change))
                writer->setValue(set->key, set->text);
        }
        writer->sync();
        // A parse error of the file as it was read stays in status(); only a failed write counts.
        if (writer->status() == QSettings::AccessError)
            problem = QCoreApplication::translate("Registry", "%1 cannot be written").arg(m_path);
    }
    if (problem.isEmpty())
        return;
    m_reported = true;
    throw ERegistryException(QCoreApplication::translate("Registry", "The settings cannot be stored: %1").arg(problem));
}

QString TRegIniFile::FilePath() const
{
    return m_path;
}
