#pragma once

#include "tk/containers/VGroup.h"

namespace tk {
class Label;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::topic {

// The pinned form of a topic row: the topic's picture (the file server's
// picture at its `resIcon`) across the row, its `title` below it.
class TopicRendererStick : public tk::VGroup {
    RT_OBJECT
public:
    static constexpr double PICTURE_HEIGHT = 160;
    static constexpr double TITLE_HEIGHT = 40;

    TopicRendererStick();
    ~TopicRendererStick() override;

    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    const std::shared_ptr<components::InformationIcon>& informationIcon() const { return m_informationIcon; }
    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }

private:
    rt::Value m_data = rt::Value::null();
    std::shared_ptr<components::InformationIcon> m_informationIcon;
    std::shared_ptr<tk::Label> m_titleLabel;
};

} // namespace qiv::vesk::topic
