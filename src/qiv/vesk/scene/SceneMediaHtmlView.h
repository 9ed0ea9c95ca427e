#pragma once

#include "qiv/vesk/core/view/DetailHtmlView.h"

namespace tk {
class Image;
}

namespace qiv::vesk::scene {

// The page of an on-the-scene item: its own service on
// "veskTopicClientServiceRO"; collects as readType "2" "热话题" without a
// time, answering every reply with the page's "collectHandler"; comments
// of content type "topic" (no count raised) end in "commentSuccess"; shares
// the bitmap of `bigImg`; hides its web view around each font choice; and
// audits the item as "闻现场".
class SceneMediaHtmlView : public core::view::DetailHtmlView {
    RT_OBJECT
public:
    static inline const QString SERVICE_DESTINATION = QStringLiteral("veskTopicClientServiceRO");

    SceneMediaHtmlView();

    const std::shared_ptr<tk::Image>& bigImg() const { return m_bigImg; }

protected:
    void setAudit(const rt::Value& type) override;
    rt::Value shareBitmap() const override;
    void fontChosen(const QString& id) override;
    void collectAnswered(const rt::Value& reply) override;
    void commentSaved() override;

private:
    void commentsAnsweredHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Image> m_bigImg;
};

} // namespace qiv::vesk::scene
