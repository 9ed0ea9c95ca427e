// The choice of a row renderer for each item of a list, first match wins.

#include "os/ui/mvc/adapter/RendererAdapter.h"

#include "os/kernel/lang/Factory.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/model/Model.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/mvc/view/ItemRenderer.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "tk/controls/Button.h"
#include "tk/lists/LabelItemRenderer.h"

#include <functional>

namespace {

using namespace os::ui::mvc;
using os::kernel::lang::Factory;

// The classes of this test are kept distinct so that the outcome tells which route chose it. This
// one and the next come from a factory, a table or a metamodel, and the third is only ever the
// list's own fallback.
const rt::Class& rowClass()
{
    return view::ItemRenderer::staticClass();
}
const rt::Class& otherClass()
{
    return tk::LabelItemRenderer::staticClass();
}
// Set as the list's itemRenderer in each row of the table test, and recognised again by nameOf
// through its address, so it must not also be an entry of typesTable.
const rt::Class& listDefault()
{
    return tk::Button::staticClass();
}

rt::Value item(std::initializer_list<std::pair<QString, rt::Value>> entries = {})
{
    return rt::Value(rt::PlainObject::create(entries));
}

// An item that carries a metamodel naming `view` (none: a metamodel without a view).
rt::Value described(const rt::Value& viewName)
{
    // The metamodel is made even when no view is given, because an item whose metamodel names no
    // view and an item without a metamodel end differently: the first gets no renderer, the second
    // the list's itemRenderer.
    auto metamodel = rt::make<model::ItemMetamodel>();
    if (!viewName.isNullish())
        metamodel->setView(viewName);
    auto model = rt::make<model::Model>();
    model->setMetamodel(rt::toValue(metamodel));
    return rt::toValue(model);
}

// A table from key to renderer, holding both kinds of entry: class values under "a" and "b", and
// class names as strings under the other keys. The last two names are there to be turned down, one
// because no such class is known, the other because its class is no component.
rt::Value typesTable()
{
    const auto table = rt::Dictionary::create();
    table->set(QStringLiteral("a"), rowClass().value());
    table->set(QStringLiteral("b"), otherClass().value());
    table->set(QStringLiteral("named"), QStringLiteral("tk.lists::LabelItemRenderer"));
    table->set(QStringLiteral("unknown"), QStringLiteral("evil.payload::Dropper"));
    table->set(QStringLiteral("notAComponent"), QStringLiteral("os.ui.mvc.model::Metamodel"));
    return rt::Value(table);
}

// What a choice names: the class a class factory makes, "item" for the item
// itself, "list" for the list's own itemRenderer, "none" for no choice.
QString nameOf(const rt::Value& choice, const rt::Value& item)
{
    // The order of the checks matters: null goes first, then identity with the item, so that a
    // display item returned as its own renderer is not taken for some other kind of value.
    if (choice.isNullish())
        return QStringLiteral("none");
    if (choice.strictEquals(item))
        return QStringLiteral("item");
    // The fallback comes back as the bare class, while a class picked by the adapter comes wrapped
    // in a class factory, so the two need separate checks.
    if (const auto cls = choice.as<rt::Class>(); cls && cls.get() == &listDefault())
        return QStringLiteral("list");
    if (const auto factory = choice.as<rt::ClassFactory>(); factory && factory->generator())
        return factory->generator()->qualifiedName();
    // An unforeseen kind of choice matches no expected name, and the prefix makes the failure
    // message show what arrived.
    return QStringLiteral("other: ") + choice.toString();
}

// One row of the table test. `chosen` uses the words of nameOf, either a qualified class name or
// one of "item", "list" and "none".
struct Case {
    const char* name;
    // Sets the adapter up; none leaves it without a renderer factory.
    std::function<void(adapter::RendererAdapter&)> setUp;
    // A function rather than a value, so the item is built when its row runs.
    std::function<rt::Value()> item;
    const char* chosen;
    // Text that the log must contain. Left empty, it demands that the choice logs nothing at all.
    const char* logged = "";
};

using RendererChoice = uitest::UiTest;

// Runs each case through a fresh list. With a factory set, the key found in the item decides and a
// miss falls to itemRenderer; with no factory ever set, the item's metamodel decides; an item that
// is itself a display object wins over both.
TEST_F(RendererChoice, FirstMatchWins)
{
    const auto byClass = [](adapter::RendererAdapter& a) { a.setRendererFactory(rowClass().value()); };
    const auto byField = [](const char* field) {
        return [field](adapter::RendererAdapter& a) {
            a.setRendererFactory(typesTable());
            a.setRendererField(QString::fromLatin1(field));
        };
    };
    // No renderer field is set here, so the whole item serves as the key: the string "b" finds the
    // table entry "b".
    const auto byKey = [](adapter::RendererAdapter& a) { a.setRendererFactory(typesTable()); };
    // Not the same as a row with no set-up: assigning null still counts as setting a factory, so
    // the metamodel is skipped and the list's itemRenderer is used.
    const auto toNone = [](adapter::RendererAdapter& a) { a.setRendererFactory(rt::Value::null()); };
    // The function receives the key as its first argument. For kind "b" it returns a class, for
    // kind "a" null, which sends the choice on to itemRenderer.
    const auto byFunction = [](adapter::RendererAdapter& a) {
        a.setRendererFactory(rt::toValue(rt::Function::of([](const rt::ValueList& args) {
            return args.at(0).toString() == QStringLiteral("b") ? otherClass().value() : rt::Value::null();
        })));
        a.setRendererField(QStringLiteral("kind"));
    };
    // The inner lambda keeps only the pointer, which is fine for string literals but would dangle
    // for a temporary string.
    const auto kind = [](const char* k) { return [k] { return item({{"kind", QString::fromLatin1(k)}}); }; };
    const std::vector<Case> cases = {
        {"one class for all, whatever the field says", byClass, kind("b"), "os.ui.mvc.view::ItemRenderer"},
        {"one class for a described item too", byClass, [] { return described(QStringLiteral("x::Y")); },
         "os.ui.mvc.view::ItemRenderer"},
        {"the table entry of the field's key", byField("kind"), kind("b"), "tk.lists::LabelItemRenderer"},
        {"a key missing from the table falls to itemRenderer", byField("kind"), kind("z"), "list"},
        {"a dotted path to the key", byField("meta.kind"),
         [] {
             return item({{"meta", item({{"kind", QStringLiteral("a")}})}});
         },
         "os.ui.mvc.view::ItemRenderer"},
        {"a missing link of the path falls to itemRenderer", byField("meta.kind"), kind("a"), "list"},
        {"without a field the item is the key", byKey, [] { return rt::Value(QStringLiteral("b")); },
         "tk.lists::LabelItemRenderer"},
        {"a class name in the table names a component class", byField("kind"), kind("named"),
         "tk.lists::LabelItemRenderer"},
        {"an unknown class name makes nothing", byField("kind"), kind("unknown"), "list", "evil.payload::Dropper"},
        {"a class name of no component makes nothing", byField("kind"), kind("notAComponent"), "list",
         "os.ui.mvc.model::Metamodel"},
        {"a function type answers for the key", byFunction, kind("b"), "tk.lists::LabelItemRenderer"},
        {"a function type that answers none falls to itemRenderer", byFunction, kind("a"), "list"},
        {"a factory set to none consults no metamodel", toNone,
         [] { return described(QStringLiteral("os.ui.mvc.view::ItemRenderer")); }, "list"},
        {"no factory: the metamodel's view", nullptr,
         [] { return described(QStringLiteral("tk.lists::LabelItemRenderer")); }, "tk.lists::LabelItemRenderer"},
        {"no factory: a metamodel naming no view gives none", nullptr, [] { return described(rt::Value::null()); },
         "none"},
        {"no factory: an item without a metamodel gets itemRenderer", nullptr, kind("a"), "list"},
        {"no factory: a view named by the server must be a component class", nullptr,
         [] { return described(QStringLiteral("evil.payload::Dropper")); }, "none", "evil.payload::Dropper"},
        {"no factory: a view of no component class", nullptr,
         [] { return described(QStringLiteral("os.ui.mvc.model::Model")); }, "none", "os.ui.mvc.model::Model"},
        {"a display item is its own renderer", byClass, [] { return rt::toValue(rt::make<view::ItemRenderer>()); },
         "item"},
        {"a display item without a factory", nullptr, [] { return rt::toValue(rt::make<tk::Button>()); }, "item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = rt::make<view::CollectionList>();
        // Set before the choice is made, so that a fall to the list's renderer can be told from no
        // choice at all.
        list->setItemRenderer(listDefault().value());
        const auto adapter = list->collectionController()->rendererAdapter();
        if (c.setUp)
            c.setUp(*adapter);
        // The item is built once and kept, since nameOf compares identity: a second call of
        // c.item() would give another object, and "item" would never match.
        const rt::Value subject = c.item();
        // Capturing starts after the set-up, so only messages from the two choices below are
        // counted.
        rt::LogCapture log;
        const rt::Value choice = adapter->itemRendererFunction(subject);
        EXPECT_EQ(nameOf(choice, subject), QString::fromLatin1(c.chosen));
        // The collection controller must give the same answer as its adapter when asked directly.
        EXPECT_EQ(nameOf(list->collectionController()->itemRendererFunction(subject), subject),
                  QString::fromLatin1(c.chosen));
        if (*c.logged)
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.messages().join(u'\n').toStdString();
        else
            EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(u'\n').toStdString();
    }
}

// Checks the adapter's properties outside a list: no factory until the first assignment, a factory
// after an assignment of null, and change events only for real changes.
TEST_F(RendererChoice, AFactoryAfterAnyAssignmentAndNoneOnAPlainController)
{
    const auto adapter = rt::make<controller::Controller>()->rendererAdapter();
    EXPECT_FALSE(adapter->rendererFactory());
    EXPECT_TRUE(adapter->rendererField().isEmpty());
    // Attached before the first assignment, so that the step from no factory to an empty one is
    // recorded too.
    uitest::EventLog log(*adapter, {"propertyChange"});
    adapter->setRendererFactory(rt::Value::null());
    const auto empty = adapter->rendererFactory();
    // A null assignment leaves a factory object behind, and that is how the adapter can tell "set
    // to none" from "never set".
    ASSERT_TRUE(empty);
    const auto given = rt::make<Factory>(rowClass().value());
    adapter->setRendererFactory(rt::toValue(given));
    EXPECT_EQ(adapter->rendererFactory(), given) << "a kernel factory is kept as it is";
    // Repeats the same factory, as the second field assignment below repeats the same name;
    // neither may send an event.
    adapter->setRendererFactory(rt::toValue(given));
    adapter->setRendererField(QStringLiteral("kind"));
    adapter->setRendererField(QStringLiteral("kind"));
    // Five assignments give three events: the null factory, the given factory and the field name
    // once.
    EXPECT_EQ(log.lines, QStringList({"propertyChange:rendererFactory", "propertyChange:rendererFactory",
                                      "propertyChange:rendererField"}));

    // Outside a collection controller, without a factory, nothing is chosen.
    const auto plain = rt::make<controller::Controller>()->rendererAdapter();
    // The view named here is a valid component class, which a list's adapter would accept, yet a
    // plain controller's adapter still answers null.
    EXPECT_TRUE(plain->itemRendererFunction(described(QStringLiteral("tk.lists::LabelItemRenderer"))).isNull());
}

} // namespace
