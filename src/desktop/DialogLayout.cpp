#include "DialogLayout.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

void FitCaptionColumn(const QList<QLabel *> &captions, const QList<QWidget *> &controls, int minLeft)
{
    int missing = 0;
    for (int i = 0; i < captions.size() && i < controls.size(); ++i) {
        QLabel *caption = captions.at(i);
        caption->adjustSize();
        missing = std::max(missing, caption->x() + caption->width() + kCaptionGap - controls.at(i)->x());
    }
    if (missing <= 0)
        return;
    int captionsLeft = captions.constFirst()->x();
    for (const QLabel *caption : captions)
        captionsLeft = std::min(captionsLeft, caption->x());
    const int toLeft = std::clamp(captionsLeft - minLeft, 0, missing);
    for (QLabel *caption : captions)
        caption->move(caption->x() - toLeft, caption->y());
    if (const int toRight = missing - toLeft) {
        for (QWidget *control : controls)
            control->move(control->x() + toRight, control->y());
    }
}

void FitWidthToText(QAbstractButton *button)
{
    button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
}

int WidthToHold(const QWidget *container, int margin)
{
    const QRect contents = container->contentsRect();
    const int frameRight = container->width() - (contents.x() + contents.width());
    int width = container->width();
    for (const QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            width = std::max(width, child->x() + child->width() + margin + frameRight);
    }
    return width;
}

TElidedLabel::TElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString TElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void TElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), ShownText(), foregroundRole());
}

bool TElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString shown = ShownText();
        if (shown != text())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
