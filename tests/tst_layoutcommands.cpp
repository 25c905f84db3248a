// The commands that lay out a form from the menus: Order by position, Select frame contents,
// several items' properties, pictures of the mask and the user's guide.
#include "testenv.h"

#include "AppWindows.h"
#include "CheckMaskWindow.h"
#include "MaskPicture.h"
#include "UserGuide.h"
#include "u_PropItems.h"
#include "testsupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QImage>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

class TestLayoutCommands : public QObject
{
    Q_OBJECT

    ScriptedPrompt m_prompt;
    QTemporaryDir m_dir;

    static QStringList textsInOrder()
    {
        QStringList texts;
        for (ItemId id : frmMain->document().order())
            texts << frmMain->document().item(id).text;
        return texts;
    }
    // How many pixels of a part of a picture differ clearly from the form's background, which
    // its lower right corner shows.
    static int inked(const QImage &image, const QRect &part)
    {
        const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
        int count = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                        std::abs(c.blue() - background.blue()) > 150)
                    ++count;
            }
        return count;
    }
    static void trigger(const char *name)
    {
        frmMain->tmrMainTimer();
        QAction *action = frmMain->Action(QLatin1String(name));
        QVERIFY2(action, name);
        QVERIFY2(action->isEnabled(), name);
        action->trigger();
    }

public slots:
    // The guide's address, as the desktop would be asked to open it.
    void openUrl(const QUrl &url) { opened << url; }
    // Takes no address: the desktop's call of it fails.
    void refuseUrl() {}

public:
    QList<QUrl> opened;

private slots:
    void init()
    {
        m_prompt.clear();
        QVERIFY(ShowTestForms());
    }
    void cleanup() { DestroyTestForms(); }

    // Edit, Order by position: the reading order as one step.
    void orderByPosition()
    {
        AddEdit(60, 40, 60, 20, QStringLiteral("street"), false);
        AddLabel(10, 40, 40, 20, taLeftJustify, QStringLiteral("Street"));
        AddEdit(60, 10, 60, 20, QStringLiteral("name"), false);
        AddLabel(10, 10, 40, 20, taLeftJustify, QStringLiteral("Name"));
        frmMain->history().clear();
        trigger("optOrderByPosition");
        QCOMPARE(textsInOrder(), (QStringList{"Name", "name", "Street", "street"}));
        QCOMPARE(frmMain->history().count(), 1);
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Order by position"));
    }

    // The check window finds the Tab order jumping back and offers Order by position, which mends it.
    void checkOffersOrderByPosition()
    {
        AddEdit(60, 40, 60, 20, QStringLiteral("second"), false);
        AddEdit(60, 10, 60, 20, QStringLiteral("first"), false);
        trigger("optCheckMask");
        auto *window = frmMain->findChild<CheckMaskWindow *>();
        QVERIFY(window);
        QTRY_VERIFY(window->orderButton()->isVisible());
        bool jumps = false;
        for (int i = 0; i < window->list()->topLevelItemCount(); ++i)
            jumps = jumps || window->list()->topLevelItem(i)->text(0) == QStringLiteral("Tab order jumps back");
        QVERIFY(jumps);
        QTest::mouseClick(window->orderButton(), Qt::LeftButton);
        QCOMPARE(textsInOrder(), (QStringList{"first", "second"}));
        QCOMPARE(frmMain->history().undoText(), QStringLiteral("Order by position"));
        // The check follows: no jump, no button.
        QTRY_VERIFY(!window->orderButton()->isVisible());
    }

    // Properties of several items: what they share shows, what differs starts empty with a dash
    // and says so; only what the user changes is given to them all, as one step.
    void severalItemsProperties()
    {
        AddLabel(10, 20, 40, 10, taRightJustify, QStringLiteral("A"));
        AddLabel(50, 20, 60, 10, taRightJustify, QStringLiteral("B"));
        AddLabel(90, 20, 80, 10, taLeftJustify, QStringLiteral("C"));
        const QList<ItemId> labels = frmMain->document().order();
        frmMain->selection().set({labels, labels.at(0)});
        frmMain->history().clear();
        const ModalSession session = RunModal(frmPropItems, [] { frmMain->tbtnPropertiesClick(); }, [] {
            QCOMPARE(frmPropItems->fldLft->text(), QString());
            QCOMPARE(frmPropItems->fldTop->text(), QStringLiteral("20"));
            QCOMPARE(frmPropItems->fldWdt->text(), QString());
            QCOMPARE(frmPropItems->fldHgt->text(), QStringLiteral("10"));
            // The boxes that differ show a dash and say why; the shared ones say nothing.
            for (QLineEdit *differs : {frmPropItems->fldLft, frmPropItems->fldWdt}) {
                QCOMPARE(differs->placeholderText(), QStringLiteral("\u2013"));
                QCOMPARE(differs->toolTip(), QStringLiteral("The selected items differ here"));
            }
            for (QLineEdit *shared : {frmPropItems->fldTop, frmPropItems->fldHgt})
                QCOMPARE(shared->toolTip(), QString());
            QVERIFY(frmPropItems->GroupBox1->isVisible());
            QVERIFY(!frmPropItems->chkReadOnly->isVisible());
            // The alignments differ: no button is set.
            QVERIFY(!frmPropItems->rdiLeft->isChecked() && !frmPropItems->rdiCenter->isChecked() &&
                    !frmPropItems->rdiRight->isChecked());
            frmPropItems->fldTop->setText(QStringLiteral("44"));
            frmPropItems->rdiCenter->setChecked(true);
            QTest::mouseClick(frmPropItems->cmdOk, Qt::LeftButton);
        });
        QVERIFY(session.shown && !session.leftOpen);
        QCOMPARE(frmMain->history().count(), 1);
        const Document &document = frmMain->document();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(document.item(labels[i]).geometry.top, 44);
            QCOMPARE(document.item(labels[i]).alignment, taCenter);
        }
        QCOMPARE(document.item(labels[0]).geometry.left, 10); // left differed and stayed
        QCOMPARE(document.item(labels[2]).geometry.width, 80);
        frmMain->tbtnUndoClick();
        QCOMPARE(document.item(labels[2]).alignment, taLeftJustify);
        QCOMPARE(document.item(labels[1]).geometry.top, 20);
    }

    // A box that is no number is refused with one message; the dialog stays, nothing changes.
    // A box emptied where the items shared a value is no number either.
    void severalItemsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addRow("a word where they differ") << "fldWdt" << "wide" << "'wide' is not a valid integer value.";
        QTest::addRow("a shared value emptied") << "fldTop" << "" << "'' is not a valid integer value.";
        QTest::addRow("a number and more") << "fldHgt" << "12px" << "'12px' is not a valid integer value.";
    }
    void severalItemsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AddLabel(10, 20, 40, 10, taRightJustify, QStringLiteral("A"));
        AddLabel(50, 20, 60, 10, taLeftJustify, QStringLiteral("B"));
        const QList<ItemId> labels = frmMain->document().order();
        frmMain->selection().set({labels, labels.at(0)});
        frmMain->history().clear();
        const ModalSession refused = RunModal(frmPropItems, [] { frmMain->tbtnPropertiesClick(); }, [&] {
            auto *edited = frmPropItems->findChild<QLineEdit *>(box);
            QVERIFY(edited);
            edited->setText(text);
            frmPropItems->rdiCenter->setChecked(true);
            const int before = int(m_prompt.errors().size());
            QTest::mouseClick(frmPropItems->cmdOk, Qt::LeftButton);
            QVERIFY(frmPropItems->isVisible());
            QCOMPARE(m_prompt.errors().mid(before), QStringList{message});
        });
        QVERIFY(refused.shown && refused.leftOpen);
        QCOMPARE(frmMain->history().count(), 0);
        QCOMPARE(frmMain->document().item(labels[0]).geometry, (Geometry{10, 20, 40, 10}));
        QCOMPARE(frmMain->document().item(labels[1]).geometry, (Geometry{50, 20, 60, 10}));
        QCOMPARE(frmMain->document().item(labels[0]).alignment, taRightJustify);
        QCOMPARE(frmMain->document().item(labels[1]).alignment, taLeftJustify);
    }

    // Fields: read-only for all of them, the other values as they are.
    void severalFieldsReadOnly()
    {
        AddEdit(10, 20, 40, 10, QStringLiteral("a"), true);
        AddEdit(60, 40, 40, 10, QStringLiteral("b"), false);
        const QList<ItemId> fields = frmMain->document().order();
        frmMain->selection().set({fields, fields.at(0)});
        RunModal(frmPropItems, [] { frmMain->tbtnPropertiesClick(); }, [] {
            QVERIFY(!frmPropItems->GroupBox1->isVisible());
            QVERIFY(frmPropItems->chkReadOnly->isVisible());
            QCOMPARE(frmPropItems->chkReadOnly->checkState(), Qt::PartiallyChecked);
            frmPropItems->chkReadOnly->setCheckState(Qt::Checked);
            QTest::mouseClick(frmPropItems->cmdOk, Qt::LeftButton);
        });
        QVERIFY(frmMain->document().item(fields[1]).readOnly);
        QCOMPARE(frmMain->document().item(fields[1]).geometry, (Geometry{60, 40, 40, 10}));
        QCOMPARE(frmMain->document().item(fields[0]).text, QStringLiteral("a"));
    }

    // A drag by the same distance on the screen's scale of the zoom lands on the same file values
    // at every zoom; the surface shows the items, pads and raster scaled; zooming changes no value.
    // The raster is off, and no distance is one of its steps, so that no mapping off by a pixel
    // or two is caught back by it.
    void zoomedDrags_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addRow("50 %") << 0.5;
        QTest::addRow("100 %") << 1.0;
        QTest::addRow("200 %") << 2.0;
        QTest::addRow("400 %") << 4.0;
    }
    void zoomedDrags()
    {
        QFETCH(double, zoom);
        frmMain->RasterOn = false;
        AddLabel(40, 40, 60, 20, taLeftJustify, QStringLiteral("Dragged"));
        const ItemId id = frmMain->document().order().constLast();
        const FormValues form = frmMain->document().form();
        frmMain->history().clear();
        frmMain->SetZoom(zoom);
        QCOMPARE(frmMain->Surface->zoom(), zoom);
        QCOMPARE(frmMain->document().form(), form);
        QCOMPARE(frmMain->history().count(), 0);
        QWidget *label = frmMain->Surface->widgetOf(id);
        QCOMPARE(label->geometry(), QRect(qRound(40 * zoom), qRound(40 * zoom), qRound(60 * zoom), qRound(20 * zoom)));
        // 26 pixels of the form right and 14 down, as the zoom shows them.
        const int grip = qRound(5 * zoom);
        CtlMouseDown(label, Qt::LeftButton, grip, grip);
        CtlMouseMove(label, grip + qRound(26 * zoom), grip + qRound(14 * zoom));
        CtlMouseUp(label);
        QCOMPARE(frmMain->document().item(id).geometry, (Geometry{66, 54, 60, 20}));
        QCOMPARE(label->geometry().topLeft(), QPoint(qRound(66 * zoom), qRound(54 * zoom)));
        // The pads stand at the item's sides, at the zoom.
        QCOMPARE(frmMain->shpPad1->geometry(), frmMain->Surface->shownRect(PadPlaces({66, 54, 60, 20})[0]));
        // A pad's drag sizes it by the form's pixels too: 18 wider.
        const QRect pad = frmMain->shpPad2->geometry();
        CtlMouseDown(frmMain->shpPad2, Qt::LeftButton, pad.width() / 2, pad.height() / 2);
        CtlMouseMove(frmMain->shpPad2, pad.width() / 2 + qRound(18 * zoom), pad.height() / 2);
        CtlMouseUp(frmMain->shpPad2);
        QCOMPARE(frmMain->document().item(id).geometry, (Geometry{66, 54, 78, 20}));
        // The form's size stays the file's; the window takes it times the zoom.
        QCOMPARE(frmMain->document().form().width, form.width);
        frmMain->SetZoom(1.0);
        QCOMPARE(frmMain->Surface->zoom(), 1.0);
        QCOMPARE(frmMain->document().item(id).geometry, (Geometry{66, 54, 78, 20}));
    }

    // The window's client area is the form's size times the zoom; the surface fills it below
    // the menu bar. The values stay the file's.
    void zoomedSize_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("shown");
        QTest::addRow("50 %") << 0.5 << QSize(95, 65);
        QTest::addRow("75 %") << 0.75 << QSize(143, 98);
        QTest::addRow("100 %") << 1.0 << QSize(190, 130);
        QTest::addRow("200 %") << 2.0 << QSize(380, 260);
        QTest::addRow("400 %") << 4.0 << QSize(760, 520);
    }
    void zoomedSize()
    {
        QFETCH(double, zoom);
        QFETCH(QSize, shown);
        ChangeForm([](FormValues &form) {
            form.width = 190;
            form.height = 130;
        });
        frmMain->SetZoom(zoom);
        QTRY_COMPARE(frmMain->size(), shown);
        const int menu = frmMain->menuBar()->height();
        QVERIFY(menu > 0);
        QTRY_COMPARE(frmMain->Surface->size(), QSize(shown.width(), shown.height() - menu));
        QCOMPARE(frmMain->Surface->geometry().bottomRight(), QPoint(shown.width() - 1, shown.height() - 1));
        QCOMPARE(frmMain->document().form().width, 190);
        QCOMPARE(frmMain->document().form().height, 130);
    }

    // The zoom is kept in the settings of the window, and comes back with it.
    void zoomIsKept()
    {
        DestroyTestForms();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        trigger("optZoomIn");
        QCOMPARE(frmMain->Surface->zoom(), 1.5);
        DestroyTestForms();
        QVERIFY(ShowTestForms(StoredFormOptions()));
        QCOMPARE(frmMain->Surface->zoom(), 1.5);
        trigger("optActualSize");
        QCOMPARE(frmMain->Surface->zoom(), 1.0);
    }

    // Edit, Select frame contents: the frame and what lies wholly inside it, as one selection
    // that the arrow keys move together.
    void selectFrameContents()
    {
        AddFrame(10, 10, 200, 100, QStringLiteral("Box"));
        AddLabel(20, 30, 40, 20, taLeftJustify, QStringLiteral("In"));
        AddLabel(300, 30, 40, 20, taLeftJustify, QStringLiteral("Out"));
        const QList<ItemId> order = frmMain->document().order();
        frmMain->selection().select(order.at(0));
        QCOMPARE(frmMain->document().item(order.at(0)).kind, ItemKind::Frame);
        trigger("optSelectFrameContents");
        QCOMPARE(frmMain->selection().items(), (QList<ItemId>{order.at(0), order.at(1)}));
        QTest::keyClick(frmMain->Surface, Qt::Key_Right);
        QCOMPARE(frmMain->document().item(order.at(1)).geometry.left, 24);
        QCOMPARE(frmMain->document().item(order.at(2)).geometry.left, 300);
    }

    // File, Export picture: the kind chosen, then the file; an existing file only after a Yes.
    void exportPicture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addRow("PNG") << 0 << "mask.png";
        QTest::addRow("PNG twice the size") << 1 << "mask2.png";
        QTest::addRow("SVG") << 2 << "mask.svg";
    }
    void exportPicture()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        ChangeForm([](FormValues &form) {
            form.width = 300;
            form.height = 200;
        });
        AddLabel(10, 10, 60, 20, taLeftJustify, QStringLiteral("Name"));
        const QString path = m_dir.filePath(name);
        m_prompt.choices << QList<int>{kind};
        m_prompt.files << path;
        trigger("optExportPicture");
        if (kind == 2) {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox().size(), QSize(300, 200));
            QVERIFY(contentOf(path).contains(">Name<"));
        } else {
            const QImage image(path);
            QCOMPARE(image.size(), kind == 1 ? QSize(600, 400) : QSize(300, 200));
            // The label's text where it lies, at the scale; nothing in the empty lower right.
            const int scale = kind == 1 ? 2 : 1;
            QVERIFY(inked(image, QRect(10 * scale, 10 * scale, 60 * scale, 20 * scale)) > 20 * scale * scale);
            QCOMPARE(inked(image, QRect(160 * scale, 100 * scale, 130 * scale, 90 * scale)), 0);
        }
        // Again: the file exists; No leaves it as it is.
        const QByteArray before = contentOf(path);
        AddLabel(100, 100, 60, 20, taLeftJustify, QStringLiteral("More"));
        m_prompt.choices << QList<int>{kind};
        m_prompt.files << path;
        m_prompt.answers << mrNo;
        trigger("optExportPicture");
        QCOMPARE(contentOf(path), before);
        QCOMPARE(m_prompt.questions().constLast(), QStringLiteral("The file %1 exists already. Replace it?").arg(path));
    }

    // Help, User's guide: installed beside the program's folder, or in its build folder, the
    // installed one first; the desktop's browser opens it, and without one the user is told.
    void guide_data()
    {
        QTest::addColumn<QString>("program");     // the program's folder, in a temporary one
        QTest::addColumn<QStringList>("written"); // the guides there
        QTest::addColumn<QString>("expected");    // the guide the browser is given, or none
        QTest::addRow("installed") << "usr/bin" << QStringList{"usr/share/doc/kvfedit/guide/index.html"}
                                   << "usr/share/doc/kvfedit/guide/index.html";
        QTest::addRow("in the build folder") << "build" << QStringList{"build/guide/index.html"}
                                             << "build/guide/index.html";
        QTest::addRow("both") << "usr/bin"
                              << QStringList{"usr/bin/guide/index.html", "usr/share/doc/kvfedit/guide/index.html"}
                              << "usr/share/doc/kvfedit/guide/index.html";
        QTest::addRow("none") << "usr/bin" << QStringList{} << "";
        QTest::addRow("elsewhere") << "usr/bin" << QStringList{"usr/share/doc/guide/index.html", "usr/guide/index.html"}
                                   << "";
        QTest::addRow("a folder, no page") << "build" << QStringList{"build/guide/index.html/readme"} << "";
    }
    void guide()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, written);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString folder = root.filePath(program);
        QVERIFY(QDir().mkpath(folder));
        for (const QString &page : std::as_const(written))
            writeFile(root.filePath(page), "<html></html>");
        QCOMPARE(UserGuidePath(folder), expected.isEmpty() ? QString() : root.filePath(expected));

        opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        OpenUserGuide(frmMain, folder);
        if (expected.isEmpty()) {
            QCOMPARE(opened, QList<QUrl>{});
            QCOMPARE(m_prompt.texts(), QStringList{"The user's guide is not installed with this program."});
        } else {
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(root.filePath(expected))});
            QCOMPARE(m_prompt.texts(), QStringList{});
        }
    }

    // Where the desktop cannot open the guide, the user is told where it is.
    void guideNotOpened()
    {
        QTemporaryDir root;
        const QString page = root.filePath(QStringLiteral("build/guide/index.html"));
        writeFile(page, "<html></html>");
        // A handler that cannot take the address: the desktop reports the guide not opened.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "refuseUrl");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method .*refuseUrl")));
        OpenUserGuide(frmMain, root.filePath(QStringLiteral("build")));
        QCOMPARE(m_prompt.texts(),
                 QStringList{QStringLiteral("The desktop could not open the user's guide. It is the file %1.").arg(page)});
    }

    // The menu's command looks in the program's own folder, and does one of the two.
    void guideFromTheMenu()
    {
        opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        trigger("optGuide");
        QCOMPARE(int(opened.size() + m_prompt.boxes.size()), 1);
        if (!opened.isEmpty())
            QVERIFY(opened.constFirst().toLocalFile().endsWith(QLatin1String("/guide/index.html")));
        else
            QCOMPARE(m_prompt.texts(), QStringList{"The user's guide is not installed with this program."});
    }
};

KVF_TEST_MAIN(TestLayoutCommands)
#include "tst_layoutcommands.moc"
