#pragma once
// View, Background picture: the picture to trace a paper form by, its scale and its
// transparency. Ok reads the picture, and a picture that cannot be read keeps the dialog open
// with its box focused; an empty box takes the picture away.
#include "BackgroundPicture.h"
#include "QtUserPrompt.h"

#include <QDialog>

#include <memory>

class BackgroundImage;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class BackgroundPictureDialog : public QDialog
{
    Q_OBJECT
public:
    BackgroundPictureDialog(const BackgroundPicture &picture, QWidget *parent);
    ~BackgroundPictureDialog() override;

    // The values and the picture read from the box's file, once accepted; no picture when the
    // box was emptied.
    BackgroundPicture picture() const;
    std::shared_ptr<const BackgroundImage> image() const { return m_image; }

    QLineEdit *fldPicture = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QPushButton *cmdRemove = nullptr;
    QSpinBox *fldScale = nullptr;
    QSpinBox *fldTransparency = nullptr;
    QDialogButtonBox *buttons = nullptr;

    void accept() override;

private:
    void browse();

    TFileDialog m_fileDialog;
    std::shared_ptr<const BackgroundImage> m_image;
};
