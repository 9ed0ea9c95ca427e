#pragma once

#include "tk/controls/DropDownListBase.h"

namespace tk {

// A drop-down list: the skin's "labelDisplay" shows the selected item's
// label (`prompt` while none is selected).
class DropDownList : public DropDownListBase {
    RT_OBJECT
public:
    DropDownList();
    ~DropDownList() override;

    const QString& prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);

protected:
    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void showSelection();

    QString m_prompt;
};

} // namespace tk
