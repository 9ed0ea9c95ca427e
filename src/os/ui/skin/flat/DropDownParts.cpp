/*
 * Makes the drop-down of a skin when it opens and drops it when it closes. open builds the parts,
 * registers them with the skin, applies the styles and shows the pop-up; close undoes this in
 * turn. m_popUp tells the two conditions apart: while it is null the other parts are null too, and
 * update and close return at once. The owning skin calls update at its redraws to carry its border
 * and shadow styles over.
 */
#include "os/ui/skin/flat/DropDownParts.h"

#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/popups/PopUpAnchor.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/skins/Skin.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin::flat {

namespace {
void inset(tk::UIComponent& element, double by)
{
    element.setLeft(by);
    element.setRight(by);
    element.setTop(by);
    element.setBottom(by);
}
} // namespace

// Only hides the pop-up and does not call the skin: this object is a member of the skin, which is
// itself being destroyed by then.
DropDownParts::~DropDownParts()
{
    if (m_popUp)
        m_popUp->setDisplayPopUp(false);
}

void DropDownParts::open()
{
    // A second call keeps the parts already shown.
    if (m_popUp)
        return;
    m_dropDown = rt::make<tk::Group>();
    m_dropDown->setId(QStringLiteral("dropDown"));
    m_dropDown->setMaxHeight(MAX_HEIGHT);

    m_dropShadow = rt::make<tk::RectangularDropShadow>();
    m_dropShadow->setId(QStringLiteral("dropShadow"));
    inset(*m_dropShadow, 0);
    m_dropShadow->setDistance(2);
    m_dropShadow->setAngle(90);
    m_dropShadow->setColor(0x000000);
    m_dropShadow->setShadowAlpha(0.25);
    m_dropShadow->setBlurX(6);
    m_dropShadow->setBlurY(6);
    // Hidden until update finds "dropShadowVisible" set to true.
    m_dropShadow->setVisible(false);

    m_border = rt::make<tk::Rect>();
    m_border->setId(QStringLiteral("border"));
    inset(*m_border, 0);
    m_borderStroke = rt::make<tk::SolidColorStroke>(0xCCCCCC, 1);
    m_border->setStroke(m_borderStroke);

    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    inset(*m_background, 1);
    m_background->setFill(rt::make<tk::SolidColor>(0xFFFFFF));

    m_dataGroup = rt::make<tk::DataGroup>();
    m_dataGroup->setId(QStringLiteral("dataGroup"));
    auto rows = rt::make<tk::VerticalLayout>();
    rows->setGap(0);
    rows->setHorizontalAlign(QStringLiteral("contentJustify"));
    m_dataGroup->setLayout(rows);
    m_scroller = rt::make<tk::Scroller>();
    m_scroller->setId(QStringLiteral("scroller"));
    inset(*m_scroller, 0);
    // Lets the scroller shrink below its rows, so that a long list scrolls within MAX_HEIGHT.
    m_scroller->setMinHeight(0);
    m_scroller->setViewport(m_dataGroup);

    // Added from back to front: shadow, outline, background, then the rows.
    m_dropDown->addElement(m_dropShadow);
    m_dropDown->addElement(m_border);
    m_dropDown->addElement(m_background);
    m_dropDown->addElement(m_scroller);

    m_popUp = rt::make<tk::PopUpAnchor>();
    m_popUp->setId(QStringLiteral("popUp"));
    // The anchor covers the whole skin, so "below" and the matched width are taken from the
    // control's full size.
    inset(*m_popUp, 0);
    m_popUp->setPopUpPosition(QStringLiteral("below"));
    m_popUp->setPopUpWidthMatchesAnchorWidth(true);
    m_popUp->setPopUp(m_dropDown);

    // Registered as well as found by id: the drop-down shows away from the skin.
    m_skin->registerPart(QStringLiteral("popUp"), m_popUp);
    m_skin->registerPart(QStringLiteral("dropDown"), m_dropDown);
    m_skin->registerPart(QStringLiteral("dropShadow"), m_dropShadow);
    m_skin->registerPart(QStringLiteral("border"), m_border);
    m_skin->registerPart(QStringLiteral("borderStroke"), m_borderStroke);
    m_skin->registerPart(QStringLiteral("background"), m_background);
    m_skin->registerPart(QStringLiteral("scroller"), m_scroller);
    m_skin->registerPart(QStringLiteral("dataGroup"), m_dataGroup);
    // At index 0 the anchor lies beneath the skin's other children.
    m_skin->addElementAt(m_popUp, 0);
    // Comes after m_popUp is set, as update would return without it, and before the pop-up shows,
    // so that it first appears in the current styles.
    update();
    m_popUp->setDisplayPopUp(true);
    // Told last, when every part is registered and can be found.
    m_skin->stateItemCreated(m_popUp);
}

void DropDownParts::close()
{
    if (!m_popUp)
        return;
    // Hidden first, while the anchor is still in the skin and the parts still exist.
    m_popUp->setDisplayPopUp(false);
    // The host lets go of the parts in the anchor and in the drop-down it showed.
    m_skin->stateItemDestroyed(m_popUp);
    m_skin->stateItemDestroyed(m_dropDown);
    m_skin->removeElement(m_popUp);
    // From here on open builds a fresh set of parts.
    m_popUp.reset();
    m_dropDown.reset();
    m_dropShadow.reset();
    m_border.reset();
    m_borderStroke.reset();
    m_background.reset();
    m_scroller.reset();
    m_dataGroup.reset();
}

// Null while the drop-down is closed.
std::shared_ptr<tk::SolidColor> DropDownParts::bgFill() const
{
    return m_background ? std::dynamic_pointer_cast<tk::SolidColor>(m_background->fill()) : nullptr;
}

void DropDownParts::update()
{
    if (!m_popUp)
        return;
    const rt::Value borderVisible = m_skin->getStyle(QStringLiteral("borderVisible"));
    // Only an explicit false hides the outline; an unset style shows it, the reverse of
    // DataGridSkin.
    const bool shown = !(borderVisible.isBoolean() && !borderVisible.toBoolean());
    const double edge = shown ? 1 : 0;
    m_border->setVisible(shown);
    // The background starts inside the outline while that is shown and fills the whole drop-down
    // otherwise.
    inset(*m_background, edge);
    m_scroller->setStyle(QStringLiteral("minViewportInset"), rt::Value(edge));

    const rt::Value shadow = m_skin->getStyle(QStringLiteral("dropShadowVisible"));
    m_dropShadow->setVisible(shadow.isBoolean() && shadow.toBoolean());

    const std::uint32_t color = tk::StyleManager::getColorName(m_skin->getStyle(QStringLiteral("borderColor")));
    // A style that names no colour keeps the stroke's present one, which is 0xCCCCCC after each
    // opening.
    if (color != tk::StyleManager::NOT_A_COLOR)
        m_borderStroke->setColor(color);
    const rt::Value alpha = m_skin->getStyle(QStringLiteral("borderAlpha"));
    if (alpha.isNumber())
        m_borderStroke->setAlpha(alpha.toNumber());
}

} // namespace os::ui::skin::flat
