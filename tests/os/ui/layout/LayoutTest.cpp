#include "os/ui/UiTestSupport.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/GridBagLayout.h"
#include "os/ui/layout/LayoutManager.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/FormLayout.h"
#include "tk/layouts/VerticalLayout.h"

#include <cmath>

namespace {

using os::ui::layout::Constraint;
using os::ui::layout::LayoutManager;
using uitest::markup;
using uitest::xml;

using ConstraintTest = uitest::UiTest;

TEST_F(ConstraintTest, WritesSetValuesInOrderAndRemovesUnsetOnes)
{
    const auto constraint = rt::make<Constraint>();
    constraint->setBaseline(rt::Value(0)); // zero offsets are not written
    constraint->setLeft(QStringLiteral("10"));
    constraint->setMaxHeight(300);
    constraint->setPercentWidth(100);
    constraint->setLocked(true);
    constraint->setRotation(0);
    constraint->setY(2.5);
    constraint->setX(-1);
    const rt::XmlPtr element = xml(QStringLiteral("<item width=\"5\" other=\"kept\"/>"));
    constraint->marshal(element);
    EXPECT_EQ(markup(element), "<item other=\"kept\" x=\"-1\" y=\"2.5\" rotation=\"0\" locked=\"true\" "
                               "percentWidth=\"100\" maxHeight=\"300\" left=\"10\"/>");
}

TEST_F(ConstraintTest, ReadsNumbersAsNaNUnlessTheyParse)
{
    const auto constraint = rt::make<Constraint>();
    constraint->unmarshal(xml(
        QStringLiteral("<item x=\"12.5\" y=\"x\" width=\"\" height=\"0\" locked=\"false\" top=\"5\" bottom=\"\"/>")));
    EXPECT_EQ(constraint->x(), 12.5);
    EXPECT_TRUE(std::isnan(constraint->y()));
    EXPECT_TRUE(std::isnan(constraint->width()));
    EXPECT_EQ(constraint->height(), 0);
    EXPECT_TRUE(std::isnan(constraint->rotation()));
    EXPECT_FALSE(constraint->locked()) << "\"false\" reads as unlocked";
    EXPECT_EQ(constraint->top().toString(), "5");
    EXPECT_TRUE(constraint->bottom().isNull());
}

TEST_F(ConstraintTest, GeometryAnnouncesChangesAndTheRestIsSilent)
{
    const auto constraint = rt::make<Constraint>();
    uitest::EventLog log(*constraint, {"propertyChange"});
    constraint->setWidth(10);
    constraint->setWidth(10);
    constraint->setX(std::nan("")); // NaN for NaN is no change
    constraint->setTop(QStringLiteral("1"));
    constraint->setRotation(45);
    constraint->setLocked(true);
    constraint->setId(QStringLiteral("c"));
    EXPECT_EQ(log.lines, QStringList({"propertyChange:width", "propertyChange:top"}));
    // The id and the name fall back to each other.
    EXPECT_EQ(constraint->name(), "c");
    constraint->setName(QStringLiteral("n"));
    EXPECT_EQ(constraint->id(), "c");
    EXPECT_EQ(markup(constraint->getXML()), "<constraint width=\"10\" rotation=\"45\" locked=\"true\" top=\"1\"/>");
}

using LayoutManagerTest = uitest::UiTest;

TEST_F(LayoutManagerTest, FormGivesTheFormLayoutAndAnyOtherNameTheAbsoluteOne)
{
    const auto form = LayoutManager::createLayout(QStringLiteral("form"));
    EXPECT_TRUE(std::dynamic_pointer_cast<tk::FormLayout>(form));
    EXPECT_EQ(LayoutManager::getLayoutType(form), "form");
    const auto grid = LayoutManager::createLayout(QStringLiteral("grid"));
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::layout::GridBagLayout>(grid));
    EXPECT_EQ(LayoutManager::getLayoutType(grid), "grid");
    for (const QString& name : {QStringLiteral("constraint"), QStringLiteral(""), QString(), QStringLiteral("Form"),
                                QStringLiteral("Grid")}) {
        const auto layout = LayoutManager::createLayout(name);
        EXPECT_TRUE(std::dynamic_pointer_cast<tk::BasicLayout>(layout)) << name.toStdString();
        EXPECT_TRUE(LayoutManager::getLayoutType(layout).isNull()) << name.toStdString();
    }
    EXPECT_TRUE(LayoutManager::getLayoutType(rt::make<tk::VerticalLayout>()).isNull());
    EXPECT_TRUE(LayoutManager::getLayoutType(nullptr).isNull());
}

} // namespace
