/*
 * Opens views with ViewManager::POPUP as the target and checks the pop-up that the view manager
 * puts around them, from showing to closing. open hands back the view and not its wrapper, so the
 * tests go through getPopUp to reach the pop-up and read its owner, modal layer and events. What
 * else decides the outcome is set up before open: the context's "modal", the application
 * controller's target, or a session that demands a sign-in. Closing is tried with the view and
 * with the pop-up, since either may be handed to the manager.
 */
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/SignInDouble.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/window/PopUp.h"
#include "os/ui/window/WindowTestSupport.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/events/PopUpEvent.h"

namespace {

using os::kernel::event::ActionEvent;
using os::ui::mvc::ViewManager;
using os::ui::window::PopUp;

struct ViewManagerPopUpTest : uitest::PopUpTest {
    std::shared_ptr<ViewManager> manager = ViewManager::getInstance();
};

TEST_F(ViewManagerPopUpTest, APopUpOpensOverTheApplicationAndGivesTheViewItsDataContextAndEntry)
{
    const auto view = rt::make<os::ui::mvc::view::Content>();
    std::vector<QString> heard;
    // Recording starts before open, because the "open" event is dispatched in the course of
    // opening and a later listener would not hear it.
    recordWrapperEvents(view, heard);
    const auto home = rt::Value(rt::PlainObject::create());
    const auto context = rt::Value(rt::PlainObject::create());
    const rt::Value opened = manager->open(rt::Value(view), rt::Value(ViewManager::POPUP),
                                           rt::Value(QStringLiteral("d")), context, rt::Value::null(), home);
    frame();
    EXPECT_EQ(opened.as<os::ui::mvc::view::Content>(), view) << "the view, not the pop-up";
    const auto popUp = ViewManager::getPopUp(opened);
    ASSERT_TRUE(popUp);
    const auto wrapper = std::dynamic_pointer_cast<PopUp>(popUp);
    ASSERT_TRUE(wrapper);
    EXPECT_TRUE(wrapper->isOpen());
    EXPECT_EQ(wrapper->owner(), application.get());
    EXPECT_EQ(wrapper->parent(), stage.get());
    EXPECT_FALSE(tk::PopUpManager::getInstance().modalLayerOf(wrapper.get()));
    // The arguments are split: home reaches both the wrapper and the view, while data and context
    // reach the view alone.
    EXPECT_TRUE(wrapper->home().strictEquals(home));
    EXPECT_TRUE(wrapper->data().isNullish()) << "the pop-up gets only the home";
    EXPECT_TRUE(wrapper->context().isNullish());
    EXPECT_EQ(view->data().toString(), "d");
    EXPECT_TRUE(view->context().strictEquals(context));
    EXPECT_TRUE(view->home().strictEquals(home));
    ASSERT_TRUE(view->navigation());
    // The context handed in was a plain object and not an entry, so the view's navigation was made
    // during open; its target is the POPUP marker and not the wrapper.
    EXPECT_EQ(rt::toValue(view->navigation()).get(QStringLiteral("target")).toString(), ViewManager::POPUP);
    EXPECT_EQ(heard, (std::vector<QString>{"open:action:_popup"}));
    // The pop-up's middle has to lie at x 180, whatever its width: one 100 wide would start at
    // 130, as 130 + 50 = 180. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(wrapper->x() + wrapper->width() / 2, 180, 1) << "centred";
}

TEST_F(ViewManagerPopUpTest, ModalOnlyWhenTheContextsModalCountsAsTrue)
{
    const auto withModal = [](const rt::Value& modal) {
        const auto context = rt::PlainObject::create();
        context->writeProperty(QStringLiteral("modal"), modal);
        return rt::Value(context);
    };
    // The text "false" is the telling case: it is a non-empty string, yet it must not make the
    // pop-up modal, while the text "true" must. A missing context, a missing property and an empty
    // string all count as not modal.
    const struct {
        const char* name;
        rt::Value context;
        bool modal;
    } cases[] = {
        {"no context", rt::Value::null(), false},
        {"no modal", rt::Value(rt::PlainObject::create()), false},
        {"empty", withModal(rt::Value(QString())), false},
        {"false", withModal(rt::Value(false)), false},
        {"text false", withModal(rt::Value(QStringLiteral("false"))), false},
        {"text true", withModal(rt::Value(QStringLiteral("true"))), true},
        {"true", withModal(rt::Value(true)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = rt::make<tk::Group>();
        manager->open(rt::Value(view), rt::Value(ViewManager::POPUP), rt::Value::null(), c.context);
        const auto popUp = std::dynamic_pointer_cast<tk::UIComponent>(ViewManager::getPopUp(rt::Value(view)));
        ASSERT_TRUE(popUp);
        EXPECT_EQ(static_cast<bool>(tk::PopUpManager::getInstance().modalLayerOf(popUp.get())), c.modal);
        // Closing by the view must take its wrapper off the pop-up manager too. The local popUp
        // keeps the wrapper alive, so its address can still be asked about afterwards.
        manager->close(rt::Value(view));
        EXPECT_FALSE(tk::PopUpManager::getInstance().isShown(popUp.get()));
    }
}

TEST_F(ViewManagerPopUpTest, OverTheApplicationControllersTargetWhenItHasOne)
{
    // The controller is never handed to the manager: making it is enough for open to find its
    // target.
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    const auto target = rt::make<tk::Group>();
    application->addElement(target);
    controller->setTarget(rt::Value(target));
    const auto view = rt::make<tk::Group>();
    manager->open(rt::Value(view), rt::Value(ViewManager::POPUP));
    const auto popUp = std::dynamic_pointer_cast<tk::UIComponent>(ViewManager::getPopUp(rt::Value(view)));
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->owner(), target.get());
    // The target is read at each open, so clearing it moves the next pop-up back to the
    // application. A second view is used because the first is still shown in its own pop-up.
    controller->setTarget(rt::Value::null());
    const auto other = rt::make<tk::Group>();
    manager->open(rt::Value(other), rt::Value(ViewManager::POPUP));
    EXPECT_EQ(std::dynamic_pointer_cast<tk::UIComponent>(ViewManager::getPopUp(rt::Value(other)))->owner(),
              application.get())
        << "an empty target means the application";
}

TEST_F(ViewManagerPopUpTest, APopUpIsNotWrappedAgain)
{
    for (const bool framework : {true, false}) {
        SCOPED_TRACE(framework ? "PopUp" : "toolkit container");
        // Both kinds go through one pointer type, so the framework's PopUp and the bare toolkit
        // container have to pass the same checks: open returns the very object it was given,
        // already open and owned by the application.
        const tk::SkinnablePopUpContainerPtr popUp =
            framework ? tk::SkinnablePopUpContainerPtr(rt::make<PopUp>()) : rt::make<tk::SkinnablePopUpContainer>();
        const rt::Value opened = manager->open(rt::Value(popUp), rt::Value(ViewManager::POPUP));
        EXPECT_EQ(opened.as<tk::SkinnablePopUpContainer>(), popUp);
        EXPECT_TRUE(popUp->isOpen());
        EXPECT_EQ(popUp->owner(), application.get());
        manager->close(opened);
        EXPECT_FALSE(popUp->isOpen());
    }
}

// The three events, once each and in order, whichever of the two is handed
// over and even when a listener closes again.
TEST_F(ViewManagerPopUpTest, ClosingAWrappedViewTellsItTwiceAndThePopUpOnce)
{
    // Which object is handed over and whether a listener closes again are combined, which makes
    // four runs, each with a new view and pop-up.
    enum class Hand { View, PopUp };
    for (const Hand hand : {Hand::View, Hand::PopUp})
        for (const bool again : {false, true}) {
            SCOPED_TRACE(std::string(hand == Hand::View ? "view" : "pop-up") + (again ? ", closing again" : ""));
            const auto view = rt::make<os::ui::mvc::view::Content>();
            manager->open(rt::Value(view), rt::Value(ViewManager::POPUP));
            frame();
            const auto popUp = std::dynamic_pointer_cast<PopUp>(ViewManager::getPopUp(rt::Value(view)));
            ASSERT_TRUE(popUp);
            std::vector<QString> viewHeard, popUpHeard;
            // Recording starts after the opening frame, so both lists hold closing events only.
            recordWrapperEvents(view, viewHeard);
            recordWrapperEvents(popUp, popUpHeard);
            // With again set, a "close" heard by either object asks the manager to close both once
            // more, while the first close is still running. The expected lists stay the same, so a
            // nested close must neither repeat an event nor recurse.
            if (again)
                for (const auto& on : {std::static_pointer_cast<rt::EventDispatcher>(view),
                                       std::static_pointer_cast<rt::EventDispatcher>(popUp)})
                    on->addEventListener(ViewManager::CLOSE, rt::Listener::function([&](const rt::EventPtr&) {
                                             manager->close(rt::Value(view));
                                             manager->close(rt::Value(popUp));
                                         }));
            const rt::Value handed = hand == Hand::View ? rt::Value(view) : rt::Value(popUp);
            // The wrapper is returned even when the view was handed over.
            EXPECT_EQ(manager->closePopUp(handed), popUp);
            EXPECT_FALSE(popUp->isOpen());
            const QString named = hand == Hand::View ? QStringLiteral("Content") : QStringLiteral("PopUp");
            EXPECT_EQ(viewHeard, (std::vector<QString>{"close:action:_popup", "close:popup:commit:Content"}));
            // The view's list is the same either way, but the pop-up's depends on the hand: two
            // events when the view is handed over, and three when the pop-up is, with its own
            // action "close" in front.
            std::vector<QString> expected{"close:popup:commit:Content", "closeView:action:Content"};
            if (hand == Hand::PopUp)
                expected.insert(expected.begin(), QStringLiteral("close:action:_popup"));
            EXPECT_EQ(popUpHeard, expected) << named.toStdString();
        }
}

TEST_F(ViewManagerPopUpTest, AnEntryThatDemandsSignInShowsOnlyAfterIt)
{
    // The fake session goes onto the manager before anything opens. Its controller only counts
    // login calls, so a sign-in stays pending until answer ends it.
    const uitest::SignIn signIn(nullptr, manager);
    // The cancelled sign-in has to run first. A successful one leaves its pop-up shown and the
    // session signed in, so a cancelled run after it would count one pop-up instead of none, and
    // its entry would not have to wait.
    for (const bool signedIn : {false, true}) {
        const auto entry = rt::make<os::ui::navigation::Navigation>();
        entry->setAuthentication(rt::Value(true));
        const auto view = rt::make<tk::Group>();
        const rt::Value opened =
            manager->open(rt::Value(view), rt::Value(ViewManager::POPUP), rt::Value::null(), rt::toValue(entry));
        // The view comes back at once although nothing shows yet; only getPopUp tells whether it
        // was opened.
        EXPECT_EQ(opened.as<tk::Group>(), view);
        EXPECT_FALSE(ViewManager::getPopUp(opened));
        signIn.session->answer(signedIn ? rt::Value(true) : rt::Value::null());
        EXPECT_EQ(static_cast<bool>(ViewManager::getPopUp(opened)), signedIn);
        EXPECT_EQ(tk::PopUpManager::getInstance().popUps().size(), signedIn ? 1u : 0u);
    }
}

} // namespace
