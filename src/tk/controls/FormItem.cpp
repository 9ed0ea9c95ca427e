#include "tk/controls/FormItem.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(FormItem, "tk.controls::FormItem", b)
{
    b.base<SkinnableContainer>().property("label", &FormItem::label, &FormItem::setLabel);
}

namespace {
const QString LABEL_DISPLAY = QStringLiteral("labelDisplay");
} // namespace

FormItem::FormItem()
{
    declareSkinPart(LABEL_DISPLAY);
    declareSkinPart(QStringLiteral("sequenceLabelDisplay"));
    declareSkinPart(QStringLiteral("errorTextDisplay"));
    declareSkinPart(QStringLiteral("helpContentGroup"));
}

FormItem::~FormItem() = default;

void FormItem::setLabel(const QString& label)
{
    if (assign(m_label, label))
        showLabel();
}

void FormItem::showLabel() const
{
    if (const auto display = partAs<Label>(LABEL_DISPLAY))
        display->setText(m_label);
}

void FormItem::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableContainer::partAdded(partName, instance);
    if (partName == LABEL_DISPLAY)
        showLabel();
}

} // namespace tk
