/*
 * Finds the guide's start page relative to the program's folder and hands it to the desktop, with
 * a message to the user when either step fails.
 */
#include "UserGuide.h"

#include "UserPrompt.h"
#include "u_Main.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString UserGuidePath(const QString &programFolder)
{
    const QDir program(programFolder);
    for (const QString &place : {QStringLiteral("../share/doc/kvfedit/guide/index.html"), QStringLiteral("guide/index.html")}) {
        // For a program in /opt/kvf/bin the first place becomes
        // /opt/kvf/share/doc/kvfedit/guide/index.html. The installed guide wins over one in the
        // build folder, and a directory of that name does not count.
        const QString guide = QDir::cleanPath(program.absoluteFilePath(place));
        if (QFileInfo(guide).isFile())
            return guide;
    }
    return {};
}

void OpenUserGuide(QWidget *parent, const QString &programFolder)
{
    const QString guide = UserGuidePath(programFolder);
    if (guide.isEmpty())
        ShowInformation(parent, TfrmMain::tr("The user's guide is not installed with this program."));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        ShowInformation(parent, TfrmMain::tr("The desktop could not open the user's guide. It is the file %1.")
                                    .arg(QDir::toNativeSeparators(guide)));
}
