#include "Controls.h"

#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

QColor clr::BtnFace()
{
    return QApplication::palette().color(QPalette::Window);
}

QColor clr::Window()
{
    return QApplication::palette().color(QPalette::Base);
}

TControl *AsControl(QObject *object)
{
    return dynamic_cast<TControl *>(object);
}

int TagOf(QObject *object)
{
    const TControl *control = AsControl(object);
    return control ? control->Tag : 0;
}

ItemId ItemOf(QObject *object)
{
    const TControl *control = AsControl(object);
    return control ? control->Item : 0;
}

namespace {

// How a TStaticText lays out its caption; StaticTextSize measures it the same way, on one line.
constexpr int kStaticTextFlags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

QSize StaticTextSize(const QFont &font, const QString &text)
{
    return QFontMetrics(font).size(kStaticTextFlags & ~Qt::TextWordWrap, text);
}

// Labels and pads do not claim to be opaque: Qt looks for overlapping siblings before moving
// an opaque widget, which costs a walk over every item of the surface at each drag step.
TStaticText::TStaticText(QWidget *parent) : QWidget(parent), m_color(clr::BtnFace()) {}

void TStaticText::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TStaticText::SetAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void TStaticText::SetColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

std::optional<int> TStaticText::Baseline() const
{
    return fontMetrics().ascent();
}

void TStaticText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    int flags = kStaticTextFlags;
    switch (m_alignment) {
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), flags, m_text);
}

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // A field on the surface stands for a field of the dialog being designed: it takes no
    // typing, its text changes only through its properties dialog.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    SetColor(clr::Window());
}

std::optional<int> TEdit::Baseline() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    return room.top() + (room.height() - metrics.height() + 1) / 2 + metrics.ascent();
}

void TEdit::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void TEdit::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void TEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}

void TEdit::SetColor(const QColor &color)
{
    m_color = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

// The group box's own title would register its "&" as a shortcut of the editor's window; the
// caption is kept here and drawn where the style draws a title.
void TGroupBox::SetText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = m_text;
    if (!m_text.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

TPanel::TPanel(QWidget *parent) : QWidget(parent), m_color(clr::BtnFace()) {}

TSizingPad::TSizingPad(QWidget *parent, PadSide side) : TPanel(parent), Side(side)
{
    const bool across = side == PadSide::Left || side == PadSide::Right;
    Tag = across ? kPadTagHorizontal : kPadTagVertical;
    setCursor(across ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void TPanel::SetColor(const QColor &color)
{
    m_color = color;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
