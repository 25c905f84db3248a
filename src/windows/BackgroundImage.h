#pragma once
// A background picture as read from its file, ready to be drawn behind the items: a PNG or
// JPEG as an image, an SVG as a drawing that stays sharp at every scale.
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

class BackgroundImage
{
    Q_DECLARE_TR_FUNCTIONS(BackgroundImage)

public:
    ~BackgroundImage();

    // Reads the picture at path; raises Exception, naming the file and why, when it cannot be
    // read or is no picture.
    static std::shared_ptr<const BackgroundImage> read(const QString &path);

    // The picture's own size in pixels.
    QSize size() const { return m_size; }
    // Draws the picture with its top-left corner at the painter's origin, at scale (with the
    // painter's opacity).
    void draw(QPainter &painter, double scale) const;

private:
    BackgroundImage() = default;
    [[noreturn]] static void refuse(const QString &path, const QString &why);

    QSize m_size;
    QImage m_image;
    std::unique_ptr<QSvgRenderer> m_drawing;
};
