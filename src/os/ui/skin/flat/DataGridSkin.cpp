/*
 * Builds the data grid's skin once, in createChildren: a background, a column of headers, line and
 * scrolled rows, and an outline on top. It then registers parts and factories under the names the
 * data grid looks them up by. updateDisplayList runs at every redraw and copies the border and
 * header styles onto the parts already made, so a style change needs no rebuilding. stateChanged
 * only alters the opacity.
 */
#include "os/ui/skin/flat/DataGridSkin.h"

#include "os/ui/skin/flat/DataGridSkinInnerClass0.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass10.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass11.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass12.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass3.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass4.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass5.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass6.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass7.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass8.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass9.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkin, "os.ui.skin.flat::DataGridSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
// Pins all four edges at one distance from the parent, so the element stretches with it. A later
// call replaces the earlier distances, which updateDisplayList relies on to move the background.
void inset(tk::UIComponent& element, double by)
{
    element.setLeft(by);
    element.setRight(by);
    element.setTop(by);
    element.setBottom(by);
}
} // namespace

DataGridSkin::DataGridSkin()
{
    setMinWidth(MIN_WIDTH);
    setMinHeight(MIN_HEIGHT);
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled"))});
    // These names, here and in the exclusions below, must match the ids given in createChildren.
    setContentFills({QStringLiteral("background")});
    setUseChromeColor(true);
    setColorizeExclusions(
        {QStringLiteral("scroller"), QStringLiteral("background"), QStringLiteral("columnHeaderGroup")});
}

DataGridSkin::~DataGridSkin() = default;

void DataGridSkin::createChildren()
{
    tk::Skin::createChildren();
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    inset(*m_background, 0);
    m_background->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    // Added first, so it lies beneath the rows and the outline.
    addElement(m_background);

    auto column = rt::make<tk::VGroup>();
    column->setGap(0);
    // Headers, line and scroller each get the column's full width.
    column->setHorizontalAlign(QStringLiteral("justify"));
    inset(*column, 0);
    m_headers = rt::make<tk::GridColumnHeaderGroup>();
    m_headers->setId(QStringLiteral("columnHeaderGroup"));
    m_headerSeparator = rt::make<tk::Line>();
    m_headerSeparator->setId(QStringLiteral("headerSeparator"));
    m_headerSeparator->setStroke(rt::make<tk::SolidColorStroke>(0xDDDDDD, 1));
    m_grid = rt::make<tk::Grid>();
    m_grid->setId(QStringLiteral("grid"));
    m_grid->setGridView(rt::Value(rt::make<rt::ClassFactory>(&DataGridSkinInnerClass12::staticClass())));
    m_scroller = rt::make<tk::Scroller>();
    m_scroller->setId(QStringLiteral("scroller"));
    // Zero minimums let the scroller shrink below the size of its rows, and the 100 percent gives
    // it the height left under the headers and the line.
    m_scroller->setMinWidth(0);
    m_scroller->setMinHeight(0);
    m_scroller->setPercentHeight(100);
    m_scroller->setViewport(m_grid);
    column->addElement(m_headers);
    column->addElement(m_headerSeparator);
    column->addElement(m_scroller);
    addElement(column);

    m_border = rt::make<tk::Rect>();
    m_border->setId(QStringLiteral("border"));
    inset(*m_border, 0);
    m_borderStroke = rt::make<tk::SolidColorStroke>(0xCCCCCC, 1);
    m_border->setStroke(m_borderStroke);
    // The outline is added last and covers the whole skin, so it must let the mouse through to the
    // rows and headers.
    m_border->setMouseEnabled(false);
    addElement(m_border);

    registerPart(QStringLiteral("grid"), m_grid);
    registerPart(QStringLiteral("columnHeaderGroup"), m_headers);
    registerPart(QStringLiteral("scroller"), m_scroller);
    // The stroke is no element of the skin and has no id here, so it is registered by name.
    registerPart(QStringLiteral("borderStroke"), m_borderStroke);
    // "caretIndicator" and "columnSeparator" are left out: the body draws
    // no caret and no lines between its columns (the headers keep theirs).
    const std::pair<const char*, const rt::Class*> factories[] = {
        {"alternatingRowColorsBackground", &DataGridSkinInnerClass0::staticClass()},
        {"dropIndicator", &DataGridSkinInnerClass3::staticClass()},
        {"headerColumnSeparator", &DataGridSkinInnerClass4::staticClass()},
        {"headerRenderer", &DataGridSkinInnerClass5::staticClass()},
        {"hoverIndicator", &DataGridSkinInnerClass6::staticClass()},
        {"lockedColumnsSeparator", &DataGridSkinInnerClass7::staticClass()},
        {"lockedRowsSeparator", &DataGridSkinInnerClass8::staticClass()},
        {"rowSeparator", &DataGridSkinInnerClass9::staticClass()},
        {"selectionIndicator", &DataGridSkinInnerClass10::staticClass()},
        {"editorIndicator", &DataGridSkinInnerClass11::staticClass()},
    };
    for (const auto& [name, generator] : factories) {
        auto factory = rt::make<rt::ClassFactory>(generator);
        // Without this reference the factory would be gone at the end of the loop pass, as the
        // local pointer would be its only owner.
        m_factories.push_back(factory);
        registerPart(QString::fromLatin1(name), factory);
    }
}

// Null until createChildren has run, and also when the background's fill is not a solid colour.
std::shared_ptr<tk::SolidColor> DataGridSkin::bgFill() const
{
    return m_background ? std::dynamic_pointer_cast<tk::SolidColor>(m_background->fill()) : nullptr;
}

void DataGridSkin::updateDisplayList(double width, double height)
{
    if (m_border) {
        // Only an explicit true shows the outline.
        const rt::Value borderVisible = getStyle(QStringLiteral("borderVisible"));
        // An unset style or a value of another type counts as hidden.
        const bool shown = borderVisible.isBoolean() && borderVisible.toBoolean();
        const double edge = shown ? 1 : 0;
        m_border->setVisible(shown);
        // Makes room for the outline: at a width of 200 the background runs from 1 to 199 while it
        // is shown and from 0 to 200 while it is hidden.
        inset(*m_background, edge);
        m_scroller->setStyle(QStringLiteral("minViewportInset"), rt::Value(edge));

        const std::uint32_t color = tk::StyleManager::getColorName(getStyle(QStringLiteral("borderColor")));
        // A style that names no colour leaves the stroke as it was, at first 0xCCCCCC. The alpha
        // below is kept in the same way when its style is no number.
        if (color != tk::StyleManager::NOT_A_COLOR)
            m_borderStroke->setColor(color);
        const rt::Value alpha = getStyle(QStringLiteral("borderAlpha"));
        if (alpha.isNumber())
            m_borderStroke->setAlpha(alpha.toNumber());
    }

    const std::uint32_t headerColor = tk::StyleManager::getColorName(getStyle(QStringLiteral("headerColor")));
    if (headerColor != tk::StyleManager::NOT_A_COLOR) {
        const auto* host = dynamic_cast<tk::DataGrid*>(hostComponent());
        const auto headers = host ? host->columnHeaderGroup() : nullptr;
        // A missing host or header group gives a null headers, which is tested first, so host is
        // not touched then. A column whose header renderer is null is passed over.
        for (int i = 0; headers && i < host->columnCount(); ++i) {
            const tk::UIComponentPtr header = headers->getHeaderRendererAt(i);
            // Set again only where it differs: each setting asks the header
            // to measure and redraw, and this runs at every redraw.
            if (header &&
                tk::StyleManager::getColorName(header->getStyle(QStringLiteral("chromeColor"))) != headerColor)
                header->setStyle(QStringLiteral("chromeColor"), rt::Value(headerColor));
        }
    }
    // The base runs last, so that it works with the edges and colours set above.
    tk::Skin::updateDisplayList(width, height);
}

void DataGridSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // Leaving "disabled" for whatever other state brings back full opacity.
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::skin::flat
