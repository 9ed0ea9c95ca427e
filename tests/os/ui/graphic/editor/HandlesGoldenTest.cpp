// How handles look on screen: around one object, around a rotated one,
// around the box of three with its rotate handle, and one under the pointer.

#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "rt/core/ValueTraits.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/Graphics.h"

#include <functional>

namespace {

using os::ui::graphic::editor::DragGeometry;
using os::ui::graphic::editor::HandleDefinitions;
using os::ui::graphic::editor::ObjectHandles;

using HandlesGolden = uitest::UiTest;

// The same five numbers set up both the model and the component drawn for it, so the handles and
// the rectangle in the picture must line up.
struct Box {
    double x, y, w, h, rotation;
};

// Each case builds its own stage, selects its objects, optionally moves the pointer, and compares
// the rendered image with a stored one.
TEST_F(HandlesGolden, HandlesAroundTheSelection)
{
    struct Case {
        const char* golden;
        std::vector<Box> boxes;
        bool noRotate;
        // Null when the case needs no pointer; calling an empty function would throw, hence the
        // check before the call.
        std::function<void(tk::StageRoot&)> pointer;
    };
    // The hovered case points at (60 + 120, 50 + 80) = (180, 130), the bottom right corner, where
    // a handle is centred. Only the box of three keeps its rotate handle.
    const std::vector<Case> cases = {
        {"handles_one_object", {{60, 50, 120, 80, 0}}, true, nullptr},
        {"handles_rotated_object", {{90, 30, 100, 60, 30}}, true, nullptr},
        {"handles_box_of_three", {{30, 40, 50, 40, 0}, {110, 60, 40, 60, 0}, {60, 120, 70, 30, 0}}, false, nullptr},
        {"handles_hovered", {{60, 50, 120, 80, 0}}, true, [](tk::StageRoot& root) { root.mouseMove(180, 130, false); }},
    };
    for (const Case& c : cases) {
        tk::Stage stage(QSizeF(240, 200), 1);
        auto container = rt::make<tk::DisplayObjectContainer>();
        auto handler = rt::make<tk::DisplayObjectContainer>();
        stage.root()->addChild(container);
        // The handle layer is added after the objects' container, so handles are painted over the
        // objects.
        stage.root()->addChild(handler);
        auto engine = rt::make<ObjectHandles>(container, handler);
        std::vector<std::shared_ptr<DragGeometry>> models;
        for (const Box& b : c.boxes) {
            auto model = rt::make<DragGeometry>(b.x, b.y, b.w, b.h, b.rotation);
            auto component = rt::make<tk::DisplayObjectContainer>();
            component->graphics().lineStyle(1, 0x336699);
            component->graphics().beginFill(0xCFE3F7);
            // Drawn from the component's own (0, 0), so setting position and rotation turns it
            // about the corner that the model's x and y describe.
            component->graphics().drawRect(0, 0, b.w, b.h);
            component->graphics().endFill();
            component->setX(b.x);
            component->setY(b.y);
            component->setRotation(b.rotation);
            container->addChild(component);
            // An empty optional passes no handle set and leaves the choice to the engine.
            engine->registerComponent(
                model, component, c.noRotate ? std::optional(HandleDefinitions::NO_ROTATE_DEFINITION()) : std::nullopt);
            // Adding instead of replacing lets the three boxes gather into one selection.
            engine->selectionManager()->addToSelected(rt::toValue(model));
            // Registration does not keep a model alive, so the test holds the models until the
            // image is taken.
            models.push_back(model);
        }
        // The pointer moves only after the objects are selected, since the handle it should light
        // up has to be there first.
        if (c.pointer)
            c.pointer(*stage.root());
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                        QString::fromLatin1(c.golden));
    }
}

} // namespace
