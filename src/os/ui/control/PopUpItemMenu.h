#pragma once

#include "rt/collections/IList.h"
#include "tk/containers/VGroup.h"

namespace os::ui::control {

class ItemMenuList;

// The item menu as a pop-up holds it: a vertical group (bottom padding 30,
// room for the arrow) with one ItemMenuList, made with the menu, to which
// `dataProvider` (the commands, each with a `label` and a `value`) and
// `direction` pass. A command the user picks is dispatched on the menu as
// "itemClick" (an ActionEvent with the command); the list's selection is
// then cleared without a word, so the same command can be picked again.
class PopUpItemMenu : public tk::VGroup {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");
    static constexpr double PADDING_BOTTOM = 30;

    PopUpItemMenu();
    ~PopUpItemMenu() override;

    const rt::IListPtr& dataProvider() const { return m_dataProvider; }
    void setDataProvider(const rt::IListPtr& list);
    const QString& direction() const { return m_direction; }
    void setDirection(const QString& direction);
    const std::shared_ptr<ItemMenuList>& list() const { return m_list; }

private:
    void listChangeHandler(const rt::EventPtr& event);

    rt::IListPtr m_dataProvider;
    QString m_direction = QStringLiteral("left");
    std::shared_ptr<ItemMenuList> m_list;
};

} // namespace os::ui::control
