// Forms: the controller's request and reply, the rows its configure step
// makes, the model's XML and the row renderer.

#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/lang/Properties.h"
#include "os/kernel/lang/Property.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/form/FormController.h"
#include "os/ui/form/FormItemRenderer.h"
#include "os/ui/form/FormModel.h"
#include "os/ui/form/FormView.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"

#include <QRegularExpression>

namespace {

using os::kernel::lang::Properties;
using os::ui::form::FormController;
using os::ui::form::FormItemRenderer;
using os::ui::form::FormModel;
using os::ui::form::FormView;

using FormTest = uitest::UiTest;

// Exercises the form controller, model, view and row renderer with no real form service behind
// them. RecordingService takes the service's place: invoke() notes the request and returns an
// operation that stays unanswered in last, so a test plays the reply itself through
// dispatchResult(). In the request test a uri leads to a request on updateProperties(), and the
// reply then replaces the controller's form model. The other tests hand in data directly and look
// at the rows, the XML or the label text.
class RecordingService : public os::ui::rpc::Service {
public:
    QStringList requests;
    std::shared_ptr<os::ui::rpc::Operation> last;

    RecordingService() : Service(FormController::FORM_SERVICE) {}
    // Expects at least one argument, since the first is written into the noted request.
    os::ui::rpc::IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override
    {
        // White space between tags is dropped so that the expected text does not depend on how the
        // XML is laid out: a form element on its own indented line is noted directly after its
        // parent's tag.
        requests << name + u' ' +
                        args.at(0).toString().replace(QRegularExpression(QStringLiteral(">\\s+<")),
                                                      QStringLiteral("><"));
        // No result is dispatched here, so the controller keeps its present form until the test
        // answers.
        last = rt::make<os::ui::rpc::Operation>(self<Service>(), name);
        return last;
    }
};

TEST_F(FormTest, TheControllerAsksForItsUrisFormAndTakesTheReply)
{
    const auto service = rt::make<RecordingService>();
    const auto controller = rt::make<FormController>();
    controller->setFormService(service);
    controller->updateProperties();
    EXPECT_TRUE(service->requests.isEmpty()) << "without a uri nothing is asked";

    struct Case {
        const char* uri;
        const char* request;
    };
    // The path splits into domain sales, category /orders/ with both slashes, and name entry. With
    // a bare name the two missing parts are sent as the word null.
    const Case cases[] = {
        {"form:sales/orders/entry",
         "getFormsXML <forms><form domain=\"sales\" category=\"/orders/\" name=\"entry\"/></forms>"},
        {"form:entry", "getFormsXML <forms><form domain=\"null\" category=\"null\" name=\"entry\"/></forms>"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the one-element comparison below also proves that a changed
        // uri leads to exactly one request.
        service->requests.clear();
        controller->setUri(rt::Value(QString::fromUtf8(c.uri)));
        controller->updateProperties();
        EXPECT_EQ(service->requests, QStringList{QString::fromUtf8(c.request)}) << c.uri;
    }

    const rt::Value context(rt::PlainObject::create({{"user", QStringLiteral("ann")}}));
    // Set before the reply comes, to show that the context outlives the change of form model.
    controller->setContext(context);
    const auto before = controller->formModel();
    // The same operation is answered twice, so the empty reply must not end the controller's wait
    // for a usable one.
    service->last->dispatchResult(rt::Value(QStringLiteral("<forms/>")));
    EXPECT_EQ(controller->formModel(), before) << "a reply without a form changes nothing";
    service->last->dispatchResult(
        rt::Value(QStringLiteral("<forms><form name=\"entry\" type=\"order\" state=\"open\"/></forms>")));
    const auto loaded = controller->formModel();
    ASSERT_TRUE(loaded);
    // The reply yields a new model object; the old one is not filled in.
    EXPECT_NE(loaded, before);
    EXPECT_EQ(loaded->name(), QStringLiteral("entry"));
    EXPECT_EQ(loaded->label(), QStringLiteral("entry")) << "the label reads as the name while unset";
    EXPECT_EQ(loaded->type(), QStringLiteral("order"));
    EXPECT_EQ(loaded->state(), QStringLiteral("open"));
    EXPECT_EQ(controller->context().toString(), context.toString()) << "the context is carried over";
}

TEST_F(FormTest, TheConfigureStepShowsAListAsItIsAndAnObjectAsItsProperties)
{
    const auto controller = rt::make<FormController>();
    const auto list = rt::ArrayList::create(rt::Array::of({rt::Value(1), rt::Value(2)}));
    controller->setData(rt::toValue(list));
    controller->configureView();
    // Compares pointers: a list becomes the provider itself, without a copy or a wrapper.
    EXPECT_EQ(controller->dataProvider(), std::static_pointer_cast<rt::IList>(list));

    controller->setData(rt::Value(rt::PlainObject::create(
        {{"customer", QStringLiteral("Ann")}, {"amount", 12}, {"note", QStringLiteral("rush")}})));
    controller->configureView();
    const auto rows = std::dynamic_pointer_cast<Properties>(controller->dataProvider());
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->length(), 3);

    const auto service = rt::make<RecordingService>();
    // Put in only now, so that a request set off by changing the property lists would be noted.
    controller->setFormService(service);
    controller->setExcludeProperties(rt::Array::of({rt::Value(QStringLiteral("note"))}));
    // The rows object taken earlier shrinks in place from three to two, with no second
    // configureView().
    EXPECT_EQ(rows->length(), 2) << "the exclude list reaches the rows at once";
    EXPECT_EQ(controller->dataProvider(), std::static_pointer_cast<rt::IList>(rows));
    EXPECT_TRUE(service->requests.isEmpty()) << "no new request";
    // The exclude list is still set, and customer is the one property that passes both.
    controller->setIncludeProperties(rt::Array::of({rt::Value(QStringLiteral("customer"))}));
    EXPECT_EQ(rows->length(), 1);
}

TEST_F(FormTest, TheFormWritesItsFieldsAndKeepsItsDataTypeWithoutAFactory)
{
    const auto form = rt::make<FormModel>();
    form->setName(QStringLiteral("entry"));
    form->setDescription(QStringLiteral("Order entry"));
    // The end time is left unset on purpose, to cover both a written and an omitted field.
    form->setBeginTime(QStringLiteral("2026-01-01"));
    const auto type = rt::make<os::kernel::lang::ObjectType>();
    type->setClassName(QStringLiteral("Order"));
    form->setDataType(type);
    const rt::XmlPtr xml = form->getXML();
    EXPECT_EQ(xml->localName(), QStringLiteral("form"));
    EXPECT_EQ(xml->attribute(QStringLiteral("label")), QStringLiteral("entry"));
    EXPECT_EQ(xml->attribute(QStringLiteral("description")), QStringLiteral("Order entry"));
    EXPECT_EQ(xml->attribute(QStringLiteral("beginTime")), QStringLiteral("2026-01-01"));
    EXPECT_FALSE(xml->hasAttribute(QStringLiteral("endTime"))) << "empty fields are not written";

    const auto read = rt::make<FormModel>();
    // Going through text means that the second model shares no nodes with the first.
    read->setXML(rt::Xml::parse(xml->toXMLString()));
    ASSERT_TRUE(read->dataType()) << "the fields are read into a new object type";
    EXPECT_EQ(read->dataType()->className(), QStringLiteral("Order"));
    EXPECT_EQ(read->description(), QStringLiteral("Order entry"));

    const auto metamodel = form->metamodel();
    // This label describes the kind of object and differs from the form's own label, which reads
    // entry here.
    EXPECT_EQ(metamodel.get(QStringLiteral("label")).toString(), QStringLiteral("表单"));
}

TEST_F(FormTest, TheViewRowsShowLabelAndValue)
{
    const auto view = rt::make<FormView>();
    ASSERT_TRUE(view->formController());
    EXPECT_TRUE(view->formController()->configurable());
    // The link runs both ways: the view has its controller from the start, and the controller
    // knows its view.
    EXPECT_EQ(view->formController()->view().as<FormView>(), view);

    const auto renderer = rt::make<FormItemRenderer>();
    const rt::Value order(rt::PlainObject::create({{"customer", QStringLiteral("Ann")}}));
    // A row's data is a Property, an object paired with a property name, from which the renderer
    // gets both halves of its text.
    renderer->setData(rt::Value(rt::make<os::kernel::lang::Property>(order, QStringLiteral("customer"))));
    EXPECT_EQ(renderer->label(), QStringLiteral("customer: Ann"));
}

} // namespace
