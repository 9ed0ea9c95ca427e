/*
 * Loads a comment list, folds the replies into it and sends new comments, reporting each outcome
 * as an event. Both requests go through serviceFor() and finish in listeners, so nothing has
 * changed on screen when getComments() or saveComment() returns. The collection made from a reply
 * is shared by the model and the view's list, which is how a comment saved later reaches both. The
 * model's class description and setter are defined here too.
 */
#include "os/zarn/comment/CommentListController.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/window/Notice.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/log/Log.h"
#include "tk/lists/List.h"

#include <QHash>

namespace os::zarn::comment {

RT_DEFINE_CLASS(CommentModel, "os.zarn.comment::CommentModel", b)
{
    b.base<rt::EventDispatcher>().property("comments", &CommentModel::comments, &CommentModel::setComments);
}

RT_DEFINE_CLASS(CommentListController, "os.zarn.comment::CommentListController", b)
{
    using C = CommentListController;
    b.base<ui::mvc::controller::Controller>()
        .property("service", &C::service, &C::setService)
        .property("commentModel", &C::commentModel, &C::setCommentModel)
        .property("commentsList", &C::commentsList)
        .method("getComments",
                [](C& c, const rt::ValueList& a) {
                    // Arguments left out by a dynamic caller become an empty id and zeros,
                    // matching the C++ defaults for the two integers.
                    c.getComments(a.empty() ? QString() : a.at(0).toString(), a.size() > 1 ? a.at(1).toInt() : 0,
                                  a.size() > 2 ? a.at(2).toInt() : 0);
                    return rt::Value();
                })
        .method("saveComment", [](C& c, const rt::ValueList& a) {
            // A missing first argument arrives as null, which saveComment() answers by sending
            // nothing.
            c.saveComment(a.empty() ? nullptr : a.at(0).as<CommentVO>(), a.size() > 1 ? a.at(1).toString() : QString());
            return rt::Value();
        });
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("comment"));
    return log;
}

const QString ID = QStringLiteral("id");
const QString PROPERTY = QStringLiteral("property");
const QString CONTENT = QStringLiteral("content");

// The records of a reply, whatever list form it came in.
rt::ValueList recordsOf(const rt::Value& reply)
{
    // An array gives its items directly; any other list is read by index below. A value that is
    // neither, null included, yields no records, which the caller treats as an empty reply.
    if (const auto array = reply.as<rt::Array>())
        return array->items();
    rt::ValueList records;
    if (const auto list = reply.as<rt::IList>())
        for (int i = 0, n = list->length(); i < n; ++i)
            records.push_back(list->getItemAt(i));
    return records;
}

} // namespace

CommentModel::CommentModel() : m_comments(rt::make<rt::ArrayCollection>()) {}

void CommentModel::setComments(const rt::IListPtr& comments)
{
    rt::PropertyNotifier::propertyChange(*this, m_comments, comments, QStringLiteral("comments"));
}

CommentListController::CommentListController(const rt::Value& view) : Controller(view) {}

void CommentListController::setService(const ui::rpc::IServicePtr& service)
{
    rt::PropertyNotifier::propertyChange(*this, m_service, service, QStringLiteral("service"));
}

const CommentModelPtr& CommentListController::commentModel() const
{
    // Made on first read from a const getter, hence the mutable field. The assignment bypasses
    // setCommentModel(), so creating the model raises no change event.
    if (!m_commentModel)
        m_commentModel = rt::make<CommentModel>();
    return m_commentModel;
}

void CommentListController::setCommentModel(const CommentModelPtr& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_commentModel, model, QStringLiteral("commentModel"));
}

std::shared_ptr<tk::List> CommentListController::commentsList() const
{
    // Null when the view is not a list, so callers must check before use.
    return view().as<tk::List>();
}

ui::rpc::IServicePtr CommentListController::serviceFor(const QString& call) const
{
    // Logs the name of the call that is dropped and still returns the null service; both callers
    // stop on it.
    if (!m_service)
        logger().warn(QStringLiteral("no comment service was injected: '{0}' is not sent"), call);
    return m_service;
}

// --- Loading

void CommentListController::getComments(const QString& id, int first, int second)
{
    const auto target = serviceFor(GET_COMMENTS);
    if (!target)
        return;
    const auto filter = rt::PlainObject::create({{QStringLiteral("contentId"), rt::Value(id)}});
    const auto operation =
        target->invoke(GET_COMMENTS, {rt::Value(filter), rt::Value(rt::PlainObject::create()), first, second});
    if (!operation)
        return;
    // One listener serves both result and fault; getCommentsResult() tells them apart by the
    // event's type.
    const rt::Listener answered(this, &CommentListController::getCommentsResult);
    operation->addOperationListener(answered, answered);
}

void CommentListController::getCommentsResult(const rt::EventPtr& event)
{
    // An event of another class leaves this null; unless its type is the fault, it is then handled
    // as an empty reply.
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    const rt::IListPtr shown = commentModel()->comments();
    const int held = shown ? shown->length() : 0;
    if (event->type() == kernel::event::CommandEvent::FAULT) {
        // Comments already shown stay, and nothing is said.
        if (held == 0)
            dispatchEvent(rt::make<rt::Event>(GET_COMMENTS_FAULT));
        return;
    }
    const rt::ValueList reply = recordsOf(answer ? answer->result() : rt::Value::null());
    // The same length as the list shown: taken as the comments already shown.
    if (!reply.empty() && static_cast<qsizetype>(reply.size()) != held) {
        const auto folded = foldReplies(reply);
        // The model and the view's list receive the same collection, so the insertion in
        // saveResultHandler() needs no second update of the view. Giving them separate copies
        // would break that.
        commentModel()->setComments(folded);
        if (const auto list = commentsList())
            list->setDataProvider(folded);
    }
    // Raised last, so listeners already find the new list in the model. It also follows an empty
    // reply, where the list is unchanged.
    dispatchEvent(rt::make<rt::Event>(GET_COMMENTS_RESULT));
}

std::shared_ptr<rt::ArrayCollection> CommentListController::foldReplies(const rt::ValueList& reply)
{
    // The text of the last reply to each comment id, in one pass; then the
    // top-level records in order, each with its reply's text.
    QHash<QString, rt::Value> lastReply;
    // Inserting under an existing key replaces the value, so the last reply wins. For records {id
    // 1}, {id 2, property 1, content "B"} and {id 3, property 1, content "C"}, the map ends as "1"
    // to "C", and the folded list holds only record 1 with "C" as its `property`.
    for (const rt::Value& record : reply) {
        const rt::Value parent = record.isNullish() ? rt::Value() : record.get(PROPERTY);
        if (!parent.isNullish())
            lastReply.insert(parent.toString(), record.get(CONTENT));
    }
    rt::ValueList folded;
    // Each key in the map comes from at least one reply record, so the difference cannot go below
    // zero and is enough for the top-level records. In the example above it is 3 - 1 = 2 for one
    // record kept.
    folded.reserve(reply.size() - lastReply.size());
    for (const rt::Value& record : reply) {
        if (record.isNullish() || !record.get(PROPERTY).isNullish())
            continue;
        const rt::Value id = record.get(ID);
        // From here `property` holds a reply's text and no longer a parent id. A folded list must
        // therefore not be folded again: its answered comments would be taken for replies and left
        // out.
        if (!id.isNullish())
            if (const auto found = lastReply.constFind(id.toString()); found != lastReply.cend())
                record.set(PROPERTY, found.value());
        folded.push_back(record);
    }
    return rt::ArrayCollection::create(rt::Array::create(std::move(folded)));
}

// --- Sending

void CommentListController::saveComment(const CommentVOPtr& comment, const QString& contentType)
{
    const auto target = serviceFor(SAVE_COMMENT);
    if (!target || !comment)
        return;
    const auto submitter = rt::PlainObject::create({{ID, rt::toValue(comment->submitter())},
                                                    {QStringLiteral("name"), rt::toValue(comment->submitterName())},
                                                    {QStringLiteral("icon"), rt::toValue(comment->submitterIcon())}});
    // Must precede toPlainObject() below, or the record sent would lack this content type.
    comment->setContentType(contentType);
    // The reply handler inserts this very object, not a record from the server's answer.
    m_savingComment = comment;
    const auto operation = target->invoke(SAVE_COMMENT, {comment->toPlainObject(), rt::Value(submitter)});
    // The time the comment shows once inserted: when it was sent.
    comment->setCommentTime(rt::Date::create());
    if (operation)
        operation->addOperationListener(rt::Listener(this, &CommentListController::saveResultHandler),
                                        rt::Listener(this, &CommentListController::saveFaultHandler));
}

void CommentListController::saveResultHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    const rt::Value reply = answer ? answer->result() : rt::Value::null();
    // A null reply counts as not accepted, so nothing is inserted and no message is shown, but the
    // result event is still raised.
    const bool accepted = !reply.isNullish() && reply.get(QStringLiteral("resCode")).toString() == ACCEPTED;
    // Changes the current collection in place, so the model's `comments` property is not replaced.
    if (const rt::IListPtr comments = commentModel()->comments(); accepted && m_savingComment && comments)
        comments->addItemAt(rt::toValue(m_savingComment), 0);
    const rt::Value message = reply.isNullish() ? rt::Value() : reply.get(QStringLiteral("resMessage"));
    if (!message.isNullish() && !message.toString().isEmpty())
        ui::window::Notice::show(message.toString());
    // Raised for a refused comment as well, so a listener cannot read it as proof that the comment
    // was taken.
    dispatchEvent(rt::make<rt::Event>(SAVE_COMMENT_RESULT));
}

// The comment list is left untouched. Here the event goes out before the notice, the reverse of
// saveResultHandler().
void CommentListController::saveFaultHandler(const rt::EventPtr& /*event*/)
{
    dispatchEvent(rt::make<rt::Event>(SAVE_COMMENT_FAULT));
    ui::window::Notice::show(SAVE_FAILED);
}

} // namespace os::zarn::comment
