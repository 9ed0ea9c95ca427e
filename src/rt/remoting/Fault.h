#pragma once

#include "rt/core/Object.h"

namespace rt::remoting {

class ErrorMessage;

// Why a remote call, a login or a logout failed: a code ("Server.Processing",
// "Client.Error.RequestTimeout", ...), a message and details, with the cause
// as the server or the channel gave it.
class Fault : public Object {
    RT_OBJECT
public:
    explicit Fault(QString faultCode = {}, QString faultString = {}, QString faultDetail = {});
    static std::shared_ptr<Fault> create(QString faultCode = {}, QString faultString = {}, QString faultDetail = {});
    static std::shared_ptr<Fault> fromMessage(const ErrorMessage& message);

    const QString& faultCode() const { return m_faultCode; }
    const QString& faultString() const { return m_faultString; }
    const QString& faultDetail() const { return m_faultDetail; }
    // The fault string, as an error's message reads.
    const QString& message() const { return m_faultString; }
    const Value& rootCause() const { return m_rootCause; }
    void setRootCause(const Value& cause) { m_rootCause = cause; }
    // What the server sent beside the fault (its extended data).
    const Value& content() const { return m_content; }
    void setContent(const Value& content) { m_content = content; }

    // [RPC Fault faultString="..." faultCode="..." faultDetail="..."]
    QString toString() const override;

private:
    QString m_faultCode;
    QString m_faultString;
    QString m_faultDetail;
    Value m_rootCause;
    Value m_content;
};

using FaultPtr = std::shared_ptr<Fault>;

} // namespace rt::remoting
