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
    static inline const QString APPLICATION_COMPLETE = QStringLiteral("applicationComplete");
    static inline const QString APPLICATION_CONTEXT_COMPLETE = QStringLiteral("applicationContextComplete");
    static inline const QString APPLICATION_MODEL_COMPLETE = QStringLiteral("applicationModelComplete");
    static inline const QString CONTROLLER_CHANGE = DisplayForwarding::CONTROLLER_CHANGE;
    static inline const QString MODEL_CHANGE = QStringLiteral("modelChange");
    static inline const QString METAMODEL_CHANGE = QStringLiteral("metamodelChange");
    static inline const QString DATA_CHANGE = QStringLiteral("dataChange");
    static inline const QString METADATA_CHANGE = QStringLiteral("metadataChange");
    static inline const QString CONTEXT_CHANGE = QStringLiteral("contextChange");
    static inline const QString PROPERTIES_CHANGE = QStringLiteral("propertiesChange");
    static inline const QString HOST_CHANGE = QStringLiteral("hostChange");
    static inline const QString HOME_CHANGE = QStringLiteral("homeChange");
    static inline const QString TEMPLATE_CHANGE = QStringLiteral("templateChange");
    static inline const QString SOURCE_CHANGE = QStringLiteral("sourceChange");
    static inline const QString TARGET_CHANGE = QStringLiteral("targetChange");
    static inline const QString ADAPTER_CHANGE = QStringLiteral("adapterChange");
    static inline const QString PROFILE_CHANGE = QStringLiteral("profileChange");
    static inline const QString MODE_CHANGE = QStringLiteral("modeChange");
    static inline const QString URI_CHANGE = QStringLiteral("uriChange");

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
