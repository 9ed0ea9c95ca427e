/*
 * Checks how an item controller couples a metamodel with a view. A classifier set on the
 * controller reaches the metamodel and yields a view through the view manager's item factory.
 * Names cross over in either direction when a content view is added to the stage, and explicit
 * build calls copy name and geometry one way or the other.
 */
#include "os/ui/mvc/controller/ItemController.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/view/Content.h"
#include "rt/core/Dictionary.h"
#include "tk/containers/Group.h"

namespace {

using namespace os::ui::mvc;
using controller::ItemController;

using ItemControllerTest = uitest::ControllerTest;

std::shared_ptr<model::ItemMetamodel> metamodelOf(const std::shared_ptr<ItemController>& c)
{
    return c->metamodel().as<model::ItemMetamodel>();
}

TEST_F(ItemControllerTest, AClassifierMakesTheViewThroughTheViewManagersItemFactory)
{
    auto factory = rt::make<ItemFactory>();
    // Maps the classifier to a class name, so "box" ends up as a tk::Group.
    const auto kinds = rt::make<rt::Dictionary>();
    kinds->set(rt::Value(QStringLiteral("box")), rt::Value(QStringLiteral("tk.containers.Group")));
    factory->setTypes(rt::Value(kinds));
    // The factory has to be in place before setClassifier, because that call is what makes the
    // view.
    os::ui::Surface::viewManager()->setItemFactory(factory);

    const auto c = rt::make<ItemController>();
    EXPECT_TRUE(c->view().isNullish());
    c->setClassifier(QStringLiteral("box"));
    EXPECT_EQ(metamodelOf(c)->classifier(), "box");
    EXPECT_TRUE(c->view().is<tk::Group>());
}

TEST_F(ItemControllerTest, NamesAreExchangedWhenTheViewInitialises)
{
    // The controllers exist before the views initialise.
    const auto named = rt::make<view::Content>();
    named->controller();
    named->setName(QStringLiteral("fromView"));
    stage->addChild(named);
    EXPECT_EQ(named->metamodel().as<model::IMetamodel>()->name(), "fromView");

    const auto unnamed = rt::make<view::Content>();
    unnamed->controller();
    // The view has no name here, so it takes the metamodel's; above, the metamodel took the
    // view's.
    unnamed->metamodel().as<model::IMetamodel>()->setName(QStringLiteral("fromMetamodel"));
    stage->addChild(unnamed);
    EXPECT_EQ(unnamed->name(), "fromMetamodel");
}

TEST_F(ItemControllerTest, BuildsCopyGeometryBetweenMetamodelAndView)
{
    const auto group = rt::make<tk::Group>();
    const auto c = rt::make<ItemController>(rt::Value(group));
    const auto metamodel = metamodelOf(c);
    metamodel->setName(QStringLiteral("g"));
    metamodel->setX(5);
    metamodel->setPercentWidth(50);
    // Competes with the percent width: 50 percent wins and the explicit width stays NaN, while the
    // height, having no percent, arrives as 40.
    metamodel->setWidth(30);
    metamodel->setHeight(40);
    c->buildView(rt::Value(true));
    EXPECT_EQ(group->name(), "g");
    EXPECT_EQ(group->x(), 5);
    EXPECT_EQ(group->y(), 0); // unset: left alone
    EXPECT_EQ(group->percentWidth(), 50);
    EXPECT_TRUE(std::isnan(group->explicitWidth()));
    EXPECT_EQ(group->explicitHeight(), 40);

    group->setName(QStringLiteral("h"));
    group->setY(9);
    group->setPercentHeight(25);
    c->buildModel(rt::Value(true));
    EXPECT_EQ(metamodel->name(), "h");
    EXPECT_EQ(metamodel->y(), 9);
    // Still 50, since the group got that value from buildView and now hands it back.
    EXPECT_EQ(metamodel->percentWidth(), 50);
    EXPECT_EQ(metamodel->percentHeight(), 25);
}

} // namespace
