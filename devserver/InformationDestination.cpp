/*
 * Serves sample news articles and their comments from memory, for pages, single reads, praise and
 * comment posting. The constructor fills both stores first, then registers handlers that work on
 * them through `this`, so the object must stay at its address for as long as the registry can call
 * them. Articles leave through answered(), which copies the record, while a praise changes the
 * record that article() found. Comments lie in lists by content id, newest first, and save() adds
 * to them with ids from one shared counter.
 */
#include "devserver/InformationDestination.h"

#include "devserver/ServiceException.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Arguments.h"
#include "rt/core/PlainObject.h"
#include "rt/core/ValueTraits.h"
#include "rt/dates/Date.h"

namespace devserver {

namespace {

const QString ID = QStringLiteral("id");
const QString PRAISE_NUM = QStringLiteral("praiseNum");
// An article's picture, a path on the file server (static/file/).
const QString ICON = QStringLiteral("icon");

// 1 December 2026, 08:00 Beijing time; the sample articles follow each other by an hour.
constexpr double FIRST_PUBLISHED = 1796083200000.0;
constexpr double HOUR = 3600000.0;

// sampleArticle() picks from these with `n % 3` and `n % 5`, so a change of length here needs the
// same change there.
const char* const SOURCES[] = {"城市之声", "交通广播", "新闻频道"};
const char* const CATEGORIES[] = {"本地新闻", "交通", "文化", "专题资讯", "民生"};

// A new plain record with the keys of `record`.
std::shared_ptr<rt::PlainObject> copyOf(const rt::Value& record)
{
    // Copies one level only: a nested object is set in the copy just as get() returns it. A value
    // that holds no object gives an empty record.
    const auto copy = rt::PlainObject::create();
    if (const rt::Object* from = record.objectPtr())
        for (const QString& key : from->keys())
            copy->set(key, record.get(key));
    return copy;
}

// Number 1 is the newest: number ARTICLES is published at FIRST_PUBLISHED and each lower number an
// hour later, so appending in rising order keeps the list newest first. Article 8, for example,
// takes source 8 % 3 = 2, category 8 % 5 = 3, picture 1 + 2 = 3 and starts with 8 % 7 = 1 praise.
// Article 1's `commentNum` of 6 matches the comments the constructor files under content id "1".
rt::Value sampleArticle(int n)
{
    const QString category = QString::fromUtf8(CATEGORIES[n % 5]);
    return rt::Value(rt::PlainObject::create({
        {ID, rt::Value(QString::number(n))},
        {QStringLiteral("title"), rt::Value(QStringLiteral("城市快讯第%1期").arg(n))},
        {QStringLiteral("summary"), rt::Value(QStringLiteral("第%1期：今日城市要闻速览。").arg(n))},
        {QStringLiteral("description"), rt::Value(QStringLiteral("城市快讯第%1期的全文。").arg(n))},
        {QStringLiteral("source"), rt::Value(QString::fromUtf8(SOURCES[n % 3]))},
        {QStringLiteral("categoryName"), rt::Value(category)},
        {QStringLiteral("categoryIcon"), rt::Value(QString())},
        {ICON, rt::Value(QStringLiteral("information/%1.png").arg(1 + n % 3))},
        {QStringLiteral("publishTime"),
         rt::Value(rt::Date::create(FIRST_PUBLISHED + (InformationDestination::ARTICLES - n) * HOUR))},
        {PRAISE_NUM, rt::Value(n % 7)},
        {QStringLiteral("commentNum"), rt::Value(n == 1 ? 6 : 0)},
        {QStringLiteral("forwardNum"), rt::Value(0)},
        {QStringLiteral("collectionNum"), rt::Value(0)},
    }));
}

// The id must be a number, since the time comes from it: ten minutes for each step, so comment 3
// is half an hour after FIRST_PUBLISHED and comment 6 a full hour. `answers` is the id of the
// comment replied to, or null for one that starts a thread: 4 answers 3, which answers 2.
rt::Value sampleComment(const QString& id, const QString& text, const char* name, const rt::Value& answers)
{
    return rt::Value(rt::PlainObject::create({
        {ID, rt::Value(id)},
        {QStringLiteral("contentId"), rt::Value(QStringLiteral("1"))},
        {QStringLiteral("content"), rt::Value(text)},
        {QStringLiteral("submitter"), rt::Value(QString::fromUtf8(name))},
        {QStringLiteral("submitterName"), rt::Value(QString::fromUtf8(name))},
        {QStringLiteral("submitterIcon"), rt::Value(QString())},
        {QStringLiteral("commentTime"), rt::Value(rt::Date::create(FIRST_PUBLISHED + id.toInt() * HOUR / 6))},
        {QStringLiteral("auditState"), rt::Value(QStringLiteral("1"))},
        {QStringLiteral("isDeleted"), rt::Value(QStringLiteral("0"))},
        {QStringLiteral("property"), answers},
    }));
}

} // namespace

InformationDestination::InformationDestination(DestinationRegistry& destinations)
{
    for (int n = 1; n <= ARTICLES; ++n)
        m_articles.append(sampleArticle(n));
    // Newest first: A, a reply to A, B, a reply to that reply, another reply to A, C.
    m_comments.insert(
        QStringLiteral("1"),
        {sampleComment(QStringLiteral("6"), QStringLiteral("早上听到了，很实用。"), "听众甲", rt::Value::null()),
         sampleComment(QStringLiteral("5"), QStringLiteral("同意楼上。"), "听众乙", rt::Value(QStringLiteral("1"))),
         sampleComment(QStringLiteral("4"), QStringLiteral("谢谢回复。"), "听众丙", rt::Value(QStringLiteral("3"))),
         sampleComment(QStringLiteral("3"), QStringLiteral("路口什么时候修好？"), "听众丙",
                       rt::Value(QStringLiteral("2"))),
         sampleComment(QStringLiteral("2"), QStringLiteral("交通提示很及时。"), "听众丁", rt::Value::null()),
         sampleComment(QStringLiteral("1"), QStringLiteral("第一期就很精彩！"), "听众甲", rt::Value::null())});
    // The samples use the ids 1 to 6; a lower start would give a saved comment an id already
    // taken.
    m_nextCommentId = 7;

    destinations.add(NAME, QStringLiteral("getInformations"), [this](const rt::ValueList& arguments, Session&) {
        const auto page = DestinationRegistry::pageOf(arguments);
        if (!page)
            throw ServiceException(QStringLiteral("Server.Processing"),
                                   QStringLiteral("'getInformations' is paged: its last two arguments are the "
                                                  "offset and the size"));
        const auto items = rt::ArrayCollection::create();
        // The end is cut to the list, so a last page comes back short and an offset past the end
        // gives an empty collection. Offset 10 with size 5 takes the indexes 10 to 14.
        for (qsizetype i = page->first, end = std::min<qsizetype>(m_articles.size(), page->first + page->second);
             i < end; ++i)
            items->addItem(answered(m_articles.at(i)));
        return rt::toValue(items);
    });
    destinations.add(NAME, QStringLiteral("getInformation"), [this](const rt::ValueList& arguments, Session&) {
        const rt::Value found = article(rt::textArgument(arguments, 0));
        // An unknown id is a fault here, whereas updateAgreeCount answers it with "0".
        if (found.isNullish())
            throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("no such article"));
        return answered(found);
    });
    // Article 3 is a special project with three children, article 8 one without any.
    destinations.add(NAME, QStringLiteral("getInformationChildProjects"),
                     [this](const rt::ValueList& arguments, Session&) {
                         const auto children = rt::ArrayCollection::create();
                         // Any other id gets an empty collection, not a fault. The children are
                         // looked up by fixed ids without a null check, so ARTICLES must stay at 7
                         // or more.
                         if (rt::textArgument(arguments, 0) == PROJECT_WITH_CHILDREN)
                             for (const char* id : {"5", "6", "7"})
                                 children->addItem(answered(article(QString::fromLatin1(id))));
                         return rt::toValue(children);
                     });
    destinations.add(NAME, QStringLiteral("updateAgreeCount"), [this](const rt::ValueList& arguments, Session&) {
        const QString id = rt::textArgument(arguments, 0);
        const rt::Value found = article(id);
        // One praise for each pair of second argument and article; a repeat answers "0" and leaves
        // the count alone. The line break keeps pairs apart that would otherwise join to the same
        // text, such as "1" with "23" and "12" with "3".
        if (found.isNullish() || m_praises.contains(rt::textArgument(arguments, 1) + u'\n' + id))
            return rt::Value(QStringLiteral("0"));
        m_praises.insert(rt::textArgument(arguments, 1) + u'\n' + id);
        // Set on what article() returned, not on a result of answered(), where the new count would
        // go into a copy and be lost.
        found.set(PRAISE_NUM, rt::Value(found.get(PRAISE_NUM).toInt() + 1));
        return rt::Value(QStringLiteral("1"));
    });
    // The content pages' comments go to a destination of their own, on the same store.
    for (const QString& destination : {NAME, COMMENT_NAME}) {
        destinations.add(destination, QStringLiteral("getComments"), [this](const rt::ValueList& arguments, Session&) {
            const rt::Value filter = rt::argumentOr(arguments, 0, rt::Value::null());
            // Without a filter the id is empty. An id with no comments gives an empty array, and
            // value() adds no entry for it.
            const QString id = filter.isNullish() ? QString() : filter.get(QStringLiteral("contentId")).toString();
            return rt::Value(
                rt::Array::create(rt::ValueList(m_comments.value(id).cbegin(), m_comments.value(id).cend())));
        });
        // A programme's comments: the filter names it by `programId` (its date goes along unread).
        destinations.add(
            destination, QStringLiteral("getProgramComments"), [this](const rt::ValueList& arguments, Session&) {
                const rt::Value filter = rt::argumentOr(arguments, 0, rt::Value::null());
                const QString id = filter.isNullish() ? QString() : filter.get(QStringLiteral("programId")).toString();
                // The same lists that getComments reads, filed by save() under `contentId`: a
                // programme's comment is found here when its `contentId` was the programme's id.
                const QList<rt::Value> comments = m_comments.value(id);
                return rt::Value(rt::Array::create(rt::ValueList(comments.cbegin(), comments.cend())));
            });
        destinations.add(destination, QStringLiteral("saveComment"), [this](const rt::ValueList& arguments, Session&) {
            return save(rt::argumentOr(arguments, 0, rt::Value::null()),
                        rt::argumentOr(arguments, 1, rt::Value::null()));
        });
    }
}

// Compares ids as text and goes through the list from the front. The null it returns for an
// unknown id is for the caller to check.
rt::Value InformationDestination::article(const QString& id) const
{
    for (const rt::Value& each : m_articles)
        if (each.get(ID).toString() == id)
            return each;
    return rt::Value::null();
}

rt::Value InformationDestination::answered(const rt::Value& article) const
{
    return rt::Value(copyOf(article));
}

// Reports its outcome in the answer, not by a fault: `resCode` "0" with EMPTY_COMMENT when there
// is no text, "1" with SAVED once the comment is stored.
rt::Value InformationDestination::save(const rt::Value& comment, const rt::Value& submitter)
{
    const auto reply = [](const char* code, const QString& message) {
        return rt::Value(rt::PlainObject::create({{QStringLiteral("resCode"), rt::Value(QString::fromLatin1(code))},
                                                  {QStringLiteral("resMessage"), rt::Value(message)}}));
    };
    const rt::Value text = comment.isNullish() ? rt::Value() : comment.get(QStringLiteral("content"));
    // Checked before an id is drawn, so a refused comment uses none up. Trimming serves the test
    // alone; accepted text is stored with its spaces.
    if (text.isNullish() || text.toString().trimmed().isEmpty())
        return reply("0", EMPTY_COMMENT);
    // The server's fields are set after the copy, so they replace an `id`, `commentTime` or
    // `auditState` the client sent, and its own record stays unchanged.
    const auto kept = copyOf(comment);
    kept->set(ID, rt::Value(QString::number(m_nextCommentId++)));
    kept->set(QStringLiteral("commentTime"), rt::Value(rt::Date::create()));
    kept->set(QStringLiteral("auditState"), rt::Value(QStringLiteral("1")));
    // A submitter given as second argument overrides the names in the comment; without one, those
    // the record came with remain.
    if (!submitter.isNullish()) {
        kept->set(QStringLiteral("submitter"), submitter.get(ID));
        kept->set(QStringLiteral("submitterName"), submitter.get(QStringLiteral("name")));
        kept->set(QStringLiteral("submitterIcon"), submitter.get(QStringLiteral("icon")));
    }
    // Prepending keeps the newest first, the order in which the lists are answered. The first
    // comment on a content id creates its list here; the id is not checked against the articles,
    // as programmes use the store too.
    m_comments[comment.get(QStringLiteral("contentId")).toString()].prepend(rt::Value(kept));
    return reply("1", SAVED);
}

} // namespace devserver
