#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace os::ui::control {
class Icon;
}

namespace qiv::vesk::home {

// A row of one full-size picture: `bitImg` fills the size given to the row
// and shows the item's picture as the gallery's pages read it: an item that
// is a text is the picture's address, any other names it in its "image"
// field (a launch page's).
class HomeImageItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    HomeImageItemRenderer();
    ~HomeImageItemRenderer() override;

    const std::shared_ptr<os::ui::control::Icon>& bitImg() const { return m_bitImg; }
    // The picture source of an item.
    static rt::Value sourceOf(const rt::Value& item);

    void setData(const rt::Value& data) override;

private:
    std::shared_ptr<os::ui::control::Icon> m_bitImg;
};

} // namespace qiv::vesk::home
