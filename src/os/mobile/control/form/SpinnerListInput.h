#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class SpinnerList;
}

namespace os::mobile::control::form {

// A drop-down wheel over a list of entries (the component's `data`): a
// toolkit spinner list `spinnerList` with one wheel that always has a
// selected entry, filling the component. Entries that are records show
// their `labelField` ("label"); plain texts show themselves.
//
// When its creation completes the wheel turns to the first entry whose
// `valueField` ("value") equals `selectedValue`, or, for entries that are
// plain texts (which have no such field), the first that equals it itself;
// it stays on the first entry when none does.
class SpinnerListInput : public ui::mvc::view::Content {
    RT_OBJECT
public:
    SpinnerListInput();
    ~SpinnerListInput() override;

    void setData(const rt::Value& data) override;
    const QString& labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    const QString& valueField() const { return m_valueField; }
    void setValueField(const QString& field) { m_valueField = field; }
    const rt::Value& selectedValue() const { return m_selectedValue; }
    void setSelectedValue(const rt::Value& value) { m_selectedValue = value; }

    const std::shared_ptr<tk::SpinnerList>& spinnerList() const { return m_spinnerList; }
    // The shown text of the selected entry ("" without entries).
    QString selectedText() const;

    // Turns the wheel to the entry of `selectedValue` (creation complete does).
    void setSelectedIndex();

protected:
    void createChildren() override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void showEntries();

    QString m_labelField = QStringLiteral("label");
    QString m_valueField = QStringLiteral("value");
    rt::Value m_selectedValue;
    std::shared_ptr<tk::SpinnerList> m_spinnerList;
};

} // namespace os::mobile::control::form
