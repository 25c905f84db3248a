#include "uQZTools.h"

#include "Errors.h"
#include "FileAssociation.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>

namespace {

// The program's icon in the program's resources, laid out as in the hicolor icon theme.
const QString IconTheme = QStringLiteral(":/icons/hicolor/");

// Each file of the icon: its path below the theme's folder and its content.
QList<QPair<QString, QByteArray>> iconFiles()
{
    QList<QPair<QString, QByteArray>> files;
    QDirIterator it(IconTheme, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile icon(it.next());
        if (!icon.open(QIODevice::ReadOnly))
            throw ERegistryException(
                QCoreApplication::translate("uQZTools", "The icon %1 cannot be read from the program's resources")
                    .arg(icon.fileName()));
        files.append({icon.fileName().mid(IconTheme.size()), icon.readAll()});
    }
    if (files.isEmpty())
        throw ERegistryException(
            QCoreApplication::translate("uQZTools", "The program's icon is missing from its resources"));
    return files;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    // Finding no picture gives an empty icon here, whereas iconFiles throws.
    QDirIterator it(IconTheme, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        icon.addFile(it.next());
    return icon;
}

void RegisterFileType(const QString &extension, const QString &className, const QString &programPath)
{
    TFileAssociation association;
    association.Extension = extension;
    association.ClassName = className;
    // The extension comes without a dot: "kvf" gives "application/x-kvf" and the comment "KVF
    // mask".
    association.MimeType = QStringLiteral("application/x-") + extension.toLower();
    association.Comment = extension.toUpper() + QStringLiteral(" mask");
    association.AppName = QStringLiteral("KVF Editor");
    association.ProgramPath = programPath;
    // Throws if an icon cannot be read, in which case RegisterAssociation is not reached.
    association.Icons = iconFiles();
    RegisterAssociation(association);
}
