/*
 * Builds the look in createChildren(), where one local function makes a whole column, adds it to
 * the row and returns its list for the skin to keep. The ids are put together from the column's
 * name and match the part names the selector asks for. Both states are set last, since one of them
 * acts on the finished row.
 */
#include "os/mobile/control/date/DateSelectorSkin.h"

#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/lists/List.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace os::mobile::control::date {

RT_DEFINE_CLASS(DateSelectorSkin, "os.mobile.control.date::DateSelectorSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
constexpr double COLUMN_WIDTH = 72;
constexpr double LIST_HEIGHT = 180;
} // namespace

DateSelectorSkin::DateSelectorSkin() = default;
DateSelectorSkin::~DateSelectorSkin() = default;

void DateSelectorSkin::createChildren()
{
    tk::Skin::createChildren();
    m_dateInput = rt::make<tk::HGroup>();
    m_dateInput->setId(QStringLiteral("dateInput"));
    m_dateInput->setGap(8);
    // For "day" this gives the ids dayGroup, dayLabel and dayList. The group joins the row before
    // the list is returned, so the order of the three calls below is the row's first order.
    const auto column = [this](const QString& name) {
        auto group = rt::make<tk::VGroup>();
        group->setId(name + QStringLiteral("Group"));
        group->setGap(4);
        group->setHorizontalAlign(QStringLiteral("center"));
        auto label = rt::make<tk::Label>();
        label->setId(name + QStringLiteral("Label"));
        group->addElement(label);
        auto list = rt::make<tk::List>();
        list->setId(name + QStringLiteral("List"));
        list->setWidth(COLUMN_WIDTH);
        list->setHeight(LIST_HEIGHT);
        group->addElement(list);
        m_dateInput->addElement(group);
        return list;
    };
    m_dayList = column(QStringLiteral("day"));
    m_monthList = column(QStringLiteral("month"));
    m_yearList = column(QStringLiteral("year"));
    addElement(m_dateInput);
    setStates({rt::make<tk::State>(QStringLiteral("normal")),
               rt::make<tk::State>(QStringLiteral("disabled"),
                                   std::vector<tk::IOverridePtr>{rt::make<tk::SetProperty>(
                                       tk::OverrideTarget(m_dateInput), QStringLiteral("alpha"), rt::Value(0.5))})});
}

} // namespace os::mobile::control::date
