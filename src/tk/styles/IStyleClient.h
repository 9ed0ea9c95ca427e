#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace tk {

// An object whose look comes from styles: its own settings, its style name,
// the type declarations of its class chain, its ancestors (inheriting styles
// only) and the global declaration, in that order.
class IStyleClient {
    RT_INTERFACE
public:
    virtual ~IStyleClient() = default;

    // Undefined when no source names the style.
    virtual rt::Value getStyle(const QString& name) const = 0;
    virtual void setStyle(const QString& name, const rt::Value& value) = 0;
    virtual void clearStyle(const QString& name) = 0;
    // A text of one or more names (".name" declarations) or an object whose styles apply.
    virtual rt::Value styleName() const = 0;
    virtual void setStyleName(const rt::Value& styleName) = 0;
    // A style changed; a null name or "styleName" means any style may have.
    virtual void styleChanged(const QString& styleProp) = 0;
};

} // namespace tk
