#pragma once
// Pictures of a mask: its finished look as the test run shows it (the form's caption is not part
// of it, nor the editor's pads, marks or raster), as a PNG picture at a scale or as an SVG
// drawing.
#include "Document.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The largest scale a picture is made at.
constexpr double kMaxPictureScale = 8.0;

// The form's client area, the form's size times scale in pixels.
QImage MaskImage(const Document &document, double scale = 1.0);
// The same as an SVG drawing of the form's size times scale.
QByteArray MaskSvg(const Document &document, double scale = 1.0);

// Writes the picture to the file, as PNG or SVG by the name's ending (.png, .svg; any case);
// raises an error for another ending, a scale out of range or a file that cannot be written.
void WriteMaskPicture(const Document &document, const QString &fileName, double scale = 1.0);
