#pragma once

#include "tk/containers/HGroup.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class Label;
class List;
} // namespace tk
namespace os::ui::control {
class LinkButton;
}
namespace qiv::vesk::components {
class InformationIcon;
}

namespace qiv::vesk::selfmedia::view {

// The body of a channel row, `itemHeight` high: the thumbnail
// `informationIcon` (the post's `resIcon`), then the post's `title`, its
// comment count, its `createTime` through `df`, the related-posts button
// `linkButton` and `list`, the post's tags as chips.
//
// A chip's "lblClick" on `list` opens the posts of that tag
// (SelfMediaRelatedView by tag) and nothing else.
class SelfMediaInformationContent : public tk::HGroup {
    RT_OBJECT
public:
    static constexpr double THUMBNAIL_WIDTH = 110;

    SelfMediaInformationContent();
    ~SelfMediaInformationContent() override;

    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);
    const std::shared_ptr<components::InformationIcon>& informationIcon() const { return m_informationIcon; }
    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<tk::Label>& dateLabel() const { return m_dateLabel; }
    const std::shared_ptr<os::ui::control::LinkButton>& linkButton() const { return m_linkButton; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const std::shared_ptr<rt::DateFormatter>& df() const { return m_df; }

protected:
    // The related rows' body: no related-posts button, and the row, not the
    // chips, decides what a tap on the tags opens.
    struct Related {};
    explicit SelfMediaInformationContent(Related);

private:
    void build(bool channelRow);
    void show();
    void lblClickHandler(const rt::EventPtr& event);

    rt::Value m_data = rt::Value::null();
    double m_itemHeight = 100;
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<components::InformationIcon> m_informationIcon;
    std::shared_ptr<tk::Label> m_titleLabel;
    std::shared_ptr<tk::Label> m_countLabel;
    std::shared_ptr<tk::Label> m_dateLabel;
    std::shared_ptr<os::ui::control::LinkButton> m_linkButton;
    std::shared_ptr<tk::List> m_list;
};

} // namespace qiv::vesk::selfmedia::view
