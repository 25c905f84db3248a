// What the editor accepts comes back. Documents are built at random through the commands a
// user's actions run (adds, the property, form and notes dialogs' Ok, paste, set order, nudges)
// with texts from a hostile alphabet; each is written, read back and compared value by value,
// written again byte for byte, and copied and pasted into an empty document. What the rule of
// what a mask can hold refused never reaches the document.
#include "AppWindows.h"
#include "Errors.h"
#include "MaskRules.h"
#include "kvf/Layout.h"
#include "testenv.h"
#include "testsupport.h"
#include "u_Notes.h"
#include "u_PropEdit.h"
#include "u_PropForm.h"
#include "u_PropFrame.h"
#include "u_PropLabel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

namespace {

// Pieces that have broken readers of files like ours: the format's own punctuation and
// keywords, every kind of line break and control character, scripts beyond Latin, characters
// beyond the 16-bit range, bytes that read as UTF-8 when written in Windows-1252, and length.
const QStringList kPieces = {
    QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("\\"), QStringLiteral(","), QStringLiteral("//"),
    QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t"), QStringLiteral("\r\n"), QStringLiteral("\n"),
    QStringLiteral("\r"), QString(QChar(0x1A)), QString(QChar(0)), QString(QChar(0x2028)), QString(QChar(0x85)),
    QStringLiteral("DIALOG"), QStringLiteral("dialog"), QStringLiteral("FONT"), QStringLiteral("CAPTION"),
    QStringLiteral("BEGIN"), QStringLiteral("END"), QStringLiteral("LTEXT"), QStringLiteral("ctext"),
    QStringLiteral("EDITTEXT"), QStringLiteral("GroupBox"), QStringLiteral("ES_READONLY"),
    QStringLiteral("ID_STATIC"), QStringLiteral("0x1F"), QStringLiteral("-7"), QStringLiteral("Name:"),
    QStringLiteral("&Street"), QStringLiteral("\u00C3\u00A9"), QStringLiteral("\u00E9t\u00E9"),
    QStringLiteral("\u20AC"), QStringLiteral("\u00A0"), QStringLiteral("\u0416\u0438\u0442\u043E"),
    QStringLiteral("\u540D\u524D"), QStringLiteral("\u05E9\u05DD"), QStringLiteral("\U0001F600"),
    QString(QChar(0xD800)), QStringLiteral("x"),
};

// The pieces that fit Windows-1252, so that some documents stay in that encoding.
bool fitsWindows1252(const QString &piece)
{
    return piece.toLatin1() == piece.toUtf8() || piece == QStringLiteral("\u20AC") ||
           piece == QStringLiteral("\u00C3\u00A9") || piece == QStringLiteral("\u00E9t\u00E9") ||
           piece == QStringLiteral("\u00A0");
}

QString describe(const QString &text)
{
    QString shown;
    for (QChar c : text.left(60))
        shown += c.unicode() < 0x20 || c.unicode() > 0x7E ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                           : QString(c);
    return text.size() > 60 ? shown + QStringLiteral("...(%1)").arg(text.size()) : shown;
}

// Everything the file keeps of an item: its kind, text, alignment, read-only mark, and its
// place and size in the file's units (a pixel value halves when written).
QString fileValues(const ItemValues &item)
{
    const Geometry &g = item.geometry;
    return QStringLiteral("%1 [%2] a%3 r%4 %5,%6,%7,%8")
        .arg(int(item.kind))
        .arg(describe(item.text))
        .arg(item.kind == ItemKind::Label ? int(item.alignment) : 0)
        .arg(item.kind == ItemKind::Field && item.readOnly)
        .arg(kvf::ToUnits(g.left))
        .arg(kvf::ToUnits(g.top))
        .arg(kvf::ToUnits(g.width))
        .arg(kvf::ToUnits(g.height));
}

QStringList itemValues()
{
    QStringList list;
    for (ItemId id : frmMain->document().order()) {
        list << fileValues(frmMain->document().item(id));
        // A text of the document is exact, not only as it is described.
        list.last() += QString::number(qHash(frmMain->document().item(id).text));
    }
    return list;
}

QString formValues()
{
    const FormValues &form = frmMain->document().form();
    QStringList notes;
    for (const QString &note : form.notes)
        notes << describe(note) + QString::number(qHash(note));
    return QStringLiteral("%1 %2x%3 %4 %5 {%6}")
        .arg(describe(form.caption) + QString::number(qHash(form.caption)))
        .arg(kvf::ToUnits(form.width))
        .arg(kvf::ToUnits(form.height))
        .arg(form.fontSize)
        .arg(form.fontName)
        .arg(notes.join(QLatin1Char('|')));
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompt m_prompt;
    QTemporaryDir m_dir;
    std::mt19937 m_random;
    static constexpr int kSeeds = 40;
    bool m_latinOnly = false;
    int m_accepted = 0;
    int m_refused = 0;

    int pick(int count) { return int(std::uniform_int_distribution<int>(0, count - 1)(m_random)); }

    QString hostileText()
    {
        QString text;
        const int pieces = pick(7);
        for (int i = 0; i < pieces; ++i) {
            QString piece = kPieces.at(pick(int(kPieces.size())));
            if (m_latinOnly && !fitsWindows1252(piece))
                piece = QStringLiteral("x");
            text += piece;
        }
        if (pick(12) == 0)
            text += QString(pick(2) ? 10000 : 890 + pick(20), m_latinOnly ? QChar(0xE9) : QChar(0x540D));
        return text;
    }

    QString number()
    {
        static const int extremes[] = {0, 1, -1, 75, 2147483647, -2147483647 - 1, 1073741823, -1073741824};
        return QString::number(pick(3) ? pick(800) - 100 : extremes[pick(8)]);
    }

    // The dialog's Ok with the given text in its caption box: the text, as the box took it,
    // reaches the document exactly when the rule lets it.
    void editCurrent(QDialog *dialog, const QString &text)
    {
        const ItemId id = frmMain->selection().current();
        const ItemValues before = frmMain->document().item(id);
        QString typed;
        bool accepted = false;
        RunModal(dialog, [] { frmMain->tbtnPropertiesClick(); }, [&] {
            for (const char *name : {"fldLft", "fldTop", "fldWdt", "fldHgt"})
                dialog->findChild<QLineEdit *>(QLatin1String(name))->setText(number());
            auto *caption = dialog->findChild<QLineEdit *>(QStringLiteral("fldCpt"));
            caption->setText(text);
            typed = caption->text();
            if (auto *readOnly = dialog->findChild<QCheckBox *>(QStringLiteral("chkReadOnly")))
                readOnly->setChecked(pick(2));
            const QList<QRadioButton *> radios = dialog->findChildren<QRadioButton *>();
            if (!radios.isEmpty())
                radios.at(pick(int(radios.size())))->setChecked(true);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
            accepted = !dialog->isVisible();
        });
        QVERIFY2(!typed.contains(QLatin1Char('\n')) && !typed.contains(QLatin1Char('\r')),
                 "a one-line box takes no line break");
        const bool holds = !mask::TextProblem(mask::RoleOf(before.kind), typed, QString());
        QCOMPARE(accepted, holds);
        if (accepted) {
            QCOMPARE(frmMain->document().item(id).text, typed);
            ++m_accepted;
        } else {
            QCOMPARE(frmMain->document().item(id), before);
            ++m_refused;
        }
    }

    void editForm()
    {
        const FormValues before = frmMain->document().form();
        const QString text = hostileText();
        QString typed;
        bool accepted = false;
        RunModal(frmPropForm, [] { frmMain->tbtnPropertiesClick(); }, [&] {
            frmPropForm->fldWdt->setText(pick(4) ? QString::number(100 + pick(600)) : number());
            frmPropForm->fldHgt->setText(pick(4) ? QString::number(100 + pick(600)) : number());
            frmPropForm->fldCpt->setText(text);
            typed = frmPropForm->fldCpt->text();
            QTest::mouseClick(frmPropForm->cmdOk, Qt::LeftButton);
            accepted = !frmPropForm->isVisible();
        });
        if (accepted) {
            QCOMPARE(frmMain->document().form().caption, typed);
            QVERIFY(mask::Holds(frmMain->document().form()));
        } else {
            QCOMPARE(frmMain->document().form(), before);
        }
    }

    void editNotes()
    {
        const FormValues before = frmMain->document().form();
        QStringList lines;
        for (int i = pick(4); i > 0; --i)
            lines << hostileText();
        bool accepted = false;
        RunModal(frmNotes, [] { frmMain->tbtnNotesClick(); }, [&] {
            frmNotes->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
            QTest::mouseClick(frmNotes->cmdOk, Qt::LeftButton);
            accepted = !frmNotes->isVisible();
        });
        if (!accepted)
            QCOMPARE(frmMain->document().form(), before);
        QVERIFY(mask::Holds(frmMain->document().form()));
    }

    void paste()
    {
        static const char *words[] = {"LTEXT", "CTEXT", "RTEXT", "EDITTEXT", "GROUPBOX", "PUSHBUTTON"};
        QString text;
        for (int i = pick(4); i >= 0; --i) {
            const QString word = QLatin1String(words[pick(6)]);
            const QString value = hostileText();
            if (word == QLatin1String("EDITTEXT"))
                text += QStringLiteral("  EDITTEXT  %1,%2,%3,40,10\r\n").arg(value).arg(pick(100)).arg(pick(100));
            else
                text += QStringLiteral("  %1     \"%2\",ID_STATIC,%3,%4,40,10\r\n")
                            .arg(word, value)
                            .arg(pick(100))
                            .arg(pick(100));
        }
        const int before = frmMain->document().count();
        bool failed = false;
        try {
            frmMain->PasteText(text, QStringLiteral("Paste"));
        } catch (const Exception &) {
            failed = true; // a line the reader stops at; nothing is added then
        }
        if (failed)
            QCOMPARE(frmMain->document().count(), before);
    }

    void setOrder()
    {
        frmMain->optSetOrderClick();
        QList<ItemId> order = frmMain->document().order();
        std::shuffle(order.begin(), order.end(), m_random);
        for (ItemId id : order.mid(0, pick(int(order.size()) + 1)))
            CtlMouseDown(frmMain->Surface->widgetOf(id), Qt::LeftButton, 1, 1);
        frmMain->optSetOrderClick();
    }

    void selectRandom()
    {
        const QList<ItemId> &order = frmMain->document().order();
        if (!order.isEmpty())
            frmMain->selection().select(order.at(pick(int(order.size()))));
    }

    // The document of one seed; even seeds keep to texts that fit Windows-1252.
    void buildDocument(int seed)
    {
        m_random.seed(unsigned(seed));
        m_latinOnly = seed % 2 == 0;
        m_prompt.clear();
        frmMain->ClearKVF();
        for (int step = 0; step < 14; ++step) {
            switch (pick(9)) {
            case 0:
                frmMain->tbtnAddLabelClick();
                break;
            case 1:
                frmMain->tbtnAddFieldClick();
                break;
            case 2:
                frmMain->tbtnAddFrameClick();
                break;
            case 3:
            case 4: {
                selectRandom();
                const ItemId id = frmMain->selection().current();
                if (!id)
                    break;
                const ItemKind kind = frmMain->document().item(id).kind;
                editCurrent(kind == ItemKind::Label   ? static_cast<QDialog *>(frmPropLabel)
                            : kind == ItemKind::Field ? static_cast<QDialog *>(frmPropEdit)
                                                      : static_cast<QDialog *>(frmPropFrame),
                            hostileText());
                break;
            }
            case 5:
                paste();
                break;
            case 6:
                setOrder();
                break;
            case 7:
                selectRandom();
                frmMain->editor().nudge(pick(9) - 4, pick(9) - 4);
                break;
            default:
                frmMain->selection().clear();
                pick(2) ? editForm() : editNotes();
                break;
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ShowTestForms());
        frmMain->MakeBAK = false;
    }

    void cleanupTestCase() { DestroyTestForms(); }

    void everyDocumentComesBack_data()
    {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= kSeeds; ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void everyDocumentComesBack()
    {
        QFETCH(int, seed);
        buildDocument(seed);
        if (QTest::currentTestFailed())
            return;
        for (ItemId id : frmMain->document().order())
            QVERIFY2(mask::Holds(frmMain->document().item(id)),
                     qPrintable(describe(frmMain->document().item(id).text)));
        QVERIFY(mask::Holds(frmMain->document().form()));
        const QStringList items = itemValues();
        const QString form = formValues();

        const QString path = m_dir.filePath(QStringLiteral("seed%1.kvf").arg(seed));
        SaveKVFFile(path);
        const QByteArray written = contentOf(path);
        frmMain->OpenKVFFile(path);
        // Texts that hold "\u00C3\u00A9" in a Windows-1252 file are told to look like UTF-8; nothing
        // else is said, and nothing is lost.
        QVERIFY2(!frmMain->editor().lastRead().losesAnything(),
                 qPrintable(ReadWarningLines(path, frmMain->editor().lastRead()).join(QLatin1Char('\n'))));
        QCOMPARE(itemValues(), items);
        QCOMPARE(formValues(), form);
        QVERIFY(frmMain->Saved());
        SaveKVFFile(path);
        QCOMPARE(contentOf(path), written);

        // Copied and pasted into an empty document, the items are the same; a paste puts the
        // frames behind the labels and fields, each in their order.
        frmMain->optSelectAllClick();
        const QString copied = frmMain->SelectionText();
        frmMain->ClearKVF();
        if (!copied.isEmpty())
            QCOMPARE(frmMain->PasteText(copied, QStringLiteral("Paste")), QString());
        QStringList pastedOrder;
        for (const QString &item : items)
            if (item.startsWith(QLatin1String("3 ")))
                pastedOrder << item;
        for (const QString &item : items)
            if (!item.startsWith(QLatin1String("3 ")))
                pastedOrder << item;
        QCOMPARE(itemValues(), pastedOrder);
    }

    // Both ways of the rule were taken: the run is no proof when every text was accepted. The
    // documents of every seed are built again here, so that this holds whatever ran before.
    void bothWaysWereTaken()
    {
        m_accepted = 0;
        m_refused = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            buildDocument(seed);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(m_accepted > 20, qPrintable(QString::number(m_accepted)));
        QVERIFY2(m_refused > 5, qPrintable(QString::number(m_refused)));
    }
};

KVF_TEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
