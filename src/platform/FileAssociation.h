#pragma once
// The desktop's file-type association (freedesktop): a MIME type for the extension, a desktop
// entry that opens such files with the program, the program's icon, and the program as the
// type's default application. Every file is written only when its content differs, so that
// registering again at every start changes nothing.
#include <QByteArray>
#include <QString>

struct TFileAssociation
{
    QString Extension;   // without the dot: "kvf"
    QString ClassName;   // names the files written: "KVFEdit.Document"
    QString MimeType;    // "application/x-kvf"
    QString Comment;     // the type's description: "KVF mask"
    QString AppName;     // the desktop entry's name
    QString ProgramPath; // full path of the executable
    QByteArray IconPng;  // the 48 x 48 icon
};

// Writes the association under $XDG_DATA_HOME and $XDG_CONFIG_HOME. Raises ERegistryException
// when a folder or file cannot be written.
void RegisterAssociation(const TFileAssociation &association);
