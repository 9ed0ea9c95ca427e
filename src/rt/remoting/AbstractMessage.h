#pragma once

#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"
#include "rt/core/Object.h"

#include <cstdint>
#include <vector>

namespace rt {
class ByteArray;
}

namespace rt::remoting {

// The fields every message of the messaging protocol carries. Messages travel
// as typed AMF3 objects under the protocol's class aliases (see
// registerRemotingClasses); servers send acknowledgements and commands in a
// small externalizable form whose layout the read/writeSmallForm chain of the
// message classes implements.
class AbstractMessage : public Object {
    RT_OBJECT
public:
    // The process-wide client id that the server assigns (ClientIdentity).
    static inline const QString CLIENT_ID_HEADER = QStringLiteral("DSId");
    // The id of the channel a message was sent over.
    static inline const QString ENDPOINT_HEADER = QStringLiteral("DSEndpoint");
    // Seconds the sender waits for an answer.
    static inline const QString REQUEST_TIMEOUT_HEADER = QStringLiteral("DSRequestTimeout");

    Value body = Value::null();
    QString clientId;
    QString destination;
    // A record of header names to values, or null.
    Value headers = Value::null();
    QString messageId;
    // Milliseconds since 1970; 0 when not set.
    double timestamp = 0;
    double timeToLive = 0;

    Value header(const QString& name) const;
    void setHeader(const QString& name, const Value& value);

    // A fresh message id: a random UUID in upper-case text.
    static QString createUID();

    // "(ClassName)" and the fields, one per line, for logs: objects by their
    // type, and never a credential (bodies of login commands are left out).
    QString toString() const override;

    // The small externalizable form: each class reads and writes its own
    // flag bytes and fields after those of its base.
    virtual void readSmallForm(IDataInput& input);
    virtual void writeSmallForm(IDataOutput& output) const;

protected:
    // Each flag byte says which fields follow; the high bit that another
    // flag byte follows.
    static constexpr std::uint8_t HAS_NEXT_FLAG = 0x80;

    static std::vector<std::uint8_t> readFlags(IDataInput& input);
    // Fields a newer peer flags beyond the ones known here are read and dropped.
    static void skipUnknownFields(IDataInput& input, std::uint8_t flags, int firstUnknownBit);
    // Texts of the small form: absent values stay null; AmfError for an object.
    static QString textOf(const Value& value);
    // Numbers of the small form: absent values are 0; AmfError for an object.
    static double numberOf(const Value& value);
    // A UUID of 16 bytes in its text form, or null when the bytes are no UUID.
    static QString uidFromBytes(const Value& bytes);
    // The 16 bytes of a UUID text, or null when the text is no upper-case UUID.
    static std::shared_ptr<ByteArray> uidToBytes(const QString& uid);
    // Whether the body may appear in toString.
    virtual bool bodyIsPrintable() const { return true; }
};

using AbstractMessagePtr = std::shared_ptr<AbstractMessage>;

} // namespace rt::remoting
