#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace devserver {

class PersonDestination;

// The chat channel's posts and the private circles.
//
// "veskChatClientServiceRO": "getAllChatV3" ({}, {}, offset, size) pages
// the posts in their order; "getChatInfo" (id) one post; "getChatSpecailChildList"
// (id) a topic's sub-topics, or null; "getChatsByTag" (tag ID) and
// "getChatsByCreate" (creator) the posts of a tag or an author;
// "getRodTicketList" (id) a post's ticket offers; "saveRodTicketUser"
// (post id, offer id) {resCode, resMessage}, once per signed-in user and offer.
//
// "socialGroupClientServiceRO": "getPersonGroup" (person id) the groups of
// the session's person (another id is refused); "getAllSocialGroup" (filter,
// null, 0, 0) the circles, `is_exist` "1" where the session's person is a
// member (taken from the session, never from the filter); and
// "getSocialGroupOwnerInfo" (group id) the owner's person.
//
// "socialInviteClientServiceRO": "addSocialInviteInfo" (person id, group id)
// files a join request of the session's person; a second one while it is
// pending faults "Server.Processing".
//
// Samples: 25 posts with tags, among them the topic TOPIC_ID ("专题zuv")
// with three sub-topics and EMPTY_TOPIC_ID whose sub-topics are null, one
// "Brevant" post, one cinema post (personId "111111"), offers on
// OFFER_POST_ID; two circles, demo (id "7") a member of the first.
class ChannelDestination {
public:
    static inline const QString CHAT_NAME = QStringLiteral("veskChatClientServiceRO");
    static inline const QString GROUP_NAME = QStringLiteral("socialGroupClientServiceRO");
    static inline const QString INVITE_NAME = QStringLiteral("socialInviteClientServiceRO");
    static inline const QString TOPIC_ID = QStringLiteral("p1");
    static inline const QString EMPTY_TOPIC_ID = QStringLiteral("p2");
    static inline const QString OFFER_POST_ID = QStringLiteral("p3");
    static inline const QString CINEMA_PERSON = QStringLiteral("111111");
    static inline const QString MEMBER_CIRCLE_ID = QStringLiteral("c1");
    static inline const QString OTHER_CIRCLE_ID = QStringLiteral("c2");
    static constexpr int POST_COUNT = 25;

    ChannelDestination(DestinationRegistry& destinations, const PersonDestination& persons);

private:
    QString personOf(const Session& session) const;
    QString checkedPerson(const rt::ValueList& arguments, const Session& session) const;
    rt::Value post(const QString& id) const;
    rt::Value circles(const QString& person) const;

    const PersonDestination& m_persons;
    QList<rt::Value> m_posts;
    QHash<QString, QList<rt::Value>> m_children;
    QHash<QString, QSet<QString>> m_members;
    QSet<QString> m_invites;
    QSet<QString> m_offerEntries;
};

} // namespace devserver
