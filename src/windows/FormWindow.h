#pragma once
// The main window as the form being designed: it shows the form's caption, its font (on the
// surface and so on every item) and its outer size, as far as the screen can show it; and a
// change of the window's size that the user made (by the frame, the keyboard or a window
// manager's command) is the form's new size, one step of the history. While the program starts,
// and for a moment after it asked the window system for a size itself, the window system is only
// placing the window or answering the request: that changes nothing.
#include "Document.h"

#include <QElapsedTimer>
#include <QSize>

class MaskEditor;
class QWidget;
class TSurface;

class FormWindow
{
public:
    // The surface shows the form's font, at its zoom; the window is the form's size times it.
    FormWindow(QWidget &window, TSurface &surface, MaskEditor &editor);

    // The window follows the form after a change (before: the form as it was).
    void showForm(const FormValues &before);
    // The document's size as the window can take it: within the screen.
    QSize wantedSize() const;
    // The window system's answers in the next moment are its answers to the start, not the user's.
    void startAnswering() { m_sinceRequest.start(); }
    // The window has the size given; starting: the program's first activation has not run.
    void resized(QSize size, bool starting);
    // Shows the form at another zoom: the surface and the window's size follow, the form's
    // values stay.
    void setZoom(double zoom);

private:
    QWidget &m_window;
    TSurface &m_surface;
    MaskEditor &m_editor;
    // Since the program last asked the window system for a size.
    QElapsedTimer m_sinceRequest;
};
