/*
 * Registers the group record's properties by name and turns its loosely typed member list into a
 * plain value list. GroupModel relies on that conversion when it compares a group's members with a
 * list of persons.
 */
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"

#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::contacts::vo {

RT_DEFINE_CLASS(SocialGroupVO, "os.ui.collaboration.contacts.vo::SocialGroupVO", b)
{
    // "name" is registered with a getter alone because it reads the label; a new name has to be
    // written through "label".
    b.base<collaboration::vo::BaseDaoModelVO>()
        .dynamic()
        .property("label", &SocialGroupVO::label, &SocialGroupVO::setLabel)
        .property("name", &SocialGroupVO::name)
        .property("domain", &SocialGroupVO::domain, &SocialGroupVO::setDomain)
        .property("classification", &SocialGroupVO::classification, &SocialGroupVO::setClassification)
        .property("type", &SocialGroupVO::type, &SocialGroupVO::setType)
        .property("admin", &SocialGroupVO::admin, &SocialGroupVO::setAdmin)
        .property("state", &SocialGroupVO::state, &SocialGroupVO::setState)
        .property("autoAttend", &SocialGroupVO::autoAttend, &SocialGroupVO::setAutoAttend)
        .property("icon", &SocialGroupVO::icon, &SocialGroupVO::setIcon)
        .property("personSum", &SocialGroupVO::personSum, &SocialGroupVO::setPersonSum)
        .property("verifySum", &SocialGroupVO::verifySum, &SocialGroupVO::setVerifySum)
        .property("is_exist", &SocialGroupVO::is_exist, &SocialGroupVO::setIs_exist)
        .property("children", &SocialGroupVO::children, &SocialGroupVO::setChildren);
}

SocialGroupVO::SocialGroupVO() = default;
SocialGroupVO::~SocialGroupVO() = default;

rt::ValueList SocialGroupVO::members() const
{
    // `children` may hold either an Array or an IList. The array's items are taken directly, a
    // list is copied item by item below, and any other value, null included, gives an empty
    // result.
    if (const auto array = m_children.as<rt::Array>())
        return array->items();
    rt::ValueList out;
    if (const auto list = m_children.as<rt::IList>())
        for (int i = 0; i < list->length(); ++i)
            out.push_back(list->getItemAt(i));
    return out;
}

} // namespace os::ui::collaboration::contacts::vo
