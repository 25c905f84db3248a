#pragma once
// Fitting the dialogs, designed in pixels for 8-point "MS Sans Serif", to the font they really
// get (a wider one on most Linux desktops): every control keeps its designed place where its
// caption fits there, and moves or grows only as far as its caption needs.
#include <QLabel>
#include <QList>

class QAbstractButton;

// The air kept between a caption and the control it names.
constexpr int kCaptionGap = 6;

// Captions that stand in a column before their controls (captions[i] names controls[i]): each
// caption is sized to its text; when one of them then leaves less than kCaptionGap before its
// control, all the captions move left together, as far as minLeft, and all the controls move
// right by what is still missing, so that both columns stay straight.
void FitCaptionColumn(const QList<QLabel *> &captions, const QList<QWidget *> &controls, int minLeft);

// Widens a check box or radio button that is too narrow for its caption.
void FitWidthToText(QAbstractButton *button);

// The width container needs so that each of its children ends at least margin pixels inside
// its contents (for a group box: inside its frame); never less than its width now.
int WidthToHold(const QWidget *container, int margin);

// A one-line label that grows with its text up to its maximum width: a longer text is shown
// shortened in the middle, and its tool tip shows the whole text.
class TElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget *parent = nullptr);

    // The text as it is drawn: the label's text, shortened to the label's width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
