/*
 * Gives a component the item contract without adding any field: typed members here become reads
 * and writes by row name in Forwarding, and the cycle operations go to the controller. Both bases
 * are virtual, so a component that also inherits them by another path still has one IItem and one
 * Forwarding part. The switches `buildable`, `configurable` and `editable` of IDisplay are not
 * declared here; a concrete component gets them from another base or defines them itself. A new
 * property needs its declaration here, its macro line in ItemForwarding.cpp and a row of the same
 * name.
 */
#pragma once

#include "os/ui/mvc/view/Forwarding.h"
#include "os/ui/mvc/view/IItem.h"

namespace os::ui::mvc::view {

// The item contract, written once for every framework component that has a
// description: each member reads and writes its row of the forwarding table,
// and the four cycle operations call the controller's. A drag may start from
// the item and enter it (dragStart and dragEnter answer true); a drop does
// nothing. Components override those three for their own rules.
class ItemForwarding : public virtual IItem, public virtual Forwarding {
public:
    // The events a component relays from its controller.
    static inline const QString APPLICATION_COMPLETE = QStringLiteral("applicationComplete");
    // These constants are names only: this class neither listens for the events nor sends them, so
    // the relaying is done elsewhere. Their text has to equal the type of the event the controller
    // sends, or a relay built on them would miss it.
    static inline const QString APPLICATION_CONTEXT_COMPLETE = QStringLiteral("applicationContextComplete");
    static inline const QString APPLICATION_MODEL_COMPLETE = QStringLiteral("applicationModelComplete");
    static inline const QString MODEL_CHANGE = QStringLiteral("modelChange");
    // Hides the constant of the same name and text inherited from IMetamodelAware; the two must
    // stay equal, since a listener may use either.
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

    std::shared_ptr<controller::IItemController> itemController() const override;
    void setItemController(const std::shared_ptr<controller::IItemController>& controller) override;
    QString classifier() const override;
    void setClassifier(const QString& classifier) override;
    QString type() const override;
    void setType(const QString& type) override;
    std::shared_ptr<navigation::INavigation> navigation() const override;
    void setNavigation(const std::shared_ptr<navigation::INavigation>& navigation) override;
    // The array is shared through its pointer. Adding an entry to the returned array runs no
    // setter, so nothing passes through forward(); a change that should do so has to go through
    // setActions.
    rt::ArrayPtr actions() const override;
    void setActions(const rt::ArrayPtr& actions) override;

    // These four need a controller that offers the same operations, since they are passed on
    // without going through a row.
    void invalidateView() override;
    void validateView() override;
    void invalidateModel() override;
    void validateModel() override;

    rt::Value model() const override;
    void setModel(const rt::Value& model) override;
    rt::Value metamodel() const override;
    void setMetamodel(const rt::Value& metamodel) override;
    rt::Value metadata() const override;
    void setMetadata(const rt::Value& metadata) override;
    rt::Value data() const override;
    void setData(const rt::Value& data) override;
    rt::Value context() const override;
    void setContext(const rt::Value& context) override;
    rt::Value properties() const override;
    void setProperties(const rt::Value& properties) override;
    rt::Value uri() const override;
    void setUri(const rt::Value& uri) override;
    QString profile() const override;
    void setProfile(const QString& profile) override;
    QString mode() const override;
    void setMode(const QString& mode) override;
    rt::Value host() const override;
    void setHost(const rt::Value& host) override;
    rt::Value home() const override;
    void setHome(const rt::Value& home) override;
    // `template` is a C++ keyword and cannot name a method, hence the prefix; the row is still
    // called "template".
    rt::Value getTemplate() const override;
    void setTemplate(const rt::Value& value) override;
    rt::Value source() const override;
    void setSource(const rt::Value& source) override;
    rt::Value target() const override;
    void setTarget(const rt::Value& target) override;
    rt::Value adapter() const override;
    void setAdapter(const rt::Value& adapter) override;
    rt::Value editor() const override;
    void setEditor(const rt::Value& editor) override;
    QString destructionPolicy() const override;
    void setDestructionPolicy(const QString& destructionPolicy) override;

    // dragStart does not consult this switch: after setDraggable(false) it still answers true. An
    // override that should depend on the switch has to read it itself.
    bool draggable() const override;
    void setDraggable(bool draggable) override;
    rt::Value dragData() const override;
    void setDragData(const rt::Value& dragData) override;
    bool dragStart(const std::shared_ptr<tk::DragEvent>& event) override;
    bool droppable() const override;
    void setDroppable(bool droppable) override;
    // Answers true whatever `droppable` says, and does not look at what is being dragged. A
    // component that accepts only some data overrides this together with dragDrop, because
    // accepting alone changes nothing.
    bool dragEnter(const std::shared_ptr<tk::DragEvent>& event) override;
    void dragDrop(const std::shared_ptr<tk::DragEvent>& event) override;
};

} // namespace os::ui::mvc::view
