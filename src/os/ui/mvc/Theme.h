#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"

namespace os::kernel::lang {
class Collection;
}

namespace os::ui::mvc {

namespace view {
class Style;
}

// The application's look, held by the application controller as `theme`:
// one default `Style` (its icon-font settings, which every glyph icon draws
// with, and its `skin` map from component class to skin class) and a
// collection of named styles (`styles["alert"]`: the style named "alert").
//
// Both are made on first read and kept until replaced; the default style is
// stored through its setter, so its arrival is announced as "styleChange".
class Theme : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    static inline const QString STYLE_CHANGE = QStringLiteral("styleChange");

    explicit Theme(const QString& name = QString());
    ~Theme() override;

    const QString& name() const { return m_name; }
    void setName(const QString& name);

    // A new Style whose skin is an empty kernel Bindable, on first read.
    std::shared_ptr<view::Style> style() const;
    void setStyle(const std::shared_ptr<view::Style>& style);

    // A Collection of `style` elements in a `styles` wrapper, each made as a Style.
    std::shared_ptr<kernel::lang::Collection> styles() const;
    void setStyles(const std::shared_ptr<kernel::lang::Collection>& styles);

private:
    QString m_name;
    mutable std::shared_ptr<view::Style> m_style;
    mutable std::shared_ptr<kernel::lang::Collection> m_styles;
};

using ThemePtr = std::shared_ptr<Theme>;

} // namespace os::ui::mvc
