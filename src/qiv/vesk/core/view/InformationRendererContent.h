#pragma once

#include "tk/containers/HGroup.h"

namespace tk {
class Label;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::core::view {

// The body of an article row, `itemHeight` high: the thumbnail
// `informationIcon` (the file server's picture at the article's `icon`)
// beside the article's `summary`.
class InformationRendererContent : public tk::HGroup {
    RT_OBJECT
public:
    static constexpr double THUMBNAIL_WIDTH = 120;

    InformationRendererContent();
    ~InformationRendererContent() override;

    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);
    const std::shared_ptr<components::InformationIcon>& informationIcon() const { return m_informationIcon; }
    const std::shared_ptr<tk::Label>& summaryLabel() const { return m_summaryLabel; }

private:
    void show();

    rt::Value m_data = rt::Value::null();
    double m_itemHeight = 100;
    std::shared_ptr<components::InformationIcon> m_informationIcon;
    std::shared_ptr<tk::Label> m_summaryLabel;
};

} // namespace qiv::vesk::core::view
