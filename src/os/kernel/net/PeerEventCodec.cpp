/*
 * Turns a PeerEvent into the plain record that travels between peers, and turns received messages
 * back into events. Both directions share typeProblem and isPlainData, so a type or payload that
 * would be refused on arrival is refused before sending too. decode sorts its input three ways: an
 * ordinary message, a valid peer event, or a malformed one with a reason. Nothing is remembered
 * between calls.
 */
#include "os/kernel/net/PeerEventCodec.h"

#include "os/kernel/net/Peer.h"
#include "os/kernel/net/PeerGroup.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"

#include <QRegularExpression>

#include <algorithm>

namespace os::kernel::net {

namespace {

const QString TYPE = QStringLiteral("type");
const QString DATA = QStringLiteral("data");
const QString CONTEXT = QStringLiteral("context");

// Types that the group and its peers raise about themselves with payloads of
// their own; a remote party must not be able to fake them.
const QStringList RESERVED_TYPES = {PeerGroup::PUBLISH, PeerGroup::UNPUBLISH, Peer::PEER_GROUP_CHANGE};

bool isPlainObject(const rt::Value& value)
{
    return value.is<rt::PlainObject>();
}

// An empty result means the type is acceptable. The length is tested before the pattern, so 64
// characters may pass and 65 never do. "chat.typing" passes, "9lives" fails on its first character
// and "publish" is reserved.
QString typeProblem(const rt::Value& type)
{
    static const QRegularExpression wellFormed(QStringLiteral("^[A-Za-z][A-Za-z0-9_.:-]*$"));
    if (!type.isPresentString())
        return QStringLiteral("no type");
    const QString& text = type.stringValue();
    if (text.size() > PeerEventCodec::MAX_TYPE_LENGTH || !wellFormed.match(text).hasMatch())
        return QStringLiteral("ill-formed type");
    if (RESERVED_TYPES.contains(text))
        return QStringLiteral("reserved type");
    return {};
}

PeerEventCodec::Decoded malformed(const QString& reason)
{
    return {PeerEventCodec::Decoded::Kind::Malformed, nullptr, reason};
}

} // namespace

// Depth grows by one with each array or object entered. encode and decode start at 1, so
// containers may stand at depths 1 to 31; one at depth 32 is refused, while a text or number there
// still passes because the object test comes first.
bool PeerEventCodec::isPlainData(const rt::Value& value, int depth)
{
    if (!value.isObject())
        return true;
    if (depth >= MAX_DEPTH)
        return false;
    if (const auto array = value.as<rt::Array>()) {
        return std::all_of(array->begin(), array->end(),
                           [depth](const rt::Value& item) { return isPlainData(item, depth + 1); });
    }
    if (!isPlainObject(value))
        return false;
    const rt::ObjectPtr& object = value.toObject();
    const QStringList keys = object->keys();
    return std::all_of(keys.begin(), keys.end(),
                       [&](const QString& key) { return isPlainData(object->readProperty(key), depth + 1); });
}

std::optional<rt::Value> PeerEventCodec::encode(const event::PeerEvent& event)
{
    if (!typeProblem(rt::Value(event.type())).isEmpty() || !isPlainData(event.data(), 1) ||
        !isPlainData(event.context(), 1))
        return std::nullopt;
    const auto body = rt::PlainObject::create({{TYPE, event.type()}, {DATA, event.data()}, {CONTEXT, event.context()}});
    return rt::Value(rt::PlainObject::create({{ENVELOPE, body}}));
}

PeerEventCodec::Decoded PeerEventCodec::decode(const rt::Value& message)
{
    // A message without the envelope key is ordinary, not an error: the default Decoded has kind
    // Message and no event.
    if (!isPlainObject(message) || !message.toObject()->hasOwnProperty(ENVELOPE))
        return {};
    const rt::ObjectPtr& envelope = message.toObject();
    if (envelope->keys() != QStringList{ENVELOPE})
        return malformed(QStringLiteral("unexpected fields"));
    const rt::Value body = envelope->readProperty(ENVELOPE);
    if (!isPlainObject(body))
        return malformed(QStringLiteral("no event record"));
    const rt::ObjectPtr& record = body.toObject();
    for (const QString& key : record->keys()) {
        if (key != TYPE && key != DATA && key != CONTEXT)
            return malformed(QStringLiteral("unexpected fields"));
    }
    const rt::Value type = record->readProperty(TYPE);
    if (const QString problem = typeProblem(type); !problem.isEmpty())
        return malformed(problem);
    // A missing field and one sent as null read the same: a record of {type: "chat"} gives an
    // event whose data and context are both null.
    const rt::Value data = record->hasOwnProperty(DATA) ? record->readProperty(DATA) : rt::Value::null();
    const rt::Value context = record->hasOwnProperty(CONTEXT) ? record->readProperty(CONTEXT) : rt::Value::null();
    if (!isPlainData(data, 1) || !isPlainData(context, 1))
        return malformed(QStringLiteral("data that is not plain"));
    return {Decoded::Kind::PeerEvent, rt::makeEvent<event::PeerEvent>(type.stringValue(), data, context), {}};
}

} // namespace os::kernel::net
