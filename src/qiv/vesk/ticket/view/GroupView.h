#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class Group;
class Label;
class Rect;
class TextInput;
class VGroup;
} // namespace tk
namespace os::ui::control {
class Button;
}
namespace qiv::vesk::ticket::action {
class GiveAwayAction;
}

namespace qiv::vesk::ticket::view {

// The give-away dialog, laid over a ticket list (data: the single ticket).
// Confirm checks, in order: an empty number ("手机号码不为空", alert titled
// "提示"), a length other than 11 ("手机号码格式不正确"), the signed-in
// holder's own number ("电子票不能赠送给自己"); then sends "giveAway" with
// [`ID`, `OWNER`, `MOVIE_ID`, number]. Any answer raises "giveAwayResult"
// with the ticket, shows "赠送成功!" and closes the dialog; a fault keeps it
// open and a later confirm sends again. Cancel closes it without a call.
class GroupView : public os::ui::mvc::view::Content {
    RT_OBJECT
public:
    static inline const QString GIVE_AWAY_RESULT = QStringLiteral("giveAwayResult");
    static inline const QString EMPTY = QStringLiteral("手机号码不为空");
    static inline const QString EMPTY_TITLE = QStringLiteral("提示");
    static inline const QString BAD_FORMAT = QStringLiteral("手机号码格式不正确");
    static inline const QString SELF = QStringLiteral("电子票不能赠送给自己");
    static inline const QString DONE = QStringLiteral("赠送成功!");

    GroupView();
    ~GroupView() override;

    const std::shared_ptr<tk::Group>& group() const { return m_group; }
    const std::shared_ptr<tk::Label>& lbl() const { return m_lbl; }
    const std::shared_ptr<tk::VGroup>& vg() const { return m_vg; }
    const std::shared_ptr<tk::TextInput>& mobile() const { return m_mobile; }
    const std::shared_ptr<os::ui::control::Button>& btnConfirm() const { return m_btnConfirm; }
    const std::shared_ptr<os::ui::control::Button>& btnCancel() const { return m_btnCancel; }
    const std::shared_ptr<action::GiveAwayAction>& giveAwayAction() const { return m_giveAwayAction; }

    void confirm();
    void cancel();

private:
    void confirmHandler(const rt::EventPtr& event);
    void cancelHandler(const rt::EventPtr& event);
    void answerHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Rect> m_backdrop;
    std::shared_ptr<tk::Group> m_group;
    std::shared_ptr<tk::Label> m_lbl;
    std::shared_ptr<tk::VGroup> m_vg;
    std::shared_ptr<tk::TextInput> m_mobile;
    std::shared_ptr<os::ui::control::Button> m_btnConfirm;
    std::shared_ptr<os::ui::control::Button> m_btnCancel;
    std::shared_ptr<action::GiveAwayAction> m_giveAwayAction;
};

} // namespace qiv::vesk::ticket::view
