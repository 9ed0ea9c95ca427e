#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace qiv::vesk::broadcast::vo {

// A listener report as the server saves it; every field travels, the ones
// the composer leaves unset as empty values. The composer fills `type`
// ("1"), the sender (`submitter`, `subitterIcon`, `submitterName`),
// `submitTime`, `content` and, with attachments, `data` (the attachment
// document as text) and `conentType` (",image,voice..."); the server the
// rest. The keys are spelled as the server has them.
class BroadcastInfo : public rt::Object {
    RT_OBJECT
public:
    const QString& type() const { return m_type; }
    void setType(const QString& value) { m_type = value; }
    const rt::Value& id() const { return m_id; }
    void setId(const rt::Value& value) { m_id = value; }
    const QString& auditState() const { return m_auditState; }
    void setAuditState(const QString& value) { m_auditState = value; }
    const rt::Value& submitter() const { return m_submitter; }
    void setSubmitter(const rt::Value& value) { m_submitter = value; }
    const QString& subitterIcon() const { return m_subitterIcon; }
    void setSubitterIcon(const QString& value) { m_subitterIcon = value; }
    const QString& submitterName() const { return m_submitterName; }
    void setSubmitterName(const QString& value) { m_submitterName = value; }
    const rt::Value& submitTime() const { return m_submitTime; }
    void setSubmitTime(const rt::Value& value) { m_submitTime = value; }
    const QString& conentType() const { return m_conentType; }
    void setConentType(const QString& value) { m_conentType = value; }
    const QString& content() const { return m_content; }
    void setContent(const QString& value) { m_content = value; }
    const QString& isDeleted() const { return m_isDeleted; }
    void setIsDeleted(const QString& value) { m_isDeleted = value; }
    const rt::Value& contentId() const { return m_contentId; }
    void setContentId(const rt::Value& value) { m_contentId = value; }
    const QString& data() const { return m_data; }
    void setData(const QString& value) { m_data = value; }
    const QString& auditor() const { return m_auditor; }
    void setAuditor(const QString& value) { m_auditor = value; }
    const rt::Value& auditTime() const { return m_auditTime; }
    void setAuditTime(const rt::Value& value) { m_auditTime = value; }

private:
    QString m_type;
    rt::Value m_id = rt::Value::null();
    QString m_auditState;
    rt::Value m_submitter = rt::Value::null();
    QString m_subitterIcon;
    QString m_submitterName;
    rt::Value m_submitTime = rt::Value::null();
    QString m_conentType;
    QString m_content;
    QString m_isDeleted;
    rt::Value m_contentId = rt::Value::null();
    QString m_data;
    QString m_auditor;
    rt::Value m_auditTime = rt::Value::null();
};

using BroadcastInfoPtr = std::shared_ptr<BroadcastInfo>;

} // namespace qiv::vesk::broadcast::vo
