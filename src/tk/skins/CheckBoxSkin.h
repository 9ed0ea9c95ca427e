#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Label;
class Path;
class Rect;

// The standard look of check boxes: a square box (white, grey border; shaded
// while pressed) with a tick while selected, and the caption
// ("labelDisplay") to its right. States: "up", "over", "down", "disabled"
// (half opacity) and each of them "AndSelected".
class CheckBoxSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double BOX_SIZE = 16;
    static constexpr double GAP = 6;

    CheckBoxSkin();
    ~CheckBoxSkin() override;

    const std::shared_ptr<Label>& labelDisplay() const { return m_labelDisplay; }
    // The tick is shown in the selected states.
    bool tickShown() const;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    // The box and its mark, for skins of the same build (null before the children are made).
    const std::shared_ptr<Rect>& box() const { return m_box; }
    const std::shared_ptr<Path>& tick() const { return m_tick; }

private:
    std::shared_ptr<Rect> m_box;
    std::shared_ptr<Path> m_tick;
    std::shared_ptr<Label> m_labelDisplay;
};

} // namespace tk
