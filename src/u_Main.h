#pragma once
// The main window, which is at the same time the dialog being designed: its caption, outer
// size and font are the dialog's; its central widget is the design surface on which the
// labels, fields and frames live. It owns the document for the whole run.
//
// The implementation is split by concern: u_Main.cpp (life cycle), u_Main_Surface.cpp (items,
// pads, mouse editing), u_Main_File.cpp (reading and writing layout files),
// u_Main_Commands.cpp (New, Open, Save), u_Main_Menus.cpp (menus, toolbar, timer),
// u_Main_Settings.cpp (stored settings and layout).
#include "Controls.h"
#include "Registry.h"
#include "TextCodec.h"
#include "UserPrompt.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string_view>

class QAction;
class QMenu;
class QTimer;
class TMRUFileList;
class TToolButton;
class TToolWindow;
class TSurface;

// How the main window is started.
struct TMainOptions
{
    // Read the settings store at creation and write it at the end; otherwise the defaults are
    // used and nothing is stored (the headless modes, and tests that want no store).
    bool persistent = true;
    // Register the file type at the first activation.
    bool registerFileType = true;
    // The command-line arguments after the program's name.
    QStringList arguments;
};

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(TMainOptions options = {});
    ~TfrmMain() override;

    // ---- Fields, in their declared order --------------------------------------------------
    std::unique_ptr<TRegIniFile> IniSettings;
    bool RasterOn = true;
    int RasterStep = 4;
    std::unique_ptr<QStringList> Notes; // absent until the first activation
    bool Saved = false;
    QString FileName;
    QPointer<QWidget> ActiveCtl; // the selected item, or none
    bool MarkLabels = false;
    bool MakeBAK = true;

    // ---- Parts of the window ------------------------------------------------------------
    TSurface *Surface = nullptr; // the client area: items and pads are its children
    TPanel *shpPad1 = nullptr;
    TPanel *shpPad2 = nullptr;
    TPanel *shpPad3 = nullptr;
    TPanel *shpPad4 = nullptr;
    TToolWindow *tlbTools = nullptr;
    QTimer *tmrMain = nullptr;
    QMenuBar *mnuMain = nullptr;
    TMRUFileList *MRUFileList = nullptr;
    TFileDialog opnDlg;
    TFileDialog savDlg;

    // Menus and commands (menu items; their toolbar buttons share the handler).
    QMenu *mnuFile = nullptr, *mnuView = nullptr, *mnuEdit = nullptr, *mnuTools = nullptr, *mnuHelp = nullptr;
    QAction *optNew = nullptr, *optOpen = nullptr, *N3 = nullptr, *optSave = nullptr, *optSaveAs1 = nullptr,
            *N5 = nullptr, *N1 = nullptr, *optExit = nullptr;
    QAction *optProperties = nullptr, *optNotes = nullptr, *N2 = nullptr, *optMarkLabels = nullptr;
    QAction *optAddLabel = nullptr, *optAddField = nullptr, *optAddFrame = nullptr, *N4 = nullptr,
            *optDelete = nullptr;
    QAction *optSettings = nullptr, *optAbout = nullptr;
    TToolButton *tbtnNew = nullptr, *tbtnOpen = nullptr, *tbtnSave = nullptr, *tbtnSaveAs = nullptr,
            *tbtnProperties = nullptr, *tbtnNotes = nullptr, *tbtnAddLabel = nullptr, *tbtnAddField = nullptr,
            *tbtnAddFrame = nullptr, *tbtnDelete = nullptr;

    // ---- The dialog being designed ----------------------------------------------------------
    // The outer size: the window's own geometry with the menu bar, without the window
    // manager's frame.
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    int FontSize() const;
    QString FontName() const;
    void SetFontSize(int points);
    void SetFontName(const QString &face);

    // The encoding the document was read in (new documents: Windows-1252 when it fits).
    TextEncoding DocumentEncoding = TextEncoding::Windows1252;

    // ---- Life cycle (u_Main.cpp) ----------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormCloseQuery(bool &CanClose);
    void FormDestroy();
    void optExitClick();
    bool FirstActivationDone() const;

    // ---- Items and surface (u_Main_Surface.cpp) ---------------------------------------------
    void AddLabel(int left, int top, int width, int height, int alignment, const QString &text);
    void AddEdit(int left, int top, int width, int height, const QString &text, bool readOnly);
    void AddFrame(int left, int top, int width, int height, const QString &text);
    void ClearKVF();
    void RedrawAll();
    void tbtnAddLabelClick();
    void tbtnAddFieldClick();
    void tbtnAddFrameClick();
    void tbtnDeleteClick();
    void optMarkLabelsClick();
    // The visible items in stacking order, back-most first.
    QList<QWidget *> VisibleItems() const;

    // ---- Mouse editing (u_Main_Surface.cpp) --------------------------------------------------
    void CtlMouseDown(QWidget *Sender, Qt::MouseButton Button, int X, int Y);
    void CtlMouseMove(QWidget *Sender, int X, int Y);
    void CtlMouseUp(QWidget *Sender);
    void PlacePads();

    // ---- Layout files (u_Main_File.cpp) ----------------------------------------------------
    void SaveKVFFile(const QString &fileName);
    void LoadKVFFile(const QString &fileName);
    // The reader's line handlers, each given one trimmed line of the file's bytes.
    void GetFileDialog(std::string_view line);
    void GetFileFont(std::string_view line);
    void GetFileCaption(std::string_view line);
    void GetFileLabel(std::string_view line);
    void GetFileEdit(std::string_view line);
    void GetFileFrame(std::string_view line);
    void GetFileComment(std::string_view line);

    // ---- Document commands (u_Main_Commands.cpp) ---------------------------------------------
    bool QuerySavedContinue();
    void tbtnNewClick();
    void tbtnOpenClick();
    void OpenKVFFile(const QString &fileName);
    void MRUFileListMRUItemClick(const QString &AFilename);
    void tbtnSaveClick();
    void tbtnSaveAsClick();
    // A logout or shutdown asks the close question too; false keeps the program running.
    bool QueryEndSession();

    // ---- Dialog commands ---------------------------------------------------------------------
    void tbtnPropertiesClick();
    void tbtnNotesClick();
    void optSettingsClick();
    void optAboutClick();

    // ---- Menus, toolbar, timer (u_Main_Menus.cpp) --------------------------------------------
    void tmrMainTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createSurface();
    void createPads();
    void createMenus();
    void createToolbar();
    void createTimer();
    void loadRecentFiles();
    void storeRecentFiles();
    void readSettings();
    void writeSettings();
    void connectItem(QWidget *item);
    // A pixel value on the window's raster.
    int snap(int value) const;
    // Counts a change of the window's size once, whoever made it.
    void noteSize();
    std::unique_ptr<TRegIniFile> openSettingsKey() const;
    bool handleMouseEvent(QWidget *sender, QEvent *event);
    bool handleShortcutKey(QObject *watched, QEvent *event);
    void destroyItem(QWidget *item);
    void connectSessionManager();
    void activateWhenOnScreen();

    TMainOptions m_options;
    QSize m_lastSize; // the size FormResize last saw, so that one resize counts once
    bool m_closing = false;
};

// ---- Variables of the unit ----------------------------------------------------------------
extern TfrmMain *frmMain;
extern bool Dragging;
extern int DownX, DownY;
extern int LabelCount, EditCount, FrameCount;
extern bool MouseMoved;
extern bool FirstActivate;

// The client area of the main window. Its children are the items and the sizing pads; the
// order of its children is the stacking order, back-most first.
class TSurface : public QWidget
{
    Q_OBJECT
public:
    explicit TSurface(QWidget *parent);
};
