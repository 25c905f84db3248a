#include "ApplicationAccessible.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Menus and other pop-ups are read through what opened them, as Qt reads them.
bool isPopup(Qt::WindowType type)
{
    return type == Qt::Popup || type == Qt::Desktop;
}

QObjectList shownWindows()
{
    QObjectList list;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || isPopup(window->type()))
            continue;
        if (QAccessibleInterface *root = window->accessibleRoot(); root && root->object())
            list << root->object();
    }
    return list;
}

// A window shown or hidden by the program (not one the window system minimises or restores,
// whose events are spontaneous) joins or leaves the list.
class TShownWindowsWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || isPopup(widget->windowType()) || !QAccessible::isActive())
            return false;
        QAccessibleEvent changed(widget, type == QEvent::Show ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&changed);
        return false;
    }
};

class TApplicationAccessible : public QAccessibleApplication
{
public:
    int childCount() const override { return int(shownWindows().size()); }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownWindows().indexOf(child->object())) : -1;
    }

    QAccessibleInterface *child(int index) const override
    {
        const QObjectList windows = shownWindows();
        return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows.at(index))
                                                     : nullptr;
    }
};

QAccessibleInterface *applicationFactory(const QString &, QObject *object)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!object || object != application)
        return nullptr;
    application->installEventFilter(new TShownWindowsWatch(application));
    return new TApplicationAccessible;
}

} // namespace

void InstallApplicationAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(applicationFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
