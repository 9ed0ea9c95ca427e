/*
 * Lays out a combo box as a text input with an open button and a drawn arrow at its right, and
 * ties the drop-down to the "open" state. Style changes are only flagged in styleChanged;
 * commitProperties later copies the paddings to the text input. stateChanged drives the opacity,
 * the input and the drop-down, and each display pass updates the drop-down before the base class
 * lays out the skin.
 */
#include "os/ui/skin/flat/ComboBoxSkin.h"

#include "os/ui/control/Button.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Path.h"
#include "tk/states/State.h"

#include <cmath>

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(ComboBoxSkin, "os.ui.skin.flat::ComboBoxSkin", b)
{
    b.base<tk::Skin>()
        .property("openButton", &ComboBoxSkin::openButton)
        .property("textInput", &ComboBoxSkin::textInput);
}

namespace {
const QString OPEN = QStringLiteral("open");
const QString DISABLED = QStringLiteral("disabled");
} // namespace

ComboBoxSkin::ComboBoxSkin()
{
    setStates(
        {rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(OPEN), rt::make<tk::State>(DISABLED)});
    setContentFills({QStringLiteral("background")});
}

ComboBoxSkin::~ComboBoxSkin() = default;

void ComboBoxSkin::createChildren()
{
    tk::Skin::createChildren();
    m_openButton = rt::make<control::Button>();
    m_openButton->setId(QStringLiteral("openButton"));
    m_openButton->setRight(0);
    m_openButton->setTop(0);
    m_openButton->setBottom(0);
    // The button's width equals the text input's right inset, so the two sit side by side without
    // overlapping.
    m_openButton->setWidth(ARROW_ROOM);
    addElement(m_openButton);

    m_textInput = rt::make<tk::TextInput>();
    m_textInput->setId(QStringLiteral("textInput"));
    m_textInput->setLeft(0);
    m_textInput->setRight(ARROW_ROOM);
    m_textInput->setTop(0);
    m_textInput->setBottom(0);
    // stateChanged skips the input while it does not exist, so a skin already disabled by now has
    // to pass that on here.
    m_textInput->setEnabled(currentState() != DISABLED);
    addElement(m_textInput);

    m_arrow = rt::make<tk::Path>();
    // A triangle 10 wide and 6 high with its tip at the bottom. Set 9 from the right edge, it
    // spans 9 to 19 from that edge.
    m_arrow->setData(QStringLiteral("M 0 0 L 10 0 L 5 6 Z"));
    m_arrow->setFill(rt::make<tk::SolidColor>(0x777777));
    m_arrow->setRight(9);
    m_arrow->setVerticalCenter(0);
    // The arrow lies over the open button, so it must let clicks through to it.
    m_arrow->setMouseEnabled(false);
    addElement(m_arrow);
    registerPart(QStringLiteral("openButton"), m_openButton);
    registerPart(QStringLiteral("textInput"), m_textInput);
    // Paddings set before the text input existed have not reached it yet, so a full copy is
    // requested.
    m_paddingChanged = true;
    invalidateProperties();
}

void ComboBoxSkin::styleChanged(const QString& styleProp)
{
    tk::Skin::styleChanged(styleProp);
    // An empty name or "styleName" stands for a change that may affect any style, so both flags
    // are raised.
    const bool all = styleProp.isEmpty() || styleProp == u"styleName";
    if (all || styleProp.startsWith(u"padding")) {
        m_paddingChanged = true;
        invalidateProperties();
    }
    // Noted, but the corner radius reaches none of the parts.
    if (all || styleProp == u"cornerRadius") {
        m_cornerRadiusChanged = true;
        invalidateProperties();
    }
}

void ComboBoxSkin::commitProperties()
{
    tk::Skin::commitProperties();
    // While there is no text input the flag stays set, and the paddings are copied on a later
    // pass.
    if (m_paddingChanged && m_textInput) {
        for (const QString& name : {QStringLiteral("paddingLeft"), QStringLiteral("paddingTop"),
                                    QStringLiteral("paddingRight"), QStringLiteral("paddingBottom")}) {
            const rt::Value value = getStyle(name);
            const double mine = value.isNumber() ? value.toNumber() : std::nan("");
            // With 5 here and 3 on the input, 5 is copied over; with 5 on both the input is left
            // alone, which avoids a needless style change.
            const rt::Value its = m_textInput->getStyle(name);
            // Unset on either side never compares equal, so it is always
            // passed on; an unset padding as the text input's own cleared.
            if (its.isNumber() && its.toNumber() == mine)
                continue;
            if (value.isNumber())
                m_textInput->setStyle(name, value);
            else
                m_textInput->clearStyle(name);
        }
        m_paddingChanged = false;
    }
    m_cornerRadiusChanged = false;
}

void ComboBoxSkin::measure()
{
    tk::Skin::measure();
    // The default width is a floor for the measured width only; an explicit width set on the host
    // is not limited here.
    setMeasuredWidth(std::max(measuredWidth(), DEFAULT_WIDTH));
}

void ComboBoxSkin::updateDisplayList(double width, double height)
{
    m_dropDown.update();
    tk::Skin::updateDisplayList(width, height);
}

void ComboBoxSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == DISABLED ? 0.5 : 1);
    if (m_textInput)
        m_textInput->setEnabled(newState != DISABLED);
    // Every state other than "open" closes the drop-down, so disabling an open combo box closes it
    // too.
    if (newState == OPEN)
        m_dropDown.open();
    else
        m_dropDown.close();
}

} // namespace os::ui::skin::flat
