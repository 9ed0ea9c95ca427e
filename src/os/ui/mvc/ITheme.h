#pragma once

#include "os/ui/mvc/view/IStyle.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::lang {
class Collection;
}

namespace os::ui::mvc {

// The application's look as views, skins and windows read it: a default
// style (its icon-font settings and its map from component class to skin
// class), a collection of named styles and the address of a style sheet
// ("cssChange" and "styleChange" announce the two that move).
class ITheme : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual const QString& name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual const QString& label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual const rt::Value& icon() const = 0;
    virtual void setIcon(const rt::Value& icon) = 0;
    virtual const QString& css() const = 0;
    virtual void setCss(const QString& css) = 0;
    virtual view::IStylePtr style() const = 0;
    virtual void setStyle(const view::IStylePtr& style) = 0;
    virtual std::shared_ptr<kernel::lang::Collection> styles() const = 0;
    virtual void setStyles(const std::shared_ptr<kernel::lang::Collection>& styles) = 0;
};

using IThemePtr = std::shared_ptr<ITheme>;

} // namespace os::ui::mvc
