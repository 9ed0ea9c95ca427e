#pragma once

#include "rt/core/Class.h"

namespace os::ui::mvc::view {

// Has a metamodel: the description of a component (usually an IMetamodel;
// also an element, a text or an object read from JSON).
// A change is announced by a ChangeEvent "metamodelChange".
class IMetamodelAware {
    RT_INTERFACE
public:
    static inline const QString METAMODEL_CHANGE = QStringLiteral("metamodelChange");

    virtual ~IMetamodelAware() = default;

    virtual rt::Value metamodel() const = 0;
    virtual void setMetamodel(const rt::Value& metamodel) = 0;
};

} // namespace os::ui::mvc::view
