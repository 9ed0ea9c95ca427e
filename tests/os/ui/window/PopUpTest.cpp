#include "os/ui/window/PopUp.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/events/PopUpEvent.h"

namespace {

using os::ui::window::PopUp;
using PopUpTest = uitest::PopUpTest;

TEST_F(PopUpTest, TakesItsSkinAndOneContentControllerAndRelaysTheControllersEvents)
{
    const auto popUp = rt::make<PopUp>();
    int changes = 0;
    popUp->addEventListener(PopUp::CONTROLLER_CHANGE, rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    const auto first = popUp->controller();
    EXPECT_EQ(popUp->controller(), first);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<os::ui::mvc::controller::ContentController>(first));
    EXPECT_EQ(popUp->contentController(),
              std::dynamic_pointer_cast<os::ui::mvc::controller::IContentController>(first));
    popUp->setController(first);
    EXPECT_EQ(changes, 1) << "the current controller again announces nothing";

    // The relays: "applicationReady" and the change events, no "rotate".
    std::vector<QString> heard;
    for (const char* type : {"applicationReady", "uriChange", "rotate"})
        popUp->addEventListener(QString::fromLatin1(type),
                                rt::Listener::function([&](const rt::EventPtr& e) { heard.push_back(e->type()); }));
    for (const char* type : {"applicationReady", "uriChange", "rotate"})
        first->dispatchEvent(rt::makeEvent<rt::Event>(QString::fromLatin1(type)));
    EXPECT_EQ(heard, (std::vector<QString>{"applicationReady", "uriChange"}));

    popUp->open(application);
    frame();
    ASSERT_TRUE(popUp->skin());
    EXPECT_EQ(popUp->skin()->getClass().qualifiedName(), "os.ui.skin::PopUpSkin");
    EXPECT_TRUE(popUp->containerGroup());
    EXPECT_TRUE(popUp->editorGroup());
    EXPECT_TRUE(popUp->isOpen());
}

TEST_F(PopUpTest, TheSkinStateIsTheModeOverTheContainersOwnChoice)
{
    const auto popUp = rt::make<PopUp>();
    popUp->open(application);
    frame();
    EXPECT_EQ(popUp->skin()->currentState(), "normal");
    popUp->setMode(QStringLiteral("build"));
    frame();
    EXPECT_EQ(popUp->skin()->currentState(), "build");
    EXPECT_TRUE(popUp->editorGroup()->visible());
    popUp->setMode(QString());
    popUp->setEnabled(false);
    frame();
    EXPECT_EQ(popUp->skin()->currentState(), "normal") << "not the container's \"disabled\"";

    // Closing does not wait for a closed state: "close" follows at once, with the commit flag and data.
    std::vector<std::shared_ptr<tk::PopUpEvent>> closes;
    popUp->addEventListener(tk::PopUpEvent::CLOSE, rt::Listener::function([&](const rt::EventPtr& e) {
                                closes.push_back(std::static_pointer_cast<tk::PopUpEvent>(e));
                            }));
    popUp->close(true, rt::Value(QStringLiteral("d")));
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_TRUE(closes[0]->commit);
    EXPECT_EQ(closes[0]->data.toString(), "d");
    EXPECT_FALSE(popUp->isOpen());
    frame();
    EXPECT_EQ(popUp->skin()->currentState(), "normal") << "not \"closed\"";
}

TEST_F(PopUpTest, APopUpForAnotherProfileOpensButStaysHidden)
{
    const auto popUp = rt::make<PopUp>();
    popUp->setProfile(QStringLiteral("no-such-profile"));
    popUp->open(application);
    frame();
    EXPECT_TRUE(popUp->isOpen());
    EXPECT_FALSE(popUp->visible());
    EXPECT_FALSE(popUp->includeInLayout());

    const auto announced = rt::make<PopUp>();
    int clips = 0;
    announced->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                rt::Listener::function([&](const rt::EventPtr&) { ++clips; }));
    announced->setClipAndEnableScrolling(true);
    announced->setClipAndEnableScrolling(true);
    EXPECT_EQ(clips, 1);
    EXPECT_TRUE(announced->readProperty(QStringLiteral("clipAndEnableScrolling")).toBoolean());
}

} // namespace
