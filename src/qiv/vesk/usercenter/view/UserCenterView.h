#pragma once

#include "os/ui/mvc/view/View.h"

namespace tk {
class Button;
class Group;
class Label;
class List;
} // namespace tk
namespace os::zarn::person::view {
class PersonIcon;
}
namespace qiv::vesk::usercenter::action {
class getBroadcastAndMessageAction;
}

namespace qiv::vesk::usercenter::view {

// The signed-in user's own screen: the avatar (a tap opens the settings),
// the nickname ("昵称" without one), buttons to the collections, the
// reading history, the report composer and the radio, and the user's own
// listener reports, one UserCenterRenderer each; a report row newly
// selected opens its ReportDetailView. The rows come from the model's
// `broadcastList` when it holds any, else from getBroadcastAndMessage once
// at creation; no rows show the empty prompt `lbl` instead of the list. A
// failed fetch changes nothing. Every activation records "个人中心" in the
// usage audit. Kept alive under the screens it opens (destruction "never").
class UserCenterView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString AUDIT_NAME = QStringLiteral("个人中心");
    static inline const QString NO_ALIAS = QStringLiteral("昵称");
    static inline const QString NO_REPORTS = QStringLiteral("您还没有播报");
    static inline const QString COLLECTIONS = QStringLiteral("收藏");
    static inline const QString HISTORY = QStringLiteral("历史");
    static inline const QString REPORT = QStringLiteral("播报");
    static inline const QString RADIO = QStringLiteral("电台");
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString PERSON_STATE = QStringLiteral("personState");

    UserCenterView();
    ~UserCenterView() override;

    // The row of one report as the server sends it: `content`, `imageList`
    // (the attachment document unchanged), `createTime`, and from the
    // document's attachments in order, `voiceVisible` (the last one is a
    // voice clip) and `images`/`url` (the last picture). A missing or
    // malformed document gives a row with neither.
    static rt::Value reportRow(const rt::Value& report);

    const std::shared_ptr<tk::Button>& btnClose() const { return m_btnClose; }
    const std::shared_ptr<os::zarn::person::view::PersonIcon>& personIcon() const { return m_personIcon; }
    const std::shared_ptr<tk::Label>& lblAlias() const { return m_lblAlias; }
    const std::shared_ptr<tk::Button>& collectionBtn() const { return m_collectionBtn; }
    const std::shared_ptr<tk::Button>& historyBtn() const { return m_historyBtn; }
    const std::shared_ptr<tk::Button>& broadcastBtn() const { return m_broadcastBtn; }
    const std::shared_ptr<tk::Button>& radioBtn() const { return m_radioBtn; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const std::shared_ptr<tk::Group>& lbl() const { return m_lbl; }
    const rt::Value& person() const { return m_person; }

    void openSettings();
    void openCollections();
    void openHistory();
    void openBroadcast();
    void openRadio();

private:
    void creationComplete(const rt::EventPtr& event);
    void activated(const rt::EventPtr& event);
    void reportsHandler(const rt::EventPtr& event);
    void listChangeHandler(const rt::EventPtr& event);
    void showRows(const rt::ArrayPtr& rows);

    std::shared_ptr<tk::Button> m_btnClose;
    std::shared_ptr<os::zarn::person::view::PersonIcon> m_personIcon;
    std::shared_ptr<tk::Label> m_lblAlias;
    std::shared_ptr<tk::Button> m_collectionBtn;
    std::shared_ptr<tk::Button> m_historyBtn;
    std::shared_ptr<tk::Button> m_broadcastBtn;
    std::shared_ptr<tk::Button> m_radioBtn;
    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<tk::Group> m_lbl;
    std::shared_ptr<action::getBroadcastAndMessageAction> m_action;
    rt::Value m_person = rt::Value::null();
};

} // namespace qiv::vesk::usercenter::view
