/*
 * Steps through a list of records and shows one entry at a time. Setting the list, the index or
 * the enabled state, like a button click, only stores the new state and asks for a commit;
 * commitProperties() then brings the index into the list, writes label, value and opacity, and
 * raises the change event. Until that commit runs, index() may lie outside the list and value()
 * still belongs to the entry shown before. Clicks arrive through the listeners that partAdded()
 * attaches and partRemoved() takes off.
 */
#include "os/ui/control/VerticalStepper.h"

#include "os/ui/control/stepper/VerticalStepperSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/controls/Button.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(VerticalStepper, "os.ui.control::VerticalStepper", b)
{
    b.base<tk::SkinnableComponent>()
        .property("data", &VerticalStepper::data, &VerticalStepper::setData)
        .property("index", &VerticalStepper::index, &VerticalStepper::setIndex)
        .property("value", &VerticalStepper::value)
        .property("prefix", &VerticalStepper::prefix, &VerticalStepper::setPrefix)
        .property("suffix", &VerticalStepper::suffix, &VerticalStepper::setSuffix);
}

namespace {
const QString LABEL_KEY = QStringLiteral("label");
const QString DATA_KEY = QStringLiteral("data");
} // namespace

VerticalStepper::VerticalStepper()
{
    declareSkinPart(UP_BUTTON, true);
    declareSkinPart(DOWN_BUTTON, true);
    declareSkinPart(LABEL, true);
    setStyle(QStringLiteral("skinClass"), stepper::VerticalStepperSkin::staticClass().value());
}

VerticalStepper::~VerticalStepper() = default;

rt::IListPtr VerticalStepper::entries(const QStringList& labels)
{
    auto list = rt::ArrayList::create();
    for (const QString& label : labels)
        list->addItem(rt::Value(rt::PlainObject::create({{LABEL_KEY, label}})));
    return list;
}

void VerticalStepper::setData(const rt::IListPtr& data)
{
    if (data)
        for (int i = 0; i < data->length(); ++i) {
            const rt::Value entry = data->getItemAt(i);
            // Three entries without `data` get 0, 1 and 2. The number 0 is false-like too, so an
            // entry at position 2 whose `data` is 0 ends up with 2.
            if (!entry.get(DATA_KEY).toBoolean())
                entry.set(DATA_KEY, rt::Value(i));
        }
    // The index is not reset here; the next commit fits it to the new list.
    m_data = data;
    invalidateProperties();
}

void VerticalStepper::setIndex(int index)
{
    // The index is stored unchecked, so it can be set before its list; the commit clamps it.
    m_index = index;
    invalidateProperties();
}

void VerticalStepper::setPrefix(const QString& prefix)
{
    rt::PropertyNotifier::propertyChange(*this, m_prefix, prefix, QStringLiteral("prefix"));
}

void VerticalStepper::setSuffix(const QString& suffix)
{
    rt::PropertyNotifier::propertyChange(*this, m_suffix, suffix, QStringLiteral("suffix"));
}

void VerticalStepper::setEnabled(bool enabled)
{
    tk::SkinnableComponent::setEnabled(enabled);
    // The opacity is written only by the commit, so a change of the enabled state has to ask for
    // one.
    invalidateProperties();
}

rt::Value VerticalStepper::current() const
{
    if (!m_data || m_index < 0 || m_index >= m_data->length())
        return {};
    return m_data->getItemAt(m_index);
}

QString VerticalStepper::toString() const
{
    const rt::Value label = current().get(LABEL_KEY);
    return label.isNullish() ? QString() : label.toString();
}

void VerticalStepper::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::SkinnableComponent::partAdded(partName, instance);
    if (partName == UP_BUTTON || partName == DOWN_BUTTON) {
        if (partName == UP_BUTTON)
            m_upButton = instance;
        std::static_pointer_cast<tk::Button>(instance)->addEventListener(
            tk::MouseEvent::CLICK, rt::Listener(this, &VerticalStepper::onButtonClick));
    }
    // A label that has just arrived is empty until a commit writes its text.
    invalidateProperties();
}

void VerticalStepper::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    if (partName == UP_BUTTON || partName == DOWN_BUTTON)
        std::static_pointer_cast<tk::Button>(instance)->removeEventListener(
            tk::MouseEvent::CLICK, rt::Listener(this, &VerticalStepper::onButtonClick));
    tk::SkinnableComponent::partRemoved(partName, instance);
}

void VerticalStepper::onButtonClick(const rt::EventPtr& event)
{
    if (!m_data)
        return;
    // A null target is ruled out first, because an expired m_upButton also locks to null and the
    // two would compare equal. Any other sender counts as the down button.
    const bool up = event->currentTarget() && event->currentTarget() == m_upButton.lock();
    int candidate = m_index + (up ? 1 : -1);
    // With three entries, up from 2 gives 3 and wraps to 0, while down from 0 gives -1 and wraps
    // to 2.
    if (candidate < 0)
        candidate = m_data->length() - 1;
    else if (candidate > m_data->length() - 1)
        candidate = 0;
    setIndex(candidate);
}

void VerticalStepper::commitProperties()
{
    tk::SkinnableComponent::commitProperties();
    // An empty list has to stop here: the upper bound below would be -1, and std::clamp is
    // undefined when the upper bound is under the lower one.
    if (!m_data || m_data->length() == 0)
        return;
    m_index = std::clamp(m_index, 0, m_data->length() - 1);
    const rt::Value entry = current();
    if (const auto label = partAs<tk::Label>(LABEL))
        label->setText(m_prefix + toString() + m_suffix);
    m_value = entry.get(DATA_KEY).toInt();
    setAlpha(enabled() ? 1.0 : DISABLED_ALPHA);
    // Raised last, so that a listener already reads the clamped index and the new value.
    dispatchEvent(rt::makeEvent<tk::IndexChangeEvent>(tk::IndexChangeEvent::CHANGE, false, true, m_index, m_index));
}

} // namespace os::ui::control
