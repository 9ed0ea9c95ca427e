#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class Rect;
class SolidColor;
} // namespace tk

namespace os::ui::control::audio::view {

// The look of the scrub bar's thumb: a white round disc with a grey rim
// (two drawn rectangles), 14 units square. States "up", "over", "down"
// (the disc darkens) and "disabled" (half opacity).
class ScrubBarThumbSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double SIZE = 14;

    ScrubBarThumbSkin();
    ~ScrubBarThumbSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::SolidColor> m_discFill;
};

} // namespace os::ui::control::audio::view
