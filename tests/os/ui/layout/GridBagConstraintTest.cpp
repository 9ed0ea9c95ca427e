// The grid-bag record: its defaults, its fourteen attributes and the grid it
// yields.

#include "os/ui/layout/GridBagConstraint.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/layout/GridBagLayoutInfo.h"

#include <cmath>

namespace {

using os::ui::layout::GridBagConstraint;
using os::ui::layout::GridBagLayoutInfo;
using uitest::markup;
using uitest::xml;

using GridBagConstraintTest = uitest::UiTest;

TEST_F(GridBagConstraintTest, ANewRecordWritesAllFourteenAttributesAfterTheBaseOnes)
{
    const auto record = rt::make<GridBagConstraint>();
    // x belongs to the base record and is written because it has been set. The grid attributes are
    // written even at their defaults, as the text below shows.
    record->setX(5);
    record->setWeightY(0.5);
    EXPECT_EQ(markup(record->getXML()),
              "<constraint x=\"5\" gridX=\"0\" gridY=\"0\" gridWidth=\"1\" gridHeight=\"1\" weightX=\"0\" "
              "weightY=\"0.5\" anchor=\"17\" fill=\"0\" insetTop=\"0\" insetBottom=\"0\" insetLeft=\"0\" "
              "insetRight=\"0\" ipadX=\"0\" ipadY=\"0\"/>");
    // The constructor takes the insets top, left, bottom, right.
    const GridBagConstraint insets(0, 0, 1, 1, 0, 0, GridBagConstraint::WEST, GridBagConstraint::NONE, 1, 2, 3, 4);
    // The getters are read in the order of the constructor. The XML above has another order, with
    // the bottom before the left, so the four values must not be passed on by position.
    EXPECT_EQ(std::vector<int>({insets.insetTop(), insets.insetLeft(), insets.insetBottom(), insets.insetRight()}),
              std::vector<int>({1, 2, 3, 4}));
}

TEST_F(GridBagConstraintTest, ReadingTakesAbsentAsZeroButKeepsTheAnchor)
{
    struct Case {
        const char* markup;
        int gridX, gridWidth, anchor;
        double weightX;
    };
    // Numbers are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Text that is no number
    // becomes 0 for the integers but NaN for the weight. An absent anchor keeps 17, while an
    // unreadable one becomes 0.
    const Case cases[] = {
        {"<constraint/>", 0, 0, 17, 0},
        {"<constraint gridX=\"2.9\" gridWidth=\"-1\" weightX=\"x\" anchor=\"x\"/>", 2, -1, 0, NAN},
        {"<constraint gridX=\"-2.9\" gridWidth=\"\" weightX=\"0.25\" anchor=\"10\"/>", -2, 0, 10, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        // A new record starts with a grid width and height of 1, so the zeros found below come
        // from the reading and not from the defaults.
        const auto record = rt::make<GridBagConstraint>();
        record->setXML(xml(QString::fromLatin1(c.markup)));
        EXPECT_EQ(record->gridX(), c.gridX);
        EXPECT_EQ(record->gridWidth(), c.gridWidth);
        EXPECT_EQ(record->gridHeight(), 0) << "absent: REMAINDER";
        EXPECT_EQ(record->anchor(), c.anchor);
        if (std::isnan(c.weightX))
            EXPECT_TRUE(std::isnan(record->weightX()));
        else
            EXPECT_EQ(record->weightX(), c.weightX);
    }
}

TEST_F(GridBagConstraintTest, ItsOwnElementIsReadAgainWithoutAnXmlChange)
{
    const auto record = rt::make<GridBagConstraint>();
    const rt::XmlPtr element = record->getXML();
    // The element is the record's own and is changed behind its back. The record learns of it when
    // the same element is set again.
    element->setAttribute(QStringLiteral("gridY"), QStringLiteral("3"));
    // The log starts after the attribute is changed. One line is expected: gridY is the one value
    // that differs, and the element is the same as before, so there is no xmlChange.
    uitest::EventLog log(*record, {"xmlChange", "propertyChange"});
    record->setXML(element);
    EXPECT_EQ(record->gridY(), 3);
    EXPECT_EQ(log.lines, QStringList({"propertyChange:gridY"}));
}

TEST_F(GridBagConstraintTest, TheGridAnswersItsBaselinesAndItsText)
{
    GridBagLayoutInfo info(2, 1);
    info.minWidth = {50, 30};
    info.minHeight = {20};
    info.weightX = {0, 1};
    info.weightY = {0.5};
    // Without the flag a row has no baseline, whatever the lists hold.
    EXPECT_FALSE(info.hasBaseline(0));
    info._hasBaseline = true;
    // The list has an entry for row 0 alone. Rows beyond it must answer false instead of reading
    // past the end.
    info.baselineType = {GridBagConstraint::BASELINE_RESIZE_CONSTANT_DESCENT};
    EXPECT_TRUE(info.hasBaseline(0));
    EXPECT_TRUE(info.hasConstantDescent(0));
    EXPECT_FALSE(info.hasBaseline(1)) << "past the end of the lists";
    EXPECT_FALSE(info.hasConstantDescent(7));
    // The text lists the sizes, the start and the weights, and leaves out the baseline data set
    // above.
    EXPECT_EQ(info.toString(), "width: 2, height: 1, startX: 0, startY: 0, minWidth: [50, 30], minHeight: [20], "
                               "weightX: [0, 1], weightY: [0.5]");
}

} // namespace
