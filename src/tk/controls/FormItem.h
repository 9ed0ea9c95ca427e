#pragma once

#include "tk/containers/SkinnableContainer.h"

namespace tk {

// A row of a form: a caption (`label`, shown by the skin's "labelDisplay")
// beside a content area ("contentGroup") that holds the row's editor
// elements. Optional parts
// "sequenceLabelDisplay", "errorTextDisplay" and "helpContentGroup" are
// filled when a skin has them. A `required` row and a row with an
// `errorText` (shown in "errorTextDisplay") set the skin states "required",
// "error", "requiredAndError", and while disabled "disabled" or
// "requiredAndDisabled"; a skin without them keeps "normal" / "disabled".
class FormItem : public SkinnableContainer {
    RT_OBJECT
public:
    FormItem();
    ~FormItem() override;

    const QString& label() const { return m_label; }
    virtual void setLabel(const QString& label);
    bool required() const { return m_required; }
    void setRequired(bool required);
    // Empty while the row's content is valid.
    const QString& errorText() const { return m_errorText; }
    void setErrorText(const QString& text);

    QString getCurrentSkinState() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void showLabel() const;
    void showErrorText() const;

    QString m_label;
    bool m_required = false;
    QString m_errorText;
};

using FormItemPtr = std::shared_ptr<FormItem>;

} // namespace tk
