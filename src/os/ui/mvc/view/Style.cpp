/*
 * Stores a component's look as observable properties and carries part of it to and from XML
 * attributes. Each setter hands its field, the new value and the property name to
 * Changes::propertyChange, so storing and announcing are one step. The marshal method reads the
 * fields directly, while unmarshal goes through the setters, so loading a style announces its
 * changes just as separate writes would.
 */
#include "os/ui/mvc/view/Style.h"

#include "os/kernel/lang/Bindable.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

using util::Changes;
using util::XmlAttributes;

RT_DEFINE_CLASS(Style, "os.ui.mvc.view::Style", b)
{
    // The names registered here are the same strings the setters announce, so a listener can match
    // an event to its property; change both together. The factory takes the first argument as the
    // style's name.
    b.base<kernel::data::Data>()
        .implements<IStyle>()
        .dynamic()
        .property("name", &Style::name, &Style::setName)
        .property("properties", &Style::properties, &Style::setProperties)
        .property("skin", &Style::skin, &Style::setSkin)
        .property("decoratorVisible", &Style::decoratorVisible, &Style::setDecoratorVisible)
        .property("borderVisible", &Style::borderVisible, &Style::setBorderVisible)
        .property("backgroundImage", &Style::backgroundImage, &Style::setBackgroundImage)
        .property("backgroundColor", &Style::backgroundColor, &Style::setBackgroundColor)
        .property("color", &Style::color, &Style::setColor)
        .property("fontFamily", &Style::fontFamily, &Style::setFontFamily)
        .property("fontWeight", &Style::fontWeight, &Style::setFontWeight)
        .property("fontSize", &Style::fontSize, &Style::setFontSize)
        .property("iconFontFamily", &Style::iconFontFamily, &Style::setIconFontFamily)
        .property("iconFontWeight", &Style::iconFontWeight, &Style::setIconFontWeight)
        .property("iconFontSize", &Style::iconFontSize, &Style::setIconFontSize)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr { return rt::make<Style>(rt::textArgument(args, 0)); });
}

Style::Style(const QString& name) : m_name(name) {}

Style::~Style() = default;

void Style::setName(const QString& name)
{
    // The field itself is passed along with the new value, and nothing else in this setter assigns
    // it, so the store depends on this call. The other setters work the same way.
    Changes::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

rt::Value Style::properties() const
{
    // The object is made inside a const getter, which is why the field is mutable. It is put
    // straight into the field, so a mere read announces nothing.
    if (m_properties.isNullish())
        m_properties = rt::Value(rt::make<kernel::lang::Bindable>());
    return m_properties;
}

void Style::setProperties(const rt::Value& properties)
{
    // Writing null does not leave readers with null: the next call of properties() puts a new
    // Bindable in its place.
    Changes::propertyChange(*this, m_properties, properties, QStringLiteral("properties"));
}

void Style::setSkin(const rt::Value& skin)
{
    Changes::propertyChange(*this, m_skin, skin, QStringLiteral("skin"));
}

void Style::setDecoratorVisible(bool visible)
{
    Changes::propertyChange(*this, m_decoratorVisible, visible, QStringLiteral("decoratorVisible"));
}

void Style::setBorderVisible(bool visible)
{
    Changes::propertyChange(*this, m_borderVisible, visible, QStringLiteral("borderVisible"));
}

void Style::setBackgroundImage(const rt::Value& image)
{
    Changes::propertyChange(*this, m_backgroundImage, image, QStringLiteral("backgroundImage"));
}

void Style::setBackgroundColor(const rt::Value& color)
{
    Changes::propertyChange(*this, m_backgroundColor, color, QStringLiteral("backgroundColor"));
}

void Style::setColor(const rt::Value& color)
{
    Changes::propertyChange(*this, m_color, color, QStringLiteral("color"));
}

void Style::setFontFamily(const QString& family)
{
    Changes::propertyChange(*this, m_fontFamily, family, QStringLiteral("fontFamily"));
}

void Style::setFontWeight(const QString& weight)
{
    Changes::propertyChange(*this, m_fontWeight, weight, QStringLiteral("fontWeight"));
}

void Style::setFontSize(double size)
{
    // The field starts as NaN, meaning no size. NaN is unequal even to itself, so a test for an
    // unset size needs an isnan check, not a comparison.
    Changes::propertyChange(*this, m_fontSize, size, QStringLiteral("fontSize"));
}

void Style::setIconFontFamily(const QString& family)
{
    Changes::propertyChange(*this, m_iconFontFamily, family, QStringLiteral("iconFontFamily"));
}

void Style::setIconFontWeight(const QString& weight)
{
    Changes::propertyChange(*this, m_iconFontWeight, weight, QStringLiteral("iconFontWeight"));
}

void Style::setIconFontSize(double size)
{
    Changes::propertyChange(*this, m_iconFontSize, size, QStringLiteral("iconFontSize"));
}

void Style::marshal(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    // These attribute names must stay equal to those in unmarshal, or a value written here would
    // not be found again.
    XmlAttributes::writeValue(xml, QStringLiteral("skin"), m_skin);
    XmlAttributes::writeFlag(xml, QStringLiteral("decoratorVisible"), m_decoratorVisible);
    XmlAttributes::writeFlag(xml, QStringLiteral("borderVisible"), m_borderVisible);
    XmlAttributes::writeValue(xml, QStringLiteral("color"), m_color);
    XmlAttributes::writeValue(xml, QStringLiteral("backgroundColor"), m_backgroundColor);
    XmlAttributes::writeText(xml, QStringLiteral("fontFamily"), m_fontFamily);
    XmlAttributes::writeText(xml, QStringLiteral("fontWeight"), m_fontWeight);
    XmlAttributes::writeNumber(xml, QStringLiteral("fontSize"), m_fontSize);
}

void Style::unmarshal(const rt::XmlPtr& xml)
{
    // Without an element the current values stay as they are; they are not reset.
    if (!xml)
        return;
    // No line checks whether its attribute exists: whatever the read returns replaces the current
    // value. Looks set before loading therefore do not survive it, while the name, the background
    // image and the icon font are left alone.
    setSkin(XmlAttributes::readValue(xml, QStringLiteral("skin")));
    setDecoratorVisible(XmlAttributes::readFlag(xml, QStringLiteral("decoratorVisible")));
    setBorderVisible(XmlAttributes::readFlag(xml, QStringLiteral("borderVisible")));
    setColor(XmlAttributes::readValue(xml, QStringLiteral("color")));
    setBackgroundColor(XmlAttributes::readValue(xml, QStringLiteral("backgroundColor")));
    setFontFamily(XmlAttributes::readText(xml, QStringLiteral("fontFamily")));
    setFontWeight(XmlAttributes::readText(xml, QStringLiteral("fontWeight")));
    setFontSize(XmlAttributes::readNumber(xml, QStringLiteral("fontSize")));
}

} // namespace os::ui::mvc::view
