/*
 * Lets a picture be dragged and pinched under a fixed square and renders the square's content to
 * PNG. A finished load only raises a flag; updateDisplayList places the square and then sizes the
 * picture against it, since both depend on the editor's measured size. From then on the gesture
 * handlers change the picture's position and scale directly, a press hooking the stage and the
 * release unhooking it and snapping the picture back. getImageData paints the editor as it stands
 * and cuts the square out.
 */
#include "os/ui/control/ImageEditView.h"

#include "os/ui/control/Image.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/storage/File.h"
#include "tk/display/DisplayListPainter.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"

#include <QPainter>

#include <cmath>

namespace os::ui::control {

RT_DEFINE_CLASS(ImageEditView, "os.ui.control::ImageEditView", b)
{
    b.base<tk::Group>()
        .property("source", &ImageEditView::source, &ImageEditView::setSource)
        .property("img", &ImageEditView::img)
        .property("copyRateDisplay", &ImageEditView::copyRateDisplay)
        .property("minScale", &ImageEditView::minScale, &ImageEditView::setMinScale)
        .property("maxScale", &ImageEditView::maxScale, &ImageEditView::setMaxScale)
        .property("rate", &ImageEditView::rate)
        .method("getImageData", [](ImageEditView& editor, const rt::ValueList&) {
            return rt::Value(rt::ByteArray::create(editor.getImageData()));
        });
}

namespace {
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t OUTLINE_COLOR = 0xFFFFFF;

// Takes the element out of the layout, which would otherwise compete with the positions and sizes
// this class sets itself.
tk::UIComponent& placedByHand(tk::UIComponent& element)
{
    element.setIncludeInLayout(false);
    return element;
}
} // namespace

ImageEditView::ImageEditView() : m_img(rt::make<Image>()), m_copyRateDisplay(rt::make<tk::Rect>())
{
    setMouseChildren(false);
    setClipAndEnableScrolling(true);
    setPercentWidth(100);
    setPercentHeight(100);
    addEventListener(tk::TransformGestureEvent::GESTURE_ZOOM, rt::Listener(this, &ImageEditView::zoomHandler));
    addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &ImageEditView::mouseDownHandler));
    m_img->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &ImageEditView::imageCompleteHandler));
}

// A drag under way ends with the editor: the stage skips the listeners of a dead owner.
ImageEditView::~ImageEditView() = default;

void ImageEditView::createChildren()
{
    tk::Group::createChildren();
    m_img->setId(QStringLiteral("img"));
    m_img->setFillMode(QStringLiteral("scale"));
    addElement(m_img);
    m_copyRateDisplay->setId(QStringLiteral("copyRateDisplay"));
    m_copyRateDisplay->setStroke(rt::make<tk::SolidColorStroke>(OUTLINE_COLOR, 1));
    // Added after the picture, so that the outline is drawn on top of it.
    addElement(m_copyRateDisplay);
    placedByHand(*m_img);
    placedByHand(*m_copyRateDisplay);
}

void ImageEditView::setSource(const rt::Value& source)
{
    // An unchanged value stops here and does not reach the picture again.
    if (!assign(m_source, source, QStringLiteral("source")))
        return;
    const auto file = source.as<rt::File>();
    // The picture is given a file's address, while m_source keeps the file entry the caller
    // passed.
    m_img->setSource(file ? rt::Value(file->url()) : source);
}

void ImageEditView::imageCompleteHandler(const rt::EventPtr& /*event*/)
{
    // The size is worked out in the display list pass, where the editor's width is known. The flag
    // stays raised while that width is 0.
    m_sizePending = true;
    invalidateDisplayList();
}

void ImageEditView::updateDisplayList(double width, double height)
{
    tk::Group::updateDisplayList(width, height);
    // The crop rectangle: a square as wide as the editor, centred in its height.
    m_copyRateDisplay->setActualSize(width, width);
    // In an editor 300 wide and 500 high the square is 300 by 300 at y = 100. An editor wider than
    // it is high gives a negative y, and the square runs past both edges.
    m_copyRateDisplay->move(0, (height - width) / 2);
    if (m_sizePending && width > 0)
        sizeLoadedPicture();
    // With the picture outside the layout, its actual size has to be copied from the explicit one
    // here.
    m_img->setActualSize(m_img->explicitWidth(), m_img->explicitHeight());
}

void ImageEditView::sizeLoadedPicture()
{
    m_sizePending = false;
    const QImage picture = m_img->bitmapData();
    if (picture.isNull() || picture.height() == 0 || picture.width() == 0)
        return;
    // For 800 by 600 the ratio is 1.33 and the rate 1; in an editor 300 wide the picture becomes
    // 400 by 300. For 600 by 800 the ratio is 0.75, and it becomes 300 by 400. The null and zero
    // checks above keep this division valid.
    const double ratio = double(picture.width()) / picture.height();
    m_rate = static_cast<int>(std::floor(ratio + 0.5));
    // The shorter side as wide as the editor: the picture covers the square.
    const double side = width();
    const bool wide = picture.width() >= picture.height();
    m_img->setWidth(wide ? side * ratio : side);
    m_img->setHeight(wide ? side : side / ratio);
    m_img->setScaleX(m_minScale);
    m_img->setScaleY(m_minScale);
    // Placed once; later pictures get a new size and the minimum scale but keep the position.
    if (!m_placed) {
        m_placed = true;
        const QRectF crop(m_copyRateDisplay->x(), m_copyRateDisplay->y(), m_copyRateDisplay->width(),
                          m_copyRateDisplay->height());
        // Scaling grows from the top left corner, so half the scaled size is taken off the crop's
        // centre. A 400 by 300 picture at 1.1 covers 440 by 330; with the centre at (150, 250) it
        // goes to (-70, 85).
        m_img->move(crop.center().x() - m_img->explicitWidth() * m_minScale / 2,
                    crop.center().y() - m_img->explicitHeight() * m_minScale / 2);
    }
}

void ImageEditView::zoomHandler(const rt::EventPtr& event)
{
    const auto zoom = std::static_pointer_cast<tk::TransformGestureEvent>(event);
    // The bounds are tested before the step is applied, not after. From 1.9 a step of 1.2 gives
    // 2.28, and the following step, whatever its factor, just sets 2. Such a correcting step
    // leaves the position as it is and the event free to travel on.
    if (m_img->scaleX() < m_minScale) {
        m_img->setScaleX(m_minScale);
        m_img->setScaleY(m_minScale);
        return;
    }
    if (m_img->scaleX() > m_maxScale) {
        m_img->setScaleX(m_maxScale);
        m_img->setScaleY(m_maxScale);
        return;
    }
    event->stopImmediatePropagation();
    // About the picture's centre, as it lies in the editor now.
    const QPointF centre(m_img->x() + m_img->width() * m_img->scaleX() / 2,
                         m_img->y() + m_img->height() * m_img->scaleY() / 2);
    // The centre was read above, before these lines change the scale it depends on.
    m_img->setScaleX(m_img->scaleX() * zoom->scaleX);
    m_img->setScaleY(m_img->scaleY() * zoom->scaleY);
    // The corner's distance from the centre grows by the same factor as the picture. With x = -70,
    // a scaled width of 440 and a step of 1.5, x becomes -220 * 1.5 + 150 = -180; the width is
    // then 660 and the centre still 150.
    m_img->move((m_img->x() - centre.x()) * zoom->scaleX + centre.x(),
                (m_img->y() - centre.y()) * zoom->scaleY + centre.y());
}

QPointF ImageEditView::pointerIn(const rt::EventPtr& event) const
{
    const auto mouse = std::static_pointer_cast<tk::MouseEvent>(event);
    return globalToLocal(QPointF(mouse->stageX, mouse->stageY));
}

void ImageEditView::mouseDownHandler(const rt::EventPtr& event)
{
    listenToStage(true);
    // Holds the last pointer position in the editor's coordinates, not a distance from the
    // picture's corner; each move replaces it.
    m_clickOffset = pointerIn(event);
}

void ImageEditView::listenToStage(bool listen)
{
    // Removal goes to the stage that was remembered when listening began, not to the current one,
    // which may differ by now. It also runs when listening starts, so a second press without a
    // release leaves no double listeners.
    if (const auto old = std::static_pointer_cast<tk::StageRoot>(m_dragStage.lock())) {
        // Capture and non-capture listeners are registered separately, so each has to be removed
        // with its own flag.
        for (const bool capture : {true, false}) {
            old->removeEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &ImageEditView::stageMoveHandler),
                                     capture);
            old->removeEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &ImageEditView::stageUpHandler),
                                     capture);
        }
    }
    m_dragStage.reset();
    if (!listen || !stage())
        return;
    const auto root = std::static_pointer_cast<tk::StageRoot>(stage()->weak_from_this().lock());
    for (const bool capture : {true, false}) {
        root->addEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &ImageEditView::stageMoveHandler),
                               capture);
        root->addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &ImageEditView::stageUpHandler), capture);
    }
    m_dragStage = root;
}

void ImageEditView::stageMoveHandler(const rt::EventPtr& event)
{
    // The non-capture listener also hears events bubbling up from below the stage, which the
    // capture listener has already handled. Skipping that phase gives one response to each event.
    if (event->eventPhase() != rt::EventPhase::Bubbling)
        mouseMoveHandler(event);
}

void ImageEditView::stageUpHandler(const rt::EventPtr& event)
{
    if (event->eventPhase() != rt::EventPhase::Bubbling)
        mouseUpHandler(event);
}

void ImageEditView::mouseMoveHandler(const rt::EventPtr& event)
{
    const QPointF at = pointerIn(event);
    // Moves by the pointer's step since the last event: from (50, 50) to (60, 45) the picture goes
    // 10 right and 5 up.
    m_img->move(m_img->x() + at.x() - m_clickOffset.x(), m_img->y() + at.y() - m_clickOffset.y());
    m_clickOffset = at;
}

void ImageEditView::mouseUpHandler(const rt::EventPtr& /*event*/)
{
    listenToStage(false);
    snapBack();
}

void ImageEditView::snapBack()
{
    const double scaledWidth = m_img->width() * m_img->scaleX();
    const double scaledHeight = m_img->height() * m_img->scaleY();
    const double bottomReach = scaledHeight - std::abs(m_img->y());
    const double rightReach = scaledWidth - std::abs(m_img->x());
    const double cropX = m_copyRateDisplay->x();
    const double cropY = m_copyRateDisplay->y();
    // The gap above the square equals the one below it, so taking cropY off the height gives the
    // square's bottom edge. With a height of 500, cropY 100 and a scaled height of 330, y becomes
    // 70 and the picture ends at 400.
    if (m_img->y() > cropY)
        m_img->setY(cropY);
    else if (bottomReach < cropY + m_copyRateDisplay->height())
        m_img->setY(height() - scaledHeight - cropY);
    // The square starts at x = 0, so in the second case x is not positive and rightReach is the
    // picture's right edge. At x = -200 with a scaled width of 440 it is 240; in an editor 300
    // wide, x becomes -140 and the edge 300.
    if (m_img->x() > cropX)
        m_img->setX(0);
    else if (rightReach < width())
        m_img->setX(width() - scaledWidth);
}

QByteArray ImageEditView::getImageData() const
{
    const int bufferWidth = static_cast<int>(std::floor(width()));
    const int bufferHeight = static_cast<int>(std::floor(height()));
    QImage shown(qMax(0, bufferWidth), qMax(0, bufferHeight), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::white);
    // An editor without width or height gives a null image, which cannot be painted on. The block
    // also ends the painter before the image is moved away below.
    if (!shown.isNull()) {
        QPainter painter(&shown);
        tk::PainterCanvas canvas(painter, QRectF(), tk::PainterCanvas::Smoothing::Off);
        tk::DisplayListPainter::paintContents(const_cast<ImageEditView&>(*this), canvas);
    }
    const tk::BitmapData editor(std::move(shown));
    const QRect crop(static_cast<int>(std::round(m_copyRateDisplay->x())),
                     static_cast<int>(std::round(m_copyRateDisplay->y())),
                     static_cast<int>(std::round(m_copyRateDisplay->width())),
                     static_cast<int>(std::round(m_copyRateDisplay->height())));
    tk::BitmapData cropped(crop.width(), crop.height(), WHITE);
    // What the editor does not show stays white, where it lies in the crop.
    const QRect inside = crop.intersected(editor.rect());
    // Shifts from editor to crop coordinates: in that example the painted rows land at 50 to 249
    // of the 300, with white above and below.
    cropped.setPixels(inside.translated(-crop.topLeft()), editor.getPixels(inside));
    return m_encoder.encode(cropped.image());
}

} // namespace os::ui::control
