// The four property dialogs driven for real: what they show, what Ok writes back, the error
// path, the number forms, Cancel and the keys, the tab order and the focus on opening.
#include "AppWindows.h"
#include "Surface.h"
#include "Controls.h"
#include "numberforms.h"
#include "testenv.h"
#include "testsupport.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropLabel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <tuple>

// The enumerator values serve as indexes into kKindNames, so both lists must keep the same order.
// A new kind also needs a case in dialogOf and prepare, and rows in the data functions that name
// the kinds one by one.
enum class Kind { Form, Label, Field, Frame };
// Qt Test stores data columns as meta-types, so addColumn<Kind> and QFETCH(Kind, ...) need this
// declaration. It has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Kind)

namespace {

// Indexed by static_cast<int>(kind) to build row names such as "label/fldLft" and "form/Cancel".
const char *kKindNames[] = {"form", "label", "field", "frame"};

// Reads the global dialog pointer anew on each call, so the result is only usable between
// ShowTestForms and DestroyTestForms. While focusOnOpening runs, the globals may stand for its
// temporary dialogs instead.
QDialog *dialogOf(Kind kind)
{
    switch (kind) {
    case Kind::Form:
        return frmPropForm;
    case Kind::Label:
        return frmPropLabel;
    case Kind::Field:
        return frmPropEdit;
    case Kind::Frame:
        return frmPropFrame;
    }
    // Reached only with a value outside the four enumerators; the switch has no default, so a
    // compiler can still warn about a kind that was left out.
    return nullptr;
}

TPropItemDialog *itemDialogOf(Kind kind)
{
    return qobject_cast<TPropItemDialog *>(dialogOf(kind));
}

template <class Control>
Control *control(Kind kind, const char *name)
{
    // Searches the whole tree under the dialog, so it also finds controls inside the alignment
    // group. A wrong name or type gives null, and the callers use the result unchecked.
    return dialogOf(kind)->findChild<Control *>(QLatin1String(name));
}

// Creates an item of the dialog's kind and selects it (the form dialog: selects nothing);
// the document counts as saved afterwards.
QWidget *prepare(Kind kind)
{
    // Stays null for the form dialog, which has no item; callers that need the widget ask for one
    // of the other three kinds.
    QWidget *item = nullptr;
    switch (kind) {
    case Kind::Form:
        break;
    case Kind::Label:
        AddLabel(12, 16, 80, 20, taRightJustify, QStringLiteral("Name:"));
        item = NewestItem();
        break;
    case Kind::Field:
        AddEdit(40, 48, 100, 21, QStringLiteral("STREET"), true);
        item = NewestItem();
        break;
    case Kind::Frame:
        AddFrame(8, 8, 200, 120, QStringLiteral("Address"));
        item = NewestItem();
        break;
    }
    // The selection decides what the Properties command opens, and stateOf reads the active
    // control, so the new item has to be the selected one before either is used.
    if (item)
        SelectItem(item);
    // Comes last so that neither adding nor selecting the item counts as an unsaved change. A test
    // that later finds Saved() false can then put it down to what it did itself.
    frmMain->MarkSaved();
    return item;
}

// Everything a dialog of this kind can change, as one comparable text.
QString stateOf(Kind kind)
{
    // The form's own values come from the main window and the document, not from the selection. A
    // result reads like "400x300 Typed font Courier New 14", as formFont expects it.
    if (kind == Kind::Form)
        return QStringLiteral("%1x%2 %3 font %4 %5")
            .arg(frmMain->Width())
            .arg(frmMain->Height())
            .arg(frmMain->document().form().caption, frmMain->document().form().fontName)
            .arg(frmMain->document().form().fontSize);
    // Describes whichever control is active at the moment of the call, so two texts are only
    // comparable while the same item stays selected. Alignment and read-only go in as plain
    // numbers, which is enough to notice a change.
    const ItemValues &item = ValuesOf(ActiveCtl());
    return QStringLiteral("%1,%2 %3x%4 [%5] align %6 ro %7")
        .arg(item.geometry.left)
        .arg(item.geometry.top)
        .arg(item.geometry.width)
        .arg(item.geometry.height)
        .arg(item.text)
        .arg(item.alignment)
        .arg(item.readOnly);
}

// Gathers the boxes from the dialog itself rather than from a list of names, so tests that
// overwrite all of them also reach a box added later.
QList<QLineEdit *> boxesOf(Kind kind)
{
    return dialogOf(kind)->findChildren<QLineEdit *>();
}

// Must run while the dialog is up, that is from the act function of a session. The click does not
// promise that the dialog closes: a refused box keeps it open, and the same function is then
// called a second time.
void clickOk(Kind kind)
{
    QTest::mouseClick(control<QPushButton>(kind, "cmdOk"), Qt::LeftButton);
}

// Shared by the tests that need no more than the kind; it declares the column itself, so a data
// function that calls it needs nothing else.
void addKindRows()
{
    QTest::addColumn<Kind>("kind");
    for (Kind kind : {Kind::Form, Kind::Label, Kind::Field, Kind::Frame})
        QTest::newRow(kKindNames[static_cast<int>(kind)]) << kind;
}

} // namespace

// Qt Test finds the private slots by name: init runs before each data row, and a slot ending in
// _data supplies the rows of the test it is named after. The tests share one main window and one
// set of dialogs, so whatever a test changes there has to be reset by init or put back by the
// test. Most tests prepare an item, act inside a modal session, and check the collected readings
// once the session is over.
class TestPropDialogs : public QObject
{
    Q_OBJECT

private:
    // It keeps the texts and captions of the messages shown, which the tests compare as whole
    // lists; init empties it so that a row sees only its own messages.
    ScriptedPrompt m_prompt; // in place of the user for the whole run

    // Opens the dialog the way the toolbar button does and runs act while it is up. The click
    // handler is not told the kind: the dialog that appears follows from the selection, so
    // prepare(kind) has to come first. In the result, leftOpen means that act had not closed the
    // dialog and the session had to do it.
    ModalSession openProperties(Kind kind, const std::function<void()> &act)
    {
        return RunModal(dialogOf(kind), [] { frmMain->tbtnPropertiesClick(); }, act);
    }

private slots:
    void initTestCase()
    {
        // The other tests go through frmMain and the dialog globals without checking them, so a
        // failure has to show up here.
        QVERIFY(ShowTestForms());
        QVERIFY(frmMain->tmrMain->isActive());
    }

    void init()
    {
        // Clearing comes before the form values are set. The caption "New KVF" and the empty file
        // name that the last test expects are not assigned in the step below, so they have to come
        // from this call.
        frmMain->ClearKVF();
        ChangeForm([](FormValues &form) {
            form.width = 400;
            form.height = 300;
            // Taken from a default-constructed FormValues, so the reset follows the program's
            // default font; formFont expects that to be MS Sans Serif at 8 points.
            form.fontName = FormValues().fontName;
            form.fontSize = FormValues().fontSize;
        });
        frmMain->MouseMoved = false;
        // The prompt object lives for the whole run. Without this, a message from one row would
        // turn up in the next one, where the list must be empty or hold exactly one text.
        m_prompt.clear();
    }

    void cleanupTestCase()
    {
        DestroyTestForms();
    }

    void windowDesign_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("screen");
        QTest::newRow("form") << Kind::Form << "Form properties" << QSize(348, 182) << QPoint(408, 167);
        QTest::newRow("label") << Kind::Label << "Label properties" << QSize(348, 173) << QPoint(278, 200);
        QTest::newRow("field") << Kind::Field << "Edit field properties" << QSize(344, 167) << QPoint(262, 183);
        QTest::newRow("frame") << Kind::Frame << "Edit frame properties" << QSize(345, 166) << QPoint(376, 302);
    }

    void windowDesign()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QPoint, screen);
        QDialog *dialog = dialogOf(kind);
        prepare(kind);
        // Readings are collected in the session and checked after it, here and in the other tests.
        // A failed QVERIFY or QCOMPARE only returns from the function it stands in, so inside the
        // lambda it would not end the test.
        QPoint shownAt;
        QSize shownSize;
        // Starts at the failing value, so the check below cannot pass if the lambda never ran.
        bool anyDefault = true;
        const ModalSession session = openProperties(kind, [&] {
            shownAt = dialog->pos();
            shownSize = dialog->size();
            anyDefault = false;
            // Qt turns autoDefault on for push buttons placed in a dialog, and Enter in a text box
            // would then press one of them. Both properties therefore have to be off on each
            // button; keysInBoxesDoNotClose tests the effect.
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                anyDefault = anyDefault || button->isDefault() || button->autoDefault();
            QTest::mouseClick(control<QPushButton>(kind, "cmdCancel"), Qt::LeftButton);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(shownSize, client);
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(dialog->minimumSize(), client);
        QCOMPARE(dialog->maximumSize(), client);
        QCOMPARE(shownAt, screen);
        QVERIFY2(!anyDefault, "no button is the default button");
        // QFont::family() returns the family that was asked for, not the one the system picked in
        // its place, so this holds on a machine without the font too.
        QCOMPARE(dialog->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialog->font().pointSize(), 8);
    }

    void controlDesign_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("caption"); // checked when not null
        QTest::addColumn<QRect>("geometry");  // labels size themselves: only their place counts, see below

        // A null parent stands for the dialog itself, and a null caption means that no caption is
        // compared.
        struct Row
        {
            const char *name, *className, *parent, *caption;
            int left, top, width, height;
        };
        const auto add = [](Kind kind, std::initializer_list<Row> rows) {
            // The caption pointer is turned into a null QString by hand, because controlDesign
            // tells a null caption (do not check) from an empty one (must be empty). For the
            // parent, null and empty mean the same.
            for (const Row &r : rows)
                QTest::addRow("%s/%s", kKindNames[static_cast<int>(kind)], r.name)
                    << kind << r.name << r.className << r.parent
                    << (r.caption ? QString::fromLatin1(r.caption) : QString())
                    << QRect(r.left, r.top, r.width, r.height);
        };
        const char *dlg = nullptr; // the dialog itself is the parent
        // Positions are relative to the parent named in the row. The radio buttons therefore count
        // from the group box: rdiLeft at 12,16 inside a box at 236,20 lies at 248,36 in the
        // dialog.
        add(Kind::Label, {{"Bevel1", "QFrame", dlg, nullptr, 8, 12, 333, 121},
                          {"Label4", "QLabel", dlg, "Left", 24, 36, 0, 0},
                          {"fldLft", "QLineEdit", dlg, nullptr, 68, 32, 45, 21},
                          {"Label5", "QLabel", dlg, "Top", 24, 64, 0, 0},
                          {"fldTop", "QLineEdit", dlg, nullptr, 68, 60, 45, 21},
                          {"Label1", "QLabel", dlg, "Width", 132, 36, 0, 0},
                          {"fldWdt", "QLineEdit", dlg, nullptr, 172, 32, 45, 21},
                          {"Label2", "QLabel", dlg, "Height", 132, 64, 0, 0},
                          {"fldHgt", "QLineEdit", dlg, nullptr, 172, 60, 45, 21},
                          {"Label3", "QLabel", dlg, "Caption", 24, 104, 0, 0},
                          {"fldCpt", "QLineEdit", dlg, nullptr, 68, 100, 257, 21},
                          {"GroupBox1", "QGroupBox", dlg, "Alignment", 236, 20, 89, 69},
                          {"rdiLeft", "QRadioButton", "GroupBox1", "&Left", 12, 16, 69, 16},
                          {"rdiCenter", "QRadioButton", "GroupBox1", "&Center", 12, 32, 69, 16},
                          {"rdiRight", "QRadioButton", "GroupBox1", "&Right", 12, 48, 69, 16},
                          {"cmdOk", "QPushButton", dlg, "&Ok", 92, 141, 65, 25},
                          {"cmdCancel", "QPushButton", dlg, "&Cancel", 192, 141, 65, 25}});
        // The field and frame dialogs: the label dialog's boxes 4 pixels higher up.
        for (Kind kind : {Kind::Field, Kind::Frame}) {
            // Measured against the label dialog, fldLft goes from 32 to 28, fldCpt from 100 to 96
            // and cmdOk from 141 to 137. The bevel keeps its top at 12 and gets 4 pixels lower in
            // height instead, 117 for 121.
            add(kind, {{"Bevel1", "QFrame", dlg, nullptr, 8, 12, 329, 117},
                       {"Label4", "QLabel", dlg, "Left", 24, 32, 0, 0},
                       {"fldLft", "QLineEdit", dlg, nullptr, 68, 28, 45, 21},
                       {"Label5", "QLabel", dlg, "Top", 24, 60, 0, 0},
                       {"fldTop", "QLineEdit", dlg, nullptr, 68, 56, 45, 21},
                       {"Label1", "QLabel", dlg, "Width", 132, 32, 0, 0},
                       {"fldWdt", "QLineEdit", dlg, nullptr, 172, 28, 45, 21},
                       {"Label2", "QLabel", dlg, "Height", 132, 60, 0, 0},
                       {"fldHgt", "QLineEdit", dlg, nullptr, 172, 56, 45, 21},
                       {"Label3", "QLabel", dlg, kind == Kind::Field ? "Name" : "Caption", 24, 100, 0, 0},
                       {"fldCpt", "QLineEdit", dlg, nullptr, 68, 96, 257, 21},
                       {"cmdOk", "QPushButton", dlg, "&Ok", 92, 137, 65, 25},
                       {"cmdCancel", "QPushButton", dlg, "&Cancel", 192, 137, 65, 25}});
        }
        // Added apart from the loop because only the field dialog has this box; it takes the space
        // right of the number boxes, where the label dialog has its alignment group.
        add(Kind::Field, {{"chkReadOnly", "QCheckBox", dlg, "Read-only", 244, 60, 81, 17}});
        // lblFileName has no caption here because its text depends on the document's file name;
        // formRoundTrip and the last test check that text.
        add(Kind::Form, {{"Bevel1", "QFrame", dlg, nullptr, 8, 8, 333, 137},
                         {"Label1", "QLabel", dlg, "Width", 24, 28, 0, 0},
                         {"fldWdt", "QLineEdit", dlg, nullptr, 68, 24, 73, 21},
                         {"Label2", "QLabel", dlg, "Height", 24, 56, 0, 0},
                         {"fldHgt", "QLineEdit", dlg, nullptr, 68, 52, 73, 21},
                         {"Label5", "QLabel", dlg, "Font", 160, 28, 0, 0},
                         {"fldFnt", "QLineEdit", dlg, nullptr, 196, 24, 129, 21},
                         {"Label6", "QLabel", dlg, "Size", 160, 56, 0, 0},
                         {"fldFsz", "QLineEdit", dlg, nullptr, 196, 52, 45, 21},
                         {"Label3", "QLabel", dlg, "Caption", 24, 96, 0, 0},
                         {"fldCpt", "QLineEdit", dlg, nullptr, 68, 92, 257, 21},
                         {"Label4", "QLabel", dlg, "File:", 24, 124, 0, 0},
                         {"lblFileName", "QLabel", dlg, nullptr, 72, 124, 0, 0},
                         {"cmdOk", "QPushButton", dlg, "&Ok", 92, 153, 65, 25},
                         {"cmdCancel", "QPushButton", dlg, "&Cancel", 192, 153, 65, 25}});
    }

    void controlDesign()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QDialog *dialog = dialogOf(kind);
        auto *widget = dialog->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // inherits() also accepts a class derived from the named one, so a control may be a
        // subclass of the plain Qt widget.
        QVERIFY2(widget->inherits(className.toLatin1()), widget->metaObject()->className());
        // Compares object names, so the dialog needs a name of its own for the rows without a
        // parent name.
        QCOMPARE(widget->parentWidget()->objectName(), parentName.isEmpty() ? dialog->objectName() : parentName);
        // The text sits behind a different getter in each widget family. Push buttons, radio
        // buttons and check boxes share QAbstractButton; a widget of another family leaves the
        // text empty and fails against a caption that is not.
        if (!caption.isNull()) {
            QString shown;
            if (auto *label = qobject_cast<QLabel *>(widget))
                shown = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                shown = button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                shown = group->title();
            QCOMPARE(shown, caption);
        }
        if (qobject_cast<QLabel *>(widget)) {
            // A column of captions too wide for its place in the desktop's font moves left,
            // never further than the boxes before it or the bevel's margin allow.
            QCOMPARE(widget->y(), geometry.top());
            // The label dialog's "Width" at 132 may start anywhere from 121 to 132. The box before
            // it ends at 68 + 45 = 113, so at least 8 pixels stay free. "Left" at 24 may go down
            // to 13, which is still inside the bevel that starts at 8.
            QVERIFY2(widget->x() <= geometry.left() && widget->x() >= geometry.left() - 11,
                     qPrintable(QString::number(widget->x())));
        } else {
            // The bevels land here as well: QLabel derives from QFrame, but a plain QFrame is not
            // a QLabel. They and the remaining controls must match in place and size exactly.
            QCOMPARE(widget->geometry(), geometry);
        }
    }

    void labelRoundTrip()
    {
        QWidget *item = prepare(Kind::Label);
        // Gives access to the text and alignment the widget itself shows, so that they can be
        // checked apart from the values the document holds for the item.
        auto *label = dynamic_cast<TStaticText *>(item);
        QStringList shown;
        bool rightShown = false, othersClear = false;
        TfrmPropLabel *dialog = frmPropLabel;
        const ModalSession session = openProperties(Kind::Label, [&] {
            // The order of this list is the order of the expected texts below: left, top, width,
            // height, caption.
            for (QLineEdit *box : {dialog->fldLft, dialog->fldTop, dialog->fldWdt, dialog->fldHgt, dialog->fldCpt})
                shown << box->text();
            rightShown = dialog->rdiRight->isChecked();
            othersClear = !dialog->rdiLeft->isChecked() && !dialog->rdiCenter->isChecked();
            dialog->fldLft->setText(QStringLiteral("20"));
            dialog->fldTop->setText(QStringLiteral("24"));
            dialog->fldWdt->setText(QStringLiteral("100"));
            dialog->fldHgt->setText(QStringLiteral("28"));
            // The blanks at both ends and the ampersand must arrive unchanged. A label's caption
            // may have such blanks, while a field's name with them is refused.
            dialog->fldCpt->setText(QStringLiteral(" Street & No. "));
            QTest::mouseClick(dialog->rdiCenter, Qt::LeftButton);
            clickOk(Kind::Label);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(shown, QStringList({"12", "16", "80", "20", "Name:"}));
        QVERIFY(rightShown);
        QVERIFY(othersClear);
        // The widget on the surface and the stored item values are checked separately, since an
        // edit has to reach both.
        QCOMPARE(item->geometry(), QRect(20, 24, 100, 28));
        QCOMPARE(ValuesOf(item).geometry, (Geometry{20, 24, 100, 28}));
        QCOMPARE(label->Text(), QStringLiteral(" Street & No. "));
        QCOMPARE(ValuesOf(item).alignment, taCenter);
        QCOMPARE(label->Alignment(), taCenter);
        QVERIFY(!frmMain->Saved());
        // The pads follow the item at once.
        QCOMPARE(frmMain->shpPad2->x(), 120);
        QCOMPARE(frmMain->shpPad4->y(), 52);
        QVERIFY(m_prompt.texts().isEmpty());
        // One step of the history, which brings everything back.
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Edit label"));
        // A single undo has to restore position, size, text and alignment together, which shows
        // that Ok recorded them as one step and not one per box.
        frmMain->tbtnUndoClick();
        QCOMPARE(item->geometry(), QRect(12, 16, 80, 20));
        QCOMPARE(label->Text(), QStringLiteral("Name:"));
        QCOMPARE(label->Alignment(), taRightJustify);
    }

    void fieldRoundTrip_data()
    {
        // The value the field starts with; the test ticks or unticks the box once, so the expected
        // result is the opposite.
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only field made normal") << true;
        QTest::newRow("normal field made read-only") << false;
    }

    void fieldRoundTrip()
    {
        QFETCH(bool, readOnly);
        auto *field = dynamic_cast<TEdit *>(prepare(Kind::Field));
        // Works on a copy and hands it to EditItem, because prepare makes a read-only field and
        // the second row needs a normal one. The edit is a change of its own, so the document is
        // marked as saved again before the dialog opens.
        ItemValues values = ValuesOf(field);
        values.readOnly = readOnly;
        frmMain->EditItem(ItemOf(field), values);
        frmMain->MarkSaved();
        TfrmPropEdit *dialog = frmPropEdit;
        QStringList shown;
        // Preset to the wrong answer, so the later comparison fails if the session never read the
        // check box.
        bool ticked = !readOnly;
        const ModalSession session = openProperties(Kind::Field, [&] {
            for (QLineEdit *box : {dialog->fldLft, dialog->fldTop, dialog->fldWdt, dialog->fldHgt, dialog->fldCpt})
                shown << box->text();
            ticked = dialog->chkReadOnly->isChecked();
            dialog->fldLft->setText(QStringLiteral("-8"));
            dialog->fldTop->setText(QStringLiteral("0"));
            dialog->fldWdt->setText(QStringLiteral("0"));
            dialog->fldHgt->setText(QStringLiteral("30"));
            dialog->fldCpt->setText(QStringLiteral("CITY"));
            QTest::mouseClick(dialog->chkReadOnly, Qt::LeftButton);
            clickOk(Kind::Field);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(shown, QStringList({"40", "48", "100", "21", "STREET"}));
        QCOMPARE(ticked, readOnly);
        // Applied as typed: a negative position, a zero width.
        QCOMPARE(ValuesOf(field).geometry, (Geometry{-8, 0, 0, 30}));
        QCOMPARE(field->geometry(), QRect(-8, 0, 0, 30));
        QCOMPARE(field->Text(), QStringLiteral("CITY"));
        QCOMPARE(ValuesOf(field).readOnly, !readOnly);
        // The colour follows the new state: a field that was read-only is now normal and has the
        // window colour, and one that was normal is now read-only and silver.
        QCOMPARE(field->Color(), readOnly ? clr::Window() : clr::Silver());
        QVERIFY(!frmMain->Saved());
    }

    void frameRoundTrip()
    {
        QWidget *frame = prepare(Kind::Frame);
        TfrmPropFrame *dialog = frmPropFrame;
        QStringList shown;
        const ModalSession session = openProperties(Kind::Frame, [&] {
            for (QLineEdit *box : {dialog->fldLft, dialog->fldTop, dialog->fldWdt, dialog->fldHgt, dialog->fldCpt})
                shown << box->text();
            // Left 600 lies beyond the form, which init made 400 wide, and is still applied as
            // typed.
            dialog->fldLft->setText(QStringLiteral("600"));
            // The boxes take more than plain decimals: "$10" is hexadecimal for 16, "0x64" is
            // hexadecimal for 100, and blanks before a number are skipped. The geometry expected
            // below is therefore 600, 16, 250, 100.
            dialog->fldTop->setText(QStringLiteral("$10"));
            dialog->fldWdt->setText(QStringLiteral("  250"));
            dialog->fldHgt->setText(QStringLiteral("0x64"));
            dialog->fldCpt->setText(QStringLiteral("Postal address"));
            clickOk(Kind::Frame);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(shown, QStringList({"8", "8", "200", "120", "Address"}));
        QCOMPARE(frame->geometry(), QRect(600, 16, 250, 100));
        QCOMPARE(AsControl(frame)->Text(), QStringLiteral("Postal address"));
        QVERIFY(!frmMain->Saved());
    }

    void formRoundTrip()
    {
        prepare(Kind::Form);
        ChangeForm([](FormValues &form) { form.caption = QStringLiteral("Customer"); });
        // The dialog must show this name in full, with its directory, as the comparison below
        // asks.
        frmMain->editor().setFileName(QStringLiteral("/data/masks/customer.kvf"));
        TfrmPropForm *dialog = frmPropForm;
        QStringList shown;
        const ModalSession session = openProperties(Kind::Form, [&] {
            // Unlike the item dialogs, this one has no position boxes; the file name is a label
            // and can only be read.
            shown << dialog->fldWdt->text() << dialog->fldHgt->text() << dialog->fldCpt->text()
                  << dialog->lblFileName->text();
            dialog->fldWdt->setText(QStringLiteral("520"));
            dialog->fldHgt->setText(QStringLiteral("360"));
            dialog->fldCpt->setText(QStringLiteral("Customer address"));
            clickOk(Kind::Form);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(shown, QStringList({"400", "300", "Customer", "/data/masks/customer.kvf"}));
        QCOMPARE(frmMain->Width(), 520);
        QCOMPARE(frmMain->Height(), 360);
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("Customer address"));
        QVERIFY(!frmMain->Saved());
    }

    // The form's font through its dialog: one step with the rest of the form's values; the
    // surface and the written file follow it, and undo takes it all back.
    void formFont()
    {
        prepare(Kind::Form);
        AddLabel(8, 8, 76, 20, taLeftJustify, QStringLiteral("Name"));
        // The label is there only so that an item's font can be checked later. With nothing
        // selected, Properties opens the form dialog and not the label's.
        frmMain->selection().clear();
        // Counted after the label was added, so the comparison with steps + 1 measures what Ok
        // alone put into the history.
        const int steps = frmMain->history().count();
        const QString before = stateOf(Kind::Form);
        TfrmPropForm *dialog = frmPropForm;
        QStringList shown;
        const ModalSession session = openProperties(Kind::Form, [&] {
            shown << dialog->fldFnt->text() << dialog->fldFsz->text();
            dialog->fldFnt->setText(QStringLiteral("Courier New"));
            dialog->fldFsz->setText(QStringLiteral("14"));
            dialog->fldCpt->setText(QStringLiteral("Typed"));
            clickOk(Kind::Form);
        });
        QVERIFY(!session.leftOpen);
        QCOMPARE(shown, QStringList({"MS Sans Serif", "8"}));
        // Width and height were not touched and must come through as 400x300 beside the new
        // caption and font.
        QCOMPARE(stateOf(Kind::Form), QStringLiteral("400x300 Typed font Courier New 14"));
        QCOMPARE(frmMain->history().count(), steps + 1);
        QCOMPARE(frmMain->Surface->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(frmMain->Surface->font().pointSize(), 14);
        // The surface's font alone is not enough: the label that was already there has to take the
        // new size too.
        QCOMPARE(frmMain->Surface->itemWidgets().constFirst()->font().pointSize(), 14);
        // The written line has the size first and then the quoted name, and ends in CR LF.
        QVERIFY(frmMain->editor().maskBytes().contains("FONT 14, \"Courier New\"\r\n"));
        frmMain->tbtnUndoClick();
        QCOMPARE(stateOf(Kind::Form), before);
        QCOMPARE(frmMain->Surface->font().pointSize(), 8);
        QVERIFY(frmMain->editor().maskBytes().contains("FONT 8, \"MS Sans Serif\"\r\n"));
    }

    // A size that came from a file stays as it is when the form's other values change.
    void formFontSizeFromAFileStays()
    {
        // A size of 0 cannot be typed, since the dialog refuses it (see the "form font size 0"
        // row), so the test puts it straight into the document. Ok has to let it pass while the
        // box is untouched, or such a form could not even get a new caption.
        ChangeForm([](FormValues &form) { form.fontSize = 0; });
        prepare(Kind::Form);
        const ModalSession session = openProperties(Kind::Form, [&] {
            frmPropForm->fldCpt->setText(QStringLiteral("Other"));
            clickOk(Kind::Form);
        });
        QVERIFY(!session.leftOpen);
        QVERIFY(m_prompt.texts().isEmpty());
        QCOMPARE(frmMain->document().form().caption, QStringLiteral("Other"));
        QCOMPARE(frmMain->document().form().fontSize, 0);
    }

    void okWithoutChangeClearsSaved_data() { addKindRows(); }

    // Pressing Ok counts as an edit even if each value is the same as before: the state text stays
    // equal, yet the document no longer counts as saved. keysOnFocusedButtons relies on this to
    // tell Ok from Cancel.
    void okWithoutChangeClearsSaved()
    {
        QFETCH(Kind, kind);
        prepare(kind);
        const QString before = stateOf(kind);
        const ModalSession session = openProperties(kind, [&] { clickOk(kind); });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(stateOf(kind), before);
        QVERIFY(!frmMain->Saved());
    }

    // A box that is refused keeps the dialog open at that box, with nothing applied; once it
    // is corrected, Ok applies everything as one step.
    void refusedBoxKeepsDialogOpen_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("label width") << Kind::Label << "fldWdt" << "wide" << "'wide' is not a valid integer value.";
        // A blank behind the number is refused, although frameRoundTrip shows that blanks before
        // it are accepted.
        QTest::newRow("form height") << Kind::Form << "fldHgt" << "350 " << "'350 ' is not a valid integer value.";
        QTest::newRow("frame top") << Kind::Frame << "fldTop" << "" << "'' is not a valid integer value.";
        QTest::newRow("field without a name")
            << Kind::Field << "fldCpt" << ""
            << "The field needs a name: the file cannot keep a field without one.";
        // The text holds quotes as well as a comma; the message names the comma.
        QTest::newRow("field name with a comma")
            << Kind::Field << "fldCpt" << "first name, \"x\""
            << "'first name, \"x\"' cannot be a field's name: the file cannot keep a comma in it.";
        // What the file would not give back as it was typed.
        QTest::newRow("field name with a blank at its start")
            << Kind::Field << "fldCpt" << " STREET"
            << "' STREET' cannot be a field's name: the file does not keep blanks at its ends.";
        QTest::newRow("field name with a blank at its end")
            << Kind::Field << "fldCpt" << "STREET "
            << "'STREET ' cannot be a field's name: the file does not keep blanks at its ends.";
        // One byte over the limit: each x takes one byte in UTF-8, so 901 characters make 901
        // bytes.
        QTest::newRow("label caption too long")
            << Kind::Label << "fldCpt" << QString(901, QLatin1Char('x'))
            << "The caption is too long: a mask keeps at most 900 bytes of it, and this one has 901.";
        // The limit counts bytes, not characters: 451 times é at two bytes each is 902, although
        // the caption is only about half the limit in characters.
        QTest::newRow("frame caption too long in UTF-8")
            << Kind::Frame << "fldCpt" << QString(451, QChar(0xE9))
            << "The caption is too long: a mask keeps at most 900 bytes of it, and this one has 902.";
        // U+D83D is the first half of a surrogate pair. The x behind it is not a second half, so
        // the text has no valid UTF-8 form.
        QTest::newRow("label caption with half a character")
            << Kind::Label << "fldCpt" << QString(QChar(0xD83D)) + QStringLiteral("x")
            << "The caption holds an incomplete character (U+D83D), which no file can keep.";
        // -5 is a valid integer, so it passes the conversion and is stopped by the range check,
        // which has a message of its own. An item's position may be negative, as fieldRoundTrip
        // shows.
        QTest::newRow("form height below the header's least")
            << Kind::Form << "fldHgt" << "-5" << "The form's height must be at least 2 pixels: a mask cannot keep -5.";
        QTest::newRow("form width below the header's least")
            << Kind::Form << "fldWdt" << "1" << "The form's width must be at least 2 pixels: a mask cannot keep 1.";
        QTest::newRow("form font without a name") << Kind::Form << "fldFnt" << "" << "The font needs a name.";
        QTest::newRow("form font with a comma")
            << Kind::Form << "fldFnt" << "Arial, Bold"
            << "'Arial, Bold' cannot be a font's name: the file cannot keep a comma in it.";
        QTest::newRow("form font size not a number")
            << Kind::Form << "fldFsz" << "8pt" << "'8pt' is not a valid integer value.";
        // This row and the next one lie one step outside either end of the range 1 to 500.
        QTest::newRow("form font size 0")
            << Kind::Form << "fldFsz" << "0" << "The font's size must be 1 to 500 points: 0 cannot be shown.";
        QTest::newRow("form font size beyond what is drawn")
            << Kind::Form << "fldFsz" << "501" << "The font's size must be 1 to 500 points: 501 cannot be shown.";
        QTest::newRow("form caption too long")
            << Kind::Form << "fldCpt" << QString(1000, QLatin1Char('C'))
            << "The caption is too long: a mask keeps at most 900 bytes of it, and this one has 1000.";
    }

    // A one-line box does not take a line break or another control character, typed or
    // pasted: each becomes a blank (CR LF one blank).
    void captionBoxesTakeOneLine_data() { addKindRows(); }

    void captionBoxesTakeOneLine()
    {
        QFETCH(Kind, kind);
        prepare(kind);
        auto *box = control<QLineEdit>(kind, "fldCpt");
        QString pasted;
        // The session's result is not kept; the pasted text and the stored caption show whether
        // the steps worked.
        RunModal(dialogOf(kind), [] { frmMain->tbtnPropertiesClick(); }, [&] {
            // Four cases in one text: CR LF becomes a single blank, a lone LF one blank, the tab
            // stays, and the control character at the end becomes a blank. The box must then hold
            // "First Second third", a tab, and "fourth" with one blank behind it.
            QGuiApplication::clipboard()->setText(QStringLiteral("First\r\nSecond\nthird\tfourth") + QChar(0x1A));
            box->setFocus();
            // Selecting everything first makes the paste replace the prepared caption instead of
            // adding to it.
            box->selectAll();
            box->paste();
            pasted = box->text();
            // Enter must not put a line break into the box. The "!" typed next also gives the text
            // an ending that is not a blank; a field's name with a blank at its end would be
            // refused by Ok.
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, QStringLiteral("!"));
            clickOk(kind);
        });
        // A tab stands in a caption as it is.
        QCOMPARE(pasted, QStringLiteral("First Second third\tfourth "));
        // The form's caption is stored with the document, the other three kinds keep theirs in the
        // selected item.
        const QString stored = kind == Kind::Form ? frmMain->document().form().caption : ValuesOf(ActiveCtl()).text;
        QCOMPARE(stored, QStringLiteral("First Second third\tfourth !"));
    }

    void refusedBoxKeepsDialogOpen()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        prepare(kind);
        const QString before = stateOf(kind);
        QDialog *dialog = dialogOf(kind);
        auto *refused = control<QLineEdit>(kind, box.toLatin1().constData());
        bool openAfterError = false, focused = false, selected = false;
        QString stateWhileOpen;
        const ModalSession session = openProperties(kind, [&] {
            // Every other box changed too: none of it may be applied.
            for (QLineEdit *other : boxesOf(kind))
                if (other != refused)
                    other->setText(other == control<QLineEdit>(kind, "fldCpt") ? QStringLiteral("Changed")
                                                                               : QStringLiteral("44"));
            // Set after the loop, which skipped this box. The others hold values that are valid
            // for them, "44" or "Changed", so the one message must come from this box.
            refused->setText(text);
            // The message is answered by m_prompt within this call, so the lines below already see
            // the dialog as it is after the error.
            clickOk(kind);
            openAfterError = dialog->isVisible();
            focused = dialog->focusWidget() == refused;
            // The refused text must be selected so that typing replaces it. For the rows with an
            // empty text both sides are empty.
            selected = refused->selectedText() == text;
            stateWhileOpen = stateOf(kind);
            // "60" is valid in each of the other boxes used here, including the font name, which
            // takes any text without a comma.
            refused->setText(box == QLatin1String("fldCpt") ? QStringLiteral("CITY") : QStringLiteral("60"));
            clickOk(kind);
        });
        QVERIFY(session.shown);
        QVERIFY(openAfterError);
        QVERIFY(focused);
        QVERIFY(selected);
        QCOMPARE(stateWhileOpen, before);
        // Exactly one message for two clicks on Ok: the first attempt reports one box and the
        // corrected one reports nothing.
        QCOMPARE(m_prompt.texts(), QStringList{message});
        QCOMPARE(m_prompt.captions(), QStringList({"KVF Editor"}));
        // The corrected Ok closed the dialog and applied every box.
        QVERIFY(!session.leftOpen);
        QVERIFY(stateOf(kind) != before);
        QVERIFY(!frmMain->Saved());
        // One undo must lead back to the state before the dialog, so the refused attempt may not
        // have left a step of its own and the corrected one may have left only one.
        frmMain->tbtnUndoClick();
        QCOMPARE(stateOf(kind), before);
    }

    void numberForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        // The table gives a value only for texts that count as numbers; a row without one must be
        // refused. The 0 passed on for such a row only fills the column, as the test does not
        // compare it.
        for (const numberforms::Row &row : numberforms::kRows) {
            // Positions the surface can hold; the extremes are the conversion's own business.
            if (row.value && std::abs(*row.value) > 100000)
                continue;
            QTest::newRow(row.name) << QString::fromLatin1(row.text) << row.value.has_value() << row.value.value_or(0);
        }
    }

    void numberForms()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        QWidget *label = prepare(Kind::Label);
        // Only the left box is changed; the others keep the valid numbers the dialog filled in, so
        // the result depends on this text alone.
        const ModalSession session = openProperties(Kind::Label, [&] {
            frmPropLabel->fldLft->setText(text);
            clickOk(Kind::Label);
        });
        if (accepted) {
            QVERIFY(!session.leftOpen);
            QVERIFY2(m_prompt.texts().isEmpty(), qPrintable(m_prompt.texts().join(QLatin1Char('|'))));
            QCOMPARE(ValuesOf(label).geometry.left, value);
            QVERIFY(!frmMain->Saved());
        } else {
            QVERIFY(session.leftOpen); // the dialog stayed open at the box
            QCOMPARE(m_prompt.texts(), QStringList(QStringLiteral("'%1' is not a valid integer value.").arg(text)));
            // 12 is the left position that prepare gave the label. A refused text must leave it
            // alone, and the document must still count as saved.
            QCOMPARE(ValuesOf(label).geometry.left, 12);
            QVERIFY(frmMain->Saved());
        }
    }

    // Each kind gets two rows, one for each way of leaving without Ok: the Cancel button and
    // closing the window.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("closeButton");
        for (Kind kind : {Kind::Form, Kind::Label, Kind::Field, Kind::Frame}) {
            QTest::addRow("%s/Cancel", kKindNames[static_cast<int>(kind)]) << kind << false;
            QTest::addRow("%s/close button", kKindNames[static_cast<int>(kind)]) << kind << true;
        }
    }

    void cancelChangesNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, closeButton);
        prepare(kind);
        const QString before = stateOf(kind);
        QDialog *dialog = dialogOf(kind);
        QStringList filled;
        // Changes each kind of input the dialog has. The check box is flipped because its start
        // value differs from case to case, and rdiLeft is a real change because the prepared label
        // is right-aligned.
        const auto typeEverywhere = [&] {
            for (QLineEdit *box : boxesOf(kind))
                box->setText(QStringLiteral("33"));
            for (QCheckBox *check : dialog->findChildren<QCheckBox *>())
                check->setChecked(!check->isChecked());
            if (auto *left = dialog->findChild<QRadioButton *>(QStringLiteral("rdiLeft")))
                left->setChecked(true);
        };
        // Not const, because the same variable takes the result of the second opening below.
        ModalSession session = openProperties(kind, [&] {
            typeEverywhere();
            if (closeButton)
                dialog->close();
            else
                QTest::mouseClick(control<QPushButton>(kind, "cmdCancel"), Qt::LeftButton);
        });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        QCOMPARE(stateOf(kind), before);
        QVERIFY(frmMain->Saved());
        // What was typed before the Cancel never comes back.
        session = openProperties(kind, [&] {
            for (QLineEdit *box : boxesOf(kind))
                filled << box->text();
        });
        QVERIFY(session.leftOpen);
        QVERIFY(!filled.contains(QStringLiteral("33")));
    }

    void keysInBoxesDoNotClose_data() { addKindRows(); }

    void keysInBoxesDoNotClose()
    {
        QFETCH(Kind, kind);
        prepare(kind);
        QDialog *dialog = dialogOf(kind);
        auto *box = control<QLineEdit>(kind, "fldCpt");
        bool openAfterEnter = false, openAfterEscape = false;
        const ModalSession session = openProperties(kind, [&] {
            box->setFocus();
            // Return and the keypad's Enter are different key codes and both are tried. In a plain
            // QDialog, Enter would press a default button and Escape would reject the dialog; here
            // neither may happen while a text box has the focus.
            QTest::keyClick(box, Qt::Key_Return);
            openAfterEnter = dialog->isVisible();
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            openAfterEnter = openAfterEnter && dialog->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
            openAfterEscape = dialog->isVisible();
        });
        QVERIFY(session.shown);
        QVERIFY(openAfterEnter);
        QVERIFY(openAfterEscape);
        QVERIFY2(session.leftOpen, "only the session closed the dialog");
        QVERIFY(frmMain->Saved());
    }

    void keysOnFocusedButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // Tells which button really acted: Ok clears the saved mark even without a change, Cancel
        // keeps it. A dialog that merely closed would not show the difference.
        QTest::addColumn<bool>("savedAfter");
        QTest::newRow("Enter on Ok") << "cmdOk" << int(Qt::Key_Return) << false;
        QTest::newRow("Space on Ok") << "cmdOk" << int(Qt::Key_Space) << false;
        QTest::newRow("Enter on Cancel") << "cmdCancel" << int(Qt::Key_Return) << true;
        QTest::newRow("Space on Cancel") << "cmdCancel" << int(Qt::Key_Space) << true;
    }

    void keysOnFocusedButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, savedAfter);
        prepare(Kind::Field);
        auto *target = frmPropEdit->findChild<QPushButton *>(button);
        const ModalSession session = openProperties(Kind::Field, [&] {
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
        });
        // Keyboard focus belongs to the active window, so the tests that depend on focus also ask
        // that the dialog became active.
        QVERIFY(session.active);
        QVERIFY(!session.leftOpen);
        QCOMPARE(frmMain->Saved(), savedAfter);
    }

    void enterOnCheckBoxKeepsIt()
    {
        // prepare creates this field as read-only, so the box starts ticked. Enter must neither
        // flip it nor close the dialog; the flags start at false so that a session that did not
        // run fails.
        auto *field = dynamic_cast<TEdit *>(prepare(Kind::Field));
        bool open = false, ticked = false;
        const ModalSession session = openProperties(Kind::Field, [&] {
            frmPropEdit->chkReadOnly->setFocus();
            QTest::keyClick(frmPropEdit->chkReadOnly, Qt::Key_Return);
            open = frmPropEdit->isVisible();
            ticked = frmPropEdit->chkReadOnly->isChecked();
        });
        QVERIFY(session.leftOpen);
        QVERIFY(open);
        QVERIFY(ticked);
        QVERIFY(ValuesOf(field).readOnly);
        QCOMPARE(field->Color(), clr::Silver());
    }

    void tabOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("form") << Kind::Form
                              << QStringList{"fldWdt", "fldHgt", "fldFnt", "fldFsz", "fldCpt", "cmdOk", "cmdCancel"};
        // Of the three radio buttons only the checked one is listed, as Tab stops once in the
        // group.
        QTest::newRow("label") << Kind::Label
                               << QStringList{"fldLft", "fldTop", "fldWdt", "fldHgt", "fldCpt", "rdiRight", "cmdOk",
                                              "cmdCancel"};
        QTest::newRow("field") << Kind::Field
                               << QStringList{"fldLft", "fldTop", "fldWdt", "fldHgt", "chkReadOnly", "fldCpt",
                                              "cmdOk", "cmdCancel"};
        // The frame dialog starts at the width box and reaches left and top only after the two
        // buttons, so its order differs from the places on screen.
        QTest::newRow("frame") << Kind::Frame
                               << QStringList{"fldWdt", "fldHgt", "fldCpt", "cmdOk", "cmdCancel", "fldLft", "fldTop"};
    }

    // Tab from the first control visits every control once, in order, and comes back; Shift+Tab
    // goes the other way. The alignment group is one stop, entered at its checked button (the
    // label is right-aligned).
    void tabOrder()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, order);
        prepare(kind);
        QDialog *dialog = dialogOf(kind);
        QStringList forward, backward;
        // Notes the focused control before each key press and makes one round more than there are
        // controls. For the form's 7 controls that gives 8 names, the last of which must be the
        // first control again. The key goes to whichever control has the focus at that moment.
        const auto walk = [dialog](int steps, Qt::Key key, QStringList &visited) {
            for (int i = 0; i <= steps; ++i) {
                visited << FocusName(dialog);
                QTest::keyClick(dialog->focusWidget(), key);
            }
        };
        const ModalSession session = openProperties(kind, [&] {
            dialog->findChild<QWidget *>(order.first())->setFocus();
            walk(order.size(), Qt::Key_Tab, forward);
            // The forward walk pressed Tab once after its last note and ended on the second
            // control, so the start has to be set again.
            dialog->findChild<QWidget *>(order.first())->setFocus();
            walk(order.size(), Qt::Key_Backtab, backward);
        });
        QVERIFY(session.active);
        QCOMPARE(forward, order + QStringList(order.first()));
        // For an order a, b, c the way back reads a, c, b, a: the reversed list ends with the
        // first control, and the start is put in front of it.
        QStringList reversed(order.crbegin(), order.crend());
        reversed.prepend(order.first());
        QCOMPARE(backward, reversed);
    }

    // A fresh dialog opens on the first control in the tab order, later on the control that
    // had the focus when it last closed.
    void focusOnOpening_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("other");
        QTest::newRow("form") << Kind::Form << "fldWdt" << "fldCpt";
        QTest::newRow("label") << Kind::Label << "fldLft" << "rdiRight";
        QTest::newRow("field") << Kind::Field << "fldLft" << "chkReadOnly";
        QTest::newRow("frame") << Kind::Frame << "fldWdt" << "fldTop";
    }

    void focusOnOpening()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, first);
        QFETCH(QString, other);
        prepare(kind);
        // A fresh dialog takes over its global reference; the program's own goes back after.
        const auto globals = std::make_tuple(frmPropForm, frmPropLabel, frmPropEdit, frmPropFrame);
        // Held through the common base, so one variable serves all four kinds. frmMain is passed
        // to the constructor, but the dialog is deleted below, long before the main window goes.
        std::unique_ptr<TModalDialog> fresh;
        switch (kind) {
        case Kind::Form:
            fresh = std::make_unique<TfrmPropForm>(frmMain);
            break;
        case Kind::Label:
            fresh = std::make_unique<TfrmPropLabel>(frmMain);
            break;
        case Kind::Field:
            fresh = std::make_unique<TfrmPropEdit>(frmMain);
            break;
        case Kind::Frame:
            fresh = std::make_unique<TfrmPropFrame>(frmMain);
            break;
        }
        TModalDialog *dialog = fresh.get();
        QString firstFocus, secondFocus;
        // Moves the focus to another control and closes the dialog itself, so that the second
        // opening has a place to return to.
        ModalSession session = RunModal(dialog, [&] { dialog->ShowModal(); }, [&] {
            firstFocus = FocusName(dialog);
            dialog->findChild<QWidget *>(other)->setFocus();
            dialog->close();
        });
        QVERIFY(session.active);
        // The same object is shown again, since the remembered focus belongs to the dialog; the
        // lambda only reads it and leaves the closing to the session.
        session = RunModal(dialog, [&] { dialog->ShowModal(); }, [&] { secondFocus = FocusName(dialog); });
        // The temporary dialog is destroyed first and the pointers are put back after it, so
        // nothing its destructor does to them can last. The names are compared only then, because
        // a failed comparison returns at once.
        fresh.reset();
        std::tie(frmPropForm, frmPropLabel, frmPropEdit, frmPropFrame) = globals;
        QCOMPARE(firstFocus, first);
        QCOMPARE(secondFocus, other);
    }

    // The second way to the form dialog, without the Properties button. After init the surface has
    // no items, so the press at 200,150 falls on bare ground inside the 400 by 300 form.
    void rightPressOnBareSurfaceOpensFormDialog()
    {
        frmMain->MarkSaved();
        // Starts with a text that cannot be right, because the expected file name is empty and an
        // unread variable would otherwise pass.
        QString fileName = QStringLiteral("unset"), width, height, caption;
        const ModalSession session = RunModal(frmPropForm,
                                              [] { CtlMouseDown(frmMain->Surface, Qt::RightButton, 200, 150); },
                                              [&] {
                                                  fileName = frmPropForm->lblFileName->text();
                                                  width = frmPropForm->fldWdt->text();
                                                  height = frmPropForm->fldHgt->text();
                                                  caption = frmPropForm->fldCpt->text();
                                                  QTest::mouseClick(frmPropForm->cmdCancel, Qt::LeftButton);
                                              });
        QVERIFY(session.shown);
        QVERIFY(!session.leftOpen);
        // A new document has no file yet, so the label is empty, while the size boxes show the
        // main window's current values.
        QCOMPARE(fileName, QString());
        QCOMPARE(width, QString::number(frmMain->Width()));
        QCOMPARE(height, QString::number(frmMain->Height()));
        QCOMPARE(caption, QStringLiteral("New KVF"));
        QVERIFY(frmMain->Saved());
    }
};

// The class stands in a source file and uses Q_OBJECT, so the generated moc code has to be
// included below, after the class is complete.
KVF_TEST_MAIN(TestPropDialogs)
#include "tst_propdialogs.moc"
