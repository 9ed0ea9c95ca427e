/*
 * Blurs pictures and draws display objects into bitmaps. A view's backdrop is captured by painting
 * a container into an image whose origin is the view's top left corner, blurring that image in
 * place and drawing it back as the view's bitmap fill. The blur runs in passes, each padding the
 * previous result, rendering it through an offscreen scene and cutting the padding off again.
 * Captures and snapshots share the same painting route, a PainterCanvas driven by
 * DisplayListPainter.
 */
#include "os/ui/util/GraphicUtils.h"

#include "os/ui/Surface.h"
#include "rt/log/Log.h"
#include "rt/log/Logger.h"
#include "tk/core/Application.h"
#include "tk/display/DisplayListPainter.h"
#include "tk/display/DisplayObject.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/PainterCanvas.h"

#include <QApplication>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace os::ui::util {

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("GraphicUtils"));
    return logger;
}

// `image` with `margin` pixels on every side repeating its edge pixels, so
// that a blur near an edge mixes in the edge and not the clear outside.
QImage padded(const QImage& image, int margin)
{
    // Needs an image of at least one pixel, since the edges are read at w - 1 and h - 1; blurImage
    // turns null images away first. A 10 x 6 image with margin 4 becomes 18 x 14, with the
    // original at (4, 4).
    const int w = image.width();
    const int h = image.height();
    QImage out(w + 2 * margin, h + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(margin, margin, w, h), image);
    // A one-pixel strip of each edge is stretched across the margin beside it; the four corner
    // squares then take the nearest corner pixel's colour.
    painter.drawImage(QRect(0, margin, margin, h), image, QRect(0, 0, 1, h));
    painter.drawImage(QRect(margin + w, margin, margin, h), image, QRect(w - 1, 0, 1, h));
    painter.drawImage(QRect(margin, 0, w, margin), image, QRect(0, 0, w, 1));
    painter.drawImage(QRect(margin, margin + h, w, margin), image, QRect(0, h - 1, w, 1));
    painter.fillRect(QRect(0, 0, margin, margin), image.pixelColor(0, 0));
    painter.fillRect(QRect(margin + w, 0, margin, margin), image.pixelColor(w - 1, 0));
    painter.fillRect(QRect(0, margin + h, margin, margin), image.pixelColor(0, h - 1));
    painter.fillRect(QRect(margin + w, margin + h, margin, margin), image.pixelColor(w - 1, h - 1));
    return out;
}

} // namespace

void GraphicUtils::blurImage(QImage& image, double blurX, double blurY, int passes)
{
    // The effect has a single radius, so the larger value serves both directions: 4 and 8 blur by
    // 8 each way.
    const double radius = std::max(blurX, blurY);
    if (image.isNull() || radius <= 0 || passes <= 0)
        return;
    // The scene and its pixmaps belong to the widgets application.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("blurring needs the widgets application");
    // Rounded up so the padding covers the whole radius: 2.5 gives 3.
    const int margin = static_cast<int>(std::ceil(radius));
    for (int pass = 0; pass < passes; ++pass) {
        const QImage source = padded(image, margin);
        QGraphicsScene scene;
        // The scene owns the item once it is added and the item owns its effect, so both go with
        // the scene at the end of the pass.
        auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(source));
        auto* effect = new QGraphicsBlurEffect;
        effect->setBlurRadius(radius);
        effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
        item->setGraphicsEffect(effect);
        scene.addItem(item);
        QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        // Both rectangles have the image's size, so nothing is scaled; the offset of the second
        // one leaves the padding out.
        scene.render(&painter, QRectF(0, 0, image.width(), image.height()),
                     QRectF(margin, margin, image.width(), image.height()));
        // The painter must let go of `out` before the image is moved away.
        painter.end();
        image = std::move(out);
    }
}

void GraphicUtils::blur(tk::DisplayObject& view, tk::DisplayObject* source, double blurX, double blurY, int quality)
{
    // Hidden so that a container holding the view does not paint it into its own backdrop.
    const bool wasVisible = view.visible();
    view.setVisible(false);
    try {
        view.graphics().clear();
        tk::DisplayObject* container = source;
        // Declared outside the branch to keep the application alive while the raw `container`
        // pointer is in use.
        std::shared_ptr<tk::Application> application;
        if (!container) {
            application = Surface::application();
            if (application)
                container = application->stage() ? static_cast<tk::DisplayObject*>(application->stage())
                                                 : static_cast<tk::DisplayObject*>(application.get());
        }
        if (!container)
            throw std::runtime_error("there is nothing to capture");
        // Fractions are dropped, so a container 0.5 wide counts as having no pixels.
        const int width = static_cast<int>(container->width());
        const int height = static_cast<int>(container->height());
        if (width <= 0 || height <= 0)
            throw std::runtime_error(QStringLiteral("the capture of %1 x %2 has no pixels")
                                         .arg(container->width())
                                         .arg(container->height())
                                         .toStdString());
        QImage capture(width, height, QImage::Format_ARGB32_Premultiplied);
        // Places that nothing paints come out white rather than clear.
        capture.fill(Qt::white);
        // The view's corner in the container's coordinates. If it is (30, 20), the translation
        // below puts the container's point (50, 45) at (20, 25) of the capture.
        const QPointF origin = container->globalToLocal(view.localToGlobal(QPointF(0, 0)));
        {
            QPainter painter(&capture);
            // Set before the translation, so it is measured from the view's corner: a 200 x 100
            // view with blurs of 4 captures 204 x 104 at most.
            painter.setClipRect(QRectF(0, 0, view.width() + blurX, view.height() + blurY));
            painter.translate(-origin);
            tk::PainterCanvas canvas(painter, QRectF(), tk::PainterCanvas::Smoothing::Off);
            tk::DisplayListPainter::paintContents(*container, canvas);
        }
        blurImage(capture, blurX, blurY, quality);
        tk::Graphics& graphics = view.graphics();
        graphics.beginBitmapFill(capture, QTransform(), false, false);
        // Only the view's own size is filled, so the extra strip captured for the blur stays out
        // of sight.
        graphics.drawRect(0, 0, view.width(), view.height());
        graphics.endFill();
    } catch (const std::exception& error) {
        view.graphics().clear();
        log().error(QStringLiteral("GraphicUtils.blur exception: ") + QString::fromUtf8(error.what()));
    }
    view.setVisible(wasVisible);
}

tk::BitmapDataPtr GraphicUtils::getBitmapData(tk::DisplayObject& object, bool transparent, std::uint32_t fillColor)
{
    const QRectF bounds = object.getBounds();
    // An opaque picture gets full alpha whatever the colour carries: 0x336699 becomes 0xFF336699.
    const std::uint32_t fill = transparent ? fillColor : (fillColor | 0xFF000000u);
    // Rounded up so a fractional last row or column still has a pixel: 10.2 gives 11.
    auto bitmap = rt::make<tk::BitmapData>(qMax(0, static_cast<int>(std::ceil(object.width()))),
                                           qMax(0, static_cast<int>(std::ceil(object.height()))), fill);
    // A picture without area has nothing to paint on and is returned as it is.
    if (bitmap->image().isNull())
        return bitmap;
    QPainter painter(&bitmap->image());
    // Moves the top left of the bounds to (0, 0): bounds starting at (-5, -3) shift the content 5
    // right and 3 down.
    painter.translate(-bounds.topLeft());
    tk::PainterCanvas canvas(painter, QRectF(), tk::PainterCanvas::Smoothing::Off);
    tk::DisplayListPainter::paintContents(object, canvas);
    return bitmap;
}

} // namespace os::ui::util
