/*
 * Opens a callout from a button by keeping two objects in step: the drop-down controller, which
 * holds the open state, and the callout, created as a dynamic skin part when first needed. Opening
 * runs from the controller's event to controllerOpenHandler and on to the callout; closing may
 * start at either end. The five callout properties live in `m_held` while there is no callout and
 * in the callout itself afterwards, with `m_bits` marking those set explicitly. partAdded and
 * partRemoved move them across, so they survive the replacement of a callout.
 */
#include "os/ui/control/CalloutButton.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/controls/DropDownController.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/PopUpEvent.h"
#include "tk/popups/Callout.h"

namespace os::ui::control {

RT_DEFINE_CLASS(CalloutButton, "os.ui.control::CalloutButton", b)
{
    b.base<Button>()
        .property("callout", &CalloutButton::callout)
        .property("dropDown", &CalloutButton::dropDown, &CalloutButton::setDropDown)
        .property("calloutDestructionPolicy", &CalloutButton::calloutDestructionPolicy,
                  &CalloutButton::setCalloutDestructionPolicy)
        .property("autoClose", &CalloutButton::autoClose, &CalloutButton::setAutoClose)
        .property("isDropDownOpen", &CalloutButton::isDropDownOpen)
        .property("calloutLayout", &CalloutButton::calloutLayout, &CalloutButton::setCalloutLayout)
        .property("horizontalPosition", &CalloutButton::horizontalPosition, &CalloutButton::setHorizontalPosition)
        .property("verticalPosition", &CalloutButton::verticalPosition, &CalloutButton::setVerticalPosition)
        .property("calloutStyleName", &CalloutButton::calloutStyleName, &CalloutButton::setCalloutStyleName)
        .property("calloutProperties", &CalloutButton::calloutProperties)
        .method("openDropDown", &CalloutButton::openDropDown)
        .method("closeDropDown", &CalloutButton::closeDropDown);
}

namespace {
const QString DROP_DOWN = QStringLiteral("dropDown");
} // namespace

CalloutButton::CalloutButton() : m_controller(rt::make<tk::DropDownController>())
{
    // The skin may supply a factory under this name, and the live callout is later added under the
    // same name.
    declareSkinPart(DROP_DOWN);
    m_controller->setCloseOnResize(false);
    m_controller->addEventListener(tk::DropDownController::OPEN,
                                   rt::Listener(this, &CalloutButton::controllerOpenHandler));
    m_controller->addEventListener(tk::DropDownController::CLOSE,
                                   rt::Listener(this, &CalloutButton::controllerCloseHandler));
    // Set last, when both listeners are in place.
    m_controller->setOpenButton(this);
}

CalloutButton::~CalloutButton()
{
    if (m_callout) {
        // The listeners go first: otherwise the close below could run calloutCloseHandler, which
        // takes a shared pointer to a button already being destroyed.
        listenToCallout(*m_callout, false);
        if (m_callout->isOpen())
            m_callout->close();
    }
}

// Picks the factory in order: one set by the caller, the skin's part, the toolkit's Callout class.
// A part that is itself a Callout is passed over, being an instance and not something to create
// one from.
rt::Value CalloutButton::dropDown() const
{
    if (!m_factory.isNullish())
        return m_factory;
    // The skin's factory, else the toolkit's plain callout.
    if (const rt::ObjectPtr part = this->part(DROP_DOWN); part && !dynamic_cast<tk::Callout*>(part.get()))
        return rt::toValue(part);
    return tk::Callout::staticClass().value();
}

bool CalloutButton::isDropDownOpen() const
{
    return m_controller && m_controller->isOpen();
}

void CalloutButton::setAutoClose(bool autoClose)
{
    assign(m_autoClose, autoClose, QStringLiteral("autoClose"));
}

void CalloutButton::setCalloutDestructionPolicy(const QString& policy)
{
    if (policy == m_policy)
        return;
    m_policy = policy;
    // A closed callout kept under another policy is dropped at once. An open one stays until
    // calloutCloseHandler, which reads the policy at that moment.
    if (!isDropDownOpen() && policy == AUTO)
        destroyCallout();
}

// Only swaps the pointer and announces it; listeners and property values are handled in partAdded
// and partRemoved.
void CalloutButton::setCallout(const std::shared_ptr<tk::Callout>& callout)
{
    if (callout == m_callout)
        return;
    m_callout = callout;
    dispatchIfListened(CALLOUT_CHANGED);
}

void CalloutButton::setBit(unsigned bit, bool on)
{
    // With bits 5, setting 2 gives 7 and clearing 4 gives 1; the other bits stay.
    m_bits = on ? (m_bits | bit) : (m_bits & ~bit);
}

// --- The five callout properties

CalloutButton::Elements CalloutButton::calloutContent() const
{
    if (m_callout)
        return m_callout->content();
    return m_held.content.value_or(Elements{});
}

void CalloutButton::setCalloutContent(const Elements& content)
{
    if (!m_callout) {
        m_held.content = content;
        return;
    }
    m_callout->setContent(content);
    // Empty content clears the flag, so partRemoved does not carry it over to the next callout.
    setBit(CALLOUT_CONTENT_PROPERTY_FLAG, !content.empty());
}

tk::LayoutBasePtr CalloutButton::calloutLayout() const
{
    return m_callout ? m_callout->layout() : m_held.layout.value_or(nullptr);
}

void CalloutButton::setCalloutLayout(const tk::LayoutBasePtr& layout)
{
    if (!m_callout) {
        m_held.layout = layout;
        return;
    }
    m_callout->setLayout(layout);
    // The flag is set even for a null layout: an explicit null is carried over too, unlike a null
    // position or style name.
    setBit(CALLOUT_LAYOUT_PROPERTY_FLAG, true);
}

QString CalloutButton::horizontalPosition() const
{
    return m_callout ? m_callout->horizontalPosition() : m_held.horizontalPosition.value_or(QString());
}

void CalloutButton::setHorizontalPosition(const QString& position)
{
    if (!m_callout) {
        m_held.horizontalPosition = position;
        return;
    }
    m_callout->setHorizontalPosition(position);
    // Only a null string clears the flag; an empty but non-null one counts as set.
    setBit(HORIZONTAL_POSITION_PROPERTY_FLAG, !position.isNull());
}

QString CalloutButton::verticalPosition() const
{
    return m_callout ? m_callout->verticalPosition() : m_held.verticalPosition.value_or(QString());
}

void CalloutButton::setVerticalPosition(const QString& position)
{
    if (!m_callout) {
        m_held.verticalPosition = position;
        return;
    }
    m_callout->setVerticalPosition(position);
    setBit(VERTICAL_POSITION_PROPERTY_FLAG, !position.isNull());
}

rt::Value CalloutButton::calloutStyleName() const
{
    return m_callout ? m_callout->styleName() : m_held.styleName.value_or(rt::Value());
}

void CalloutButton::setCalloutStyleName(const rt::Value& styleName)
{
    if (!m_callout) {
        m_held.styleName = styleName;
        return;
    }
    m_callout->setStyleName(styleName);
    setBit(STYLE_NAME_PROPERTY_FLAG, !styleName.isNullish());
}

// The result has two shapes: the flags as a number while a callout exists, otherwise a record
// holding just the properties that were set. Callers must check which one they got.
rt::Value CalloutButton::calloutProperties() const
{
    if (m_callout)
        return rt::Value(static_cast<double>(m_bits));
    auto record = rt::PlainObject::create();
    if (m_held.content) {
        rt::ValueList elements;
        for (const auto& e : *m_held.content)
            elements.push_back(rt::toValue(e));
        record->writeProperty(QStringLiteral("calloutContent"), rt::toValue(rt::Array::create(elements)));
    }
    if (m_held.layout)
        record->writeProperty(QStringLiteral("calloutLayout"), rt::toValue(*m_held.layout));
    if (m_held.horizontalPosition)
        record->writeProperty(QStringLiteral("horizontalPosition"), rt::Value(*m_held.horizontalPosition));
    if (m_held.verticalPosition)
        record->writeProperty(QStringLiteral("verticalPosition"), rt::Value(*m_held.verticalPosition));
    if (m_held.styleName)
        record->writeProperty(QStringLiteral("styleName"), *m_held.styleName);
    return rt::Value(record);
}

// --- Opening and closing

void CalloutButton::openDropDown()
{
    m_controller->openDropDown();
}

void CalloutButton::closeDropDown()
{
    m_controller->closeDropDown(false);
    // With autoClose on, the controller's close event already leads to closeCallout. With it off,
    // controllerCloseHandler ignores that event, so an explicit close has to shut the callout
    // here.
    if (!m_autoClose)
        closeCallout();
}

void CalloutButton::controllerOpenHandler(const rt::EventPtr& /*event*/)
{
    if (!m_callout) {
        // partAdded fills the callout from the held values; `m_callout` is assigned only after
        // this call returns.
        const rt::ObjectPtr made = createDynamicPartInstance(DROP_DOWN, dropDown());
        setCallout(std::dynamic_pointer_cast<tk::Callout>(made));
    }
    // Still null when the factory made something other than a Callout; then nothing is shown.
    if (!m_callout)
        return;
    // Listened to only while the callout is up; closeCallout takes the listener off again.
    addEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE,
                     rt::Listener(this, &CalloutButton::removedFromStageHandler));
    // A callout kept from an earlier opening may have been hidden by removedFromStageHandler.
    m_callout->setVisible(true);
    m_callout->open(self<tk::DisplayObject>(), false);
}

void CalloutButton::controllerCloseHandler(const rt::EventPtr& /*event*/)
{
    // With autoClose off, a close that begins in the controller leaves the callout showing.
    if (m_autoClose)
        closeCallout();
}

void CalloutButton::closeCallout()
{
    if (!m_callout)
        return;
    removeEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE,
                        rt::Listener(this, &CalloutButton::removedFromStageHandler));
    m_callout->close();
}

void CalloutButton::calloutOpenHandler(const rt::EventPtr& /*event*/)
{
    // Raised when the callout itself reports that it is open, not when the controller opens.
    dispatchIfListened(OPEN);
}

void CalloutButton::calloutCloseHandler(const rt::EventPtr& /*event*/)
{
    // Handlers run from here may drop the last outside reference to the button, which must last
    // until CLOSE is dispatched.
    const auto keepAlive = self<CalloutButton>();
    // True when the callout was closed directly; the controller is then brought into line.
    if (m_controller->isOpen())
        closeDropDown();
    // Destroyed before CLOSE goes out, so under AUTO a listener finds `callout` null and the
    // property values back in `m_held`.
    if (m_policy == AUTO)
        destroyCallout();
    dispatchIfListened(CLOSE);
}

void CalloutButton::removedFromStageHandler(const rt::EventPtr& /*event*/)
{
    if (!isDropDownOpen())
        return;
    // Hidden before closing, so it does not stay in view while the close runs its course.
    if (m_callout)
        m_callout->setVisible(false);
    closeDropDown();
    // Off the stage no close comes from the controller's side when autoClose is off.
    closeCallout();
}

void CalloutButton::destroyCallout()
{
    if (!m_callout)
        return;
    // The local pointer keeps the callout alive through the removal. `m_callout` is cleared only
    // afterwards, because partRemoved compares against it to decide whether to detach the
    // controller.
    const std::shared_ptr<tk::Callout> callout = m_callout;
    removeDynamicPartInstance(DROP_DOWN, callout);
    setCallout(nullptr);
}

void CalloutButton::listenToCallout(tk::Callout& callout, bool listen)
{
    // Removal works with listeners built from the same object and method as those added, so both
    // branches must name the same handlers.
    const rt::Listener opened(this, &CalloutButton::calloutOpenHandler);
    const rt::Listener closed(this, &CalloutButton::calloutCloseHandler);
    if (listen) {
        callout.addEventListener(tk::PopUpEvent::OPEN, opened);
        callout.addEventListener(tk::PopUpEvent::CLOSE, closed);
    } else {
        callout.removeEventListener(tk::PopUpEvent::OPEN, opened);
        callout.removeEventListener(tk::PopUpEvent::CLOSE, closed);
    }
}

// --- The callout as a dynamic part

void CalloutButton::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    Button::partAdded(partName, instance);
    auto* callout = dynamic_cast<tk::Callout*>(instance.get());
    // A factory from the skin arrives under the same name but is no Callout, and needs none of the
    // wiring below.
    if (partName != DROP_DOWN || !callout || !m_controller)
        return;
    callout->setId(QStringLiteral("callout"));
    m_controller->setDropDown(callout);
    listenToCallout(*callout, true);
    // The flags describe this callout alone, so they start from zero and are set again for each
    // held value. The values are written to the callout directly: the setters would put them back
    // into `m_held` while `m_callout` is unset.
    m_bits = 0;
    if (m_held.content) {
        callout->setContent(*m_held.content);
        setBit(CALLOUT_CONTENT_PROPERTY_FLAG, true);
    }
    if (m_held.layout) {
        callout->setLayout(*m_held.layout);
        setBit(CALLOUT_LAYOUT_PROPERTY_FLAG, true);
    }
    if (m_held.horizontalPosition) {
        callout->setHorizontalPosition(*m_held.horizontalPosition);
        setBit(HORIZONTAL_POSITION_PROPERTY_FLAG, true);
    }
    if (m_held.verticalPosition) {
        callout->setVerticalPosition(*m_held.verticalPosition);
        setBit(VERTICAL_POSITION_PROPERTY_FLAG, true);
    }
    if (m_held.styleName) {
        callout->setStyleName(*m_held.styleName);
        setBit(STYLE_NAME_PROPERTY_FLAG, true);
    }
    // From here on the callout is the only holder of these values.
    m_held = Held();
}

void CalloutButton::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    auto* callout = dynamic_cast<tk::Callout*>(instance.get());
    // The controller was given a bare pointer, which must not outlast the callout.
    if (callout && callout == m_callout.get() && m_controller)
        m_controller->setDropDown(nullptr);
    if (partName == DROP_DOWN && callout) {
        listenToCallout(*callout, false);
        Held held;
        // Flagged values are read back from the callout, so changes made on it directly are kept
        // as well. A horizontalPosition set before the first opening goes from `m_held` to the
        // callout, returns here, and reaches the next callout the same way.
        if (m_bits & CALLOUT_CONTENT_PROPERTY_FLAG) {
            held.content = callout->content();
            // Emptied, so that the elements can join the next callout.
            callout->setContent({});
        }
        if (m_bits & CALLOUT_LAYOUT_PROPERTY_FLAG)
            held.layout = callout->layout();
        // Taken off whether flagged or not, and only after the read above, so the layout is free
        // to serve another callout.
        callout->setLayout(nullptr);
        if (m_bits & HORIZONTAL_POSITION_PROPERTY_FLAG)
            held.horizontalPosition = callout->horizontalPosition();
        if (m_bits & VERTICAL_POSITION_PROPERTY_FLAG)
            held.verticalPosition = callout->verticalPosition();
        if (m_bits & STYLE_NAME_PROPERTY_FLAG)
            held.styleName = callout->styleName();
        m_held = std::move(held);
        m_bits = 0;
    }
    // The base class comes last here and first in partAdded, so the two undo each other in reverse
    // order.
    Button::partRemoved(partName, instance);
}

} // namespace os::ui::control
