#pragma once

#include "tk/containers/SkinnableContainer.h"

namespace tk {

// A row of a form: a caption (`label`, shown by the skin's "labelDisplay")
// beside a content area ("contentGroup") that holds the row's editor
// elements. Optional parts
// "sequenceLabelDisplay", "errorTextDisplay" and "helpContentGroup" are
// filled when a skin has them.
class FormItem : public SkinnableContainer {
    RT_OBJECT
public:
    FormItem();
    ~FormItem() override;

    const QString& label() const { return m_label; }
    virtual void setLabel(const QString& label);

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void showLabel() const;

    QString m_label;
};

using FormItemPtr = std::shared_ptr<FormItem>;

} // namespace tk
