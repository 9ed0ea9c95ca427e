#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
class List;
} // namespace tk
namespace qiv::vesk::usercenter::action {
class GetUserOperationsAction;
}

namespace qiv::vesk::usercenter::view {

// A list of the signed-in user's records of one `operation`, its data the
// user's person record. Every activation loads the list again through
// "getReadOperations" (none while a load is out); a null reply empties it,
// a fault leaves it. A tap on a selected row reopens its item by
// `readType`: "4" or "5" a chat-channel post ("getChatInfo"), "2" a topic
// ("getTopic"), "3" a Brevant article ("getInformation"), each asked with
// the record's `contentId` on a new service; other types open nothing. The
// item opens into the application as data and context. No rows show
// "暂无记录". Kept alive under
// what it opens (destruction "never").
class UserOperationsView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString CHAT_DESTINATION = QStringLiteral("veskChatClientServiceRO");
    static inline const QString GET_CHAT_INFO = QStringLiteral("getChatInfo");
    static inline const QString TOPIC_DESTINATION = QStringLiteral("veskTopicClientServiceRO");
    static inline const QString GET_TOPIC = QStringLiteral("getTopic");
    static inline const QString INFORMATION_DESTINATION = QStringLiteral("informationClientServiceRO");
    static inline const QString GET_INFORMATION = QStringLiteral("getInformation");
    static inline const QString EMPTY = QStringLiteral("暂无记录");

    ~UserOperationsView() override;

    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const std::shared_ptr<action::GetUserOperationsAction>& listAction() const { return m_listAction; }
    const QString& operation() const { return m_operation; }

    // Loads the list, unless a load is out.
    void load();

protected:
    explicit UserOperationsView(QString operation, const QString& label);
    // How the reopened pages are titled: the topic's with its `title`, the
    // article's with "Brevant" (true), or as the pages title themselves.
    virtual bool titlesPages() const = 0;

private:
    void activated(const rt::EventPtr& event);
    void loadedHandler(const rt::EventPtr& event);
    void listClickHandler(const rt::EventPtr& event);
    void reopen(const rt::Value& record);

    QString m_operation;
    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<tk::Label> m_empty;
    std::shared_ptr<action::GetUserOperationsAction> m_listAction;
};

} // namespace qiv::vesk::usercenter::view
