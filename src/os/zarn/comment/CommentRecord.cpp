/*
 * Holds the fields of a comment as observable properties and can copy them into a plain object.
 * The class registration drives that copy: toPlainObject() walks the registered properties and
 * calls their getters, so the registered names become the keys of the result. The setters are
 * generated by one macro and all pass through the property notifier.
 */
#include "os/zarn/comment/CommentRecord.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::comment {

RT_DEFINE_CLASS(CommentRecord, "os.zarn.comment::CommentRecord", b)
{
    using C = CommentRecord;
    // A field left out of this list still has its setter, but it is missing from toPlainObject().
    // Renaming an entry changes the key under which the value is copied.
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
        .property("type", &C::type, &C::setType);
}

// The registered base is rt::Object, so event dispatching comes from a separate base, which is
// given this object.
CommentRecord::CommentRecord() : DelegatingEventDispatcher(this) {}

// Name is used twice: pasted into the member name and quoted as the announced property name. For
// example, `id` with setId writes m_id and announces "id". It must therefore match both the member
// and the registered property. Type is the whole parameter type, since the two time fields take a
// date pointer and the others a string.
#define RECORD_FIELD(Type, Name, Setter)                                                                               \
    void CommentRecord::Setter(Type value)                                                                             \
    {                                                                                                                  \
        rt::PropertyNotifier::propertyChange(*this, m_##Name, value, QStringLiteral(#Name));                           \
    }

RECORD_FIELD(const QString&, isAccept, setIsAccept)
RECORD_FIELD(const QString&, id, setId)
RECORD_FIELD(const QString&, auditState, setAuditState)
RECORD_FIELD(const QString&, submitter, setSubmitter)
RECORD_FIELD(const QString&, submitterIcon, setSubmitterIcon)
RECORD_FIELD(const QString&, submitterName, setSubmitterName)
RECORD_FIELD(const rt::DatePtr&, commentTime, setCommentTime)
RECORD_FIELD(const QString&, content, setContent)
RECORD_FIELD(const QString&, isDeleted, setIsDeleted)
RECORD_FIELD(const QString&, contentId, setContentId)
RECORD_FIELD(const QString&, contentType, setContentType)
RECORD_FIELD(const QString&, data, setData)
RECORD_FIELD(const QString&, auditor, setAuditor)
RECORD_FIELD(const rt::DatePtr&, auditTime, setAuditTime)
RECORD_FIELD(const QString&, scope, setScope)
RECORD_FIELD(const QString&, type, setType)

#undef RECORD_FIELD

rt::Value CommentRecord::toPlainObject() const
{
    // Each call builds a new object, so adding or replacing keys in it does not touch this record.
    const auto plain = rt::PlainObject::create();
    // Reading the class description means a newly registered property is copied with no change
    // here. Properties that cannot be read are skipped, and getter values are stored without
    // conversion, so the times are not turned into text at this point.
    for (const rt::PropertyInfo* field : getClass().allProperties())
        if (field->readable())
            plain->set(field->name, field->getter(*this));
    return rt::Value(plain);
}

} // namespace os::zarn::comment
