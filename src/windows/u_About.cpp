#include "u_About.h"

#include "BuildInfo.h"
#include "ClassicStyle.h"
#include "DialogLayout.h"
#include "Guard.h"
#include "VerView.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

TfrmAbout *frmAbout = nullptr;

namespace {

// Returns the control in its own type, so that creating, naming and placing it fit in one
// expression.
template <class Control>
Control *place(Control *control, const char *name, int left, int top)
{
    control->setObjectName(QLatin1String(name));
    control->move(left, top);
    return control;
}

QLabel *createText(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = place(new QLabel(text, parent), name, left, top);
    // Gives the label its real width, which fitToText later reads.
    label->adjustSize();
    return label;
}

QLabel *createPicture(QWidget *parent, const char *name, const QString &resource, int left, int top)
{
    auto *picture = place(new QLabel(parent), name, left, top);
    picture->setPixmap(QPixmap(resource));
    picture->adjustSize();
    return picture;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : TModalDialog(parent)
{
    frmAbout = this;
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    createControls();
    UseClassicStyle(this);
    fitToText();
    BindOk(OKButton);
}

// The texts come from the build and the font from the desktop: the frame widens for the
// longest line, keeping the designed 20 pixels between the texts and its right edge, and the
// divider, the button and the box follow it.
void TfrmAbout::fitToText()
{
    // The links move rather than their captions, which stand next to their pictures.
    FitCaptionColumn({Comments, Label2}, {lblE_mail, lblHttp}, Comments->x());
    const QList<QWidget *> texts = {ProductName, lblVsnVsn, lblE_mail, lblHttp, Copyright};
    int textRight = 0;
    for (const QWidget *text : texts)
        textRight = qMax(textRight, text->x() + text->width());
    // With Bevel2 at 8, texts ending at 273 or less keep the designed 285. A text ending at 300
    // gives 300 + 20 - 8 = 312, so the divider becomes 272 wide, the button moves to 327 and the
    // box is 394 wide.
    const int frameWidth = qMax(285, textRight + 20 - Bevel2->x());
    Bevel2->resize(frameWidth, Bevel2->height());
    Bevel1->resize(frameWidth - 40, Bevel1->height());
    // Covers the bottom two of the box's ten rows. The rectangle carries the width, so it is set
    // again after each resize.
    Bevel1->setFrameRect(QRect(0, 8, Bevel1->width(), 2));
    OKButton->move(Bevel2->x() + frameWidth + 7, OKButton->y());
    setFixedSize(OKButton->x() + OKButton->width() + 6, 176);
}

void TfrmAbout::createControls()
{
    Bevel2 = place(new QFrame(this), "Bevel2", 8, 8);
    Bevel2->resize(285, 161);
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);

    ProgramIcon = place(new QLabel(this), "ProgramIcon", 20, 20);
    ProgramIcon->resize(45, 37);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/icons/program.png")));

    ProductName = createText(this, "ProductName", QStringLiteral("KVF Editor"), 84, 20);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    ProductName->setFont(bold);
    ProductName->adjustSize();

    lblVsnVsn = place(new TVersionView(this), "lblVsnVsn", 84, 44);
    lblVsnVsn->SetInfoCategory(icVersion);
    lblVsnVsn->SetShortVsn(false);
    lblVsnVsn->adjustSize();

    Image1 = createPicture(this, "Image1", QStringLiteral(":/icons/mail.png"), 28, 89);
    Comments = createText(this, "Comments", tr("e-mail:"), 48, 84);
    lblE_mail = createLink("lblE_mail", QStringLiteral(KVF_CONTACT_EMAIL), 88, 84);
    Image2 = createPicture(this, "Image2", QStringLiteral(":/icons/web.png"), 28, 106);
    Label2 = createText(this, "Label2", tr("WWW:"), 48, 104);
    lblHttp = createLink("lblHttp", QStringLiteral(KVF_WEB_SITE), 88, 104);

    // A divider drawn along the lower edge of its box.
    Bevel1 = place(new QFrame(this), "Bevel1", 28, 124);
    Bevel1->resize(245, 10);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    Copyright = createText(this, "Copyright", QStringLiteral(KVF_COPYRIGHT), 28, 144);

    OKButton = place(new QPushButton(tr("&Ok"), this), "OKButton", 300, 8);
    OKButton->resize(61, 25);
    OKButton->setDefault(true);
}

QLabel *TfrmAbout::createLink(const char *name, const QString &text, int left, int top)
{
    QLabel *link = createText(this, name, text, left, top);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
    // QLabel has no click signal for plain text, so the dialog watches the label's events itself.
    link->installEventFilter(this);
    return link;
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left-button release over the link that was pressed.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *link = qobject_cast<QLabel *>(watched);
        // Qt sends the release to the label that was pressed even if the pointer has left it; the
        // rectangle test drops a press that was dragged away.
        if (mouse->button() == Qt::LeftButton && link && link->rect().contains(mouse->position().toPoint())) {
            if (link == lblE_mail)
                Guarded([this] { lblE_mailClick(); });
            else if (link == lblHttp)
                Guarded([this] { lblHttpClick(); });
            return true;
        }
    }
    return TModalDialog::eventFilter(watched, event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    TModalDialog::showEvent(event);
    if (const QScreen *screen = this->screen()) {
        // The frame is centred, title bar included, and move() takes the frame's corner, so the
        // two agree. This happens again at each showing.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmAbout::lblE_mailClick()
{
    // Whether a mail program answered is not looked at; the box stays open.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + lblE_mail->text()));
}

void TfrmAbout::lblHttpClick()
{
    // The caption is also the address, so KVF_WEB_SITE must include its scheme and end without a
    // slash.
    QDesktopServices::openUrl(QUrl(lblHttp->text() + QStringLiteral("/index.html")));
}
