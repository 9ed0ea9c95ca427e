/*
 * Draws a grid column's header and keeps its label, sort indicator and tint in step with the grid.
 * createChildren stacks the fill, the outline and a row with one group for the label and one for
 * the indicator. prepare then fills those groups and shows the outline from the state of the
 * column header group. Colour changes are only flagged, by createChildren, styleChanged or a newly
 * made indicator, and colorize applies them at the next updateDisplayList.
 */
#include "os/ui/skin/flat/GridHeaderItemRenderer.h"

#include "os/ui/skin/flat/GridHeaderItemRendererInnerClass0.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/containers/HGroup.h"
#include "tk/core/ComponentFactory.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/grids/IGridVisualElement.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(GridHeaderItemRenderer, "os.ui.skin.flat::GridHeaderItemRenderer", b)
{
    b.base<tk::GridItemRenderer>()
        .property("maxDisplayedLines", &GridHeaderItemRenderer::maxDisplayedLines,
                  &GridHeaderItemRenderer::setMaxDisplayedLines)
        .property("sortIndicator", &GridHeaderItemRenderer::sortIndicator, &GridHeaderItemRenderer::setSortIndicator);
}

tk::ColorTransform GridHeaderItemRenderer::s_transform;

namespace {
// Zero distances on all four sides make the element follow the header's size.
void span(tk::UIComponent& element)
{
    element.setLeft(0);
    element.setRight(0);
    element.setTop(0);
    element.setBottom(0);
}
} // namespace

// The factory for the default indicator is made with the header, so sortIndicator() has something
// to return before one is set.
GridHeaderItemRenderer::GridHeaderItemRenderer()
    : m_defaultSortIndicator(rt::make<rt::ClassFactory>(&GridHeaderItemRendererInnerClass0::staticClass()))
{
    setMinWidth(21);
    setMinHeight(40);
    setStyle(QStringLiteral("textAlign"), rt::Value(QStringLiteral("center")));
}

GridHeaderItemRenderer::~GridHeaderItemRenderer() = default;

void GridHeaderItemRenderer::createChildren()
{
    GridItemRenderer::createChildren();
    m_fill = rt::make<tk::Rect>();
    span(*m_fill);
    m_fillColor = rt::make<tk::SolidColor>(DEFAULT_CHROME_COLOR);
    m_fill->setFill(m_fillColor);
    // Indexes 0 and 1 put the fill and then the outline beneath anything the base class has added;
    // the row is added at the end, above both.
    addElementAt(m_fill, 0);

    m_selectionIndicator = rt::make<tk::Rect>();
    span(*m_selectionIndicator);
    m_selectionStroke = rt::make<tk::SolidColorStroke>(DEFAULT_CHROME_COLOR, 1);
    m_selectionIndicator->setStroke(m_selectionStroke);
    m_selectionIndicator->setVisible(false);
    addElementAt(m_selectionIndicator, 1);

    // The insets take 14 from the width and 10 from the height, so a header at its least size of
    // 21 by 40 leaves the row 7 by 30.
    auto row = rt::make<tk::HGroup>();
    row->setLeft(7);
    row->setRight(7);
    row->setTop(5);
    row->setBottom(5);
    row->setGap(2);
    row->setVerticalAlign(QStringLiteral("middle"));
    m_labelDisplayGroup = rt::make<tk::Group>();
    m_labelDisplayGroup->setPercentWidth(100);
    m_sortIndicatorGroup = rt::make<tk::Group>();
    // Left out of the layout while it is empty, so that the label group gets the full row without
    // the gap of 2.
    m_sortIndicatorGroup->setIncludeInLayout(false);
    row->addElement(m_labelDisplayGroup);
    row->addElement(m_sortIndicatorGroup);
    addElement(row);
    // A header made anew takes its chrome colour at its first redraw.
    m_chromeColorChanged = true;
}

void GridHeaderItemRenderer::setMaxDisplayedLines(int lines)
{
    if (lines == m_maxDisplayedLines)
        return;
    m_maxDisplayedLines = lines;
    // Without a label yet the count is only stored; prepare passes it on when it moves the label
    // into its group.
    if (labelDisplay())
        labelDisplay()->setMaxDisplayedLines(lines);
    invalidateSize();
    invalidateDisplayList();
    if (hasEventListener(MAX_DISPLAYED_LINES_CHANGED))
        dispatchEvent(rt::makeEvent(MAX_DISPLAYED_LINES_CHANGED));
}

rt::Value GridHeaderItemRenderer::sortIndicator() const
{
    // Setting a null or undefined factory therefore brings back the default one.
    return m_sortIndicator.isNullish() ? rt::Value(m_defaultSortIndicator) : m_sortIndicator;
}

void GridHeaderItemRenderer::setSortIndicator(const rt::Value& factory)
{
    // Compares with the stored value, not with what the getter returns, so passing the default
    // factory explicitly still counts as a change.
    if (factory.strictEquals(m_sortIndicator))
        return;
    m_sortIndicator = factory;
    // The next preparation makes the indicator from the new factory.
    dropSortIndicator();
    invalidateDisplayList();
    if (hasEventListener(SORT_INDICATOR_CHANGED))
        dispatchEvent(rt::makeEvent(SORT_INDICATOR_CHANGED));
}

void GridHeaderItemRenderer::dropSortIndicator()
{
    if (!m_sortIndicatorInstance)
        return;
    m_sortIndicatorGroup->setIncludeInLayout(false);
    // The group needs the pointer to find the element, so the removal comes before the reset.
    m_sortIndicatorGroup->removeElement(m_sortIndicatorInstance);
    m_sortIndicatorInstance.reset();
}

void GridHeaderItemRenderer::prepare(bool hasBeenRecycled)
{
    GridItemRenderer::prepare(hasBeenRecycled);
    // The steps below use the groups without testing them, so a header prepared before its
    // children exist makes them here.
    if (!m_labelDisplayGroup)
        createChildren();
    const auto& label = labelDisplay();
    // True for a label that is new or was replaced. The group is emptied first so that an earlier
    // label does not stay beside it; a recycled header whose label is in place skips this.
    if (label && label->parent() != m_labelDisplayGroup.get()) {
        m_labelDisplayGroup->removeAllElements();
        label->setMaxDisplayedLines(m_maxDisplayedLines);
        m_labelDisplayGroup->addElement(label);
    }

    const auto theGrid = grid();
    const auto dataGrid = theGrid ? theGrid->dataGrid() : nullptr;
    // Each link of the chain may be null. Without a header group the indicator and the outline
    // stay as they are.
    const auto headers = dataGrid ? dataGrid->columnHeaderGroup() : nullptr;
    const int index = columnIndex();
    const rt::Value factory = sortIndicator();
    if (headers && !factory.isNullish()) {
        if (headers->isSortIndicatorVisible(index)) {
            if (!m_sortIndicatorInstance) {
                m_sortIndicatorInstance = tk::ComponentFactory::create(factory);
                if (m_sortIndicatorInstance) {
                    m_sortIndicatorGroup->addElement(m_sortIndicatorInstance);
                    // A new indicator has no counter-tint yet, so colorize has to run again even
                    // though the chrome colour is the same.
                    m_chromeColorChanged = true;
                    invalidateDisplayList();
                }
            }
            // Tested again because the factory may have made nothing; the group then stays out of
            // the layout.
            if (m_sortIndicatorInstance) {
                m_sortIndicatorInstance->setVisible(true);
                // Only indicators with this interface are told their column; -1 fills the row's
                // place, as a header belongs to no data row.
                if (auto* element = dynamic_cast<tk::IGridVisualElement*>(m_sortIndicatorInstance.get()))
                    element->prepareGridVisualElement(*theGrid, -1, index);
                m_sortIndicatorGroup->setIncludeInLayout(true);
            }
        } else {
            // The indicator is discarded rather than hidden, so a column sorted again gets a new
            // one.
            dropSortIndicator();
        }
    }
    if (headers)
        m_selectionIndicator->setVisible(headers->highlightSelectedColumn() && headers->selectedColumnIndex() == index);
}

void GridHeaderItemRenderer::styleChanged(const QString& styleProp)
{
    GridItemRenderer::styleChanged(styleProp);
    // An empty name or "styleName" means that many styles may have changed, the chrome colour
    // among them.
    if (styleProp.isEmpty() || styleProp == u"styleName" || styleProp == u"chromeColor") {
        m_chromeColorChanged = true;
        invalidateDisplayList();
    }
}

void GridHeaderItemRenderer::updateDisplayList(double width, double height)
{
    // Colours are settled before the base class does its own part of the redraw.
    if (m_chromeColorChanged)
        colorize();
    GridItemRenderer::updateDisplayList(width, height);
}

void GridHeaderItemRenderer::colorize()
{
    std::uint32_t chrome = tk::StyleManager::getColorName(getStyle(QStringLiteral("chromeColor")));
    // Unset, the chrome colour is the neutral grey the skins are drawn in.
    if (chrome == tk::StyleManager::NOT_A_COLOR)
        chrome = DEFAULT_CHROME_COLOR;
    // A header that was never tinted skips the transforms while the colour is the default. One
    // tinted before must go through even for the default, where the offsets come out as 0 and
    // clear the old tint.
    if (chrome != DEFAULT_CHROME_COLOR || m_colorized) {
        // For 0xFF8040 the offsets are 255 - 204 = 51, 128 - 204 = -76 and 64 - 204 = -140; the
        // label and the indicator then get -51, 76 and 140, which cancel them.
        s_transform = tk::ColorTransform::offsets(int((chrome >> 16) & 0xFF) - DEFAULT_CHROME_CHANNEL,
                                                  int((chrome >> 8) & 0xFF) - DEFAULT_CHROME_CHANNEL,
                                                  int(chrome & 0xFF) - DEFAULT_CHROME_CHANNEL);
        setColorTransform(s_transform);
        // The label and the indicator are tinted back to their own colours.
        s_transform.redOffset = -s_transform.redOffset;
        s_transform.greenOffset = -s_transform.greenOffset;
        s_transform.blueOffset = -s_transform.blueOffset;
        if (labelDisplay())
            labelDisplay()->setColorTransform(s_transform);
        if (m_sortIndicatorInstance)
            m_sortIndicatorInstance->setColorTransform(s_transform);
        // Stays true from the first tint on, so later colour changes, including a return to the
        // default, update the transforms.
        m_colorized = true;
    }
    m_fillColor->setColor(chrome);
    m_selectionStroke->setColor(chrome);
    // Cleared last; until a style change or a new indicator sets it again, redraws skip this
    // method.
    m_chromeColorChanged = false;
}

} // namespace os::ui::skin::flat
