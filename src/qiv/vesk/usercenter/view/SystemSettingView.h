#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace rt {
class ArrayCollection;
}
namespace tk {
class Button;
class List;
} // namespace tk

namespace qiv::vesk::usercenter::view {

// The signed-in user's settings ("设置"): rows "1" 修改个人信息 (opens the
// UserForm), "2" 清理缓存 (deletes the device's temporary folder, nothing
// else), "3" 通知 (its switch acts; NovitySettingItemRenderer), "4" 关于
// (opens AboutDaziView), and `quitBtn`, which opens a QuitLoginView into
// this screen's cover group. Records "系统设置" in the usage audit once
// created.
class SystemSettingView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("设置");
    static inline const QString AUDIT_NAME = QStringLiteral("系统设置");
    static inline const QString QUIT_LABEL = QStringLiteral("退出登录");

    SystemSettingView();
    ~SystemSettingView() override;

    const std::shared_ptr<rt::ArrayCollection>& setting() const { return m_setting; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const std::shared_ptr<tk::Button>& quitBtn() const { return m_quitBtn; }

    // The row's effect, by its `id`.
    void chooseRow(const QString& id);
    void openQuit();

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void listClickHandler(const rt::EventPtr& event);

    std::shared_ptr<rt::ArrayCollection> m_setting;
    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<tk::Button> m_quitBtn;
};

} // namespace qiv::vesk::usercenter::view
