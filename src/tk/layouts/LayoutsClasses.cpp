/*
 * Hands the layout classes to the runtime's class registry in a single call.
 */
#include "tk/layouts/LayoutsClasses.h"

#include "rt/core/Class.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/CarouselLayout.h"
#include "tk/layouts/ConstraintColumn.h"
#include "tk/layouts/ConstraintRow.h"
#include "tk/layouts/FormLayout.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/LabelAndIconLayoutBase.h"
#include "tk/layouts/LayoutBase.h"
#include "tk/layouts/LinearLayout.h"
#include "tk/layouts/TileLayout.h"
#include "tk/layouts/VerticalLayout.h"

namespace tk {

void registerLayoutsClasses()
{
    // LayoutBase is listed before LinearLayout, and ConstraintRegion before its column and row.
    // ConstraintRegion has no include of its own here; it comes in through the header of
    // ConstraintRow.
    rt::registerClasses<LayoutBase, BasicLayout, LinearLayout, VerticalLayout, HorizontalLayout, TileLayout, FormLayout,
                        LabelAndIconLayoutBase, ConstraintRegion, ConstraintColumn, ConstraintRow, CarouselLayout>();
}

} // namespace tk
