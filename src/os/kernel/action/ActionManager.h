#pragma once

#include "os/kernel/action/IActionManager.h"
#include "rt/core/Object.h"

#include <QHash>

namespace os::kernel::action {

// The process-wide action manager. Its action factory is, on first use, the
// application context's object "actionFactory" (none when that object is no
// ActionFactory; an error when the context has no such object).
class ActionManager : public rt::Object, public virtual IActionManager {
    RT_OBJECT
public:
    static inline const QString ACTION_FACTORY = QStringLiteral("actionFactory");

    ActionManager();
    ~ActionManager() override;

    static std::shared_ptr<ActionManager> getInstance();

    std::shared_ptr<ActionFactory> actionFactory() override;
    void setActionFactory(const std::shared_ptr<ActionFactory>& factory) override;
    rt::Value actionTypes() override;
    void setActionTypes(const rt::Value& types) override;

    // The factory's; none without a factory.
    IActionPtr createAction(const QString& type, const rt::Value& name = rt::Value::null(),
                            const rt::Value& owner = rt::Value::null()) override;
    IActionPtr createActionXML(const rt::XmlPtr& element, const rt::Value& owner = rt::Value::null()) override;
    IActionPtr getAction(const QString& id) const override;
    // A null action stores none.
    void setAction(const QString& id, const IActionPtr& action) override;

    // The registry behind getAction and setAction.
    QHash<QString, IActionPtr>& actions() { return m_actions; }

private:
    std::shared_ptr<ActionFactory> m_actionFactory;
    bool m_actionFactoryLookedUp = false;
    QHash<QString, IActionPtr> m_actions;
};

} // namespace os::kernel::action
