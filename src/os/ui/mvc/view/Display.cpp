/*
 * Supplies the base framework component's class record, its default Controller and a content
 * setter that goes through ContentList::assign.
 */
#include "os/ui/mvc/view/Display.h"

#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/view/ContentList.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

RT_DEFINE_CLASS(Display, "os.ui.mvc.view::Display", b)
{
    b.base<tk::Group>().implements<IDisplay>();
    ForwardingTable::instance().describe(b, carriers::D);
    ContentList::describe(b);
}

Display::Display() = default;
Display::~Display() = default;

void Display::setContent(const std::vector<tk::IVisualElementPtr>& elements)
{
    // content() returns a copy, so it still holds the old elements after the write. The Group::
    // qualifier matters: without it the lambda would call this method again.
    ContentList::assign(
        *this, content(), elements, [&] { Group::setContent(elements); }, [this] { return content(); });
}

controller::IControllerPtr Display::createController()
{
    return rt::make<controller::Controller>(toValue());
}

} // namespace os::ui::mvc::view
