#pragma once

#include "os/kernel/core/Editor.h"
#include "os/kernel/lang/IInitializable.h"
#include "rt/core/Array.h"

#include <memory>

namespace tk {
class DisplayObject;
class DisplayObjectContainer;
class KeyboardEvent;
} // namespace tk

namespace os::ui::graphic::editor {
class IConnector;
class ObjectHandles;
namespace decorators {
class DecoratorManager;
}
} // namespace os::ui::graphic::editor

namespace os::ui::graphic {

// The build-mode editor of a container: it puts components and connectors
// into the edited container and, while `editable`, registers each with a
// handle engine (ObjectHandles) under its model (the metamodel of the item
// or connector, an IHandleable). The engine selects on a press (Shift adds
// or takes out), drags the selection, shows eight resize handles around one
// selected object and the box with a rotate handle around several, and
// nudges with the arrow keys. An alignment decorator draws guides while one
// object is dragged and an outline decorator frames the selected objects.
//
// The engine's selection changes are dispatched again as SelectionEvents of
// type "selection" (context "addedToSelection", "removedFromSelection" or
// "selectionCleared"), its "copy" events as CopyAndPasteEvents; Ctrl+C in
// the edited container raises "copy" on the engine with the selected models.
//
// Switching editing on builds a new engine and decorators (initialize);
// switching it off drops them (finalize), and so does removeAll for a new
// pair: a dropped engine and its decorator manager are disposed, so they
// leave no handles or layers behind and react to nothing. Without an engine
// the selection reads as null and the registering operations do nothing;
// components are still added to and removed from the container.
//
// The containers, components, models and connectors are the owner's, held
// weakly; the engine and the decorator manager are the editor's.
class GraphicEditor : public kernel::core::Editor, public virtual kernel::lang::IInitializable {
    RT_OBJECT
public:
    static inline const QString SELECTION = QStringLiteral("selection");
    static inline const QString ADDED_TO_SELECTION = QStringLiteral("addedToSelection");
    static inline const QString REMOVED_FROM_SELECTION = QStringLiteral("removedFromSelection");
    static inline const QString SELECTION_CLEARED = QStringLiteral("selectionCleared");
    static inline const QString COPY = QStringLiteral("copy");

    explicit GraphicEditor(const std::shared_ptr<tk::DisplayObjectContainer>& container = nullptr,
                           const std::shared_ptr<tk::DisplayObjectContainer>& handler = nullptr,
                           const std::shared_ptr<tk::DisplayObjectContainer>& decorator = nullptr);
    ~GraphicEditor() override;

    std::shared_ptr<tk::DisplayObjectContainer> container() const { return m_container.lock(); }

    bool editable() const { return m_editable; }
    void setEditable(bool editable);

    void initialize(const rt::Value& data = rt::Value()) override;
    void finalize(const rt::Value& data = rt::Value()) override;

    const std::shared_ptr<editor::ObjectHandles>& objectHandles() const { return m_objectHandles; }
    const std::shared_ptr<editor::decorators::DecoratorManager>& decoratorManager() const { return m_decoratorManager; }

    // The engine's selection list itself; null without an engine.
    rt::ArrayPtr selectedModels() const;
    rt::Value selectedModel() const;
    void addSelection(const rt::Value& model);
    void clearSelection();

    // The component registered under a model, or none.
    rt::ObjectPtr getComponent(const rt::Value& model) const;
    // The model of the nearest registered component among the object and its ancestors, or none.
    rt::Value getModel(const tk::DisplayObject* object) const;
    void addComponent(const rt::Value& model, const std::shared_ptr<tk::DisplayObject>& component);
    void removeModel(const rt::Value& model);
    void removeComponent(const std::shared_ptr<tk::DisplayObject>& component);
    // Clears the selection, builds a new engine when editing, and removes
    // every child of the edited container.
    void removeAll();

    // The first connector from source to target (in that direction) among
    // the container's children, or none.
    std::shared_ptr<editor::IConnector> getConnector(const rt::ObjectPtr& source, const rt::ObjectPtr& target) const;
    // A new Connector from source to target when none is given; added with
    // its metamodel as its model. Existing connectors are not looked for.
    std::shared_ptr<editor::IConnector> addConnector(const std::shared_ptr<editor::IConnector>& connector,
                                                     const rt::ObjectPtr& source = nullptr,
                                                     const rt::ObjectPtr& target = nullptr);
    // The given connector, else the one from source to target; removed and
    // returned, or none when there is none.
    std::shared_ptr<editor::IConnector> removeConnector(const std::shared_ptr<editor::IConnector>& connector,
                                                        const rt::ObjectPtr& source = nullptr,
                                                        const rt::ObjectPtr& target = nullptr);

private:
    void drop();
    void relaySelection(const rt::EventPtr& event);
    void relayCopy(const rt::EventPtr& event);
    void keyDownHandler(const std::shared_ptr<tk::KeyboardEvent>& event);

    bool m_editable = false;
    std::weak_ptr<tk::DisplayObjectContainer> m_container;
    std::weak_ptr<tk::DisplayObjectContainer> m_handler;
    std::weak_ptr<tk::DisplayObjectContainer> m_decorator;
    std::shared_ptr<editor::ObjectHandles> m_objectHandles;
    std::shared_ptr<editor::decorators::DecoratorManager> m_decoratorManager;
};

using GraphicEditorPtr = std::shared_ptr<GraphicEditor>;

} // namespace os::ui::graphic
