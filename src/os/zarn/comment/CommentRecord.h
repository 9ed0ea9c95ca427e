#pragma once

#include "rt/core/Object.h"
#include "rt/dates/Date.h"
#include "rt/events/DelegatingEventDispatcher.h"

namespace os::zarn::comment {

// What a listener sent about a content item, as the server keeps it: the
// submitter, the time, the text, the attachment document and the moderation
// fields. Comments and listener reports both are such records. `data` is the
// attachment document as XML text, or empty. Every field announces a real
// change as "propertyChange" through a dispatcher of its own (made when first
// listened to).
class CommentRecord : public rt::Object, public rt::DelegatingEventDispatcher {
    RT_OBJECT
public:
    CommentRecord();

    const QString& isAccept() const { return m_isAccept; }
    void setIsAccept(const QString& value);
    const QString& id() const { return m_id; }
    void setId(const QString& value);
    const QString& auditState() const { return m_auditState; }
    void setAuditState(const QString& value);
    const QString& submitter() const { return m_submitter; }
    void setSubmitter(const QString& value);
    const QString& submitterIcon() const { return m_submitterIcon; }
    void setSubmitterIcon(const QString& value);
    const QString& submitterName() const { return m_submitterName; }
    void setSubmitterName(const QString& value);
    const rt::DatePtr& commentTime() const { return m_commentTime; }
    void setCommentTime(const rt::DatePtr& value);
    const QString& content() const { return m_content; }
    void setContent(const QString& value);
    const QString& isDeleted() const { return m_isDeleted; }
    void setIsDeleted(const QString& value);
    const QString& contentId() const { return m_contentId; }
    void setContentId(const QString& value);
    const QString& contentType() const { return m_contentType; }
    void setContentType(const QString& value);
    const QString& data() const { return m_data; }
    void setData(const QString& value);
    const QString& auditor() const { return m_auditor; }
    void setAuditor(const QString& value);
    const rt::DatePtr& auditTime() const { return m_auditTime; }
    void setAuditTime(const rt::DatePtr& value);
    const QString& scope() const { return m_scope; }
    void setScope(const QString& value);
    const QString& type() const { return m_type; }
    void setType(const QString& value);

    // The record as the server takes it: a plain object of every readable
    // field, those of a derived record included.
    rt::Value toPlainObject() const;

private:
    QString m_isAccept;
    QString m_id;
    QString m_auditState;
    QString m_submitter;
    QString m_submitterIcon;
    QString m_submitterName;
    rt::DatePtr m_commentTime;
    QString m_content;
    QString m_isDeleted;
    QString m_contentId;
    QString m_contentType;
    QString m_data;
    QString m_auditor;
    rt::DatePtr m_auditTime;
    QString m_scope;
    QString m_type;
};

using CommentRecordPtr = std::shared_ptr<CommentRecord>;

} // namespace os::zarn::comment
