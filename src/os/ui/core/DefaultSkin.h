#pragma once

#include "rt/core/Value.h"
#include "tk/core/UIComponent.h"

namespace os::ui::core {

// What a framework component's postConstruct does: its default skin becomes
// its "skinClass" style unless a style already names a skin class. It runs
// each time the component's resources are applied, the first time before its
// skin is made.
inline void applyDefaultSkin(tk::UIComponent& component, const rt::Value& skinClass)
{
    static const QString SKIN_CLASS = QStringLiteral("skinClass");
    if (component.getStyle(SKIN_CLASS).isNullish())
        component.setStyle(SKIN_CLASS, skinClass);
}

} // namespace os::ui::core
