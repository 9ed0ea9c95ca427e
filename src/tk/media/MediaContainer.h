#pragma once

#include "tk/core/UIComponent.h"
#include "tk/media/MediaElement.h"

#include <vector>

namespace tk {

// Shows media elements: the latest picture of the last video element held,
// fitted into the container with its proportions kept and centred. Audio
// elements show nothing. It keeps the elements it holds.
class MediaContainer : public UIComponent {
    RT_OBJECT
public:
    MediaContainer();
    ~MediaContainer() override;

    void addMediaElement(const MediaElementPtr& element);
    void removeMediaElement(const MediaElementPtr& element);
    bool containsMediaElement(const MediaElementPtr& element) const;
    const std::vector<MediaElementPtr>& mediaElements() const { return m_elements; }

    void paintContent(Canvas& canvas) override;

private:
    void frameChanged(const rt::EventPtr& event);

    std::vector<MediaElementPtr> m_elements;
};

using MediaContainerPtr = std::shared_ptr<MediaContainer>;

} // namespace tk
