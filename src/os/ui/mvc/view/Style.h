#pragma once

#include "os/kernel/data/Data.h"
#include "os/ui/mvc/view/IStyle.h"

#include <limits>

namespace os::ui::mvc::view {

// The look of one component, kept in the attributes of the component's
// description (a metamodel writes its style onto its element), or the
// application theme's look, whose skin is a map from component class to skin
// class and whose icon font every icon uses.
//
// Only the skin, the two flags, the colours and the text font are written;
// the name, the properties, the background image and the icon font live in
// the object alone. Every field announces a change as "propertyChange". Its
// own element, when it has no other, is named "data".
class Style : public kernel::data::Data, public virtual IStyle {
    RT_OBJECT
public:
    static inline const QString DEFAULT_ICON_FONT_FAMILY = QStringLiteral("FontAwesome");
    static inline const QString DEFAULT_ICON_FONT_WEIGHT = QStringLiteral("normal");
    static constexpr double DEFAULT_ICON_FONT_SIZE = 24;

    explicit Style(const QString& name = QString());
    ~Style() override;

    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // A kernel Bindable, made on first read.
    rt::Value properties() const override;
    void setProperties(const rt::Value& properties) override;

    rt::Value skin() const override { return m_skin; }
    void setSkin(const rt::Value& skin) override;
    bool decoratorVisible() const override { return m_decoratorVisible; }
    void setDecoratorVisible(bool visible) override;
    bool borderVisible() const override { return m_borderVisible; }
    void setBorderVisible(bool visible) override;
    rt::Value backgroundImage() const override { return m_backgroundImage; }
    void setBackgroundImage(const rt::Value& image) override;
    rt::Value backgroundColor() const override { return m_backgroundColor; }
    void setBackgroundColor(const rt::Value& color) override;
    rt::Value color() const override { return m_color; }
    void setColor(const rt::Value& color) override;
    QString fontFamily() const override { return m_fontFamily; }
    void setFontFamily(const QString& family) override;
    QString fontWeight() const override { return m_fontWeight; }
    void setFontWeight(const QString& weight) override;
    double fontSize() const override { return m_fontSize; }
    void setFontSize(double size) override;
    QString iconFontFamily() const override { return m_iconFontFamily; }
    void setIconFontFamily(const QString& family) override;
    QString iconFontWeight() const override { return m_iconFontWeight; }
    void setIconFontWeight(const QString& weight) override;
    double iconFontSize() const override { return m_iconFontSize; }
    void setIconFontSize(double size) override;

    // The look attributes on the given element (skin, decoratorVisible,
    // borderVisible, color, backgroundColor, fontFamily, fontWeight,
    // fontSize), each removed when unset; nothing else is written.
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_name;
    mutable rt::Value m_properties = rt::Value::null();
    rt::Value m_skin = rt::Value::null();
    bool m_decoratorVisible = false;
    bool m_borderVisible = false;
    rt::Value m_backgroundImage = rt::Value::null();
    rt::Value m_backgroundColor = rt::Value::null();
    rt::Value m_color = rt::Value::null();
    QString m_fontFamily;
    QString m_fontWeight;
    double m_fontSize = std::numeric_limits<double>::quiet_NaN();
    QString m_iconFontFamily = DEFAULT_ICON_FONT_FAMILY;
    QString m_iconFontWeight = DEFAULT_ICON_FONT_WEIGHT;
    double m_iconFontSize = DEFAULT_ICON_FONT_SIZE;
};

using StylePtr = std::shared_ptr<Style>;

} // namespace os::ui::mvc::view
