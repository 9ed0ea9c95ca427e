/*
 * Checks constraint records and the naming of layouts. A record is written to XML attributes and
 * read back from them, with NaN or null standing for a value that is not set; its geometry setters
 * send a propertyChange event when the value really changes. For layouts, a name is turned into a
 * new object and an object back into its name, with unknown names falling back to the absolute
 * layout, which has no name of its own. The tests share no state and each builds its own records
 * and layouts.
 */
#include "os/ui/UiTestSupport.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/ConstraintLayout.h"
#include "os/ui/layout/FlowLayout.h"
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
    // The setters run in another order than the expected attributes, which shows that the order
    // written is the record's own.
    const auto constraint = rt::make<Constraint>();
    constraint->setBaseline(rt::Value(0)); // zero offsets are not written
    constraint->setLeft(QStringLiteral("10"));
    constraint->setMaxHeight(300);
    constraint->setPercentWidth(100);
    constraint->setLocked(true);
    // Unlike the zero baseline, a zero rotation is written: an unset rotation is NaN, so 0 counts
    // as set.
    constraint->setRotation(0);
    constraint->setY(2.5);
    constraint->setX(-1);
    // The record has no width, so marshal takes the old one out of the element, while an attribute
    // it does not know stays in place.
    const rt::XmlPtr element = xml(QStringLiteral("<item width=\"5\" other=\"kept\"/>"));
    constraint->marshal(element);
    EXPECT_EQ(markup(element), "<item other=\"kept\" x=\"-1\" y=\"2.5\" rotation=\"0\" locked=\"true\" "
                               "percentWidth=\"100\" maxHeight=\"300\" left=\"10\"/>");
}

TEST_F(ConstraintTest, ReadsNumbersAsNaNUnlessTheyParse)
{
    const auto constraint = rt::make<Constraint>();
    // An empty or unreadable number gives NaN, as does a missing one such as rotation, whereas "0"
    // is a real 0. Edge offsets keep their text, and an empty one becomes null.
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
    // The x was never set and so is NaN already. NaN compares unequal to itself, so a plain
    // comparison in the setter would announce a change here.
    constraint->setX(std::nan("")); // NaN for NaN is no change
    constraint->setTop(QStringLiteral("1"));
    constraint->setRotation(45);
    constraint->setLocked(true);
    constraint->setId(QStringLiteral("c"));
    EXPECT_EQ(log.lines, QStringList({"propertyChange:width", "propertyChange:top"}));
    // The id and the name fall back to each other.
    EXPECT_EQ(constraint->name(), "c");
    // The fallback serves just the unset one: once both are set, each keeps its own. Neither
    // appears in the XML below.
    constraint->setName(QStringLiteral("n"));
    EXPECT_EQ(constraint->id(), "c");
    EXPECT_EQ(markup(constraint->getXML()), "<constraint width=\"10\" rotation=\"45\" locked=\"true\" top=\"1\"/>");
}

using LayoutManagerTest = uitest::UiTest;

// A grid-bag layout of another class.
class OwnGridBag : public os::ui::layout::GridBagLayout {};

// Names are matched exactly: a null or empty name and "Grid" with a capital all give the absolute
// layout.
TEST_F(LayoutManagerTest, NamesGiveNewLayoutsAndLayoutsTheirNames)
{
    struct Case {
        QString name;
        const char* type; // null: the absolute layout, of no type
    };
    for (const Case& c : {Case{QStringLiteral("grid"), "grid"}, Case{QStringLiteral("constraint"), "constraint"},
                          Case{QStringLiteral("form"), "form"}, Case{QString(), nullptr},
                          Case{QStringLiteral(""), nullptr}, Case{QStringLiteral("Grid"), nullptr}}) {
        SCOPED_TRACE(c.name.toStdString());
        const auto layout = LayoutManager::createLayout(c.name);
        EXPECT_NE(layout, LayoutManager::createLayout(c.name)) << "a new one each time";
        if (c.type)
            EXPECT_EQ(LayoutManager::getLayoutType(layout), QString::fromLatin1(c.type));
        else
            EXPECT_TRUE(std::dynamic_pointer_cast<tk::BasicLayout>(layout));
    }
    // The concrete classes are checked too, since the name lookup alone could agree with itself on
    // a wrong class.
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::layout::GridBagLayout>(LayoutManager::createLayout("grid")));
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::layout::ConstraintLayout>(LayoutManager::createLayout("constraint")));
    EXPECT_TRUE(std::dynamic_pointer_cast<tk::FormLayout>(LayoutManager::createLayout("form")));

    // A derived class answers with the name of the layout it extends.
    EXPECT_EQ(LayoutManager::getLayoutType(rt::make<OwnGridBag>()), "grid");
    // The framework's own flow and base layouts have no name either, and a null layout gives a
    // null string instead of failing.
    for (const tk::LayoutBasePtr& untyped :
         std::vector<tk::LayoutBasePtr>{rt::make<os::ui::layout::FlowLayout>(), rt::make<os::ui::layout::Layout>(),
                                        rt::make<tk::BasicLayout>(), rt::make<tk::VerticalLayout>(), nullptr})
        EXPECT_TRUE(LayoutManager::getLayoutType(untyped).isNull());
}

} // namespace
