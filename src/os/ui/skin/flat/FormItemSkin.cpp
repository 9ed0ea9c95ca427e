/*
 * Builds the parts of a form row once and then swaps them as the row's state changes.
 * createChildren lays out the lasting parts and ends in showState, which stateChanged calls again
 * at each later change. showState reads the groups of the current state through inGroup and puts
 * the indicator, the help content or the error text on the skin or takes them off. Pictures and
 * background wait for updateDisplayList, while the indicator's tip is set at once by
 * showIndicatorTip.
 */
#include "os/ui/skin/flat/FormItemSkin.h"

#include "os/ui/layout/ConstraintLayout.h"
#include "rt/core/Class.h"
#include "tk/controls/ComponentMessages.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::skin::flat {

// Only requiredToolTip can be written by name; the parts are read-only. The indicator group is not
// among the properties, as it is reached through its C++ getter alone.
RT_DEFINE_CLASS(FormItemSkin, "os.ui.skin.flat::FormItemSkin", b)
{
    b.base<tk::Skin>()
        .property("background", &FormItemSkin::background)
        .property("sequenceLabelDisplay", &FormItemSkin::sequenceLabelDisplay)
        .property("labelDisplay", &FormItemSkin::labelDisplay)
        .property("contentGroup", &FormItemSkin::contentGroup)
        .property("indicatorDisplay", &FormItemSkin::indicatorDisplay)
        .property("helpContentGroup", &FormItemSkin::helpContentGroup)
        .property("errorTextDisplay", &FormItemSkin::errorTextDisplay)
        .property("requiredToolTip", &FormItemSkin::requiredToolTip, &FormItemSkin::setRequiredToolTip);
}

namespace {
const QString DISABLED_STATES = QStringLiteral("disabledStates");
const QString ERROR_STATES = QStringLiteral("errorStates");
const QString REQUIRED_STATES = QStringLiteral("requiredStates");

// The states carry no overrides, so changing state alters no part by itself; showState does that
// work from the group names.
tk::StatePtr state(const QString& name, QStringList groups = {})
{
    return rt::make<tk::State>(name, std::vector<tk::IOverridePtr>{}, std::move(groups));
}

// Starts `leftGap` into the column, on the row within 6 above and below. A
// column sized by its content takes the part's preferred width; a part of
// the column that shares out the width (`rightGap` a number) spans it.
void inColumn(tk::UIComponent& part, const QString& column, double leftGap, double rightGap = std::nan(""))
{
    // Builds a constraint such as "labelCol:6", the column's id and the distance from its edge.
    part.setLeft(rt::Value(QStringLiteral("%1:%2").arg(column).arg(leftGap)));
    // NaN stands for no right edge, since 0 is a valid gap. It never equals itself, so the test
    // has to be isnan.
    if (!std::isnan(rightGap))
        part.setRight(rt::Value(QStringLiteral("%1:%2").arg(column).arg(rightGap)));
    part.setTop(rt::Value(QStringLiteral("row1:6")));
    part.setBottom(rt::Value(QStringLiteral("row1:6")));
}

std::shared_ptr<tk::Label> label(const QString& id)
{
    auto display = rt::make<tk::Label>();
    display->setId(id);
    display->setStyle(QStringLiteral("verticalAlign"), rt::Value(QStringLiteral("middle")));
    return display;
}
} // namespace

FormItemSkin::FormItemSkin()
{
    // A state may be in two groups: "requiredAndError" is found under both the error and the
    // required group, while "normal" is in none.
    setStates({state(QStringLiteral("normal")), state(QStringLiteral("disabled"), {DISABLED_STATES}),
               state(QStringLiteral("error"), {ERROR_STATES}), state(QStringLiteral("required"), {REQUIRED_STATES}),
               state(QStringLiteral("requiredAndDisabled"), {DISABLED_STATES, REQUIRED_STATES}),
               state(QStringLiteral("requiredAndError"), {ERROR_STATES, REQUIRED_STATES})});
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &FormItemSkin::creationCompleteHandler));
}

void FormItemSkin::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // Going through the setter passes the text on to an indicator that a state has already made. A
    // tip set before completion is replaced here.
    setRequiredToolTip(tk::ComponentMessages::getString(QStringLiteral("formItemRequired")));
}

FormItemSkin::~FormItemSkin() = default;

void FormItemSkin::setRequiredToolTip(const QString& tip)
{
    if (assign(m_requiredToolTip, tip, QStringLiteral("requiredToolTip")))
        showIndicatorTip();
}

void FormItemSkin::createChildren()
{
    tk::Skin::createChildren();
    auto layout = rt::make<layout::ConstraintLayout>();
    // A percentWidth or minWidth of 0 is not passed on, which leaves the column to be sized by its
    // content. Only the content column gets a share of the width, and only the label column a
    // least width.
    auto column = [](const QString& id, double percentWidth, double minWidth = 0) {
        auto c = rt::make<tk::ConstraintColumn>(id);
        if (percentWidth > 0)
            c->setPercentWidth(percentWidth);
        if (minWidth > 0)
            c->setMinWidth(minWidth);
        return c;
    };
    // The labels of a form line up at the label column's least width.
    layout->setConstraintColumns(std::vector<tk::ConstraintColumnPtr>{
        column(QStringLiteral("sequenceCol"), 0), column(QStringLiteral("labelCol"), 0, LABEL_WIDTH),
        column(QStringLiteral("contentCol"), 100), column(QStringLiteral("helpCol"), 0)});
    layout->setConstraintRows(std::vector<tk::ConstraintRowPtr>{rt::make<tk::ConstraintRow>(QStringLiteral("row1"))});
    setLayout(layout);

    // Added before the other parts so that it lies behind them. It gets no fill here; the helper
    // receives it at each redraw.
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    addElement(m_background);

    m_sequenceLabelDisplay = label(QStringLiteral("sequenceLabelDisplay"));
    m_sequenceLabelDisplay->setMaxDisplayedLines(1);
    inColumn(*m_sequenceLabelDisplay, QStringLiteral("sequenceCol"), 0);
    addElement(m_sequenceLabelDisplay);

    m_labelDisplay = label(QStringLiteral("labelDisplay"));
    m_labelDisplay->setMaxDisplayedLines(1);
    // With 6 free on both sides, a label column at its least width of 80 leaves 68 for the text.
    inColumn(*m_labelDisplay, QStringLiteral("labelCol"), GAP, GAP);
    addElement(m_labelDisplay);

    m_contentGroup = rt::make<tk::Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    // An explicit minimum of 0 lets the content become narrower than its measured minimum when the
    // row is tight.
    m_contentGroup->setMinWidth(0);
    inColumn(*m_contentGroup, QStringLiteral("contentCol"), 2 * GAP, GAP);
    addElement(m_contentGroup);

    m_indicatorGroup = rt::make<tk::Group>();
    auto indicatorLayout = rt::make<tk::HorizontalLayout>();
    indicatorLayout->setVerticalAlign(QStringLiteral("middle"));
    m_indicatorGroup->setLayout(indicatorLayout);
    // The width stays fixed and the group stays on the skin even without an indicator, so the help
    // text or error text does not shift when the indicator comes or goes.
    m_indicatorGroup->setWidth(INDICATOR_SIZE);
    inColumn(*m_indicatorGroup, QStringLiteral("helpCol"), 0);
    addElement(m_indicatorGroup);

    // Must come last: showState returns early without the indicator group and inserts parts behind
    // it.
    showState();
}

// Looks up the current state by name. A name that matches no state gives false for any group, so
// the row then looks as it does in "normal".
bool FormItemSkin::inGroup(const QString& group) const
{
    const QString name = currentState();
    for (const tk::StatePtr& s : states())
        if (s->name() == name)
            return s->stateGroups().contains(group);
    return false;
}

// showState reads currentState(), not newState, so the state must already be switched when this
// runs. A change before createChildren does nothing in showState, and createChildren catches up.
void FormItemSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    showState();
    // The indicator's picture follows the state at the redraw.
    invalidateDisplayList();
}

void FormItemSkin::removeFromParent(const tk::UIComponentPtr& part)
{
    if (!part)
        return;
    // A part without a parent, or whose parent is not a group, is left alone. The skin's own
    // pointer keeps a removed part alive for its next showing.
    if (auto* group = dynamic_cast<tk::Group*>(part->parent()))
        group->removeElement(part);
}

void FormItemSkin::placeAfterIndicators(const tk::UIComponentPtr& part)
{
    if (part->parent() == this)
        return;
    // With the indicator group at index 4, the part goes in at 5.
    addElementAt(part, getElementIndex(m_indicatorGroup) + 1);
}

void FormItemSkin::showState()
{
    if (!m_indicatorGroup)
        return;
    setAlpha(inGroup(DISABLED_STATES) ? 0.5 : 1);

    const bool error = inGroup(ERROR_STATES);
    if (error || inGroup(REQUIRED_STATES)) {
        if (!m_indicatorDisplay) {
            m_indicatorDisplay = rt::make<tk::BitmapImage>();
            m_indicatorDisplay->setId(QStringLiteral("indicatorDisplay"));
            m_indicatorDisplay->setFillMode(QStringLiteral("clip"));
        }
        // Going from "required" to "requiredAndError" keeps the indicator where it is instead of
        // adding it twice.
        if (m_indicatorDisplay->parent() != m_indicatorGroup.get())
            m_indicatorGroup->addElementAt(m_indicatorDisplay, 0);
    } else {
        removeFromParent(m_indicatorDisplay);
    }
    // Needed even when the indicator stays, because its tip differs between the error and required
    // states.
    showIndicatorTip();

    if (error) {
        // Help content and error text share the same place, 16 + 6 = 22 into the help column, so
        // one leaves before the other is added.
        removeFromParent(m_helpContentGroup);
        // Noted before the part is made, so that stateItemCreated is called once for each part,
        // and only after it is on the skin.
        const bool made = !m_errorTextDisplay;
        if (made) {
            m_errorTextDisplay = label(QStringLiteral("errorTextDisplay"));
            inColumn(*m_errorTextDisplay, QStringLiteral("helpCol"), INDICATOR_SIZE + GAP);
        }
        placeAfterIndicators(m_errorTextDisplay);
        if (made)
            stateItemCreated(m_errorTextDisplay);
    } else {
        removeFromParent(m_errorTextDisplay);
        const bool made = !m_helpContentGroup;
        if (made) {
            m_helpContentGroup = rt::make<tk::Group>();
            m_helpContentGroup->setId(QStringLiteral("helpContentGroup"));
            inColumn(*m_helpContentGroup, QStringLiteral("helpCol"), INDICATOR_SIZE + GAP);
        }
        placeAfterIndicators(m_helpContentGroup);
        if (made)
            stateItemCreated(m_helpContentGroup);
    }
}

void FormItemSkin::showIndicatorTip()
{
    if (m_indicatorDisplay)
        m_indicatorDisplay->setToolTip(inGroup(ERROR_STATES) ? QString() : m_requiredToolTip);
}

void FormItemSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    graphics().clear();
    const auto& helper = skinnable();
    helper->updateStyles();
    helper->updateBackground(m_background.get());

    rt::Value source;
    // Errors are tested first, so "requiredAndError" shows the error picture. In neither group the
    // source stays unset and the indicator, which is off the skin, is not touched.
    if (inGroup(ERROR_STATES))
        source = getStyle(QStringLiteral("errorIndicatorSource"));
    else if (inGroup(REQUIRED_STATES))
        source = getStyle(QStringLiteral("requiredIndicatorSource"));
    if (!source.isNullish() && m_indicatorDisplay)
        m_indicatorDisplay->setSource(source);

    tk::Skin::updateDisplayList(unscaledWidth, unscaledHeight);
}

} // namespace os::ui::skin::flat
