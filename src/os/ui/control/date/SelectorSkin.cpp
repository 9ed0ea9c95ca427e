/*
 * Builds the modal selector panel and keeps it centred. createChildren() makes the backdrop first,
 * then the chrome with its card and column, and last the states and fades that refer to the
 * chrome. The subclass's columns() and glyph() are read once during that build, so later changes
 * in their answers have no effect on the panel. updateDisplayList() then places backdrop and
 * chrome for each new size.
 */
#include "os/ui/control/date/SelectorSkin.h"

#include "os/ui/control/Icon.h"
#include "os/ui/control/VerticalStepper.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/Button.h"
#include "tk/effects/Fade.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"
#include "tk/text/Fonts.h"

#include <utility>

namespace os::ui::control::date {

RT_DEFINE_CLASS(SelectorSkin, "os.ui.control.date::SelectorSkin", b)
{
    // The class has pure virtual methods and cannot be instantiated, hence no factory.
    b.base<tk::Skin>().noFactory().property("chrome", &SelectorSkin::chrome);
}

namespace {
constexpr std::uint32_t BACKDROP = 0x000000;
constexpr double BACKDROP_ALPHA = 0.4;
constexpr std::uint32_t PANEL = 0xFFFFFF;
constexpr double STEPPER_WIDTH = 64;
constexpr double FADE_DURATION = 200;
} // namespace

SelectorSkin::SelectorSkin() = default;
SelectorSkin::~SelectorSkin() = default;

// Searches in column order, so with duplicate ids the leftmost stepper wins.
std::shared_ptr<VerticalStepper> SelectorSkin::stepper(const QString& id) const
{
    for (const auto& one : m_steppers)
        if (one->id() == id)
            return one;
    return nullptr;
}

// Also fills m_steppers, which stepper() searches. An override that neither calls this nor adds to
// that private list leaves stepper() returning null for each id.
tk::IVisualElementPtr SelectorSkin::createBody()
{
    auto steppers = rt::make<tk::HGroup>();
    steppers->setGap(8);
    for (const Column& spec : columns()) {
        auto made = rt::make<VerticalStepper>();
        made->setId(spec.id);
        made->setSuffix(spec.suffix);
        made->setWidth(STEPPER_WIDTH);
        steppers->addElement(made);
        m_steppers.push_back(made);
    }
    return steppers;
}

void SelectorSkin::createChildren()
{
    tk::Skin::createChildren();
    m_bgFill = rt::make<tk::SolidColor>(BACKDROP, BACKDROP_ALPHA);
    m_background = rt::make<tk::Rect>();
    m_background->setFill(m_bgFill);
    // Added before the chrome so that the backdrop lies beneath the panel.
    addElement(m_background);

    // The panel: a white card under a column of the glyph, the steppers and the buttons.
    m_chrome = rt::make<tk::Group>();
    auto card = rt::make<tk::Rect>();
    card->setFill(rt::make<tk::SolidColor>(PANEL));
    card->setRadiusX(6);
    // The card takes its size from the chrome, and it is added before the column so that it is
    // painted behind it.
    card->setPercentWidth(100);
    card->setPercentHeight(100);
    m_chrome->addElement(card);
    auto column = rt::make<tk::VGroup>();
    column->setGap(10);
    column->setPaddings(16, 16, 16, 16);
    column->setHorizontalAlign(QStringLiteral("center"));
    m_chrome->addElement(column);

    m_icon = rt::make<Icon>();
    m_icon->setFontFamily(tk::Fonts::ICON_FAMILY);
    m_icon->setFontSize(24);
    m_icon->setText(glyph());
    m_icon->setStyle(QStringLiteral("color"), 0x666666);
    column->addElement(m_icon);

    // A virtual call, which works here because the object is fully constructed; from the
    // constructor the subclass's columns() could not be reached.
    column->addElement(createBody());

    auto buttons = rt::make<tk::HGroup>();
    buttons->setGap(12);
    const auto button = [&](const QString& id, const QString& label) {
        auto made = rt::make<tk::Button>();
        made->setId(id);
        made->setLabel(label);
        buttons->addElement(made);
        return made;
    };
    m_okButton = button(QStringLiteral("_okButton"), OK_LABEL);
    m_cancelButton = button(QStringLiteral("_cancelButton"), CANCEL_LABEL);
    column->addElement(buttons);
    addElement(m_chrome);

    // Called once per closed state, so that the two states do not share an override object. It
    // captures m_chrome by way of this, so the chrome must exist by now.
    const auto hideChrome = [this] {
        return std::vector<tk::IOverridePtr>{
            rt::make<tk::SetProperty>(tk::OverrideTarget(m_chrome), QStringLiteral("visible"), rt::Value(false))};
    };
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled")),
               rt::make<tk::State>(QStringLiteral("closed"), hideChrome(), QStringList{CLOSED_GROUP}),
               rt::make<tk::State>(QStringLiteral("disabledAndClosed"), hideChrome(), QStringList{CLOSED_GROUP})});
    // The panel fades in on opening and out on closing.
    std::vector<tk::TransitionPtr> fades;
    // Only these four passages fade. Others, such as "normal" to "disabled" or "normal" to
    // "disabledAndClosed", have no transition here.
    for (const auto& [from, to] : {std::pair{"closed", "normal"}, std::pair{"disabledAndClosed", "disabled"},
                                   std::pair{"normal", "closed"}, std::pair{"disabled", "disabledAndClosed"}}) {
        auto fade = rt::make<tk::Fade>(m_chrome);
        fade->setDuration(FADE_DURATION);
        fades.push_back(rt::make<tk::Transition>(QString::fromLatin1(from), QString::fromLatin1(to), fade));
    }
    setTransitions(std::move(fades));
}

void SelectorSkin::updateDisplayList(double width, double height)
{
    tk::Skin::updateDisplayList(width, height);
    m_background->setLayoutBoundsSize(width, height);
    m_background->setLayoutBoundsPosition(0, 0);
    const double panelWidth = m_chrome->getPreferredBoundsWidth();
    const double panelHeight = m_chrome->getPreferredBoundsHeight();
    m_chrome->setLayoutBoundsSize(panelWidth, panelHeight);
    // Rounding keeps the panel on whole coordinates: a width of 801 with a panel of 300 gives
    // 250.5, so x is 251. A panel wider than the skin gets a negative x and overhangs both sides.
    m_chrome->setLayoutBoundsPosition(std::round((width - panelWidth) / 2), std::round((height - panelHeight) / 2));
}

} // namespace os::ui::control::date
