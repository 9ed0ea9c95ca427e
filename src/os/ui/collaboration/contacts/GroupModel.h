#pragma once

#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/mvc/model/Model.h"

#include <QList>

namespace os::ui::collaboration::contacts {

class PersonGroupService;

// The social groups the chat deals with, groups added later at the top.
// Looks a group up by id, type or member list, and loads one from the
// server ("getGroup"); a group it learns becomes the conversation record
// of its inbox entry.
//
// Lifetime: one instance, made by the first getInstance(), kept until the
// singletons are reset; a load under way is held by its call.
class GroupModel : public mvc::model::Model {
    RT_OBJECT
public:
    using Groups = QList<vo::SocialGroupVOPtr>;

    GroupModel();
    ~GroupModel() override;

    static std::shared_ptr<GroupModel> getInstance();

    const Groups& groups() const { return m_groups; }
    void setGroups(const Groups& groups) { m_groups = groups; }

    Groups getGroups(const QString& type) const;
    vo::SocialGroupVOPtr getGroupById(const QString& id) const;
    // A group whose id is not held goes on top and into the inbox; the type is not read.
    void addGroup(const vo::SocialGroupVOPtr& group, const QString& type = QString());
    void removeGroup(const QString& id, const QString& type = QString());
    // The first group whose members are the given persons and the
    // signed-in person; null for none and for an empty list.
    vo::SocialGroupVOPtr getGroupByChildren(const rt::ValueList& persons) const;
    // The first inbox entry of the group's conversation takes the group as its record.
    void updateMessageGroup(const vo::SocialGroupVOPtr& group);
    // "getGroup" (id, true); the reply is added, a fault changes nothing.
    void getGroupFromRemote(const QString& groupId, const QString& groupName = QString());

private:
    void groupLoaded(const rt::EventPtr& event);
    void groupFailed(const rt::EventPtr& /*event*/) {}

    Groups m_groups;
    std::shared_ptr<PersonGroupService> m_service;
};

using GroupModelPtr = std::shared_ptr<GroupModel>;

} // namespace os::ui::collaboration::contacts
