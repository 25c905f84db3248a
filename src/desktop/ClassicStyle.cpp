#include "ClassicStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

QStyle *ClassicStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

void UseClassicStyle(QWidget *root)
{
    QStyle *style = ClassicStyle();
    if (!style || !root)
        return;
    root->setStyle(style);
    for (QWidget *widget : root->findChildren<QWidget *>())
        widget->setStyle(style);
}
