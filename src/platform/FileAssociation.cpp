#include "FileAssociation.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Writes content to path unless the file already holds exactly that; true when it wrote.
// The file is replaced as a whole, so that a failed write leaves the old one intact.
bool writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    existing.close();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw ERegistryException(QStringLiteral("Cannot create the folder %1 for the file-type registration").arg(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw ERegistryException(QStringLiteral("Cannot write %1 for the file-type registration: %2").arg(path, file.errorString()));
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
                          "    <icon name=\"%3\"/>\n"
                          "    <glob pattern=\"*.%4\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(a.MimeType.toHtmlEscaped(), a.Comment.toHtmlEscaped(), a.ClassName.toHtmlEscaped(),
             a.Extension.toHtmlEscaped())
        .toUtf8();
}

// Hidden from the application menus: the entry exists to open the program's documents.
QByteArray desktopEntry(const TFileAssociation &a)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "MimeType=%3;\n"
                          "Icon=%4\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n")
        .arg(escapeDesktopString(a.AppName), desktopExecArgument(a.ProgramPath), escapeDesktopString(a.MimeType),
             escapeDesktopString(a.ClassName))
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

} // namespace

void RegisterAssociation(const TFileAssociation &a)
{
    const QString mimeFolder = dataHome() + QStringLiteral("/mime");
    const bool packageChanged =
        writeIfChanged(mimeFolder + QStringLiteral("/packages/") + a.ClassName + QStringLiteral(".xml"), mimePackage(a));
    writeIfChanged(dataHome() + QStringLiteral("/icons/hicolor/48x48/apps/") + a.ClassName + QStringLiteral(".png"),
                   a.IconPng);
    const QString desktopFile = a.ClassName + QStringLiteral(".desktop");
    writeIfChanged(dataHome() + QStringLiteral("/applications/") + desktopFile, desktopEntry(a));

    const QString mimeAppsPath = configHome() + QStringLiteral("/mimeapps.list");
    QFile mimeApps(mimeAppsPath);
    QByteArray current;
    if (mimeApps.exists()) {
        if (!mimeApps.open(QIODevice::ReadOnly))
            throw ERegistryException(QStringLiteral("Cannot read %1: %2").arg(mimeAppsPath, mimeApps.errorString()));
        current = mimeApps.readAll();
    }
    writeIfChanged(mimeAppsPath, withDefaultApplication(current, a.MimeType, desktopFile));

    if (packageChanged)
        refreshMimeCache(mimeFolder);
}
