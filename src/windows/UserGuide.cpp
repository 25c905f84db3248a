#include "UserGuide.h"

#include "UserPrompt.h"
#include "u_Main.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString UserGuidePath(const QString &programFolder)
{
    const QDir program(programFolder);
    for (const QString &place : {QStringLiteral("../share/doc/kvfedit/guide/index.html"), QStringLiteral("guide/index.html")}) {
        const QString guide = QDir::cleanPath(program.absoluteFilePath(place));
        if (QFileInfo(guide).isFile())
            return guide;
    }
    return {};
}

void OpenUserGuide(QWidget *parent)
{
    const QString guide = UserGuidePath(QCoreApplication::applicationDirPath());
    if (guide.isEmpty())
        ShowInformation(parent, TfrmMain::tr("The user's guide is not installed with this program."));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
}
