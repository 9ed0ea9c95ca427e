/*
 * Answers the calls for channel posts, their ticket offers and the private circles from content
 * built in the constructor. The handlers share the posts, the child posts, the circle members and
 * two sets that remember offer entries and invitations, so a repeated request is answered
 * differently from the first. Calls tied to a person resolve the session through the person
 * destination, and some also require that the id sent is that same person. Failures are raised as
 * service exceptions, except for ticket entries, which report them in the reply.
 */
#include "devserver/ChannelDestination.h"

#include "devserver/ChatDestination.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"

#include <algorithm>

namespace devserver {

namespace {

const QString REFUSED_CODE = QStringLiteral("Server.Processing.AccessDenied");
const QString REFUSED = QStringLiteral("无权访问");

rt::Value list(const QList<rt::Value>& items)
{
    return rt::Value(rt::Array::create(rt::ValueList(items.cbegin(), items.cend())));
}

rt::Value tag(const QString& id, const QString& content)
{
    return rt::Value(rt::PlainObject::create({{"ID", rt::Value(id)}, {"CONTENT", rt::Value(content)}}));
}

// Everything varies with the number, so the content is the same on every start. Post 5 gets id p5,
// creator u3 (5 % 3 + 1), one comment (5 % 4) and tag t2. Odd numbers get t2 and even ones t1,
// each with its own text, so a tag id never appears with two names.
rt::Value makePost(int n, const QString& category, const QString& title)
{
    const QString id = QStringLiteral("p%1").arg(n);
    const QString creator = QStringLiteral("u%1").arg(n % 3 + 1);
    return rt::Value(rt::PlainObject::create({
        {"id", rt::Value(id)},
        {"title", rt::Value(title)},
        {"categoryName", rt::Value(category)},
        {"resIcon", rt::Value(QStringLiteral("images/chat/%1.png").arg(id))},
        {"resTheme", rt::Value(QStringLiteral("images/chat/%1-share.png").arg(id))},
        {"linkUrl", rt::Value::null()},
        {"alias", rt::Value(QStringLiteral("主持人%1").arg(n % 3 + 1))},
        {"personId", rt::Value(creator)},
        {"creator", rt::Value(creator)},
        {"commentNum", rt::Value(n % 4)},
        {"sensitiveList", rt::Value(rt::Array::create({tag(QStringLiteral("t%1").arg(n % 2 + 1),
                                                           n % 2 ? QStringLiteral("电影") : QStringLiteral("音乐"))}))},
    }));
}

} // namespace

// The person destination is kept by reference and the handlers capture this object, so both must
// live as long as the registry can call them.
ChannelDestination::ChannelDestination(DestinationRegistry& destinations, const PersonDestination& persons)
    : m_persons(persons)
{
    // The posts are appended in number order, which is also the order in which they are paged. A
    // few numbers are changed to give the client special cases.
    for (int n = 1; n <= POST_COUNT; ++n) {
        QString category = QStringLiteral("资讯");
        QString title = QStringLiteral("频道第%1期").arg(n);
        if (n == 1 || n == 2) {
            category = QStringLiteral("专题zuv");
            title = n == 1 ? QStringLiteral("夏日观影专题") : QStringLiteral("尚无子专题的专题");
        } else if (n == 4) {
            category = QStringLiteral("Brevant");
        }
        rt::Value entry = makePost(n, category, title);
        // Only personId and alias change here; creator stays u3, so a search by creator still
        // finds this post under u3.
        if (n == 5) {
            entry.set(QStringLiteral("personId"), rt::Value(CINEMA_PERSON));
            entry.set(QStringLiteral("alias"), rt::Value(QStringLiteral("滨江影城")));
            entry.set(QStringLiteral("code"), rt::Value(QStringLiteral("c1")));
        }
        if (n == 3)
            entry.set(QStringLiteral("linkUrl"), rt::Value(QStringLiteral("https://example.org/welfare")));
        m_posts.append(entry);
    }
    // Numbered from 101, so the ids are p101 to p103. They are held apart from the posts, so the
    // paged list and the tag and creator searches do not return them.
    for (int k = 1; k <= 3; ++k)
        m_children[TOPIC_ID].append(makePost(100 + k, QStringLiteral("资讯"), QStringLiteral("子专题%1").arg(k)));
    m_members.insert(MEMBER_CIRCLE_ID, {QStringLiteral("7")});
    // A circle without members still needs its entry, because the owner and invitation calls take
    // a missing key to mean that the circle does not exist.
    m_members.insert(OTHER_CIRCLE_ID, {});

    destinations.add(CHAT_NAME, QStringLiteral("getAllChatV3"), [this](const rt::ValueList& arguments, Session&) {
        const auto page = DestinationRegistry::pageOf(arguments);
        if (!page)
            throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("no page"));
        // The pair is used as start and count. A page beyond the last post gives an empty list,
        // and a short last page gives what is left.
        return list(m_posts.mid(page->first, page->second));
    });
    destinations.add(CHAT_NAME, QStringLiteral("getChatInfo"),
                     [this](const rt::ValueList& arguments, Session&) { return post(rt::textArgument(arguments, 0)); });
    destinations.add(CHAT_NAME, QStringLiteral("getChatSpecailChildList"),
                     [this](const rt::ValueList& arguments, Session&) {
                         const QString id = rt::textArgument(arguments, 0);
                         // A post without children is answered with null, not with an empty list.
                         return m_children.contains(id) ? list(m_children.value(id)) : rt::Value::null();
                     });
    destinations.add(CHAT_NAME, QStringLiteral("getChatsByTag"), [this](const rt::ValueList& arguments, Session&) {
        // A post is added once per matching tag; as each carries a single tag, none appears twice.
        QList<rt::Value> found;
        for (const rt::Value& entry : m_posts)
            for (const rt::Value& chip : entry.get(QStringLiteral("sensitiveList")).as<rt::Array>()->items())
                if (chip.get(QStringLiteral("ID")).toString() == rt::textArgument(arguments, 0))
                    found.append(entry);
        return list(found);
    });
    destinations.add(CHAT_NAME, QStringLiteral("getChatsByCreate"), [this](const rt::ValueList& arguments, Session&) {
        QList<rt::Value> found;
        std::copy_if(m_posts.cbegin(), m_posts.cend(), std::back_inserter(found), [&](const rt::Value& entry) {
            // Compares creator and not personId, which differ for the post whose personId was
            // replaced.
            return entry.get(QStringLiteral("creator")).toString() == rt::textArgument(arguments, 0);
        });
        return list(found);
    });
    destinations.add(CHAT_NAME, QStringLiteral("getRodTicketList"), [](const rt::ValueList& arguments, Session&) {
        // A post without an offer gets an empty list. The offer id o1 given here is the one
        // saveRodTicketUser checks for.
        if (rt::textArgument(arguments, 0) != OFFER_POST_ID)
            return list({});
        return list({rt::Value(rt::PlainObject::create({{"id", rt::Value(QStringLiteral("o1"))},
                                                        {"title", rt::Value(QStringLiteral("《长河》首映票两张"))},
                                                        {"count", rt::Value(2)}}))});
    });
    destinations.add(
        CHAT_NAME, QStringLiteral("saveRodTicketUser"), [this](const rt::ValueList& arguments, Session& session) {
            const auto reply = [](const char* code, const QString& message) {
                return rt::Value(rt::PlainObject::create(
                    {{"resCode", rt::Value(QString::fromLatin1(code))}, {"resMessage", rt::Value(message)}}));
            };
            // The checks run in order: signed in, known offer, not entered yet. Each refusal is a
            // normal reply with resCode "0" and a message to show, and nothing is stored until all
            // have passed.
            if (!session.authenticated())
                return reply("0", QStringLiteral("请先登录"));
            if (rt::textArgument(arguments, 0) != OFFER_POST_ID ||
                rt::textArgument(arguments, 1) != QLatin1String("o1"))
                return reply("0", QStringLiteral("该活动已结束"));
            // The key joins the account and the offer, so each account can enter once per offer; a
            // second try finds the key and is told so.
            const QString entry = session.principal + u'|' + rt::textArgument(arguments, 1);
            if (m_offerEntries.contains(entry))
                return reply("0", QStringLiteral("您已报名"));
            m_offerEntries.insert(entry);
            return reply("1", QStringLiteral("报名成功"));
        });

    destinations.add(GROUP_NAME, QStringLiteral("getPersonGroup"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         const QString person = checkedPerson(arguments, session);
                         QList<rt::Value> found;
                         // Held here: the loop reads the items of the array it owns.
                         const rt::Value all = circles(person);
                         // Starts from the same circles that getAllSocialGroup answers and keeps
                         // those marked "1", so the two calls agree on membership.
                         for (const rt::Value& circle : all.as<rt::Array>()->items())
                             if (circle.get(QStringLiteral("is_exist")).toString() == QLatin1String("1"))
                                 found.append(circle);
                         return list(found);
                     });
    destinations.add(GROUP_NAME, QStringLiteral("getAllSocialGroup"), [this](const rt::ValueList&, Session& session) {
        // Membership is the session's, whatever person the filter names.
        return circles(session.authenticated() ? personOf(session) : QString());
    });
    destinations.add(GROUP_NAME, QStringLiteral("getSocialGroupOwnerInfo"),
                     [this](const rt::ValueList& arguments, Session&) {
                         // Only the existence of the circle is checked; each known circle names
                         // the same sample contact as its owner.
                         if (!m_members.contains(rt::textArgument(arguments, 0)))
                             throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("no circle"));
                         const auto owner = rt::TypedObject::create(ChatDestination::PERSON_CLASS);
                         owner->set(QStringLiteral("id"), rt::Value(ChatDestination::SAMPLE_CONTACT_ID));
                         owner->set(QStringLiteral("owner"), rt::Value(QStringLiteral("xiaolin")));
                         owner->set(QStringLiteral("name"), rt::Value(ChatDestination::SAMPLE_CONTACT_NAME));
                         return rt::Value(owner);
                     });
    destinations.add(INVITE_NAME, QStringLiteral("addSocialInviteInfo"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         const QString person = checkedPerson(arguments, session);
                         const QString circle = rt::textArgument(arguments, 1);
                         if (!m_members.contains(circle))
                             throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("no circle"));
                         // A second request for the same person and circle is refused as still
                         // under review.
                         if (m_invites.contains(person + u'|' + circle))
                             throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("审核中"));
                         // The request is only remembered. The member list is left alone, so the
                         // circle stays marked as not joined afterwards.
                         m_invites.insert(person + u'|' + circle);
                         return rt::Value(true);
                     });
}

// Gives the id of the session's person and never returns an empty one: without a person or an id
// it throws, so callers need no check of their own.
QString ChannelDestination::personOf(const Session& session) const
{
    const rt::Value person = m_persons.personOf(session);
    const QString id = person.isNullish() ? QString() : person.get(QStringLiteral("id")).toString();
    if (id.isEmpty())
        throw ServiceException(REFUSED_CODE, REFUSED);
    return id;
}

// The id in the first argument must be the session's own. A missing or different id is refused, so
// no caller can act for another person.
QString ChannelDestination::checkedPerson(const rt::ValueList& arguments, const Session& session) const
{
    const QString own = personOf(session);
    if (rt::textArgument(arguments, 0) != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    return own;
}

// Searches the top-level posts in order; an unknown id raises an exception that names it, so the
// result is a found post.
rt::Value ChannelDestination::post(const QString& id) const
{
    for (const rt::Value& entry : m_posts)
        if (entry.get(QStringLiteral("id")).toString() == id)
            return entry;
    throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("no post ") + id);
}

// Builds new objects for both circles on each call, whoever asks; only is_exist depends on the
// person. An empty id gives the view of somebody who belongs to none.
rt::Value ChannelDestination::circles(const QString& person) const
{
    QList<rt::Value> found;
    for (const QString& id : {MEMBER_CIRCLE_ID, OTHER_CIRCLE_ID}) {
        const auto circle = rt::TypedObject::create(ChatDestination::GROUP_CLASS);
        circle->set(QStringLiteral("id"), rt::Value(id));
        circle->set(QStringLiteral("label"),
                    rt::Value(id == MEMBER_CIRCLE_ID ? QStringLiteral("影迷私密圈") : QStringLiteral("乐迷私密圈")));
        circle->set(QStringLiteral("type"), rt::Value(QStringLiteral("circle")));
        circle->set(QStringLiteral("admin"), rt::Value(ChatDestination::SAMPLE_CONTACT_ID));
        // The flag is sent as text, "1" or "0", and getPersonGroup compares it as text. The test
        // for an empty id keeps a signed-out caller from counting as a member.
        circle->set(QStringLiteral("is_exist"),
                    rt::Value(m_members.value(id).contains(person) && !person.isEmpty() ? QStringLiteral("1")
                                                                                        : QStringLiteral("0")));
        found.append(rt::Value(circle));
    }
    return list(found);
}

} // namespace devserver
