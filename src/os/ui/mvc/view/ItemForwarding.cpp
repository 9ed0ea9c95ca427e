/*
 * Implements the item contract by two routes. Properties go through the forwarding table: the
 * macro turns each into a getter that calls forwarded and a setter that calls forward, both with
 * the row's name. The cycle operations skip the table and call the controller directly. No value
 * is kept here, so what a getter returns is whatever its row yields at that moment.
 */
#include "os/ui/mvc/view/ItemForwarding.h"

#include "os/ui/mvc/controller/IItemController.h"
#include "os/ui/navigation/INavigation.h"
#include "rt/core/Array.h"

namespace os::ui::mvc::view {

// A member pair that reads and writes the row of the same name.
#define VESK_FORWARDED(Type, getter, setter, name)                                                                     \
    Type ItemForwarding::getter() const                                                                                \
    {                                                                                                                  \
        return forwarded<Type>(QStringLiteral(name));                                                                  \
    }                                                                                                                  \
    void ItemForwarding::setter(std::conditional_t<std::is_arithmetic_v<Type>, Type, const Type&> value)               \
    {                                                                                                                  \
        forward(QStringLiteral(name), value);                                                                          \
    }

// A setter takes arithmetic types by value and others by const reference, to match the header:
// `draggable` gives setDraggable(bool), `classifier` gives setClassifier(const QString&). A
// mismatch with the header does not compile, but a wrong row name does, since it is only a string.
// A type with a comma in its template arguments, such as QMap<QString, int>, would be split into
// two macro arguments and needs an alias first.
VESK_FORWARDED(std::shared_ptr<controller::IItemController>, itemController, setItemController, "itemController")
VESK_FORWARDED(QString, classifier, setClassifier, "classifier")
VESK_FORWARDED(QString, type, setType, "type")
VESK_FORWARDED(std::shared_ptr<navigation::INavigation>, navigation, setNavigation, "navigation")
VESK_FORWARDED(rt::ArrayPtr, actions, setActions, "actions")
VESK_FORWARDED(rt::Value, model, setModel, "model")
VESK_FORWARDED(rt::Value, metamodel, setMetamodel, "metamodel")
VESK_FORWARDED(rt::Value, metadata, setMetadata, "metadata")
VESK_FORWARDED(rt::Value, data, setData, "data")
VESK_FORWARDED(rt::Value, context, setContext, "context")
VESK_FORWARDED(rt::Value, properties, setProperties, "properties")
VESK_FORWARDED(rt::Value, uri, setUri, "uri")
VESK_FORWARDED(QString, profile, setProfile, "profile")
VESK_FORWARDED(QString, mode, setMode, "mode")
VESK_FORWARDED(rt::Value, host, setHost, "host")
VESK_FORWARDED(rt::Value, home, setHome, "home")
VESK_FORWARDED(rt::Value, getTemplate, setTemplate, "template")
VESK_FORWARDED(rt::Value, source, setSource, "source")
VESK_FORWARDED(rt::Value, target, setTarget, "target")
VESK_FORWARDED(rt::Value, adapter, setAdapter, "adapter")
VESK_FORWARDED(rt::Value, editor, setEditor, "editor")
VESK_FORWARDED(QString, destructionPolicy, setDestructionPolicy, "destructionPolicy")
VESK_FORWARDED(bool, draggable, setDraggable, "draggable")
VESK_FORWARDED(rt::Value, dragData, setDragData, "dragData")
VESK_FORWARDED(bool, droppable, setDroppable, "droppable")

#undef VESK_FORWARDED

void ItemForwarding::invalidateView()
{
    // The result is used without a null check, here and in the three operations below, so
    // forwardingController() must yield a controller whenever one of them is called. It is asked
    // again on each call rather than remembered.
    forwardingController()->invalidateView();
}

void ItemForwarding::validateView()
{
    forwardingController()->validateView();
}

void ItemForwarding::invalidateModel()
{
    forwardingController()->invalidateModel();
}

void ItemForwarding::validateModel()
{
    forwardingController()->validateModel();
}

// The event is not read, so this default also works with a null event; an override that reads it
// needs its own check.
bool ItemForwarding::dragStart(const std::shared_ptr<tk::DragEvent>& /*event*/)
{
    return true;
}

bool ItemForwarding::dragEnter(const std::shared_ptr<tk::DragEvent>& /*event*/)
{
    return true;
}

// An empty body rather than a pure virtual, so that a component without drop handling need not
// override it.
void ItemForwarding::dragDrop(const std::shared_ptr<tk::DragEvent>& /*event*/) {}

} // namespace os::ui::mvc::view
