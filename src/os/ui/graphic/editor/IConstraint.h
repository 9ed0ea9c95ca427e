#pragma once

#include "rt/core/Object.h"

#include <cstdint>
#include <memory>

namespace os::ui::graphic::editor {

class DragGeometry;

// A limit on a drag: given the geometry at the start of the drag and the
// change computed so far, it may change the change in place (a minimum
// size, a grid, an axis). The role holds the drag's HandleRoles flags.
class IConstraint {
    RT_INTERFACE
public:
    virtual ~IConstraint() = default;

    virtual void applyConstraint(const DragGeometry& startGeometry, DragGeometry& translation, std::uint32_t role) = 0;
};

using IConstraintPtr = std::shared_ptr<IConstraint>;

} // namespace os::ui::graphic::editor
