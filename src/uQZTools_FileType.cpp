/*
 * Fills in an association record for the program's file type and hands it to RegisterAssociation.
 * The icon is found only once initResources in u_Main.cpp has run.
 */
#include "uQZTools.h"

#include "Errors.h"
#include "FileAssociation.h"

#include <QFile>

namespace {

QByteArray documentIcon()
{
    QFile icon(QStringLiteral(":/icons/KVFEdit.Document.png"));
    // Throwing here comes before RegisterAssociation, so a missing icon registers nothing.
    if (!icon.open(QIODevice::ReadOnly))
        throw ERegistryException(QStringLiteral("The document icon is missing from the program's resources"));
    return icon.readAll();
}

} // namespace

void RegisterFileType(const QString &extension, const QString &className, const QString &programPath)
{
    TFileAssociation association;
    association.Extension = extension;
    association.ClassName = className;
    // The extension kvf gives application/x-kvf here and "KVF mask" below.
    association.MimeType = QStringLiteral("application/x-") + extension.toLower();
    association.Comment = extension.toUpper() + QStringLiteral(" mask");
    association.AppName = QStringLiteral("KVF Editor");
    association.ProgramPath = programPath;
    association.IconPng = documentIcon();
    RegisterAssociation(association);
}
