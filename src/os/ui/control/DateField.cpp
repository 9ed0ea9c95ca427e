/*
 * Shows a date as text in a text input that belongs to the skin. Setting the date only marks it as
 * changed; the text is written in commitProperties, once both a change and an input are present.
 * The skin is picked in the constructor and again when resources change, but only while no
 * "skinClass" style is set.
 */
#include "os/ui/control/DateField.h"

#include "os/kernel/util/DateUtils.h"
#include "os/ui/control/date/DateFieldSkin.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"

namespace os::ui::control {

RT_DEFINE_CLASS(DateField, "os.ui.control::DateField", b)
{
    b.base<tk::SkinnableComponent>()
        .property("date", &DateField::date, &DateField::setDate)
        .property("input", &DateField::input)
        .property("defaultSkinClass", &DateField::defaultSkinClass);
}

DateField::DateField()
{
    declareSkinPart(INPUT, true);
    // During construction the virtual defaultSkinClass() resolves to DateField's own version, so a
    // subclass's override has no say in the skin picked here.
    postConstruct();
}

DateField::~DateField() = default;

void DateField::setDate(const rt::DatePtr& date)
{
    if (assign(m_date, date, QStringLiteral("date"), tk::Invalidation::Properties))
        m_dateChanged = true;
}

std::shared_ptr<tk::TextInput> DateField::input() const
{
    return partAs<tk::TextInput>(INPUT);
}

rt::Value DateField::defaultSkinClass() const
{
    if (const auto application = mvc::ApplicationController::getInstance()) {
        // The key is DateField's static name, so a subclass that does not override this method
        // shares DateField's entry.
        const rt::Value entry = application->theme()->style()->skin().get(staticClass().qualifiedName());
        if (!entry.isNullish())
            return entry;
    }
    return date::DateFieldSkin::staticClass().value();
}

void DateField::postConstruct()
{
    if (getStyle(QStringLiteral("skinClass")).isNullish())
        setStyle(QStringLiteral("skinClass"), defaultSkinClass());
}

void DateField::resourcesChanged()
{
    tk::SkinnableComponent::resourcesChanged();
    postConstruct();
}

void DateField::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::SkinnableComponent::partAdded(partName, instance);
    if (partName == INPUT) {
        // A fresh input knows nothing of the date, so the text is marked for writing although the
        // date itself has not changed.
        m_dateChanged = true;
        invalidateProperties();
    }
}

void DateField::commitProperties()
{
    tk::SkinnableComponent::commitProperties();
    const auto field = input();
    // Leaving without an input keeps the flag raised: a date set before the skin is attached is
    // written once the part arrives.
    if (!m_dateChanged || !field)
        return;
    m_dateChanged = false;
    field->setText(kernel::util::DateUtils::dateToString(m_date, DATE_PATTERN));
}

} // namespace os::ui::control
