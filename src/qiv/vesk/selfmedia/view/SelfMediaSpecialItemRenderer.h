#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace tk {
class Label;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::selfmedia::view {

// A sub-topic row of the special-topic screen: its picture (`resIcon`) and
// `title` over a background, then a separator line.
class SelfMediaSpecialItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    SelfMediaSpecialItemRenderer();
    ~SelfMediaSpecialItemRenderer() override;

    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    std::shared_ptr<components::InformationIcon> m_icon;
    std::shared_ptr<tk::Label> m_titleLabel;
};

} // namespace qiv::vesk::selfmedia::view
