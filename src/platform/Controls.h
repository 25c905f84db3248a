#pragma once
// The controls that make up the design surface: static texts, edit boxes, group boxes and the
// small panels used as sizing pads. Each carries a Tag (the kind number the surface works with).
#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

namespace clr {
QColor BtnFace(); // the system's button-face colour, the surface's own
QColor Window();  // the system's window-background colour
inline QColor Silver() { return QColor(192, 192, 192); }
inline QColor Gray() { return QColor(128, 128, 128); }
inline QColor Red() { return QColor(255, 0, 0); }
} // namespace clr

enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// What every control on the surface has in common.
class TControl
{
public:
    virtual ~TControl() = default;
    int Tag = 0;
    virtual QString Text() const { return {}; }
    virtual void SetText(const QString &) {}
};

// The control behind a widget of the surface, or nullptr for any other object.
TControl *AsControl(QObject *object);
// The Tag of a surface object; 0 for anything that is not one of our controls.
int TagOf(QObject *object);

// A borderless static text: shows "&" as an underline of the next character, keeps the size
// it is given, wraps words within its width.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    TAlignment m_alignment = taLeftJustify;
    QColor m_color;
};

// An edit box; its Color is its background.
class TEdit : public QLineEdit, public TControl
{
public:
    explicit TEdit(QWidget *parent);
    QString Text() const override { return text(); }
    void SetText(const QString &text) override { setText(text); }
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);

private:
    QColor m_color;
};

// A group box with its caption.
class TGroupBox : public QGroupBox, public TControl
{
public:
    explicit TGroupBox(QWidget *parent);
    QString Text() const override { return title(); }
    void SetText(const QString &text) override { setTitle(text); }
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
