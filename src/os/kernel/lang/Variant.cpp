/*
 * Holds a setting as one plain value or as values keyed by a resolved variable, and converts it
 * from and to text. readSetting and writeSetting are the text entry points and rest on setJson,
 * getObject and getJson. Reads and writes of a keyed value go through getKey, which fills m_key on
 * demand; setVariable and setContext empty it again, so a changed input leads to a new key.
 */
#include "os/kernel/lang/Variant.h"

#include "os/kernel/util/StringUtils.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/DynamicProperties.h"
#include "rt/json/Json.h"
#include "rt/core/PlainObject.h"

namespace os::kernel::lang {

namespace {

const QString VARIABLE = QStringLiteral("variable");
const QString VALUE = QStringLiteral("value");

// No context is null, however it was given.
rt::Value contextOrNull(const rt::Value& context)
{
    // Undefined and null become one value here, so the strict comparison in setContext does not
    // take a switch between them for a change and drop the key.
    return context.isNullish() ? rt::Value::null() : context;
}

} // namespace

// Only the two fields are declared: every other name is free for a keyed
// value, so a JSON member of any name can be copied onto a variant.
RT_DEFINE_CLASS(Variant, "os.kernel.lang::Variant", b)
{
    b.base<rt::Object>()
        .dynamic()
        .field("value", &Variant::value)
        .property("variable", &Variant::variable, &Variant::setVariable)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<Variant>(rt::argumentOr(args, 0), rt::fromValue<QString>(rt::argumentOr(args, 1)),
                                     rt::argumentOr(args, 2));
        });
}

Variant::Variant(rt::Value value_, QString variable, rt::Value context)
    : value(std::move(value_)), m_variable(std::move(variable)), m_context(contextOrNull(context))
{
}

rt::Value Variant::readSetting(const QString& text)
{
    // Text that is not JSON is returned before any parser sees it, so an ordinary word is a valid
    // setting and raises nothing.
    if (!util::StringUtils::isJson(text))
        return rt::toValue(text);
    const auto variant = rt::make<Variant>();
    variant->setJson(text);
    return variant->getObject();
}

QString Variant::writeSetting(const rt::Value& setting)
{
    if (setting.isNullish())
        return QString();
    // Written without JSON quotes, because readSetting takes non-JSON text as it stands.
    if (setting.isString())
        return setting.stringValue();
    if (const auto variant = setting.as<Variant>())
        return variant->getJson();
    // The temporary has no variable, so getJson takes its plain branch: the number 5 gives the
    // text 5.
    return Variant(setting).getJson();
}

void Variant::setVariable(const QString& variable)
{
    if (rt::toValue(variable).strictEquals(rt::toValue(m_variable)))
        return;
    m_variable = variable;
    m_key = QString();
}

rt::Value Variant::getContext() const
{
    return m_context;
}

Variant& Variant::setContext(const rt::Value& context)
{
    const rt::Value next = contextOrNull(context);
    if (!next.strictEquals(m_context)) {
        m_context = next;
        m_key = QString();
    }
    return *this;
}

QString Variant::getKey()
{
    // An empty m_key means "not resolved yet". A variable without placeholders is its own key and
    // needs no context; "${os}" with a context that gives "linux" for it yields the key "linux".
    if (m_key.isEmpty() && hasVariable())
        m_key = util::StringUtils::hasVariables(m_variable) ? util::StringUtils::replaceVariables(m_variable, m_context)
                                                            : m_variable;
    return m_key;
}

Variant& Variant::setKey(const QString& key)
{
    // A key set by hand wins over the resolved one until the variable or the context changes.
    // Setting an empty key makes getKey resolve again.
    m_key = key;
    return *this;
}

rt::Value Variant::getValue()
{
    return hasVariable() ? readProperty(getKey()) : value;
}

Variant& Variant::setValue(const rt::Value& newValue)
{
    if (hasVariable())
        writeProperty(getKey(), newValue);
    else
        value = newValue;
    return *this;
}

QString Variant::getJson() const
{
    if (!hasVariable())
        return value.isNullish() ? QString() : rt::Json::stringify(value);
    const auto object = rt::PlainObject::create({{VARIABLE, rt::toValue(m_variable)}, {VALUE, value}});
    if (const rt::DynamicProperties* keyed = dynamicPropertiesIfAny())
        for (const QString& key : keyed->names())
            object->set(key, keyed->value(key));
    return rt::Json::stringify(rt::Value(object));
}

Variant& Variant::setJson(const QString& text)
{
    // Parsed before anything is touched: invalid JSON leaves the variant as it was.
    return setObject(text.isEmpty() ? rt::Value::null() : rt::Json::parse(text));
}

rt::Value Variant::getObject() const
{
    return hasVariable() ? toValue() : value;
}

Variant& Variant::setObject(const rt::Value& object)
{
    rt::Object* members = object.objectPtr();
    // Only an own member counts, so an object that merely inherits a "variable" is kept whole as
    // the plain value.
    if (!members || !members->hasOwnProperty(VARIABLE)) {
        value = object;
        return *this;
    }
    for (const QString& key : members->keys())
        writeProperty(key, members->readProperty(key));
    return *this;
}

} // namespace os::kernel::lang
