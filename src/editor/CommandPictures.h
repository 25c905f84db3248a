#pragma once
// The pictures of the commands, which their menu items and toolbar buttons show. Each comes
// as drawn for the classic light button face, and, where its line art is dark, in a variant
// with that art drawn light for a dark palette (resources/icons/dark/, made by
// scripts/icons.sh). The icon shows the one that suits the application's palette each time
// it is drawn, so that the pictures follow a change of the palette (a desktop that turns to
// its dark theme) at the repaint that the change brings.
#include <QIcon>

class QPalette;

// Whether a palette is dark: whether white stands out more from its window colour than black.
bool DarkPalette(const QPalette &palette);

// The picture ":/icons/NAME.xpm" with NAME@2x.png for screens that scale by 2, and for a dark
// palette ":/icons/dark/NAME.xpm" with its NAME@2x.png where the picture has them.
QIcon CommandPicture(const QString &name);
