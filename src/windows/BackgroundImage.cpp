/*
 * Loads a picture file into a read-only object and paints it at a given scale. Reading checks the
 * file first, then takes one of two routes by the format found: an SVG becomes a renderer, a PNG
 * or JPEG a decoded image. Both routes set the size, and painting chooses by whether there is a
 * renderer. A refused file ends in an exception, so the caller never gets a half-read picture.
 */
#include "BackgroundImage.h"

#include "Errors.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>


namespace {

// A drawing larger than this on a side is taken as a mistake of its file, not a form.
constexpr int kLargestSide = 20000;

} // namespace

// Defined here, where QSvgRenderer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
BackgroundImage::~BackgroundImage() = default;

void BackgroundImage::refuse(const QString &path, const QString &why)
{
    throw Exception(tr("The picture %1 cannot be shown: %2").arg(path, why));
}

std::shared_ptr<const BackgroundImage> BackgroundImage::read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, tr("there is no such file"));
    if (!info.isFile())
        refuse(path, tr("it is no file"));
    if (!info.isReadable())
        refuse(path, tr("it cannot be read"));
    // make_shared could not reach the private constructor.
    std::shared_ptr<BackgroundImage> picture(new BackgroundImage);
    QImageReader reader(path);
    // A photo stands as it was taken.
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz") {
        picture->m_drawing = std::make_unique<QSvgRenderer>(path);
        if (!picture->m_drawing->isValid())
            refuse(path, tr("it is no drawing this program can read"));
        // A size with either side at zero or below counts as empty; the view box then stands in
        // for it.
        QSize size = picture->m_drawing->defaultSize();
        if (size.isEmpty())
            size = picture->m_drawing->viewBox().size();
        if (size.isEmpty())
            refuse(path, tr("the drawing has no size"));
        if (size.width() > kLargestSide || size.height() > kLargestSide)
            refuse(path, tr("the drawing is larger than %1 pixels on a side").arg(kLargestSide));
        picture->m_size = size;
        return picture;
    }
    if (format != "png" && format != "jpeg" && format != "jpg")
        refuse(path, format.isEmpty() ? tr("it is no PNG, JPEG or SVG picture")
                                      : tr("it is a picture of the kind %1, not PNG, JPEG or SVG")
                                            .arg(QString::fromLatin1(format).toUpper()));
    if (!reader.read(&picture->m_image))
        refuse(path, reader.errorString());
    // Taken after decoding, so a photo stored as 4000 by 3000 and turned upright counts as 3000 by
    // 4000.
    picture->m_size = picture->m_image.size();
    return picture;
}

void BackgroundImage::draw(QPainter &painter, double scale) const
{
    // A picture of 800 by 600 at scale 0.5 fills 400 by 300.
    const QRectF target(0, 0, m_size.width() * scale, m_size.height() * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_drawing)
        m_drawing->render(&painter, target);
    else
        painter.drawImage(target, m_image);
}
