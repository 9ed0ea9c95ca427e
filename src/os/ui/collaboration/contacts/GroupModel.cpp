/*
 * Keeps the known social groups in one list and carries new ones over to the message inbox. A
 * remote load invokes the service, the reply arrives in groupLoaded, and addGroup puts the group
 * on top and hands it to updateMessageGroup. Lookups walk the list from the top, skip null entries
 * and return the first match. Replacing the whole list with setGroups neither checks for duplicate
 * ids nor touches the inbox.
 */
#include "os/ui/collaboration/contacts/GroupModel.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/collaboration/contacts/PersonGroupService.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/util/UcUtil.h"
#include "os/ui/rpc/IOperation.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::collaboration::contacts {

using vo::SocialGroupVOPtr;

namespace {

std::shared_ptr<GroupModel> s_instance;

} // namespace

RT_DEFINE_CLASS(GroupModel, "os.ui.collaboration.contacts::GroupModel", b)
{
    b.base<mvc::model::Model>()
        .method("getGroupById", &GroupModel::getGroupById)
        .method("getGroupFromRemote", &GroupModel::getGroupFromRemote);
}

GroupModel::GroupModel() = default;
GroupModel::~GroupModel() = default;

std::shared_ptr<GroupModel> GroupModel::getInstance()
{
    if (!s_instance) {
        s_instance = rt::make<GroupModel>();
        rt::Singletons::onCreated([] { s_instance.reset(); });
    }
    return s_instance;
}

GroupModel::Groups GroupModel::getGroups(const QString& type) const
{
    Groups found;
    for (const SocialGroupVOPtr& group : m_groups)
        if (group && group->type() == type)
            found.append(group);
    return found;
}

SocialGroupVOPtr GroupModel::getGroupById(const QString& id) const
{
    for (const SocialGroupVOPtr& group : m_groups)
        if (group && group->id() == id)
            return group;
    return nullptr;
}

void GroupModel::addGroup(const SocialGroupVOPtr& group, const QString& /*type*/)
{
    // A group whose id is already held is dropped whole: neither the list nor the inbox takes the
    // newer record. To replace one, call removeGroup first.
    if (!group || getGroupById(group->id()))
        return;
    m_groups.prepend(group);
    updateMessageGroup(group);
}

void GroupModel::removeGroup(const QString& id, const QString& /*type*/)
{
    // Null entries stay in the list, and the inbox entry keeps its record.
    m_groups.removeIf([&id](const SocialGroupVOPtr& group) { return group && group->id() == id; });
}

SocialGroupVOPtr GroupModel::getGroupByChildren(const rt::ValueList& persons) const
{
    if (persons.empty())
        return nullptr;
    const QString own = util::UcUtil::personId(util::UcUtil::userPerson());
    for (const SocialGroupVOPtr& group : m_groups) {
        if (!group)
            continue;
        const rt::ValueList members = group->members();
        // The extra one is the signed-in person, whom the caller leaves out of `persons`. If the
        // own id is known and is in `persons`, no group matches, because that id is kept out of
        // `left`.
        if (members.size() != persons.size() + 1)
            continue;
        // The signed-in person's own entry is never matched against the list.
        QStringList left;
        for (const rt::Value& member : members) {
            const QString id = util::UcUtil::personId(member);
            if (own.isEmpty() || id != own)
                left << id;
        }
        bool all = true;
        for (const rt::Value& person : persons) {
            const qsizetype at = left.indexOf(util::UcUtil::personId(person));
            if (at < 0) {
                all = false;
                break;
            }
            // Each member can be used up only once, so duplicates count: with own id 1 and members
            // 1, 2, 3, the persons 3, 2 match in either order, but 2, 2 fails at the second 2.
            left.removeAt(at);
        }
        if (all)
            return group;
    }
    return nullptr;
}

void GroupModel::updateMessageGroup(const SocialGroupVOPtr& group)
{
    if (!group)
        return;
    for (const auto& entry : message::MessageController::getInstance()->messages()) {
        if (util::UcUtil::personId(entry->objInfo()) == group->id()) {
            entry->setObjInfo(group->toValue());
            return;
        }
    }
}

void GroupModel::getGroupFromRemote(const QString& groupId, const QString& /*groupName*/)
{
    // The service is made at the first load and reused for later ones.
    if (!m_service)
        m_service = rt::make<PersonGroupService>();
    const rpc::IOperationPtr call =
        m_service->invoke(QStringLiteral("getGroup"), {rt::Value(groupId), rt::Value(true)});
    if (call)
        call->addOperationListener(rt::Listener(this, &GroupModel::groupLoaded),
                                   rt::Listener(this, &GroupModel::groupFailed));
}

void GroupModel::groupLoaded(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    // An event of another kind, or a result that is not a SocialGroupVO, leaves `group` null and
    // the reply is ignored.
    if (const auto group = answer ? answer->result().as<vo::SocialGroupVO>() : nullptr)
        addGroup(group, group->type());
}

} // namespace os::ui::collaboration::contacts
