#pragma once

#include "os/ui/control/button/BaseButtonSkin.h"

namespace os::ui::skin {

// The look of `LinkButton`: the base button skin's caption and icon with no
// background, border or frame; without an icon the caption is centred in
// the skin, 10 in from its sides and 2 from its top and bottom. While "down" the caption and a picture icon
// (`iconDisplay`) are drawn at 0.33 (a glyph Icon keeps its own alpha);
// "disabled" draws the whole skin at half opacity; "over" changes nothing.
// A "click" dispatched on the skin itself is dispatched again on the button
// (one that bubbles reaches the button by itself and is not sent twice).
class LinkButtonSkin : public control::button::BaseButtonSkin {
    RT_OBJECT
public:
    static constexpr double DOWN_ALPHA = 0.33;

    LinkButtonSkin();
    ~LinkButtonSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void clickHandler(const rt::EventPtr& event);
};

} // namespace os::ui::skin
