#pragma once
// The controls that show the document on the design surface: static texts, edit boxes and group
// boxes for the items, small panels for the sizing pads. Each carries a Tag (the kind number the
// surface works with) and, for an item, the identity of the item it shows. They only show
// values; nothing is ever read back from them.
#include "Document.h"
#include "Editing.h"

#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

#include <optional>

namespace clr {
QColor BtnFace(); // the system's button-face colour, the surface's own
QColor Window();  // the system's window-background colour
inline QColor Silver() { return QColor(192, 192, 192); }
inline QColor Gray() { return QColor(128, 128, 128); }
inline QColor Red() { return QColor(255, 0, 0); }
} // namespace clr

// The Tags of the surface's controls.
constexpr int kPadTagHorizontal = 4; // the left and right pads
constexpr int kPadTagVertical = 5;   // the top and bottom pads

// What every control on the surface has in common.
class TControl
{
public:
    virtual ~TControl() = default;
    int Tag = 0;
    ItemId Item = 0; // the item shown, for the items' controls
    virtual QString Text() const { return {}; }
    virtual void SetText(const QString &) {}
    // How far below the control's top the baseline of its (first line of) text lies, for the
    // controls whose text lines up with others'.
    virtual std::optional<int> Baseline() const { return std::nullopt; }
};

// The control behind a widget of the surface, or nullptr for any other object.
TControl *AsControl(QObject *object);
// The Tag of a surface object; 0 for anything that is not one of our controls.
int TagOf(QObject *object);
// The item a surface object shows; 0 for pads, the surface and anything else.
ItemId ItemOf(QObject *object);

// The size a caption takes where a TStaticText draws it on one line in font ("&" underlines the
// next character and takes no room, "&&" is one ampersand).
QSize StaticTextSize(const QFont &font, const QString &text);

// A borderless static text: shows "&" as an underline of the next character (without making it
// an access key of the editor), keeps the size it is given, wraps words within its width.
class TStaticText : public QWidget, public TControl
{
public:
    explicit TStaticText(QWidget *parent);
    QString Text() const override { return m_text; }
    void SetText(const QString &text) override;
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);
    // The colour for the next paint, without asking for one: for a caller that repaints the
    // area of many labels at once.
    void SetColorForNextPaint(const QColor &color) { m_color = color; }
    // The text is drawn from the top: its first baseline lies the font's ascent below it.
    std::optional<int> Baseline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    TAlignment m_alignment = taLeftJustify;
    QColor m_color;
};

// An edit box; its Color is its background. It takes no focus, no typing and no drops: a field
// of the dialog being designed changes only through its properties.
class TEdit : public QLineEdit, public TControl
{
public:
    explicit TEdit(QWidget *parent);
    QString Text() const override { return text(); }
    void SetText(const QString &text) override { setText(text); }
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);
    // The line edit centres its line of text in the room its frame leaves.
    std::optional<int> Baseline() const override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor m_color;
};

// A group box with its caption on the frame line. The caption's "&" underlines the next
// character but makes no access key: the mask's keys are the mask's, not the editor's.
class TGroupBox : public QGroupBox, public TControl
{
public:
    explicit TGroupBox(QWidget *parent);
    QString Text() const override { return m_text; }
    void SetText(const QString &text) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// A small flat panel with a single-line border, used for the sizing pads.
class TPanel : public QWidget, public TControl
{
public:
    explicit TPanel(QWidget *parent);
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// A sizing pad: a small panel that knows the side of the current item it moves.
class TSizingPad : public TPanel
{
public:
    TSizingPad(QWidget *parent, PadSide side);
    const PadSide Side;
};
