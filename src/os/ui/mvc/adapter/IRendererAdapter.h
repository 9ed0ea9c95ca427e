#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Holds the state a list gives a row (index, dragging, selected, caret) for
// the components that serve as rows, and chooses the row renderer of each
// item of a collection.
class IRendererAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    virtual int itemIndex() const = 0;
    virtual void setItemIndex(int itemIndex) = 0;
    virtual bool dragging() const = 0;
    virtual void setDragging(bool dragging) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool showsCaret() const = 0;
    virtual void setShowsCaret(bool showsCaret) = 0;
    virtual QString rendererField() const = 0;
    virtual void setRendererField(const QString& field) = 0;
    virtual kernel::lang::IFactoryPtr rendererFactory() const = 0;
    virtual void setRendererFactory(const rt::Value& factory) = 0;
    // The renderer for an item: the item itself when it is a display
    // element, else a renderer factory, or none.
    virtual rt::Value itemRendererFunction(const rt::Value& item) const = 0;
};

} // namespace os::ui::mvc::adapter
