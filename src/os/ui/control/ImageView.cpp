/*
 * Shows one picture letterboxed on a black ground with a busy indicator centred over it. The
 * constructor builds both children and wires the listeners; once creation completes, the load is
 * started one loop turn later, and success or failure both end in hideBusyIndicator(). A click
 * hands the view itself to the view manager to be closed.
 */
#include "os/ui/control/ImageView.h"

#include "os/ui/Surface.h"
#include "os/ui/control/Image.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/loop/Loop.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ImageView, "os.ui.control::ImageView", b)
{
    b.base<mvc::view::View>()
        .property("imageItem", &ImageView::imageItem, &ImageView::setImageItem)
        .property("img", &ImageView::img)
        .property("busyIndicator", &ImageView::busyIndicator);
}

namespace {
constexpr double BUSY_SIZE = 32;
constexpr std::uint32_t GROUND = 0x000000;
} // namespace

ImageView::ImageView() : m_img(rt::make<Image>()), m_busyIndicator(rt::make<tk::BusyIndicator>())
{
    setActionBarMode(View::NONE);
    setPercentWidth(100);
    setPercentHeight(100);
    setStyle(QStringLiteral("backgroundColor"), GROUND);

    m_img->setId(QStringLiteral("img"));
    m_img->setPercentWidth(100);
    m_img->setPercentHeight(100);
    m_img->setFillMode(QStringLiteral("scale"));
    m_img->setScaleMode(QStringLiteral("letterbox"));
    m_img->setSmooth(true);
    // Attached before a source is set, so no outcome of the load can be missed. I/O and security
    // errors share one handler.
    m_img->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &ImageView::imageCompleteHandler));
    m_img->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &ImageView::imageErrorHandler));
    m_img->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, rt::Listener(this, &ImageView::imageErrorHandler));
    addElement(m_img);

    m_busyIndicator->setId(QStringLiteral("busyIndicator"));
    m_busyIndicator->setWidth(BUSY_SIZE);
    m_busyIndicator->setHeight(BUSY_SIZE);
    m_busyIndicator->setHorizontalCenter(0);
    m_busyIndicator->setVerticalCenter(0);
    m_busyIndicator->setStyle(QStringLiteral("symbolColor"), 0xCCCCCC);
    // Added after the picture, so that it is drawn above it.
    addElement(m_busyIndicator);

    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &ImageView::creationCompleteHandler));
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ImageView::clickHandler));
}

ImageView::~ImageView() = default;

// Reads `imageItem` inside the deferred call, so the item in place at that moment decides the
// picture. A nullish item gives a null source instead of a field lookup on nothing.
void ImageView::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // The view may be gone before the next turn. A strong capture would keep it alive until then;
    // with the weak one the call does nothing.
    const rt::WeakRef<ImageView> self(this);
    rt::Loop::callLater([self] {
        if (const auto view = self.lock())
            view->m_img->setSource(view->m_imageItem.isNullish() ? rt::Value::null()
                                                                 : view->m_imageItem.get(QStringLiteral("url")));
    });
}

void ImageView::imageCompleteHandler(const rt::EventPtr& /*event*/)
{
    hideBusyIndicator();
}

void ImageView::imageErrorHandler(const rt::EventPtr& /*event*/)
{
    hideBusyIndicator();
    window::Notice::show(LOAD_FAILED);
}

void ImageView::hideBusyIndicator()
{
    // Also taken out of the layout, so the hidden child no longer counts there.
    m_busyIndicator->setVisible(false);
    m_busyIndicator->setIncludeInLayout(false);
}

void ImageView::clickHandler(const rt::EventPtr& /*event*/)
{
    // Without a view manager the click has no effect.
    if (const auto manager = Surface::viewManager())
        manager->close(toValue());
}

} // namespace os::ui::control
