/*
 * Checks that a property written on a view component reaches the object that keeps it, reads back
 * unchanged, and is announced by the expected event from the expected source. The first test pairs
 * each entry of components() with the entries of rows() that name its kind letter, and makes a
 * fresh component for each pair so that no value carries over. The expected holder and raiser are
 * reached through the component's controller after the write, so they follow whatever the write
 * replaced. The second test sets the shared ForwardingTable against the class records, kind by
 * kind, and pins the number of rows and the relayed events.
 */
#include "os/ui/mvc/view/ForwardingTable.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/model/Model.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/mvc/view/SkinnableDisplay.h"
#include "os/ui/window/PopUp.h"
#include "os/ui/window/Window.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/containers/Group.h"

#include <functional>

namespace {

using namespace os::ui::mvc;
using controller::IControllerPtr;
using kernel_change = os::kernel::event::ChangeEvent;

// One row of the table as a component shows it: the value written, where it
// must land, the event a listener on the component hears, and who raised it.
struct Row {
    // Also the name a PropertyChangeEvent must carry. When event is empty it forms the event
    // listened for, so "editor" gives "editorChange".
    const char* name;
    // Matched letter by letter with components(). "CLV" runs the row for Content, View, Frame and
    // CollectionList, because V stands for two classes there.
    const char* on; // "CD": the components that carry it
    // A function and not a stored value, so that the rows holding objects can hand a new instance
    // to each component.
    std::function<rt::Value()> value;
    // Reads the value behind the controller and not from the component, so a component that kept
    // the value only for itself would not pass.
    std::function<rt::Value(const IControllerPtr&)> holder;
    const char* event;    // "propertyChange", a named change event, or "" for none
    // Not looked at when event is empty, since the loop moves on before it asks for a source.
    const char* raisedBy; // "component", "controller", "model" or "metamodel"
};

// Each call makes a separate object, so a value kept by one component is never the one written to
// the next.
rt::Value object()
{
    return rt::Value(rt::PlainObject::create());
}

// The table is built on the first call and shared by reference afterwards. Its strings are
// literals, which live as long as the program, so the pointers kept in the rows and captured by
// the lambdas stay valid.
const std::vector<Row>& rows()
{
    // An immediately called lambda fills the static, which keeps the small row helpers out of the
    // namespace.
    static const std::vector<Row> table = [] {
        // Makes a holder that reads a property of the controller by name. The interface pointer is
        // first cast to rt::Object so that it can be wrapped in a value that offers get().
        const auto onController = [](const char* property) {
            return [property](const IControllerPtr& c) {
                return rt::Value(std::dynamic_pointer_cast<rt::Object>(c)).get(QString::fromLatin1(property));
            };
        };
        // The model is fetched when the holder runs, which is after the write, so the holder reads
        // whichever model the controller has by then.
        const auto onModel = [](const char* property) {
            return [property](const IControllerPtr& c) { return c->model().get(QString::fromLatin1(property)); };
        };
        // The same late lookup for the metamodel: a "type" written on a Content is expected under
        // "type" in c->metamodel().
        const auto onMetamodel = [](const char* property) {
            return [property](const IControllerPtr& c) { return c->metamodel().get(QString::fromLatin1(property)); };
        };
        // The outer lambda takes the literal and the inner one is what Row::value calls.
        const auto text = [](const char* t) { return [t] { return rt::Value(QString::fromLatin1(t)); }; };
        const auto yes = [] { return rt::Value(true); };
        const auto factory = [] { return rt::toValue(rt::make<os::kernel::lang::Factory>()); };
        // Holder and raiser are separate facts: "type" lands in the metamodel but is announced by
        // the component, while "data" both lands in the model and is announced by it. A name may
        // come twice if the letters differ, as "uri" does: C, L, P and W expect "uriChange", V
        // expects silence.
        return std::vector<Row>{
            {"buildable", "CLDVPW", yes, onController("buildable"), "propertyChange", "component"},
            {"configurable", "CLDVPW", yes, onController("configurable"), "propertyChange", "component"},
            {"editable", "CLDVPW", yes, onController("editable"), "propertyChange", "component"},
            {"classifier", "CLVPW", text("chart"),
             [](const IControllerPtr& c) {
                 // The classifier is reached through IContentController, so every kind listed in
                 // this row needs a controller of that type.
                 return rt::toValue(std::dynamic_pointer_cast<controller::IContentController>(c)->classifier());
             },
             "propertyChange", "component"},
            {"type", "CLVPW", text("bar"), onMetamodel("type"), "propertyChange", "component"},
            {"label", "CLVPW", text("标题"), onMetamodel("label"), "propertyChange", "component"},
            {"uri", "CLPW", text("content/1"), onMetamodel("uri"), "uriChange", "metamodel"},
            {"profile", "CLVPW", text("phone"), onMetamodel("profile"), "profileChange", "metamodel"},
            {"model", "CLVPW", [] { return rt::toValue(rt::make<model::Model>()); }, onController("model"),
             "modelChange", "controller"},
            {"metamodel", "CLVPW", [] { return rt::toValue(rt::make<model::ContentMetamodel>()); },
             onModel("metamodel"), "metamodelChange", "model"},
            {"metadata", "CLVPW", object, onModel("metadata"), "metadataChange", "model"},
            {"data", "CLVPW", text("d"), onModel("data"), "dataChange", "model"},
            {"context", "CLVPW", object, onModel("context"), "contextChange", "model"},
            {"properties", "CLVPW", object, onModel("properties"), "propertiesChange", "model"},
            {"metadataFactory", "CLVPW", factory, onModel("metadataFactory"), "propertyChange", "component"},
            {"dataFactory", "CLVPW", factory, onModel("dataFactory"), "propertyChange", "component"},
            {"mode", "CLVPW", text("build"), onController("mode"), "modeChange", "controller"},
            {"host", "CLVPW", object, onController("host"), "hostChange", "controller"},
            {"home", "CLVPW", object, onController("home"), "homeChange", "controller"},
            {"template", "CLVPW", object, onController("template"), "templateChange", "controller"},
            {"source", "CLVPW", object, onController("source"), "sourceChange", "controller"},
            {"target", "CLVPW", object, onController("target"), "targetChange", "controller"},
            {"adapter", "CLVPW", object, onController("adapter"), "adapterChange", "controller"},
            {"actions", "CLVPW", [] { return rt::toValue(rt::Array::create()); },
             [](const IControllerPtr& c) { return rt::toValue(c->actionAdapter()->actions()); }, "propertyChange",
             "component"},
            {"creationPolicy", "CL", text("all"), onController("creationPolicy"), "propertyChange", "component"},
            {"destructionPolicy", "CLPW", text("never"), onController("destructionPolicy"), "propertyChange",
             "component"},
            {"editorFactory", "CLVPW", factory, onController("editorFactory"), "", "controller"},
            {"editor", "CLVPW", object, onController("editor"), "", "controller"},
            {"itemIndex", "CLV", [] { return rt::Value(3); },
             [](const IControllerPtr& c) { return rt::Value(c->rendererAdapter()->itemIndex()); }, "propertyChange",
             "component"},
            {"selected", "CLV", yes,
             [](const IControllerPtr& c) { return rt::Value(c->rendererAdapter()->selected()); }, "propertyChange",
             "component"},
            {"showsCaret", "CLV", yes,
             [](const IControllerPtr& c) { return rt::Value(c->rendererAdapter()->showsCaret()); }, "propertyChange",
             "component"},
            {"dragging", "CLV", yes,
             [](const IControllerPtr& c) { return rt::Value(c->rendererAdapter()->dragging()); }, "propertyChange",
             "component"},
            {"draggable", "CLVPW", yes,
             [](const IControllerPtr& c) { return rt::Value(c->dragDropAdapter()->draggable()); }, "propertyChange",
             "component"},
            {"droppable", "CLVPW", yes,
             [](const IControllerPtr& c) { return rt::Value(c->dragDropAdapter()->droppable()); }, "propertyChange",
             "component"},
            {"dragData", "CLVPW", object, [](const IControllerPtr& c) { return c->dragDropAdapter()->dragData(); },
             "propertyChange", "component"},
            {"graphical", "CLVPW", yes,
             [](const IControllerPtr& c) { return rt::Value(c->graphicAdapter()->graphical()); }, "propertyChange",
             "component"},
            // A screen's controller only invalidates its view on a new uri: nobody tells the screen's listeners.
            {"uri", "V", text("content/1"), onMetamodel("uri"), "", "metamodel"},
            {"layerUri", "V", text("layer/1"), onController("layerUri"), "propertyChange", "component"},
            {"coverUri", "V", text("cover/1"), onController("coverUri"), "propertyChange", "component"},
            {"rotatable", "V", yes,
             [](const IControllerPtr& c) { return rt::Value(c->rotationAdapter()->rotatable()); }, "propertyChange",
             "component"},
            {"rotateDirection", "V", text("rightToLeft"),
             [](const IControllerPtr& c) { return rt::Value(c->rotationAdapter()->direction()); }, "propertyChange",
             "component"},
            // The list's own rows, kept by its collection controller.
            {"dataProviderAction", "L", [] { return rt::toValue(rt::make<os::kernel::action::Action>()); },
             onController("dataProviderAction"), "propertyChange", "component"},
            {"rendererField", "L", text("kind"), onController("rendererField"), "", "controller"},
            {"rendererFactory", "L", factory, onController("rendererFactory"), "", "controller"},
        };
    }();
    return table;
}

// The components of the kinds the rows name.
std::vector<std::pair<char, std::function<tk::UIComponentPtr()>>> components()
{
    // Factories and not instances, because a "propertyChange" row needs two components: one that
    // is listened to and one that is not. V and D each come twice, so a V row is run for both View
    // and Frame, and a D row for both Display and SkinnableDisplay.
    return {
        {'C', [] { return rt::make<view::Content>(); }},
        {'V', [] { return rt::make<view::View>(); }},
        {'V', [] { return rt::make<view::Frame>(); }},
        {'L', [] { return rt::make<view::CollectionList>(); }},
        {'D', [] { return rt::make<view::Display>(); }},
        {'D', [] { return rt::make<view::SkinnableDisplay>(); }},
        {'P', [] { return rt::make<os::ui::window::PopUp>(); }},
        {'W', [] { return rt::make<os::ui::window::Window>(); }},
    };
}

// The component must be an IControllerAware, as the result of the cast is used directly. The
// controller is asked for afresh on each call.
IControllerPtr controllerOf(const tk::UIComponentPtr& component)
{
    return std::dynamic_pointer_cast<controller::IControllerAware>(component)->controller();
}

// Turns Row::raisedBy into the object expected as the event's source. It has to be called after
// the write: for the "metamodel" row the raiser is the model, taken from the controller at that
// moment.
rt::Value raiser(const char* who, const tk::UIComponentPtr& component)
{
    const QString name = QString::fromLatin1(who);
    // Answered before the controller is touched, as the component is its own raiser here.
    if (name == "component")
        return rt::Value(component);
    const IControllerPtr c = controllerOf(component);
    if (name == "controller")
        return rt::toValue(c);
    if (name == "model")
        return c->model();
    // The fall-through case: a name other than the three above is taken as "metamodel", so a
    // misspelt raisedBy would be compared with the metamodel.
    return c->metamodel();
}

using ForwardingTableTest = uitest::UiTest;

// Runs through all pairs of component and row. The EXPECT checks let the run continue with the
// next pair, whereas the ASSERT on the number of events ends the whole test, because the code
// after it reads heard[0].
TEST_F(ForwardingTableTest, EveryRowLandsWithItsHolderAndIsAnnouncedByItsRule)
{
    for (const auto& [kind, make] : components())
        for (const Row& row : rows()) {
            // For a D component only "buildable", "configurable" and "editable" get past this
            // line.
            if (!QByteArray(row.on).contains(kind))
                continue;
            const QString name = QString::fromLatin1(row.name);
            const QString event = QString::fromLatin1(row.event);
            // Puts the pair into each failure message, for instance "V rotatable". View and Frame
            // both show as V, so the letter alone does not tell which of them failed.
            SCOPED_TRACE((QString(kind) + u' ' + name).toStdString());

            // Heard by a listener on the component, once, from the right raiser.
            const tk::UIComponentPtr component = make();
            // The events themselves are kept, not just a count, so that source and property can be
            // checked after the write has returned.
            std::vector<rt::EventPtr> heard;
            // A row without an event still needs something to listen for, or its silence would
            // prove nothing.
            const QString listened = event.isEmpty() ? name + QStringLiteral("Change") : event;
            component->addEventListener(listened,
                                        rt::Listener::function([&](const rt::EventPtr& e) { heard.push_back(e); }));
            // Kept in a local because a second call of row.value() could make a different object,
            // while the holder, the read and the repeated write must all deal with this one.
            const rt::Value value = row.value();
            component->writeProperty(name, value);
            // Two separate proofs: the holder shows where the value landed, the read below shows
            // that the component gives back the same one.
            EXPECT_TRUE(row.holder(controllerOf(component)).strictEquals(value));
            EXPECT_TRUE(component->readProperty(name).strictEquals(value));
            if (event.isEmpty()) {
                // Rows without an event end here, so they take part neither in the repeated write
                // nor in the check without a listener.
                EXPECT_TRUE(heard.empty());
                continue;
            }
            // The controller announces a change of mode twice, before and after its hook.
            const std::size_t times = name == QStringLiteral("mode") ? 2 : 1;
            // Must stay an ASSERT placed before the first use of heard[0], which does not exist if
            // nothing was heard.
            ASSERT_EQ(heard.size(), times);
            // The two event types each have their own source field, so the type decides where to
            // look. A PropertyChangeEvent must also name the property written; a named event such
            // as "dataChange" is read as a ChangeEvent. Inside this lambda only EXPECT fits, since
            // a fatal assertion returns without a value. Only the first event is examined, also
            // for "mode", which has two.
            const rt::Value source = [&] {
                if (const auto change = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(heard[0])) {
                    EXPECT_EQ(change->property.toString(), name);
                    return change->source;
                }
                return std::dynamic_pointer_cast<kernel_change>(heard[0])->source;
            }();
            EXPECT_TRUE(source.strictEquals(raiser(row.raisedBy, component)));

            // The same value again stores nothing new and announces nothing.
            component->writeProperty(name, value);
            // The log is not cleared between the writes, so an unchanged size, 2 for "mode" and 1
            // otherwise, means that the second write added nothing.
            EXPECT_EQ(heard.size(), times);

            // Nobody listening on the component: the value lands, and a
            // "propertyChange" row raises nothing (a capturing parent would see it).
            if (event != rt::PropertyChangeEvent::PROPERTY_CHANGE)
                continue;
            // The first component cannot serve here, as it has a listener and already holds the
            // value. The parent's listener is added after the child, with true for the capture
            // phase, so it counts only events that pass on their way to the child during the
            // write.
            const auto parent = rt::make<tk::Group>();
            const tk::UIComponentPtr quiet = make();
            parent->addElement(quiet);
            int seen = 0;
            parent->addEventListener(event, rt::Listener::function([&](const rt::EventPtr&) { ++seen; }), true);
            const rt::Value quietValue = row.value();
            quiet->writeProperty(name, quietValue);
            EXPECT_EQ(seen, 0);
            // Without this check a write that was dropped altogether would also count as silent.
            EXPECT_TRUE(row.holder(controllerOf(quiet)).strictEquals(quietValue));
        }
}

// Goes from the table to the class records: each row of a kind must be found as a property of that
// kind's class. Row counts are stated relative to C, so a row added for all kinds leaves them
// valid, while one added for C alone breaks them.
TEST_F(ForwardingTableTest, RowsAreTheClassRecordsProperties)
{
    const auto& table = view::ForwardingTable::instance();
    // The row's name is added to the message, as a null result by itself would not tell which
    // property is absent.
    for (const auto* row : table.rows(view::carriers::C))
        EXPECT_NE(view::Content::staticClass().findProperty(row->name), nullptr) << row->name.toStdString();
    // A display carries only the slot and the cycle switches.
    EXPECT_NE(view::Display::staticClass().findProperty(QStringLiteral("buildable")), nullptr);
    // The counterpart to the line above: a row that D does not carry must not turn up in the class
    // record either.
    EXPECT_EQ(view::Display::staticClass().findProperty(QStringLiteral("data")), nullptr);
    // Rows and relays are independent of each other: D carries fewer properties than C but relays
    // the same events.
    EXPECT_EQ(table.relays(view::carriers::D), table.relays(view::carriers::C));
    EXPECT_TRUE(table.relays(view::carriers::C).contains(QStringLiteral("complete")));
    EXPECT_FALSE(table.relays(view::carriers::C).contains(QStringLiteral("applicationReady")));

    // A screen: its own rows too, its relays end with "rotate", and its policies are the toolkit's.
    const rt::Class& screen = view::View::staticClass();
    for (const auto* row : table.rows(view::carriers::V))
        EXPECT_NE(screen.findProperty(row->name), nullptr) << row->name.toStdString();
    for (const char* own : {"viewController", "label", "title", "actionBarVisible", "layerUri", "rotateDirection"})
        EXPECT_NE(table.find(QString::fromLatin1(own), view::carriers::V), nullptr) << own;
    // find() answers null for a name the kind does not carry. The rows of the first test agree:
    // "creationPolicy" is marked "CL" and "destructionPolicy" "CLPW", both without V.
    EXPECT_EQ(table.find(QStringLiteral("creationPolicy"), view::carriers::V), nullptr);
    EXPECT_EQ(table.find(QStringLiteral("destructionPolicy"), view::carriers::V), nullptr);
    const QStringList relays = table.relays(view::carriers::V);
    // One more than the nineteen names spelled out for L further down.
    EXPECT_EQ(relays.size(), 20);
    EXPECT_EQ(relays.last(), QStringLiteral("rotate"));
    EXPECT_TRUE(relays.contains(QStringLiteral("applicationReady")));
    EXPECT_FALSE(relays.contains(QStringLiteral("complete")));
    // Contents keep the metamodel's label; a screen falls back on its title.
    const auto plain = rt::make<view::View>();
    // Only the title is set, so the label read next can come from nowhere else.
    plain->setTitle(QStringLiteral("标题"));
    EXPECT_EQ(plain->readProperty(QStringLiteral("label")).toString(), QStringLiteral("标题"));
    // Defaults of a view on which neither property was written. The first test writes
    // "rightToLeft" and 3, which differ from these, so its writes are real changes.
    EXPECT_EQ(plain->readProperty(QStringLiteral("rotateDirection")).toString(), QStringLiteral("leftToRight"));
    EXPECT_EQ(plain->readProperty(QStringLiteral("itemIndex")).toInt(), -1);

    // A list carries every row of a content and its own, and relays the
    // phases with "applicationReady" in the place of "complete".
    for (const auto* row : table.rows(view::carriers::L))
        EXPECT_NE(view::CollectionList::staticClass().findProperty(row->name), nullptr) << row->name.toStdString();
    // The first test exercises three rows that belong to L alone: "dataProviderAction",
    // "rendererField" and "rendererFactory".
    EXPECT_EQ(table.rows(view::carriers::L).size(), table.rows(view::carriers::C).size() + 4);
    // Comparing whole lists pins the order as well as the names, with the application phases first
    // and "uriChange" last. P and W are later measured against this same list.
    EXPECT_EQ(
        table.relays(view::carriers::L),
        QStringList({"applicationComplete", "applicationContextComplete", "applicationModelComplete",
                     "applicationReady", "modelChange", "metamodelChange", "metadataChange", "dataChange",
                     "contextChange", "propertiesChange", "hostChange", "homeChange", "templateChange", "sourceChange",
                     "targetChange", "adapterChange", "profileChange", "modeChange", "uriChange"}));

    // A pop-up: every row of a content but the renderer rows and the
    // creation policy (the container's own, which the controller answers with), with the list's nineteen relays.
    for (const auto* row : table.rows(view::carriers::P))
        EXPECT_NE(os::ui::window::PopUp::staticClass().findProperty(row->name), nullptr) << row->name.toStdString();
    // The five that are left out are exactly the names looped over below.
    EXPECT_EQ(table.rows(view::carriers::P).size(), table.rows(view::carriers::C).size() - 5);
    for (const char* absent : {"creationPolicy", "itemIndex", "selected", "showsCaret", "dragging"})
        EXPECT_EQ(table.find(QString::fromLatin1(absent), view::carriers::P), nullptr) << absent;
    EXPECT_NE(table.find(QStringLiteral("destructionPolicy"), view::carriers::P), nullptr);
    EXPECT_EQ(table.relays(view::carriers::P), table.relays(view::carriers::L));
    const auto popUp = rt::make<os::ui::window::PopUp>();
    // With no row in the table, the setter and getter must still work as a pair on the pop-up
    // itself.
    popUp->setCreationPolicy(QStringLiteral("none"));
    EXPECT_EQ(popUp->creationPolicy(), QStringLiteral("none"));

    // A window carries the rows and relays of a pop-up.
    for (const auto* row : table.rows(view::carriers::W))
        EXPECT_NE(os::ui::window::Window::staticClass().findProperty(row->name), nullptr) << row->name.toStdString();
    // Only counts are compared here; the loop above ties the names to the class record of Window.
    EXPECT_EQ(table.rows(view::carriers::W).size(), table.rows(view::carriers::P).size());
    EXPECT_EQ(table.relays(view::carriers::W), table.relays(view::carriers::P));
    const auto window = rt::make<os::ui::window::Window>();
    window->setCreationPolicy(QStringLiteral("none"));
    EXPECT_EQ(window->creationPolicy(), QStringLiteral("none"));
}

} // namespace
