/*
 * Stacks the column headers, a thin line and a scrolled grid over a white background, then
 * registers them as parts. The selection and hover indicators are registered as factories rather
 * than finished pieces, each call making a new rectangle in the colour the host's style has at
 * that time.
 */
#include "tk/skins/DataGridSkin.h"

#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/grids/Grid.h"
#include "tk/grids/GridColumnHeaderGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

namespace tk {

RT_DEFINE_CLASS(DataGridSkin, "tk.skins::DataGridSkin", b)
{
    b.base<Skin>();
}

DataGridSkin::DataGridSkin()
{
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled"))});
}

DataGridSkin::~DataGridSkin() = default;

void DataGridSkin::createChildren()
{
    Skin::createChildren();
    m_background = rt::make<Rect>();
    // The four setters share one signature, so a loop over member pointers pins every edge to
    // zero.
    for (auto edge : {&UIComponent::setLeft, &UIComponent::setRight, &UIComponent::setTop, &UIComponent::setBottom})
        (m_background.get()->*edge)(0);
    m_background->setFill(rt::make<SolidColor>(0xFFFFFF));
    addElement(m_background);

    auto column = rt::make<VGroup>();
    column->setGap(0);
    // Makes the headers, the line and the scroller as wide as the column.
    column->setHorizontalAlign(QStringLiteral("justify"));
    for (auto edge : {&UIComponent::setLeft, &UIComponent::setRight, &UIComponent::setTop, &UIComponent::setBottom})
        (column.get()->*edge)(0);
    m_headers = rt::make<GridColumnHeaderGroup>();
    m_headers->setMinHeight(32);
    auto headerLine = rt::make<Rect>();
    headerLine->setHeight(1);
    headerLine->setFill(rt::make<SolidColor>(0x999999));
    m_grid = rt::make<Grid>();
    m_scroller = rt::make<Scroller>();
    // Zero minimums let the scroller become smaller than the grid inside it, which is what makes
    // scrolling possible.
    m_scroller->setMinWidth(0);
    m_scroller->setMinHeight(0);
    // The scroller takes the height left over by the headers and the line.
    m_scroller->setPercentHeight(100);
    m_scroller->setViewport(m_grid);
    column->addElement(m_headers);
    column->addElement(headerLine);
    column->addElement(m_scroller);
    addElement(column);

    // A row fill of a colour style of the data grid, read when the piece is made.
    // The factories outlive no skin: they hold it weakly.
    const rt::WeakRef<DataGridSkin> self(this);
    const auto rowFill = [self](const QString& style, std::uint32_t fallback) {
        return rt::Function::of([self, style, fallback](const rt::ValueList&) -> rt::Value {
            const auto skin = self.lock();
            // If the skin is gone or has no host, the colour counts as unset and the fallback is
            // used, so a late call still returns a rectangle.
            const SkinnableComponent* host = skin ? skin->hostComponent() : nullptr;
            std::uint32_t color = host ? StyleManager::getColorName(host->getStyle(style)) : StyleManager::NOT_A_COLOR;
            if (color == StyleManager::NOT_A_COLOR)
                color = fallback;
            auto rect = rt::make<Rect>();
            rect->setFill(rt::make<SolidColor>(color));
            return rt::Value(std::static_pointer_cast<rt::Object>(rect));
        });
    };
    registerPart(QStringLiteral("grid"), m_grid);
    registerPart(QStringLiteral("columnHeaderGroup"), m_headers);
    registerPart(QStringLiteral("scroller"), m_scroller);
    // Parts are registered weakly: the skin keeps its factories.
    m_selectionIndicator = rowFill(QStringLiteral("selectionColor"), 0xA8C6EE);
    m_hoverIndicator = rowFill(QStringLiteral("rollOverColor"), 0xCEDBEF);
    registerPart(QStringLiteral("selectionIndicator"), m_selectionIndicator);
    registerPart(QStringLiteral("hoverIndicator"), m_hoverIndicator);
}

void DataGridSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
