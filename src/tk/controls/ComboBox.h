#pragma once

#include "tk/controls/DropDownListBase.h"

namespace tk {

class TextInput;

// A combo box: the skin's "textInput" shows the selected item's label and
// takes a text of the user's own; typing leaves no item selected (the
// selected index goes to -1) and keeps the typed text.
class ComboBox : public DropDownListBase {
    RT_OBJECT
public:
    ComboBox();
    ~ComboBox() override;

    std::shared_ptr<TextInput> textInput() const;

protected:
    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void typedHandler(const rt::EventPtr& event);

    // The selection whose label the field shows (-2 before the first).
    int m_shownIndex = -2;
    rt::Value m_shownItem;
};

} // namespace tk
