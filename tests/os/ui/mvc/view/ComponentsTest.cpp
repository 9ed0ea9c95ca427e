/*
 * Checks the views that own a controller: they make it on first read, relay a chosen set of its
 * events, and stop relaying once it is replaced or dropped. Data and label are written through the
 * view and end up in the controller's model and in the metamodel. Event logs record what a view
 * announces, so a relay is tested by its presence and also by its absence. Start-up, profile and
 * commit-pass tests put the views on the stage and run a frame, since those rules take effect only
 * there.
 */
#include "os/kernel/core/Core.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/model/Model.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/SkinnableDisplay.h"
#include "rt/core/PlainObject.h"
#include "tk/styles/StyleManager.h"

namespace {

using namespace os::ui::mvc;
using os::kernel::event::ChangeEvent;
using uitest::EventLog;

using ComponentsTest = uitest::ControllerTest;

TEST_F(ComponentsTest, TheFirstReadMakesOneControllerOfTheComponentsKind)
{
    const auto display = rt::make<view::Display>();
    std::vector<std::shared_ptr<ChangeEvent>> changes;
    // The listener has to be in place before the first read, because that read makes the
    // controller and announces it.
    display->addEventListener(view::Display::CONTROLLER_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                                  changes.push_back(std::dynamic_pointer_cast<ChangeEvent>(e));
                              }));
    EXPECT_FALSE(display->buildable());
    const auto made = display->controller();
    EXPECT_EQ(display->controller(), made);
    // Compares the exact class name; a cast would also accept a more special controller.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Object>(made)->getClass().qualifiedName(),
              "os.ui.mvc.controller::Controller");
    EXPECT_TRUE(made->view().strictEquals(rt::Value(display)));
    ASSERT_EQ(changes.size(), 1u);
    // Nothing was there before, so the change goes from null to the new controller. The second
    // read above must not have announced another.
    EXPECT_TRUE(changes[0]->oldValue.isNull());
    EXPECT_TRUE(changes[0]->newValue.strictEquals(rt::toValue(made)));

    const auto content = rt::make<view::Content>();
    EXPECT_TRUE(content->data().isNullish()); // made the controller and its model on the way
    EXPECT_NE(content->contentController(), nullptr);
    EXPECT_NE(content->itemController(), nullptr);
    EXPECT_EQ(content->itemIndex(), -1);
    EXPECT_EQ(content->classifier(), QString());
}

TEST_F(ComponentsTest, ReplacingTheControllerMovesEveryRelay)
{
    const auto content = rt::make<view::Content>();
    EventLog log(*content, {"dataChange", "modelChange", "complete", "applicationReady", "editorChange"});
    const auto first = content->controller();
    const auto second = rt::make<controller::ContentController>(rt::Value(content));
    content->setController(second);
    // The model is made only when asked for, after the content has taken the controller, so its
    // announcement already runs through the new relay.
    second->model(); // made now, announced as "modelChange"
    EXPECT_EQ(log.lines, QStringList({"modelChange"}));
    log.lines.clear();

    // The replaced controller can still be written to, but the content must stay silent.
    first->setData(rt::Value(1));
    EXPECT_TRUE(log.lines.isEmpty());
    second->setData(rt::Value(2));
    EXPECT_EQ(log.lines, QStringList({"dataChange"}));
    EXPECT_TRUE(content->data().strictEquals(rt::Value(2)));

    // "complete" is relayed on a content, "applicationReady" is not; the
    // controller's editor change never reaches the component.
    log.lines.clear();
    second->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("complete")));
    second->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("applicationReady")));
    // The log listens for "editorChange" too, so a relay of this change would add a second line.
    second->setEditor(rt::Value(rt::PlainObject::create()));
    EXPECT_EQ(log.lines, QStringList({"complete"}));

    // A relayed change is a copy that still names its first raiser.
    std::shared_ptr<ChangeEvent> heard;
    content->addEventListener(QStringLiteral("dataChange"), rt::Listener::function([&](const rt::EventPtr& e) {
                                  heard = std::dynamic_pointer_cast<ChangeEvent>(e);
                              }));
    // Written on the content, yet the event must name the controller's model as its source. The
    // old value is the 2 set on the controller earlier, which shows that both work on one piece of
    // data.
    content->setData(rt::Value(3));
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->source.strictEquals(second->model()));
    EXPECT_TRUE(heard->oldValue.strictEquals(rt::Value(2)));

    // Writing null drops the relays; the next read makes a fresh controller.
    content->setController(nullptr);
    // Cleared after the write of null, so the check below covers only what the dropped controller
    // does from here on.
    log.lines.clear();
    second->setData(rt::Value(4));
    EXPECT_TRUE(log.lines.isEmpty());
    // Reading does not bring the dropped controller back, although the test still holds it.
    EXPECT_NE(content->controller(), second);
    EXPECT_NE(content->controller(), nullptr);
}

TEST_F(ComponentsTest, ContentsAndDisplaysHearCompleteAtTheEndOfStartUp)
{
    const auto app = rt::make<os::ui::mvc::ApplicationController>();
    const auto content = rt::make<view::Content>();
    const auto display = rt::make<view::Display>();
    display->controller(); // a display reads its controller only when asked
    EventLog contentLog(*content, {"applicationComplete", "applicationModelComplete", "complete"});
    EventLog displayLog(*display, {"complete"});
    // The display sits inside the content, and both are on the stage before the start-up steps
    // run.
    content->addElement(display);
    stage->addChild(content);
    frame();
    // The three steps of start-up are called by hand in their order: the application, its context,
    // its model.
    app->completeApplication();
    app->completeApplicationContext();
    app->completeApplicationModel();
    // How often the controller completes is its own affair; the components relay each time.
    EXPECT_EQ(contentLog.lines.first(), "applicationComplete");
    EXPECT_TRUE(contentLog.lines.contains(QStringLiteral("applicationModelComplete")));
    EXPECT_EQ(contentLog.lines.count(QStringLiteral("complete")), displayLog.lines.count(QStringLiteral("complete")));
    // Without this line the comparison above would also pass if neither component had heard
    // anything.
    EXPECT_GE(displayLog.lines.count(QStringLiteral("complete")), 1);
}

TEST_F(ComponentsTest, DisplayContentReplacesTheElementsInOrder)
{
    const auto display = rt::make<view::Display>();
    const auto a = rt::make<tk::Group>();
    const auto b = rt::make<tk::Group>();
    // An element that is there beforehand; it has to be gone once the content is set.
    display->addElement(rt::make<tk::Group>());
    EventLog log(*display, {"propertyChange"});
    // Deliberately not in the order the two were created, so the order of the list is what counts.
    display->setContent({b, a});
    EXPECT_EQ(display->content(), std::vector<tk::IVisualElementPtr>({b, a}));
    // A new list with the same elements in the same order is no change, so the log keeps its
    // single line.
    display->setContent({b, a});
    EXPECT_EQ(log.lines, QStringList({"propertyChange:content"}));
}

TEST_F(ComponentsTest, ASkinnableDisplaysBackgroundIsTransparentUnlessAStyleSaysOtherwise)
{
    const auto plain = rt::make<view::SkinnableDisplay>();
    EXPECT_EQ(plain->getStyle(view::SkinnableDisplay::BACKGROUND_ALPHA).toNumber(), 0);

    // The selector ".opaque" applies to components whose style name is "opaque"; its 0.8 must win
    // over the default of 0.
    tk::StyleManager::getInstance()
        .getOrCreateStyleDeclaration(QStringLiteral(".opaque"))
        .setStyle(view::SkinnableDisplay::BACKGROUND_ALPHA, 0.8);
    const auto named = rt::make<view::SkinnableDisplay>();
    named->setStyleName(rt::Value(QStringLiteral("opaque")));
    EXPECT_EQ(named->getStyle(view::SkinnableDisplay::BACKGROUND_ALPHA).toNumber(), 0.8);

    tk::StyleManager::getInstance()
        .getOrCreateStyleDeclaration(QStringLiteral("global"))
        .setStyle(view::SkinnableDisplay::BACKGROUND_ALPHA, 1);
    // The component made before the global rule sees it as well: its 0 is a default that gives way
    // to a declared style, not a value fixed on the component.
    EXPECT_EQ(plain->getStyle(view::SkinnableDisplay::BACKGROUND_ALPHA).toNumber(), 1);
}

TEST_F(ComponentsTest, ContentLabelIsTheMetamodelsAloneEvenWhenEmpty)
{
    const auto content = rt::make<view::Content>();
    content->setLabel(QStringLiteral("新闻"));
    EXPECT_EQ(content->metamodel().as<model::IMetamodel>()->label(), "新闻");
    // An empty label is a real value: it is returned as it is and not replaced by some other name.
    content->setLabel(QStringLiteral(""));
    EXPECT_EQ(content->label(), "");
    content->setCreationPolicy(QStringLiteral("all"));
    EXPECT_EQ(content->creationPolicy(), "all");
    // Both drag questions are answered with yes even without an event to look at.
    EXPECT_TRUE(content->dragStart(nullptr));
    EXPECT_TRUE(content->dragEnter(nullptr));
}

TEST_F(ComponentsTest, TheProfileRuleHidesForGoodAtTheCommitPass)
{
    os::kernel::core::Core::setProfile(QStringLiteral("phone"));
    struct Case {
        // A comma-separated list of the profiles a content is meant for. Empty means no
        // restriction, and "phone,pad" contains the current "phone", so only "pad" is hidden.
        const char* profile;
        bool visible;
    };
    for (const Case c : {Case{"", true}, Case{"phone,pad", true}, Case{"pad", false}}) {
        const auto content = rt::make<view::Content>();
        content->setProfile(QString::fromLatin1(c.profile));
        stage->addChild(content);
        // The rule is applied during this frame, not when the profile is set.
        frame();
        EXPECT_EQ(content->visible(), c.visible) << c.profile;
        EXPECT_EQ(content->includeInLayout(), c.visible) << c.profile;
        if (c.visible)
            continue;
        // A matching profile later does not show it again.
        content->setProfile(QStringLiteral("phone"));
        // Requests another commit pass, so the content stays hidden after the rule has really run
        // again and not for want of a pass.
        content->invalidateProperties();
        frame();
        EXPECT_FALSE(content->visible());
        EXPECT_FALSE(content->includeInLayout());
    }
}

TEST_F(ComponentsTest, TheCommitPassHandsOverToTheController)
{
    const auto content = rt::make<view::Content>();
    // Notes its calls in the fixture's journal. It is not given a view when it is made, so the
    // next line sets one.
    auto recording = rt::make<uitest::RecordingController>(&journal);
    recording->setView(rt::Value(content));
    // Installed before the content joins the stage, so the first commit pass already finds this
    // controller.
    content->setController(recording);
    stage->addChild(content);
    frame();
    EXPECT_TRUE(journal.contains(QStringLiteral("validateView")));
}

} // namespace
