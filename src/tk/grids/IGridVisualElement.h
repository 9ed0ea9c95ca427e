#pragma once

#include "rt/core/Object.h"

namespace tk {

class Grid;

// A piece a grid draws per row or per cell (a row background, an indicator,
// a separator) that follows the grid's styles: before showing it for a row
// and a column the grid hands it the grid and the two indexes (-1 where the
// piece spans them all).
class IGridVisualElement {
    RT_INTERFACE
public:
    virtual ~IGridVisualElement() = default;

    virtual void prepareGridVisualElement(Grid& grid, int rowIndex, int columnIndex) = 0;
};

} // namespace tk
