/*
 * Publishes the base class's four rectangles under the names of the scrub bar's parts, then lets
 * the host place them after each layout pass.
 */
#include "tk/skins/MediaScrubBarSkin.h"

#include "rt/core/Class.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/primitives/Rect.h"

namespace tk {

RT_DEFINE_CLASS(MediaScrubBarSkin, "tk.skins::MediaScrubBarSkin", b)
{
    b.base<MediaBarSkin>();
}

MediaScrubBarSkin::MediaScrubBarSkin() : MediaScrubBarSkin(MediaSkinColors::windowed()) {}

MediaScrubBarSkin::MediaScrubBarSkin(const MediaSkinColors& colors) : MediaBarSkin(colors) {}

MediaScrubBarSkin::~MediaScrubBarSkin() = default;

void MediaScrubBarSkin::createChildren()
{
    // The rectangles exist only after this call, so it must precede the registrations.
    MediaBarSkin::createChildren();
    registerPart(QStringLiteral("track"), track());
    registerPart(QStringLiteral("loadedRangeArea"), loaded());
    registerPart(QStringLiteral("playedArea"), filled());
    registerPart(QStringLiteral("thumb"), thumb());
}

void MediaScrubBarSkin::updateDisplayList(double width, double height)
{
    MediaBarSkin::updateDisplayList(width, height);
    // Runs last so that the host's placing builds on the base layout. A host of another type, or
    // none, is skipped.
    if (auto* bar = dynamic_cast<MediaScrubBar*>(hostComponent()))
        bar->updateSkinDisplayList();
}

} // namespace tk
