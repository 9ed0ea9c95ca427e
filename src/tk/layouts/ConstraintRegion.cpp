/*
 * Registers the column and row classes with their common base and holds the few bodies the headers
 * leave out. What a user asks for (explicit, percent, minimum and maximum size) is stored apart
 * from what the layout answers (position and actual size), so a layout pass never overwrites a
 * request.
 */
#include "tk/layouts/ConstraintRegion.h"

#include "rt/core/Class.h"
#include "tk/layouts/ConstraintColumn.h"
#include "tk/layouts/ConstraintRow.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(ConstraintRegion, "tk.layouts::ConstraintRegion", b)
{
    // The last two have no setter here: one is derived from the requested sizes, the other is
    // written by setLayout().
    b.base<rt::Object>()
        .property("id", &ConstraintRegion::id, &ConstraintRegion::setId)
        .property("contentSized", &ConstraintRegion::contentSized)
        .property("actualSize", &ConstraintRegion::actualSize);
}

RT_DEFINE_CLASS(ConstraintColumn, "tk.layouts::ConstraintColumn", b)
{
    // The width is the requested one and stays NaN until set; the laid out width is read from
    // actualSize.
    b.base<ConstraintRegion>()
        .property("width", &ConstraintColumn::width, &ConstraintColumn::setWidth)
        .property("percentWidth", &ConstraintColumn::percentWidth, &ConstraintColumn::setPercentWidth)
        .property("minWidth", &ConstraintColumn::minWidth, &ConstraintColumn::setMinWidth)
        .property("maxWidth", &ConstraintColumn::maxWidth, &ConstraintColumn::setMaxWidth)
        .property("x", &ConstraintColumn::x);
}

RT_DEFINE_CLASS(ConstraintRow, "tk.layouts::ConstraintRow", b)
{
    b.base<ConstraintRegion>()
        .property("height", &ConstraintRow::height, &ConstraintRow::setHeight)
        .property("percentHeight", &ConstraintRow::percentHeight, &ConstraintRow::setPercentHeight)
        .property("minHeight", &ConstraintRow::minHeight, &ConstraintRow::setMinHeight)
        .property("maxHeight", &ConstraintRow::maxHeight, &ConstraintRow::setMaxHeight)
        .property("y", &ConstraintRow::y)
        .property("baseline", &ConstraintRow::baseline, &ConstraintRow::setBaseline);
}

ConstraintRegion::ConstraintRegion() = default;

ConstraintRegion::~ConstraintRegion() = default;

bool ConstraintRegion::contentSized() const
{
    // Unset means NaN, so an explicit size of 0 still counts as set and the region is not sized by
    // its content.
    return std::isnan(m_explicitSize) && std::isnan(m_percentSize);
}

void ConstraintRegion::setLayout(double position, double size)
{
    m_position = position;
    m_actualSize = size;
}

ConstraintColumn::ConstraintColumn() = default;

ConstraintColumn::ConstraintColumn(const QString& id)
{
    setId(id);
}

ConstraintColumn::~ConstraintColumn() = default;

ConstraintRow::ConstraintRow() = default;

ConstraintRow::ConstraintRow(const QString& id)
{
    setId(id);
}

ConstraintRow::~ConstraintRow() = default;

} // namespace tk
