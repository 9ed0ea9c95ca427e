#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IRendererAdapter.h"

namespace os::ui::mvc::adapter {

// Two small jobs for a controller. It keeps the state a list gives a row
// (index, dragging, selected, caret) for the components that serve as rows,
// and it chooses the row renderer of each item of a collection
// (itemRendererFunction), from `rendererFactory` and `rendererField`, else
// from the item's metamodel, else the component's `itemRenderer`.
//
// Class names that reach it from outside (a metamodel's `view`, the names
// in a factory's `types` table) are made only when the class registry knows
// them as component classes; any other name is logged and gives none.
// Each value announces "propertyChange" on a real change.
class RendererAdapter : public ControllerAdapter, public virtual IRendererAdapter {
    RT_OBJECT
public:
    explicit RendererAdapter(const controller::IControllerPtr& controller = nullptr);
    ~RendererAdapter() override;

    int itemIndex() const override { return m_itemIndex; }
    void setItemIndex(int itemIndex) override;
    bool dragging() const override { return m_dragging; }
    void setDragging(bool dragging) override;
    bool selected() const override { return m_selected; }
    void setSelected(bool selected) override;
    bool showsCaret() const override { return m_showsCaret; }
    void setShowsCaret(bool showsCaret) override;

    // Dotted property path of an item whose value is the key of its renderer.
    QString rendererField() const override { return m_rendererField; }
    void setRendererField(const QString& field) override;
    // None until assigned; after any assignment a factory: a kernel factory
    // as it is, anything else (none included) wrapped in a new kernel
    // Factory, whose single type serves every item and whose `types` table
    // maps keys to renderers.
    kernel::lang::IFactoryPtr rendererFactory() const override { return m_rendererFactory; }
    void setRendererFactory(const rt::Value& factory) override;

    // First match: an item that is a display element itself; with a
    // renderer factory, its single type when that is a class or a factory,
    // else the `types` entry of the item's key (the value at rendererField,
    // or the item), else what the factory creates for the key, else the
    // component's itemRenderer; without one, on a collection controller, a
    // class factory of the view class the item's metamodel names (none when
    // it names none), else the component's itemRenderer. Classes come back
    // as toolkit class factories.
    rt::Value itemRendererFunction(const rt::Value& item) const override;

private:
    rt::Value chooseByFactory(const rt::Value& item) const;
    rt::Value chooseByMetamodel(const rt::Value& metamodel) const;
    rt::Value componentItemRenderer() const;

    int m_itemIndex = -1;
    bool m_dragging = false;
    bool m_selected = false;
    bool m_showsCaret = false;
    QString m_rendererField;
    kernel::lang::IFactoryPtr m_rendererFactory;
};

using RendererAdapterPtr = std::shared_ptr<RendererAdapter>;

} // namespace os::ui::mvc::adapter
