/*
 * Ties a skinnable container to the display contract: it registers the class, routes content
 * through ContentList, adds one style fallback and makes the controller.
 */
#include "os/ui/mvc/view/SkinnableDisplay.h"

#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/view/ContentList.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

RT_DEFINE_CLASS(SkinnableDisplay, "os.ui.mvc.view::SkinnableDisplay", b)
{
    b.base<tk::SkinnableContainer>().implements<IDisplay>();
    ForwardingTable::instance().describe(b, carriers::D);
    ContentList::describe(b);
}

SkinnableDisplay::SkinnableDisplay() = default;
SkinnableDisplay::~SkinnableDisplay() = default;

void SkinnableDisplay::setContent(const std::vector<tk::IVisualElementPtr>& elements)
{
    // The first lambda must name SkinnableContainer, since a plain setContent would call this
    // method again without end.
    ContentList::assign(
        *this, content(), elements, [&] { SkinnableContainer::setContent(elements); }, [this] { return content(); });
}

rt::Value SkinnableDisplay::getStyle(const QString& name) const
{
    // Only undefined counts as unset, so a null from the base class goes back to the caller
    // unchanged.
    rt::Value value = SkinnableContainer::getStyle(name);
    // The default stands below every other source, the global declaration included.
    if (value.isUndefined() && name == BACKGROUND_ALPHA)
        return rt::Value(0);
    return value;
}

controller::IControllerPtr SkinnableDisplay::createController()
{
    return rt::make<controller::Controller>(toValue());
}

} // namespace os::ui::mvc::view
