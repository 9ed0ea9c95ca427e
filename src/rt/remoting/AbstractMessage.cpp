/*
 * Implements the shared message fields: their description to the class system, the header record,
 * the log text and the small externalizable form. In that form a run of flag bytes comes first and
 * the flagged fields follow, each as one AMF object, in flag order. writeSmallForm() and
 * readSmallForm() must therefore agree on both the bits and the order of fields, or each later
 * object is read into the wrong field. Ids that are canonical UUIDs go as 16 bytes under the
 * second flag byte, other ids as text under the first.
 */
#include "rt/remoting/AbstractMessage.h"

#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

#include <QUuid>

namespace rt::remoting {

namespace {
constexpr std::uint8_t BODY_FLAG = 0x01;
constexpr std::uint8_t CLIENT_ID_FLAG = 0x02;
constexpr std::uint8_t DESTINATION_FLAG = 0x04;
constexpr std::uint8_t HEADERS_FLAG = 0x08;
constexpr std::uint8_t MESSAGE_ID_FLAG = 0x10;
constexpr std::uint8_t TIMESTAMP_FLAG = 0x20;
constexpr std::uint8_t TIME_TO_LIVE_FLAG = 0x40;
// The bits from here on belong to the second flag byte, so their values may repeat those of the
// first.
constexpr std::uint8_t CLIENT_ID_BYTES_FLAG = 0x01;
constexpr std::uint8_t MESSAGE_ID_BYTES_FLAG = 0x02;
constexpr int UID_BYTES = 16;
} // namespace

RT_DEFINE_CLASS(AbstractMessage, "rt.remoting::AbstractMessage", b)
{
    b.base<Object>()
        .field("body", &AbstractMessage::body)
        .field("clientId", &AbstractMessage::clientId)
        .field("destination", &AbstractMessage::destination)
        .field("headers", &AbstractMessage::headers)
        .field("messageId", &AbstractMessage::messageId)
        .field("timestamp", &AbstractMessage::timestamp)
        .field("timeToLive", &AbstractMessage::timeToLive);
}

// Without a header record the result is a default Value, so callers need not test headers first.
Value AbstractMessage::header(const QString& name) const
{
    return headers.isObject() ? headers.objectPtr()->readProperty(name) : Value();
}

void AbstractMessage::setHeader(const QString& name, const Value& value)
{
    // The record is made on the first header, so a message without headers keeps null and sends no
    // header field; a value that is no object is replaced.
    if (!headers.isObject())
        headers = Value(make<PlainObject>());
    headers.objectPtr()->writeProperty(name, value);
}

QString AbstractMessage::createUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString AbstractMessage::toString() const
{
    QString text = QStringLiteral("(%1)").arg(getClass().name());
    for (const PropertyInfo* p : getClass().allProperties()) {
        if (!p->readable())
            continue;
        const Value value = p->getter(*this);
        QString shown;
        // The body check comes before the others, so a subclass that hides its body hides it
        // whatever its type.
        if (p->name == u"body" && !bodyIsPrintable())
            shown = QStringLiteral("(not shown)");
        else if (value.isObject())
            shown = QStringLiteral("(%1)").arg(value.typeName()); // a body may hold the message itself
        else
            shown = value.toString();
        text += QStringLiteral("\n  %1 = %2").arg(p->name, shown);
    }
    return text;
}

// Collects flag bytes up to and including the first without the high bit, so the result has at
// least one element. The bytes 0x81 0x02, for example, give two elements, and reading stops there.
std::vector<std::uint8_t> AbstractMessage::readFlags(IDataInput& input)
{
    std::vector<std::uint8_t> flags;
    std::uint8_t flag;
    do {
        flag = static_cast<std::uint8_t>(input.readUnsignedByte());
        flags.push_back(flag);
    } while (flag & HAS_NEXT_FLAG);
    return flags;
}

// An object has to be read even when nobody wants it, because the stream has no other mark of
// where the next field starts. With flags 0x0C and firstUnknownBit 2, bits 2 and 3 are set and two
// objects are dropped.
void AbstractMessage::skipUnknownFields(IDataInput& input, std::uint8_t flags, int firstUnknownBit)
{
    for (int bit = firstUnknownBit; bit < 6; ++bit)
        if (flags & (1u << bit))
            input.readObject();
}

QString AbstractMessage::textOf(const Value& value)
{
    if (value.isObject())
        throw AmfError(QStringLiteral("A text field of a message holds a %1.").arg(value.typeName()));
    return value.isNullish() ? QString() : value.toString();
}

double AbstractMessage::numberOf(const Value& value)
{
    if (value.isObject())
        throw AmfError(QStringLiteral("A number field of a message holds a %1.").arg(value.typeName()));
    return value.isNullish() ? 0 : value.toNumber();
}

// Any value other than a ByteArray of exactly 16 bytes gives a null string; the result is upper
// case, the form uidToBytes() accepts, so an id survives a round trip.
QString AbstractMessage::uidFromBytes(const Value& bytes)
{
    const auto array = bytes.as<ByteArray>();
    if (!array || array->length() != UID_BYTES)
        return {};
    return QUuid::fromRfc4122(QByteArrayView(array->data())).toString(QUuid::WithoutBraces).toUpper();
}

std::shared_ptr<ByteArray> AbstractMessage::uidToBytes(const QString& uid)
{
    // Only the canonical upper-case form: any other text travels as it is,
    // so that it comes back unchanged.
    if (uid.size() != 36 || uid != uid.toUpper())
        return nullptr;
    // The size and case test does not prove a UUID: 36 other characters parse to the null UUID,
    // and the caller then sends them as text.
    const QUuid parsed = QUuid::fromString(uid);
    if (parsed.isNull())
        return nullptr;
    return ByteArray::create(parsed.toRfc4122());
}

// Reads all flag bytes of this class first, then the fields byte by byte. Apart from the body, a
// field whose flag is clear keeps the value it had, so the defaults of a new message stand for
// what the sender left out.
void AbstractMessage::readSmallForm(IDataInput& input)
{
    const std::vector<std::uint8_t> flags = readFlags(input);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::uint8_t f = flags[i];
        int known = 0;
        if (i == 0) {
            body = f & BODY_FLAG ? input.readObject() : Value::null();
            if (f & CLIENT_ID_FLAG)
                clientId = textOf(input.readObject());
            if (f & DESTINATION_FLAG)
                destination = textOf(input.readObject());
            if (f & HEADERS_FLAG)
                headers = input.readObject();
            if (f & MESSAGE_ID_FLAG)
                messageId = textOf(input.readObject());
            if (f & TIMESTAMP_FLAG)
                timestamp = numberOf(input.readObject());
            if (f & TIME_TO_LIVE_FLAG)
                timeToLive = numberOf(input.readObject());
            // The first byte uses bits 0 to 6 and the second bits 0 and 1; later bytes have no
            // known bits, so known stays 0 for them.
            known = 7;
        } else if (i == 1) {
            if (f & CLIENT_ID_BYTES_FLAG)
                clientId = uidFromBytes(input.readObject());
            if (f & MESSAGE_ID_BYTES_FLAG)
                messageId = uidFromBytes(input.readObject());
            known = 2;
        }
        skipUnknownFields(input, f, known);
    }
}

// A field at its default (null, or 0 for the numbers) is not flagged and takes no space. A message
// with just a canonical UUID as clientId becomes 0x80, 0x01 and one ByteArray object.
void AbstractMessage::writeSmallForm(IDataOutput& output) const
{
    const auto clientIdBytes = uidToBytes(clientId);
    const auto messageIdBytes = uidToBytes(messageId);
    // Each id goes in one form at most: the text flag is set just when there is an id that has no
    // byte form.
    const bool clientIdAsText = !clientId.isNull() && !clientIdBytes;
    const bool messageIdAsText = !messageId.isNull() && !messageIdBytes;

    std::uint8_t flags = 0;
    if (!body.isNullish())
        flags |= BODY_FLAG;
    if (clientIdAsText)
        flags |= CLIENT_ID_FLAG;
    if (!destination.isNull())
        flags |= DESTINATION_FLAG;
    if (!headers.isNullish())
        flags |= HEADERS_FLAG;
    if (messageIdAsText)
        flags |= MESSAGE_ID_FLAG;
    if (timestamp != 0)
        flags |= TIMESTAMP_FLAG;
    if (timeToLive != 0)
        flags |= TIME_TO_LIVE_FLAG;
    std::uint8_t byteFlags = 0;
    if (clientIdBytes)
        byteFlags |= CLIENT_ID_BYTES_FLAG;
    if (messageIdBytes)
        byteFlags |= MESSAGE_ID_BYTES_FLAG;
    if (byteFlags)
        flags |= HAS_NEXT_FLAG;
    output.writeByte(flags);
    if (byteFlags)
        output.writeByte(byteFlags);

    // The conditions from here on repeat those that set the flags; change one and the other must
    // follow, since the reader trusts the flags alone.
    if (!body.isNullish())
        output.writeObject(body);
    if (clientIdAsText)
        output.writeObject(Value(clientId));
    if (!destination.isNull())
        output.writeObject(Value(destination));
    if (!headers.isNullish())
        output.writeObject(headers);
    if (messageIdAsText)
        output.writeObject(Value(messageId));
    if (timestamp != 0)
        output.writeObject(Value(timestamp));
    if (timeToLive != 0)
        output.writeObject(Value(timeToLive));
    // The byte forms come last because their flags are in the second byte, whose fields follow all
    // those of the first.
    if (clientIdBytes)
        output.writeObject(Value(clientIdBytes));
    if (messageIdBytes)
        output.writeObject(Value(messageIdBytes));
}

} // namespace rt::remoting
