#pragma once

#include "os/ui/control/SelectorPopUp.h"
#include "os/ui/control/date/SelectorSkin.h"

namespace os::mobile::control::date {

class DateSelector;

// The modal pop-up the mobile date field picks in: its one element, a
// mobile DateSelector, between "确定" (close with commit and the selector's
// `selectedDate`) and "取消" (close without commit, with null). It covers
// the stage, as the desktop selectors do. Default skin: DateSelectorPopUpSkin.
class DateSelectorPopUp : public ui::control::SelectorPopUp {
    RT_OBJECT
public:
    explicit DateSelectorPopUp(std::shared_ptr<DateSelector> selector = nullptr);
    ~DateSelectorPopUp() override;

    const std::shared_ptr<DateSelector>& selector() const { return m_selector; }

protected:
    rt::Value accepted() const override;

private:
    std::shared_ptr<DateSelector> m_selector;
};

// The pop-up's look: the selectors' backdrop and panel with the calendar
// glyph, the pop-up's content (the selector) in place of the steppers.
class DateSelectorPopUpSkin : public ui::control::date::SelectorSkin {
    RT_OBJECT
public:
    DateSelectorPopUpSkin();
    ~DateSelectorPopUpSkin() override;

protected:
    std::vector<Column> columns() const override { return {}; }
    QString glyph() const override;
    tk::IVisualElementPtr createBody() override;
};

} // namespace os::mobile::control::date
