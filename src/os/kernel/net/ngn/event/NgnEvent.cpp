/*
 * Gives the stack's events typed access to a loosely typed data value. The readers go through
 * member(), which copes with data that is no object, and then convert or fall back to an empty
 * value. The writers go through setMember(), which makes the data an object when needed.
 */
#include "os/kernel/net/ngn/event/NgnEvent.h"

#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(NgnEvent, "os.kernel.net.ngn.event::NgnEvent", b)
{
    b.base<kernel::event::DataEvent>().dynamic().noFactory();
}

NgnEvent::NgnEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : kernel::event::DataEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

NgnEvent::~NgnEvent() = default;

rt::Value NgnEvent::member(const QString& name) const
{
    return data().isObject() ? data().get(name) : rt::Value();
}

QString NgnEvent::textMember(const QString& name) const
{
    const rt::Value value = member(name);
    // Null and undefined both count as absent here, so neither is turned into text.
    return value.isNullish() ? QString() : value.toString();
}

int NgnEvent::intMember(const QString& name) const
{
    const rt::Value value = member(name);
    return value.isNullish() ? 0 : value.toInt();
}

// Except where the member already is a ByteArray, the result is a new array: changing it leaves
// the data as it was until setBytesMember is called. The result is never null on the empty and
// fallback paths.
std::shared_ptr<rt::ByteArray> NgnEvent::bytesMember(const QString& name) const
{
    const rt::Value value = member(name);
    if (value.isNullish())
        return rt::ByteArray::create();
    if (const auto bytes = value.as<rt::ByteArray>())
        return bytes;
    if (value.isString()) {
        auto decoded =
            QByteArray::fromBase64Encoding(value.stringValue().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // toLatin1 cannot keep characters beyond Latin-1, so the text is converted back and
        // compared to refuse any that changed. "YWJj" passes and gives the three bytes of "abc".
        if (decoded && value.stringValue() == QString::fromLatin1(value.stringValue().toLatin1()))
            return rt::ByteArray::create(std::move(*decoded));
    }
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("os.kernel.net.ngn.event.NgnEvent"));
    log.warn(QStringLiteral("The {0} of a \"{1}\" event is no Base64 text; it reads as no bytes."), name, type());
    return rt::ByteArray::create();
}

void NgnEvent::setMember(const QString& name, const rt::Value& value)
{
    // Null, text or a number as data is replaced by an empty object, and the old value is dropped.
    if (!data().isObject())
        setData(rt::PlainObject::create());
    data().set(name, value);
}

void NgnEvent::setBytesMember(const QString& name, const std::shared_ptr<rt::ByteArray>& bytes)
{
    // A null pointer is stored as null, which bytesMember reads back as an empty array.
    setMember(name, bytes ? rt::Value(QString::fromLatin1(bytes->data().toBase64())) : rt::Value::null());
}

QString NgnEvent::describe(const QString& className) const
{
    return formatToString(className, {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                                      QStringLiteral("eventPhase"), QStringLiteral("data")});
}

} // namespace os::kernel::net::ngn::event
