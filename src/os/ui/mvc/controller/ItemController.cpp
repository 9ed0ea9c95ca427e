/*
 * Ties one item's view to its metamodel, holding no item state of its own: each call fetches the
 * metamodel and casts it to the interface it needs, and a failed cast skips the work. The
 * classifier kept there decides how createView makes the view. Names can travel either way when
 * the view initialises; after that buildView pushes name and geometry to the view and buildModel
 * pulls them back. Both builds run the base build first.
 */
#include "os/ui/mvc/controller/ItemController.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/model/IItemMetamodel.h"
#include "os/ui/mvc/model/ItemModel.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/core/UIComponent.h"

#include <cmath>

namespace os::ui::mvc::controller {

RT_DEFINE_CLASS(ItemController, "os.ui.mvc.controller::ItemController", b)
{
    b.base<Controller>().implements<IItemController>().property("classifier", &ItemController::classifier,
                                                                &ItemController::setClassifier);
}

namespace {
// NaN marks a number as not set, so 0 counts as set: an x of 0 is copied, an x of NaN leaves the
// target alone.
bool isSet(double value)
{
    return !std::isnan(value);
}
} // namespace

ItemController::ItemController(const rt::Value& view, const rt::Value& model) : Controller(view, model) {}

ItemController::~ItemController() = default;

QString ItemController::classifier() const
{
    const auto metamodel = this->metamodel().as<model::IItemMetamodel>();
    return metamodel ? metamodel->classifier() : QString();
}

void ItemController::setClassifier(const QString& classifier)
{
    const auto metamodel = this->metamodel().as<model::IItemMetamodel>();
    if (!metamodel)
        return;
    // Read before the write, because the update event carries both the old and the new value.
    const QString old = metamodel->classifier();
    if (old == classifier)
        return;
    metamodel->setClassifier(classifier);
    // The metamodel already holds the new value here, so a listener that reads classifier() gets
    // it. The event is built only if something would receive it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("classifier"),
                                                                 rt::toValue(old), rt::toValue(classifier)));
}

rt::Value ItemController::createModel()
{
    return rt::toValue(rt::make<model::ItemModel>());
}

rt::Value ItemController::createView()
{
    const QString kind = classifier();
    if (kind.isEmpty())
        return Controller::createView();
    return rt::toValue(Surface::viewManager()->itemFactory()->createItem(kind));
}

void ItemController::initializeHandler(const rt::EventPtr& event)
{
    // DisplayObject is enough here, since only the name is touched; the builds need UIComponent
    // for the percent sizes.
    auto* display = dynamic_cast<tk::DisplayObject*>(view().objectPtr());
    if (const auto metamodel = this->metamodel().as<model::IMetamodel>(); display && metamodel) {
        // Metamodel "a" with an unnamed view names the view "a"; an unnamed metamodel with view
        // "b" becomes "b". If both have names, neither changes here.
        if (!metamodel->name().isEmpty() && display->name().isEmpty())
            display->setName(metamodel->name());
        else if (metamodel->name().isEmpty())
            metamodel->setName(display->name());
    }
    Controller::initializeHandler(event);
}

void ItemController::buildView(const rt::Value& children)
{
    Controller::buildView(children);
    // Fetched after the base build, so the values go to the view that build leaves in place.
    auto* component = dynamic_cast<tk::UIComponent*>(view().objectPtr());
    const auto metamodel = this->metamodel().as<model::IMetamodel>();
    if (!component || !metamodel)
        return;
    if (!metamodel->name().isEmpty())
        component->setName(metamodel->name());
    if (isSet(metamodel->x()))
        component->setX(metamodel->x());
    if (isSet(metamodel->y()))
        component->setY(metamodel->y());
    // A percent width of 50 beside a width of 200 sets only the 50. With neither set, the view
    // keeps its own width.
    if (isSet(metamodel->percentWidth()))
        component->setPercentWidth(metamodel->percentWidth());
    else if (isSet(metamodel->width()))
        component->setWidth(metamodel->width());
    if (isSet(metamodel->percentHeight()))
        component->setPercentHeight(metamodel->percentHeight());
    else if (isSet(metamodel->height()))
        component->setHeight(metamodel->height());
}

void ItemController::buildModel(const rt::Value& children)
{
    Controller::buildModel(children);
    auto* component = dynamic_cast<tk::UIComponent*>(view().objectPtr());
    const auto metamodel = this->metamodel().as<model::IMetamodel>();
    if (!component || !metamodel)
        return;
    // An unnamed view does not erase the metamodel's name.
    if (!component->name().isEmpty())
        metamodel->setName(component->name());
    metamodel->setX(component->x());
    metamodel->setY(component->y());
    // The view's width is stored only when it has no percent width: NaN percent and width 120
    // store 120.
    if (isSet(component->percentWidth()))
        metamodel->setPercentWidth(component->percentWidth());
    else
        metamodel->setWidth(component->width());
    if (isSet(component->percentHeight()))
        metamodel->setPercentHeight(component->percentHeight());
    else
        metamodel->setHeight(component->height());
}

} // namespace os::ui::mvc::controller
