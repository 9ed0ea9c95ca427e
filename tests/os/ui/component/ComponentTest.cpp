// Integration components: their interfaces and actions read and written,
// the actions' addresses, types and data, and the calls they make through
// the component service.

#include "os/ui/component/Component.h"

#include "os/kernel/lang/Factory.h"
#include "os/ui/component/ComponentAction.h"
#include "os/ui/component/ComponentInterface.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"

namespace {

using namespace rpctest;
using os::ui::component::Component;
using os::ui::component::ComponentAction;
using os::ui::component::ComponentActionPtr;
using os::ui::component::ComponentInterface;
using os::ui::component::ComponentInterfacePtr;
using os::ui::component::ComponentPtr;

// Records each call and answers with a plain operation.
class RecordingService : public Service {
public:
    // One recorded call. The arguments keep the order the action passed them in, so the tests can
    // check them by position: the address first, then the data, then the properties.
    struct Call {
        QString operation;
        rt::ValueList arguments;
    };
    QList<Call> calls;

    // The base class gets the component service's name, the same one an action's default service
    // carries.
    RecordingService() : Service(ComponentAction::COMPONENT_SERVICE) {}
    IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override
    {
        calls.append({name, args});
        return rt::make<Operation>(self<Service>(), name);
    }
};

// Mixes given and derived values on purpose: "orders" has no type and "create" no id, so both must
// be worked out, while "remove" brings its own id and "people" its own type and label but no
// actions.
const QString CRM = QStringLiteral(
    "<component classification=\"sys\" category=\"/erp/\" name=\"crm\" type=\"sql\" adapter=\"jdbc\">"
    "<interfaces><interface name=\"orders\"><actions><action name=\"create\" uri=\"sys:/erp/crm:orders.create\" "
    "pattern=\"inout\"/><action name=\"remove\" id=\"given\"/></actions></interface>"
    "<interface name=\"people\" type=\"mq\" label=\"People\"/></interfaces></component>");

struct ComponentTest : RpcTest {
    // A null data factory leaves the component's own setting alone. A given one is set before the
    // markup is read, so it is in place by the time the actions exist.
    ComponentPtr read(const QString& markup, const rt::Value& dataFactory = rt::Value::null())
    {
        const auto component = rt::make<Component>();
        if (!dataFactory.isNullish())
            component->setActionDataFactory(dataFactory);
        component->setXML(rt::Xml::parse(markup));
        return component;
    }
    static ComponentInterfacePtr group(const ComponentPtr& component, int index)
    {
        return component->interfaces()->getItemAt(index).as<ComponentInterface>();
    }
    static ComponentActionPtr action(const ComponentInterfacePtr& group, int index)
    {
        return group->actions()->getItemAt(index).as<ComponentAction>();
    }
};

TEST_F(ComponentTest, InterfacesAndActionsKnowWhereTheyBelong)
{
    // The data factory makes a record naming the type it was asked for.
    const auto factory = rt::make<os::kernel::lang::Factory>(rt::Value(rt::Function::of([](const rt::ValueList& args) {
        // An empty argument list gives a record with an undefined kind, since front() on an empty
        // list is undefined behaviour.
        return rt::Value(rt::PlainObject::create({{"kind", args.empty() ? rt::Value() : args.front()}}));
    })));
    const ComponentPtr crm = read(CRM, rt::toValue(factory));
    // The markup gives no id, so it is put together from the classification "sys", a colon, the
    // category "/erp/" and the name "crm".
    EXPECT_EQ(crm->id(), QStringLiteral("sys:/erp/crm"));
    EXPECT_EQ(crm->adapter(), QStringLiteral("jdbc"));
    // A fatal check, because the steps below index both interfaces and use the results without
    // testing them.
    ASSERT_EQ(crm->interfaces()->length(), 2);
    const ComponentInterfacePtr orders = group(crm, 0);
    EXPECT_EQ(orders->component(), crm);
    // Each level adds to the id above it: a colon and the interface's name here, then a dot and
    // the action's name for "create".
    EXPECT_EQ(orders->id(), QStringLiteral("sys:/erp/crm:orders"));
    ASSERT_EQ(orders->actions()->length(), 2);
    const ComponentActionPtr create = action(orders, 0);
    EXPECT_EQ(create->id(), QStringLiteral("sys:/erp/crm:orders.create"));
    EXPECT_EQ(create->pattern(), ComponentAction::INOUT);
    EXPECT_EQ(create->type(), Component::SQL) << "the interface's, which is the component's";
    EXPECT_EQ(create->data().get(QStringLiteral("kind")).toString(), Component::SQL)
        << "made by the component's action data factory for the action's type";
    EXPECT_EQ(action(orders, 1)->id(), QStringLiteral("given")) << "a read id takes the computed one's place";
    // An interface without an actions element still has a list, an empty one and not null.
    EXPECT_EQ(group(crm, 1)->actions()->length(), 0);
    EXPECT_EQ(group(crm, 1)->type(), Component::MQ);

    // The id was read above, before this rename, and the check relies on that order: a computed id
    // keeps its first value.
    create->setName(QStringLiteral("renamed"));
    EXPECT_EQ(create->id(), QStringLiteral("sys:/erp/crm:orders.create")) << "fixed once read";

    // Written back: the fallbacks appear, the editing flags do not.
    const auto loose = rt::make<ComponentInterface>();
    loose->setName(QStringLiteral("people"));
    loose->setComponent(crm);
    const rt::XmlPtr xml = loose->getXML();
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("people"));
    EXPECT_EQ(xml->attribute(QStringLiteral("type")), Component::SQL);
    EXPECT_FALSE(xml->hasAttribute(QStringLiteral("isNew")));
    // A full round trip through text, this time without a data factory; ids, addresses and labels
    // must survive it.
    const ComponentPtr again = read(crm->getXML()->toXMLString());
    EXPECT_EQ(action(group(again, 0), 0)->id(), QStringLiteral("sys:/erp/crm:orders.create"));
    EXPECT_EQ(action(group(again, 0), 0)->uri(), QStringLiteral("sys:/erp/crm:orders.create"));
    EXPECT_EQ(group(again, 1)->label(), QStringLiteral("People"));
}

TEST_F(ComponentTest, AnActionWithoutInterface)
{
    // With no interface above it there is nothing to put in front, so the id is the bare name, and
    // there is no type to inherit.
    const auto lone = rt::make<ComponentAction>(QStringLiteral("ping"));
    EXPECT_EQ(lone->id(), QStringLiteral("ping"));
    EXPECT_EQ(lone->type(), QString());
    EXPECT_TRUE(lone->data().isNullish()) << "no factory, no data";
    const rt::XmlPtr xml = lone->getXML();
    EXPECT_EQ(xml->attribute(QStringLiteral("id")), QStringLiteral("ping")) << "the computed id is written";
    EXPECT_FALSE(xml->hasAttribute(QStringLiteral("pattern")));
}

TEST_F(ComponentTest, InvokesThroughTheComponentService)
{
    const auto service = rt::make<RecordingService>();
    // The second argument is the address, which the service must receive as the first argument of
    // both calls below.
    const auto create =
        rt::make<ComponentAction>(QStringLiteral("create"), QStringLiteral("sys:/erp/crm:orders.create"));
    create->setComponentService(service);
    // An action that was given no service finds one by itself under the component service's name.
    EXPECT_EQ(rt::make<ComponentAction>()->componentService()->name(), ComponentAction::COMPONENT_SERVICE);

    const auto options = rt::make<ComponentInterface>();
    options->setName(QStringLiteral("o"));
    // Both values can be written as XML here: the data is XML already and the options object is an
    // interface with an XML form. That selects the XML operation.
    create->invoke(rt::Value(rt::Xml::parse(QStringLiteral("<order id=\"7\"/>"))), rt::toValue(options));
    // A plain record has no XML form, so this call must take the other operation and pass its
    // values through as they are.
    const auto record = rt::Value(rt::PlainObject::create({{"id", 7}}));
    create->invoke(record, rt::Value(QStringLiteral("p")));
    // Fatal, since the checks below index both recorded calls.
    ASSERT_EQ(service->calls.size(), 2);
    EXPECT_EQ(service->calls[0].operation, ComponentAction::INVOKE_ACTION_XML);
    EXPECT_EQ(service->calls[0].arguments[0].toString(), QStringLiteral("sys:/erp/crm:orders.create"));
    EXPECT_EQ(service->calls[0].arguments[1].toString(), QStringLiteral("<order id=\"7\"/>"));
    EXPECT_TRUE(service->calls[0].arguments[2].isString()) << "XML-backed properties go as XML text";
    EXPECT_TRUE(service->calls[0].arguments[2].toString().startsWith(QStringLiteral("<interface")));
    EXPECT_EQ(service->calls[1].operation, ComponentAction::INVOKE_ACTION);
    EXPECT_EQ(service->calls[1].arguments[1].as<rt::PlainObject>(), record.as<rt::PlainObject>()) << "unchanged";
    EXPECT_EQ(service->calls[1].arguments[2].toString(), QStringLiteral("p"));
}

} // namespace
