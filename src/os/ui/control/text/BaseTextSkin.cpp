/*
 * Provides the shared life cycle of the text field skins: making the parts, following the skin
 * state, passing styles on and redrawing. createChildren asks the subclass for the displays
 * through virtual hooks, each of which may return null, so later code checks the parts first. A
 * padding change is only flagged in styleChanged and carried out in commitProperties. On mobile
 * profiles a state change also sets the opacity and makes or drops the prompt, and each redraw
 * runs the skin helper before the subclass places its displays.
 */
#include "os/ui/control/text/BaseTextSkin.h"

#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"
#include "tk/text/StyleableTextField.h"

namespace os::ui::control::text {

RT_DEFINE_CLASS(BaseTextSkin, "os.ui.control.text::BaseTextSkin", b)
{
    b.base<tk::Skin>()
        .property("background", &BaseTextSkin::background)
        .property("textDisplay", &BaseTextSkin::textDisplay)
        .property("promptDisplay", &BaseTextSkin::promptDisplay);
}

// The group lets a skin address both disabled states by one name instead of listing them.
std::vector<tk::StatePtr> BaseTextSkin::textStates()
{
    const auto state = [](const QString& name, bool disabled) {
        auto s = rt::make<tk::State>(name);
        if (disabled)
            s->setStateGroups({QStringLiteral("disabledStates")});
        return s;
    };
    return {state(QStringLiteral("normal"), false), state(QStringLiteral("disabled"), true),
            state(QStringLiteral("normalWithPrompt"), false), state(QStringLiteral("disabledWithPrompt"), true)};
}

std::shared_ptr<tk::StyleableTextField> BaseTextSkin::newTextField()
{
    // The cast also gives null when the object made is not a StyleableTextField, so callers have
    // to check the result.
    return std::dynamic_pointer_cast<tk::StyleableTextField>(
        kernel::util::ObjectUtils::newInstance(QStringLiteral("tk.text::StyleableTextField")));
}

std::shared_ptr<tk::Label> BaseTextSkin::newPromptLabel()
{
    auto label =
        std::dynamic_pointer_cast<tk::Label>(kernel::util::ObjectUtils::newInstance(QStringLiteral("tk.text::Label")));
    if (!label)
        return nullptr;
    label->setId(QStringLiteral("promptDisplay"));
    label->setMaxDisplayedLines(10);
    // With the mouse off for the label and its children, a click on the prompt goes to the field
    // beneath it.
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    label->setIncludeInLayout(false);
    label->setStyle(QStringLiteral("verticalAlign"), rt::Value(QStringLiteral("middle")));
    return label;
}

namespace {
const QString PADDINGS[] = {QStringLiteral("paddingLeft"), QStringLiteral("paddingTop"), QStringLiteral("paddingRight"),
                            QStringLiteral("paddingBottom")};
} // namespace

BaseTextSkin::BaseTextSkin()
{
    setBlendMode(QStringLiteral("normal"));
    // Tinted by the chrome colour, but the text and what it sits on keep their colours.
    setUseChromeColor(true);
    setColorizeExclusions(
        {QStringLiteral("background"), QStringLiteral("textDisplay"), QStringLiteral("promptDisplay")});
    // On other profiles both defaults stay 0.
    if (isMobileProfile()) {
        const double dpi = util::DpiUtil::applicationDPI();
        measuredDefaultWidth = defaultWidthFor(dpi);
        measuredDefaultHeight = defaultHeightFor(dpi);
    }
}

BaseTextSkin::~BaseTextSkin() = default;

bool BaseTextSkin::isMobileProfile()
{
    const auto controller = mvc::ApplicationController::getInstance();
    // Without a controller the profile counts as not mobile.
    return controller && controller->isMobile();
}

// Densities are matched exactly, not by range: 200 does not round to 240's width of 352 but gets
// the fallback of 240.
double BaseTextSkin::defaultWidthFor(double dpi)
{
    if (dpi == 640)
        return 960;
    if (dpi == 480)
        return 704;
    if (dpi == 320)
        return 480;
    if (dpi == 240)
        return 352;
    if (dpi == 120)
        return 176;
    return 240;
}

// From 320 to 640 the width doubles, 480 to 960, but the height goes from 56 to 160, so one cannot
// be worked out from the other.
double BaseTextSkin::defaultHeightFor(double dpi)
{
    // The heights do not follow the widths' scale.
    if (dpi == 640)
        return 160;
    if (dpi == 480)
        return 80;
    if (dpi == 320)
        return 56;
    if (dpi == 240)
        return 40;
    if (dpi == 120)
        return 16;
    return 24;
}

void BaseTextSkin::createChildren()
{
    tk::Skin::createChildren();
    // A part that already exists is kept. The background is added first so that it lies beneath
    // the displays.
    if (!m_background) {
        m_background = rt::make<tk::Rect>();
        m_background->setId(QStringLiteral("background"));
        addElement(m_background);
    }
    if (!m_textDisplay) {
        m_textDisplay = createTextDisplay();
        if (m_textDisplay)
            addTextDisplay();
    }
    if (!m_promptDisplay) {
        m_promptDisplay = createPromptDisplay();
        if (m_promptDisplay)
            addPromptDisplay();
    }
}

rt::ObjectPtr BaseTextSkin::findPart(const QString& name) const
{
    if (name == QLatin1String("background") && m_background)
        return m_background;
    if (name == QLatin1String("textDisplay") && m_textDisplay)
        return m_textDisplay;
    if (name == QLatin1String("promptDisplay") && m_promptDisplay)
        return m_promptDisplay;
    return tk::Skin::findPart(name);
}

void BaseTextSkin::addTextDisplay()
{
    addElement(m_textDisplay);
}

void BaseTextSkin::addPromptDisplay()
{
    addElement(m_promptDisplay);
}

void BaseTextSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // The base handles the change first, then commitCurrentSkinState reads the state through
    // currentState.
    tk::Skin::stateChanged(oldState, newState, recursive);
    commitCurrentSkinState();
}

void BaseTextSkin::commitCurrentSkinState()
{
    if (!isMobileProfile())
        return;
    const QString state = currentState();
    // Matching part of the name covers both disabled states: "disabledWithPrompt" gives 0.5 here
    // and also passes the prompt test below.
    setAlpha(state.contains(QLatin1String("disabled")) ? 0.5 : 1);
    if (state.contains(QLatin1String("WithPrompt"))) {
        // A prompt already there is kept, so going from "normalWithPrompt" to "disabledWithPrompt"
        // does not make a second one.
        if (!m_promptDisplay) {
            // Made fresh for each prompt state, added directly.
            m_promptDisplay = createPromptDisplay();
            if (m_promptDisplay) {
                addElement(m_promptDisplay);
                stateItemCreated(m_promptDisplay);
            }
        }
    } else if (m_promptDisplay) {
        // The member is emptied before the part is reported as destroyed, so findPart no longer
        // returns it from there, while the local pointer keeps it alive until it is removed.
        const auto prompt = std::move(m_promptDisplay);
        m_promptDisplay.reset();
        stateItemDestroyed(prompt);
        removeElement(prompt);
    }
    invalidateDisplayList();
}

void BaseTextSkin::commitProperties()
{
    tk::Skin::commitProperties();
    // The prompt would hide the caret's line: on iOS it leaves a focused field.
    if (Surface::isIos()) {
        if (tk::SkinnableComponent* host = hostComponent())
            host->setStyle(QStringLiteral("showPromptWhenFocused"), rt::Value(false));
    }
    // Several padding changes before this pass cost one round of forwarding.
    if (paddingChanged) {
        forwardPaddings();
        paddingChanged = false;
    }
}

double BaseTextSkin::padding(const QString& name) const
{
    const rt::Value value = getStyle(name);
    // A style of "12" counts as 12; an unset one gives 0, and text such as "abc" turns into NaN,
    // which the next line makes 0.
    const double number = value.isNumber() || value.isString() ? value.toNumber() : 0;
    return std::isnan(number) ? 0 : number;
}

void BaseTextSkin::forwardStyle(tk::UIComponent* display, const QString& name) const
{
    if (!display)
        return;
    const rt::Value value = getStyle(name);
    // Setting only a differing value spares the display a needless style change.
    if (!display->getStyle(name).strictEquals(value))
        display->setStyle(name, value);
}

void BaseTextSkin::forwardPaddings()
{
    if (!m_textDisplay)
        return;
    for (const QString& name : PADDINGS)
        forwardStyle(m_textDisplay.get(), name);
    if (m_promptDisplay)
        for (const QString& name : PADDINGS)
            forwardStyle(m_promptDisplay.get(), name);
}

void BaseTextSkin::styleChanged(const QString& styleProp)
{
    // An empty name stands for a change of all styles, and a new styleName can bring other
    // paddings with it, so both count as a padding change.
    if (styleProp.isEmpty() || styleProp == QLatin1String("styleName") ||
        styleProp.startsWith(QLatin1String("padding"))) {
        paddingChanged = true;
        invalidateProperties();
    }
    tk::Skin::styleChanged(styleProp);
}

void BaseTextSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // The order matters: the helper refreshes its styles before it draws the background and
    // handles the content, and layoutContents comes after that so that a subclass has the last
    // word on where its displays sit.
    const auto& helper = skinnable();
    helper->updateStyles();
    helper->updateBackground(m_background.get());
    helper->updateContent({m_textDisplay.get(), m_promptDisplay.get()});
    layoutContents(unscaledWidth, unscaledHeight);
    tk::Skin::updateDisplayList(unscaledWidth, unscaledHeight);
}

} // namespace os::ui::control::text
