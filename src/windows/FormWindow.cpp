#include "FormWindow.h"

#include "MaskEditor.h"
#include "Surface.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// How long after the program asked for a window size the window system's answers count as
// answers to it (a window manager may adjust what it was asked for) rather than as the user's.
constexpr qint64 kSizeAnswerMs = 1000;

// The title bar shows a caption as typed: Qt takes "[*]" for its placeholder of the
// "modified" mark and shows a doubled one as one.
QString titleText(const QString &caption)
{
    QString title = caption;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title;
}

} // namespace

FormWindow::FormWindow(QWidget &window, TSurface &surface, MaskEditor &editor)
    : m_window(window), m_surface(surface), m_editor(editor)
{
}

void FormWindow::showForm(const FormValues &before)
{
    const FormValues &form = m_editor.document().form();
    if (form.caption != before.caption || m_window.windowTitle().isEmpty())
        m_window.setWindowTitle(titleText(form.caption));
    // Setting a font on the surface restyles every item: only when it changed.
    if (form.fontName != before.fontName || form.fontSize != before.fontSize || before == FormValues{})
        m_surface.setZoom(m_surface.zoom(), MaskFont(form));
    if (wantedSize() != m_window.size()) {
        m_sinceRequest.start();
        m_window.resize(wantedSize());
    }
}

QSize FormWindow::wantedSize() const
{
    const FormValues &form = m_editor.document().form();
    const double zoom = m_surface.zoom();
    QSize wanted(std::max(int(std::lround(form.width * zoom)), 1), std::max(int(std::lround(form.height * zoom)), 1));
    if (const QScreen *where = m_window.screen())
        wanted = wanted.boundedTo(where->availableGeometry().size());
    return wanted.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void FormWindow::setZoom(double zoom)
{
    m_surface.setZoom(zoom, MaskFont(m_editor.document().form()));
    if (wantedSize() != m_window.size()) {
        m_sinceRequest.start();
        m_window.resize(wantedSize());
    }
}

void FormWindow::resized(QSize size, bool starting)
{
    if (size == wantedSize() || starting)
        return;
    if (m_sinceRequest.isValid() && m_sinceRequest.elapsed() < kSizeAnswerMs)
        return;
    // A side the window keeps as it was asked for keeps the form's value: at a zoom, or where the
    // screen cut the window, the way back from pixels would give another one.
    FormValues form = m_editor.document().form();
    const QSize wanted = wantedSize();
    if (size.width() != wanted.width())
        form.width = int(std::lround(size.width() / m_surface.zoom()));
    if (size.height() != wanted.height())
        form.height = int(std::lround(size.height() / m_surface.zoom()));
    if (form.width == m_editor.document().form().width && form.height == m_editor.document().form().height)
        return;
    std::unique_ptr<DocumentCommand> command =
        m_editor.newCommand(QCoreApplication::translate("TfrmMain", "Resize form", "a step"));
    command->setForm(form);
    command->setMerge(DocumentCommand::Merge::FormSize);
    m_editor.execute(std::move(command));
}
