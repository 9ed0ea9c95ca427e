#pragma once

#include "os/kernel/action/Action.h"
#include "os/ui/util/ComponentRef.h"
#include "rt/core/WeakValue.h"

namespace os::ui::action {

// An action that a source's event triggers and that hands values to a target
// and to a view. Setting `source` raises "sourceChange" and moves the
// action's listener for its `event` (the action's name unless set) from the
// old source to the new one, with the event named at that moment.
//
// The values are literal, or, as a text starting with "#", a dotted path
// read from a source of expressions one own property at a time (a missing
// step gives none). handleTarget gives the target its `metadata`, `data`
// and `context` from targetMetadata, targetData and targetContext (each when
// set and the target has that property); handleView does the same for an
// instance `view`. Its own handle runs no handler and reports nothing: the
// subclasses apply the values when they run.
//
// Lifetime: it holds its target, view and home; a source holds the action's
// listener weakly, and the action sees the source weakly.
class DataAction : public kernel::action::Action {
    RT_OBJECT
public:
    static inline const QString MODEL_CHANGE = QStringLiteral("modelChange");
    static inline const QString METADATA_CHANGE = QStringLiteral("metadataChange");
    static inline const QString DATA_CHANGE = QStringLiteral("dataChange");
    static inline const QString CONTEXT_CHANGE = QStringLiteral("contextChange");
    static inline const QString SOURCE_CHANGE = QStringLiteral("sourceChange");
    static inline const QString TARGET_CHANGE = QStringLiteral("targetChange");
    static inline const QString VIEW_CHANGE = QStringLiteral("viewChange");

    DataAction();
    ~DataAction() override;

    rt::Value source() const;
    void setSource(const rt::Value& source);
    rt::Value target() const { return m_target.get(); }
    void setTarget(const rt::Value& target);
    rt::Value view() const { return m_view; }
    virtual void setView(const rt::Value& view);
    rt::Value home() const { return m_home; }
    void setHome(const rt::Value& home) { m_home = home; }
    rt::Value transition() const { return m_transition; }
    void setTransition(const rt::Value& transition) { m_transition = transition; }

    rt::Value targetMetadata() const { return m_targetMetadata; }
    void setTargetMetadata(const rt::Value& value) { m_targetMetadata = value; }
    rt::Value targetData() const { return m_targetData; }
    void setTargetData(const rt::Value& value) { m_targetData = value; }
    rt::Value targetContext() const { return m_targetContext; }
    void setTargetContext(const rt::Value& value) { m_targetContext = value; }
    rt::Value viewMetadata() const { return m_viewMetadata; }
    void setViewMetadata(const rt::Value& value) { m_viewMetadata = value; }
    rt::Value viewData() const { return m_viewData; }
    void setViewData(const rt::Value& value) { m_viewData = value; }
    rt::Value viewContext() const { return m_viewContext; }
    void setViewContext(const rt::Value& value) { m_viewContext = value; }

    // Runs no handler and reports nothing; gives the action.
    rt::Value handle(const rt::EventPtr& event) override;

    void handleTarget(const rt::Value& expressions);
    void handleView(const rt::Value& expressions);
    static rt::Value getExpressionValue(const rt::Value& expressions, const rt::Value& expression);

private:
    void sourceEventHandler(const rt::EventPtr& event) { handle(event); }

    rt::WeakValue m_source;
    // A component target is held weakly: it belongs to the display list, and
    // an entry's own action naming its navigator or container would
    // otherwise keep them, and the entry, alive in a cycle.
    util::ComponentRef m_target;
    rt::Value m_view = rt::Value::null();
    rt::Value m_home = rt::Value::null();
    rt::Value m_transition = rt::Value::null();
    rt::Value m_targetMetadata = rt::Value::null();
    rt::Value m_targetData = rt::Value::null();
    rt::Value m_targetContext = rt::Value::null();
    rt::Value m_viewMetadata = rt::Value::null();
    rt::Value m_viewData = rt::Value::null();
    rt::Value m_viewContext = rt::Value::null();
};

using DataActionPtr = std::shared_ptr<DataAction>;

} // namespace os::ui::action
