/*
 * Shows a form property as one line of text; the base renderer takes the item first, so an item of
 * another kind keeps the label it got there.
 */
#include "os/ui/form/FormItemRenderer.h"

#include "os/kernel/lang/IProperty.h"
#include "rt/core/Class.h"

namespace os::ui::form {

RT_DEFINE_CLASS(FormItemRenderer, "os.ui.form::FormItemRenderer", b)
{
    b.base<mvc::view::ItemRenderer>();
}

FormItemRenderer::FormItemRenderer() = default;

FormItemRenderer::~FormItemRenderer() = default;

void FormItemRenderer::setData(const rt::Value& data)
{
    ItemRenderer::setData(data);
    if (const auto property = data.as<kernel::lang::IProperty>()) {
        const rt::Value value = property->value();
        // A nullish value leaves nothing after the colon: label "Size" gives "Size: ".
        setLabel(property->label() + QStringLiteral(": ") + (value.isNullish() ? QString() : value.toString()));
    }
}

} // namespace os::ui::form
