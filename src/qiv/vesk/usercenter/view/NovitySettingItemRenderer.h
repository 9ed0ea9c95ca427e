#pragma once

#include "qiv/vesk/usercenter/view/SettingItemRenderer.h"

namespace os::ui::control {
class ToggleSwitch;
}
namespace os::zarn::person {
class PersonService;
}

namespace qiv::vesk::usercenter::view {

// The notification row: a fixed label and the toggle switch `ts`, on unless
// the signed-in person's `notity` is "0". A flip by the user stores "1" or
// "0" in `notity` and sends "savePersonNotify" (person id, flag); when the
// server fails it, the switch and the field go back to what they were.
class NovitySettingItemRenderer : public SettingItemRenderer {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("接收推送通知");
    static inline const QString SAVE_PERSON_NOTIFY = QStringLiteral("savePersonNotify");

    NovitySettingItemRenderer();
    ~NovitySettingItemRenderer() override;

    const std::shared_ptr<os::ui::control::ToggleSwitch>& ts() const { return m_ts; }

protected:
    // Its label is fixed.
    void dataChanged() override {}

private:
    void switchChanged(const rt::EventPtr& event);

    std::shared_ptr<os::ui::control::ToggleSwitch> m_ts;
    std::shared_ptr<os::zarn::person::PersonService> m_service;
};

} // namespace qiv::vesk::usercenter::view
