// Reading and writing layout files.
#include "u_Main.h"

#include "Errors.h"

void TfrmMain::SaveKVFFile(const QString &)
{
    throw EInOutError(5, QStringLiteral("Saving layout files is not available yet"));
}

void TfrmMain::LoadKVFFile(const QString &)
{
    throw EInOutError(5, QStringLiteral("Reading layout files is not available yet"));
}
