#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class HGroup;
}
namespace os::mobile::control::form {
class Form;
}
namespace os::ui::template_::flat {
class MoreButton;
}
namespace os::zarn::person {
class SavePersonAction;
}
namespace os::zarn::person::view {
class PersonIcon;
class PersonImageCutView;
} // namespace os::zarn::person::view

namespace qiv::vesk::usercenter::view {

// The signed-in user's personal data ("资料"): the avatar row (`photoHg`)
// and the form of nickname, name, sex, birth date and mobile number. The
// form edits a copy of the signed-in person (`personInfo`); each confirmed
// edit sends the whole copy once by "savePerson". Stored ("1" or any reply
// other than "2"): the copy becomes the signed-in person ("userPersonChange").
// Reply "2": "昵称已被使用"; a fault: "保存失败,请重试"; either way the copy
// and the form go back to the signed-in person's values, which nothing
// changed. A tap on the avatar opens it full-screen; elsewhere in the row,
// the avatar source menu, then the crop screen, whose "imageCuted" raises
// "userIconChanged" on the application controller.
class UserForm : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("资料");
    static inline const QString NICKNAME_TAKEN = QStringLiteral("昵称已被使用");
    static inline const QString SAVE_FAILED = QStringLiteral("保存失败,请重试");
    static inline const QString USER_ICON_CHANGED = QStringLiteral("userIconChanged");
    static const QString& veskPersonTemplate();

    UserForm();
    ~UserForm() override;

    const std::shared_ptr<tk::HGroup>& photoHg() const { return m_photoHg; }
    const std::shared_ptr<os::zarn::person::view::PersonIcon>& personIcon() const { return m_personIcon; }
    const std::shared_ptr<os::ui::template_::flat::MoreButton>& personArrow() const { return m_personArrow; }
    const std::shared_ptr<os::mobile::control::form::Form>& form() const { return m_form; }
    const std::shared_ptr<os::zarn::person::SavePersonAction>& savePersonAction() const { return m_savePersonAction; }
    const rt::Value& personInfo() const { return m_personInfo; }

    // The avatar row's tap away from the avatar: the avatar source menu.
    void openAvatarMenu();

private:
    void activated(const rt::EventPtr& event);
    void formDataChangeHandler(const rt::EventPtr& event);
    void savedHandler(const rt::EventPtr& event);
    void faultHandler(const rt::EventPtr& event);
    void avatarRowClick(const rt::EventPtr& event);
    void avatarSourceHandler(const rt::EventPtr& event);
    void imageCutedHandler(const rt::EventPtr& event);
    // The form and the copy back to the signed-in person's values.
    void revert();
    void showPerson(bool rebuild);

    std::shared_ptr<tk::HGroup> m_photoHg;
    std::shared_ptr<os::zarn::person::view::PersonIcon> m_personIcon;
    std::shared_ptr<os::ui::template_::flat::MoreButton> m_personArrow;
    std::shared_ptr<os::mobile::control::form::Form> m_form;
    std::shared_ptr<os::zarn::person::SavePersonAction> m_savePersonAction;
    std::weak_ptr<os::zarn::person::view::PersonImageCutView> m_cutView;
    rt::Value m_personInfo = rt::Value::null();
};

} // namespace qiv::vesk::usercenter::view
