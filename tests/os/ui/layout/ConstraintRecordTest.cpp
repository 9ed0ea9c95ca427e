// The record's lock as read from XML, its id from a markup document, the
// edge-value parse, and the whole-pixel size pair.

#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/Dimension.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/ConstraintExpression.h"

#include <cmath>
#include <limits>

namespace {

using os::ui::layout::Constraint;
using os::ui::layout::ConstraintExpression;

using ConstraintRecordTest = uitest::UiTest;

TEST_F(ConstraintRecordTest, LockedReadsAnyTextButFalse)
{
    // Each case is read from "markup", checked against "locked" and then compared with "written"
    // after the record has been saved again.
    struct Case {
        const char* markup;
        bool locked;
        const char* written;
    };
    // An absent or empty attribute and the text "false" leave the record unlocked. Any other text
    // locks it, and it is written back as "true", so "x" does not survive the round trip.
    const Case cases[] = {
        {"<item/>", false, "<item/>"},
        {"<item locked=\"\"/>", false, "<item/>"},
        {"<item locked=\"true\"/>", true, "<item locked=\"true\"/>"},
        {"<item locked=\"false\"/>", false, "<item/>"},
        {"<item locked=\"x\"/>", true, "<item locked=\"true\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto record = rt::make<Constraint>();
        const auto element = uitest::xml(QString::fromLatin1(c.markup));
        record->unmarshal(element);
        EXPECT_EQ(record->locked(), c.locked);
        // The record is written into the element it was read from. For locked="false" that means
        // the old attribute has to be removed, as not writing it would leave it standing.
        record->marshal(element);
        EXPECT_EQ(uitest::markup(element), QString::fromLatin1(c.written)) << "an unlocked record writes no lock";
    }
}

TEST_F(ConstraintRecordTest, AMarkupDocumentGivesTheRecordItsId)
{
    const auto record = rt::make<Constraint>();
    // No name is set on the record, so the name read below can come from nowhere but the id.
    record->initialized(rt::Value(QStringLiteral("document")), QStringLiteral("title"));
    EXPECT_EQ(record->id(), "title");
    EXPECT_EQ(record->name(), "title") << "the name falls back to the id";
}

TEST_F(ConstraintRecordTest, EdgeValuesParseIntoOffsetAndBoundary)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN offset stands for a value without a usable number. "parts" is 0 for a plain number or
    // no value, 1 for a bare name and 2 as soon as there is a colon.
    struct Case {
        rt::Value value;
        double offset;
        const char* boundary;
        int parts;
    };
    // Spaces around the name and the number are dropped, and exponents are read: " -2.5e1 " is
    // -25. More than one colon still counts as two parts but gives no offset, so "a:b:c" keeps the
    // boundary "a" with NaN. "col1:" likewise has a boundary without an offset.
    const Case cases[] = {
        {rt::Value(QStringLiteral("col1:10")), 10, "col1", 2},
        {rt::Value(7), 7, "", 0},
        {rt::Value(QStringLiteral("7")), 7, "", 0},
        {rt::Value(QStringLiteral(" -2.5e1 ")), -25, "", 0},
        {rt::Value(QStringLiteral("")), nan, "", 0},
        {rt::Value::null(), nan, "", 0},
        {rt::Value(QStringLiteral("col1")), nan, "", 1},
        {rt::Value(QStringLiteral("maxAscent:4")), 4, "maxAscent", 2},
        {rt::Value(QStringLiteral(" row1 : 3 ")), 3, "row1", 2},
        {rt::Value(QStringLiteral("a:b:c")), nan, "a", 2},
        {rt::Value(QStringLiteral("col1:")), nan, "col1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const ConstraintExpression parsed = ConstraintExpression::parse(c.value);
        // NaN is not equal to itself, so it needs a check of its own.
        if (std::isnan(c.offset))
            EXPECT_TRUE(std::isnan(parsed.offset));
        else
            EXPECT_EQ(parsed.offset, c.offset);
        EXPECT_EQ(parsed.boundary, QString::fromLatin1(c.boundary));
        EXPECT_EQ(parsed.parts, c.parts);
    }
    // A bare word fills "name" and leaves "boundary" empty, so a caller who looks at the boundary
    // alone would miss it.
    EXPECT_EQ(ConstraintExpression::parse(rt::Value(QStringLiteral("col1"))).name, "col1");
}

TEST_F(ConstraintRecordTest, DimensionsKeepWholePixels)
{
    using os::ui::graphic::Dimension;
    EXPECT_EQ(Dimension(2.7, -1.5).toString(), "width: 2, height: -1") << "truncated toward zero";
    // NaN becomes 0, which makes this pair equal to the default one.
    EXPECT_EQ(Dimension(std::numeric_limits<double>::quiet_NaN(), 0), Dimension());
    // 3000000000 lies beyond the 32-bit range, and taking away 4294967296 gives the value expected
    // here.
    EXPECT_EQ(Dimension(3e9, 0).width(), -1294967296) << "wraps as a 32-bit integer";
    Dimension size;
    // The setter cuts off the fraction just as the constructor does, so 20.9 is kept as 20.
    size.setHeight(20.9);
    EXPECT_EQ(size.toString(), "width: 0, height: 20");
}

} // namespace
