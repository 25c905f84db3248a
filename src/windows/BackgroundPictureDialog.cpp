/*
 * Lets the user pick a picture file, its scale and its transparency, and hands back the values
 * with the loaded picture. The boxes hold the state while the dialog is open, and the values are
 * worked out from them on each request. Browsing and clearing change only the file box; the file
 * itself is read when Ok is pressed. The caller should take the image only after the dialog was
 * accepted, since it is empty until then.
 */
#include "BackgroundPictureDialog.h"

#include "BackgroundImage.h"
#include "Errors.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

BackgroundPictureDialog::BackgroundPictureDialog(const BackgroundPicture &picture, QWidget *parent)
    : QDialog(parent),
      m_fileDialog(FileDialogRequest::Open, tr("Pictures (*.png *.jpg *.jpeg *.svg *.svgz);;All files (*)"), QString(),
                   tr("Background Picture"))
{
    setObjectName(QStringLiteral("frmBackground"));
    setWindowTitle(tr("Background Picture"));

    fldPicture = new QLineEdit(picture.file, this);
    fldPicture->setObjectName(QStringLiteral("fldPicture"));
    fldPicture->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    cmdBrowse = new QPushButton(tr("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdRemove = new QPushButton(tr("&No picture"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fldPicture, 1);
    fileRow->addWidget(cmdBrowse);
    fileRow->addWidget(cmdRemove);

    fldScale = new QSpinBox(this);
    fldScale->setObjectName(QStringLiteral("fldScale"));
    // The range must come before the value: a new spin box stops at 99, so a scale of 100 set
    // first would be cut to 99.
    fldScale->setRange(BackgroundPicture::kSmallestScale, BackgroundPicture::kLargestScale);
    fldScale->setSingleStep(10);
    fldScale->setSuffix(tr(" %"));
    fldScale->setValue(picture.scalePercent);
    fldTransparency = new QSpinBox(this);
    fldTransparency->setObjectName(QStringLiteral("fldTransparency"));
    fldTransparency->setRange(0, BackgroundPicture::kMostTransparent);
    fldTransparency->setSingleStep(10);
    fldTransparency->setSuffix(tr(" %"));
    fldTransparency->setValue(picture.transparencyPercent);

    auto *form = new QFormLayout;
    // A label before a row of several widgets names the picture's box itself.
    auto *pictureLabel = new QLabel(tr("&Picture:"), this);
    pictureLabel->setBuddy(fldPicture);
    form->addRow(pictureLabel, fileRow);
    form->addRow(tr("&Scale:"), fldScale);
    form->addRow(tr("&Transparency:"), fldTransparency);
    auto *note = new QLabel(tr("The picture lies behind the items at the form's top left corner. It is kept with "
                               "your settings for this mask's file, never in the file, and neither the test run "
                               "nor an exported picture shows it."),
                            this);
    note->setWordWrap(true);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // QDialog::accept is virtual, so Ok runs this class's own accept, which can refuse to close.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmdBrowse, &QPushButton::clicked, this, &BackgroundPictureDialog::browse);
    // Only empties the box: scale and transparency stay, and the picture goes once Ok is pressed.
    connect(cmdRemove, &QPushButton::clicked, fldPicture, &QLineEdit::clear);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // Ties the window to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

BackgroundPictureDialog::~BackgroundPictureDialog() = default;

BackgroundPicture BackgroundPictureDialog::picture() const
{
    BackgroundPicture picture;
    // Kept as the absolute path: the next run may start in another folder.
    const QString typed = fldPicture->text().trimmed();
    // A relative name is resolved against the current folder: with /home/forms as that folder,
    // "scans/../a.png" becomes "/home/forms/a.png". A blank box gives an empty name, which stands
    // for no picture.
    picture.file = typed.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(typed).absoluteFilePath());
    picture.scalePercent = fldScale->value();
    picture.transparencyPercent = fldTransparency->value();
    return picture.bounded();
}

void BackgroundPictureDialog::browse()
{
    // The dialog starts from what the box holds, typed or chosen before; cancelling it leaves the
    // box as it was.
    m_fileDialog.FileName = fldPicture->text().trimmed();
    if (m_fileDialog.Execute(this))
        fldPicture->setText(m_fileDialog.FileName);
}

// The picture is read here, so that one that cannot be shown is corrected in the dialog.
void BackgroundPictureDialog::accept()
{
    const BackgroundPicture values = picture();
    // Dropped before the new attempt, so that neither an emptied box nor a failed read leaves an
    // earlier picture behind.
    m_image.reset();
    if (values.isSet()) {
        try {
            m_image = BackgroundImage::read(values.file);
        } catch (const Exception &error) {
            // The message already names the file and the reason. The text is then selected, so
            // that typing replaces the path.
            ShowException(error.Message);
            fldPicture->setFocus(Qt::OtherFocusReason);
            fldPicture->selectAll();
            // Returning without the base class's accept is what keeps the dialog open.
            return;
        }
    }
    // Reached only with no picture set or with one that was read, so an accepted dialog has values
    // and image that agree.
    QDialog::accept();
}
