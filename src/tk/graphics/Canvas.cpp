/*
 * Draws rich text by way of drawImage(), so a canvas without its own document drawing still shows
 * it; an empty document draws nothing.
 */
#include "tk/graphics/Canvas.h"

#include "tk/graphics/PainterCanvas.h"

#include <QPainter>
#include <QTextDocument>

namespace tk {

void Canvas::drawDocument(const QPointF& topLeft, QTextDocument& document)
{
    const QSizeF size = document.size();
    if (size.isEmpty())
        return;
    constexpr double scale = 2;
    QImage image = PainterCanvas::createImage(size, scale);
    {
        // The block ends the painter before the image is used.
        QPainter painter(&image);
        document.drawContents(&painter);
    }
    drawImage(QRectF(topLeft, size), image, true);
}

} // namespace tk
