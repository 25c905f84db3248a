#include "u_Main.h"

#include "BackgroundPictures.h"
#include "DocumentFiles.h"
#include "FormWindow.h"
#include "Guard.h"
#include "MainSurfaceView.h"
#include "MRUFileList.h"
#include "Surface.h"
#include "ToolWindow.h"
#include "WindowSystem.h"
#include "WorkKeeper.h"
#include "uQZTools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

// The program's pictures live in a static library; register them before the first window.
static void initResources()
{
    Q_INIT_RESOURCE(kvfedit);
}

TfrmMain *frmMain = nullptr;

TfrmMain::TfrmMain(TMainOptions options)
    : opnDlg(FileDialogRequest::Open, TfrmMain::tr("KVF files (*.kvf)")),
      savDlg(FileDialogRequest::Save, TfrmMain::tr("KVF files (*.kvf)"), QStringLiteral("kvf")),
      impDlg(FileDialogRequest::Open, TfrmMain::tr("Resource scripts (*.rc *.dlg);;All files (*)"), {},
             TfrmMain::tr("Import Dialog")),
      m_options(std::move(options))
{
    initResources();
    QApplication::setWindowIcon(ProgramIcon());
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    m_editor = new MaskEditor(this);
    // The surface's input, which follows the editor's changes (a drag under way is a step of its
    // own, before whatever comes).
    createInput();
    // The window is the dialog being designed: it imposes no minimum size of its own.
    setMinimumSize(1, 1);
    createSurface();
    m_view->createPads();
    createMenus();
    createToolbar();
    createTimer();
    // The commands start as the empty document has them.
    updateCommands();
    m_keeper = new WorkKeeper(*this, *m_editor, m_options.persistent);
    m_files = std::make_unique<DocumentFiles>(*this, *m_editor, *m_keeper);
    m_files->connectSessionManager();
    m_form = std::make_unique<FormWindow>(*this, *Surface, *m_editor);
    m_backgrounds = new BackgroundPictures(*this, *Surface, *m_editor, [this] { return IniSettings.get(); });
    connect(&document(), &Document::formChanged, this, [this](const FormValues &before) {
        m_form->showForm(before);
        m_view->showReadout();
    });
    // The window starts showing the form as it is.
    m_form->showForm({});
    m_view->showReadout();
    // Every event of the program passes the window's filter first: the mouse events of the
    // surface, its pads and items go to the mouse handlers, and the command keys reach their
    // commands whichever control has the focus.
    qApp->installEventFilter(this);
    // The recent-files list is read while the window is created, before FormCreate.
    Guarded([this] { loadRecentFiles(); });
    Guarded([this] { FormCreate(); });
}

TfrmMain::~TfrmMain()
{
    Guarded([this] { FormDestroy(); });
    Guarded([this] { storeRecentFiles(); });
    // The editor goes with the window's children; its history's last signals (it empties itself
    // as it goes) must not reach the window's handlers once the window is no longer whole.
    QObject::disconnect(&history(), nullptr, this, nullptr);
    QObject::disconnect(m_editor, nullptr, this, nullptr);
    // Nor may the document's reach the surface's input, whose view goes with the window.
    QObject::disconnect(&document(), nullptr, m_input, nullptr);
    QObject::disconnect(m_editor, nullptr, m_input, nullptr);
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::createSurface()
{
    Surface = new TSurface(this);
    Surface->setObjectName(QStringLiteral("Surface"));
    Surface->setDocument(&document());
    Surface->setSelection(&selection());
    Surface->setSettings(&m_settings);
    setCentralWidget(Surface);
}

void TfrmMain::createInput()
{
    m_view = std::make_unique<MainSurfaceView>(*this);
    m_input = new SurfaceInput(*m_editor, *m_view, this);
    m_view->setInput(m_input);
    m_view->followSelection();
}

void TfrmMain::createTimer()
{
    tmrMain = new QTimer(this);
    tmrMain->setInterval(100);
    connect(tmrMain, &QTimer::timeout, this, [this] { Guarded([this] { tmrMainTimer(); }); });
}

void TfrmMain::FormCreate()
{
    MouseMoved = false;
    FirstActivate = true;
    readSettings();
    MarkLabels = false;
    Surface->settingsChanged();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first showing activates the window; the first activation runs once.
    if (FirstActivate)
        activateWhenOnScreen();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FirstActivate)
        activateWhenOnScreen();
    // Back in the window, the user hears of another program's write of the file.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !FirstActivate)
        QTimer::singleShot(0, this, [this] { Guarded([this] { m_keeper->checkFileOnDisk(); }); });
}

// The first activation reads the command-line file: the window is on screen first, so that an
// error box about the file stands over it, and so that the size read from the file meets a
// window whose frame is known.
void TfrmMain::activateWhenOnScreen()
{
    CallWhenExposed(this, [this] { Guarded([this] { FormActivate(); }); });
}

void TfrmMain::FormActivate()
{
    if (!FirstActivate)
        return;
    FirstActivate = false;
    if (m_options.registerFileType) {
        // A failed registration is reported, and the start goes on: the program stays usable.
        Guarded([] { RegisterFileType(QStringLiteral("kvf"), QStringLiteral("KVFEdit.Document"),
                                      QCoreApplication::applicationFilePath()); });
    }
    ClearKVF();
    // The keys that move and select items go to the surface.
    Surface->setFocus(Qt::OtherFocusReason);
    const QString argument = m_options.arguments.isEmpty()
                                 ? QString()
                                 : TrimControl(m_options.arguments.constFirst());
    if (!argument.isEmpty()) {
        // A file that fails to read is reported; the start completes, and FileName is kept
        // only for a file read without error, so that Save never overwrites a file with a
        // partly read copy of it.
        Guarded([&] { m_files->openFile(argument, false); });
    } else {
        MarkSaved();
    }
    tmrMain->start();
    // The window manager may still be placing the window it has just shown: what it does in the
    // next moment is its answer to the start's size, not the user's.
    m_form->startAnswering();
    m_keeper->offerRecovery();
}

const QStringList &TfrmMain::Notes() const
{
    return document().form().notes;
}

int TfrmMain::Width() const
{
    return document().form().width;
}

int TfrmMain::Height() const
{
    return document().form().height;
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // One resize counts once.
    if (event->size() != event->oldSize())
        Guarded([this] { FormResize(); });
}

void TfrmMain::FormResize()
{
    if (m_form)
        m_form->resized(size(), FirstActivate);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    if (!m_closing)
        Guarded([&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // Once allowed, a close goes ahead without asking again; the program ends with its main
    // window, the last one open.
    m_closing = true;
    Guarded([this] { m_keeper->dropRecoveryCopy(); });
    event->accept();
}

void TfrmMain::optExitClick()
{
    // Exit asks the same question as closing the window when there are unsaved changes.
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose)
        return;
    m_closing = true;
    close();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (handleShortcutKey(watched, event) || handleSurfaceKey(watched, event))
        return true;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && (widget == Surface || Surface->isControl(widget)))
        return m_view->mouseEvent(widget, event);
    // A drag ends with the release of its button wherever that happens.
    if (Dragging() && event->type() == QEvent::MouseButtonRelease)
        Guarded([this] { m_view->step([this] { m_input->release(); }); });
    return QMainWindow::eventFilter(watched, event);
}
