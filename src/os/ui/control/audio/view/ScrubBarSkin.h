#pragma once

#include "tk/core/IDataRenderer.h"
#include "tk/skins/Skin.h"

namespace tk {
class Button;
class Group;
class Label;
} // namespace tk

namespace os::ui::control::audio::view {

class ScrubBarSkin;

// The data tip of the scrub bar: a dark rounded box with a drop shadow and
// a label (`labelDisplay`) showing its data as text, at least 40 by 24.
// It keeps the skin that made it (weakly).
class ScrubBarDataTip : public tk::Group, public virtual tk::IDataRenderer {
    RT_OBJECT
public:
    ScrubBarDataTip();
    ~ScrubBarDataTip() override;

    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override;
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    ScrubBarSkin* skin() const { return m_skin.get(); }
    void setSkin(ScrubBarSkin* skin) { m_skin = rt::WeakRef<ScrubBarSkin>(skin); }

protected:
    void createChildren() override;

private:
    rt::Value m_data = rt::Value::null();
    std::shared_ptr<tk::Label> m_labelDisplay;
    rt::WeakRef<ScrubBarSkin> m_skin;
};

// The standard look of the media scrub bar: the track (a button drawn by
// ScrubBarTrackSkin) across the bar, the loaded range and the played part
// over it, the thumb (a button drawn by ScrubBarThumbSkin) and the data tip,
// 34 units above the bar while the thumb is dragged. At least 60 by 14.
// States "normal" and "disabled" (the whole bar at half opacity). Every
// layout pass ends with the thumb at x 0; the bar then places it for its
// value.
class ScrubBarSkin : public tk::Skin {
    RT_OBJECT
public:
    ScrubBarSkin();
    ~ScrubBarSkin() override;

    const std::shared_ptr<tk::Button>& track() const { return m_track; }
    const std::shared_ptr<tk::Group>& loadedRangeArea() const { return m_loadedRangeArea; }
    const std::shared_ptr<tk::Group>& playedArea() const { return m_playedArea; }
    const std::shared_ptr<tk::Button>& thumb() const { return m_thumb; }
    const std::shared_ptr<ScrubBarDataTip>& dataTip() const { return m_dataTip; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<tk::Button> m_track;
    std::shared_ptr<tk::Group> m_loadedRangeArea;
    std::shared_ptr<tk::Group> m_playedArea;
    std::shared_ptr<tk::Button> m_thumb;
    std::shared_ptr<ScrubBarDataTip> m_dataTip;
};

} // namespace os::ui::control::audio::view
