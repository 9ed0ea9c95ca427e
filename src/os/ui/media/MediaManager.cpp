#include "os/ui/media/MediaManager.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::media {

RT_DEFINE_CLASS(MediaManager, "os.ui.media::MediaManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::toValue(MediaManager::getInstance()); });
}

MediaManager::MediaManager() = default;
MediaManager::~MediaManager() = default;

std::shared_ptr<MediaManager> MediaManager::getInstance()
{
    static std::shared_ptr<MediaManager> instance;
    if (!instance) {
        instance = rt::make<MediaManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

} // namespace os::ui::media
