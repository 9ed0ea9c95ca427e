/*
 * Holds media elements and paints the picture of one of them. Each element added is listened to
 * for "frameChange", which only asks for a repaint; paintContent() then picks the element and
 * reads its frame at that moment.
 */
#include "tk/media/MediaContainer.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(MediaContainer, "tk.media::MediaContainer", b)
{
    b.base<UIComponent>();
}

MediaContainer::MediaContainer() = default;
MediaContainer::~MediaContainer() = default;

void MediaContainer::addMediaElement(const MediaElementPtr& element)
{
    // Refusing duplicates lets one removal undo one addition, for the list and the listener alike.
    if (!element || containsMediaElement(element))
        return;
    m_elements.push_back(element);
    element->addEventListener(MediaElement::FRAME_CHANGE, rt::Listener(this, &MediaContainer::frameChanged));
    invalidatePaint();
}

void MediaContainer::removeMediaElement(const MediaElementPtr& element)
{
    const auto found = std::find(m_elements.begin(), m_elements.end(), element);
    if (found == m_elements.end())
        return;
    element->removeEventListener(MediaElement::FRAME_CHANGE, rt::Listener(this, &MediaContainer::frameChanged));
    m_elements.erase(found);
    invalidatePaint();
}

bool MediaContainer::containsMediaElement(const MediaElementPtr& element) const
{
    return std::find(m_elements.begin(), m_elements.end(), element) != m_elements.end();
}

void MediaContainer::frameChanged(const rt::EventPtr&)
{
    invalidatePaint();
}

void MediaContainer::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    // Searches from the newest element back. A video that has no picture yet is passed over, so an
    // earlier one stays visible until the later one delivers its first frame.
    const auto shown = std::find_if(m_elements.rbegin(), m_elements.rend(), [](const MediaElementPtr& element) {
        return element->isVideo() && !element->frame().isNull();
    });
    // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
    if (shown == m_elements.rend() || !(width() > 0) || !(height() > 0))
        return;
    const QImage& frame = (*shown)->frame();
    // The smaller ratio makes the whole picture fit: a 1600x900 frame in a 400x300 container gets
    // min(0.25, 0.33) = 0.25, so it is drawn at 400x225, starting 37.5 from the top.
    const double scale = std::min(width() / frame.width(), height() / frame.height());
    const QSizeF size(frame.width() * scale, frame.height() * scale);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    canvas.drawImage(target, frame, true);
}

} // namespace tk
