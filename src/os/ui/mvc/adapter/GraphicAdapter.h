#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IGraphicAdapter.h"
#include "rt/xml/Xml.h"

#include <limits>
#include <vector>

namespace tk {
class DragEvent;
class KeyboardEvent;
class MouseEvent;
class UIComponent;
} // namespace tk

namespace os::ui::graphic {
class GraphicEditor;
} // namespace os::ui::graphic

namespace os::ui::graphic::editor {
class IConnector;
} // namespace os::ui::graphic::editor

namespace os::ui::mvc::controller {
class IContentController;
}

namespace os::ui::mvc::model {
class IMetamodel;
}

namespace os::ui::mvc::view {
class IDisplay;
}

namespace os::ui::mvc::adapter {

// The designer of a content in build mode. With `graphical` the content's
// items live in a GraphicEditor (made on first read: the component is its
// edited container, the component's "containerGroup" part its handle and
// decoration layers), which selects them; the content controller then adds,
// removes and rebuilds its items and connectors through this adapter's
// editor.
//
// Entering build mode gives the component drop handling (items dragged from
// a toolkit list, resolved by `dragDropResolver`, become fresh items at the
// pointer), key handling (Ctrl+V pastes, Delete removes) and a new context
// menu: "连接" (connect the selected item to the next one clicked), "设置属性"
// (an "action" ActionEvent with context "edit" for the first selected
// object), "复制控件" (copy), "粘帖控件" (paste) and "删除控件" (remove); each
// entry shows only when it can act. Leaving it takes all of that away and
// turns the editor's editing off. A click on the container outside every
// item clears the selection. The editor's selection events are passed on
// from the adapter, but the one that ends a pending connection.
//
// A paste makes each copied item again one own height lower. The copy keeps
// the source's attributes but its identity: it gets a fresh uid, and its
// name and id, when set, a suffix that makes them unique among the
// content's items, so that connectors (wired by name) still find the right
// ends after the content is saved and read again. Drops and pastes make
// only registered component classes; anything else is logged and nothing
// is made.
//
// The editor and the copied metamodels are the adapter's; the container is
// seen, not owned. Each bindable value announces "propertyChange" on a
// real change.
class GraphicAdapter : public ControllerAdapter, public virtual IGraphicAdapter {
    RT_OBJECT
public:
    static inline const QString CONNECT = QStringLiteral("连接");
    static inline const QString EDIT = QStringLiteral("设置属性");
    static inline const QString COPY = QStringLiteral("复制控件");
    static inline const QString PASTE = QStringLiteral("粘帖控件");
    static inline const QString REMOVE = QStringLiteral("删除控件");
    static inline const QString SELECT_TARGET = QStringLiteral("请选择连接目标！");
    static inline const QString CONNECTOR_EXISTS = QStringLiteral("连接已存在！");
    static inline const QString COPY_DOWN = QStringLiteral("down");
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    explicit GraphicAdapter(const controller::IControllerPtr& controller = nullptr);
    ~GraphicAdapter() override;

    bool graphical() const override { return m_graphical; }
    void setGraphical(bool graphical) override;
    rt::Value dragDropResolver() const override { return m_dragDropResolver; }
    void setDragDropResolver(const rt::Value& resolver) override;
    // None without `graphical` or a container.
    std::shared_ptr<graphic::GraphicEditor> graphicEditor() const;
    void setGraphicEditor(const std::shared_ptr<graphic::GraphicEditor>& editor);
    std::shared_ptr<tk::UIComponent> container() const;
    void setContainer(const std::shared_ptr<tk::UIComponent>& container);
    std::shared_ptr<controller::IContentController> contentController() const;
    void setContentController(const std::shared_ptr<controller::IContentController>& controller);
    // The metamodels the last copy took, in selection order.
    const std::vector<std::shared_ptr<model::IMetamodel>>& copiedModels() const { return m_copiedModels; }

    // The connector added, or none (a toast tells why).
    std::shared_ptr<graphic::editor::IConnector>
    addConnector(const std::shared_ptr<graphic::editor::IConnector>& connector, const rt::ObjectPtr& source = nullptr,
                 const rt::ObjectPtr& target = nullptr);
    std::shared_ptr<graphic::editor::IConnector>
    removeConnector(const std::shared_ptr<graphic::editor::IConnector>& connector,
                    const rt::ObjectPtr& source = nullptr, const rt::ObjectPtr& target = nullptr);
    // A missing coordinate is the container's pointer position.
    void positionItem(const std::shared_ptr<view::IDisplay>& item, double x = NaN, double y = NaN);
    virtual void modeChange(const rt::EventPtr& event);
    void controllerChange(const rt::EventPtr& event) override;

    // The steps, public so that the menu, keys and tests reach them.
    virtual void editItems();
    virtual void connectItems();
    virtual void removeItems();
    virtual void copyItems();
    virtual void pasteItems();

protected:
    virtual void creationComplete(const rt::EventPtr& event);
    virtual void click(const std::shared_ptr<tk::MouseEvent>& event);
    virtual void dragEnter(const std::shared_ptr<tk::DragEvent>& event);
    virtual void dragDrop(const std::shared_ptr<tk::DragEvent>& event);
    virtual void selectionHandler(const rt::EventPtr& event);
    virtual void createContextMenu();
    virtual void showContextMenu(const rt::EventPtr& event);
    virtual void copy(const rt::EventPtr& event);
    virtual void keyUp(const std::shared_ptr<tk::KeyboardEvent>& event);

private:
    std::shared_ptr<tk::UIComponent> component() const;
    bool inBuildMode() const;
    void listenToContainer(bool listen);
    void creationCompleteHandler(const rt::EventPtr& event);
    void menuItemHandler(const rt::EventPtr& event);
    // The dragged object after the resolver, or none.
    rt::Value resolveDragged(const std::shared_ptr<tk::DragEvent>& event);
    // The product when it is a component of a registered class; else logged and none.
    static std::shared_ptr<view::IDisplay> madeItem(const rt::Value& made, const QString& from);
    void toast(const QString& message) const;
    // The copy's uid made fresh and its name and id made unique in the content.
    void giveOwnIdentity(const rt::XmlPtr& copy) const;

    bool m_graphical = false;
    rt::Value m_dragDropResolver = rt::Value::null();
    mutable std::shared_ptr<graphic::GraphicEditor> m_graphicEditor;
    mutable std::weak_ptr<tk::UIComponent> m_container;
    mutable bool m_containerLooked = false;
    std::weak_ptr<tk::UIComponent> m_clickContainer;
    rt::Value m_connectingModel = rt::Value::null();
    std::vector<std::shared_ptr<model::IMetamodel>> m_copiedModels;
    QString m_copyDirection = COPY_DOWN;
};

using GraphicAdapterPtr = std::shared_ptr<GraphicAdapter>;

} // namespace os::ui::mvc::adapter
