#pragma once
// The desktop's file-type association (freedesktop): a MIME type for the extension, a desktop
// entry that opens such files with the program, the program's icons, and the program as the
// type's default application, all for the current user. Every file is written only when its
// content differs, so that registering again at every start changes nothing.
//
// The registration gives way to what the user or the system already has: where an installed
// desktop entry handles the type (the packaged program's, or another program's) the user's
// registration of this program is withdrawn; where the user has chosen a default program for
// the type, or the program file is gone (removed or replaced while it runs), nothing is touched.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct TFileAssociation
{
    QString Extension;   // without the dot: "kvf"
    QString ClassName;   // names the files written: "KVFEdit.Document"
    QString MimeType;    // "application/x-kvf"
    QString Comment;     // the type's description: "KVF mask"
    QString AppName;     // the desktop entry's name
    QString ProgramPath; // full path of the executable
    // The icon in the hicolor theme: each file's path below the theme's folder
    // ("48x48/apps/KVFEdit.Document.png", "scalable/apps/KVFEdit.Document.svg") and content.
    QList<QPair<QString, QByteArray>> Icons;
};

// Registers, withdraws or leaves alone under $XDG_DATA_HOME and $XDG_CONFIG_HOME, after the
// desktop entries and the default-application lists of $XDG_DATA_HOME, $XDG_DATA_DIRS,
// $XDG_CONFIG_HOME and $XDG_CONFIG_DIRS. Only regular files are read. Raises
// ERegistryException when a file of the user's cannot be read or written.
void RegisterAssociation(const TFileAssociation &association);
