#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/states/IOverride.h"

#include <QStringList>

#include <vector>

namespace tk {

// A named view state: the overrides that entering it applies, in order, and
// the groups it belongs to (a group name stands for all of its states).
class State : public rt::EventDispatcher {
    RT_OBJECT
public:
    explicit State(QString name = {}, std::vector<IOverridePtr> overrides = {}, QStringList stateGroups = {});

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QStringList& stateGroups() const { return m_stateGroups; }
    void setStateGroups(const QStringList& groups) { m_stateGroups = groups; }

    const std::vector<IOverridePtr>& overrides() const { return m_overrides; }
    void addOverride(const IOverridePtr& override) { m_overrides.push_back(override); }
    void setOverrides(std::vector<IOverridePtr> overrides) { m_overrides = std::move(overrides); }

    // Applies the overrides in order / removes them in reverse order, raising
    // "enterState" and "exitState" on this state.
    void apply(UIComponent& client);
    void remove(UIComponent& client);

private:
    QString m_name;
    QStringList m_stateGroups;
    std::vector<IOverridePtr> m_overrides;
};

using StatePtr = std::shared_ptr<State>;

} // namespace tk
