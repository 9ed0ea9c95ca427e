#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace tk {
class Label;
}

namespace qiv::vesk::selfmedia::view {

// A row of the user's own circles: one label showing the entry's `label`
// (the closing entry's is "其他"); a tap raises "itemClick" (row base).
class MySocialGroupItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    MySocialGroupItemRenderer();
    ~MySocialGroupItemRenderer() override;

    void setData(const rt::Value& data) override;

    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

private:
    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace qiv::vesk::selfmedia::view
