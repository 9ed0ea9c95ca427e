#include "os/zarn/comment/CommentVO.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::comment {

RT_DEFINE_CLASS(CommentVO, "os.zarn.comment::CommentVO", b)
{
    using C = CommentVO;
    b.base<rt::Object>()
        .property("isAccept", &C::isAccept, &C::setIsAccept)
        .property("id", &C::id, &C::setId)
        .property("auditState", &C::auditState, &C::setAuditState)
        .property("submitter", &C::submitter, &C::setSubmitter)
        .property("submitterIcon", &C::submitterIcon, &C::setSubmitterIcon)
        .property("submitterName", &C::submitterName, &C::setSubmitterName)
        .property("commentTime", &C::commentTime, &C::setCommentTime)
        .property("content", &C::content, &C::setContent)
        .property("isDeleted", &C::isDeleted, &C::setIsDeleted)
        .property("contentId", &C::contentId, &C::setContentId)
        .property("contentType", &C::contentType, &C::setContentType)
        .property("data", &C::data, &C::setData)
        .property("auditor", &C::auditor, &C::setAuditor)
        .property("auditTime", &C::auditTime, &C::setAuditTime)
        .property("scope", &C::scope, &C::setScope)
        .property("type", &C::type, &C::setType)
        .property("property", &C::property, &C::setProperty)
        .property("commentContentType", &C::commentContentType, &C::setCommentContentType);
}

CommentVO::CommentVO() : DelegatingEventDispatcher(this) {}

#define COMMENT_FIELD(Type, Name, Setter)                                                                              \
    void CommentVO::Setter(Type value)                                                                                 \
    {                                                                                                                  \
        rt::PropertyNotifier::propertyChange(*this, m_##Name, value, QStringLiteral(#Name));                           \
    }

COMMENT_FIELD(const QString&, isAccept, setIsAccept)
COMMENT_FIELD(const QString&, id, setId)
COMMENT_FIELD(const QString&, auditState, setAuditState)
COMMENT_FIELD(const QString&, submitter, setSubmitter)
COMMENT_FIELD(const QString&, submitterIcon, setSubmitterIcon)
COMMENT_FIELD(const QString&, submitterName, setSubmitterName)
COMMENT_FIELD(const rt::DatePtr&, commentTime, setCommentTime)
COMMENT_FIELD(const QString&, content, setContent)
COMMENT_FIELD(const QString&, isDeleted, setIsDeleted)
COMMENT_FIELD(const QString&, contentId, setContentId)
COMMENT_FIELD(const QString&, contentType, setContentType)
COMMENT_FIELD(const QString&, data, setData)
COMMENT_FIELD(const QString&, auditor, setAuditor)
COMMENT_FIELD(const rt::DatePtr&, auditTime, setAuditTime)
COMMENT_FIELD(const QString&, scope, setScope)
COMMENT_FIELD(const QString&, type, setType)
COMMENT_FIELD(const QString&, property, setProperty)
COMMENT_FIELD(const QString&, commentContentType, setCommentContentType)

#undef COMMENT_FIELD

rt::Value CommentVO::toPlainObject() const
{
    const auto plain = rt::PlainObject::create();
    for (const rt::PropertyInfo* field : getClass().allProperties())
        if (field->readable())
            plain->set(field->name, field->getter(*this));
    return rt::Value(plain);
}

} // namespace os::zarn::comment
