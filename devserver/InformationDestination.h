#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace devserver {

// The destination "informationClientServiceRO": sample articles of the
// information columns, their praises and their comments.
//
// - "getInformations" (fetch context..., offset, size): the articles from
//   the offset on, at most size of them, as a list collection; a call
//   without the two paging numbers faults. An article's `icon` is a path on
//   the file server (pictures under static/file/information/).
// - "getInformation" (id): the article of that id; an unknown id faults.
// - "getInformationChildProjects" (id): the child articles of a special
//   project ("专题资讯"): articles 5, 6 and 7 for the project "3", an empty
//   list for any other.
// - "updateAgreeCount" (id, user name): "1" the first time a user praises
//   an article (its `praiseNum` goes up), "0" every time after.
// - "getComments" ({contentId}, {}, int, int): the comments of the item,
//   top-level comments and replies mixed, newest first; the first article
//   has some, with replies.
// - "getProgramComments" ({programId, date}, {}, int, int): the comments
//   saved for a programme (its id as `contentId`), newest first.
// - "saveComment" (comment, submitter {id, name, icon}): keeps the comment
//   first among its item's comments and answers {resCode: "1", resMessage};
//   a comment without text is refused with resCode "0".
class InformationDestination {
public:
    static inline const QString NAME = QStringLiteral("informationClientServiceRO");
    static inline const QString COMMENT_NAME = QStringLiteral("veskCommentClientServiceRO");
    static constexpr int ARTICLES = 25;
    static inline const QString PROJECT_WITH_CHILDREN = QStringLiteral("3");
    static inline const QString SAVED = QStringLiteral("评论成功");
    static inline const QString EMPTY_COMMENT = QStringLiteral("评论内容不能为空");

    explicit InformationDestination(DestinationRegistry& destinations);

    const QList<rt::Value>& articles() const { return m_articles; }
    // The comment records of an item, newest first.
    QList<rt::Value> comments(const QString& contentId) const { return m_comments.value(contentId); }

private:
    rt::Value article(const QString& id) const;
    // A copy of the article, so that a caller's changes stay its own.
    rt::Value answered(const rt::Value& article) const;
    rt::Value save(const rt::Value& comment, const rt::Value& submitter);

    QList<rt::Value> m_articles;
    QHash<QString, QList<rt::Value>> m_comments;
    // "user\nid" of every counted praise.
    QSet<QString> m_praises;
    int m_nextCommentId = 1;
};

} // namespace devserver
