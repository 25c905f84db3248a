#pragma once
// What the label, field and frame dialogs share: the boxes for an item's position, size and
// text, the bevel around them and the two buttons. Each dialog adds its own controls and tab
// order.
#include "ModalDialog.h"
#include "u_Main.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSize>

#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The box takes one line of text: a line break or another control character typed or pasted
// into it becomes a blank, as a mask keeps its texts on one line.
void TakeOneLine(QLineEdit *box);

// The alignment of the label dialogs: a group of three buttons right of the boxes. A screen
// reader reads each button as an alignment, not as a second "Left" beside the position's box.
struct TAlignmentButtons
{
    Q_DECLARE_TR_FUNCTIONS(TAlignmentButtons)

public:
    explicit TAlignmentButtons(QWidget *dialog);

    QGroupBox *group = nullptr;
    QRadioButton *left = nullptr;
    QRadioButton *center = nullptr;
    QRadioButton *right = nullptr;

    // The alignment the buttons choose, or none when no button is set.
    std::optional<TAlignment> chosen() const;
    // Sets the alignment's button; none sets no button.
    void show(std::optional<TAlignment> alignment);
};

// Where a dialog stands and how its shared controls sit in it.
struct TItemDialogDesign
{
    const char *name;     // the dialog's design name
    QString caption;      // its window caption
    QSize client;         // its fixed client size
    QPoint screen;        // the screen position it opens at
    int shift;            // added to the Top of every shared control but the bevel
    QSize bevel;          // the bevel's size (it stands at 8, 12)
    QString textCaption;  // the caption of the text box's label
};

class TPropItemDialog : public TModalDialog
{
    Q_OBJECT
public:
    TPropItemDialog(QWidget *parent, const TItemDialogDesign &design);

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *fldLft = nullptr, *fldTop = nullptr, *fldWdt = nullptr, *fldHgt = nullptr, *fldCpt = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    // The current item when it is of the dialog's kind: its identity, or 0.
    static ItemId SelectedItem(ItemKind kind);

    // Fills the position, size and text boxes from the item's values.
    void ShowItem(const ItemValues &item);
    // The item's values with Left, Top, Width, Height and the text of the boxes; a box that
    // is not a whole number, or a text that a mask cannot keep as it is, raises, and nothing
    // is changed.
    ItemValues ReadItem(ItemValues item);
};
