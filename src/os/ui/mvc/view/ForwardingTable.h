#pragma once

#include "os/ui/mvc/controller/IController.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace rt {
struct PropertyInfo;
template <class T>
class ClassBuilder;
} // namespace rt

namespace os::ui::mvc::view {

class Forwarding;

// The components that carry a row: screens (V, with pages and frames),
// contents (C), lists (L), pop-ups (P), windows (W), displays (D, with
// skinnable displays), application shells (A: the layer that has one
// adds its rows and relays; none of the others' reach it) and the bound
// controls (B, and T for the text controls among them, whose `label` and
// `editable` are their own; no controller event is relayed to either).
namespace carriers {
inline constexpr unsigned V = 1u << 0;
inline constexpr unsigned C = 1u << 1;
inline constexpr unsigned L = 1u << 2;
inline constexpr unsigned P = 1u << 3;
inline constexpr unsigned W = 1u << 4;
inline constexpr unsigned D = 1u << 5;
inline constexpr unsigned A = 1u << 6;
inline constexpr unsigned B = 1u << 7;
inline constexpr unsigned T = 1u << 8;
inline constexpr unsigned BOUND = B | T;
inline constexpr unsigned ITEMS = V | C | L | P | W;
inline constexpr unsigned ALL = ITEMS | D;
} // namespace carriers
using Carriers = unsigned;

// One property that components forward: where its value lives and who tells
// of its change.
struct ForwardedProperty {
    enum class Announce {
        // The component: "propertyChange" after a write that changed the
        // value, and only when someone listens for it.
        PropertyChange,
        // The holder raises the property's own change event, which reaches
        // the component's listeners through the relay; the component writes
        // straight through.
        Holder,
        // Nobody tells the component's listeners.
        Nobody,
    };
    // The object that keeps the value, reached from the component's
    // controller; null when there is none for this controller.
    using Holder = rt::Value (*)(const controller::IControllerPtr& controller);
    // A read or write of its own, in place of the holder's property.
    using Read = rt::Value (*)(const Forwarding& component);
    using Write = void (*)(Forwarding& component, const rt::Value& value);

    QString name;
    Carriers on = 0;
    Announce announce = Announce::PropertyChange;
    Holder holder = nullptr;
    // The property's name on the holder, when it is not `name`.
    QString holderProperty;
    // The declared type the class records report ("Boolean", "String", "*").
    QString type = QStringLiteral("*");
    // What a read gives while the holder is none.
    rt::Value absent = rt::Value::null();
    Read read = nullptr;
    Write write = nullptr;
};

// The holders of the table's rows, for the rows a component kind adds.
namespace holders {
rt::Value controller(const controller::IControllerPtr& c);
// The controller when it is a content controller, else null.
rt::Value contentController(const controller::IControllerPtr& c);
rt::Value model(const controller::IControllerPtr& c);
rt::Value metamodel(const controller::IControllerPtr& c);
rt::Value actionAdapter(const controller::IControllerPtr& c);
rt::Value rendererAdapter(const controller::IControllerPtr& c);
rt::Value dragDropAdapter(const controller::IControllerPtr& c);
rt::Value graphicAdapter(const controller::IControllerPtr& c);
} // namespace holders

// The forwarding of every framework component, in one table: a row per
// property, and the list of the controller's events that components
// re-dispatch on themselves. The component classes take their forwarded
// properties from it (describe() in their class description) and read and
// write them through it (Forwarding), so a component holds no value of its
// own beyond its controller.
//
// A component kind adds its own rows before its class is described; a row
// of a name that is already there takes that property over for the new
// row's carriers only, so a screen can read `label` by a rule of its own
// while contents keep the metamodel's.
class ForwardingTable {
public:
    static ForwardingTable& instance();

    void add(ForwardedProperty row);
    void addRelay(const QString& type, Carriers on);

    // The row that serves the name for a component kind, or null.
    const ForwardedProperty* find(const QString& name, Carriers carrier) const;
    // The rows of a component kind, in the order they were added.
    std::vector<const ForwardedProperty*> rows(Carriers carrier) const;
    // The events a component kind re-dispatches, in the order of registration.
    QStringList relays(Carriers carrier) const;

    // A read: the holder's value (the controller, and with it the model or
    // adapter, made first when missing), or the row's `absent` value.
    static rt::Value read(const Forwarding& component, const ForwardedProperty& row);
    // A write by the row's rule: a "propertyChange" row reads the current
    // value first, does nothing when the new one is strictly the same, stores
    // it and then announces it (when someone listens); other rows store
    // straight through. A write while the holder is none is dropped.
    static void write(Forwarding& component, const ForwardedProperty& row, const rt::Value& value);

    // The table's rows for one component class's description.
    template <class T>
    void describe(rt::ClassBuilder<T>& b, Carriers carrier) const
    {
        for (const ForwardedProperty* row : rows(carrier)) {
            const QString name = row->name;
            b.property(
                 name, [name](const T& component) { return component.readForwarded(name); },
                 [name](T& component, const rt::Value& value) { component.writeForwarded(name, value); })
                .type(row->type);
        }
    }

private:
    ForwardingTable();

    struct Relay {
        QString type;
        Carriers on;
    };

    std::vector<std::unique_ptr<ForwardedProperty>> m_rows;
    // The rows of each name, newest first.
    QHash<QString, std::vector<const ForwardedProperty*>> m_byName;
    std::vector<Relay> m_relays;
    // The declared property of a holder class, looked up once per class and name.
    mutable QHash<std::pair<const rt::Class*, QString>, const rt::PropertyInfo*> m_holderProperties;
};

} // namespace os::ui::mvc::view
