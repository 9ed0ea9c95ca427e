/*
 * Shows one line of text for a grid cell or a column header. The label display is made in the
 * constructor and joins the group in createChildren(), so setLabel() can write to it before the
 * renderer has any children. The column is reached through a weak reference, and lookups through
 * it have a fallback for when it is gone.
 */
#include "tk/grids/GridItemRenderer.h"

#include "rt/core/Class.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumn.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(GridItemRenderer, "tk.grids::GridItemRenderer", b)
{
    b.base<Group>()
        .property("label", &GridItemRenderer::label, &GridItemRenderer::setLabel)
        .property("rowIndex", &GridItemRenderer::rowIndex, &GridItemRenderer::setRowIndex)
        .property("columnIndex", &GridItemRenderer::columnIndex)
        .property("data", &GridItemRenderer::data, &GridItemRenderer::setData)
        .property("selected", &GridItemRenderer::selected, &GridItemRenderer::setSelected)
        .property("hovered", &GridItemRenderer::hovered, &GridItemRenderer::setHovered);
}

GridItemRenderer::GridItemRenderer() : m_labelDisplay(rt::make<Label>())
{
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setLeft(5);
    m_labelDisplay->setRight(5);
    m_labelDisplay->setVerticalCenter(0);
    m_labelDisplay->setMaxDisplayedLines(1);
}

GridItemRenderer::~GridItemRenderer() = default;

void GridItemRenderer::createChildren()
{
    Group::createChildren();
    // A label display that already has a parent is left where it is.
    if (!m_labelDisplay->parent())
        addElement(m_labelDisplay);
}

void GridItemRenderer::setColumn(const std::shared_ptr<GridColumn>& column)
{
    m_column = column;
}

int GridItemRenderer::columnIndex() const
{
    const auto column = m_column.lock();
    return column ? column->columnIndex() : -1;
}

void GridItemRenderer::setLabel(const QString& label)
{
    m_label = label;
    m_labelDisplay->setText(label);
}

std::shared_ptr<Grid> GridItemRenderer::grid() const
{
    // Locking keeps the column alive while its grid is read.
    const auto column = m_column.lock();
    return column ? column->grid() : nullptr;
}

// Nothing to do here, as setLabel() has already updated the text; subclasses override this.
void GridItemRenderer::prepare(bool /*hasBeenRecycled*/) {}

} // namespace tk
