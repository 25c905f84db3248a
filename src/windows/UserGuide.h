#pragma once
// The user's guide: where it is, and showing it in the desktop's browser.
#include <QString>

class QWidget;

// The user's guide of the program in programFolder: installed beside its bin folder
// (share/doc/kvfedit/guide), or made in its build folder (guide/); empty when there is none.
QString UserGuidePath(const QString &programFolder);
// Opens the guide of the program in programFolder in the desktop's browser; tells the user
// where the guide is when the desktop cannot open it, or that it is not installed.
void OpenUserGuide(QWidget *parent, const QString &programFolder);
