#pragma once

#include "rt/core/Array.h"
#include "rt/events/EventDispatcher.h"

#include <vector>

namespace tk {
class DisplayObject;
class KeyboardEvent;
class MouseEvent;
class UIComponent;
} // namespace tk

namespace os::ui::graphic {

class IConnector;
class SelectionOutline;

// The build-mode editor of a container: it adds and removes components and
// connectors in the edited container, each registered under its model (the
// metamodel of the item or connector, an IHandleable), keeps the selection
// of models and draws an outline around each selected component in the
// decoration layer. Moving, resizing and rotating handles are not drawn yet:
// the handle layer is kept for them.
//
// While `editable`: a click on a registered component (or inside it) without
// Shift makes it the only selected one and announces "addedToSelection" for
// it alone; Shift-click adds it or takes it out ("removedFromSelection");
// Ctrl+C on the container raises "copy" (a CopyAndPasteEvent carrying the
// selected models). Selection changes are SelectionEvents of type
// "selection" whose data is the models concerned: the ones added or removed,
// or, for "selectionCleared", the selection as it was. Not editable, the
// selection reads give none and the selection changes do nothing.
//
// The containers and the registered components are seen, not owned (the
// edited container holds its children); the editor holds the models.
class GraphicEditor : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString SELECTION = QStringLiteral("selection");
    static inline const QString ADDED_TO_SELECTION = QStringLiteral("addedToSelection");
    static inline const QString REMOVED_FROM_SELECTION = QStringLiteral("removedFromSelection");
    static inline const QString SELECTION_CLEARED = QStringLiteral("selectionCleared");
    static inline const QString COPY = QStringLiteral("copy");

    explicit GraphicEditor(const std::shared_ptr<tk::UIComponent>& container = nullptr,
                           const std::shared_ptr<tk::UIComponent>& handleLayer = nullptr,
                           const std::shared_ptr<tk::UIComponent>& decorationLayer = nullptr);
    ~GraphicEditor() override;

    std::shared_ptr<tk::UIComponent> container() const { return m_container.lock(); }

    bool editable() const { return m_editable; }
    void setEditable(bool editable);

    // A new array each time; none while not editable.
    rt::ArrayPtr selectedModels() const;
    rt::Value selectedModel() const;
    void addSelection(const rt::Value& model);
    void removeSelection(const rt::Value& model);
    void clearSelection();

    // The component registered under a model, or none.
    rt::ObjectPtr getComponent(const rt::Value& model) const;
    // The model a component is registered under, or none.
    rt::Value getModel(const tk::DisplayObject* component) const;
    void addComponent(const rt::Value& model, const std::shared_ptr<tk::UIComponent>& component);
    void removeComponent(const std::shared_ptr<tk::UIComponent>& component);
    // Clears the selection and removes every child of the edited container.
    void removeAll();

    // The connector from source to target (in that direction) among the
    // container's children, or none.
    std::shared_ptr<IConnector> getConnector(const rt::ObjectPtr& source, const rt::ObjectPtr& target) const;
    // A new Connector between the two when none is given; added to the
    // container and registered under its metamodel.
    std::shared_ptr<IConnector> addConnector(const std::shared_ptr<IConnector>& connector, const rt::ObjectPtr& source,
                                             const rt::ObjectPtr& target);
    // The given connector, else the one from source to target; removed and returned.
    std::shared_ptr<IConnector> removeConnector(const std::shared_ptr<IConnector>& connector,
                                                const rt::ObjectPtr& source, const rt::ObjectPtr& target);

private:
    struct Entry {
        rt::Value model;
        std::weak_ptr<rt::Object> component;
    };

    void announce(const QString& kind, rt::ValueList models);
    void selectionChanged();
    void clickHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void keyDownHandler(const std::shared_ptr<tk::KeyboardEvent>& event);

    std::weak_ptr<tk::UIComponent> m_container;
    std::weak_ptr<tk::UIComponent> m_handleLayer;
    std::weak_ptr<tk::UIComponent> m_decorationLayer;
    bool m_editable = false;
    std::vector<Entry> m_entries;
    rt::ValueList m_selection;
    std::shared_ptr<SelectionOutline> m_outline;
};

using GraphicEditorPtr = std::shared_ptr<GraphicEditor>;

} // namespace os::ui::graphic
