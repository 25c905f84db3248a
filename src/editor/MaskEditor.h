#pragma once
// The mask editor without its windows: it owns the document, the selection and the history of
// changes, the document's file name and encoding, and the counters that name new items, and it
// derives whether the document is saved. New, Open, Save, Import and every change go through
// it; the main window shows what it holds, and the headless modes use it alone.
#include "Arrange.h"
#include "Commands.h"
#include "Document.h"
#include "FileFingerprint.h"
#include "MaskReader.h"
#include "SharedValues.h"
#include "TextCodec.h"
#include "TextFile.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

#include "MaskImport.h"

class MaskEditor : public QObject
{
    Q_OBJECT
public:
    explicit MaskEditor(QObject *parent = nullptr);
    ~MaskEditor() override;

    Document &document() { return *m_document; }
    const Document &document() const { return *m_document; }
    Selection &selection() { return *m_selection; }
    const Selection &selection() const { return *m_selection; }
    QUndoStack &history() { return *m_history; }
    const QUndoStack &history() const { return *m_history; }

    // The path of the document's file, empty for a document never saved or read.
    const QString &fileName() const { return m_fileName; }
    // The document becomes the mask of that file (a restored recovery copy's, say).
    void setFileName(const QString &fileName) { changeFileName(fileName, false); }
    // The encoding the document was read in (new documents: Windows-1252 when it fits).
    TextEncoding encoding() const { return m_encoding; }

    // ---- Changes -------------------------------------------------------------------------------
    // A new command on the document and the selection, to be filled and executed.
    std::unique_ptr<DocumentCommand> newCommand(const QString &text);
    // A command that the history keeps as one step; one that changes nothing is dropped.
    // Returns whether it was kept.
    bool execute(std::unique_ptr<DocumentCommand> command);
    // Ok of a property dialog: the item takes the values (one step); the document is unsaved
    // afterwards even when nothing changed.
    void editItem(ItemId id, const ItemValues &values);
    // Ok of the properties of several items: each takes the values given (see ValuesChange), as
    // one step; nothing given, no step.
    void editItems(const QList<ItemId> &items, const ValuesChange &change);
    // Ok of the form or notes dialog: the form takes the values, as one step named text.
    void editForm(const FormValues &values, const QString &text);
    void undo();
    void redo();

    // ---- Verbs on items --------------------------------------------------------------------------
    // The selected items in the file's order.
    QList<ItemId> selectedInOrder() const;
    // The selected items' lines, as the file holds them (what Copy puts on the clipboard).
    QString selectionText() const;
    // Copies of the selected items, added as pasted ones are (see addItems).
    void duplicate(int rasterStep);
    // The items take the places (one for each, in the same order) as one step named text; steps
    // of one merge kind and key in a row become one.
    void place(const QList<ItemId> &items, const QList<Geometry> &places, const QString &text,
               DocumentCommand::Merge merge = DocumentCommand::Merge::Never, quint64 key = 0);
    // The items (in the file's order) go, as one step named text; nothing stays selected. The
    // items keep their names for an undo.
    void remove(const QList<ItemId> &items, const QString &text);
    // Delete: every selected item, as one step; the items keep their names for an undo.
    void removeSelected();
    // The items take the places 1, 2, 3 ... of the file in the order given, as one step.
    // The step is named text, or "Set order" without one.
    void setOrder(const QList<ItemId> &order, const QString &text = QString());
    // The file's order becomes the reading order (see ReadingOrder), as one step "Order by
    // position"; an order that is the reading order already makes no step.
    void orderByPosition();
    // Lines up the selected items on the current one (with none current, the first selected in
    // the file's order), gives them its size, or spaces them evenly: one step.
    void arrange(Arrangement arrangement);
    // Moves the selection as one block to the middle of the form, both ways: one step.
    void centreInForm();
    // Moves the selected items by dx, dy, or sizes them by dw, dh: consecutive steps of one
    // kind on the same items become one step of the history. With carryContents a frame moves
    // what lies inside it along.
    void nudge(int dx, int dy, bool carryContents = false);
    void grow(int dw, int dh);
    // Every item is selected; the current one stays, or the first in the file's order is.
    void selectAll();
    // The current frame (or, with another item current, the first frame selected) and every
    // item wholly inside it are selected, the frame current; nothing happens without a frame.
    void selectFrameContents();
    // The items that lie wholly inside a frame, in the file's order.
    QList<ItemId> contentsOf(ItemId frame) const;
    // The items given and, for each frame among them, what lies inside it, in the file's order.
    QList<ItemId> withFrameContents(const QList<ItemId> &items) const;
    // Makes the next (or previous) item in the file's order the current one, alone.
    void selectNext(bool forward);

    // ---- The saved state -----------------------------------------------------------------------
    // Whether the document has no unsaved changes: the history stands where it stood at the
    // last save (steps that only brought an item to the front do not count), and nothing
    // outside the history has been marked unsaved since it last moved.
    bool saved() const;
    // The document as it stands is the saved one.
    void markSaved();
    // An unsaved change that is no step of the history (a dialog's Ok that changed nothing, a
    // drag under way, a read or import); the next step, undo or redo decides again.
    void markUnsaved() { m_unsavedMark = true; }

    // ---- New items -----------------------------------------------------------------------------
    // The names count on for the whole run, so that a name is never given twice.
    QString nextName(ItemKind kind);
    // How many items of the kind were named so far.
    int namedCount(ItemKind kind) const;
    // The values of a new item of the given kind, named by the kind's counter; an empty text
    // gives the kind's default text.
    ItemValues newItem(ItemKind kind, const Geometry &geometry, const QString &text);
    // Adds one item as one step named text: on top, a frame at the back.
    void addItem(const ItemValues &values, const QString &text, bool select);
    // The Add commands: a new item of the kind at the default place and size, snapped to the
    // raster, as the current item (so that its pads show where it landed).
    void addNew(ItemKind kind, const Raster &raster);
    // Adds items above everything (frames behind everything), each under a new name, and
    // selects them, as one step. They go where they were copied from, or a raster step right
    // and down as long as each would land exactly on an item of the same kind.
    void addItems(QList<ItemValues> items, const QString &what, int rasterStep);
    // Adds the items of text's item lines (as the reader takes them) on top, as one step named
    // what; a line that the reader stops at raises its error and nothing is added. Returns
    // what the user is told: texts that had to change to fit a mask, lines that are no items;
    // empty when all went in as it stood.
    QString pasteText(const QString &text, const QString &what, int rasterStep);

    // ---- Documents -----------------------------------------------------------------------------
    // A new document: the caption "New KVF", no file name, no items, no notes, no history;
    // the size and the font of the one before stay.
    void clear();
    // Reads a file into the document as it stands (the callers clear it first); what was read
    // before an error stays read, and the error is raised. Reading is no step of the history;
    // an item read makes the document unsaved, and so does a changed size when sizeCounts.
    void read(const QString &fileName, bool sizeCounts);
    // What the last read of a file met (see MaskReading).
    const MaskReading &lastRead() const { return m_lastRead; }
    // The mask as Save writes it.
    QByteArray maskBytes() const;
    // Writes the mask to the file (the file name and the saved state are the caller's).
    void write(const QString &fileName, bool makeBackup) const;
    // Open: a new document read from the file, which becomes the document's file, saved and
    // remembered on disk. What was read before an error stays read, without a file name, and
    // the error is raised; sizeCounts then decides, as for read, whether a changed size alone
    // leaves it unsaved.
    void open(const QString &fileName, bool sizeCounts);
    // Save: the mask written to the file, which becomes the document's file, saved and
    // remembered on disk.
    void save(const QString &fileName, bool makeBackup);

    // ---- The document's file on disk -----------------------------------------------------------
    // The document's file as it is now is the one the document was read from or saved to: what
    // later checks compare with. A document without a file remembers none.
    void rememberFileOnDisk();
    // The document's file was what original says when the document was read or saved, whatever
    // it is now (the file of a restored recovery copy).
    void rememberFileOnDisk(const FileFingerprint &original);
    // The file remembered; empty for none. What it was when remembered.
    const QString &fileOnDisk() const { return m_diskPath; }
    const FileFingerprint &fileOnDiskWas() const { return m_fileOnDisk; }
    // Whether another program has written other content to the document's file since it was
    // read or saved; never while the document's file is another than the one remembered.
    bool fileChangedOnDisk(FileFingerprint::Reading reading = FileFingerprint::Reading::WhenTimeOrSizeDiffer) const;

    // ---- Importing dialogs of resource scripts -------------------------------------------------
    // Makes the dialog of the script a new document without a file name; returns the summary.
    QString importOne(const kvf::ResourceScript &script, const QString &scriptName, size_t index);
    // The named dialog of a script (the only one, when no name is given). A script that cannot
    // be read or a dialog it does not hold raises its error. sources, when given, gets the files
    // the script was read from, which the mask must not be written over.
    QString importDialog(const QString &scriptName, const QString &dialogName, const QStringList &includeFolders,
                         FileSet *sources = nullptr);
    // The files of the masks of these dialogs in folder that exist and would be replaced if the
    // user agreed: regular files, neither symbolic links nor files the script was read from.
    QStringList existingMaskFiles(const ScriptFile &script, const std::vector<size_t> &indices,
                                  const QString &folder) const;
    // Each of the dialogs as a mask file in folder (made when missing), named after the dialog
    // (kvf::MaskFileNames); the document is left as the last mask written. A file that exists
    // is replaced only as how says, and never a symbolic link or a file the script was read
    // from; a new file is created only where its name is free at that moment.
    MasksWritten writeMasks(const ScriptFile &script, const std::vector<size_t> &indices, const QString &folder,
                            const MaskWriting &how);
    MasksWritten importAllDialogs(const QString &scriptName, const QString &folder, const QStringList &includeFolders,
                                  const MaskWriting &how);

signals:
    // Before a step, an undo or a redo: a gesture under way ends first.
    void aboutToChange();
    // The document's file is another: sameMask for the mask saved under another name, not for
    // a new document or another file read.
    void fileNameChanged(const QString &fileName, bool sameMask);

private:
    void changeFileName(const QString &fileName, bool sameMask);
    // The document becomes what was read: the items after what it held, in the file's order.
    void takeReading(MaskReading &reading, bool sizeCounts);
    // Returns what the user is told of texts that had to change to fit a mask; empty when none.
    QString importFrom(const kvf::ImportedDialog &dialog);

    Document *m_document = nullptr;
    Selection *m_selection = nullptr;
    QUndoStack *m_history = nullptr;
    QString m_fileName;
    QString m_diskPath;
    FileFingerprint m_fileOnDisk;
    TextEncoding m_encoding = TextEncoding::Windows1252;
    bool m_unsavedMark = false;
    int m_labelCount = 0, m_editCount = 0, m_frameCount = 0;
    MaskReading m_lastRead;
};

