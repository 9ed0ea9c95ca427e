/*
 * Stores the parts of a theme and routes its setters through the Changes helper, which gets the
 * field, the new value and the name to announce. The default style and the collection of named
 * styles are made when they are first read, so a theme that nobody asks for styles holds neither.
 */
#include "os/ui/mvc/Theme.h"

#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/Collection.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

using util::Changes;

RT_DEFINE_CLASS(Theme, "os.ui.mvc::Theme", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<ITheme>()
        .dynamic()
        .property("name", &Theme::name, &Theme::setName)
        .property("label", &Theme::label, &Theme::setLabel)
        .property("icon", &Theme::icon, &Theme::setIcon)
        .property("css", &Theme::css, &Theme::setCss)
        .property("style", &Theme::style, &Theme::setStyle)
        .property("styles", &Theme::styles, &Theme::setStyles)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr { return rt::make<Theme>(rt::textArgument(args, 0)); });
}

Theme::Theme(const QString& name) : m_name(name) {}

Theme::~Theme() = default;

void Theme::setName(const QString& name)
{
    Changes::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

void Theme::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Theme::setIcon(const rt::Value& icon)
{
    Changes::propertyChange(*this, m_icon, icon, QStringLiteral("icon"));
}

void Theme::setCss(const QString& css)
{
    Changes::change(*this, m_css, css, CSS_CHANGE);
}

view::IStylePtr Theme::style() const
{
    if (!m_style) {
        auto style = rt::make<view::Style>();
        // The skin is set before the style is stored, so a listener to the change already finds
        // the skin map in place.
        style->setSkin(rt::Value(rt::make<kernel::lang::Bindable>()));
        // The getter is const, but storing through the setter announces the change, which needs a
        // non-const theme.
        const_cast<Theme*>(this)->setStyle(style);
    }
    return m_style;
}

void Theme::setStyle(const view::IStylePtr& style)
{
    Changes::change(*this, m_style, style, STYLE_CHANGE);
}

std::shared_ptr<kernel::lang::Collection> Theme::styles() const
{
    // Unlike style(), this stores the new collection straight into the field, so a first read
    // raises no event. The collection is fully set up before it is stored, and later reads return
    // the same one.
    if (!m_styles) {
        auto styles = rt::make<kernel::lang::Collection>();
        styles->setChildrenClassification(QStringLiteral("styles"));
        styles->setChildClassification(QStringLiteral("style"));
        styles->setChildFactory(view::Style::staticClass().value());
        m_styles = std::move(styles);
    }
    return m_styles;
}

void Theme::setStyles(const std::shared_ptr<kernel::lang::Collection>& styles)
{
    Changes::propertyChange(*this, m_styles, styles, QStringLiteral("styles"));
}

} // namespace os::ui::mvc
