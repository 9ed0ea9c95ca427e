#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/mvc/ITheme.h"

namespace os::ui::mvc {

// The application's look, held by the application controller as `theme`:
// one default `Style` (its icon-font settings, which every glyph icon draws
// with, and its `skin` map from component class to skin class) and a
// collection of named styles (`styles["alert"]`: the style named "alert").
//
// Both are made on first read and kept until replaced; the default style is
// stored through its setter, so its arrival is announced as "styleChange".
// `css` is the address of the theme's style sheet, which the module
// controller holding the theme loads into the toolkit ("cssChange", a
// ChangeEvent with the old and the new address). `name`, `label` and `icon`
// announce "propertyChange". The holder of the theme keeps it alive.
class Theme : public kernel::event::OnDemandEventDispatcher, public virtual ITheme {
    RT_OBJECT
public:
    static inline const QString STYLE_CHANGE = QStringLiteral("styleChange");
    static inline const QString CSS_CHANGE = QStringLiteral("cssChange");

    explicit Theme(const QString& name = QString());
    ~Theme() override;

    const QString& name() const override { return m_name; }
    void setName(const QString& name) override;
    const QString& label() const override { return m_label; }
    void setLabel(const QString& label) override;
    const rt::Value& icon() const override { return m_icon; }
    void setIcon(const rt::Value& icon) override;
    // Empty by default.
    const QString& css() const override { return m_css; }
    void setCss(const QString& css) override;

    // A new Style whose skin is an empty kernel Bindable, on first read.
    view::IStylePtr style() const override;
    void setStyle(const view::IStylePtr& style) override;

    // A Collection of `style` elements in a `styles` wrapper, each made as a Style.
    std::shared_ptr<kernel::lang::Collection> styles() const override;
    void setStyles(const std::shared_ptr<kernel::lang::Collection>& styles) override;

private:
    QString m_name;
    QString m_label;
    rt::Value m_icon = rt::Value::null();
    QString m_css;
    mutable view::IStylePtr m_style;
    mutable std::shared_ptr<kernel::lang::Collection> m_styles;
};

using ThemePtr = std::shared_ptr<Theme>;

} // namespace os::ui::mvc
