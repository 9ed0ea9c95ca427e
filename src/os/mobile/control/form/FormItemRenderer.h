#pragma once

#include "rt/collections/IList.h"
#include "tk/lists/ItemRenderer.h"

#include <cstdint>

namespace tk {
class Group;
class HGroup;
class Label;
class Line;
} // namespace tk

namespace os::mobile::control::form {

// One row of a Form: at least 44 high and full width, a group `gr` holding
// the caption `lab1` (the item's label), a second label `lab2` (empty), a
// spacer and the value text `valueDisplay`, and a separator line beneath.
//
// The value text is worked out at the commit after an item is given: "未输入"
// in light grey when the value is empty (none, false, 0, ""); otherwise in
// a darker grey a date as DateUtils.formatDate writes it, a text of a
// "date" item read by parseDate and written the same way (empty when it does
// not read), the number of entries of a "collection" item's list (kept up to
// date while the list changes, through a listener that does not keep the row
// alive), or else the value's text. Types are compared without case.
//
// A tap on the row makes its owner (the form) raise "itemClick" with the item.
class FormItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString NO_VALUE = QStringLiteral("未输入");
    static constexpr std::uint32_t NO_VALUE_COLOR = 0xA0A0A0;
    static constexpr std::uint32_t VALUE_COLOR = 0x808080;
    static constexpr double MIN_HEIGHT = 44;

    FormItemRenderer();
    ~FormItemRenderer() override;

    const std::shared_ptr<tk::HGroup>& gr() const { return m_gr; }
    const std::shared_ptr<tk::Label>& lab1() const { return m_lab1; }
    const std::shared_ptr<tk::Label>& lab2() const { return m_lab2; }
    const std::shared_ptr<tk::Label>& valueDisplay() const { return m_valueDisplay; }

    // The text and colour the row shows for an item (a FormItemVO, else nothing).
    static QString valueText(const rt::Value& item);

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void showValue();
    void watchList(const rt::IListPtr& list);
    void listChanged(const rt::EventPtr& event);
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::HGroup> m_gr;
    std::shared_ptr<tk::Label> m_lab1;
    std::shared_ptr<tk::Label> m_lab2;
    std::shared_ptr<tk::Group> m_spacer;
    std::shared_ptr<tk::Label> m_valueDisplay;
    std::shared_ptr<tk::Line> m_separator;
    // The list of a "collection" item, listened to while the row shows it.
    rt::IListPtr m_watched;
};

} // namespace os::mobile::control::form
