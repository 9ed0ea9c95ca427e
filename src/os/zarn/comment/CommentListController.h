#pragma once

#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/rpc/IService.h"
#include "os/zarn/comment/CommentModel.h"
#include "os/zarn/comment/CommentVO.h"

namespace rt {
class ArrayCollection;
}

namespace tk {
class List;
}

namespace os::zarn::comment {

// Loads the comments of one item, folds each reply into the comment it
// answers and shows the top-level comments in its view (`commentsList`);
// sends a new comment and puts it first once the server took it.
//
// getComments(id) calls "getComments" on `service` with {contentId: id}, {}
// and the two paging integers. A reply of another length than the list
// shown is folded (foldReplies) into a new list that becomes the model's
// `comments` and the view's data provider; "getCommentsResult" follows every
// reply. A failure raises "getCommentsFault" while no comment is shown, and
// nothing otherwise.
//
// saveComment(comment, contentType) sends the comment with its submitter
// {id, name, icon} and then stamps its `commentTime`. A reply with `resCode`
// "1" inserts it at the top; the reply's `resMessage` is shown either way,
// then "saveCommentResult" is raised. A failure raises "saveCommentFault"
// and shows "评论发送失败,请重试", so the page leaves its busy state.
//
// A call made before a service was injected is not sent; it is logged.
//
// Lifetime: the page's view owns it; it owns its model (made on first read)
// and the comment being sent; a call under way is held by its operation.
class CommentListController : public ui::mvc::controller::Controller {
    RT_OBJECT
public:
    static inline const QString GET_COMMENTS = QStringLiteral("getComments");
    static inline const QString SAVE_COMMENT = QStringLiteral("saveComment");
    static inline const QString GET_COMMENTS_RESULT = QStringLiteral("getCommentsResult");
    static inline const QString GET_COMMENTS_FAULT = QStringLiteral("getCommentsFault");
    static inline const QString SAVE_COMMENT_RESULT = QStringLiteral("saveCommentResult");
    static inline const QString SAVE_COMMENT_FAULT = QStringLiteral("saveCommentFault");
    static inline const QString SAVE_FAILED = QStringLiteral("评论发送失败,请重试");
    static inline const QString ACCEPTED = QStringLiteral("1");

    explicit CommentListController(const rt::Value& view = rt::Value::null());

    const ui::rpc::IServicePtr& service() const { return m_service; }
    void setService(const ui::rpc::IServicePtr& service);
    const CommentModelPtr& commentModel() const;
    void setCommentModel(const CommentModelPtr& model);
    std::shared_ptr<tk::List> commentsList() const;
    // The comment sent last, held until its reply.
    const CommentVOPtr& savingComment() const { return m_savingComment; }

    void getComments(const QString& id, int first = 0, int second = 0);
    // The handling of a comment list reply or fault; a subclass that asks
    // with an operation of its own hands its answers here.
    virtual void getCommentsResult(const rt::EventPtr& event);
    void saveComment(const CommentVOPtr& comment, const QString& contentType);

    // The top-level records of `reply` in order, each whose `id` some reply
    // answers carrying that reply's `content` (the last one's) in its
    // `property`. A record whose `property` is present (not null, not
    // absent, "" included) is a reply and is left out, so a reply to a
    // reply never shows. Linear in the reply's length.
    static std::shared_ptr<rt::ArrayCollection> foldReplies(const rt::ValueList& reply);

private:
    void saveResultHandler(const rt::EventPtr& event);
    void saveFaultHandler(const rt::EventPtr& event);
    ui::rpc::IServicePtr serviceFor(const QString& call) const;

    ui::rpc::IServicePtr m_service;
    mutable CommentModelPtr m_commentModel;
    CommentVOPtr m_savingComment;
};

using CommentListControllerPtr = std::shared_ptr<CommentListController>;

} // namespace os::zarn::comment
