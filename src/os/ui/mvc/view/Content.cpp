/*
 * Connects Content to its ContentController at the points where the toolkit calls in: a resource
 * change runs the postConstruct hook, and a commit pass checks the profile and then continues in
 * the controller.
 */
#include "os/ui/mvc/view/Content.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::view {

RT_DEFINE_CLASS(Content, "os.ui.mvc.view::Content", b)
{
    b.base<Display>().implements<IContent>().implements<IItemRenderer>();
    ForwardingTable::instance().describe(b, carriers::C);
    b.method("invalidateView", &Content::invalidateView)
        .method("validateView", &Content::validateView)
        .method("invalidateModel", &Content::invalidateModel)
        .method("validateModel", &Content::validateModel)
        .method("postConstruct", &Content::postConstruct)
        .method("preDestroy", &Content::preDestroy);
}

Content::Content() = default;
Content::~Content() = default;

controller::IControllerPtr Content::createController()
{
    return rt::make<controller::ContentController>(toValue());
}

void Content::commitProperties()
{
    Display::commitProperties();
    const QString profiles = profile();
    // An empty profile sets no restriction, so only a non-empty one that fails to match hides the
    // content.
    if (!profiles.isEmpty() && !kernel::util::SystemUtils::matchProfile(profiles)) {
        setVisible(false);
        setIncludeInLayout(false);
    }
    // Reading the controller fills an empty slot, hence no null check.
    forwardingController()->commitProperties();
}

void Content::resourcesChanged()
{
    // The hook goes first, so whatever a subclass sets there is in place when the base class
    // handles the change.
    postConstruct();
    Display::resourcesChanged();
}

} // namespace os::ui::mvc::view
