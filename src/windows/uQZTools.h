#pragma once
// Small tools shared by the windows.
#include "Editing.h" // SnapToRaster

#include <QIcon>
#include <QString>

// The integer forms in which the boolean settings are stored.
bool IntToBool(int value);
int BoolToInt(bool value);

// Removes every character of code 32 or below from both ends.
QString TrimControl(const QString &text);

// Registers the extension with the desktop so that opening such a file starts program with
// it, and shows the program's icon for it. Raises on a failed write.
void RegisterFileType(const QString &extension, const QString &className, const QString &programPath);

// The program's icon at every size it is drawn in.
QIcon ProgramIcon();
