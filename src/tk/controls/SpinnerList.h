#pragma once

#include "rt/collections/IList.h"
#include "tk/core/UIComponent.h"

namespace tk {

class MouseEvent;

// One wheel of entries: the selected entry sits in the band at the middle,
// its neighbours above and below it. While the list has entries one of them
// is always selected: the first until another is chosen, an index outside
// the list is brought back inside, and when the list changes the selection
// stays on its entry where it can (else on the nearest one).
//
// An entry shows the property `labelField` names ("label") when it is a
// record that has it, else its own text.
//
// A tap on a row above or below the band turns the wheel by that many
// entries and announces "change" (an IndexChangeEvent); writes from code
// announce nothing.
class SpinnerList : public UIComponent {
    RT_OBJECT
public:
    static constexpr double ROW_HEIGHT = 40;
    static constexpr double FONT_SIZE = 18;
    static constexpr std::uint32_t SELECTED_COLOR = 0x000000;
    static constexpr std::uint32_t OTHER_COLOR = 0x999999;
    static constexpr std::uint32_t BAND_COLOR = 0xCCCCCC;

    SpinnerList();
    ~SpinnerList() override;

    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& list);
    const QString& labelField() const { return m_labelField; }
    void setLabelField(const QString& field);

    // -1 only while the list is empty.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    rt::Value selectedItem() const;
    int length() const { return m_dataProvider ? m_dataProvider->length() : 0; }
    QString itemToLabel(const rt::Value& item) const;

    QFont font() const;
    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;

private:
    void collectionChanged(const rt::EventPtr& event);
    void clickHandler(const std::shared_ptr<MouseEvent>& event);
    // Brings the selection inside the list.
    void keepSelection();

    rt::IListPtr m_dataProvider;
    QString m_labelField = QStringLiteral("label");
    int m_selectedIndex = -1;
};

using SpinnerListPtr = std::shared_ptr<SpinnerList>;

} // namespace tk
