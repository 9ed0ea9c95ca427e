#pragma once

#include "tk/containers/Group.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class BitmapImage;
class Label;
} // namespace tk

namespace qiv::vesk::core::view {

// The header of an article row: over a light ground, the special project's
// mark (shown for a "专题资讯" article only), the article's `title` and its
// `publishTime` by `df` ("YYYY-MM-DD JJ:NN").
class InformationRendererTitle : public tk::Group {
    RT_OBJECT
public:
    static constexpr double HEADER_HEIGHT = 48;
    static inline const QString PROJECT_ICON = QStringLiteral(":/qiv/vesk/images/project.png");

    InformationRendererTitle();
    ~InformationRendererTitle() override;

    const rt::Value& data() const { return m_data; }
    void setData(const rt::Value& data);
    const std::shared_ptr<rt::DateFormatter>& df() const { return m_df; }
    const std::shared_ptr<tk::BitmapImage>& projectIcon() const { return m_projectIcon; }
    const std::shared_ptr<tk::Label>& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<tk::Label>& dateLabel() const { return m_dateLabel; }

private:
    void show();

    rt::Value m_data = rt::Value::null();
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<tk::BitmapImage> m_projectIcon;
    std::shared_ptr<tk::Label> m_titleLabel;
    std::shared_ptr<tk::Label> m_dateLabel;
};

} // namespace qiv::vesk::core::view
