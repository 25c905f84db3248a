/*
 * Draws a mask by rendering a test run dialog that never appears on screen, either into an image
 * or into an SVG drawing. Both ways share the scale check, the size and the painting, so they
 * agree in extent and content. Writing to a file picks the format by the name's ending.
 */
#include "MaskPicture.h"

#include "Errors.h"
#include "TestRunDialog.h"
#include "TextFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace {

// The dialog the test run shows, at the form's size whatever the screen, drawn without being
// shown.
void paintMask(const Document &document, QPainter &painter, double scale)
{
    TestRunDialog dialog(document);
    const FormValues &form = document.form();
    dialog.resize(std::max(form.width, 1), std::max(form.height, 1));
    // The painter is scaled, not the dialog, so the layout stays that of the form at its own size.
    painter.scale(scale, scale);
    dialog.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

QSize scaledSize(const Document &document, double scale)
{
    // At least 1 by 1 before scaling, as in paintMask. A form of 301 by 200 at scale 1.5 gives
    // 451.5 by 300, rounded to 452 by 300.
    const FormValues &form = document.form();
    return {int(std::lround(std::max(form.width, 1) * scale)), int(std::lround(std::max(form.height, 1) * scale))};
}

void checkScale(double scale)
{
    // Written as a negation so that a NaN, for which every comparison is false, is refused too.
    if (!(scale > 0.0 && scale <= kMaxPictureScale))
        throw EConvertError(QCoreApplication::translate("MaskPicture", "The scale %1 is not between 0 and %2").arg(scale).arg(kMaxPictureScale));
}

} // namespace

QImage MaskImage(const Document &document, double scale)
{
    checkScale(scale);
    QImage image(scaledSize(document, scale), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintMask(document, painter, scale);
    painter.end();
    return image;
}

QByteArray MaskSvg(const Document &document, double scale)
{
    checkScale(scale);
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // Size, view box and title must be set before the painter starts, as the generator takes no
    // changes while painting.
    const QSize size = scaledSize(document, scale);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(96);
    svg.setTitle(document.form().caption);
    QPainter painter(&svg);
    paintMask(document, painter, scale);
    // The generator writes the drawing out when painting ends; the buffer is complete only after
    // this.
    painter.end();
    return buffer.data();
}

void WriteMaskPicture(const Document &document, const QString &fileName, double scale)
{
    // The whole picture is made in memory first, so a failure in making it leaves an existing file
    // as it was.
    QByteArray bytes;
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        bytes = MaskSvg(document, scale);
    } else if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!MaskImage(document, scale).save(&buffer, "PNG"))
            throw EConvertError(QCoreApplication::translate("MaskPicture", "The picture could not be made"));
    } else {
        throw EConvertError(QCoreApplication::translate("MaskPicture", "A picture of a mask is a .png or .svg file: %1").arg(fileName));
    }
    // A picture is made anew: never written through a symbolic link at its name.
    SaveTextFile(fileName, bytes, false, SaveTarget::NewOrRegularFile);
}
