#pragma once

#include "tk/skins/MediaSkinColors.h"
#include "tk/skins/Skin.h"

namespace tk {

class Rect;

// What the media bars share: a thin rounded track across the middle, a
// loaded part and a filled part over it from its start, and a round thumb,
// in the colours of the windowed or the full-screen look. The skin places
// the track and gives the thumb its size; where the parts end along the
// track is the bar's or the subclass's to say. States "normal" and
// "disabled" (half opacity). At least 40 by 14.
class MediaBarSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double TRACK_HEIGHT = 4;
    static constexpr double THUMB_SIZE = 12;

    ~MediaBarSkin() override;

    const MediaSkinColors& colors() const { return m_colors; }
    const std::shared_ptr<Rect>& track() const { return m_track; }
    const std::shared_ptr<Rect>& loaded() const { return m_loaded; }
    const std::shared_ptr<Rect>& filled() const { return m_filled; }
    const std::shared_ptr<Rect>& thumb() const { return m_thumb; }

protected:
    explicit MediaBarSkin(const MediaSkinColors& colors);

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    MediaSkinColors m_colors;
    std::shared_ptr<Rect> m_track;
    std::shared_ptr<Rect> m_loaded;
    std::shared_ptr<Rect> m_filled;
    std::shared_ptr<Rect> m_thumb;
};

} // namespace tk
