/*
 * Builds the bar's look from a border, a background and a scroller around the data group, and
 * restyles it on each display update. The fill and the stroke are made in the constructor and
 * attached to the rectangles in createChildren; afterwards updateDisplayList changes only their
 * colour and alpha. The border's visibility drives the inset of both the background and the
 * scrolled content, so these have to change together.
 */
#include "os/ui/template/flat/ButtonBarSKin.h"

#include "os/ui/template/flat/ButtonBarSKinInnerClass0.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(ButtonBarSKin, "os.ui.template.flat::ButtonBarSKin", b)
{
    b.base<tk::Skin>()
        .property("scroller", &ButtonBarSKin::scroller)
        .property("dataGroup", &ButtonBarSKin::dataGroup)
        .property("dropIndicator", &ButtonBarSKin::dropIndicator);
}

namespace {
// Falls back when the style does not resolve to a colour, so an unset style still gives a usable
// one.
std::uint32_t colorStyle(const tk::UIComponent& c, const QString& name, std::uint32_t fallback)
{
    const std::uint32_t color = tk::StyleManager::getColorName(c.getStyle(name));
    return color == tk::StyleManager::NOT_A_COLOR ? fallback : color;
}

// Tests the type and not the value, so an alpha of 0 is kept and does not turn into the fallback.
double numberStyle(const tk::UIComponent& c, const QString& name, double fallback)
{
    const rt::Value v = c.getStyle(name);
    return v.isNumber() ? v.toNumber() : fallback;
}

// Pins all four edges so the element follows its parent's size: in a parent of 100 by 35, an inset
// of 1 leaves 98 by 33.
void fill(tk::UIComponent& element, double inset)
{
    element.setLeft(inset);
    element.setRight(inset);
    element.setTop(inset);
    element.setBottom(inset);
}
} // namespace

ButtonBarSKin::ButtonBarSKin()
    : m_bgFill(rt::make<tk::SolidColor>(0xFFFFFF)), m_borderStroke(rt::make<tk::SolidColorStroke>())
{
    setMinWidth(112);
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled"))});
    addEventListener(tk::ComponentEvent::INITIALIZE, rt::Listener(this, &ButtonBarSKin::initializeHandler));
}

ButtonBarSKin::~ButtonBarSKin() = default;

// Gives the class and not an instance, so the receiver creates the indicator itself.
rt::Value ButtonBarSKin::dropIndicator() const
{
    return ButtonBarSKinInnerClass0::staticClass().value();
}

void ButtonBarSKin::createChildren()
{
    tk::Skin::createChildren();
    // The order of adding is the drawing order: the background covers the inside of the border,
    // and the scroller with the items lies on top.
    m_border = rt::make<tk::Rect>();
    m_border->setId(QStringLiteral("border"));
    fill(*m_border, 0);
    m_border->setStroke(m_borderStroke);
    addElement(m_border);
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    fill(*m_background, 0);
    m_background->setFill(m_bgFill);
    addElement(m_background);
    m_dataGroup = rt::make<tk::DataGroup>();
    m_dataGroup->setId(QStringLiteral("dataGroup"));
    m_scroller = rt::make<tk::Scroller>();
    m_scroller->setId(QStringLiteral("scroller"));
    fill(*m_scroller, 0);
    m_scroller->setMinWidth(0);
    m_scroller->setMinHeight(0);
    // The data group is not added to the skin directly; it is shown as the scroller's viewport.
    m_scroller->setViewport(m_dataGroup);
    addElement(m_scroller);
    // Registered under the same names as the ids and the class properties; keep them equal.
    registerPart(QStringLiteral("dataGroup"), m_dataGroup);
    registerPart(QStringLiteral("scroller"), m_scroller);
}

void ButtonBarSKin::initializeHandler(const rt::EventPtr& event)
{
    if (event->target().get() != this)
        return;
    // These names match the ids given in createChildren; a part renamed there has to be renamed
    // here too, or it is no longer excluded from colouring.
    setColorizeExclusions({QStringLiteral("scroller"), QStringLiteral("background"), QStringLiteral("border")});
    setUseChromeColor(true);
}

void ButtonBarSKin::updateDisplayList(double width, double height)
{
    // Only an exact true shows the border.
    const rt::Value visible = getStyle(QStringLiteral("borderVisible"));
    const bool border = visible.isBoolean() && visible.toBoolean();
    // With the border shown, the background draws back by 1 on each side so that it does not cover
    // the line.
    const double inset = border ? 1 : 0;
    m_border->setVisible(border);
    fill(*m_background, inset);
    const QString minInset = QStringLiteral("minViewportInset");
    // Written only on a difference, so repeated display updates with the same border setting do
    // not set the style again.
    if (m_scroller->getStyle(minInset).toNumber() != inset)
        m_scroller->setStyle(minInset, inset);
    m_borderStroke->setColor(colorStyle(*this, QStringLiteral("borderColor"), 0x000000));
    m_borderStroke->setAlpha(numberStyle(*this, QStringLiteral("borderAlpha"), 1));
    m_bgFill->setColor(colorStyle(*this, QStringLiteral("contentBackgroundColor"), 0xFFFFFF));
    m_bgFill->setAlpha(numberStyle(*this, QStringLiteral("contentBackgroundAlpha"), 1));
    // Comes last so that the base works with the insets and colours set above.
    tk::Skin::updateDisplayList(width, height);
}

void ButtonBarSKin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // Dims the whole skin, items included; any state other than "disabled" restores full opacity.
    setAlpha(newState == QLatin1String("disabled") ? 0.5 : 1);
}

} // namespace os::ui::template_::flat
