#pragma once

#include "rt/core/Object.h"

namespace os::ui::mvc::controller {

// Holds a model (usually an IModel).
// A change is announced by a ChangeEvent "modelChange".
class IModelAware {
    RT_INTERFACE
public:
    static inline const QString MODEL_CHANGE = QStringLiteral("modelChange");

    virtual ~IModelAware() = default;

    virtual rt::Value model() const = 0;
    virtual void setModel(const rt::Value& model) = 0;
};

} // namespace os::ui::mvc::controller
