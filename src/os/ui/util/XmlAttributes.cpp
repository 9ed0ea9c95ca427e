/*
 * Translates between the attributes of an XML element and typed values, using the empty text as
 * the common sign for "nothing there". The readers fetch through readText, or hasText for flags,
 * and turn an empty result into null, NaN or false. The writers turn their value into text and end
 * in writeText, which alone touches the element. Text that fails to parse as JSON is logged and
 * handed back as it came.
 */
#include "os/ui/util/XmlAttributes.h"

#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/StringUtils.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/json/Json.h"
#include "rt/log/Log.h"
#include "tk/core/UIComponent.h"

#include <cmath>
#include <limits>

namespace os::ui::util {

using os::kernel::lang::Variant;

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("XmlAttributes"));
    return log;
}
} // namespace

bool XmlAttributes::hasText(const rt::XmlPtr& xml, const QString& name)
{
    // A null element counts as one without attributes, so the readers need no check of their own.
    return xml && !xml->attribute(name).isEmpty();
}

QString XmlAttributes::readText(const rt::XmlPtr& xml, const QString& name)
{
    const QString text = xml ? xml->attribute(name) : QString();
    // An empty text that is not null becomes a null one here, so callers see a single form of
    // "nothing".
    return text.isEmpty() ? QString() : text;
}

bool XmlAttributes::readFlag(const rt::XmlPtr& xml, const QString& name)
{
    return hasText(xml, name);
}

double XmlAttributes::readNumber(const rt::XmlPtr& xml, const QString& name)
{
    const QString text = readText(xml, name);
    // NaN stands for the absent number, and writeNumber turns it back into a removed attribute.
    return text.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : rt::Value(text).toNumber();
}

rt::Value XmlAttributes::readValue(const rt::XmlPtr& xml, const QString& name)
{
    const QString text = readText(xml, name);
    return text.isEmpty() ? rt::Value::null() : rt::Value(text);
}

rt::Value XmlAttributes::readSetting(const rt::XmlPtr& xml, const QString& name)
{
    const QString text = readText(xml, name);
    return text.isEmpty() ? rt::Value::null() : parseSetting(name, text);
}

rt::Value XmlAttributes::parseSetting(const QString& attribute, const QString& text)
{
    // Only the first character decides: "[1,2]" or a text with a space before the brace stays
    // text, without a warning.
    if (!text.startsWith(QLatin1Char('{')))
        return rt::Value(text);
    // Passing isJson does not rule out an error from readSetting, so both ways of failing end in
    // the same result, the unchanged text.
    if (os::kernel::util::StringUtils::isJson(text)) {
        try {
            return Variant::readSetting(text);
        } catch (const rt::Error& error) {
            logger().warn(QStringLiteral("attribute '{0}' is no JSON object, kept as text: {1}"), attribute,
                          error.message());
            return rt::Value(text);
        }
    }
    logger().warn(QStringLiteral("attribute '{0}' is no JSON object, kept as text"), attribute);
    return rt::Value(text);
}

rt::Value XmlAttributes::readJson(const rt::XmlPtr& xml, const QString& name)
{
    const QString text = readText(xml, name);
    if (text.isEmpty())
        return rt::Value::null();
    try {
        return rt::Json::parse(text);
    } catch (const rt::Error& error) {
        logger().warn(QStringLiteral("attribute '{0}' is no JSON, kept as text: {1}"), name, error.message());
        return rt::Value(text);
    }
}

void XmlAttributes::writeText(const rt::XmlPtr& xml, const QString& name, const QString& text)
{
    // The other writers rely on this check, as they pass the element on untested.
    if (!xml)
        return;
    if (text.isEmpty())
        xml->removeAttribute(name);
    else
        xml->setAttribute(name, text);
}

void XmlAttributes::writeFlag(const rt::XmlPtr& xml, const QString& name, bool flag)
{
    writeText(xml, name, flag ? QStringLiteral("true") : QString());
}

void XmlAttributes::writeNumber(const rt::XmlPtr& xml, const QString& name, double number)
{
    // Only NaN removes the attribute; 0 is a number like others and is written, whereas writeValue
    // drops it.
    writeText(xml, name, std::isnan(number) ? QString() : rt::Value(number).toString());
}

void XmlAttributes::writeValue(const rt::XmlPtr& xml, const QString& name, const rt::Value& value)
{
    // A false or 0 leaves no attribute behind, so readValue later answers null for it, not the
    // original value.
    writeText(xml, name, value.toBoolean() ? value.toString() : QString());
}

void XmlAttributes::writeSetting(const rt::XmlPtr& xml, const QString& name, const rt::Value& setting)
{
    writeText(xml, name, Variant::writeSetting(setting));
}

void XmlAttributes::writeView(const rt::XmlPtr& xml, const QString& name, const rt::Value& view)
{
    // Reading such an attribute back with readSetting gives the class name as text, not the
    // component.
    if (const auto component = view.as<tk::UIComponent>())
        writeText(xml, name, component->getClass().name());
    else
        writeSetting(xml, name, view);
}

} // namespace os::ui::util
