#include "u_Main.h"

#include "Guard.h"
#include "MRUFileList.h"
#include "ToolWindow.h"
#include "WindowSystem.h"
#include "uQZTools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QTimer>

// The program's pictures live in a static library; register them before the first window.
static void initResources()
{
    Q_INIT_RESOURCE(kvfedit);
}

TfrmMain *frmMain = nullptr;
bool Dragging = false;
int DownX = 0, DownY = 0;
int LabelCount = 0, EditCount = 0, FrameCount = 0;
bool MouseMoved = false;
bool FirstActivate = false;

TSurface::TSurface(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
}

TfrmMain::TfrmMain(TMainOptions options)
    : opnDlg(FileDialogRequest::Open, QStringLiteral("KVF files (*.kvf)")),
      savDlg(FileDialogRequest::Save, QStringLiteral("KVF files (*.kvf)"), QStringLiteral("kvf")),
      m_options(std::move(options))
{
    initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/KVFEdit.Document.png")));
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("New KVF"));
    // The window is the dialog being designed: it imposes no minimum size of its own.
    setMinimumSize(1, 1);
    createSurface();
    createPads();
    createMenus();
    createToolbar();
    createTimer();
    connectSessionManager();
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
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::createSurface()
{
    Surface = new TSurface(this);
    Surface->setObjectName(QStringLiteral("Surface"));
    // The dialog's font: every item shows it; the menu bar keeps the desktop's.
    Surface->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setCentralWidget(Surface);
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
}

// The first activation reads the command-line file: the window is on screen first, so that an
// error box about the file stands over it, and so that the size read from the file meets a
// window whose frame is known.
void TfrmMain::activateWhenOnScreen()
{
    CallWhenExposed(this, [this] { Guarded([this] { FormActivate(); }); });
}

bool TfrmMain::FirstActivationDone() const
{
    return !FirstActivate && Notes != nullptr;
}

void TfrmMain::FormActivate()
{
    if (!FirstActivate)
        return;
    FirstActivate = false;
    Notes = std::make_unique<QStringList>();
    if (m_options.registerFileType) {
        // A failed registration is reported, and the start goes on: the program stays usable.
        Guarded([] { RegisterFileType(QStringLiteral("kvf"), QStringLiteral("KVFEdit.Document"),
                                      QCoreApplication::applicationFilePath()); });
    }
    ClearKVF();
    const QString argument = m_options.arguments.isEmpty()
                                 ? QString()
                                 : TrimControl(m_options.arguments.constFirst());
    if (!argument.isEmpty()) {
        // A file that fails to read is reported; the start completes, and FileName is kept
        // only for a file read without error, so that Save never overwrites a file with a
        // partly read copy of it.
        bool readWhole = false;
        Guarded([&] {
            LoadKVFFile(argument);
            readWhole = true;
        });
        if (readWhole) {
            FileName = argument;
            RedrawAll();
            Saved = true;
        }
    } else {
        Saved = true;
    }
    tmrMain->start();
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Guarded([this] { noteSize(); });
}

void TfrmMain::SetSize(int width, int height)
{
    resize(width, height);
    // A resize counts at once, not when the window system confirms it.
    noteSize();
}

void TfrmMain::noteSize()
{
    if (size() == m_lastSize)
        return;
    m_lastSize = size();
    FormResize();
}

void TfrmMain::SetWidth(int width)
{
    SetSize(width, height());
}

void TfrmMain::SetHeight(int height)
{
    SetSize(width(), height);
}

int TfrmMain::FontSize() const
{
    return Surface->font().pointSize();
}

QString TfrmMain::FontName() const
{
    return Surface->font().family();
}

void TfrmMain::SetFontSize(int points)
{
    QFont font = Surface->font();
    if (points > 0)
        font.setPointSize(points);
    Surface->setFont(font);
}

void TfrmMain::SetFontName(const QString &face)
{
    QFont font = Surface->font();
    font.setFamily(face);
    Surface->setFont(font);
}

void TfrmMain::FormResize()
{
    if (MouseMoved)
        Saved = false;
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
    if (handleShortcutKey(watched, event))
        return true;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && (widget == Surface || widget->parentWidget() == Surface))
        return handleMouseEvent(widget, event);
    return QMainWindow::eventFilter(watched, event);
}
