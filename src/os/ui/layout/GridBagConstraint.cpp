/*
 * Holds the grid-bag settings of one element and moves them between script arguments, properties
 * and XML. Script construction fills the fields directly, while property writes and XML reading go
 * through the generated setters and so can announce changes. Writing and reading XML both let the
 * base record do its part first and then handle the grid attributes by name. The two sides depend
 * on each other: reading takes most absent attributes as 0, so writing stores every field,
 * defaults included.
 */
#include "os/ui/layout/GridBagConstraint.h"

#include "os/ui/graphic/Dimension.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::layout {

using util::Changes;
using util::XmlAttributes;

namespace {
// The fallback stands in for an argument that is past the end of the list or undefined; any other
// value is converted, first to a number and then to a 32-bit integer.
int intArgument(const rt::ValueList& args, int index, int fallback)
{
    return index < static_cast<int>(args.size()) && !args[index].isUndefined()
               ? graphic::Dimension::toInt32(args[index].toNumber())
               : fallback;
}

// Same fallback rule as intArgument, but the number is kept as it is, so fractions and NaN reach
// the weights.
double realArgument(const rt::ValueList& args, int index, double fallback)
{
    return index < static_cast<int>(args.size()) && !args[index].isUndefined() ? args[index].toNumber() : fallback;
}

// An integer attribute: truncated toward zero, 0 when absent or no number.
int readInteger(const rt::XmlPtr& xml, const QString& name)
{
    return graphic::Dimension::toInt32(XmlAttributes::readNumber(xml, name));
}

// A real attribute: 0 when absent or empty, NaN when no number.
double readReal(const rt::XmlPtr& xml, const QString& name)
{
    return XmlAttributes::readText(xml, name).isEmpty() ? 0 : XmlAttributes::readNumber(xml, name);
}

// Writes zeros and defaults too. If a gridWidth of 1 were left out, readGrid would bring it back
// as 0, which is REMAINDER. Integer fields pass through double, which holds every 32-bit integer
// exactly.
void writeAlways(const rt::XmlPtr& xml, const QString& name, double value)
{
    xml->setAttribute(name, rt::Value(value).toString());
}
} // namespace

RT_DEFINE_CLASS(GridBagConstraint, "os.ui.layout::GridBagConstraint", b)
{
    b.base<Constraint>()
        .factory([](const rt::ValueList& a) -> rt::ObjectPtr {
            // The indexes follow the constructor's order, so 9 is the left inset and 10 the bottom
            // one, unlike the order of the properties below. The fallbacks repeat the
            // constructor's defaults and have to change with them: the arguments (2, 3) give cell
            // 2, 3 with spans of 1 and anchor WEST.
            return rt::make<GridBagConstraint>(
                intArgument(a, 0, 0), intArgument(a, 1, 0), intArgument(a, 2, 1), intArgument(a, 3, 1),
                realArgument(a, 4, 0), realArgument(a, 5, 0), intArgument(a, 6, GridBagConstraint::WEST),
                intArgument(a, 7, GridBagConstraint::NONE), intArgument(a, 8, 0), intArgument(a, 9, 0),
                intArgument(a, 10, 0), intArgument(a, 11, 0), intArgument(a, 12, 0), intArgument(a, 13, 0));
        })
        .property("gridX", &GridBagConstraint::gridX, &GridBagConstraint::setGridX)
        .property("gridY", &GridBagConstraint::gridY, &GridBagConstraint::setGridY)
        .property("gridWidth", &GridBagConstraint::gridWidth, &GridBagConstraint::setGridWidth)
        .property("gridHeight", &GridBagConstraint::gridHeight, &GridBagConstraint::setGridHeight)
        .property("weightX", &GridBagConstraint::weightX, &GridBagConstraint::setWeightX)
        .property("weightY", &GridBagConstraint::weightY, &GridBagConstraint::setWeightY)
        .property("anchor", &GridBagConstraint::anchor, &GridBagConstraint::setAnchor)
        .property("fill", &GridBagConstraint::fill, &GridBagConstraint::setFill)
        .property("insetTop", &GridBagConstraint::insetTop, &GridBagConstraint::setInsetTop)
        .property("insetBottom", &GridBagConstraint::insetBottom, &GridBagConstraint::setInsetBottom)
        .property("insetLeft", &GridBagConstraint::insetLeft, &GridBagConstraint::setInsetLeft)
        .property("insetRight", &GridBagConstraint::insetRight, &GridBagConstraint::setInsetRight)
        .property("ipadX", &GridBagConstraint::ipadX, &GridBagConstraint::setIpadX)
        .property("ipadY", &GridBagConstraint::ipadY, &GridBagConstraint::setIpadY);
}

// The parameters take the insets as top, left, bottom, right, but the fields are declared top,
// bottom, left, right. All are plain ints, so a swapped pair would still compile. The fields are
// set without the setters, so construction announces no grid change.
GridBagConstraint::GridBagConstraint(int gridX, int gridY, int gridWidth, int gridHeight, double weightX,
                                     double weightY, int anchor, int fill, int insetTop, int insetLeft, int insetBottom,
                                     int insetRight, int ipadX, int ipadY)
    : m_gridX(gridX),
      m_gridY(gridY),
      m_gridWidth(gridWidth),
      m_gridHeight(gridHeight),
      m_weightX(weightX),
      m_weightY(weightY),
      m_anchor(anchor),
      m_fill(fill),
      m_insetTop(insetTop),
      m_insetBottom(insetBottom),
      m_insetLeft(insetLeft),
      m_insetRight(insetRight),
      m_ipadX(ipadX),
      m_ipadY(ipadY)
{
}

GridBagConstraint::~GridBagConstraint() = default;

// Each generated setter is this single call, so both storing the value and announcing it rest on
// Changes::propertyChange. The name given here is the one listeners receive and should match the
// registered property.
#define GRID_SETTER(Setter, Type, field, name)                                                                         \
    void GridBagConstraint::Setter(Type value)                                                                         \
    {                                                                                                                  \
        Changes::propertyChange(*this, field, value, QStringLiteral(name));                                            \
    }

GRID_SETTER(setGridX, int, m_gridX, "gridX")
GRID_SETTER(setGridY, int, m_gridY, "gridY")
GRID_SETTER(setGridWidth, int, m_gridWidth, "gridWidth")
GRID_SETTER(setGridHeight, int, m_gridHeight, "gridHeight")
GRID_SETTER(setWeightX, double, m_weightX, "weightX")
GRID_SETTER(setWeightY, double, m_weightY, "weightY")
GRID_SETTER(setAnchor, int, m_anchor, "anchor")
GRID_SETTER(setFill, int, m_fill, "fill")
GRID_SETTER(setInsetTop, int, m_insetTop, "insetTop")
GRID_SETTER(setInsetBottom, int, m_insetBottom, "insetBottom")
GRID_SETTER(setInsetLeft, int, m_insetLeft, "insetLeft")
GRID_SETTER(setInsetRight, int, m_insetRight, "insetRight")
GRID_SETTER(setIpadX, int, m_ipadX, "ipadX")
GRID_SETTER(setIpadY, int, m_ipadY, "ipadY")

#undef GRID_SETTER

rt::XmlPtr GridBagConstraint::getXML(const rt::Value& option)
{
    // The base creates the element and the grid attributes are added to that same one; `option`
    // goes to the base alone and does not affect them. If the base returns null, writeGrid does
    // nothing and null is passed on.
    const rt::XmlPtr xml = Constraint::getXML(option);
    writeGrid(xml);
    return xml;
}

void GridBagConstraint::setXML(const rt::XmlPtr& xml, const rt::Value& option)
{
    // The base reads first, so where both set the same field, the grid reading has the last word.
    Constraint::setXML(xml, option);
    readGrid(xml);
}

void GridBagConstraint::writeGrid(const rt::XmlPtr& xml) const
{
    if (!xml)
        return;
    writeAlways(xml, QStringLiteral("gridX"), m_gridX);
    writeAlways(xml, QStringLiteral("gridY"), m_gridY);
    writeAlways(xml, QStringLiteral("gridWidth"), m_gridWidth);
    writeAlways(xml, QStringLiteral("gridHeight"), m_gridHeight);
    writeAlways(xml, QStringLiteral("weightX"), m_weightX);
    writeAlways(xml, QStringLiteral("weightY"), m_weightY);
    writeAlways(xml, QStringLiteral("anchor"), m_anchor);
    writeAlways(xml, QStringLiteral("fill"), m_fill);
    writeAlways(xml, QStringLiteral("insetTop"), m_insetTop);
    writeAlways(xml, QStringLiteral("insetBottom"), m_insetBottom);
    writeAlways(xml, QStringLiteral("insetLeft"), m_insetLeft);
    writeAlways(xml, QStringLiteral("insetRight"), m_insetRight);
    writeAlways(xml, QStringLiteral("ipadX"), m_ipadX);
    writeAlways(xml, QStringLiteral("ipadY"), m_ipadY);
}

void GridBagConstraint::readGrid(const rt::XmlPtr& xml)
{
    if (!xml)
        return;
    // Going through the setters lets listeners hear of loaded values, but one at a time: a
    // listener told of gridX still sees the old gridY and spans. Values are not range-checked, so
    // a negative cell is stored as read.
    setGridX(readInteger(xml, QStringLiteral("gridX")));
    setGridY(readInteger(xml, QStringLiteral("gridY")));
    // An absent span becomes 0, that is REMAINDER, and not the constructor's default of 1.
    setGridWidth(readInteger(xml, QStringLiteral("gridWidth")));
    setGridHeight(readInteger(xml, QStringLiteral("gridHeight")));
    // The weights are read as reals, so 0.5 survives where readInteger would cut it to 0.
    setWeightX(readReal(xml, QStringLiteral("weightX")));
    setWeightY(readReal(xml, QStringLiteral("weightY")));
    // An absent anchor would otherwise become 0, which is none of the anchor constants. Only
    // emptiness is tested: text that is no number still sets 0.
    if (!XmlAttributes::readText(xml, QStringLiteral("anchor")).isEmpty())
        setAnchor(readInteger(xml, QStringLiteral("anchor")));
    // Needs no such test, as the 0 of an absent attribute is NONE, the default fill.
    setFill(readInteger(xml, QStringLiteral("fill")));
    // From here on an absent attribute also resets its field to 0, even when the record held
    // another value before the reading.
    setInsetTop(readInteger(xml, QStringLiteral("insetTop")));
    setInsetBottom(readInteger(xml, QStringLiteral("insetBottom")));
    setInsetLeft(readInteger(xml, QStringLiteral("insetLeft")));
    setInsetRight(readInteger(xml, QStringLiteral("insetRight")));
    setIpadX(readInteger(xml, QStringLiteral("ipadX")));
    setIpadY(readInteger(xml, QStringLiteral("ipadY")));
}

} // namespace os::ui::layout
