// Prints the editor's performance figures. Each figure is a ratio of two things measured side
// by side in the same run, so that a busy machine moves both alike.
#include "AppWindows.h"
#include "BackgroundImage.h"
#include "MaskEditor.h"
#include "FileFingerprint.h"
#include "RecoveryStore.h"
#include "Surface.h"
#include "UserPrompt.h"
#include "kvf/Layout.h"
#include "kvf/Lines.h"
#include "kvf/Number.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUiLoader>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Median of several runs of fn, in milliseconds.
double medianMs(int runs, const std::function<void()> &fn)
{
    // runs must be at least 1, since the middle element is read without a check. With an odd count
    // the result is the true median: 9 runs give index 4. With an even count it is the upper of
    // the two middle times.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        // The elapsed time is read before the vector grows, so storing the result is not part of
        // any measured run.
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Resident memory of this process, taken from the second field of /proc/self/statm, which counts
// pages. The factor 4 turns pages of 4 KiB into KiB, so 25,000 pages give 100,000. The result is 0
// if the file can't be opened or has fewer than two fields.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// Adds an item through the editor, as a paste or an Add command does.
void addItem(ItemKind kind, int left, int top, int width, int height, const QString &text)
{
    MaskEditor &editor = frmMain->editor();
    editor.addItem(editor.newItem(kind, {left, top, width, height}, text), QStringLiteral("Add"), false);
}

// A press, a move and a release on a control of the surface, as the window system delivers them.
void mouse(QEvent::Type type, QWidget *sender, int x, int y)
{
    // x and y are relative to the sender, not to the surface. A caller that wants a place on the
    // surface has to subtract the sender's own position, as snapMoveCost does.
    const QPointF at(x, y);
    // Qt reports the button that caused an event apart from the buttons held after it: a move has
    // no causing button but the left one is held, and a release names the left button while none
    // is held any more.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, sender->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent runs the handlers before it returns. The event can therefore live on the stack,
    // and the time of the handlers falls inside the caller's measurement.
    QCoreApplication::sendEvent(sender, &event);
}
// The button argument is ignored: mouse() sends a left press whatever is passed.
void CtlMouseDown(QWidget *sender, Qt::MouseButton, int x, int y)
{
    mouse(QEvent::MouseButtonPress, sender, x, y);
}
void CtlMouseMove(QWidget *sender, int x, int y)
{
    mouse(QEvent::MouseMove, sender, x, y);
}
// The release is reported at the sender's own corner (0, 0), wherever the last move was.
void CtlMouseUp(QWidget *sender)
{
    mouse(QEvent::MouseButtonRelease, sender, 0, 0);
}

// Lets deleted items go and pending work run, as the event loop would between commands.
void settle()
{
    // No exec() loop runs in this program, and processEvents() alone leaves objects waiting that
    // were handed to deleteLater(). They are sent their deletion first, so that old item widgets
    // are gone before the remaining events are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One generated item in the units of the mask. kvfText writes the numbers as they are, uiText
// doubles them to pixels.
struct Item
{
    int kind; // 1 label, 2 field, 3 frame
    int x, y, w, h;
};

// The list depends on count alone, so two calls with the same count describe the same mask. Items
// start at x 0 to 179 and y 0 to 117; as y is 13 times the last digit of i, the positions repeat
// after 180 items and later ones lie on top of earlier ones.
std::vector<Item> makeItems(int count)
{
    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        // Each ten items hold one frame, five labels and four fields: i = 0 is a frame, 1, 3, 5, 7
        // and 9 are labels, 2, 4, 6 and 8 are fields. The test for a frame has to come first,
        // because multiples of ten are even too.
        const int kind = i % 10 == 0 ? 3 : (i % 2 ? 1 : 2);
        items.push_back({kind, (i * 7) % 180, (i * 13) % 130, kind == 3 ? 80 : 40, kind == 3 ? 40 : 10});
    }
    return items;
}

// Builds a complete mask in memory with the core's own formatting functions. Besides the files to
// open it also serves benchCore as the measure of writing speed, so work added here changes that
// figure.
QByteArray kvfText(const std::vector<Item> &items)
{
    // The form's 200 x 150 units correspond to the 400 x 300 pixels in uiText. None of these
    // opening lines contains the word ITEM, on which benchPasting relies when it picks out the
    // item lines.
    std::string text = kvf::FormatHeaderLine(200, 150) + kvf::FormatStyleLine() + kvf::FormatCaptionLine("Bench")
                       + kvf::FormatFontLine(8, "MS Sans Serif") + kvf::FormatBeginLine();
    int n = 0;
    for (const Item &it : items) {
        const kvf::Box box{it.x, it.y, it.w, it.h};
        // Numbering starts at ITEM1 and follows the order of the list, as the w1, w2 and so on of
        // uiText do.
        const std::string name = "ITEM" + std::to_string(++n);
        if (it.kind == 1)
            text += kvf::FormatLabelLine({kvf::Alignment::Left, name, box});
        else if (it.kind == 2)
            text += kvf::FormatEditLine({name, box, false});
        else
            text += kvf::FormatFrameLine({name, box});
    }
    text += kvf::FormatEndLine();
    return QByteArray::fromStdString(text);
}

// The same widgets with the same pixel geometry, as a form for Qt's loader.
QByteArray uiText(const std::vector<Item> &items)
{
    QByteArray ui = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
                    "<class>Bench</class>\n<widget class=\"QWidget\" name=\"Bench\">\n"
                    "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property>\n";
    // Both tables are indexed by Item::kind, which starts at 1; the empty entry at 0 only fills
    // the gap.
    const char *classes[] = {"", "QLabel", "QLineEdit", "QGroupBox"};
    const char *textProperty[] = {"", "text", "text", "title"};
    int n = 0;
    for (const Item &it : items) {
        ++n;
        // Each arg() replaces the lowest marker still left, at all its places, so the calls must
        // keep the order of the numbers, and %2 fills both the name and the text. The first item
        // of makeItems, a frame at (0, 0) of 80 x 40, becomes a QGroupBox w1 of 160 x 80 pixels
        // titled ITEM1.
        ui += QStringLiteral("<widget class=\"%1\" name=\"w%2\"><property name=\"geometry\"><rect><x>%3</x><y>%4</y>"
                             "<width>%5</width><height>%6</height></rect></property>"
                             "<property name=\"%7\"><string>ITEM%2</string></property></widget>\n")
                  .arg(QLatin1String(classes[it.kind]))
                  .arg(n)
                  .arg(it.x * 2)
                  .arg(it.y * 2)
                  .arg(it.w * 2)
                  .arg(it.h * 2)
                  .arg(QLatin1String(textProperty[it.kind]))
                  .toUtf8();
    }
    ui += "</widget>\n<resources/>\n<connections/>\n</ui>\n";
    return ui;
}

// A file that can't be opened or takes fewer bytes than given ends the program through qFatal, so
// that no figure is measured on a missing or cut file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Both sides build 2,000 widgets from the same list. The mask is read from disk on each run, while
// the form's text is already in memory.
void benchOpening(const QString &folder)
{
    const std::vector<Item> items = makeItems(2000);
    const QString kvfPath = folder + QStringLiteral("/large.kvf");
    writeFile(kvfPath, kvfText(items));
    const QByteArray ui = uiText(items);

    QWidget host;
    host.resize(400, 300);
    host.show();
    QUiLoader loader;
    // Clearing the previous mask is inside the timed part, just as the deletion of the form is on
    // the other side.
    const double ours = medianMs(9, [&] {
        frmMain->ClearKVF();
        settle();
        frmMain->LoadKVFFile(kvfPath);
    });
    const double theirs = medianMs(9, [&] {
        // QBuffer wants a pointer to a non-const array. The buffer is opened for reading only, so
        // the constant text is not written to.
        QBuffer buffer(const_cast<QByteArray *>(&ui));
        buffer.open(QIODevice::ReadOnly);
        QWidget *form = loader.load(&buffer, &host);
        // Deleting the form also takes it out of its parent, so each run loads into an empty host.
        delete form;
    });
    // With line buffering a figure appears as soon as its line is complete, even if the output
    // goes to a pipe or a file. It has to be set before the first output on the stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("1. Opening a 2,000-item mask: LoadKVFFile %.1f ms, QUiLoader %.1f ms: ratio %.2f (goal <= 1.0)\n",
                ours, theirs, ours / theirs);
}

// Microseconds for one pointer move while an item of the given kind is dragged among
// itemCount others.
double dragMoveCost(int itemCount, int kind, double zoom = 1.0)
{
    // The document is emptied and the zoom set before any item is added, so that the items are
    // created at the zoom being measured. The press comes before the timer and the release after
    // it: only moves are counted.
    frmMain->ClearKVF();
    frmMain->SetZoom(zoom);
    settle();
    for (int i = 0; i < itemCount; ++i)
        addItem(ItemKind::Label, 8 + (i * 4) % 200, 8 + (i * 8) % 150, 40, 20, QString());
    if (kind == 1)
        addItem(ItemKind::Label, 100, 100, 40, 20, QStringLiteral("Dragged"));
    else if (kind == 2)
        addItem(ItemKind::Field, 100, 100, 40, 20, QStringLiteral("DRAGGED"));
    else
        addItem(ItemKind::Frame, 100, 100, 80, 40, QStringLiteral("Dragged"));
    // This rests on the order of itemWidgets(): the frame is taken from the front of the list
    // although it was added last, a label or a field from the end. If that order changed, another
    // item would be dragged and measured.
    QWidget *dragged = kind == 3 ? frmMain->Surface->itemWidgets().constFirst() : frmMain->Surface->itemWidgets().constLast();
    CtlMouseDown(dragged, Qt::LeftButton, 5, 5);
    const int moves = 20000;
    // The pointer swings 8 pixels to either side of the place pressed: local x is -3 on even moves
    // and 13 on odd ones. As the offsets are relative to the item, they cancel in pairs and the
    // item doesn't wander off.
    const double ms = medianMs(5, [&] {
        for (int i = 0; i < moves; ++i)
            CtlMouseMove(dragged, 5 + (i % 2 ? 8 : -8), 5);
    });
    CtlMouseUp(dragged);
    // Zoom is a state of the shared window, so it goes back to 100 % for whatever is measured
    // next.
    frmMain->SetZoom(1.0);
    // A median run of 40 ms over 20,000 moves gives 40 * 1000 / 20000 = 2 us a move.
    return ms * 1000.0 / moves; // microseconds per move
}

// Microseconds for one pointer move while a selection of `selected` labels is dragged.
double selectionDragCost(int selected)
{
    // The surface holds 1,000 labels whatever the size of the selection, so that only the number
    // of labels dragged differs between two calls. selected must be from 1 to 1,000: with 0 the
    // list would have no last item.
    frmMain->ClearKVF();
    settle();
    for (int i = 0; i < 1000; ++i)
        addItem(ItemKind::Label, 20 + (i * 4) % 200, 20 + (i * 8) % 150, 40, 20, QString());
    QList<ItemId> items = frmMain->document().order().mid(0, selected);
    // The label pressed below is the last one of this selection, so the press lands on an item
    // that is already selected.
    frmMain->selection().set({items, items.constLast()});
    QWidget *dragged = frmMain->Surface->widgetOf(items.constLast());
    CtlMouseDown(dragged, Qt::LeftButton, 5, 5);
    // A move of a large selection takes far longer, so fewer are made. The result is divided by
    // the same number and stays a cost per move.
    const int moves = selected > 1 ? 200 : 20000;
    const double ms = medianMs(5, [&] {
        for (int i = 0; i < moves; ++i)
            CtlMouseMove(dragged, 5 + (i % 2 ? 8 : -8), 5);
    });
    CtlMouseUp(dragged);
    return ms * 1000.0 / moves;
}

void benchDragging()
{
    const char *names[] = {"", "label", "field", "frame"};
    for (int kind = 1; kind <= 3; ++kind) {
        const double few = dragMoveCost(10, kind);
        const double many = dragMoveCost(5000, kind);
        std::printf("2. One drag move of a %s: %.2f us with 5,000 items, %.2f us with 10: ratio %.2f (goal <= 1.2)\n",
                    names[kind], many, few, many / few);
    }
    // The cost at 100 % is measured again rather than taken from the loop above, which keeps the
    // two halves of the ratio close together in time.
    const double plain = dragMoveCost(5000, 1);
    const double zoomed = dragMoveCost(5000, 1, 2.0);
    std::printf("14. One drag move of a label among 5,000 items: %.2f us at 200 %%, %.2f us at 100 %%: ratio %.2f "
                "(goal <= 1.2)\n",
                zoomed, plain, zoomed / plain);
    // The larger figure is set against 1,000 times the smaller: 500 us for the thousand and 1 us
    // for one give 500 / (1000 * 1) = 0.50, half the cost of moving the labels one by one.
    const double one = selectionDragCost(1);
    const double thousand = selectionDragCost(1000);
    std::printf("9. One drag move of a selection: %.0f us for 1,000 labels, %.2f us for one: %.2f x the cost of "
                "1,000 single moves (goal <= 1.0)\n",
                thousand, one, thousand / (1000 * one));
}

// Microseconds for one pointer move of a label that catches on a neighbour's edge at every other
// move (its line shown, then taken away again), with itemCount items on the surface.
double snapMoveCost(int itemCount)
{
    frmMain->ClearKVF();
    settle();
    // The others fill the upper left of the form, each edge a line the drag's are looked up among;
    // the neighbour the drag catches on lies apart.
    for (int i = 0; i < itemCount; ++i)
        addItem(ItemKind::Label, 8 + (i * 3) % 230, 8 + (i * 7) % 150, 40, 20, QString());
    // The other labels reach x 277 (237 + 40) and y 177 (157 + 20) at most, so none of them comes
    // near this one at (300, 190).
    addItem(ItemKind::Label, 300, 190, 40, 20, QStringLiteral("Neighbour"));
    // It has to be added last, since constLast() below picks it. Its left edge starts at 320, 20
    // pixels right of the neighbour's.
    addItem(ItemKind::Label, 320, 215, 40, 12, QStringLiteral("Dragged"));
    QWidget *dragged = frmMain->Surface->itemWidgets().constLast();
    CtlMouseDown(dragged, Qt::LeftButton, 5, 5);
    const int moves = 20000;
    // The pointer takes the label's left edge to 303 (3 px from the neighbour's: it lands on
    // it) and back to 320 (nothing near).
    const double ms = medianMs(5, [&] {
        // Local coordinates move with the label, so the wanted left edge is turned into one by
        // subtracting its present x and adding the 5 of the press. From 320 to 303 that is -12, 17
        // pixels to the left, and the label lands on 300. From there back to 320 it is 25, 20
        // pixels to the right.
        for (int i = 0; i < moves; ++i)
            CtlMouseMove(dragged, (i % 2 ? 320 : 303) - dragged->x() + 5, 5);
    });
    // The last move of a run has an odd index (19,999) and aims at 320, so the label must rest
    // there. One more move to 303 then shows that it does catch at 300. Without both checks the
    // benchmark could time moves that never snap.
    if (dragged->x() != 320)
        qFatal("the drag did not go where it was meant to");
    CtlMouseMove(dragged, 303 - dragged->x() + 5, 5);
    if (dragged->x() != 300)
        qFatal("the drag did not catch on its neighbour");
    CtlMouseUp(dragged);
    return ms * 1000.0 / moves;
}

void benchSnapping()
{
    // Side by side, several times, so that both meet the machine's load alike.
    std::vector<double> few, many;
    for (int round = 0; round < 3; ++round) {
        few.push_back(snapMoveCost(10));
        many.push_back(snapMoveCost(5000));
    }
    // With three rounds sorted, index 1 is the median. Changing the number of rounds means
    // changing that index too.
    std::sort(few.begin(), few.end());
    std::sort(many.begin(), many.end());
    std::printf("13. One drag move that catches on a neighbour every other move: %.2f us with 5,000 items, %.2f us "
                "with 10: ratio %.2f (goal <= 1.2)\n",
                many[1], few[1], many[1] / few[1]);
}

// Undo then redo of one drag, with itemCount items on the surface.
double undoRedoCost(int itemCount)
{
    // One drag is made first, so that the newest step of the history is the move of a single
    // label, whatever the number of items around it.
    frmMain->ClearKVF();
    settle();
    for (int i = 0; i < itemCount; ++i)
        addItem(ItemKind::Label, 8 + (i * 4) % 200, 8 + (i * 8) % 150, 40, 20, QString());
    addItem(ItemKind::Label, 100, 100, 40, 20, QStringLiteral("Dragged"));
    QWidget *dragged = frmMain->Surface->itemWidgets().constLast();
    CtlMouseDown(dragged, Qt::LeftButton, 5, 5);
    // Pressed at (5, 5) and moved to (25, 25), the label goes 20 pixels right and down.
    CtlMouseMove(dragged, 25, 25);
    CtlMouseUp(dragged);
    const int rounds = 2000;
    const double ms = medianMs(5, [&] {
        // A redo after each undo brings back the state the round began with, so all rounds do the
        // same work and the history doesn't grow.
        for (int i = 0; i < rounds; ++i) {
            frmMain->tbtnUndoClick();
            frmMain->tbtnRedoClick();
        }
    });
    return ms * 1000.0 / rounds;
}

// Bytes the program holds on the heap now.
size_t heapBytes()
{
    // mallinfo2 reports in size_t, where the older mallinfo has int fields that wrap on large
    // heaps.
    return mallinfo2().uordblks;
}

// The history's memory after a number of drags of one label among 1,000 items, in bytes.
double historyBytes(int drags)
{
    frmMain->ClearKVF();
    settle();
    for (int i = 0; i < 1000; ++i)
        addItem(ItemKind::Label, 8 + (i * 4) % 200, 8 + (i * 8) % 150, 40, 20, QString());
    // The history is emptied after the labels are added. Their own steps would otherwise count in
    // the memory measured and in the number of steps checked at the end.
    frmMain->history().clear();
    settle();
    // The second pass handles what the first one may have posted, so that it isn't freed or
    // allocated after the starting value is taken.
    settle();
    QWidget *dragged = frmMain->Surface->itemWidgets().constLast();
    const size_t before = heapBytes();
    // Each pass is a whole gesture with its own release, unlike the long drags of the other
    // benchmarks. Even passes go 8 pixels right and odd ones 8 left, so the label stays in place
    // over thousands of drags.
    for (int i = 0; i < drags; ++i) {
        CtlMouseDown(dragged, Qt::LeftButton, 5, 5);
        CtlMouseMove(dragged, i % 2 ? -3 : 13, 5);
        CtlMouseUp(dragged);
    }
    settle();
    // The caller divides by the number of drags to get bytes a step. That holds only if no drag
    // was merged with another or dropped.
    if (frmMain->history().count() != drags)
        qFatal("each drag should be one step");
    // Both values are converted before the subtraction, because the difference of two unsigned
    // sizes would wrap to a huge number if the heap had shrunk.
    return double(heapBytes()) - double(before);
}

void benchHistory()
{
    // Nothing is painted in between, so that the heap holds the history and little else.
    frmMain->hide();
    const double few = undoRedoCost(10);
    const double many = undoRedoCost(5000);
    std::printf("5. Undo and redo of a drag: %.2f us with 5,000 items, %.2f us with 10: ratio %.2f (goal <= 1.2)\n",
                many, few, many / few);
    // The memory is compared per step: 50,000 bytes after 100 drags are 500 a step, and 5,000,000
    // after 10,000 are 500 as well, a ratio of 1.00. A ratio well above 1 means that steps get
    // larger as the history grows.
    const double small = historyBytes(100);
    const double large = historyBytes(10000);
    std::printf("6. The history's memory among 1,000 items: %.0f KiB after 10,000 drags, %.1f KiB after 100: "
                "%.0f and %.0f bytes a step, ratio %.2f (goal: under 1 KiB a step, in proportion to the steps)\n",
                large / 1024, small / 1024, large / 10000, small / 100, (large / 10000) / (small / 100));
    // Later benchmarks share this window and count on it being visible.
    frmMain->show();
}

// Reading files of many frames or many labels, and files of many font lines.
void benchReading(const QString &folder)
{
    // Writes a file of one header, count items of a single kind and then the font lines, and
    // returns its path. Frames and labels get the same boxes, so two files of equal count differ
    // only in the kind of item.
    const auto itemsFile = [&](const QString &name, int count, int kind, int fontLines) {
        std::string text = kvf::FormatHeaderLine(200, 150);
        for (int i = 0; i < count; ++i) {
            const kvf::Box box{(i * 7) % 180, (i * 13) % 130, 40, 10};
            text += kind == 3 ? kvf::FormatFrameLine({"F", box}) : kvf::FormatLabelLine({kvf::Alignment::Left, "L", box});
        }
        // The size runs through 8, 9 and 10, so each font line differs from the one before it.
        for (int i = 0; i < fontLines; ++i)
            text += kvf::FormatFontLine(8 + i % 3, "Arial");
        const QString path = folder + QLatin1Char('/') + name;
        writeFile(path, QByteArray::fromStdString(text));
        return path;
    };
    // Reading alone, as the headless check does: the window is not painted in between.
    frmMain->hide();
    // The second settle() is timed as well, so that work the load leaves to the event loop is
    // counted. The files are written while the arguments are evaluated, before any timer starts.
    const auto readMs = [&](const QString &path, int runs) {
        return medianMs(runs, [&] {
            frmMain->ClearKVF();
            settle();
            frmMain->LoadKVFFile(path);
            settle();
        });
    };
    const double frames = readMs(itemsFile(QStringLiteral("frames.kvf"), 200000, 3, 0), 3);
    const double labels = readMs(itemsFile(QStringLiteral("labels.kvf"), 200000, 1, 0), 3);
    std::printf("7. Reading 200,000 frames %.0f ms, 200,000 labels %.0f ms: ratio %.2f (goal <= 1.5)\n", frames,
                labels, frames / labels);
    // The cost of the font lines is a difference of two medians: 14 ms with them and 4 ms without
    // are 10 ms for 1,000 lines. The two differences show whether a font line costs more when more
    // labels are there.
    const double fewPlain = readMs(itemsFile(QStringLiteral("few.kvf"), 10, 1, 0), 9);
    const double fewFonts = readMs(itemsFile(QStringLiteral("few-fonts.kvf"), 10, 1, 1000), 9);
    const double manyPlain = readMs(itemsFile(QStringLiteral("many.kvf"), 10000, 1, 0), 5);
    const double manyFonts = readMs(itemsFile(QStringLiteral("many-fonts.kvf"), 10000, 1, 1000), 5);
    std::printf("8. 1,000 font lines cost %.1f ms with 10 labels and %.1f ms with 10,000 labels "
                "(reading 10,000 labels alone: %.0f ms)\n",
                fewFonts - fewPlain, manyFonts - manyPlain, manyPlain);
    frmMain->show();
}

// A repaint of a 2,000 x 1,500 pixel surface with and without the raster's points.
void benchRaster()
{
    // This benchmark paints a surface of its own, apart from the main window. The surface is given
    // pointers to the document and the settings, so later changes to settings reach it through
    // settingsChanged().
    Document document;
    TSurface surface(nullptr);
    EditorSettings settings;
    surface.setDocument(&document);
    surface.setSettings(&settings);
    surface.resize(2000, 1500);
    // The format of the window system's backing store, which the surface paints into.
    QImage image(surface.size(), QImage::Format_RGB32);
    // A step of 0 turns the raster off, a larger one sets its spacing and turns it on. The call
    // leaves these settings in force, which the background measurement below uses.
    const auto repaintMs = [&](int step) {
        settings.rasterStep = step;
        settings.showRaster = step > 0;
        surface.settingsChanged();
        return medianMs(15, [&] { surface.render(&image); });
    };
    const double plain = repaintMs(0);
    const double dotted = repaintMs(4);
    std::printf("10. Repainting a 2,000 x 1,500 surface: %.2f ms with the raster's points, %.2f ms without: "
                "ratio %.2f (goal <= 1.5)\n",
                dotted, plain, dotted / plain);

    // A scanned A4 page at 150 dots per inch behind the items, half transparent, under the
    // raster: a repaint draws the picture as drawn for the surface's size and zoom; a new zoom
    // (or size) draws it again first.
    QTemporaryDir folder;
    const QString scan = folder.filePath(QStringLiteral("scan.png"));
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page is saved; an image should not be saved
        // while a painter is still active on it.
        QPainter ink(&page);
        for (int y = 40; y < page.height(); y += 36)
            ink.drawLine(40, y, page.width() - 40, y);
    }
    page.save(scan);
    const std::shared_ptr<const BackgroundImage> picture = BackgroundImage::read(scan);
    // Called for its settings alone, a raster of step 4; the time it returns is dropped.
    repaintMs(4);
    surface.setBackground(picture, 1.0, 0.5);
    // This first paint prepares the picture for the surface's size and zoom. It stays outside the
    // timer, so that the next figure covers only repaints that use the prepared picture.
    surface.render(&image);
    const double behind = medianMs(15, [&] { surface.render(&image); });
    // Setting the background anew in each run puts that preparation into the timed part. This is
    // the figure printed as the first paint after a new zoom.
    const double redrawn = medianMs(5, [&] {
        surface.setBackground(picture, 1.0, 0.5);
        surface.render(&image);
    });
    // The picture goes but the raster stays, so the two repaint figures differ by the picture
    // alone.
    surface.setBackground(nullptr, 1.0, 1.0);
    const double without = medianMs(15, [&] { surface.render(&image); });
    std::printf("15. Repainting it with the raster over a background picture (a scanned page, half "
                "transparent): %.2f ms, without the picture %.2f ms: ratio %.2f; the first paint after a "
                "new zoom %.2f ms (a frame at 60 Hz: 16.7 ms)\n",
                behind, without, behind / without, redrawn);
}

// A script's dialog of 21 items, as in resource scripts: ten labels and fields, a frame, two
// buttons; margin is the labels' x, size the width and height of the header.
std::string benchDialog(const std::string &name, const std::string &margin, const std::string &size)
{
    // margin and size are put into the script as text, not as numbers, so a caller can pass the
    // names of symbols that the importer then has to resolve.
    std::string dialog = name + " DIALOGEX 0, 0, " + size + "\n"
                         "STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                         "CAPTION \"" + name + "\"\nFONT 8, \"MS Shell Dlg\", 400, 0, 0x1\nBEGIN\n";
    for (int i = 0; i < 10; ++i) {
        // The rows are 12 units apart, from 8 for the first to 116 for the tenth, which leaves
        // room for the buttons at 130.
        const std::string row = std::to_string(8 + i * 12);
        dialog += "    LTEXT           \"Label " + std::to_string(i) + ":\",IDC_STATIC," + margin + "," + row + ",50,8\n"
                  "    EDITTEXT        IDC_EDIT" + std::to_string(i) + ",60," + row + ",120,12,ES_AUTOHSCROLL\n";
    }
    return dialog + "    GROUPBOX        \"Frame\",IDC_STATIC,4,4,192,140\n"
                    "    DEFPUSHBUTTON   \"OK\",IDOK,90,130,50,14\n"
                    "    PUSHBUTTON      \"Cancel\",IDCANCEL,145,130,50,14\nEND\n\n";
}

// Importing a dialog against opening a mask of the same items: the last of a script of 500
// dialogs, by its name and picked from the list, and the dialog of a script whose header
// defines 10,000 symbols.
void benchImport(const QString &folder)
{
    // The symbol is defined in the script itself here, while the second script gets its symbols
    // from a header.
    std::string script = "#define MARGIN 7\n";
    for (int d = 1; d <= 500; ++d)
        script += benchDialog("IDD_DIALOG" + std::to_string(d), "MARGIN", "200, 150");
    const QString scriptPath = folder + QStringLiteral("/many.rc");
    writeFile(scriptPath, QByteArray::fromStdString(script));

    std::string header = "// Symbols of the script\n";
    for (int i = 0; i < 10000; ++i)
        header += "#define IDC_CONTROL" + std::to_string(i) + "    " + std::to_string(1000 + i) + "\n";
    // These come after the 10,000 other symbols, and MARGIN is an expression of another symbol:
    // 200 - 193 = 7, the same margin as in the first script.
    header += "#define DLG_WIDTH 200\n#define DLG_HEIGHT 150\n#define MARGIN (DLG_WIDTH - 193)\n";
    // The header goes into the same folder as the script, whose include names it without a path.
    writeFile(folder + QStringLiteral("/resource.h"), QByteArray::fromStdString(header));
    const QString headerScriptPath = folder + QStringLiteral("/symbols.rc");
    writeFile(headerScriptPath, QByteArray::fromStdString("#include \"resource.h\"\n#include \"winres.h\"\n\n" +
                                                          benchDialog("IDD_SYMBOLS", "MARGIN", "DLG_WIDTH, DLG_HEIGHT")));

    const QString maskPath = folder + QStringLiteral("/imported.kvf");
    // Each script is imported once untimed and written out as a mask. Opening these masks is the
    // yardstick below, so both sides deal with the same items.
    frmMain->editor().importDialog(scriptPath, QStringLiteral("IDD_DIALOG500"), {});
    frmMain->MakeBAK = false;
    frmMain->editor().write(maskPath, false);
    // No dialog is named here: this script holds a single one.
    frmMain->editor().importDialog(headerScriptPath, QString(), {});
    const QString headerMaskPath = folder + QStringLiteral("/symbols.kvf");
    frmMain->editor().write(headerMaskPath, false);

    const double imported = medianMs(9, [&] {
        frmMain->editor().importDialog(scriptPath, QStringLiteral("IDD_DIALOG500"), {});
        settle();
    });
    const double importedWithHeader = medianMs(9, [&] {
        frmMain->editor().importDialog(headerScriptPath, QString(), {});
        settle();
    });
    // As the user does it: File, Import dialog, the script, the last entry of the list (whose
    // captions and sizes are read for it), the message.
    struct Picker : IUserPrompt
    {
        QString file;
        // The prompt answers at once in place of a user; a real message box would stop the run
        // until somebody closed it.
        int messageBox(QWidget *, const MessageRequest &) override { return mrOk; }
        std::optional<QString> fileDialog(QWidget *, const FileDialogRequest &) override { return file; }
        std::optional<ChoiceAnswer> choose(QWidget *, const ChoiceRequest &request) override
        {
            // Picks the last entry, index 499 in a list of 500, and hands back the request's field
            // unchanged.
            return ChoiceAnswer{{int(request.entries.size()) - 1}, request.field};
        }
    } picker;
    picker.file = scriptPath;
    // The picker lives on this function's stack, so the previous prompt must be put back before
    // the function returns.
    IUserPrompt *previous = SetUserPrompt(&picker);
    // The document is marked as saved before the first click and again after each import, so that
    // each run starts from a saved document.
    frmMain->MarkSaved();
    const double picked = medianMs(9, [&] {
        frmMain->optImportClick();
        frmMain->MarkSaved();
        settle();
    });
    SetUserPrompt(previous);
    // Clearing, loading and settling are all timed, to stand against imports that replace the
    // previous document and settle too.
    const auto openedMs = [&](const QString &path) {
        return medianMs(9, [&] {
            frmMain->ClearKVF();
            frmMain->LoadKVFFile(path);
            settle();
        });
    };
    const double opened = openedMs(maskPath);
    const double openedWithHeader = openedMs(headerMaskPath);
    std::printf("11. Importing the last of 500 dialogs (%.0f KB of script) by its name: %.2f ms, picked from the "
                "list: %.2f ms; opening a mask of its 21 items: %.2f ms: ratios %.2f and %.2f (goal <= 3)\n",
                script.size() / 1024.0, imported, picked, opened, imported / opened, picked / opened);
    std::printf("12. Importing a dialog of 21 items whose header defines 10,000 symbols (%.0f KB): %.2f ms; opening "
                "a mask of its items: %.2f ms: ratio %.2f (goal <= 3)\n",
                header.size() / 1024.0, importedWithHeader, openedWithHeader, importedWithHeader / openedWithHeader);
}

void benchSession(const QString &folder)
{
    const QString path = folder + QStringLiteral("/session.kvf");
    writeFile(path, kvfText(makeItems(500)));
    std::vector<double> cycleMs;
    long rss10 = 0;
    long rss200 = 0;
    frmMain->ClearKVF(); // a saved document: New asks nothing
    for (int cycle = 1; cycle <= 200; ++cycle) {
        QElapsedTimer timer;
        timer.start();
        frmMain->tbtnNewClick();
        frmMain->OpenKVFFile(path);
        settle();
        cycleMs.push_back(timer.nsecsElapsed() / 1e6);
        // Memory is first read after ten cycles rather than at the start, so that what the program
        // allocates once and keeps is already in the base value.
        if (cycle == 10)
            rss10 = residentKiB();
        if (cycle == 200)
            rss200 = residentKiB();
    }
    double first = 0, last = 0;
    // Sums the cycles 1 to 10 and 191 to 200 (indices 190 to 199). The 190 depends on the 200
    // cycles above.
    for (int i = 0; i < 10; ++i) {
        first += cycleMs[i];
        last += cycleMs[190 + i];
    }
    std::printf("3. 200 cycles of New and Open (500 items): last 10 %.0f ms vs first 10 %.0f ms: ratio %.2f "
                "(goal <= 1.2); resident %ld KiB after 200 vs %ld KiB after 10: ratio %.2f (goal <= 1.1)\n",
                last, first, last / first, rss200, rss10, double(rss200) / rss10);
}

// Pasting 100,000 item lines against opening a file of the same items; both end with the
// window painted.
void benchPasting(const QString &folder)
{
    // PASTEN can set another number of items. If it is unset, not a number or 0, the function
    // returns 0 and the default of 100,000 holds.
    const std::vector<Item> items = makeItems(qEnvironmentVariableIntValue("PASTEN") ? qEnvironmentVariableIntValue("PASTEN") : 100000);
    const QByteArray file = kvfText(items);
    const QString path = folder + QStringLiteral("/pasted.kvf");
    writeFile(path, file);
    // The item lines alone, as they are copied.
    QString lines;
    // Only item lines contain ITEM, from the names kvfText gives them. split() takes the line feed
    // away, so it is added again.
    for (const QByteArray &line : file.split('\n'))
        if (line.contains("ITEM"))
            lines += QString::fromLatin1(line) + QLatin1Char('\n');
    const double open = medianMs(3, [&] {
        frmMain->ClearKVF();
        settle();
        frmMain->LoadKVFFile(path);
        settle();
    });
    const double paste = medianMs(3, [&] {
        frmMain->ClearKVF();
        settle();
        frmMain->PasteText(lines, QStringLiteral("Paste"));
        settle();
    });
    // Checked after the last run: a paste that skipped lines would look faster than it is.
    if (frmMain->document().count() != int(items.size()))
        qFatal("pasted %d items", int(frmMain->document().count()));
    // Lets go of the many items, so that they don't weigh on the benchmarks that follow.
    frmMain->ClearKVF();
    settle();
    std::printf("10. Pasting 100,000 item lines %.0f ms, opening a file of them %.0f ms: ratio %.2f (goal <= 2.0)\n",
                paste, open, paste / open);
}

// Milliseconds for select all, one arrow key on the surface and its undo and redo, on a mask
// of n labels; and for the redo and undo of pasting them.
struct SelectionCosts
{
    // undo and redo belong to the arrow key, pasteUndo and pasteRedo to the paste. These six
    // include the paint that follows the command.
    double selectAll = 0, nudge = 0, undo = 0, redo = 0, pasteUndo = 0, pasteRedo = 0;
    // The paste's undo and redo without the paint that follows them (the redo paints every label,
    // the undo an empty surface), and the paint after the redo.
    double pasteUndoAlone = 0, pasteRedoAlone = 0, pasteRedoPaint = 0;
};

SelectionCosts selectionCosts(int n)
{
    // The order of the steps matters, as each one acts on the newest step of the history: the
    // paste is undone and redone first, which brings the labels back, and only then are they
    // selected and moved.
    QString lines;
    for (int i = 0; i < n; ++i)
        lines += QString::fromStdString(kvf::FormatLabelLine(
            {kvf::Alignment::Left, "L" + std::to_string(i), kvf::Box{(i * 7) % 180, (i * 13) % 130, 20, 5}}));
    frmMain->ClearKVF();
    settle();
    frmMain->PasteText(lines, QStringLiteral("Paste"));
    settle();
    if (frmMain->document().count() != n)
        qFatal("pasted %d of %d labels", int(frmMain->document().count()), n);
    SelectionCosts costs;
    // settle() is timed with the command, so the figure covers what the user waits for, the paint
    // included.
    const auto timed = [](const std::function<void()> &fn) {
        QElapsedTimer timer;
        timer.start();
        fn();
        settle();
        return timer.nsecsElapsed() / 1e6;
    };
    // Takes the command and the paint apart with one timer: if the command ends at 30 ms and the
    // paint at 50 ms, command is 30, paint is 20 and the result is 50.
    const auto alone = [](const std::function<void()> &fn, double &command, double &paint) {
        QElapsedTimer timer;
        timer.start();
        fn();
        command = timer.nsecsElapsed() / 1e6;
        settle();
        paint = timer.nsecsElapsed() / 1e6 - command;
        return command + paint;
    };
    double paint = 0;
    costs.pasteUndo = alone([] { frmMain->tbtnUndoClick(); }, costs.pasteUndoAlone, paint);
    costs.pasteRedo = alone([] { frmMain->tbtnRedoClick(); }, costs.pasteRedoAlone, costs.pasteRedoPaint);
    frmMain->selection().clear();
    settle();
    // The commands' states as the timer leaves them between two commands.
    frmMain->tmrMainTimer();
    // trigger() does nothing on a disabled action, so the states of the commands have to be up to
    // date at this point. The count checked below would show a select all that didn't happen.
    costs.selectAll = timed([] { frmMain->Action(QStringLiteral("optSelectAll"))->trigger(); });
    if (frmMain->selection().items().size() != n)
        qFatal("select all selected %d of %d labels", int(frmMain->selection().items().size()), n);
    // The last label's place and the number of steps are noted before the key, to prove afterwards
    // that it moved the selection and made exactly one step.
    const Geometry before = frmMain->document().item(frmMain->document().order().constLast()).geometry;
    const int steps = frmMain->history().count();
    costs.nudge = timed([] {
        // The key goes straight to the surface, so the result doesn't depend on which widget has
        // the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(frmMain->Surface, &press);
    });
    if (frmMain->history().count() != steps + 1 ||
        frmMain->document().item(frmMain->document().order().constLast()).geometry == before)
        qFatal("the key moved nothing");
    // The newest step is now the arrow key's, so this pair undoes and redoes the move of all
    // labels and leaves the paste alone.
    costs.undo = timed([] { frmMain->tbtnUndoClick(); });
    costs.redo = timed([] { frmMain->tbtnRedoClick(); });
    frmMain->ClearKVF();
    settle();
    return costs;
}

void benchSelection()
{
    const int small = 1000;
    const int large = qEnvironmentVariableIntValue("SELECTIONN") ? qEnvironmentVariableIntValue("SELECTIONN") : 100000;
    std::vector<SelectionCosts> few, many;
    // Small and large runs take turns, so that a change in the machine's load meets both.
    for (int round = 0; round < 3; ++round) {
        few.push_back(selectionCosts(small));
        many.push_back(selectionCosts(large));
    }
    // Takes the runs by value because it sorts them. Each field is sorted on its own, so the
    // medians of two fields may come from different rounds.
    const auto median = [](std::vector<SelectionCosts> runs, double SelectionCosts::*field) {
        std::sort(runs.begin(), runs.end(), [&](const SelectionCosts &a, const SelectionCosts &b) { return a.*field < b.*field; });
        return runs[runs.size() / 2].*field;
    };
    // How much dearer one label gets in a large mask: 2 ms for 1,000 and 300 ms for 100,000 are
    // 0.002 and 0.003 ms a label, a ratio of 1.50. A cost that grows in proportion gives 1.00.
    const auto perItem = [&](double SelectionCosts::*field) {
        return (median(many, field) / large) / (median(few, field) / small);
    };
    const double a = median(few, &SelectionCosts::selectAll) + median(few, &SelectionCosts::nudge) +
                     median(few, &SelectionCosts::undo);
    const double b = median(many, &SelectionCosts::selectAll) + median(many, &SelectionCosts::nudge) +
                     median(many, &SelectionCosts::undo);
    std::printf("12. Select all, an arrow key and its undo: %.1f ms for 1,000 labels, %.0f ms for 100,000: "
                "ratio per item %.2f (goal <= 1.5; select all %.2f, the key %.2f, undo %.2f, redo %.2f)\n",
                a, b, (b / large) / (a / small), perItem(&SelectionCosts::selectAll), perItem(&SelectionCosts::nudge),
                perItem(&SelectionCosts::undo), perItem(&SelectionCosts::redo));
    // SELECTIONRAW, set to anything, adds the plain times behind the ratios.
    if (qEnvironmentVariableIsSet("SELECTIONRAW"))
        std::printf("    raw ms (1,000 / many): select all %.2f / %.1f, key %.2f / %.1f, undo %.2f / %.1f, redo %.2f / %.1f\n",
                    median(few, &SelectionCosts::selectAll), median(many, &SelectionCosts::selectAll),
                    median(few, &SelectionCosts::nudge), median(many, &SelectionCosts::nudge),
                    median(few, &SelectionCosts::undo), median(many, &SelectionCosts::undo),
                    median(few, &SelectionCosts::redo), median(many, &SelectionCosts::redo));
    std::printf("    Redo of the key %.0f ms against its undo %.0f ms: ratio %.2f (goal <= 1.5); redo of pasting "
                "100,000 labels %.0f ms against its undo %.0f ms: ratio %.2f (goal <= 1.5), and with the paint that "
                "follows %.0f ms against %.0f ms (the redo paints %.0f ms of labels, the undo an empty form)\n",
                median(many, &SelectionCosts::redo), median(many, &SelectionCosts::undo),
                median(many, &SelectionCosts::redo) / median(many, &SelectionCosts::undo),
                median(many, &SelectionCosts::pasteRedoAlone), median(many, &SelectionCosts::pasteUndoAlone),
                median(many, &SelectionCosts::pasteRedoAlone) / median(many, &SelectionCosts::pasteUndoAlone),
                median(many, &SelectionCosts::pasteRedo), median(many, &SelectionCosts::pasteUndo),
                median(many, &SelectionCosts::pasteRedoPaint));
}

// Microseconds for one drag of a label among 1,000 (a press, four moves and the release, which
// makes a step of the history and restarts the recovery copy's wait), with the window keeping
// recovery copies or not.
double dragGestureCost(bool recovery)
{
    // Whether the window keeps recovery copies is given when it is created, so it is built anew
    // for each measurement. Pointers taken from the old frmMain are invalid after this.
    DestroyForms();
    TMainOptions options;
    options.persistent = recovery;
    options.registerFileType = false;
    CreateForms(options);
    frmMain->show();
    QElapsedTimer shown;
    // Handles events until the window's timer runs, for 10 seconds at most. After that the
    // measurement goes ahead regardless, so that a timer that doesn't start can't hang the run.
    shown.start();
    while (!frmMain->tmrMain->isActive() && shown.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 1000; ++i)
        addItem(ItemKind::Label, 8 + (i * 4) % 200, 8 + (i * 8) % 150, 40, 20, QString());
    QWidget *dragged = frmMain->Surface->itemWidgets().constLast();
    const int gestures = 1000;
    const double ms = medianMs(5, [&] {
        // Unlike dragMoveCost, the press and the release are timed too, since the work being
        // compared follows from the release. Gestures go right and left in turn, which keeps the
        // label near its place.
        for (int i = 0; i < gestures; ++i) {
            CtlMouseDown(dragged, Qt::LeftButton, 5, 5);
            for (int step = 1; step <= 4; ++step)
                CtlMouseMove(dragged, 5 + step * (i % 2 ? 2 : -2), 5);
            CtlMouseUp(dragged);
            // What the event loop does between two gestures, the recovery copy's timer included.
            QCoreApplication::processEvents();
        }
    });
    return ms * 1000.0 / gestures;
}

void benchRecovery(const QString &folder)
{
    // The window that keeps recovery copies keeps its settings too: both in a folder of the run.
    qputenv("HOME", folder.toLocal8Bit());
    // These must be set before a window with persistent on is created, otherwise it would use the
    // real folders of whoever runs the benchmark. They stay set for the rest of the run.
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (folder + QStringLiteral("/state")).toLocal8Bit());
    std::vector<double> off, on;
    for (int round = 0; round < 3; ++round) {
        off.push_back(dragGestureCost(false));
        on.push_back(dragGestureCost(true));
    }
    std::sort(off.begin(), off.end());
    std::sort(on.begin(), on.end());
    // The copy itself, written once the changes stop: the mask's text and the file.
    RecoveryStore store(folder + QStringLiteral("/copies"));
    // The last round left a window with 1,000 labels, and its mask is what gets written here. This
    // must therefore come before the forms are destroyed.
    const double write = medianMs(5, [&] { store.write(frmMain->editor().maskBytes(), QString(), FileFingerprint()); });
    store.remove();
    std::printf("11. One drag of a label among 1,000 with recovery copies %.1f us, without %.1f us: ratio %.2f "
                "(goal <= 1.1); the copy, written 3 s after the last change, %.1f ms\n",
                on[1], off[1], on[1] / off[1], write);
    // The window with recovery copies is replaced by one with the options main() uses, so later
    // benchmarks find what they expect.
    DestroyForms();
    TMainOptions options;
    options.persistent = false;
    options.registerFileType = false;
    CreateForms(options);
    frmMain->show();
    settle();
}

void benchCore()
{
    const std::vector<Item> items = makeItems(200000);
    const QByteArray file = kvfText(items);
    // Only a view: it and the pieces cut from it point into file, which has to stay alive and
    // unchanged while they are read.
    const std::string_view bytes(file.constData(), size_t(file.size()));
    const double mb = file.size() / 1e6;

    // Collects a result from each measured loop and is used in the output at the end, so that the
    // compiler can't drop the loops as having no effect.
    size_t sink = 0;
    // Counting line feeds is about the least a reader has to do with the bytes. It serves as the
    // yardstick for this machine's speed.
    const double countMs = medianMs(5, [&] {
        sink += size_t(std::count(bytes.begin(), bytes.end(), '\n'));
    });
    std::vector<std::string_view> lines;
    // Goes the way of a real reader without any widgets: cut a line, trim it, classify it, parse
    // it by kind. Adding up the widths makes use of each parsed item.
    const double readMs = medianMs(5, [&] {
        kvf::LineReader reader(bytes);
        std::string_view line;
        size_t n = 0;
        while (reader.Next(line)) {
            const std::string_view trimmed = kvf::Trim(line);
            switch (kvf::Classify(trimmed)) {
            case kvf::LineKind::Label:
                n += size_t(kvf::ParseLabel(trimmed).box.width);
                break;
            case kvf::LineKind::Edit:
                n += size_t(kvf::ParseEdit(trimmed).box.width);
                break;
            case kvf::LineKind::Frame:
                n += size_t(kvf::ParseFrame(trimmed).box.width);
                break;
            default:
                break;
            }
        }
        sink += n;
    });
    const double writeMs = medianMs(5, [&] { sink += size_t(kvfText(items).size()); });
    // Speeds over the same bytes compare as the inverse of their times: 5 ms for counting and 50
    // ms for reading are 0.10 x the line-count speed.
    std::printf("4. The core on a 200,000-line file (%.1f MB): reading %.0f MB/s, writing %.0f MB/s, counting lines "
                "%.0f MB/s: reading at %.2f x and writing at %.2f x the line-count speed%s\n",
                mb, mb / (readMs / 1000), mb / (writeMs / 1000), mb / (countMs / 1000), countMs / readMs,
                countMs / writeMs, sink ? "" : " ");
}

// The processor time (user and system) of a program run to its end, in milliseconds; standard
// error and output go nowhere.
double childCpuMs(const std::vector<std::string> &command)
{
    // The spawn call takes pointers to writable characters, so it gets a copy of the command. argv
    // points into these strings, which must not change until the call is done.
    std::vector<std::string> strings = command;
    std::vector<char *> argv;
    for (std::string &s : strings)
        argv.push_back(s.data());
    // The list of arguments has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so command[0] must be the path of the program. The child
    // inherits this process's environment, with the variables set by main().
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would add up all children ended so
    // far. A program that can't be started counts as 0 ms; its exit status is not looked at.
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid)
        return 0;
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The start of `kvfedit --check` on an empty mask against a minimal Qt Widgets main window
// started and ended, the two run in turns.
void benchStart(const QString &folder)
{
    const QString empty = folder + QStringLiteral("/empty.kvf");
    writeFile(empty, "KVF DIALOG DISCARDABLE 0, 0, 200, 140\r\nCAPTION \"Empty\"\r\nFONT 8, \"MS Sans Serif\"\r\nBEGIN\r\nEND\r\n");
    const std::vector<std::string> check{KVF_EXE, "--check", QFile::encodeName(empty).toStdString()};
    const std::vector<std::string> window{MINIMAL_WINDOW_EXE, "-platform", "offscreen"};
    std::vector<double> checks, windows;
    // The two programs take turns, 15 times each. Processor time is used rather than elapsed time,
    // so waiting for other processes doesn't count.
    for (int i = 0; i < 15; ++i) {
        checks.push_back(childCpuMs(check));
        windows.push_back(childCpuMs(window));
    }
    std::sort(checks.begin(), checks.end());
    std::sort(windows.begin(), windows.end());
    const double c = checks[checks.size() / 2], w = windows[windows.size() / 2];
    // A failed start gives 0 ms, so the ratio is printed as 0.0 rather than dividing by zero.
    std::printf("15. kvfedit --check of an empty mask %.1f ms of processor time, a minimal Qt Widgets main window "
                "started and ended %.1f ms: ratio %.2f (goal <= 0.8)\n",
                c, w, w > 0 ? c / w : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform while QApplication is constructed, so this has to come first. With
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Also has to precede the application object. Fonts are then sized for 96 dots per inch
    // whatever the screen, which keeps the geometry the same between machines.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    // Holds all files the benchmarks write and is removed with its contents when main() returns.
    QTemporaryDir folder;
    TMainOptions options;
    options.persistent = false;
    options.registerFileType = false;
    CreateForms(options);
    frmMain->show();
    settle();

    // The first argument names one benchmark to run; without it all run in the order below. A name
    // that matches none runs nothing and still returns 0.
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (which.isEmpty() || which == QLatin1String("open"))
        benchOpening(folder.path());
    if (which.isEmpty() || which == QLatin1String("drag"))
        benchDragging();
    if (which.isEmpty() || which == QLatin1String("snap"))
        benchSnapping();
    if (which.isEmpty() || which == QLatin1String("session"))
        benchSession(folder.path());
    if (which.isEmpty() || which == QLatin1String("core"))
        benchCore();
    if (which.isEmpty() || which == QLatin1String("import"))
        benchImport(folder.path());
    if (which.isEmpty() || which == QLatin1String("raster"))
        benchRaster();
    if (which.isEmpty() || which == QLatin1String("history"))
        benchHistory();
    if (which.isEmpty() || which == QLatin1String("reading"))
        benchReading(folder.path());
    if (which.isEmpty() || which == QLatin1String("paste"))
        benchPasting(folder.path());
    if (which.isEmpty() || which == QLatin1String("selection"))
        benchSelection();
    if (which.isEmpty() || which == QLatin1String("recovery"))
        benchRecovery(folder.path());
    if (which.isEmpty() || which == QLatin1String("start"))
        benchStart(folder.path());
    // The windows have to go while the QApplication still exists, which ends when main() returns.
    DestroyForms();
    return 0;
}
