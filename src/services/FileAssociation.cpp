#include "FileAssociation.h"

#include "Errors.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <optional>

namespace {

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The content of a file of the user's, or nothing when there is none. Only a regular file is
// read: a named pipe in its place would wait for a writer for ever.
std::optional<QByteArray> readUserFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    try {
        return ReadTextFile(path);
    } catch (const EInOutError &e) {
        throw ERegistryException(
            QCoreApplication::translate("FileAssociation", "Cannot read %1: %2").arg(path, e.Message));
    }
}

// The content of another program's or the system's file; one that cannot be read is passed by.
std::optional<QByteArray> readOtherFile(const QString &path)
{
    try {
        return ReadTextFile(path);
    } catch (const EInOutError &) {
        return std::nullopt;
    }
}

// Writes content to path unless the file already holds exactly that; true when it wrote.
// The file is replaced as a whole, so that a failed write leaves the old one intact.
bool writeIfChanged(const QString &path, const QByteArray &content)
{
    if (readUserFile(path) == content)
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw ERegistryException(
            QCoreApplication::translate("FileAssociation", "Cannot create the folder %1 for the file-type registration")
                .arg(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw ERegistryException(
            QCoreApplication::translate("FileAssociation", "Cannot write %1 for the file-type registration: %2")
                .arg(path, file.errorString()));
    return true;
}

// Removes a file of the registration; true when there was one.
bool removeOwnFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.remove())
        throw ERegistryException(
            QCoreApplication::translate("FileAssociation", "Cannot remove %1 of the file-type registration: %2")
                .arg(path, file.errorString()));
    return true;
}

// A value of type string in a desktop entry.
QString escapeDesktopString(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The program path as one argument of a desktop entry's Exec key: double-quoted with '"', '`',
// '$' and '\' escaped, '%' doubled, then escaped as a string value.
QString desktopExecArgument(const QString &path)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += c;
    }
    quoted += QLatin1Char('"');
    return escapeDesktopString(quoted);
}

QByteArray mimePackage(const TFileAssociation &a)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          // A mask is plain text: a file manager offers text editors for it too.
                          "    <sub-class-of type=\"text/plain\"/>\n"
                          "    <icon name=\"%3\"/>\n"
                          "    <glob pattern=\"*.%4\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(a.MimeType.toHtmlEscaped(), a.Comment.toHtmlEscaped(), a.ClassName.toHtmlEscaped(),
             a.Extension.toHtmlEscaped())
        .toUtf8();
}

// Hidden from the application menus: the entry exists to open the program's documents. Once
// the program is gone (a build folder deleted), TryExec makes the desktop pass the entry by.
QByteArray desktopEntry(const TFileAssociation &a)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "TryExec=%2\n"
                          "Exec=%3 %f\n"
                          "MimeType=%4;\n"
                          "Icon=%5\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n")
        .arg(escapeDesktopString(a.AppName), escapeDesktopString(a.ProgramPath), desktopExecArgument(a.ProgramPath),
             escapeDesktopString(a.MimeType), escapeDesktopString(a.ClassName))
        .toUtf8();
}

// The desktop reads MIME types from a cache that is built from the packages; without the tool
// the package is still in place for the next rebuild.
void refreshMimeCache(const QString &mimeFolder)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty())
        return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool, {mimeFolder});
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(1000);
}

// Splits text into lines that keep their line ends.
QList<QByteArray> splitLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines << text.mid(start, next - start);
        start = next;
    }
    return lines;
}

QByteArray keyOf(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

QByteArray lineEndOf(const QByteArray &line)
{
    if (line.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    return line.endsWith('\n') ? QByteArrayLiteral("\n") : QByteArray();
}

// The value of key in the first copy of group that has it (a desktop entry's or
// mimeapps.list's), blanks around it taken away.
std::optional<QByteArray> groupValue(const QByteArray &content, const QByteArray &group, const QByteArray &key)
{
    bool inGroup = false;
    for (const QByteArray &line : splitLines(content)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == group;
            continue;
        }
        if (inGroup && keyOf(line) == key)
            return trimmed.mid(trimmed.indexOf('=') + 1).trimmed();
    }
    return std::nullopt;
}

// The entries of a list value: "a;b;" holds a and b.
QList<QByteArray> listOf(const QByteArray &value)
{
    QList<QByteArray> entries;
    for (const QByteArray &entry : value.split(';')) {
        if (!entry.trimmed().isEmpty())
            entries << entry.trimmed();
    }
    return entries;
}

const QByteArray kDesktopEntryGroup = QByteArrayLiteral("[Desktop Entry]");
const QByteArray kDefaultsGroup = QByteArrayLiteral("[Default Applications]");

// Whether a desktop entry opens files of the type: an application, not hidden, whose program
// (when it names one to try) is there.
bool opensType(const QByteArray &entry, const QByteArray &mimeType)
{
    const auto value = [&](const char *key) { return groupValue(entry, kDesktopEntryGroup, key); };
    if (value("Type") != "Application" || value("Hidden") == "true")
        return false;
    if (!listOf(value("MimeType").value_or(QByteArray())).contains(mimeType))
        return false;
    const auto tryExec = value("TryExec");
    return !tryExec || !QStandardPaths::findExecutable(QString::fromUtf8(*tryExec)).isEmpty();
}

// Whether a desktop entry installed for the user or for the system, other than the one of
// this registration, opens the type. Of the entries with one desktop-file ID (the path below
// "applications" with "/" as "-") the first in the search path counts.
bool installedEntryHandles(const QString &mimeType, const QString &ownId)
{
    QSet<QString> seen{ownId};
    for (const QString &root : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QDir folder(root + QStringLiteral("/applications"));
        QDirIterator it(folder.path(), {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = folder.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const auto entry = readOtherFile(path);
            if (entry && opensType(*entry, mimeType.toUtf8()))
                return true;
        }
    }
    return false;
}

// The default application that the user's or the system's lists name for the type: the first
// entry of the first list that names one, in the desktop's search order (each folder's
// desktop-specific list before its general one); nothing when none does.
std::optional<QByteArray> chosenDefault(const QString &mimeType)
{
    QStringList names;
    const QString desktops = QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")).toLower();
    for (const QString &desktop : desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        names << desktop + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString &root : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << root + QStringLiteral("/applications");
    const QString own = configHome() + QStringLiteral("/mimeapps.list");
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &name : std::as_const(names)) {
            const QString path = folder + QLatin1Char('/') + name;
            const auto content = path == own ? readUserFile(path) : readOtherFile(path);
            if (!content)
                continue;
            const auto value = groupValue(*content, kDefaultsGroup, mimeType.toUtf8());
            const QList<QByteArray> entries = listOf(value.value_or(QByteArray()));
            if (!entries.isEmpty())
                return entries.constFirst();
        }
    }
    return std::nullopt;
}

// The content of mimeapps.list without the lines that make desktopFile alone the type's
// default application; every other line is kept byte for byte.
QByteArray withoutDefaultApplication(const QByteArray &mimeApps, const QString &mimeType, const QString &desktopFile)
{
    const QByteArray key = mimeType.toUtf8();
    const QList<QByteArray> ours{desktopFile.toUtf8()};
    QByteArray kept;
    bool inGroup = false;
    for (const QByteArray &line : splitLines(mimeApps)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('['))
            inGroup = trimmed == kDefaultsGroup;
        else if (inGroup && keyOf(line) == key && listOf(trimmed.mid(trimmed.indexOf('=') + 1)) == ours)
            continue;
        kept += line;
    }
    return kept;
}

// The content of mimeapps.list with the default application of mimeType set to desktopFile;
// every other line is kept byte for byte. The group may stand more than once, and readers
// merge its copies: the type's entry is set in every copy that has one, and otherwise added
// to the end of the first copy.
QByteArray withDefaultApplication(const QByteArray &mimeApps, const QString &mimeType, const QString &desktopFile)
{
    static const QByteArray group = QByteArrayLiteral("[Default Applications]");
    const QByteArray key = mimeType.toUtf8();
    const QByteArray entry = key + '=' + desktopFile.toUtf8();
    QList<QByteArray> lines = splitLines(mimeApps);

    bool inGroup = false; // within a copy of the group
    bool inFirst = false; // within its first copy
    bool set = false;
    qsizetype header = -1;
    qsizetype lastInFirst = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == group;
            inFirst = inGroup && header < 0;
            if (inFirst)
                header = lastInFirst = i;
            continue;
        }
        if (!inGroup)
            continue;
        if (keyOf(lines[i]) == key) {
            lines[i] = entry + lineEndOf(lines[i]);
            set = true;
        }
        if (inFirst && !trimmed.isEmpty())
            lastInFirst = i;
    }
    if (set)
        return lines.join();

    QByteArray added = entry + '\n';
    if (header < 0) {
        lastInFirst = lines.size() - 1;
        added = group + '\n' + added;
        if (!lines.isEmpty())
            added.prepend('\n');
    }
    // The line the new one follows must end, also when it is the file's last.
    if (lastInFirst >= 0 && lineEndOf(lines[lastInFirst]).isEmpty())
        lines[lastInFirst] += '\n';
    lines.insert(lastInFirst + 1, added);
    return lines.join();
}

// Takes this program's registration for the user away again.
void withdraw(const TFileAssociation &a)
{
    const QString mimeFolder = dataHome() + QStringLiteral("/mime");
    if (removeOwnFile(mimeFolder + QStringLiteral("/packages/") + a.ClassName + QStringLiteral(".xml")))
        refreshMimeCache(mimeFolder);
    for (const auto &icon : a.Icons)
        removeOwnFile(dataHome() + QStringLiteral("/icons/hicolor/") + icon.first);
    const QString desktopFile = a.ClassName + QStringLiteral(".desktop");
    removeOwnFile(dataHome() + QStringLiteral("/applications/") + desktopFile);
    const QString mimeAppsPath = configHome() + QStringLiteral("/mimeapps.list");
    if (const auto current = readUserFile(mimeAppsPath))
        writeIfChanged(mimeAppsPath, withoutDefaultApplication(*current, a.MimeType, desktopFile));
}

} // namespace

void RegisterAssociation(const TFileAssociation &a)
{
    const QString desktopFile = a.ClassName + QStringLiteral(".desktop");
    if (installedEntryHandles(a.MimeType, desktopFile)) {
        withdraw(a);
        return;
    }
    const auto chosen = chosenDefault(a.MimeType);
    if (chosen && *chosen != desktopFile.toUtf8())
        return;
    const QFileInfo program(a.ProgramPath);
    if (!program.isFile() || !program.isExecutable())
        return;

    const QString mimeFolder = dataHome() + QStringLiteral("/mime");
    const bool packageChanged =
        writeIfChanged(mimeFolder + QStringLiteral("/packages/") + a.ClassName + QStringLiteral(".xml"), mimePackage(a));
    for (const auto &icon : a.Icons)
        writeIfChanged(dataHome() + QStringLiteral("/icons/hicolor/") + icon.first, icon.second);
    writeIfChanged(dataHome() + QStringLiteral("/applications/") + desktopFile, desktopEntry(a));

    const QString mimeAppsPath = configHome() + QStringLiteral("/mimeapps.list");
    const QByteArray current = readUserFile(mimeAppsPath).value_or(QByteArray());
    writeIfChanged(mimeAppsPath, withDefaultApplication(current, a.MimeType, desktopFile));

    if (packageChanged)
        refreshMimeCache(mimeFolder);
}
