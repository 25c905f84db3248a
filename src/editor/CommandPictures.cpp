#include "CommandPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPalette>

#include <cmath>

namespace {

// The relative luminance of a colour as WCAG defines it: 0 for black, 1 for white.
double luminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The 16 x 16 picture, and one drawn at twice the size for screens that scale by 2.
QIcon picture(const QString &folder, const QString &name)
{
    QIcon icon(folder + name + QStringLiteral(".xpm"));
    icon.addFile(folder + name + QStringLiteral("@2x.png"));
    return icon;
}

// Answers every request from the light or the dark variant, after the application's palette
// at that moment.
class PaletteIconEngine : public QIconEngine
{
public:
    PaletteIconEngine(const QIcon &light, const QIcon &dark) : m_light(light), m_dark(dark) {}

    QIconEngine *clone() const override { return new PaletteIconEngine(m_light, m_dark); }
    QString key() const override { return QStringLiteral("KVFCommandPicture"); }
    bool isNull() override { return current().isNull(); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        current().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return current().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return current().pixmap(size, 1.0, mode, state);
    }

    // For a screen that scales: the size in device pixels, and the scale, which picks the
    // picture drawn for it.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return current().pixmap(size / scale, scale, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return current().availableSizes(mode, state);
    }

private:
    const QIcon &current() const { return DarkPalette(QGuiApplication::palette()) ? m_dark : m_light; }

    QIcon m_light;
    QIcon m_dark;
};

} // namespace

bool DarkPalette(const QPalette &palette)
{
    const double window = luminance(palette.color(QPalette::Window));
    // The contrast ratios of white and of black with the window colour.
    return (1.0 + 0.05) / (window + 0.05) > (window + 0.05) / (0.0 + 0.05);
}

QIcon CommandPicture(const QString &name)
{
    const QString folder = QStringLiteral(":/icons/");
    const QString darkFolder = QStringLiteral(":/icons/dark/");
    const QIcon light = picture(folder, name);
    if (!QFile::exists(darkFolder + name + QStringLiteral(".xpm")))
        return light;
    return QIcon(new PaletteIconEngine(light, picture(darkFolder, name)));
}
