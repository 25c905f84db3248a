#pragma once
// The main window, which is at the same time the dialog being designed: it shows the document's
// caption, outer size and font; its central widget is the design surface. The document, the
// selection, the history and the file are the editor's (MaskEditor); the window shows them,
// turns Qt's events into the editor's and the surface input's calls, and never reads a value
// back from a widget. Its public names are the program's own vocabulary (handlers, Saved,
// FileName, the settings as views onto EditorSettings). Its rooms: MainCommands and MainMenus
// (commands, menus, toolbar), MainSurfaceView (the surface as the input sees it, the pads and
// marks), FormWindow (the window as the form), DocumentFiles (New, Open, Save ...), ImportFlow,
// WorkKeeper (recovery copy, the file on disk). u_Main*.cpp hold the life cycle and handlers.
#include "CommandRules.h"
#include "Controls.h"
#include "EditorSettings.h"
#include "MaskEditor.h"
#include "QtUserPrompt.h"
#include "Registry.h"
#include "SurfaceInput.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

class BackgroundPictures;
class CheckMaskWindow;
class DocumentFiles;
class EditorActions;
class FormWindow;
class MainSurfaceView;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QUndoStack;
class TMRUFileList;
class TSurface;
class TToolButton;
class TToolWindow;
class WorkKeeper;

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

    std::unique_ptr<TRegIniFile> IniSettings;
    // The settings, kept once (m_settings); these are views onto them.
    bool &RasterOn = m_settings.rasterOn;
    int &RasterStep = m_settings.rasterStep;
    bool &MarkLabels = m_settings.markLabels;
    bool &MakeBAK = m_settings.makeBackup;
    bool &ShowRaster = m_settings.showRaster;
    bool &ShowOrder = m_settings.showOrder;
    bool &KeepFileOrder = m_settings.keepFileOrder;
    bool &FramesCarryContents = m_settings.framesCarryContents;
    const EditorSettings &settings() const { return m_settings; }
    // The pointer has moved over the surface at least once.
    bool MouseMoved = false;
    // The first activation has not run yet.
    bool FirstActivate = false;
    // Whether a file's size other than the form's makes the document unsaved when it is read:
    // once the user is at work (the pointer has been over the surface), not at the start.
    bool fileSizeCounts() const { return MouseMoved; }
    // The document's note lines.
    const QStringList &Notes() const;

    // ---- Parts of the window ------------------------------------------------------------
    TSurface *Surface = nullptr; // the client area: the items' controls and the pads
    TPanel *shpPad1 = nullptr, *shpPad2 = nullptr, *shpPad3 = nullptr, *shpPad4 = nullptr;
    TToolWindow *tlbTools = nullptr;
    // At the toolbar's end: the current item's place and size in pixels, or the form's size.
    QLabel *lblReadout = nullptr;
    QTimer *tmrMain = nullptr;
    QMenuBar *mnuMain = nullptr;
    TMRUFileList *MRUFileList = nullptr;
    TFileDialog opnDlg, savDlg, impDlg;

    // Each command is one action (EditorActions) made from its row of MainCommands, which its
    // menu item and toolbar button show; the timer sets the actions' states.
    QMenu *mnuFile = nullptr, *mnuView = nullptr, *mnuEdit = nullptr, *mnuTools = nullptr, *mnuHelp = nullptr;
    QMenu *mnuAlign = nullptr; // the Edit menu's "Align" submenu
    // A command's action (optNew, optAlignLeft, ...) or a menu's separator (N1, ...) by its name;
    // a toolbar button (tbtnNew, ...) by its name.
    QAction *Action(const QString &name) const;
    TToolButton *Button(const QString &name) const;

    // ---- The document, as the editor holds it ------------------------------------------
    MaskEditor &editor() { return *m_editor; }
    const MaskEditor &editor() const { return *m_editor; }
    Document &document() { return m_editor->document(); }
    const Document &document() const { return m_editor->document(); }
    Selection &selection() { return m_editor->selection(); }
    const Selection &selection() const { return m_editor->selection(); }
    QUndoStack &history() { return m_editor->history(); }
    // What the pointer and the keys do on the surface.
    SurfaceInput &input() { return *m_input; }
    Raster raster() const { return m_settings.raster(); }
    // The path of the document's file, empty for a new document.
    const QString &FileName() const { return m_editor->fileName(); }

    // The form's outer size (menu bar included), as the document holds it; the window's place.
    int Width() const;
    int Height() const;
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }

    // ---- Changes: the editor's (MaskEditor) ---------------------------------------------------
    void EditItem(ItemId id, const ItemValues &values) { m_editor->editItem(id, values); }
    void EditForm(const FormValues &values, const QString &text) { m_editor->editForm(values, text); }
    bool Saved() const { return m_editor->saved(); }
    void MarkSaved() { m_editor->markSaved(); }
    void tbtnUndoClick() { m_editor->undo(); }
    void tbtnRedoClick() { m_editor->redo(); }

    // ---- Life cycle (u_Main.cpp) ----------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormCloseQuery(bool &CanClose);
    void FormDestroy();
    void optExitClick();

    // ---- Items (MaskEditor) and the view (u_Main_View.cpp) ------------------------------------
    void ClearKVF() { m_editor->clear(); }
    // MaskEditor's addNew at the raster; removeSelected.
    void tbtnAddLabelClick() { m_editor->addNew(ItemKind::Label, raster()); }
    void tbtnAddFieldClick() { m_editor->addNew(ItemKind::Field, raster()); }
    void tbtnAddFrameClick() { m_editor->addNew(ItemKind::Frame, raster()); }
    void tbtnDeleteClick() { m_editor->removeSelected(); }
    void optMarkLabelsClick();
    void optShowRasterClick();
    void optShowOrderClick();
    // The zoom: a step larger or smaller (see kZooms), or the form's own size.
    void optZoomInClick();
    void optZoomOutClick();
    void optActualSizeClick();
    void SetZoom(double zoom);
    // A picture to trace, behind the items (BackgroundPictures).
    void optBackgroundClick();
    // Starts or ends the order mode (SurfaceInput).
    void optSetOrderClick();
    bool OrderMode() const { return m_input->ordering(); }
    // The order's badges and the pointer as the order mode or the setting "show order" asks.
    void showOrder();
    // The mask as a real dialog; the check of the mask in a window that follows the document.
    void optTestMaskClick();
    void optCheckMaskClick();

    // ---- Many items at once (u_Main_Arrange.cpp, u_Main_Clipboard.cpp) ---------------------------
    void optSelectAllClick() { m_editor->selectAll(); }
    void optOrderByPositionClick() { m_editor->orderByPosition(); }
    void optSelectFrameContentsClick() { m_editor->selectFrameContents(); }
    void optCentreInFormClick() { m_editor->centreInForm(); }
    // MaskEditor's place with the sizes of the labels' texts in the mask's font (SizedToText).
    void optSizeToTextClick();
    void tbtnCutClick();
    void tbtnCopyClick();
    void tbtnPasteClick();
    void optDuplicateClick();
    QString SelectionText() const { return m_editor->selectionText(); }
    // MaskEditor::pasteText at the raster's step.
    QString PasteText(const QString &text, const QString &what) { return m_editor->pasteText(text, what, RasterStep); }

    // A left-button drag of items or of a pad is in progress.
    bool Dragging() const { return m_input->dragging(); }

    // MaskEditor::read, a changed size counting as the rule of fileSizeCounts says.
    void LoadKVFFile(const QString &fileName) { m_editor->read(fileName, fileSizeCounts()); }

    // ---- Importing dialogs of a resource script (ImportFlow) ----------------------------------
    void optImportClick();

    // ---- Document commands (u_Main_Commands.cpp) ---------------------------------------------
    bool QuerySavedContinue();
    void tbtnNewClick();
    void tbtnOpenClick();
    void OpenKVFFile(const QString &fileName);
    void MRUFileListMRUItemClick(const QString &AFilename);
    void tbtnSaveClick();
    void tbtnSaveAsClick();
    // A picture of the mask's finished look: PNG at the form's size or twice it, or SVG.
    void optExportPictureClick();
    // ---- Dialog commands ---------------------------------------------------------------------
    void tbtnPropertiesClick();
    void tbtnNotesClick();
    void optSettingsClick();
    void optAboutClick();
    // Opens the user's guide in the desktop's browser.
    void optGuideClick();

    // Every 100 ms: the commands' states (u_Main_Menus.cpp).
    void tmrMainTimer();
    // The Settings dialog's Ok (u_Main_Settings.cpp).
    void ApplySettings(bool rasterOn, int rasterStep, bool markLabels, bool makeBak, bool keepFileOrder,
                       bool framesCarryContents = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createSurface();
    // The surface's input, and what it asks of the window and shows through it (MainSurfaceView).
    void createInput();
    void createMenus();
    void createToolbar();
    void createTimer();
    // Sets every command's state (its action's) from the editor and the view.
    void updateCommands();
    // What the commands' states follow now.
    CommandState commandState() const;
    void loadRecentFiles();
    void storeRecentFiles();
    void readSettings();
    void writeSettings();
    std::unique_ptr<TRegIniFile> openSettingsKey() const;
    bool handleShortcutKey(QObject *watched, QEvent *event);
    // The keys that move, size and select items while the surface has the focus.
    bool handleSurfaceKey(QObject *watched, QEvent *event);
    QList<ItemId> selectedInOrder() const { return m_editor->selectedInOrder(); }
    void activateWhenOnScreen();

    TMainOptions m_options;
    EditorSettings m_settings;
    MaskEditor *m_editor = nullptr;
    std::unique_ptr<MainSurfaceView> m_view;
    SurfaceInput *m_input = nullptr;
    CheckMaskWindow *m_checkWindow = nullptr;
    // The window as the form: its caption, font and size (FormWindow).
    std::unique_ptr<FormWindow> m_form;
    bool m_closing = false;
    WorkKeeper *m_keeper = nullptr;
    std::unique_ptr<DocumentFiles> m_files;
    BackgroundPictures *m_backgrounds = nullptr;
    // The commands' actions, which the menus and the toolbar show.
    EditorActions *m_actions = nullptr;
};

// ---- Variables of the unit ----------------------------------------------------------------
extern TfrmMain *frmMain;
