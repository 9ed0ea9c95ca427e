#include "devserver/BroadcastDestination.h"

#include "rt/core/PlainObject.h"

namespace devserver {

BroadcastDestination::BroadcastDestination(DestinationRegistry& destinations)
{
    destinations.add(NAME, SAVE, [this](const rt::ValueList& arguments, Session&) {
        m_reports.push_back(arguments.empty() ? rt::Value::null() : arguments.front());
        return rt::Value(rt::PlainObject::create(
            {{"resCode", rt::Value(QStringLiteral("1"))}, {"resMessage", rt::Value(QString())}}));
    });
}

} // namespace devserver
