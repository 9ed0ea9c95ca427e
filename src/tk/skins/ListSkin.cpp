/*
 * Stacks a background rectangle and a scroller whose viewport is the data group. Styles reach the
 * screen by two routes: styleChanged moves the scroller's edges when the border comes or goes,
 * while updateDisplayList reads colours, alphas and the border again on every pass. Both read
 * "borderVisible", so inset and stroke have to stay in step.
 */
#include "tk/skins/ListSkin.h"

#include "rt/core/Class.h"
#include "tk/lists/DataGroup.h"
#include "tk/primitives/Rect.h"
#include "tk/lists/Scroller.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"
#include "tk/layouts/VerticalLayout.h"

namespace tk {

RT_DEFINE_CLASS(ListSkin, "tk.skins::ListSkin", b)
{
    b.base<Skin>().property("scroller", &ListSkin::scroller).property("dataGroup", &ListSkin::dataGroup);
}

namespace {
// The fallback covers both an unset style and a value that is not a colour.
std::uint32_t colorStyle(const UIComponent& c, const QString& name, std::uint32_t fallback)
{
    const std::uint32_t color = StyleManager::getColorName(c.getStyle(name));
    return color == StyleManager::NOT_A_COLOR ? fallback : color;
}

// Only a value that is not a number gives the fallback. An alpha of 0 is a number, so it is kept
// and makes the fill fully transparent.
double numberStyle(const UIComponent& c, const QString& name, double fallback)
{
    const rt::Value v = c.getStyle(name);
    return v.isNumber() ? v.toNumber() : fallback;
}
} // namespace

ListSkin::ListSkin()
{
    setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled"))});
}

ListSkin::~ListSkin() = default;

void ListSkin::createChildren()
{
    Skin::createChildren();
    m_background = rt::make<Rect>();
    m_background->setLeft(0);
    m_background->setRight(0);
    m_background->setTop(0);
    m_background->setBottom(0);
    m_background->setFill(rt::make<SolidColor>(0xFFFFFF));
    addElement(m_background);

    m_dataGroup = rt::make<DataGroup>();
    m_dataGroup->setId(QStringLiteral("dataGroup"));
    auto rows = rt::make<VerticalLayout>();
    rows->setGap(0);
    rows->setHorizontalAlign(QStringLiteral("contentJustify"));
    rows->setUseVirtualLayout(true);
    m_dataGroup->setLayout(rows);

    m_scroller = rt::make<Scroller>();
    m_scroller->setId(QStringLiteral("scroller"));
    m_scroller->setMinWidth(0);
    m_scroller->setMinHeight(0);
    m_scroller->setViewport(m_dataGroup);
    addElement(m_scroller);
    // The data group is the scroller's viewport and not a direct child of the skin; both are
    // registered by name.
    registerPart(QStringLiteral("dataGroup"), m_dataGroup);
    registerPart(QStringLiteral("scroller"), m_scroller);
    // Calls the handler by hand to set the first insets, since earlier style changes returned
    // early for want of a scroller. It must come after the scroller is made.
    styleChanged(QStringLiteral("borderVisible"));
}

void ListSkin::styleChanged(const QString& styleProp)
{
    Skin::styleChanged(styleProp);
    // An empty name counts as a change that may include the border, so the insets are worked out
    // again for it too.
    if (!m_scroller || !(styleProp.isEmpty() || styleProp == QStringLiteral("borderVisible")))
        return;
    const double inset = getStyle(QStringLiteral("borderVisible")).toBoolean() ? 1 : 0;
    m_scroller->setLeft(inset);
    m_scroller->setRight(inset);
    m_scroller->setTop(inset);
    m_scroller->setBottom(inset);
    invalidateDisplayList();
}

void ListSkin::updateDisplayList(double width, double height)
{
    // Needs the background made in createChildren. Subclasses can reach that rectangle, and a fill
    // that is not a solid colour is left as it is.
    if (auto fill = std::dynamic_pointer_cast<SolidColor>(m_background->fill())) {
        fill->setColor(colorStyle(*this, QStringLiteral("contentBackgroundColor"), 0xFFFFFF));
        fill->setAlpha(numberStyle(*this, QStringLiteral("contentBackgroundAlpha"), 1));
    }
    if (getStyle(QStringLiteral("borderVisible")).toBoolean()) {
        auto border = std::dynamic_pointer_cast<SolidColorStroke>(m_background->stroke());
        // The stroke is made on the first pass with a border and reused after that; a stroke of
        // another kind is replaced.
        if (!border) {
            border = rt::make<SolidColorStroke>();
            m_background->setStroke(border);
        }
        border->setColor(colorStyle(*this, QStringLiteral("borderColor"), 0x696969));
        border->setAlpha(numberStyle(*this, QStringLiteral("borderAlpha"), 1));
    } else if (m_background->stroke()) {
        // Dropped entirely, so the next time the border shows a new stroke is made.
        m_background->setStroke(nullptr);
    }
    Skin::updateDisplayList(width, height);
}

void ListSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace tk
