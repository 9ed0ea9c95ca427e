/*
 * Builds a message box whose buttons and icon are made lazily: setters and arriving skin parts
 * only raise a changed flag and invalidate, and commitProperties does the work once the group
 * concerned exists. The message goes straight to its label instead. A click on a button is turned
 * back into its flag, takes the alert off the screen and is reported to the listeners as a close
 * event.
 */
#include "tk/popups/Alert.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/core/ComponentFactory.h"
#include "tk/events/CloseEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Label.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Alert, "tk.popups::Alert", b)
{
    b.base<Panel>()
        .property("buttonsFlag", &Alert::buttonsFlag, &Alert::setButtonsFlag)
        .property("defaultButtonFlag", &Alert::defaultButtonFlag, &Alert::setDefaultButtonFlag)
        .property("message", &Alert::message, &Alert::setMessage)
        .property("iconClass", &Alert::iconClass, &Alert::setIconClass);
}

namespace {
const QString MESSAGE_DISPLAY = QStringLiteral("messageDisplay");
const QString ICON_GROUP = QStringLiteral("iconGroup");
const QString BUTTON_GROUP = QStringLiteral("buttonGroup");
} // namespace

Alert::Alert()
{
    declareSkinPart(MESSAGE_DISPLAY);
    declareSkinPart(ICON_GROUP);
    declareSkinPart(BUTTON_GROUP);
}

Alert::~Alert() = default;

AlertPtr Alert::show(const QString& message, const QString& title, std::uint32_t flags, const DisplayObjectPtr& parent,
                     const rt::Listener& closeHandler, const rt::Value& iconClass, std::uint32_t defaultButtonFlag,
                     const rt::Value& moduleFactory)
{
    // The parent defaults to null in the declaration, but a caller has to pass one: without it no
    // alert is made.
    if (!parent)
        throw rt::ArgumentError(QStringLiteral("An alert needs a parent to pop up over."));
    auto alert = rt::make<Alert>();
    alert->configure(message, title, flags, closeHandler, iconClass, defaultButtonFlag);
    PopUpManager& popUps = PopUpManager::getInstance();
    // The flags carry both the buttons and the modality: 0x8003 gives YES and NO without blocking
    // what lies below, while 0x0003 gives the same buttons in a modal alert.
    popUps.addPopUp(alert, parent, (flags & NONMODAL) == 0, moduleFactory);
    popUps.centerPopUp(alert);
    return alert;
}

void Alert::configure(const QString& message, const QString& title, std::uint32_t flags,
                      const rt::Listener& closeHandler, const rt::Value& iconClass, std::uint32_t defaultButtonFlag)
{
    setButtonsFlag(flags);
    setDefaultButtonFlag(defaultButtonFlag);
    setMessage(message);
    setTitle(title);
    setIconClass(iconClass);
    if (closeHandler.isValid())
        addEventListener(CloseEvent::CLOSE, closeHandler);
}

void Alert::setButtonsFlag(std::uint32_t flags)
{
    if (assign(m_buttonsFlag, flags, Invalidation::Properties))
        m_buttonsChanged = true;
}

void Alert::setDefaultButtonFlag(std::uint32_t flag)
{
    // Nothing to invalidate: defaultButton() compares against this flag each time it is asked.
    m_defaultButtonFlag = flag;
}

void Alert::setMessage(const QString& message)
{
    if (!assign(m_message, message))
        return;
    // Without the label the text just stays stored, and partAdded writes it when the part arrives.
    if (const auto label = partAs<Label>(MESSAGE_DISPLAY))
        label->setText(message);
}

void Alert::setIconClass(const rt::Value& iconClass)
{
    if (assign(m_iconClass, iconClass, Invalidation::Properties, Equality::Strict))
        m_iconChanged = true;
}

std::shared_ptr<Button> Alert::defaultButton() const
{
    // m_buttons and m_buttonFlags run in parallel, so index i must mean the same button in both.
    // With YES and NO shown and the default flag left at OK, nothing matches and the result is
    // null.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttonFlags[i] == m_defaultButtonFlag)
            return m_buttons[i];
    return nullptr;
}

std::uint32_t Alert::flagOf(const Button* button) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].get() == button)
            return m_buttonFlags[i];
    // Zero is no button's flag, so buttonClicked can take it to mean "not one of ours".
    return 0;
}

void Alert::commitProperties()
{
    Panel::commitProperties();
    if (m_buttonsChanged)
        createButtons();
    if (m_iconChanged)
        showIcon();
}

void Alert::createButtons()
{
    const auto group = partAs<Group>(BUTTON_GROUP);
    if (!group)
        return;
    // Cleared only after the group was found; an earlier return leaves the flag up, so a later
    // commit tries again.
    m_buttonsChanged = false;
    // The old buttons may still be referenced elsewhere through buttons(), so they are unhooked
    // before being dropped.
    for (const auto& button : m_buttons)
        button->removeEventListener(MouseEvent::CLICK, rt::Listener(this, &Alert::buttonClicked));
    group->removeAllElements();
    m_buttons.clear();
    m_buttonFlags.clear();
    // This table, not the bit values, sets the order of the row. Flags 0x0009 skip OK and NO and
    // give YES then CANCEL, with m_buttonFlags holding 1 and 8.
    const std::pair<std::uint32_t, const QString*> kinds[] = {
        {OK, &OK_LABEL}, {YES, &YES_LABEL}, {NO, &NO_LABEL}, {CANCEL, &CANCEL_LABEL}};
    for (const auto& [flag, label] : kinds) {
        if ((m_buttonsFlag & flag) == 0)
            continue;
        auto button = rt::make<Button>();
        button->setLabel(*label);
        // NaN means no shared size was set, and the button then keeps its own.
        if (!std::isnan(buttonWidth))
            button->setWidth(buttonWidth);
        if (!std::isnan(buttonHeight))
            button->setHeight(buttonHeight);
        button->addEventListener(MouseEvent::CLICK, rt::Listener(this, &Alert::buttonClicked));
        group->addElement(button);
        m_buttons.push_back(button);
        m_buttonFlags.push_back(flag);
    }
}

void Alert::showIcon()
{
    const auto group = partAs<Group>(ICON_GROUP);
    if (!group)
        return;
    // As with the buttons, the flag stays up until there is a group to fill.
    m_iconChanged = false;
    group->removeAllElements();
    // The group has been emptied by now, so a null icon class removes the previous icon.
    if (m_iconClass.isNullish())
        return;
    if (const UIComponentPtr icon = ComponentFactory::create(m_iconClass))
        group->addElement(icon);
}

void Alert::buttonClicked(const std::shared_ptr<MouseEvent>& event)
{
    const std::uint32_t flag = flagOf(dynamic_cast<const Button*>(event->currentTargetObject()));
    if (flag == 0 || !enabled())
        return;
    // Removing the pop-up may release the last outside reference to the alert; this one keeps it
    // alive until the event has been dispatched.
    const auto keepAlive = self<Alert>();
    // Removal comes before the event, so close handlers run with the alert already taken down.
    PopUpManager::getInstance().removePopUp(keepAlive);
    dispatchEvent(rt::makeEvent<CloseEvent>(CloseEvent::CLOSE, false, false, static_cast<int>(flag)));
}

void Alert::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Panel::partAdded(partName, instance);
    if (partName == MESSAGE_DISPLAY) {
        if (auto* label = dynamic_cast<Label*>(instance.get()))
            label->setText(m_message);
    } else if (partName == BUTTON_GROUP) {
        // A newly arrived group is empty even when the flags did not change, so the buttons have
        // to be made again for it.
        m_buttonsChanged = true;
        invalidateProperties();
    } else if (partName == ICON_GROUP) {
        m_iconChanged = true;
        invalidateProperties();
    }
}

void Alert::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // Buttons belong to the group that held them: the lists are emptied together with it, so
    // defaultButton() and flagOf() find nothing until the next group is filled.
    if (partName == BUTTON_GROUP) {
        for (const auto& button : m_buttons)
            button->removeEventListener(MouseEvent::CLICK, rt::Listener(this, &Alert::buttonClicked));
        m_buttons.clear();
        m_buttonFlags.clear();
        if (auto* group = dynamic_cast<Group*>(instance.get()))
            group->removeAllElements();
    }
    Panel::partRemoved(partName, instance);
}

} // namespace tk
