#pragma once

#include "tk/lists/List.h"

namespace tk {

class DropDownController;

// A list that shows its rows only while dropped down: the skin's
// "openButton" (required) opens and closes the "dropDown" part (which holds
// the rows) through a DropDownController; a tap on a row selects it and
// closes the list. Skin states "normal", "open" and "disabled". Raises
// "open" and "close" after the drop-down did.
class DropDownListBase : public List {
    RT_OBJECT
public:
    DropDownListBase();
    ~DropDownListBase() override;

    const std::shared_ptr<DropDownController>& dropDownController() const { return m_controller; }
    bool isDropDownOpen() const;
    void openDropDown();
    void closeDropDown(bool commit = false);

    QString getCurrentSkinState() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void selectByUser(int index) override;

private:
    void openHandler(const rt::EventPtr& event);
    void closeHandler(const rt::EventPtr& event);

    std::shared_ptr<DropDownController> m_controller;
};

} // namespace tk
