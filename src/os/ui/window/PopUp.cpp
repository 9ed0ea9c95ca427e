/*
 * Joins the toolkit's pop-up container to the content contract, leaving opening and closing to the
 * container and the content's state to a controller. The class table combines the forwarded
 * members with the pop-up's own. A mode change invalidates the skin state, and commitProperties
 * later applies it to the skin before the controller has its turn. Skin parts are announced as
 * property changes when they come and go.
 */
#include "os/ui/window/PopUp.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/skin/PopUpSkin.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"

namespace os::ui::window {

using namespace mvc::view;

namespace {
const QString SKIN_CLASS = QStringLiteral("skinClass");
const QString CONTAINER_GROUP = QStringLiteral("containerGroup");
const QString EDITOR_GROUP = QStringLiteral("editorGroup");
const QString NORMAL = QStringLiteral("normal");
} // namespace

RT_DEFINE_CLASS(PopUp, "os.ui.window::PopUp", b)
{
    b.base<tk::SkinnablePopUpContainer>().implements<IPopUp>();
    // Adds the members forwarded for carrier P; carrier() names the same P, and the two have to
    // agree.
    ForwardingTable::instance().describe(b, carriers::P);
    b.property("containerGroup", &PopUp::containerGroup)
        .property("editorGroup", &PopUp::editorGroup)
        .property("clipAndEnableScrolling", &PopUp::clipAndEnableScrolling, &PopUp::setClipAndEnableScrolling)
        .property("isOpen", &PopUp::isOpen)
        .method("invalidateView", &PopUp::invalidateView)
        .method("validateView", &PopUp::validateView)
        .method("invalidateModel", &PopUp::invalidateModel)
        .method("validateModel", &PopUp::validateModel)
        .method("postConstruct", &PopUp::postConstruct)
        .method("preDestroy", &PopUp::preDestroy);
}

PopUp::PopUp()
{
    // The names declared here are the ones the getters look up and partAdded and partRemoved
    // compare with.
    declareSkinPart(CONTAINER_GROUP);
    declareSkinPart(EDITOR_GROUP);
    // A new mode is a new skin state.
    addEventListener(MODE_CHANGE, rt::Listener::bound(this, [this](const rt::EventPtr&) { invalidateSkinState(); }));
}

PopUp::~PopUp() = default;

void PopUp::open(const tk::DisplayObjectPtr& owner, bool modal)
{
    // One override serves both bases that declare open, the container and IPopUp. The qualified
    // name is needed, as a plain call would come back to this method without end.
    SkinnablePopUpContainer::open(owner, modal);
}

void PopUp::close(bool commit, const rt::Value& data)
{
    SkinnablePopUpContainer::close(commit, data);
}

void PopUp::setClipAndEnableScrolling(bool clip)
{
    assign(m_clipAndEnableScrolling, clip, QStringLiteral("clipAndEnableScrolling"));
}

std::shared_ptr<tk::Group> PopUp::containerGroup() const
{
    return partAs<tk::Group>(CONTAINER_GROUP);
}

std::shared_ptr<tk::Group> PopUp::editorGroup() const
{
    return partAs<tk::Group>(EDITOR_GROUP);
}

void PopUp::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    // The container handles the part first, so listeners to the property change meet a part that
    // it has already taken in.
    SkinnablePopUpContainer::partAdded(partName, instance);
    if (partName == CONTAINER_GROUP || partName == EDITOR_GROUP)
        dispatchPropertyChange(partName, rt::Value::null(), rt::toValue(instance));
}

void PopUp::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnablePopUpContainer::partRemoved(partName, instance);
    // The old and new values are the reverse of partAdded: the instance goes out and null takes
    // its place.
    if (partName == CONTAINER_GROUP || partName == EDITOR_GROUP)
        dispatchPropertyChange(partName, rt::toValue(instance), rt::Value::null());
}

rt::Value PopUp::defaultSkinClass() const
{
    return skin::PopUpSkin::staticClass().value();
}

void PopUp::postConstruct()
{
    // Only a null or undefined style is filled, so a skin class named elsewhere survives the
    // repeated calls from resourcesChanged.
    if (getStyle(SKIN_CLASS).isNullish())
        setStyle(SKIN_CLASS, defaultSkinClass());
}

void PopUp::resourcesChanged()
{
    postConstruct();
    SkinnablePopUpContainer::resourcesChanged();
}

QString PopUp::getCurrentSkinState() const
{
    // The mode's name is used directly as the state's name: mode "edit" asks for the skin state
    // "edit".
    const QString mode = forwardingController()->mode();
    return mode.isEmpty() ? NORMAL : mode;
}

mvc::controller::IControllerPtr PopUp::createController()
{
    return rt::make<mvc::controller::ContentController>(toValue());
}

void PopUp::commitProperties()
{
    SkinnablePopUpContainer::commitProperties();
    // An empty profile restricts nothing. Nothing in this method makes the pop-up visible again,
    // so a later match does not undo the hiding.
    if (const QString profiles = profile(); !profiles.isEmpty() && !kernel::util::SystemUtils::matchProfile(profiles)) {
        setVisible(false);
        setIncludeInLayout(false);
    }
    // Every pass, over whatever state the container chose for the skin.
    if (const auto s = skin()) {
        // A skin that lacks the mode's state is left in the one the container chose, rather than
        // being sent to an unknown state.
        const QString state = getCurrentSkinState();
        if (s->hasState(state))
            s->setCurrentState(state);
    }
    // Comes last, so the controller's commit finds visibility and skin state already settled for
    // this pass.
    forwardingController()->commitProperties();
}

} // namespace os::ui::window
