/*
 * Runs one value through a writer or reader built for that call, so no reference table carries
 * over between calls.
 */
#include "rt/amf/Amf3.h"

#include "rt/amf/Amf3Reader.h"
#include "rt/amf/Amf3Writer.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"

namespace rt {

QByteArray Amf3::encode(const Value& value)
{
    ByteArray bytes;
    Amf3Writer writer(bytes);
    writer.writeValue(value);
    return bytes.data();
}

Value Amf3::decode(const QByteArray& bytes)
{
    ByteArray source(bytes);
    Amf3Reader reader(source);
    Value value = reader.readValue();
    if (source.bytesAvailable() > 0) {
        // The value was read in full, so readValue released nothing and its containers are emptied
        // here.
        reader.discard();
        throw AmfError(QStringLiteral("%1 bytes follow the AMF3 value.").arg(source.bytesAvailable()));
    }
    return value;
}

Value Amf3::clone(const Value& value)
{
    return decode(encode(value));
}

} // namespace rt
