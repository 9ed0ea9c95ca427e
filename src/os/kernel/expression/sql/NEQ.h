#pragma once

#include "os/kernel/expression/relational/NEQ.h"

namespace os::kernel::expression::sql {

// SQL inequality: "IS NOT" when there is no right operand or when its text
// form, in any case, is the word null, else "!="; setting the text changes
// nothing of what it reads.
class NEQ : public relational::NEQ {
    RT_OBJECT
public:
    QString text() const override;
};

} // namespace os::kernel::expression::sql
