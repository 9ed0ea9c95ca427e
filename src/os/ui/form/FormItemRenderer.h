#pragma once

#include "os/ui/mvc/view/ItemRenderer.h"

namespace os::ui::form {

// A row of a form: the property's label and its value as text, on one line
// ("label: value"). An item that is no property shows as the list shows it.
class FormItemRenderer : public mvc::view::ItemRenderer {
    RT_OBJECT
public:
    FormItemRenderer();
    ~FormItemRenderer() override;

    void setData(const rt::Value& data) override;
};

using FormItemRendererPtr = std::shared_ptr<FormItemRenderer>;

} // namespace os::ui::form
