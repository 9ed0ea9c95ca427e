/*
 * Turns an error message into the fault object that a FaultEvent carries to responders and
 * listeners. The texts are set at construction, while the cause and content are added afterwards.
 */
#include "rt/remoting/Fault.h"

#include "rt/core/Class.h"
#include "rt/remoting/ErrorMessage.h"

namespace rt::remoting {

RT_DEFINE_CLASS(Fault, "rt.remoting::Fault", b)
{
    b.base<Object>()
        .property("faultCode", &Fault::faultCode)
        .property("faultString", &Fault::faultString)
        .property("faultDetail", &Fault::faultDetail)
        .property("message", &Fault::message)
        .property("rootCause", &Fault::rootCause)
        .property("content", &Fault::content);
}

Fault::Fault(QString faultCode, QString faultString, QString faultDetail)
    : m_faultCode(std::move(faultCode)), m_faultString(std::move(faultString)), m_faultDetail(std::move(faultDetail))
{
}

std::shared_ptr<Fault> Fault::create(QString faultCode, QString faultString, QString faultDetail)
{
    return make<Fault>(std::move(faultCode), std::move(faultString), std::move(faultDetail));
}

// The message's extendedData becomes the fault's content. The values are taken over here, so the
// fault does not need the message afterwards.
std::shared_ptr<Fault> Fault::fromMessage(const ErrorMessage& message)
{
    auto fault = create(message.faultCode, message.faultString, message.faultDetail);
    fault->m_rootCause = message.rootCause;
    fault->m_content = message.extendedData;
    return fault;
}

QString Fault::toString() const
{
    // The arguments start with the string, not the code as in the constructor. All three go in
    // with one call, so a "%2" inside a fault text is not taken for a placeholder.
    return QStringLiteral("[RPC Fault faultString=\"%1\" faultCode=\"%2\" faultDetail=\"%3\"]")
        .arg(m_faultString, m_faultCode, m_faultDetail);
}

} // namespace rt::remoting
