#pragma once
// The background picture of the mask in the window: the one stored for the mask's file is shown
// when the file is read, View, Background picture sets it, and it goes with the mask saved
// under another name. Each is kept in the settings store (written with the other settings at
// the end of the run), never in the mask's file.
#include "BackgroundPicture.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class BackgroundImage;
class MaskEditor;
class TRegIniFile;
class TSurface;

class BackgroundPictures : public QObject
{
    Q_OBJECT
public:
    // store gives the settings store, or nullptr while there is none.
    BackgroundPictures(QWidget &window, TSurface &surface, MaskEditor &editor, std::function<TRegIniFile *()> store);

    // The picture the mask has now (not set for none).
    const BackgroundPicture &current() const { return m_current; }
    // View, Background picture: the dialog, and what it chose.
    void choose();

private:
    // The document's file is another (see MaskEditor::fileNameChanged).
    void fileChanged(const QString &fileName, bool sameMask);
    // Reads the stored picture of the mask's file and shows it; one that cannot be read is
    // reported, and stays stored (its disk may only be away).
    void showStored(const QString &fileName);
    void show(const BackgroundPicture &picture, std::shared_ptr<const BackgroundImage> image);
    void keep(const QString &fileName, const BackgroundPicture &picture);

    QWidget &m_window;
    TSurface &m_surface;
    MaskEditor &m_editor;
    std::function<TRegIniFile *()> m_store;
    BackgroundPicture m_current;
    // The pictures set during this run by the masks' absolute paths: the store reads what the
    // file held at the start.
    QHash<QString, BackgroundPicture> m_setThisRun;
};
