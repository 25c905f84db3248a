#pragma once
// The floating tool window that carries the toolbar buttons.
#include <QWidget>

class TToolWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TToolWindow(QWidget *owner) : QWidget(owner, Qt::Tool) { hide(); }
};
