#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
class List;
} // namespace tk
namespace qiv::vesk::ticket::action {
class GetChatListAction;
}

namespace qiv::vesk::ticket::view {

// The screening's community posts ("社区新闻"; data and context: the ticket
// record), asked by "getChatList" with [`MOVIE_ID`] on creation complete.
// A post's "itemClick" opens it (openPost): a "专题zuv" post the special
// topic page, any other the channel's post page with a service on
// "veskChatClientServiceRO", the post as context and as the record whose
// comments are read. The back button raises "informationViewView" before
// the view manager closes the screen.
class CommunityInformationView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("社区新闻");
    static inline const QString CLOSE_EVENT = QStringLiteral("informationViewView");
    static inline const QString SPECIAL_CATEGORY = QStringLiteral("专题zuv");
    static inline const QString CHAT_DESTINATION = QStringLiteral("veskChatClientServiceRO");

    CommunityInformationView();
    ~CommunityInformationView() override;

    const std::shared_ptr<action::GetChatListAction>& getChatListAction() const { return m_getChatListAction; }
    const std::shared_ptr<tk::List>& list() const { return m_list; }

    // Opens a post's page; answers the view opened.
    virtual rt::Value openPost(const rt::Value& post);

protected:
    void closeView() override;
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void listCreatedHandler(const rt::EventPtr& event);
    void postsHandler(const rt::EventPtr& event);
    void itemClickHandler(const rt::EventPtr& event);

    std::shared_ptr<action::GetChatListAction> m_getChatListAction;
    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<tk::Label> m_actionLabel;
};

} // namespace qiv::vesk::ticket::view
