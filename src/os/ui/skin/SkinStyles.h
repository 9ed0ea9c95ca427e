#pragma once

#include "tk/core/UIComponent.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin {

// A style read as a colour, `fallback` when it names none.
inline std::uint32_t colorStyle(const tk::UIComponent& component, const QString& name, std::uint32_t fallback)
{
    const std::uint32_t color = tk::StyleManager::getColorName(component.getStyle(name));
    return color == tk::StyleManager::NOT_A_COLOR ? fallback : color;
}

// A style read as a number, `fallback` when it is none.
inline double numberStyle(const tk::UIComponent& component, const QString& name, double fallback)
{
    const rt::Value value = component.getStyle(name);
    return value.isNumber() ? value.toNumber() : fallback;
}

} // namespace os::ui::skin
