// Models addressed like base entities: the three levels over both model bases.

#include "os/ui/UiTestSupport.h"
#include "os/ui/category/ClassifiableCategorizableCollectionModel.h"
#include "os/ui/category/ClassifiableCategorizableModel.h"
#include "rt/core/Class.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace os::ui;

// Checks how a model's address is built from its parts, and which parts each class reads from and
// writes to XML. A Parts value goes through addressed(), which makes a model and sets the parts
// its class supports; the tests then compare uri() and id(). The id is the uri without the domain.
// The tests share no state: each makes its own models.
struct Parts {
    const char* classification;
    const char* domain;
    const char* category;
    const char* name;
};

// Sets the parts a model's level has; answers the model as its widest contract.
template <class Model>
std::shared_ptr<Model> addressed(const Parts& parts)
{
    const auto model = rt::make<Model>();
    model->setDomain(QString::fromLatin1(parts.domain));
    model->setName(QString::fromLatin1(parts.name));
    // The choice has to be made at compile time: in a plain if, the setCategory call would also be
    // compiled for models that are not ICategorizable.
    if constexpr (std::is_base_of_v<category::ICategorizable, Model>)
        model->setCategory(QString::fromLatin1(parts.category));
    if constexpr (std::is_base_of_v<category::IClassifiableCategorizable, Model>)
        model->setClassification(QString::fromLatin1(parts.classification));
    return model;
}

struct ModelFormsTest : uitest::UiTest {};

TEST_F(ModelFormsTest, AddressesFollowTheLevelOverEitherBase)
{
    struct Case {
        Parts parts;
        const char* uri;
        const char* id;
    };
    // Classifiable categorised level: every part counts.
    const Case cases[] = {
        {{"", "", "", ""}, "", ""},
        {{"", "", "", "approve"}, "/approve", "/approve"},
        {{"process", "", "", "approve"}, "process:/approve", "process:/approve"},
        {{"", "sales", "/", "approve"}, "sales/approve", "/approve"},
        {{"", "sales", "orders", "approve"}, "salesordersapprove", "ordersapprove"},
        {{"process", "sales", "/orders/", "approve"}, "process:sales/orders/approve", "process:/orders/approve"},
    };
    // A missing category reads as a single slash once there is a name. Given parts are joined as
    // they stand, with no slash added, so sales, orders and approve make salesordersapprove.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        // Both models are converted to their shared interface because a braced list in a range for
        // needs one element type.
        for (const std::shared_ptr<domain::IDomainizable>& model :
             {std::shared_ptr<domain::IDomainizable>(addressed<category::ClassifiableCategorizableModel>(c.parts)),
              std::shared_ptr<domain::IDomainizable>(
                  addressed<category::ClassifiableCategorizableCollectionModel>(c.parts))}) {
            EXPECT_EQ(model->uri(), QString::fromLatin1(c.uri));
            EXPECT_EQ(model->id(), QString::fromLatin1(c.id));
        }
    }
    // The shallower levels have no classification or category of their own.
    const Parts all{"process", "sales", "/orders/", "approve"};
    // The classification is ignored at this level, so the address starts with sales and not with
    // process.
    EXPECT_EQ(addressed<category::CategorizableModel>(all)->uri(), QStringLiteral("sales/orders/approve"));
    EXPECT_EQ(addressed<category::CategorizableCollectionModel>(all)->id(), QStringLiteral("/orders/approve"));
    // Without a category as well, a single slash is left between domain and name.
    EXPECT_EQ(addressed<domain::DomainizableModel>(all)->uri(), QStringLiteral("sales/approve"));
    EXPECT_EQ(addressed<domain::DomainizableCollectionModel>(all)->id(), QStringLiteral("/approve"));
    EXPECT_TRUE(std::dynamic_pointer_cast<mvc::model::CollectionModel>(
        addressed<category::ClassifiableCategorizableCollectionModel>(all)));
    EXPECT_EQ(category::ClassifiableCategorizableModel::staticClass().qualifiedName(),
              QStringLiteral("os.ui.category::ClassifiableCategorizableModel"));
}

TEST_F(ModelFormsTest, WritesAndReadsTheAttributesOfItsLevel)
{
    const auto model = addressed<category::ClassifiableCategorizableModel>({"process", "sales", "/orders/", "approve"});
    const rt::XmlPtr xml = model->getXML();
    for (const char* name : {"classification", "domain", "category", "name"})
        EXPECT_TRUE(xml->hasAttribute(QString::fromLatin1(name))) << name;
    // The first getXML() has already written this attribute, so the next one has to take it out,
    // not merely skip it.
    model->setDomain(QString());
    EXPECT_FALSE(model->getXML()->hasAttribute(QStringLiteral("domain"))) << "a cleared domain removes its attribute";

    const auto read = rt::make<category::ClassifiableCategorizableCollectionModel>();
    // Set beforehand so that a reader that passes over absent attributes is caught: the uri would
    // then be c:d/stale/n.
    read->setCategory(QStringLiteral("/stale/"));
    read->setXML(rt::Xml::parse(QStringLiteral("<model domain=\"d\" name=\"n\" classification=\"c\"/>")));
    EXPECT_TRUE(read->category().isEmpty()) << "an absent category clears the one set before";
    EXPECT_EQ(read->uri(), QStringLiteral("c:d/n"));

    const auto shallow = rt::make<domain::DomainizableModel>();
    // A classifiable categorised model would read c:/x/n from this element.
    shallow->setXML(rt::Xml::parse(QStringLiteral("<model name=\"n\" category=\"/x/\" classification=\"c\"/>")));
    EXPECT_EQ(shallow->uri(), QStringLiteral("/n")) << "a level reads only its own parts";
    EXPECT_TRUE(shallow->getXML()->hasAttribute(QStringLiteral("category"))) << "and leaves the others alone";
}

} // namespace
