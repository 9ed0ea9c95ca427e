/*
 * Keeps the stack's settings as an array of values that runs parallel to one static table of
 * names, types and initial values. Writing converts a value to its field's type and stores it;
 * reading goes through read(), which fills certain empty fields from others without storing the
 * result. The registered properties, the record and both text forms all read that way, so they
 * agree on derived values. A position in the table is also the position in the value array and in
 * the output.
 */
#include "os/device/extension/ngn/NgnConfiguration.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/json/Json.h"

namespace os::device::extension::ngn {

namespace {

enum class Kind { Text, Integer, Truth };

// One row of the table: the kind decides how setField converts, and the secret flag decides what
// toString masks. Rows that leave the flag out are not secret.
struct Field {
    QString name;
    Kind kind;
    rt::Value initial;
    bool secret = false;
};

const std::array<Field, NgnConfiguration::FIELD_COUNT>& fields()
{
    using C = NgnConfiguration;
    const rt::Value none = rt::Value::null();
    // Row order is the order of output and the index into m_values. FIELD_COUNT must change with
    // the rows: too many do not compile, but too few would leave nameless fields at the end.
    static const std::array<Field, C::FIELD_COUNT> all = {{
        {C::IDENTITY_DISPLAY_NAME, Kind::Text, none},
        {C::IDENTITY_IMPU, Kind::Text, none},
        {C::IDENTITY_IMPI, Kind::Text, none},
        {C::IDENTITY_PASSWORD, Kind::Text, none, true},
        {C::NETWORK_REALM, Kind::Text, none},
        {C::NETWORK_PCSCF_HOST, Kind::Text, none},
        // Not the standard SIP port: the operator's proxy listens here.
        {C::NETWORK_PCSCF_PORT, Kind::Integer, rt::Value(8860)},
        {C::NETWORK_TRANSPORT, Kind::Text, rt::Value(QStringLiteral("udp"))},
        {C::NETWORK_USE_WIFI, Kind::Truth, rt::Value(true)},
        {C::NETWORK_USE_3G, Kind::Truth, rt::Value(true)},
        {C::NETWORK_USE_EARLY_IMS, Kind::Truth, rt::Value(true)},
        {C::NETWORK_USE_SIGCOMP, Kind::Truth, rt::Value(false)},
        {C::NETWORK_USE_KEEPAWAKE, Kind::Truth, rt::Value(true)},
        {C::NATT_USE_ICE, Kind::Truth, rt::Value(true)},
        {C::NATT_HACK_AOR, Kind::Truth, rt::Value(false)},
        {C::NATT_USE_STUN_DISCO, Kind::Truth, rt::Value(false)},
        {C::NATT_USE_STUN, Kind::Truth, rt::Value(false)},
        {C::NATT_USE_STUN_FOR_ICE, Kind::Truth, rt::Value(true)},
        {C::NATT_USE_TURN_FOR_ICE, Kind::Truth, rt::Value(true)},
        {C::NATT_STUN_SERVER, Kind::Text, none},
        {C::NATT_STUN_PORT, Kind::Integer, rt::Value(3478)},
        {C::NATT_STUN_USERNAME, Kind::Text, none},
        {C::NATT_STUN_PASSWORD, Kind::Text, none, true},
        {C::SECURITY_SRTP_MODE, Kind::Integer, rt::Value(0)},
        {C::SECURITY_SRTP_TYPE, Kind::Integer, rt::Value(2)},
    }};
    return all;
}

int indexOf(const QString& name)
{
    const auto& all = fields();
    for (int i = 0; i < NgnConfiguration::FIELD_COUNT; ++i)
        if (all[i].name == name)
            return i;
    return -1;
}

bool isEmpty(const rt::Value& value)
{
    // Only a missing value or an empty text counts as empty; 0 and false are real values and are
    // kept.
    return value.isNullish() || (value.isString() && value.stringValue().isEmpty());
}

} // namespace

RT_DEFINE_CLASS(NgnConfiguration, "os.device.extension.ngn::NgnConfiguration", b)
{
    b.base<rt::Object>();
    for (const Field& f : fields()) {
        // Each accessor keeps its own copy of the name, since this local ends with the iteration
        // while the accessors live on.
        const QString name = f.name;
        b.property(
            name, [name](const NgnConfiguration& c) { return c.field(name); },
            [name](NgnConfiguration& c, const rt::Value& value) { c.setField(name, value); });
    }
}

NgnConfiguration::NgnConfiguration()
{
    const auto& all = fields();
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_values[i] = all[i].initial;
}

NgnConfiguration::~NgnConfiguration() = default;

const std::array<QString, NgnConfiguration::FIELD_COUNT>& NgnConfiguration::fieldNames()
{
    static const std::array<QString, FIELD_COUNT> names = [] {
        std::array<QString, FIELD_COUNT> out;
        for (int i = 0; i < FIELD_COUNT; ++i)
            out[i] = fields()[i].name;
        return out;
    }();
    return names;
}

rt::Value NgnConfiguration::read(int index) const
{
    const rt::Value& own = m_values[index];
    if (!isEmpty(own))
        return own;
    const auto text = [this](const QString& name) {
        // Going through field() makes derivations chain: with only NETWORK_REALM set to
        // "example.org", NATT_STUN_SERVER asks NETWORK_PCSCF_HOST, which asks the realm, and both
        // read "example.org". The recursion ends because IDENTITY_IMPI and NETWORK_REALM derive
        // from nothing; a new derivation must not close a circle.
        const rt::Value value = field(name);
        return isEmpty(value) ? QString() : value.toString();
    };
    const QString& name = fields()[index].name;
    QString derived;
    if (name == IDENTITY_DISPLAY_NAME) {
        derived = text(IDENTITY_IMPI);
    } else if (name == IDENTITY_IMPU) {
        const QString impi = text(IDENTITY_IMPI);
        const QString realm = text(NETWORK_REALM);
        if (!impi.isEmpty() && !realm.isEmpty())
            derived = QStringLiteral("sip:") + impi + u'@' + realm;
    } else if (name == NETWORK_PCSCF_HOST) {
        derived = text(NETWORK_REALM);
    } else if (name == NATT_STUN_SERVER) {
        derived = text(NETWORK_PCSCF_HOST);
    } else {
        return own;
    }
    // With nothing derived the stored value is returned as it is, so a null stays null and an
    // empty text stays an empty text.
    return derived.isEmpty() ? own : rt::Value(derived);
}

rt::Value NgnConfiguration::field(const QString& name) const
{
    const int index = indexOf(name);
    return index < 0 ? rt::Value() : read(index);
}

void NgnConfiguration::setField(const QString& name, const rt::Value& value)
{
    const int index = indexOf(name);
    if (index < 0)
        return;
    if (value.isNullish()) {
        // Clearing does not bring back the initial value: NETWORK_PCSCF_PORT set to null reads as
        // null, not as 8860.
        m_values[index] = rt::Value::null();
        return;
    }
    switch (fields()[index].kind) {
    case Kind::Text:
        m_values[index] = value.toString();
        break;
    case Kind::Integer:
        m_values[index] = value.toInt();
        break;
    case Kind::Truth:
        m_values[index] = value.toBoolean();
        break;
    }
}

rt::Value NgnConfiguration::toObject() const
{
    auto record = rt::PlainObject::create();
    for (int i = 0; i < FIELD_COUNT; ++i)
        record->set(fields()[i].name, read(i));
    return record;
}

QString NgnConfiguration::toJson() const
{
    return rt::Json::stringify(toObject());
}

QString NgnConfiguration::toString() const
{
    const rt::Value record = toObject();
    // The masking changes only the record just built, never the stored passwords. An unset
    // password is left unmasked, so the text still shows whether one was given.
    for (const Field& f : fields())
        if (f.secret && !isEmpty(record.get(f.name)))
            record.set(f.name, MASK);
    return rt::Json::stringify(record);
}

} // namespace os::device::extension::ngn
