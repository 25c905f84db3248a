#include "uQZTools.h"

void RegisterFileType(const QString &, const QString &, const QString &)
{
    // Filled in by the desktop file-type association.
}
