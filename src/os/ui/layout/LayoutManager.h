#pragma once

#include "rt/core/Object.h"
#include "tk/layouts/LayoutBase.h"

namespace os::ui::layout {

// Layouts chosen by name, as component descriptions name them in their
// `layout` attribute.
class LayoutManager : public rt::Object {
    RT_OBJECT
public:
    static inline const QString GRID = QStringLiteral("grid");
    static inline const QString CONSTRAINT = QStringLiteral("constraint");
    static inline const QString FORM = QStringLiteral("form");

    // A new layout each time: "grid" a grid-bag layout, "constraint" a
    // constraint layout, "form" the toolkit's form layout; every other name
    // (compared exactly, null and "" too) the toolkit's absolute layout.
    static std::shared_ptr<tk::LayoutBase> createLayout(const QString& name);
    // The name of a layout made by name ("grid" also for a subclass of the
    // grid-bag layout, "constraint", "form"), null for any other (the
    // absolute, flow and base layouts).
    static QString getLayoutType(const std::shared_ptr<tk::LayoutBase>& layout);
};

} // namespace os::ui::layout
