#pragma once

#include "os/kernel/expression/relational/EQ.h"

namespace os::kernel::expression::sql {

// SQL equality. Its text follows its right operand when it renders: "IS"
// when there is none or when the operand's text form, in any case, is the
// word null (so a valueless constant still tests for NULL after a round
// trip), else "="; setting the text changes nothing of what it reads.
class EQ : public relational::EQ {
    RT_OBJECT
public:
    QString text() const override;
};

} // namespace os::kernel::expression::sql
