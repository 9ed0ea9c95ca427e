#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace os::ui::control {
class PageableList;
}
namespace qiv::vesk::selfmedia::aciton {
class AddSocialInviteInfo;
class GetAllSocialGroup;
} // namespace qiv::vesk::selfmedia::aciton

namespace qiv::vesk::selfmedia::view {

// The circle list ("私密圈"): every circle, one SocialGroupListItemRenderer
// per row. Each activation loads the circles ([{person}, null, 0, 0] for a
// signed-in user, else [null, null, 0, 0]); a non-empty answer replaces the
// rows, an empty or null one or a fault keeps them with a toast. A member's
// tap opens the circle's chat, a non-member's tap says so; the join button
// files a join request.
//
// Lifetime: kept while screens lie above it (destruction policy "never").
class PrivacyCircleHomeView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("私密圈");
    static inline const QString NO_CIRCLES = QStringLiteral("该版主还未发布私密圈信息");
    static inline const QString NOT_MEMBER = QStringLiteral("您不是改组成员，请申请或等待审核通过!");
    static inline const QString APPLIED = QStringLiteral("申请成功!");
    static inline const QString PENDING = QStringLiteral("审核中，请勿重复申请!");
    static inline const QString CHANNEL_FAILED = QStringLiteral("网络连接失败，请重试!");
    static inline const QString CHAT_VIEW = QStringLiteral("qiv.vesk.selfmedia.view::SocialChatMessageView");

    PrivacyCircleHomeView();
    ~PrivacyCircleHomeView() override;

    const std::shared_ptr<os::ui::control::PageableList>& list() const { return m_list; }
    const std::shared_ptr<aciton::GetAllSocialGroup>& getAllSocialGroup() const { return m_getAllSocialGroup; }
    const std::shared_ptr<aciton::AddSocialInviteInfo>& addSocialInviteInfoAction() const
    {
        return m_addSocialInviteInfoAction;
    }
    const rt::Value& fetchContext() const { return m_fetchContext; }

private:
    void activateHandler(const rt::EventPtr& event);
    void circlesHandler(const rt::EventPtr& event);
    void circlesFaultHandler(const rt::EventPtr& event);
    void itemClickHandler(const rt::EventPtr& event);
    void addGroupHandler(const rt::EventPtr& event);
    void appliedHandler(const rt::EventPtr& event);
    void applyFaultHandler(const rt::EventPtr& event);

    std::shared_ptr<os::ui::control::PageableList> m_list;
    std::shared_ptr<aciton::GetAllSocialGroup> m_getAllSocialGroup;
    std::shared_ptr<aciton::AddSocialInviteInfo> m_addSocialInviteInfoAction;
    rt::Value m_fetchContext;
};

} // namespace qiv::vesk::selfmedia::view
