/*
 * Hands the component skins of the flat theme, the inner classes of the grid and list skins, the
 * header renderer and GridStyleRect to the runtime's registration, one call for each component.
 * The classes are passed as C++ types, so the header of each class named in a call is included
 * here. Nothing is kept and no skin is made; a single call of the function below passes on the
 * whole set.
 */
#include "os/ui/skin/flat/FlatClasses.h"

#include "os/ui/skin/flat/ButtonSkin.h"
#include "os/ui/skin/flat/CalloutSkin.h"
#include "os/ui/skin/flat/CheckBoxSkin.h"
#include "os/ui/skin/flat/ComboBoxSkin.h"
#include "os/ui/skin/flat/DataGridSkin.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass0.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass1.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass10.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass11.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass12.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass2.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass3.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass4.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass5.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass6.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass7.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass8.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass9.h"
#include "os/ui/skin/flat/DropDownListSkin.h"
#include "os/ui/skin/flat/FormItemSkin.h"
#include "os/ui/skin/flat/GridHeaderItemRenderer.h"
#include "os/ui/skin/flat/GridHeaderItemRendererInnerClass0.h"
#include "os/ui/skin/flat/GridStyleRect.h"
#include "os/ui/skin/flat/ListSkin.h"
#include "os/ui/skin/flat/ListSkinInnerClass0.h"
#include "os/ui/skin/flat/RadioButtonSkin.h"
#include "os/ui/skin/flat/TextAreaSkin.h"
#include "os/ui/skin/flat/TextInputSkin.h"
#include "os/ui/skin/flat/VideoPlayerSkin.h"
#include "rt/core/Class.h"

namespace os::ui::skin::flat {

// A class added to the theme needs its include above and its name in the call of its component.
// Helper classes go with the class they serve: GridHeaderItemRendererInnerClass0, the default sort
// indicator of GridHeaderItemRenderer, stands beside it in the data grid's call. DropDownParts has
// no entry because it is a plain C++ class without RT_OBJECT.
void registerFlatClasses()
{
    // Push button
    rt::registerClasses<ButtonSkin>();
    // Callout
    rt::registerClasses<CalloutSkin>();
    // Check box
    rt::registerClasses<CheckBoxSkin>();
    // Combo box
    rt::registerClasses<ComboBoxSkin>();
    // Data grid
    rt::registerClasses<DataGridSkin, GridStyleRect, DataGridSkinInnerClass0, DataGridSkinInnerClass1,
                        DataGridSkinInnerClass2, DataGridSkinInnerClass3, DataGridSkinInnerClass4,
                        DataGridSkinInnerClass5, DataGridSkinInnerClass6, DataGridSkinInnerClass7,
                        DataGridSkinInnerClass8, DataGridSkinInnerClass9, DataGridSkinInnerClass10,
                        DataGridSkinInnerClass11, DataGridSkinInnerClass12, GridHeaderItemRenderer,
                        GridHeaderItemRendererInnerClass0>();
    // Drop-down list
    rt::registerClasses<DropDownListSkin>();
    // Form item
    rt::registerClasses<FormItemSkin>();
    // List
    rt::registerClasses<ListSkin, ListSkinInnerClass0>();
    // Radio button
    rt::registerClasses<RadioButtonSkin>();
    // Text area
    rt::registerClasses<TextAreaSkin>();
    // Text input
    rt::registerClasses<TextInputSkin>();
    // Video player
    rt::registerClasses<VideoPlayerSkin>();
}

} // namespace os::ui::skin::flat
