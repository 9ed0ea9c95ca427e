/*
 * Registers the grid classes and their interface with the runtime in one call, which takes them as
 * a type list from IGridVisualElement to DataGrid.
 */
#include "tk/grids/GridsClasses.h"

#include "rt/core/Class.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/grids/GridItemRenderer.h"
#include "tk/grids/GridView.h"
#include "tk/grids/IGridVisualElement.h"

namespace tk {

void registerGridsClasses()
{
    rt::registerClasses<IGridVisualElement, GridColumn, GridItemRenderer, GridView, Grid, GridColumnHeaderGroup,
                        DataGrid>();
}

} // namespace tk
