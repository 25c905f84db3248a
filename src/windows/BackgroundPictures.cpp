#include "BackgroundPictures.h"

#include "BackgroundImage.h"
#include "BackgroundPictureDialog.h"
#include "Errors.h"
#include "MaskEditor.h"
#include "Registry.h"
#include "SettingsStore.h"
#include "Surface.h"

#include <QCoreApplication>
#include <QTimer>

BackgroundPictures::BackgroundPictures(QWidget &window, TSurface &surface, MaskEditor &editor,
                                       std::function<TRegIniFile *()> store)
    : QObject(&window), m_window(window), m_surface(surface), m_editor(editor), m_store(std::move(store))
{
    // After the read or the save that changed the file has ended: a report of a picture that
    // cannot be read comes after the file's own.
    connect(&editor, &MaskEditor::fileNameChanged, this, &BackgroundPictures::fileChanged, Qt::QueuedConnection);
}

void BackgroundPictures::fileChanged(const QString &fileName, bool sameMask)
{
    // The queue may hold a change the file has had since: only the last one counts.
    if (fileName != m_editor.fileName())
        return;
    if (sameMask) {
        keep(fileName, m_current);
        return;
    }
    show({}, nullptr);
    if (!fileName.isEmpty())
        showStored(fileName);
}

void BackgroundPictures::showStored(const QString &fileName)
{
    const auto set = m_setThisRun.constFind(BackgroundKeyOf(fileName));
    BackgroundPicture picture = set != m_setThisRun.cend() ? *set : BackgroundPicture();
    if (set == m_setThisRun.cend() && m_store() != nullptr)
        picture = ReadBackgroundPicture(*m_store(), fileName);
    if (!picture.isSet())
        return;
    try {
        show(picture, BackgroundImage::read(picture.file));
    } catch (const Exception &error) {
        // The mask keeps its picture: the dialog shows it, to be corrected or taken away.
        m_current = picture;
        ShowException(QCoreApplication::translate("BackgroundPictures", "%1. The mask is shown without it")
                          .arg(error.Message));
    }
}

void BackgroundPictures::choose()
{
    BackgroundPictureDialog dialog(m_current, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    show(dialog.picture(), dialog.image());
    keep(m_editor.fileName(), m_current);
}

void BackgroundPictures::show(const BackgroundPicture &picture, std::shared_ptr<const BackgroundImage> image)
{
    m_current = picture;
    m_surface.setBackground(std::move(image), picture.scalePercent / 100.0, 1.0 - picture.transparencyPercent / 100.0);
}

// An untitled mask keeps its picture until it is saved.
void BackgroundPictures::keep(const QString &fileName, const BackgroundPicture &picture)
{
    if (fileName.isEmpty())
        return;
    m_setThisRun.insert(BackgroundKeyOf(fileName), picture);
    if (TRegIniFile *store = m_store())
        WriteBackgroundPicture(*store, fileName, picture);
}
