#pragma once

#include "os/ui/skin/ImageSkin.h"

namespace tk {
class Label;
}

namespace os::ui::skin {

// The default look of Icon: ImageSkin's elements, states and layout, with
// `labelDisplay` (one centred line of text) between the background and the
// picture. The icon gives the label its glyph (getText of its `text`) in
// its font and colour.
class IconSkin : public ImageSkin {
    RT_OBJECT
public:
    IconSkin();
    ~IconSkin() override;

    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

    // A number gives the one character of that code (taken as an unsigned
    // integer, cut to 16 bits), a text itself, anything else null.
    static rt::Value getText(const rt::Value& value);

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace os::ui::skin
