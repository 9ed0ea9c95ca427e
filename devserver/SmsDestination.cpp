/*
 * Answers a recovery-text request by checking the number and then the time of its last accepted
 * request; a number that passes is noted in m_lastSent and m_sent.
 */
#include "devserver/SmsDestination.h"

#include "rt/core/Arguments.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/Loop.h"

namespace devserver {

SmsDestination::SmsDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, QStringLiteral("smsMessage"),
                     [this](const rt::ValueList& arguments, Session&) { return smsMessage(arguments); });
}

rt::Value SmsDestination::smsMessage(const rt::ValueList& arguments)
{
    const auto answer = [](const char* code, const QString& message) {
        return rt::Value(rt::PlainObject::create(
            {{"resCode", rt::Value(QString::fromLatin1(code))}, {"resMessage", rt::Value(message)}}));
    };
    const QString number = rt::textArgument(arguments, 0);
    // Until setKnown() supplies a check, no number is known.
    if (number.isEmpty() || !m_known || !m_known(number))
        return answer("0", UNKNOWN);
    const std::int64_t now = rt::Loop::now();
    // A text at 10000 blocks the number until 70000, when the next is accepted; refused tries do
    // not extend the wait.
    if (const auto last = m_lastSent.constFind(number); last != m_lastSent.cend() && now - *last < RESEND_INTERVAL_MS)
        return answer("0", TOO_SOON);
    m_lastSent.insert(number, now);
    m_sent << number;
    return answer("1", SENT);
}

} // namespace devserver
