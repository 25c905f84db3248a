// What a screen reader finds, read through Qt's accessibility interfaces: the surface and each
// item with a name and a role, the focus on the current item as it changes, the toolbar
// buttons named, and each box of a dialog named by its caption.
#include "AppWindows.h"
#include "Controls.h"
#include "Surface.h"
#include "SurfaceAccessible.h"
#include "ToolWindow.h"
#include "u_Main.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropLabel.h"
#include "u_Settings.h"
#include "testenv.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace {

QString nameOf(QAccessibleInterface *interface)
{
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<none>");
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
        frmMain->AddFrame(6, 6, 300, 150, QStringLiteral("&Address"));
        frmMain->AddLabel(18, 30, 74, 20, 0, QStringLiteral("Street && no."));
        frmMain->AddEdit(100, 30, 150, 20, QStringLiteral("STREET"), false);
        frmMain->AddLabel(18, 61, 74, 20, 0, QStringLiteral("City"));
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
