/*
 * Registers the fault fields on top of those of AcknowledgeMessage and builds errors for failures
 * found on the client.
 */
#include "rt/remoting/ErrorMessage.h"

#include "rt/core/Class.h"

namespace rt::remoting {

RT_DEFINE_CLASS(ErrorMessage, "rt.remoting::ErrorMessage", b)
{
    b.base<AcknowledgeMessage>()
        .field("faultCode", &ErrorMessage::faultCode)
        .field("faultString", &ErrorMessage::faultString)
        .field("faultDetail", &ErrorMessage::faultDetail)
        .field("rootCause", &ErrorMessage::rootCause)
        .field("extendedData", &ErrorMessage::extendedData);
}

// Sets just the three texts: rootCause and extendedData keep their null defaults, and no
// correlation id is filled in, so the result does not name the message it answers.
std::shared_ptr<ErrorMessage> ErrorMessage::create(QString faultCode, QString faultString, QString faultDetail)
{
    auto message = make<ErrorMessage>();
    message->faultCode = std::move(faultCode);
    message->faultString = std::move(faultString);
    message->faultDetail = std::move(faultDetail);
    return message;
}

} // namespace rt::remoting
