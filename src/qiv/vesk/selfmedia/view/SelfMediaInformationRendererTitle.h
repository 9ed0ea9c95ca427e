#pragma once

#include "tk/containers/Group.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class BitmapImage;
class Label;
} // namespace tk
namespace qiv::vesk::selfmedia::view {

// The author strip of a channel row: the default author picture, the
// embedded project icon, the author's `alias` and the post's `createTime`
// through `df` ("YYYY-MM-DD JJ:NN"). A tap on it is the row's.
class SelfMediaInformationRendererTitle : public tk::Group {
    RT_OBJECT
public:
    static constexpr double STRIP_HEIGHT = 44;

    SelfMediaInformationRendererTitle();
    ~SelfMediaInformationRendererTitle() override;

    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    const std::shared_ptr<rt::DateFormatter>& df() const { return m_df; }
    const std::shared_ptr<tk::Label>& aliasLabel() const { return m_aliasLabel; }
    const std::shared_ptr<tk::Label>& dateLabel() const { return m_dateLabel; }

private:
    void show();

    rt::Value m_data = rt::Value::null();
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<tk::BitmapImage> m_avatar;
    std::shared_ptr<tk::BitmapImage> m_projectIcon;
    std::shared_ptr<tk::Label> m_aliasLabel;
    std::shared_ptr<tk::Label> m_dateLabel;
};

} // namespace qiv::vesk::selfmedia::view
