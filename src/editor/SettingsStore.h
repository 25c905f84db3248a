#pragma once
// Where each of the user's settings and the windows' layout lives in the settings store, in one
// place: the editor's settings (section "Settings"), the layout of the main window and its
// toolbar (section "Layout"), the folders of included files the import list keeps, and the
// masks' background pictures (section "Backgrounds").
#include "BackgroundPicture.h"
#include "EditorSettings.h"

#include <QPoint>
#include <QStringList>

class TRegIniFile;

// The settings as stored, a missing or unreadable value as its default; a raster step below 1
// cannot snap anything and counts as missing. Marking labels is never stored.
EditorSettings ReadEditorSettings(const TRegIniFile &ini);
void WriteEditorSettings(TRegIniFile &ini, const EditorSettings &settings);

// The form's size and place and the toolbar's place of the last run.
struct WindowLayout
{
    int formWidth = 400;
    int formHeight = 280;
    int formLeft = 100;
    int formTop = 100;
    QPoint toolbar{246, 318};
    // The zoom the form was shown at, in percent.
    int zoomPercent = 100;
};
WindowLayout ReadWindowLayout(const TRegIniFile &ini);
// withPlaces false keeps the stored places as they are (a window system that reports none).
void WriteWindowLayout(TRegIniFile &ini, const WindowLayout &layout, bool withPlaces);

// The background picture of the mask whose file is maskPath (none when it has none stored);
// writing one that is not set removes the stored one. A mask's entry is named by a hash of its
// absolute path, and holds the path, so that a person reading the store sees whose it is.
// The path a mask's picture is kept by: the file's absolute, cleaned path.
QString BackgroundKeyOf(const QString &maskPath);
BackgroundPicture ReadBackgroundPicture(const TRegIniFile &ini, const QString &maskPath);
void WriteBackgroundPicture(TRegIniFile &ini, const QString &maskPath, const BackgroundPicture &picture);

QStringList ReadImportFolders(const TRegIniFile &ini);
void WriteImportFolders(TRegIniFile &ini, const QStringList &folders);
