#pragma once

#include "qiv/vesk/core/view/DetailHtmlView.h"

namespace qiv::vesk::topic {

// The page of a hot topic: its server page is always hostName +
// "/jsp/topic.html?id=" + id; each activation sets the view state
// "loginState" or "unloginState" by sign-in. Collects as readType "2"
// "热话题", shows "收藏成功" on a reply "1". The page is shown again when
// the share sheet or the font panel closes (both open in its cover layer),
// and before a collect. It keeps the base page's audit.
class TopicDetailView : public core::view::DetailHtmlView {
    RT_OBJECT
public:
    static inline const QString TOPIC_PAGE = QStringLiteral("/jsp/topic.html?id=");

    TopicDetailView();
    ~TopicDetailView() override;

    void collect() override;
    void shareItem() override;

protected:
    void beforeActivation() override;
    void fontPanelClosed() override;

private:
    void shareClosedHandler(const rt::EventPtr& event);
};

} // namespace qiv::vesk::topic
