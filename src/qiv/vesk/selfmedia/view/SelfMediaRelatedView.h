#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class List;
}
namespace qiv::vesk::selfmedia::aciton {
class GetChatsByCreateAction;
class GetChatsByTagAction;
} // namespace qiv::vesk::selfmedia::aciton

namespace qiv::vesk::selfmedia::view {

// The posts around one post: with `tag` the posts carrying the tag record
// given as data ("getChatsByTag" with its `ID`), otherwise the posts of the
// author of the post given as data ("getChatsByCreate" with its `creator`).
// It asks again on every activation; each answer replaces `lstLive`'s rows
// (a null answer keeps them). A tap on a row opens that post's page.
class SelfMediaRelatedView : public core::view::SubView {
    RT_OBJECT
public:
    SelfMediaRelatedView();
    ~SelfMediaRelatedView() override;

    // The posts of `tag` (a tag record), titled with its `CONTENT`.
    static void openByTag(const rt::Value& tag);
    // The posts of the author of `post`, titled with its `alias`.
    static void openByAuthor(const rt::Value& post);

    bool tag() const { return m_tag; }
    void setTag(bool tag) { m_tag = tag; }
    const std::shared_ptr<tk::List>& lstLive() const { return m_lstLive; }
    const std::shared_ptr<aciton::GetChatsByTagAction>& getChatsByTagAction() const { return m_getChatsByTagAction; }
    const std::shared_ptr<aciton::GetChatsByCreateAction>& getChatsByCreateAction() const
    {
        return m_getChatsByCreateAction;
    }

private:
    void activateHandler(const rt::EventPtr& event);
    void resultHandler(const rt::EventPtr& event);
    void listClickHandler(const rt::EventPtr& event);

    bool m_tag = false;
    std::shared_ptr<tk::List> m_lstLive;
    std::shared_ptr<aciton::GetChatsByTagAction> m_getChatsByTagAction;
    std::shared_ptr<aciton::GetChatsByCreateAction> m_getChatsByCreateAction;
};

} // namespace qiv::vesk::selfmedia::view
