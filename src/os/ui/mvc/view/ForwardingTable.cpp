/*
 * Keeps one table that says, for a property name and a component kind, which object behind the
 * component's controller stores the value and who announces a change. The constructor enters the
 * built-in rows and the relayed event types, and add() lets a later row take a name over.
 * Component classes are described from rows(), while find() picks the row that read() or write()
 * then carries out on the holder. Kinds are bits in a mask, and the rows of one name never share a
 * bit, so a single kind matches at most one of them.
 */
#include "os/ui/mvc/view/ForwardingTable.h"

#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "os/ui/mvc/view/Forwarding.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/core/UIComponent.h"

namespace os::ui::mvc::view {

using controller::IControllerPtr;
using Row = ForwardedProperty;
using Announce = ForwardedProperty::Announce;
using namespace carriers;

namespace holders {
rt::Value controller(const IControllerPtr& c)
{
    return rt::toValue(c);
}
rt::Value contentController(const IControllerPtr& c)
{
    // The cast gives null for a controller of another kind, and read() then falls back to the
    // row's `absent` value.
    return rt::toValue(std::dynamic_pointer_cast<controller::IContentController>(c));
}
rt::Value model(const IControllerPtr& c)
{
    // Without a controller there is no model either; null goes back, and read() and write() treat
    // the holder as none.
    return c ? c->model() : rt::Value::null();
}
rt::Value metamodel(const IControllerPtr& c)
{
    return c ? c->metamodel() : rt::Value::null();
}
rt::Value actionAdapter(const IControllerPtr& c)
{
    return c ? rt::toValue(c->actionAdapter()) : rt::Value::null();
}
rt::Value rendererAdapter(const IControllerPtr& c)
{
    return c ? rt::toValue(c->rendererAdapter()) : rt::Value::null();
}
rt::Value dragDropAdapter(const IControllerPtr& c)
{
    return c ? rt::toValue(c->dragDropAdapter()) : rt::Value::null();
}
rt::Value graphicAdapter(const IControllerPtr& c)
{
    return c ? rt::toValue(c->graphicAdapter()) : rt::Value::null();
}
} // namespace holders

namespace {
// The controller slot itself, and the same controller read as a kind.
rt::Value readController(const Forwarding& component)
{
    return rt::toValue(component.forwardingController());
}
// Stores through IControllerAware, which the component has to implement as well; for one that does
// not, the write has no effect.
void writeController(Forwarding& component, const rt::Value& value)
{
    if (auto* aware = dynamic_cast<controller::IControllerAware*>(&component))
        aware->setController(value.as<controller::IController>());
}
// Reads the same slot as readController(), seen as `Kind`; a controller of another kind reads as
// null.
template <class Kind>
rt::Value readControllerAs(const Forwarding& component)
{
    return rt::toValue(std::dynamic_pointer_cast<Kind>(component.forwardingController()));
}

Row row(const char* name, Carriers on, Announce announce, Row::Holder holder, const char* type = "*")
{
    Row r;
    r.name = QString::fromLatin1(name);
    r.on = on;
    r.announce = announce;
    r.holder = holder;
    r.type = QString::fromLatin1(type);
    return r;
}

// The null holder is never called, because read() and write() test the row's own functions before
// they touch `holder`. The slot rows share writeController, so writing "itemController" replaces
// the one controller that "controller" and "contentController" read too.
Row slotRow(const char* name, Carriers on, Row::Read read)
{
    Row r = row(name, on, Announce::Holder, nullptr);
    r.read = read;
    r.write = writeController;
    return r;
}
} // namespace

// The table is built on the first call, built-in rows included, so a row that a caller adds is
// newer than these and wins the kinds it names.
ForwardingTable& ForwardingTable::instance()
{
    static ForwardingTable table;
    return table;
}

ForwardingTable::ForwardingTable()
{
    constexpr Announce PC = Announce::PropertyChange;
    constexpr Announce HOLDER = Announce::Holder;

    add(slotRow("controller", ALL | BOUND, readController));
    add(slotRow("itemController", ITEMS, readControllerAs<controller::IItemController>));
    add(slotRow("contentController", ITEMS, readControllerAs<controller::IContentController>));

    // ALL is ITEMS plus D, so these flags reach displays too; a row on ITEMS alone is not found
    // for a display.
    for (const char* name : {"buildable", "configurable", "editable"})
        add(row(name, ALL | BOUND, PC, holders::controller, "Boolean"));

    add(row("classifier", ITEMS, PC, holders::contentController, "String"));
    add(row("type", ITEMS, PC, holders::metamodel, "String"));
    add(row("label", ITEMS | T, PC, holders::metamodel, "String"));
    add(row("uri", ITEMS, HOLDER, holders::metamodel));
    add(row("profile", ITEMS, HOLDER, holders::metamodel, "String"));

    add(row("model", ITEMS, HOLDER, holders::controller));
    for (const char* name : {"metamodel", "metadata", "data", "context", "properties"})
        add(row(name, ITEMS | BOUND, HOLDER, holders::model));
    for (const char* name : {"metadataFactory", "dataFactory"})
        add(row(name, ITEMS, PC, holders::model));

    add(row("mode", ITEMS, HOLDER, holders::controller, "String"));
    // The "host" row here covers ITEMS (mask 31) and the later one covers BOUND (mask 384). The
    // masks share no bit, so add() leaves both in force.
    for (const char* name : {"host", "home", "template", "source", "target", "adapter"})
        add(row(name, ITEMS, HOLDER, holders::controller));
    add(row("navigation", ITEMS, PC, holders::controller));
    add(row("actions", ITEMS, PC, holders::actionAdapter, "Array"));
    // Screens (V) get no row for this name; Frame declares a "creationPolicy" of its own, which
    // belongs to its navigator.
    add(row("creationPolicy", C | L, PC, holders::controller, "String"));
    add(row("destructionPolicy", C | L | P | W, PC, holders::controller, "String"));
    // The controller announces "editorChange", but no component passes it on.
    add(row("editorFactory", ITEMS, Announce::Nobody, holders::controller));
    add(row("editor", ITEMS, Announce::Nobody, holders::controller));

    // Pop-ups and windows are left out of the renderer rows, so find() gives null for them here.
    add(row("itemIndex", V | C | L | BOUND, PC, holders::rendererAdapter, "int"));
    for (const char* name : {"dragging", "selected", "showsCaret"})
        add(row(name, V | C | L | BOUND, PC, holders::rendererAdapter, "Boolean"));
    // A bound control announces its host itself, as any other of its flags.
    add(row("host", BOUND, PC, holders::controller));
    for (const char* name : {"draggable", "droppable"})
        add(row(name, ITEMS, PC, holders::dragDropAdapter, "Boolean"));
    add(row("dragData", ITEMS, PC, holders::dragDropAdapter));
    add(row("graphical", ITEMS, PC, holders::graphicAdapter, "Boolean"));

    // The start-up phases, then the last phase on the components that hear
    // it (the others take "applicationReady", which nothing raises), then
    // the changes of model, metamodel and controller.
    for (const char* type : {"applicationComplete", "applicationContextComplete", "applicationModelComplete"})
        addRelay(QString::fromLatin1(type), ALL);
    addRelay(QStringLiteral("complete"), C | D);
    addRelay(QStringLiteral("applicationReady"), V | L | P | W);
    for (const char* type : {"modelChange", "metamodelChange", "metadataChange", "dataChange", "contextChange",
                             "propertiesChange", "hostChange", "homeChange", "templateChange", "sourceChange",
                             "targetChange", "adapterChange", "profileChange", "modeChange", "uriChange"})
        addRelay(QString::fromLatin1(type), ALL);
}

// Takes the new row's kinds away from the older rows of the same name. For example, a "label" row
// for V alone turns the built-in mask 287 (ITEMS | T) into 286, and the other kinds keep the old
// row. A row left with mask 0 stays in the table but matches nothing.
void ForwardingTable::add(ForwardedProperty row)
{
    // This has to run before the new row is stored, or the row would clear its own mask.
    for (const auto& existing : m_rows)
        if (existing->name == row.name)
            existing->on &= ~row.on;
    // Each row has its own allocation, so the pointers in m_byName and those given out by find()
    // and rows() stay valid when the vector grows.
    m_rows.push_back(std::make_unique<ForwardedProperty>(std::move(row)));
    // `row` has been moved from, so the name is taken from the stored copy.
    auto& named = m_byName[m_rows.back()->name];
    named.insert(named.begin(), m_rows.back().get());
}

// Duplicates are not merged: a type registered twice for a kind is listed twice by relays().
void ForwardingTable::addRelay(const QString& type, Carriers on)
{
    m_relays.push_back({type, on});
}

// Null means either that the name is unknown or that none of its rows carries this kind.
const ForwardedProperty* ForwardingTable::find(const QString& name, Carriers carrier) const
{
    const auto it = m_byName.constFind(name);
    if (it == m_byName.cend())
        return nullptr;
    for (const ForwardedProperty* row : *it)
        if (row->on & carrier)
            return row;
    return nullptr;
}

// The result is a snapshot: a row added after a class was described from it does not appear in
// that description. A row that took a name over stands at its own later place, not at the old
// row's.
std::vector<const ForwardedProperty*> ForwardingTable::rows(Carriers carrier) const
{
    std::vector<const ForwardedProperty*> out;
    for (const auto& row : m_rows)
        if (row->on & carrier)
            out.push_back(row.get());
    return out;
}

QStringList ForwardingTable::relays(Carriers carrier) const
{
    QStringList out;
    for (const Relay& relay : m_relays)
        if (relay.on & carrier)
            out << relay.type;
    return out;
}

namespace {
// The holder's declared property for the row, looked up once per holder class.
const rt::PropertyInfo* holderProperty(QHash<std::pair<const rt::Class*, QString>, const rt::PropertyInfo*>& cache,
                                       const rt::Object& holder, const QString& name)
{
    const rt::Class& cls = holder.getClass();
    const auto key = std::make_pair(&cls, name);
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;
    // A null result is cached too, so a name the class does not declare is searched for only once.
    const rt::PropertyInfo* property = cls.findProperty(name);
    cache.insert(key, property);
    return property;
}
} // namespace

// Tries the row's own reader first, then the holder's declared getter, and last a read by name on
// the object, for properties that are undeclared or not readable.
rt::Value ForwardingTable::read(const Forwarding& component, const ForwardedProperty& row)
{
    if (row.read)
        return row.read(component);
    const rt::Value holder = row.holder(component.forwardingController());
    const rt::Object* object = holder.objectPtr();
    if (!object)
        return row.absent;
    const QString& name = row.holderProperty.isEmpty() ? row.name : row.holderProperty;
    if (const rt::PropertyInfo* property = holderProperty(instance().m_holderProperties, *object, name);
        property && property->readable())
        return property->getter(*object);
    return object->readProperty(name);
}

void ForwardingTable::write(Forwarding& component, const ForwardedProperty& row, const rt::Value& value)
{
    if (row.write) {
        row.write(component, value);
        return;
    }
    rt::Value old;
    // Only these rows need the old value, for the comparison and for the event. Other rows store
    // even an equal value and leave it to the holder whether to announce.
    if (row.announce == Announce::PropertyChange) {
        old = read(component, row);
        if (rt::PropertyNotifier::same(old, value, rt::PropertyNotifier::Equality::Strict))
            return;
    }
    const rt::Value holder = row.holder(component.forwardingController());
    rt::Object* object = holder.objectPtr();
    // Leaving here also skips the event below, so a dropped write is not announced.
    if (!object)
        return;
    const QString& name = row.holderProperty.isEmpty() ? row.name : row.holderProperty;
    if (const rt::PropertyInfo* property = holderProperty(instance().m_holderProperties, *object, name);
        property && property->writable())
        property->setter(*object, value);
    else
        object->writeProperty(name, value);
    // Sent after the store, so a listener that reads the property reaches the updated holder. The
    // event carries the component's name for the property, not `holderProperty`, and the value as
    // passed in, not read back.
    if (row.announce == Announce::PropertyChange)
        component.forwardingComponent().dispatchPropertyChange(row.name, old, value);
}

} // namespace os::ui::mvc::view
