#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace tk {
class Label;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::rivudezo {

// A child article's row in the special-project list: over a background, the
// article's thumbnail (the file server's picture at its `icon`) beside its
// `title`, and a separator line below; ROW_HEIGHT high.
class ProjectInformationItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    static constexpr double ROW_HEIGHT = 80;

    ProjectInformationItemRenderer();
    ~ProjectInformationItemRenderer() override;

    const std::shared_ptr<components::InformationIcon>& picture() const { return m_picture; }
    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }

protected:
    void dataChanged() override;

private:
    std::shared_ptr<components::InformationIcon> m_picture;
    std::shared_ptr<tk::Label> m_titleLabel;
};

} // namespace qiv::vesk::rivudezo
