/*
 * Checks how models hold a metamodel and carry it through XML, and how metamodels are made. A
 * model makes a default of its own kind unless a factory decides otherwise. It writes a metamodel
 * that has an element inside a wrapper element, and a text or plain object into an attribute. The
 * factory tests cover the lookup from type name to class, and the last test covers the search for
 * typed objects in nested lists.
 */
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/Variant.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/domain/Domainizable.h"
#include "os/ui/mvc/model/CollectionMetamodel.h"
#include "os/ui/mvc/model/CollectionModel.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/FrameMetamodel.h"
#include "os/ui/mvc/model/FrameModel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/model/ItemModel.h"
#include "os/ui/mvc/model/MetamodelFactory.h"
#include "os/ui/mvc/model/ViewMetamodel.h"
#include "os/ui/mvc/model/ViewModel.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"

namespace {

using namespace os::ui::mvc::model;
using uitest::markup;
using uitest::xml;

using ModelTest = uitest::UiTest;

TEST_F(ModelTest, EachKindMakesItsDefaultMetamodel)
{
    // The class objects are compared by address, so the exact class is required and a subclass
    // would not pass.
    EXPECT_EQ(&rt::make<Model>()->metamodel().toObject()->getClass(), &Metamodel::staticClass());
    EXPECT_EQ(&rt::make<ItemModel>()->metamodel().toObject()->getClass(), &ItemMetamodel::staticClass());
    EXPECT_EQ(&rt::make<ContentModel>()->metamodel().toObject()->getClass(), &ContentMetamodel::staticClass());
    EXPECT_EQ(&rt::make<CollectionModel>()->metamodel().toObject()->getClass(), &CollectionMetamodel::staticClass());
    EXPECT_EQ(&rt::make<ViewModel>()->metamodel().toObject()->getClass(), &ViewMetamodel::staticClass());
    EXPECT_EQ(&rt::make<FrameModel>()->metamodel().toObject()->getClass(), &FrameMetamodel::staticClass());
    // A fresh content model: its metamodel's element in the `view` wrapper.
    EXPECT_EQ(markup(rt::make<ContentModel>()->getXML()), "<model><view><view/></view></model>");
}

TEST_F(ModelTest, TheWrapperIsNamedViewUnlessSaidOtherwise)
{
    const auto model = rt::make<ItemModel>();
    // An empty name and a null name both fall back to "view".
    for (const QString& name : {QStringLiteral(""), QString()}) {
        model->setMetamodelClassification(name);
        EXPECT_EQ(model->metamodelClassification(), "view");
    }
    // Renames just the wrapper; the `item` element inside still belongs to the metamodel.
    model->setMetamodelClassification(QStringLiteral("meta2"));
    EXPECT_EQ(markup(model->getXML()), "<model><meta2><item/></meta2></model>");
}

TEST_F(ModelTest, AMetamodelThatIsNoElementTravelsInTheAttribute)
{
    struct Case {
        rt::Value metamodel;
        QString attribute;
        QString readsAs; // the metamodel read back, as JSON or text
    };
    // Strings travel as they are, and the object becomes JSON, so a width of 5 is written as
    // {"width":5}.
    const Case cases[] = {
        {rt::Value(QStringLiteral("plain text")), QStringLiteral("plain text"), QStringLiteral("plain text")},
        {rt::Value(rt::PlainObject::create({{"width", 5}})), QStringLiteral("{\"width\":5}"),
         QStringLiteral("{\"width\":5}")},
        {rt::Value(QStringLiteral("[1,2]")), QStringLiteral("[1,2]"), QStringLiteral("[1,2]")},
    };
    for (const Case& c : cases) {
        const auto model = rt::make<Model>();
        model->setMetamodel(c.metamodel);
        const rt::XmlPtr element = model->getXML();
        EXPECT_EQ(element->attribute(QStringLiteral("metamodel")), c.attribute);
        // The two forms exclude each other: with the attribute in use no wrapper is written.
        EXPECT_FALSE(element->firstChild(QStringLiteral("view")));
        const auto again = rt::make<Model>();
        // Parsed from text again, so nothing is shared with the model that wrote it.
        again->setXML(xml(markup(element)));
        const rt::Value read = again->metamodel();
        // A string is compared directly and anything else as JSON, so this passes whether "[1,2]"
        // is read back as text or as an array.
        EXPECT_EQ(read.isString() ? read.stringValue() : os::kernel::lang::Variant::writeSetting(read), c.readsAs);
    }
}

TEST_F(ModelTest, TheTextFormRemovesEveryWrapperAtOnce)
{
    const auto model = rt::make<Model>();
    // Starts with two wrappers; since the metamodel is now text, both have to go on writing.
    model->setXML(xml(QStringLiteral("<model metamodel=\"text\"><view><a/></view><view><b/></view></model>")));
    EXPECT_EQ(markup(model->getXML()), "<model metamodel=\"text\"/>");
}

TEST_F(ModelTest, TheAttributeWinsOverTheWrapperAndNeitherKeepsTheMetamodel)
{
    const auto model = rt::make<ContentModel>();
    model->setXML(xml(QStringLiteral("<model metamodel=\"text\"><view><view name=\"ignored\"/></view></model>")));
    EXPECT_EQ(model->metamodel().toString(), "text");

    const auto held = rt::make<ContentMetamodel>();
    const auto other = rt::make<ContentModel>();
    // A metamodel set beforehand must survive a read that offers neither the attribute nor a
    // wrapper, and it must be the same object afterwards.
    other->setMetamodel(rt::toValue(held));
    other->setXML(xml(QStringLiteral("<model><data/></model>")));
    EXPECT_EQ(other->metamodel().as<ContentMetamodel>(), held);
}

TEST_F(ModelTest, TheWrappersFirstElementIsReadInPlace)
{
    const rt::XmlPtr element =
        xml(QStringLiteral("<model><view><item name=\"first\"/><item name=\"second\"/></view></model>"));
    const auto model = rt::make<ItemModel>();
    uitest::EventLog log(*model, {"metamodelChange"});
    model->setXML(element);
    // One read announces the change twice, so a listener has to tolerate being called again within
    // a single setXML.
    EXPECT_EQ(log.lines, QStringList({"metamodelChange", "metamodelChange"}));
    const auto metamodel = model->metamodel().as<ItemMetamodel>();
    ASSERT_TRUE(metamodel);
    EXPECT_EQ(metamodel->name(), "first");
    // The metamodel works on the document's own element, so a change made through it shows up in
    // this document once written.
    EXPECT_EQ(metamodel->getXML(), element->firstChild({QStringLiteral("view"), QStringLiteral("item")}));
    // Writing replaces every element of the metamodel's name, its own last.
    metamodel->setLabel(QStringLiteral("L"));
    EXPECT_EQ(markup(model->getXML()), "<model><view><item name=\"first\" label=\"L\"/></view></model>");
}

TEST_F(ModelTest, MalformedJsonInTheAttributeStaysTextAndTheReadGoesOn)
{
    rt::LogCapture log(rt::LogLevel::Warn);
    const auto model = rt::make<Model>();
    // The bad text stands in `metamodel` while `context` holds valid JSON, so one warning is
    // expected and the context must still be read.
    model->setXML(xml(QStringLiteral("<model metamodel=\"{oops}\" context=\"{&quot;a&quot;:1}\"/>")));
    EXPECT_EQ(model->metamodel().toString(), "{oops}");
    EXPECT_EQ(model->context().get(QStringLiteral("a")).toNumber(), 1);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_TRUE(log.messages().front().contains(QStringLiteral("'metamodel'")));
    // The text is written back unchanged, so the round trip loses nothing even though it could not
    // be parsed.
    EXPECT_EQ(model->getXML()->attribute(QStringLiteral("metamodel")), "{oops}");
}

TEST_F(ModelTest, TheMetamodelFactoryDecidesAndMayMakeNothing)
{
    const auto model = rt::make<ItemModel>();
    // A class can serve as the factory, and its result takes precedence over the ItemMetamodel the
    // model would make by default.
    model->setMetamodelFactory(FrameMetamodel::staticClass().value());
    EXPECT_TRUE(model->metamodel().is<FrameMetamodel>());

    // A metamodel factory asked without a type name makes nothing, every time.
    const auto empty = rt::make<ViewModel>();
    empty->setMetamodelFactory(rt::toValue(rt::make<MetamodelFactory>()));
    EXPECT_TRUE(empty->metamodel().isNull());
    // Asked twice because a null result must not lead to the default being made on the second
    // request.
    EXPECT_TRUE(empty->metamodel().isNull());
    empty->setMetamodelFactory(rt::Value::null());
    // Null was set, yet a factory is returned, so clearing it falls back to one. The metamodel
    // stays null all the same.
    EXPECT_TRUE(empty->metamodelFactory());
    EXPECT_TRUE(empty->metamodel().isNull());
}

TEST_F(ModelTest, PropertiesAreReadOnlyIntoAPropertiesObjectSetBefore)
{
    const auto model = rt::make<Model>();
    // No properties object was set first, so the values are dropped; metamodels follow the same
    // rule.
    model->setXML(xml(QStringLiteral("<model><properties><a>1</a></properties></model>")));
    EXPECT_TRUE(model->properties().isNull());
}

using MetamodelFactoryTest = uitest::UiTest;

TEST_F(MetamodelFactoryTest, MakesMetamodelsByTypeName)
{
    const auto factory = rt::make<MetamodelFactory>();
    const auto types = rt::Dictionary::create();
    types->set(rt::Value("frame"), rt::Value("os.ui.mvc.model.FrameMetamodel"));
    // Listed under a class name that cannot be resolved, to tell a broken entry from a type that
    // has none.
    types->set(rt::Value("ghost"), rt::Value("os.ui.mvc.model.GhostMetamodel"));
    factory->setTypes(rt::Value(types));
    EXPECT_TRUE(factory->create({rt::Value("frame")}).is<FrameMetamodel>());
    // An element is looked up by its type attribute, with the same result as passing the name
    // "frame".
    EXPECT_TRUE(factory->create({rt::Value(xml(QStringLiteral("<view type=\"frame\"/>")))}).is<FrameMetamodel>());
    // From here to the empty call the factory cannot find a type: no attribute, an unlisted name,
    // a number, no argument. It answers with null and does not throw.
    EXPECT_TRUE(factory->create({rt::Value(xml(QStringLiteral("<view/>")))}).isNull());
    EXPECT_TRUE(factory->create({rt::Value("button")}).isNull());
    EXPECT_TRUE(factory->create({rt::Value(5)}).isNull());
    EXPECT_TRUE(factory->create().isNull());
    // Capturing starts here, so the message checked below can come only from the "ghost" request.
    rt::LogCapture log;
    EXPECT_TRUE(factory->create({rt::Value("ghost")}).isNull());
    EXPECT_TRUE(log.contains(QStringLiteral("'ghost'")));
}

TEST_F(MetamodelFactoryTest, TheContextHoldsTheProcessWideOne)
{
    const auto context = loadContext();
    const auto factory = context->getObject(QStringLiteral("metamodelFactory")).as<MetamodelFactory>();
    ASSERT_TRUE(factory);
    // The size is pinned, so a type added to the context's factory has to be added here as well.
    EXPECT_EQ(factory->types().as<rt::Dictionary>()->size(), 1);
    EXPECT_TRUE(factory->createMetamodel(QStringLiteral("frame")).is<FrameMetamodel>());
}

using CollectionModelTest = uitest::UiTest;

TEST_F(CollectionModelTest, GetChildrenWalksDepthFirstAndStopsAtAMatch)
{
    using os::ui::domain::Domainizable;
    // Builds a branch: a plain object whose `children` property is a list, which is what the
    // search descends into.
    const auto group = [](rt::ValueList items) {
        const auto object = rt::PlainObject::create({});
        object->set(QStringLiteral("children"), rt::Value(rt::ArrayList::create(rt::Array::create(std::move(items)))));
        return rt::Value(object);
    };
    const auto leaf = [](const char* name) {
        const auto entity = rt::make<Domainizable>();
        entity->setName(QString::fromLatin1(name));
        return rt::toValue(entity);
    };
    const rt::Value a = leaf("a"), b = leaf("b"), c = leaf("c");
    // The tree is ((a, (b)), null, "text", c). Walking depth first gives a, b, c, with null and
    // the text passed over.
    const auto list =
        rt::ArrayList::create(rt::Array::create({group({a, group({b})}), rt::Value::null(), rt::Value("text"), c}));
    const auto model = rt::make<CollectionModel>();
    const rt::ArrayPtr found = model->getChildren(list, Domainizable::staticClass());
    ASSERT_EQ(found->length(), 3);
    // Compares object identity, so the search has to return the entities themselves and not
    // copies.
    EXPECT_EQ(found->at(0).toObject(), a.toObject());
    EXPECT_EQ(found->at(1).toObject(), b.toObject());
    EXPECT_EQ(found->at(2).toObject(), c.toObject());
    // A null list gives an empty array, so callers can read the length without a check.
    EXPECT_TRUE(model->getChildren(nullptr, Domainizable::staticClass())->isEmpty());

    // An empty list stands for an array-backed data provider.
    EXPECT_TRUE(model->getChildren(rt::ArrayList::create(), Domainizable::staticClass())->isEmpty());
    // Now the same empty list as above gives 3 results, because the search turns to the data
    // provider; without one it found nothing.
    model->setDataProvider(list);
    EXPECT_EQ(model->getChildren(rt::ArrayList::create(), Domainizable::staticClass())->length(), 3);
}

} // namespace
