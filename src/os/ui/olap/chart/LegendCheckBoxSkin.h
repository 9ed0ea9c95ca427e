#pragma once

#include "tk/skins/Skin.h"

#include <vector>

namespace tk {
class GradientEntry;
class Group;
class Label;
class LinearGradient;
class Path;
class Rect;
class SolidColor;
} // namespace tk

namespace os::ui::olap::chart {

// The small box of a legend entry's check box. The box is centred on the
// skin's origin row (the entry places the check box at half its height) and
// drawn as layers: a base layer filled with a four-stop gradient, and four
// pressed layers shown in the down states, where the stops turn white with
// alphas 0, 0.57, 0.6375 and 0.85 (stops 3 and 4 keep their colours). The
// check mark `check` is a path filled by `checkMarkFill`, shown in the
// selected states; the disabled states draw the whole skin at alpha 0.5.
// `labelDisplay` (the check box's own caption, empty in a legend) is the one
// part left out of the focus indicator.
//
// States and their groups: "up", "over" (overStates), "down" (downStates),
// "disabled" (disabledStates), and the same four "AndSelected", each also in
// selectedStates.
class LegendCheckBoxSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double BOX_SIZE = 12;
    static constexpr int STOPS = 4;
    static constexpr int PRESSED_LAYERS = 4;

    LegendCheckBoxSkin();
    ~LegendCheckBoxSkin() override;

    const std::shared_ptr<tk::Group>& box() const { return m_box; }
    const std::shared_ptr<tk::Path>& check() const { return m_check; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const std::shared_ptr<tk::SolidColor>& checkMarkFill() const { return m_checkMarkFill; }
    const std::shared_ptr<tk::LinearGradient>& boxFill() const { return m_boxFill; }
    // How many of the pressed layers show now.
    int pressedLayersShown() const;
    QStringList focusSkinExclusions() const { return {QStringLiteral("labelDisplay")}; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::Group> m_box;
    std::shared_ptr<tk::Rect> m_base;
    std::vector<std::shared_ptr<tk::Rect>> m_pressed;
    std::shared_ptr<tk::LinearGradient> m_boxFill;
    std::vector<std::shared_ptr<tk::GradientEntry>> m_stops;
    std::shared_ptr<tk::Path> m_check;
    std::shared_ptr<tk::SolidColor> m_checkMarkFill;
    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace os::ui::olap::chart
