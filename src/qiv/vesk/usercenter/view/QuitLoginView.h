#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class Group;
}
namespace os::ui::template_::flat {
class HighlightButton;
}

namespace qiv::vesk::usercenter::view {

// The sign-out question over its container: a backdrop and a panel
// (`holder`) with `quitBtn` and `cancelBtn`. Cancel (or a tap on the
// backdrop) only closes it; sign-out disposes the chat inbox, then signs
// out through the app's controller, which returns to the first screen.
class QuitLoginView : public os::ui::mvc::view::Content {
    RT_OBJECT
public:
    static inline const QString QUIT_LABEL = QStringLiteral("退出登录");
    static inline const QString CANCEL_LABEL = QStringLiteral("取消");

    QuitLoginView();
    ~QuitLoginView() override;

    const std::shared_ptr<tk::Group>& backdrop() const { return m_backdrop; }
    const std::shared_ptr<tk::Group>& holder() const { return m_holder; }
    const std::shared_ptr<os::ui::template_::flat::HighlightButton>& quitBtn() const { return m_quitBtn; }
    const std::shared_ptr<os::ui::template_::flat::HighlightButton>& cancelBtn() const { return m_cancelBtn; }

    void quit();
    void cancel();

private:
    std::shared_ptr<tk::Group> m_backdrop;
    std::shared_ptr<tk::Group> m_holder;
    std::shared_ptr<os::ui::template_::flat::HighlightButton> m_quitBtn;
    std::shared_ptr<os::ui::template_::flat::HighlightButton> m_cancelBtn;
};

} // namespace qiv::vesk::usercenter::view
