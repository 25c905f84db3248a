// The program's own dialogs as a person sees them, in whatever font the desktop gives for
// "MS Sans Serif": drawn in the classic style of the surface items, every caption whole, no
// caption touching the box it names, no two controls overlapping, every control inside its
// parent. The rules run once in the font of this machine and once more, in a child run, with
// a wider font standing in for "MS Sans Serif".
#include "AppWindows.h"
#include "ClassicStyle.h"
#include "DialogLayout.h"
#include "testenv.h"
#include "testsupport.h"
#include "u_About.h"
#include "u_Notes.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropLabel.h"
#include "u_Settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

using DialogGetter = TModalDialog *(*)();
Q_DECLARE_METATYPE(DialogGetter)

namespace {

// Set in the child run: the family that stands in for "MS Sans Serif" there.
const char *const kFontVariable = "KVF_TEST_DIALOG_FONT";
const char *const kWiderFont = "DejaVu Sans Mono";

// Less air than this between a caption and its neighbour reads as touching.
constexpr int kMinCaptionGap = 4;

// The controls of the design: named ones (Qt's own inner widgets are not) that are shown.
QList<QWidget *> controlsIn(const QWidget *parent)
{
    QList<QWidget *> controls;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !child->isHidden())
            controls << child;
    }
    return controls;
}

QString describe(const QWidget *w)
{
    QString text;
    QDebug(&text).nospace() << w->objectName() << ' ' << w->geometry();
    return text;
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Where the control draws its caption and what that caption is; nothing when it has none.
std::optional<std::pair<QRect, QString>> captionArea(QWidget *w)
{
    if (auto *elided = qobject_cast<TElidedLabel *>(w))
        return std::make_pair(elided->contentsRect(), elided->ShownText());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty())
            return std::nullopt; // a picture
        return std::make_pair(label->contentsRect(), label->text());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        return std::make_pair(button->style()->subElementRect(element, &option, button),
                              withoutMnemonic(button->text()));
    }
    return std::nullopt;
}

QStyleOptionGroupBox groupOption(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return option;
}

// The rules over parent's controls and, in turn, over theirs.
void checkControls(QWidget *parent, QStringList &faults)
{
    const QList<QWidget *> controls = controlsIn(parent);
    // A group box's controls stay inside its frame, below its caption.
    const QRect area = qobject_cast<QGroupBox *>(parent) ? parent->contentsRect() : parent->rect();
    for (QWidget *w : controls) {
        if (ClassicStyle() && w->style() != ClassicStyle())
            faults << describe(w) + QStringLiteral(" is not drawn in the classic style");
        if (!area.contains(w->geometry()))
            faults << describe(w) + QStringLiteral(" leaves its parent's area %1,%2 %3x%4")
                                        .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        if (const auto caption = captionArea(w)) {
            const QFontMetrics metrics(w->font());
            const int needed = metrics.horizontalAdvance(caption->second);
            if (needed > caption->first.width() || metrics.height() > caption->first.height())
                faults << describe(w) + QStringLiteral(" cuts its caption \"%1\" (%2x%3 in %4x%5)")
                                            .arg(caption->second).arg(needed).arg(metrics.height())
                                            .arg(caption->first.width()).arg(caption->first.height());
        }
        if (auto *box = qobject_cast<QGroupBox *>(w)) {
            const QStyleOptionGroupBox option = groupOption(box);
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            if (!box->rect().contains(title))
                faults << describe(w) + QStringLiteral(" cuts its title");
        }
        checkControls(w, faults);
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = 0; j < controls.size(); ++j) {
            if (i == j)
                continue;
            const QRect a = controls.at(i)->geometry(), b = controls.at(j)->geometry();
            if (b.contains(a)) {
                // Inside a bevel means inside its line.
                auto *frame = qobject_cast<QFrame *>(controls.at(j));
                if (frame && frame->frameShape() != QFrame::NoFrame &&
                    !frame->contentsRect().translated(b.topLeft()).contains(a))
                    faults << describe(controls.at(i)) + QStringLiteral(" stands on the line of ") +
                                  describe(controls.at(j));
                continue;
            }
            if (a.contains(b))
                continue;
            if (a.intersects(b)) {
                if (i < j)
                    faults << describe(controls.at(i)) + QStringLiteral(" overlaps ") + describe(controls.at(j));
                continue;
            }
            if (captionArea(controls.at(i)) && qobject_cast<QLabel *>(controls.at(i)) &&
                a.adjusted(-kMinCaptionGap, 0, kMinCaptionGap, 0).intersects(b))
                faults << describe(controls.at(i)) + QStringLiteral(" touches ") + describe(controls.at(j));
        }
    }
}

// Shows dialog for real and checks the rules while it is up.
QStringList faultsOf(TModalDialog *dialog)
{
    QStringList faults;
    const ModalSession session = RunModal(dialog, [&] { dialog->ShowModal(); }, [&] {
        if (ClassicStyle() && dialog->style() != ClassicStyle())
            faults << QStringLiteral("the dialog is not drawn in the classic style");
        checkControls(dialog, faults);
    });
    if (!session.shown)
        faults << QStringLiteral("the dialog did not show");
    return faults;
}

// Lists every fault on its own line; the failure message alone would cut a long list short.
bool noFaults(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    return faults.isEmpty();
}

} // namespace

class TestDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(ShowTestForms()); }
    void cleanup() { DestroyTestForms(); }

    void rulesHold_data()
    {
        QTest::addColumn<DialogGetter>("dialog");
        QTest::newRow("about") << DialogGetter([]() -> TModalDialog * { return frmAbout; });
        QTest::newRow("settings") << DialogGetter([]() -> TModalDialog * { return frmSettings; });
        QTest::newRow("notes") << DialogGetter([]() -> TModalDialog * { return frmNotes; });
        QTest::newRow("form") << DialogGetter([]() -> TModalDialog * { return frmPropForm; });
        QTest::newRow("label") << DialogGetter([]() -> TModalDialog * { return frmPropLabel; });
        QTest::newRow("field") << DialogGetter([]() -> TModalDialog * { return frmPropEdit; });
        QTest::newRow("frame") << DialogGetter([]() -> TModalDialog * { return frmPropFrame; });
    }

    void rulesHold()
    {
        QFETCH(DialogGetter, dialog);
        if (qEnvironmentVariableIsSet(kFontVariable))
            QCOMPARE(QFontInfo(dialog()->font()).family(), qEnvironmentVariable(kFontVariable));
        const QStringList faults = faultsOf(dialog());
        QVERIFY2(noFaults(faults), "the faults are listed above");
    }

    // The group boxes' captions sit on their frame lines, as on the design surface.
    void captionsOnTheFrameLine()
    {
        QVERIFY(ClassicStyle());
        for (QGroupBox *box : {frmPropLabel->GroupBox1, frmSettings->GroupBox1, frmSettings->GroupBox2}) {
            const QStyleOptionGroupBox option = groupOption(box);
            QStyle *style = box->style();
            const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
            QVERIFY2(frame.top() > title.top() && frame.top() < title.bottom(), qPrintable(box->objectName()));
        }
    }

    // A file name longer than the dialog is shortened in the middle, whole in its tool tip,
    // and the label stays inside the bevel.
    void longFileNameShortened()
    {
        DestroyTestForms();
        const QString folder = QDir::temp().filePath(QStringLiteral("kvf-layout-") + QString(120, QLatin1Char('d')));
        const QString path = folder + QStringLiteral("/customer-address.kvf");
        writeFile(path, contentOf(fixture(QStringLiteral("example.kvf"))));
        QVERIFY(ShowTestForms(TestFormOptions({path})));
        QStringList faults;
        QString shown, tip;
        RunModal(frmPropForm, [&] { frmPropForm->ShowModal(); }, [&] {
            checkControls(frmPropForm, faults);
            auto *label = qobject_cast<TElidedLabel *>(frmPropForm->lblFileName);
            QVERIFY(label);
            shown = label->ShownText();
        });
        QDir(folder).removeRecursively();
        QVERIFY2(noFaults(faults), "the faults are listed above");
        QCOMPARE(frmPropForm->lblFileName->text(), path);
        QVERIFY2(shown.size() < path.size() && shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.endsWith(QStringLiteral(".kvf")));
        QVERIFY(shown.startsWith(QStringLiteral("/")));
        QVERIFY(frmPropForm->lblFileName->geometry().right() <= frmPropForm->fldCpt->geometry().right());
    }

    // The rules once more, with a wider font standing in for "MS Sans Serif".
    void rulesHoldInAWiderFont()
    {
        if (qEnvironmentVariableIsSet(kFontVariable))
            QSKIP("this is the child run");
        if (!QFontDatabase::hasFamily(QString::fromLatin1(kWiderFont)))
            QSKIP("no wider font on this machine");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kFontVariable), QString::fromLatin1(kWiderFont));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("rulesHold"), QStringLiteral("longFileNameShortened")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestDialogLayout::rulesHold(label)"), output.constData());
    }
};

int main(int argc, char **argv)
{
    testenv::isolate();
    int rc;
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        QApplication app(argc, argv);
        if (qEnvironmentVariableIsSet(kFontVariable))
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), qEnvironmentVariable(kFontVariable));
        TestDialogLayout tc;
        QTEST_SET_MAIN_SOURCE_PATH
        rc = QTest::qExec(&tc, argc, argv);
    }
    testenv::cleanup();
    return rc;
}

#include "tst_dialoglayout.moc"
