#pragma once
// A background picture as read from its file, ready to be drawn behind the items: a PNG or
// JPEG as an image, an SVG as a drawing that stays sharp at every scale.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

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
    // The part of the picture that lies within area when its top-left corner stands at the
    // area's and it is drawn at scale, with the given opacity (1 opaque); transparent where the
    // picture does not reach.
    QPixmap drawn(QSize area, double scale, double opacity) const;

private:
    BackgroundImage() = default;
    [[noreturn]] static void refuse(const QString &path, const QString &why);

    QSize m_size;
    QImage m_image;
    std::unique_ptr<QSvgRenderer> m_drawing;
};
