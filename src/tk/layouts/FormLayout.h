#pragma once

#include "tk/layouts/VerticalLayout.h"

namespace tk {

// The layout of forms: form items one below the other, stretched to the
// form's width. The column alignment of labels and contents across items is
// left to the form items themselves.
class FormLayout : public VerticalLayout {
    RT_OBJECT
public:
    FormLayout();
};

} // namespace tk
