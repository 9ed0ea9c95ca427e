#pragma once

#include "rt/remoting/AcknowledgeMessage.h"

namespace rt::remoting {

// The answer to a message that failed, from the server or made by the
// client for a failure of the transport.
class ErrorMessage : public AcknowledgeMessage {
    RT_OBJECT
public:
    // The client could not send the message (no connection to the server).
    static inline const QString MESSAGE_SEND_FAILED = QStringLiteral("Client.Error.MessageSend");
    // The message may or may not have reached the server (the connection
    // broke, or the answer could not be read).
    static inline const QString MESSAGE_DELIVERY_IN_DOUBT = QStringLiteral("Client.Error.DeliveryInDoubt");
    // No answer came within the request's time-out.
    static inline const QString REQUEST_TIMEOUT = QStringLiteral("Client.Error.RequestTimeout");
    // The server refused the credentials or requires a login.
    static inline const QString CLIENT_AUTHENTICATION = QStringLiteral("Client.Authentication");

    QString faultCode;
    QString faultString;
    QString faultDetail;
    Value rootCause = Value::null();
    Value extendedData = Value::null();

    static std::shared_ptr<ErrorMessage> create(QString faultCode, QString faultString, QString faultDetail = {});
};

using ErrorMessagePtr = std::shared_ptr<ErrorMessage>;

} // namespace rt::remoting
