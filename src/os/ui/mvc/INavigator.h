#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace os::ui::mvc {

// The navigator contract: a stack of views, each with its navigation entry
// in `dataProvider` (announced by "dataProviderChange"), that the framework
// opens and closes views in. Implemented by components (the stack navigator,
// frames), which are event sources; `actionBarMode` ("view", "navigator" or
// "none", empty until set) tells the views it shows whose bar carries their
// title and controls. Every argument after the first view or class may be
// left out; views, classes, transitions and entries travel as values. The
// creation policy is the implementing toolkit container's own.
class INavigator {
    RT_INTERFACE
public:
    virtual ~INavigator() = default;

    virtual QString actionBarMode() const = 0;
    virtual void setActionBarMode(const QString& mode) = 0;
    virtual rt::Value dataProvider() const = 0;
    virtual void setDataProvider(const rt::Value& dataProvider) = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual rt::Value selectedView() const = 0;
    virtual void setSelectedView(const rt::Value& view) = 0;
    virtual rt::Value selectedItem() const = 0;
    virtual void setSelectedItem(const rt::Value& item) = 0;
    virtual int numViews() const = 0;
    virtual rt::Value views() const = 0;
    virtual int getViewIndex(const rt::Value& view) const = 0;
    virtual bool containsView(const rt::Value& view) const = 0;

    virtual void pushView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                          const rt::Value& transition = {}) = 0;
    virtual void replaceView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                             const rt::Value& transition = {}) = 0;
    virtual void popView(const rt::Value& transition = {}) = 0;
    virtual void popAll(const rt::Value& transition = {}) = 0;
    virtual void popToFirstView(const rt::Value& transition = {}) = 0;

    virtual rt::Value openView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                               const rt::Value& transition = {}, const rt::Value& home = {}) = 0;
    virtual rt::Value setView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                              const rt::Value& transition = {}, const rt::Value& home = {}) = 0;
    virtual void closeView(const rt::Value& view = {}, const rt::Value& transition = {}) = 0;
    virtual void closeToFirstView(const rt::Value& transition = {}) = 0;
    virtual void closeOthers(const rt::Value& view = {}, const rt::Value& transition = {}) = 0;
    virtual void closeAll(const rt::Value& transition = {}) = 0;
};

using INavigatorPtr = std::shared_ptr<INavigator>;

} // namespace os::ui::mvc
