#pragma once

#include "os/ui/action/DataAction.h"
#include "os/ui/action/IViewAction.h"

#include <limits>

namespace os::ui::action {

// Opens its view through the view manager: the default action of every
// navigation entry, so executing an entry's action is how the application
// opens its screens.
//
// handle: with a navigation entry as its context it takes from it each of
// view, target, data and transition it does not have (a named view of an
// entry with a `type` becomes a description of that classifier and uri),
// clears the containers named in the entry's `clear` list and closes those of
// its `close` list (both looked up in the application controller's view
// registry; an unknown name is logged). Then the target gets its values
// (handleTarget, from the triggering event), a Variant view becomes its
// current value and "${path}" in a named view the value of that path in the
// application controller's context (empty when missing), and the view
// manager opens it with the action's context. The answer is the result:
// the view opened, or, for a view of a module, the loaded view once the
// module reports it; then the view gets its values (handleView). What was
// resolved is kept, so a second run opens the same view.
//
// `label` and `icon` are its own, else the view's when it is navigatable;
// the name is no fallback. `uid` is its own, else the navigatable view's,
// else the action's name. `popup`, `modal` and the sizes are kept for the
// action's owner; the action itself reads none of them.
//
// Lifetime: as DataAction; a module load under way holds it through the
// load action's listener. A component result (the view opened) is held
// weakly: the view belongs to where it was opened, and its controller holds
// the navigation entry that owns this action, so a strong hold would keep
// the view and the entry alive in a cycle after the view has gone.
class ViewAction : public DataAction, public virtual IViewAction {
    RT_OBJECT
public:
    explicit ViewAction(const rt::Value& view = rt::Value::null(), const rt::Value& target = rt::Value::null(),
                        const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                        const rt::Value& home = rt::Value::null());
    ~ViewAction() override;

    rt::Value view() const override { return DataAction::view(); }
    void setView(const rt::Value& view) override { DataAction::setView(view); }

    QString label() const override;
    void setLabel(const QString& label) override;
    rt::Value icon() const override;
    void setIcon(const rt::Value& icon) override;

    QString uid() const;
    void setUid(const QString& uid) { m_uid = uid; }

    bool popup() const { return m_popup; }
    void setPopup(bool popup) { m_popup = popup; }
    bool modal() const { return m_modal; }
    void setModal(bool modal) { m_modal = modal; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    double percentWidth() const { return m_percentWidth; }
    void setPercentWidth(double percentWidth) { m_percentWidth = percentWidth; }
    double percentHeight() const { return m_percentHeight; }
    void setPercentHeight(double percentHeight) { m_percentHeight = percentHeight; }

    rt::Value handle(const rt::EventPtr& event) override;

    rt::Value result() const override { return m_opened.get(); }
    kernel::command::IAsyncCommandPtr setResult(const rt::Value& result) override;

private:
    void takeFromNavigation();
    rt::Value resolvedView();

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    QString m_uid;
    QString m_label;
    rt::Value m_icon = rt::Value::null();
    bool m_popup = false;
    bool m_modal = false;
    double m_width = NaN;
    double m_height = NaN;
    double m_percentWidth = NaN;
    double m_percentHeight = NaN;
    util::ComponentRef m_opened;
};

using ViewActionPtr = std::shared_ptr<ViewAction>;

} // namespace os::ui::action
