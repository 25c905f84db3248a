#pragma once
// Importing dialogs of resource scripts: a script as read from the disk with the files it was
// read from, which an import never writes over; how the masks of several dialogs are written;
// the warnings of a script as lines. The editor's import verbs (MaskEditor) use these; they are
// defined with them in MaskImport.cpp.
#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <vector>

#include "kvf/ResourceScript.h"

// A resource script as read from the disk, with the files it was read from: the script and
// each file it included, which an import never writes over.
struct ScriptFile
{
    QString fileName;
    kvf::ResourceScript script;
    FileSet sources;

    // Why the file at path must not be written: it is the script or a file the script
    // included, by any path; empty when it is neither.
    QString whyNotWritten(const QString &path) const;
};

// Why the file at path must not be written: it leads to the script scriptName or to another of
// the files sources holds (those a script was read from); empty when it leads to neither.
QString WhyNotWritten(const FileSet &sources, const QString &scriptName, const QString &path);

// What writing the masks of several dialogs does where a mask's file exists already.
struct MaskWriting
{
    bool makeBackup = false;
    // Every regular file of a mask's name is replaced (symbolic links and the script's own files
    // never are).
    bool replaceAll = false;
    // Else only these (the user agreed to replace them); a file found elsewhere is left alone.
    QStringList replace;
};

struct MasksWritten
{
    // A headline ("Wrote 2 of 3 masks to DIR."), then for each dialog the file it went to with
    // what was imported, or why it was not written, and the warnings.
    QString summary;
    int written = 0;
    int notWritten = 0;
    // Of those not written: files of that name that exist and were left as they were.
    int existing = 0;
};

// A resource script read with the files it includes (looked for in the script's folder, then
// in folders); an error names the file and the line.
ScriptFile ReadScript(const QString &fileName, const QStringList &folders);
// "file:line: message" for each of the warnings.
QStringList ScriptWarningLines(const QString &fileName, const std::vector<kvf::ScriptWarning> &warnings);
