// The process canvas: its controller's request and reply, and the grid it
// draws.

#include "os/ui/process/ProcessView.h"

#include "os/kernel/lang/Collection.h"
#include "os/ui/process/ProcessController.h"
#include "os/ui/process/ProcessTestSupport.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/RecordingCanvas.h"

#include <QPainterPath>
#include <QRegularExpression>

namespace {

using os::ui::process::Process;
using os::ui::process::ProcessController;
using os::ui::process::ProcessView;
using processtest::ProcessTest;

// Keeps each request as text and returns an operation without answering it, so the test decides
// when a reply arrives by dispatching a result on the last one.
class RecordingService : public os::ui::rpc::Service {
public:
    QStringList requests;
    std::shared_ptr<os::ui::rpc::Operation> last;

    RecordingService() : Service(ProcessController::PROCESS_SERVICE) {}
    os::ui::rpc::IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override
    {
        // White space between tags is removed, so a request written over several lines compares
        // equal to a one-line text: a line break and indent between two elements becomes "><".
        requests << name + u' ' +
                        args.at(0).toString().replace(QRegularExpression(QStringLiteral(">\\s+<")),
                                                      QStringLiteral("><"));
        last = rt::make<os::ui::rpc::Operation>(self<Service>(), name);
        return last;
    }
};

// Makes the drawing method public, so a test can call it with a chosen size without a stage or a
// layout pass.
class DrawnView : public ProcessView {
public:
    using ProcessView::updateDisplayList;
};

TEST_F(ProcessTest, TheControllerAsksForItsUrisProcessAndTakesTheReply)
{
    const auto service = rt::make<RecordingService>();
    const auto controller = rt::make<ProcessController>();
    controller->setProcessService(service);
    // Called directly in place of a layout pass, so a request is made, or not, before the next
    // line checks for it.
    controller->updateProperties();
    EXPECT_TRUE(service->requests.isEmpty()) << "without a uri nothing is asked";

    struct Case {
        const char* uri;
        const char* request;
    };
    // The first address splits into the domain "sales", the category "/orders/" with both slashes,
    // and the name. The second has only a name, and the parts it lacks are sent as the text
    // "null".
    const Case cases[] = {
        {"process:sales/orders/approve",
         "getProcessesXML <processes><process domain=\"sales\" category=\"/orders/\" name=\"approve\"/></processes>"},
        {"process:approve",
         "getProcessesXML <processes><process domain=\"null\" category=\"null\" name=\"approve\"/></processes>"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison also shows that a new address causes exactly
        // one request.
        service->requests.clear();
        controller->setUri(rt::Value(QString::fromUtf8(c.uri)));
        controller->updateProperties();
        EXPECT_EQ(service->requests, QStringList{QString::fromUtf8(c.request)}) << c.uri;
    }

    const rt::Value before = controller->model();
    // Both replies are dispatched on the operation of the last request. The first has no process
    // in it and must leave the very same model object in place.
    service->last->dispatchResult(rt::Value(QStringLiteral("<processes/>")));
    EXPECT_EQ(controller->model().as<Process>(), before.as<Process>()) << "a reply without a process changes nothing";
    // The type has to be "recorded": the fixture knows an adapter for it, and without one the
    // sequence would yield no activity to count below.
    service->last->dispatchResult(rt::Value(
        QStringLiteral("<processes><process name=\"approve\" type=\"recorded\"><model><bpel><sequence name=\"main\">"
                       "<invoke name=\"check\"/></sequence></bpel></model></process></processes>")));
    const auto loaded = controller->process();
    ASSERT_TRUE(loaded);
    // The reply gives the controller a new process and does not fill the earlier one, so a
    // reference taken before the reply still points to the old object.
    EXPECT_NE(rt::toValue(loaded).as<Process>(), before.as<Process>());
    EXPECT_EQ(loaded->name(), QStringLiteral("approve"));
    EXPECT_EQ(loaded->activities()->length(), 1);
}

TEST_F(ProcessTest, TheCanvasControllerKnowsItsViewAndIsBuildableAndGraphical)
{
    const auto view = rt::make<ProcessView>();
    // The view brings its own controller, which must be the process kind and point back to this
    // same view.
    const auto controller = std::dynamic_pointer_cast<ProcessController>(view->controller());
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->view().as<ProcessView>(), view);
    EXPECT_TRUE(controller->buildable());
    EXPECT_TRUE(controller->graphical());
}

TEST_F(ProcessTest, TheCanvasDrawsAGridEveryFifteenPixels)
{
    // Draws a view of the given size, replays its graphics into a recording canvas and returns the
    // heights of the horizontal lines in the order they were drawn.
    const auto horizontal = [](double width, double height) {
        const auto view = rt::make<DrawnView>();
        view->updateDisplayList(width, height);
        tk::RecordingCanvas canvas;
        view->graphics().paint(canvas);
        QList<double> rows;
        bool invisibleFill = false;
        for (const auto& command : canvas.commands()) {
            // The fill is looked for by its exact rectangle and a solid colour of alpha 0, since
            // it leaves no visible trace in an image.
            if (command.op == tk::RecordingCanvas::Command::Op::Rect && command.rect == QRectF(0, 0, width, height) &&
                command.fill.kind == tk::FillStyle::Kind::Solid && command.fill.color.alpha() == 0)
                invisibleFill = true;
            if (command.op != tk::RecordingCanvas::Command::Op::Path)
                continue;
            const QPainterPath& path = command.path;
            // Looks at neighbouring path elements, hence the bound of i + 1. A move followed by a
            // line counts only if it runs from 0 to the full width at one height, which leaves out
            // the vertical lines.
            for (int i = 0; i + 1 < path.elementCount(); ++i) {
                const auto from = path.elementAt(i);
                const auto to = path.elementAt(i + 1);
                if (from.isMoveTo() && to.isLineTo() && from.x == 0 && to.x == width && from.y == to.y)
                    rows << from.y;
            }
        }
        EXPECT_TRUE(invisibleFill) << "the whole area filled at alpha 0";
        return rows;
    };
    // At height 40 the next line would be at 45, outside the area. At height 30 a line would fall
    // exactly on the lower edge, and it is not drawn, so lines appear only at heights below that
    // of the view.
    EXPECT_EQ(horizontal(200, 40), (QList<double>{0, 15, 30}));
    EXPECT_EQ(horizontal(200, 30), (QList<double>{0, 15}));
}

} // namespace
