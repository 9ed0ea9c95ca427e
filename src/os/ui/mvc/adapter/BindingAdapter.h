#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IBindingAdapter.h"

namespace os::ui::mvc::adapter {

// The bindings between a controller's view and model. While `bindable`, the
// view's creation makes the default binding (the view's `data` against the
// model's `data`, no mode: never watched, copied only when a stale side is
// validated or a side is updated), entering the stage binds every binding
// and leaving it unbinds them; the controller's cycle validates them.
//
// The default binding reaches the view through a weak reference (its
// output side reads and writes through functions, its outputObject stays
// null), since the view owns the controller that owns this adapter.
class BindingAdapter : public ControllerAdapter, public virtual IBindingAdapter {
    RT_OBJECT
public:
    static inline const QString DATA = QStringLiteral("data");

    explicit BindingAdapter(const controller::IControllerPtr& controller = nullptr);
    ~BindingAdapter() override;

    bool bindable() const { return m_bindable; }
    void setBindable(bool bindable);
    // Made empty on first read.
    rt::ArrayPtr bindings() const override;
    void setBindings(const rt::ArrayPtr& bindings) override;
    // The first binding; writing replaces it, or adds one to an empty list.
    BindingPtr binding() const override;
    void setBinding(const BindingPtr& binding) override;

    void invalidateInput() override;
    void validateInput() override;
    void updateInput() override;
    void invalidateOutput() override;
    void validateOutput() override;
    void updateOutput() override;
    void bind() override;
    void unbind() override;

    void controllerChange(const rt::EventPtr& event) override;

protected:
    // One-shot: the default binding, when bindable.
    virtual void creationCompleteHandler(const rt::EventPtr& event);
    virtual void addedToStageHandler(const rt::EventPtr& event);
    virtual void removedFromStageHandler(const rt::EventPtr& event);

private:
    template <class Op>
    void forEachBinding(Op op) const;

    bool m_bindable = false;
    mutable rt::ArrayPtr m_bindings;
};

using BindingAdapterPtr = std::shared_ptr<BindingAdapter>;

} // namespace os::ui::mvc::adapter
