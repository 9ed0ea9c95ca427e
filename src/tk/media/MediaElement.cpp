/*
 * Ties a resource to its loader and passes on the latest picture to whoever listens.
 */
#include "tk/media/MediaElement.h"

#include "rt/core/Class.h"
#include "tk/media/NetLoader.h"

namespace tk {

RT_DEFINE_CLASS(MediaElement, "tk.media::MediaElement", b)
{
    b.base<rt::EventDispatcher>().property("kind", &MediaElement::kind).property("resource", &MediaElement::resource);
}

MediaElement::MediaElement(QString kind, MediaResourcePtr resource, NetLoaderPtr loader)
    : m_kind(std::move(kind)), m_resource(std::move(resource)), m_loader(std::move(loader))
{
}

MediaElement::~MediaElement() = default;

void MediaElement::setFrame(const QImage& frame)
{
    // Stored before the event, so listeners already read the new picture from frame(); without
    // listeners no event is made.
    m_frame = frame;
    if (willTrigger(FRAME_CHANGE))
        dispatchEvent(rt::makeEvent<rt::Event>(FRAME_CHANGE));
}

} // namespace tk
