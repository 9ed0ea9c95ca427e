#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Label;

// The standard look of ActionBar: a dark bar, the navigation group at the
// left, the action group at the right and the title (the label, or the title
// group in the "titleContent..." states) centred in the room between.
class ActionBarSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double DEFAULT_HEIGHT = 48;
    static constexpr std::uint32_t DEFAULT_COLOR = 0x484848;

    ActionBarSkin();
    ~ActionBarSkin() override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    bool showsTitleContent() const;

    GroupPtr m_navigationGroup;
    GroupPtr m_titleGroup;
    GroupPtr m_actionGroup;
    std::shared_ptr<Label> m_titleDisplay;
};

} // namespace tk
