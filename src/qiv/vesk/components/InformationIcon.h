#pragma once

#include "tk/containers/Group.h"

namespace os::ui::control {
class Icon;
}

namespace tk {
class BitmapImage;
}

namespace qiv::vesk::components {

// An article picture over the app's default article background: both fill
// the group. `source` (announced as "propertyChange") is what `icon` shows,
// any source the framework's icon takes; hosts read the loaded picture from
// icon()->bitmapData().
class InformationIcon : public tk::Group {
    RT_OBJECT
public:
    static inline const QString DEFAULT_BACKGROUND = QStringLiteral(":/qiv/vesk/images/default_article.png");

    InformationIcon();
    ~InformationIcon() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    // Shows the file server's picture at `path` (a path there, as records name
    // their pictures); nothing but the background for an empty or missing path.
    void setFilePath(const rt::Value& path);
    const std::shared_ptr<tk::BitmapImage>& background() const { return m_background; }
    const std::shared_ptr<os::ui::control::Icon>& icon() const { return m_icon; }

protected:
    void createChildren() override;

private:
    rt::Value m_source = rt::Value::null();
    std::shared_ptr<tk::BitmapImage> m_background;
    std::shared_ptr<os::ui::control::Icon> m_icon;
};

} // namespace qiv::vesk::components
