#pragma once

#include "os/ui/graphic/editor/decorators/IDecorator.h"
#include "rt/core/Object.h"

#include <utility>
#include <vector>

namespace tk {
class DisplayObject;
class DisplayObjectContainer;
} // namespace tk

namespace os::ui::graphic::editor {
class ObjectHandles;
}

namespace os::ui::graphic::editor::decorators {

// Calls its decorators, in the order they were added, when the engine's
// selection changes and at each step of a move, resize or rotation (not at
// the drag's end). Each decorator draws in a layer of its own that the
// manager puts into the draw layer through the engine's child manager;
// later layers lie above earlier ones.
//
// The engine and the draw layer are the owner's and held weakly; the
// decorators and their layers are the manager's. dispose() (and the
// destructor) ends the listening and takes the layers out of the draw layer.
class DecoratorManager : public rt::Object {
    RT_OBJECT
public:
    DecoratorManager(const std::shared_ptr<ObjectHandles>& engine,
                     const std::shared_ptr<tk::DisplayObjectContainer>& drawLayer);
    ~DecoratorManager() override;

    void addDecorator(const IDecoratorPtr& decorator);
    // Every decorator's updateSelected then updatePosition, the models
    // standing for the changed objects.
    void updateNow();
    void dispose();

    std::vector<IDecoratorPtr> decorators() const;
    // The decorator's layer, or null.
    std::shared_ptr<tk::DisplayObject> layerOf(const IDecoratorPtr& decorator) const;

private:
    void onSelection(const rt::EventPtr& event);
    void onChanging(const rt::EventPtr& event);
    void listen(bool on);
    rt::ArrayPtr selected() const;

    std::weak_ptr<ObjectHandles> m_engine;
    std::weak_ptr<tk::DisplayObjectContainer> m_drawLayer;
    std::vector<std::pair<IDecoratorPtr, std::shared_ptr<tk::DisplayObject>>> m_decorators;
    bool m_disposed = false;
};

using DecoratorManagerPtr = std::shared_ptr<DecoratorManager>;

} // namespace os::ui::graphic::editor::decorators
