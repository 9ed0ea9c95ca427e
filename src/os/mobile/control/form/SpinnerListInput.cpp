/*
 * Shows the entries given as data on a spinner list and turns it to the wanted one. Data and label
 * field may be set before or after the children exist: they are kept and handed over in
 * createChildren. The turn to `selectedValue` is made once at creation complete; whoever changes
 * the value or the entries later calls setSelectedIndex again.
 */
#include "os/mobile/control/form/SpinnerListInput.h"

#include "os/kernel/util/CollectionUtils.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "tk/controls/SpinnerList.h"
#include "tk/events/ComponentEvent.h"

namespace os::mobile::control::form {

RT_DEFINE_CLASS(SpinnerListInput, "os.mobile.control.form::SpinnerListInput", b)
{
    b.base<ui::mvc::view::Content>()
        .property("labelField", &SpinnerListInput::labelField, &SpinnerListInput::setLabelField)
        .property("valueField", &SpinnerListInput::valueField, &SpinnerListInput::setValueField)
        .property("selectedValue", &SpinnerListInput::selectedValue, &SpinnerListInput::setSelectedValue)
        .property("spinnerList", &SpinnerListInput::spinnerList);
}

SpinnerListInput::SpinnerListInput()
{
    setPercentWidth(100);
    setPercentHeight(100);
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &SpinnerListInput::creationCompleteHandler));
}

SpinnerListInput::~SpinnerListInput() = default;

void SpinnerListInput::setData(const rt::Value& data)
{
    ui::mvc::view::Content::setData(data);
    showEntries();
}

void SpinnerListInput::setLabelField(const QString& field)
{
    m_labelField = field;
    if (m_spinnerList)
        m_spinnerList->setLabelField(field);
}

void SpinnerListInput::createChildren()
{
    ui::mvc::view::Content::createChildren();
    m_spinnerList = rt::make<tk::SpinnerList>();
    m_spinnerList->setPercentWidth(100);
    m_spinnerList->setPercentHeight(100);
    m_spinnerList->setLabelField(m_labelField);
    addElement(m_spinnerList);
    showEntries();
}

void SpinnerListInput::showEntries()
{
    // Data set before createChildren stops here; createChildren calls this again.
    if (!m_spinnerList)
        return;
    const rt::Value entries = data();
    rt::IListPtr list = entries.as<rt::IList>();
    // A plain array is wrapped in a list, which is what the wheel takes. Data of any other kind
    // leaves the list null.
    if (!list)
        if (const auto array = entries.as<rt::Array>())
            list = rt::ArrayList::create(array);
    m_spinnerList->setDataProvider(list);
}

QString SpinnerListInput::selectedText() const
{
    return m_spinnerList ? m_spinnerList->itemToLabel(m_spinnerList->selectedItem()) : QString();
}

void SpinnerListInput::setSelectedIndex()
{
    if (!m_spinnerList)
        return;
    int index = kernel::util::CollectionUtils::getItemIndexByProperty(data(), m_valueField, m_selectedValue);
    // Fallback for plain entries. With "a", "b", "c" and the wanted value "b" the property lookup
    // gives -1, then the loop stops at 1. The comparison is strict, so the number 1 does not match
    // the text "1".
    if (index < 0 && !m_selectedValue.isNullish())
        for (int i = 0, n = m_spinnerList->length(); i < n; ++i) {
            const rt::Value entry = m_spinnerList->dataProvider()->getItemAt(i);
            if (!entry.isObject() && entry.strictEquals(m_selectedValue)) {
                index = i;
                break;
            }
        }
    // No match leaves -1, which becomes 0, the first entry.
    m_spinnerList->setSelectedIndex(std::max(index, 0));
}

void SpinnerListInput::creationCompleteHandler(const rt::EventPtr& event)
{
    // Completion events of other components that reach this listener are ignored.
    if (event->target().get() == this)
        setSelectedIndex();
}

} // namespace os::mobile::control::form
