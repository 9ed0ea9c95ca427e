#pragma once

#include "rt/core/Value.h"
#include "tk/controls/TabBar.h"

namespace os::ui::template_::flat {

// The flat theme's segmented bar: one segment per item of `dataProvider`,
// captioned by the item's `labelField` value. It selects as the toolkit's
// tab bar does ("change" on a tap on another segment); `selectedItem` is
// the item of the selected segment, null while none is selected.
class ButtonBar : public tk::TabBar {
    RT_OBJECT
public:
    ButtonBar();

    const rt::Value& dataProvider() const { return m_dataProvider; }
    // An array of items; anything else shows no segment.
    void setDataProvider(const rt::Value& dataProvider);
    const QString& labelField() const { return m_labelField; }
    void setLabelField(const QString& field);
    rt::Value selectedItem() const;

private:
    void showItems();

    rt::Value m_dataProvider = rt::Value::null();
    QString m_labelField = QStringLiteral("label");
};

using ButtonBarPtr = std::shared_ptr<ButtonBar>;

} // namespace os::ui::template_::flat
