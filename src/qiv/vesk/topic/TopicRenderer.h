#pragma once

#include "tk/containers/HGroup.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Label;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::topic {

// The normal form of a topic row, `itemHeight` high: the thumbnail (the
// file server's picture at the topic's `resIcon`) beside its `title`, its
// `publishTime` by `df` ("YYYY-MM-DD JJ:NN") and its comment count.
class TopicRenderer : public tk::HGroup {
    RT_OBJECT
public:
    static constexpr double THUMBNAIL_WIDTH = 120;

    TopicRenderer();
    ~TopicRenderer() override;

    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);
    const std::shared_ptr<rt::DateFormatter>& df() const { return m_df; }
    const std::shared_ptr<components::InformationIcon>& informationIcon() const { return m_informationIcon; }
    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<tk::Label>& dateLabel() const { return m_dateLabel; }
    const std::shared_ptr<tk::Label>& commentLabel() const { return m_commentLabel; }

private:
    void show();

    rt::Value m_data = rt::Value::null();
    double m_itemHeight = 100;
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<components::InformationIcon> m_informationIcon;
    std::shared_ptr<tk::Label> m_titleLabel;
    std::shared_ptr<tk::Label> m_dateLabel;
    std::shared_ptr<tk::Label> m_commentLabel;
};

} // namespace qiv::vesk::topic
