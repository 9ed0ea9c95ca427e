#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class HGroup;
class Label;
class List;
class VGroup;
} // namespace tk

namespace os::mobile::control::date {

// The look of the mobile DateSelector: a row ("dateInput") of three
// columns ("dayGroup", "monthGroup", "yearGroup", made in that order; the
// selector places them by its pattern), each a label over a list of the
// column's entries. States "normal" and "disabled" (half opacity).
class DateSelectorSkin : public tk::Skin {
    RT_OBJECT
public:
    DateSelectorSkin();
    ~DateSelectorSkin() override;

    const std::shared_ptr<tk::HGroup>& dateInput() const { return m_dateInput; }
    const std::shared_ptr<tk::List>& dayList() const { return m_dayList; }
    const std::shared_ptr<tk::List>& monthList() const { return m_monthList; }
    const std::shared_ptr<tk::List>& yearList() const { return m_yearList; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::HGroup> m_dateInput;
    std::shared_ptr<tk::List> m_dayList;
    std::shared_ptr<tk::List> m_monthList;
    std::shared_ptr<tk::List> m_yearList;
};

} // namespace os::mobile::control::date
