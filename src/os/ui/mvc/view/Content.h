#pragma once

#include "os/ui/mvc/view/ContentForwarding.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/ItemForwarding.h"
#include "os/ui/mvc/view/RendererForwarding.h"

namespace os::ui::mvc::view {

// The framework's item container: a Display whose controller is a
// ContentController, which builds its child items from the metamodel while
// the content is buildable. It holds nothing but its controller: every
// property is forwarded (the rows marked C of the forwarding table). It is
// also a list row renderer: `data`, `label`, `itemIndex`, `selected`,
// `showsCaret` and `dragging` are what a list gives its rows.
//
// Each commit pass runs the toolkit's own commit, then hides the content for
// good (invisible and out of layout) when its metamodel's profile names
// other profiles than the running one (nothing ever shows it again), and
// last hands the pass to the controller's commitProperties, so every content
// has its controller by the end of its first pass.
class Content : public Display, public ItemForwarding, public ContentForwarding, public RendererForwarding {
    RT_OBJECT
public:
    static inline const QString CONTENT = QStringLiteral("content");

    Content();
    ~Content() override;

    // The model's data, by ItemForwarding (the toolkit's renderer contract
    // declares it too).
    rt::Value data() const override { return ItemForwarding::data(); }
    void setData(const rt::Value& data) override { ItemForwarding::setData(data); }
    // The controller's, not the toolkit component's own.
    QString creationPolicy() const override { return ContentForwarding::creationPolicy(); }
    void setCreationPolicy(const QString& policy) override { ContentForwarding::setCreationPolicy(policy); }
    QString destructionPolicy() const override { return ItemForwarding::destructionPolicy(); }
    void setDestructionPolicy(const QString& policy) override { ItemForwarding::setDestructionPolicy(policy); }

    // Hooks for subclasses: postConstruct runs each time the toolkit reports
    // that the resources changed (the first time while the component is
    // set up, before its children); preDestroy is never called here.
    virtual void postConstruct() {}
    virtual void preDestroy() {}

    Carriers carrier() const override { return carriers::C; }

protected:
    controller::IControllerPtr createController() override;
    void commitProperties() override;
    void resourcesChanged() override;
};

using ContentPtr = std::shared_ptr<Content>;

} // namespace os::ui::mvc::view
