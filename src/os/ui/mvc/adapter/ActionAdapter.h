#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IActionAdapter.h"

#include <vector>

namespace os::ui::mvc::adapter {

// A controller's named actions. They live in the controller metamodel's
// `actions` array (so they are read from and written to its XML); four names
// have fixed roles: "data", "dataProvider", "count" and "commit". The named
// properties announce "propertyChange" on the adapter.
class ActionAdapter : public ControllerAdapter, public virtual IActionAdapter {
    RT_OBJECT
public:
    static inline const QString DATA = QStringLiteral("data");
    static inline const QString DATA_PROVIDER = QStringLiteral("dataProvider");
    static inline const QString COUNT = QStringLiteral("count");
    static inline const QString COMMIT = QStringLiteral("commit");

    explicit ActionAdapter(const controller::IControllerPtr& controller = nullptr);
    ~ActionAdapter() override;

    // The metamodel's array (null without a controller or a metamodel).
    rt::ArrayPtr actions() const override;
    void setActions(const rt::ArrayPtr& actions) override;
    // The first action of that name, or null.
    IActionPtr getAction(const QString& name) const override;
    // An action takes the name, then replaces the first action of that name
    // or is appended; null removes every action of that name.
    void setAction(const QString& name, const IActionPtr& action) override;
    // Each action that names an event handles that event when the adapter
    // dispatches it.
    void activateActions() override;
    void passivateActions() override;

    IActionPtr dataAction() const override { return getAction(DATA); }
    void setDataAction(const IActionPtr& action) override;
    IActionPtr dataProviderAction() const override { return getAction(DATA_PROVIDER); }
    void setDataProviderAction(const IActionPtr& action) override;
    IActionPtr countAction() const { return getAction(COUNT); }
    void setCountAction(const IActionPtr& action);
    IActionPtr commitAction() const override { return getAction(COMMIT); }
    void setCommitAction(const IActionPtr& action) override;

private:
    // setAction under the name, announced as "propertyChange" of `property`.
    void setNamedAction(const QString& name, const IActionPtr& action, const QString& property);

    struct Activation {
        QString type;
        rt::Listener listener;
    };
    std::vector<Activation> m_activations;
};

using ActionAdapterPtr = std::shared_ptr<ActionAdapter>;

} // namespace os::ui::mvc::adapter
