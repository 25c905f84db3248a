// What a screen reader finds, read through Qt's accessibility interfaces: the surface and each
// item with a name and a role, the focus on the current item as it changes, the toolbar
// buttons named, and each box of a dialog named by its caption. (tests/script_atspi.sh reads
// the same through a real AT-SPI client.)
#include "AppWindows.h"
#include "CheckMaskWindow.h"
#include "Controls.h"
#include "Surface.h"
#include "SurfaceAccessible.h"
#include "ToolWindow.h"
#include "u_Main.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropLabel.h"
#include "u_Notes.h"
#include "u_Settings.h"
#include "testenv.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>

namespace {

QString nameOf(QAccessibleInterface *interface)
{
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The windows the application lists, by their objects.
QObjectList applicationWindows()
{
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QObjectList windows;
    for (int i = 0; i < application->childCount(); ++i)
        windows << application->child(i)->object();
    return windows;
}

// Every interface below root, depth first.
void collect(QAccessibleInterface *root, QList<QAccessibleInterface *> &found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *child = root->child(i)) {
            found << child;
            collect(child, found);
        }
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ShowTestForms());
        // Back to front: the frame, then what stands in it.
        AddFrame(6, 6, 300, 150, QStringLiteral("&Address"));
        AddLabel(18, 30, 74, 20, 0, QStringLiteral("Street && no."));
        AddEdit(100, 30, 150, 20, QStringLiteral("STREET"), false);
        AddLabel(18, 61, 74, 20, 0, QStringLiteral("City"));
        frmMain->selection().clear();
    }
    void cleanup() { DestroyTestForms(); }

    void itemNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("label") << int(ItemKind::Label) << "&Name:" << "Label \"Name:\" at 5, -3";
        QTest::newRow("label without text") << int(ItemKind::Label) << "" << "Label at 5, -3";
        QTest::newRow("ampersands") << int(ItemKind::Label) << "A && B &&& C" << "Label \"A & B & C\" at 5, -3";
        QTest::newRow("field") << int(ItemKind::Field) << "ZIP_CODE" << "Field ZIP_CODE at 5, -3";
        QTest::newRow("frame") << int(ItemKind::Frame) << "&Address" << "Frame \"Address\" at 5, -3";
        QTest::newRow("frame without caption") << int(ItemKind::Frame) << "" << "Frame at 5, -3";
    }
    void itemNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, name);
        ItemValues item;
        item.kind = ItemKind(kind);
        item.text = text;
        item.geometry = {10, -6, 40, 20};
        QCOMPARE(AccessibleItemName(item), name);
    }

    void surfaceAndItemsHaveNamesAndRoles()
    {
        QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(frmMain->Surface);
        QVERIFY(surface);
        QCOMPARE(nameOf(surface), QStringLiteral("Mask \"New KVF\""));
        QCOMPARE(surface->role(), QAccessible::Canvas);
        // The items in the file's order, and nothing else (no pads, no unnamed controls).
        const QList<QPair<QString, QAccessible::Role>> expected{
            {"Frame \"Address\" at 3, 3", QAccessible::Grouping},
            {"Label \"Street & no.\" at 9, 15", QAccessible::StaticText},
            {"Field STREET at 50, 15", QAccessible::EditableText},
            {"Label \"City\" at 9, 30", QAccessible::StaticText},
        };
        QCOMPARE(surface->childCount(), int(expected.size()));
        for (int i = 0; i < surface->childCount(); ++i) {
            QAccessibleInterface *item = surface->child(i);
            QVERIFY(item && item->isValid());
            QCOMPARE(nameOf(item), expected[i].first);
            QCOMPARE(item->role(), expected[i].second);
            QCOMPARE(surface->indexOfChild(item), i);
            QCOMPARE(item->parent(), surface);
            const QRect shown = frmMain->Surface->widgetOf(frmMain->document().order().at(i))->geometry();
            QCOMPARE(item->rect(), QRect(frmMain->Surface->mapToGlobal(shown.topLeft()), shown.size()));
        }
        QCOMPARE(surface->child(2)->text(QAccessible::Value), QStringLiteral("STREET"));
        // A point on the field finds the field, in front of the frame it stands in.
        const QPoint onField = surface->child(2)->rect().center();
        QCOMPARE(surface->childAt(onField.x(), onField.y()), surface->child(2));

        // The window's tree leads to the surface.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(frmMain);
        bool found = false;
        for (int i = 0; i < window->childCount(); ++i)
            found = found || window->child(i) == surface;
        QVERIFY(found);

        // Names follow the document: an edit, a new caption of the form.
        frmMain->EditItem(frmMain->document().order().at(2),
                          [] {
                              ItemValues field = frmMain->document().item(frmMain->document().order().at(2));
                              field.text = QStringLiteral("CITY");
                              field.geometry.left = 120;
                              return field;
                          }());
        QCOMPARE(nameOf(surface->child(2)), QStringLiteral("Field CITY at 60, 15"));
        ChangeForm([](FormValues &form) { form.caption = QStringLiteral("Address"); });
        QCOMPARE(nameOf(surface), QStringLiteral("Mask \"Address\""));
    }

    // Walking the items with Tab moves the focus a screen reader reads from item to item. (The
    // focus event that tells it so reaches Qt's update handler only while a real assistive tool
    // has activated accessibility, which the offscreen platform cannot do.)
    void currentItemHasTheFocus()
    {
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
        frmMain->Surface->setFocus();
        QTRY_VERIFY(frmMain->Surface->hasFocus());
        QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(frmMain->Surface);
        QCOMPARE(surface->focusChild(), nullptr);
        QStringList walked;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(frmMain->Surface, key);
            QAccessibleInterface *focus = surface->focusChild();
            walked << nameOf(focus);
            QVERIFY(focus && focus->state().focused && focus->state().selected);
            for (int i = 0; i < surface->childCount(); ++i)
                QCOMPARE(surface->child(i)->state().focused, surface->child(i) == focus);
        }
        QCOMPARE(walked, QStringList({"Frame \"Address\" at 3, 3", "Label \"Street & no.\" at 9, 15",
                                      "Frame \"Address\" at 3, 3"}));
    }

    // The toolbar window reads as a tool bar named by its caption, its dividers as separators,
    // and its readout by a name with its numbers in words, in the unit the readout is given.
    void toolbarIsAToolBar()
    {
        QAccessibleInterface *toolbar = QAccessible::queryAccessibleInterface(frmMain->tlbTools);
        QCOMPARE(toolbar->role(), QAccessible::ToolBar);
        QCOMPARE(nameOf(toolbar), QStringLiteral("Brixon KVF Editor"));
        const QList<TToolSeparator *> separators = frmMain->tlbTools->findChildren<TToolSeparator *>();
        QCOMPARE(separators.size(), 3);
        for (TToolSeparator *separator : separators)
            QCOMPARE(QAccessible::queryAccessibleInterface(separator)->role(), QAccessible::Separator);

        QAccessibleInterface *readout = QAccessible::queryAccessibleInterface(frmMain->lblReadout);
        QCOMPARE(readout->role(), QAccessible::StaticText);
        QCOMPARE(nameOf(readout), QStringLiteral("Position and size"));
        QCOMPARE(readout->parent(), toolbar);
        // The main window's readout counts pixels: the form's size with nothing selected (a new
        // form's 400 x 280), the current item's place and size with one (the field at 100, 30,
        // 150 pixels wide).
        QCOMPARE(readout->text(QAccessible::Description), QStringLiteral("Size 400 \u00D7 280 pixels"));
        frmMain->selection().select(frmMain->document().order().at(2));
        QCOMPARE(readout->text(QAccessible::Description), QStringLiteral("Position 100, 30; size 150 \u00D7 20 pixels"));

        // Whatever numbers a readout shows are read as they stand, with its unit.
        TToolWindow window(frmMain, QStringLiteral("Tools"));
        TToolReadout *own = window.AddReadout(QStringLiteral("lblOwn"), QStringLiteral("00000"), QStringLiteral("dialog units"));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(own);
        own->setText(QStringLiteral("108, -24  100 \u00D7 20"));
        QCOMPARE(spoken->text(QAccessible::Description), QStringLiteral("Position 108, -24; size 100 \u00D7 20 dialog units"));
        own->setText(QStringLiteral("400 \u00D7 280 du"));
        QCOMPARE(spoken->text(QAccessible::Description), QStringLiteral("Size 400 \u00D7 280 dialog units"));
        own->setText(QStringLiteral("busy"));
        QCOMPARE(spoken->text(QAccessible::Description), QStringLiteral("busy"));
        QCOMPARE(nameOf(spoken), QStringLiteral("Position and size"));
    }

    void toolbarButtonsHaveNames()
    {
        const QList<TToolButton *> buttons = frmMain->tlbTools->findChildren<TToolButton *>();
        QCOMPARE(buttons.size(), 12);
        QStringList names;
        for (TToolButton *button : buttons) {
            QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(interface->role(), QAccessible::Button);
            names << nameOf(interface);
        }
        QCOMPARE(names, QStringList({"New", "Open", "Save", "Save as", "Undo", "Redo", "Properties", "Notes",
                                     "Add a label", "Add a field", "Add a frame", "Delete"}));
    }

    // A dialog that is closed is no longer among the application's windows; shown again, it is.
    void closedDialogsLeaveTheApplication()
    {
        QVERIFY(applicationWindows().contains(frmMain));
        QVERIFY(!applicationWindows().contains(frmPropLabel));
        frmPropLabel->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmPropLabel));
        QVERIFY(applicationWindows().contains(frmPropLabel));
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(frmPropLabel);
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QCOMPARE(application->child(application->indexOfChild(dialog)), dialog);
        frmPropLabel->hide();
        QVERIFY(!applicationWindows().contains(frmPropLabel));
        QCOMPARE(application->indexOfChild(dialog), -1);
        QVERIFY(applicationWindows().contains(frmMain));
    }

    // A row of the check's list reads an item's caption as the mask shows it, without the marks
    // of its access key, and a field's name as it stands.
    void checkMaskRowsReadAsShown()
    {
        frmMain->ClearKVF();
        AddLabel(20, 20, 60, 20, taLeftJustify, QStringLiteral("&Name"));
        AddEdit(100, 20, 60, 20, QStringLiteral("NAME"), false);
        AddLabel(20, 60, 60, 20, taLeftJustify, QStringLiteral("&N && M"));
        AddEdit(100, 60, 60, 20, QStringLiteral("NAME"), false);
        frmMain->optCheckMaskClick();
        CheckMaskWindow *window = frmMain->findChild<CheckMaskWindow *>();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QTreeWidget *list = window->list();
        QCOMPARE(list->topLevelItemCount(), 2);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        QVERIFY(table && table->tableInterface());
        QStringList read;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            read << nameOf(table->tableInterface()->cellAt(row, 1));
        QCOMPARE(read, (QStringList{"Label \"N & M\"", "Field NAME"}));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Label \"&N && M\""));
        window->close();
    }

    // Every control of every property dialog has a name of its own in its dialog: a caption
    // beside the box it names reads as that box, the alignment's buttons as alignments.
    void dialogControlsHaveDistinctNames()
    {
        for (QWidget *dialog : std::initializer_list<QWidget *>{frmPropLabel, frmPropEdit, frmPropFrame, frmPropForm,
                                                                 frmSettings, frmNotes}) {
            QList<QAccessibleInterface *> found;
            collect(QAccessible::queryAccessibleInterface(dialog), found);
            QSet<QString> names;
            int controls = 0;
            for (QAccessibleInterface *control : found) {
                const QString what = dialog->objectName() + QLatin1Char('.') +
                                     (control->object() ? control->object()->objectName() : QStringLiteral("?"));
                auto *caption = qobject_cast<QLabel *>(control->object());
                if (caption && caption->buddy())
                    continue;
                const QString name = nameOf(control);
                if (name.isEmpty()) {
                    QVERIFY2(!control->state().focusable, qPrintable(what + " takes the focus but has no name"));
                    continue;
                }
                QVERIFY2(!names.contains(name), qPrintable(what + " has the name \"" + name + "\" of another control"));
                names << name;
                ++controls;
            }
            QVERIFY2(controls >= 3, qPrintable(dialog->objectName()));
        }
        QCOMPARE(nameOf(QAccessible::queryAccessibleInterface(frmPropLabel->rdiLeft)), QStringLiteral("Left alignment"));
        QCOMPARE(frmPropLabel->rdiLeft->text(), QStringLiteral("&Left"));
        QCOMPARE(nameOf(QAccessible::queryAccessibleInterface(frmPropLabel->rdiCenter)), QStringLiteral("Center alignment"));
        QCOMPARE(nameOf(QAccessible::queryAccessibleInterface(frmPropLabel->rdiRight)), QStringLiteral("Right alignment"));
        QCOMPARE(nameOf(QAccessible::queryAccessibleInterface(frmNotes->Memo1)), QStringLiteral("Notes"));
    }

    // Every box of the dialogs is read with its caption ("Left", not a bare "26").
    void dialogBoxesAreNamedByTheirCaptions()
    {
        for (QWidget *dialog : std::initializer_list<QWidget *>{frmPropLabel, frmPropEdit, frmPropFrame, frmPropForm, frmSettings}) {
            const QList<QLineEdit *> boxes = dialog->findChildren<QLineEdit *>();
            QVERIFY(!boxes.isEmpty());
            for (QLineEdit *box : boxes) {
                QString caption;
                for (QLabel *label : dialog->findChildren<QLabel *>()) {
                    if (label->buddy() == box)
                        caption = label->text();
                }
                QVERIFY2(!caption.isEmpty(), qPrintable(dialog->objectName() + "." + box->objectName() + " has no caption"));
                QCOMPARE(nameOf(QAccessible::queryAccessibleInterface(box)), caption.remove(QLatin1Char('&')));
            }
        }
        QCOMPARE(nameOf(QAccessible::queryAccessibleInterface(frmPropLabel->fldLft)), QStringLiteral("Left"));
    }
};

KVF_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
