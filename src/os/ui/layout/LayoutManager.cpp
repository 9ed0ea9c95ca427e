/*
 * Turns layout names into new layout objects and layout objects back into names, for C++ callers
 * and, through the two static methods, for callers by class name. It keeps no state. Both
 * directions test the same three kinds, so a new kind has to be added to both.
 */
#include "os/ui/layout/LayoutManager.h"

#include "os/ui/layout/ConstraintLayout.h"
#include "os/ui/layout/GridBagLayout.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/FormLayout.h"

namespace os::ui::layout {

RT_DEFINE_CLASS(LayoutManager, "os.ui.layout::LayoutManager", b)
{
    b.base<rt::Object>()
        .staticMethod("createLayout",
                      [](const rt::ValueList& args) {
                          return rt::toValue(LayoutManager::createLayout(rt::textArgument(args, 0)));
                      })
        .staticMethod("getLayoutType", [](const rt::ValueList& args) {
            return rt::toValue(LayoutManager::getLayoutType(rt::argumentOr(args, 0).as<tk::LayoutBase>()));
        });
}

std::shared_ptr<tk::LayoutBase> LayoutManager::createLayout(const QString& name)
{
    if (name == GRID)
        return rt::make<GridBagLayout>();
    if (name == CONSTRAINT)
        return rt::make<ConstraintLayout>();
    if (name == FORM)
        return rt::make<tk::FormLayout>();
    return rt::make<tk::BasicLayout>();
}

// A null layout fails each cast and gives the null string. That string passed to createLayout
// makes an absolute layout, so an absolute layout also survives the way to a name and back.
QString LayoutManager::getLayoutType(const std::shared_ptr<tk::LayoutBase>& layout)
{
    if (std::dynamic_pointer_cast<GridBagLayout>(layout))
        return GRID;
    if (std::dynamic_pointer_cast<ConstraintLayout>(layout))
        return CONSTRAINT;
    if (std::dynamic_pointer_cast<tk::FormLayout>(layout))
        return FORM;
    return QString();
}

} // namespace os::ui::layout
