#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class Label;
}
namespace os::ui::control {
class LinkButton;
}
namespace os::ui::person::view {
class PersonIcon;
}

namespace qiv::vesk::selfmedia::view {

// A row of the circle list: the circle's icon, its `label`, its owner's
// `alias` and its `createTime` as "YYYY-MM-DD", and the join button
// `addGroupBtn`, hidden for a circle the user belongs to (`is_exist` "1").
//
// A tap asks a guest to sign in and raises nothing; a signed-in user's tap
// raises "addGroup" on the button, else "itemClick" (ActionEvent, data: the
// circle) on the owning list.
class SocialGroupListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static inline const QString ADD_GROUP = QStringLiteral("addGroup");

    SocialGroupListItemRenderer();
    ~SocialGroupListItemRenderer() override;

    void setData(const rt::Value& data) override;

    const std::shared_ptr<os::ui::person::view::PersonIcon>& icon() const { return m_icon; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const std::shared_ptr<tk::Label>& aliasDisplay() const { return m_aliasDisplay; }
    const std::shared_ptr<tk::Label>& dateDisplay() const { return m_dateDisplay; }
    const std::shared_ptr<os::ui::control::LinkButton>& addGroupBtn() const { return m_addGroupBtn; }

    // The date formatter `df`: "YYYY-MM-DD" of a date text or a time in ms.
    static QString df(const rt::Value& date);

private:
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<os::ui::person::view::PersonIcon> m_icon;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::Label> m_aliasDisplay;
    std::shared_ptr<tk::Label> m_dateDisplay;
    std::shared_ptr<os::ui::control::LinkButton> m_addGroupBtn;
};

} // namespace qiv::vesk::selfmedia::view
