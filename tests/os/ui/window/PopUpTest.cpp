/*
 * A pop-up is tested together with its skin and its content controller. Opening attaches the skin,
 * the mode chooses the skin's state, and chosen controller events are raised again on the pop-up.
 * The first tests work through the pop-up's own calls, while the last two set states on the skin
 * directly to look at its parts and its fade. State and layout are read after a frame, and the
 * fade after the clock has moved.
 */
#include "os/ui/window/PopUp.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/skin/PopUpSkin.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/events/PopUpEvent.h"
#include "tk/primitives/Rect.h"

namespace {

using os::ui::window::PopUp;
using PopUpTest = uitest::PopUpTest;

TEST_F(PopUpTest, TakesItsSkinAndOneContentControllerAndRelaysTheControllersEvents)
{
    const auto popUp = rt::make<PopUp>();
    int changes = 0;
    popUp->addEventListener(PopUp::CONTROLLER_CHANGE, rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    // The first read makes the controller and announces it, the second returns the same one. The
    // listener therefore has to be in place before, and the count is 1 after both reads.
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
    // The listeners sit on the pop-up while the events are dispatched on the controller, so
    // whatever is heard has passed through a relay. "rotate" is there to show that not everything
    // does.
    for (const char* type : {"applicationReady", "uriChange", "rotate"})
        popUp->addEventListener(QString::fromLatin1(type),
                                rt::Listener::function([&](const rt::EventPtr& e) { heard.push_back(e->type()); }));
    for (const char* type : {"applicationReady", "uriChange", "rotate"})
        first->dispatchEvent(rt::makeEvent<rt::Event>(QString::fromLatin1(type)));
    EXPECT_EQ(heard, (std::vector<QString>{"applicationReady", "uriChange"}));

    popUp->open(application);
    frame();
    ASSERT_TRUE(popUp->skin());
    // No skin was set, so this is the one a pop-up takes by default.
    EXPECT_EQ(popUp->skin()->getClass().qualifiedName(), "os.ui.skin::PopUpSkin");
    EXPECT_TRUE(popUp->containerGroup());
    EXPECT_FALSE(popUp->editorGroup()) << "made the first time the mode is \"build\"";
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
    // The mode is cleared and the pop-up disabled before the same frame. If the container's own
    // rule won, the state would now be "disabled".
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
    // Checked before any frame or clock step, which is what proves that "close" is raised within
    // the call. It is an assertion because the next lines read the first entry.
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_TRUE(closes[0]->commit);
    EXPECT_EQ(closes[0]->data.toString(), "d");
    EXPECT_FALSE(popUp->isOpen());
    // A frame gives a pending state change the chance to land, so the check that follows is not
    // merely too early to see one.
    frame();
    EXPECT_EQ(popUp->skin()->currentState(), "normal") << "not \"closed\"";
}

TEST_F(PopUpTest, APopUpForAnotherProfileOpensButStaysHidden)
{
    const auto popUp = rt::make<PopUp>();
    // A profile that does not match leaves opening itself alone: the pop-up counts as open but is
    // neither drawn nor given room in the layout.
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
    // Setting the same value twice must announce one change only.
    announced->setClipAndEnableScrolling(true);
    announced->setClipAndEnableScrolling(true);
    EXPECT_EQ(clips, 1);
    EXPECT_TRUE(announced->readProperty(QStringLiteral("clipAndEnableScrolling")).toBoolean());
}

TEST_F(PopUpTest, EachSkinStateShowsTheChromeAndTheEditorAreaAsItShould)
{
    const auto popUp = rt::make<PopUp>();
    popUp->setWidth(200);
    popUp->setHeight(120);
    // A visible border of weight 2 insets the content by 2 on each side: x is 2 and the width 200
    // - 2 - 2 = 196.
    popUp->setStyle("borderVisible", true);
    popUp->setStyle("borderWeight", 2);
    popUp->open(application);
    frame();
    auto* skin = dynamic_cast<os::ui::skin::PopUpSkin*>(popUp->skin().get());
    ASSERT_TRUE(skin);
    // Joins the ids of the chrome's children in display order, so one string comparison checks
    // both which parts are there and how they are stacked.
    const auto ids = [&] {
        QStringList out;
        for (int i = 0; i < skin->chrome()->numElements(); ++i)
            out << std::dynamic_pointer_cast<tk::UIComponent>(skin->chrome()->getElementAt(i))->id();
        return out.join(u' ');
    };
    // The order of the rows matters: "build" comes twice, so the editor area has to be added,
    // taken out again and added back. "disabled" halves the alpha of the whole skin, while the
    // closed states hide the chrome and leave that alpha at 1.
    struct Row {
        const char* state;
        bool chrome;
        double alpha;
        const char* parts;
    } rows[] = {
        {"normal", true, 1, "decorator background containerGroup"},
        {"build", true, 1, "decorator background containerGroup editorGroup"},
        {"configure", true, 1, "decorator background containerGroup"},
        {"disabled", true, 0.5, "decorator background containerGroup"},
        {"disabledAndClosed", false, 1, "decorator background containerGroup"},
        {"closed", false, 1, "decorator background containerGroup"},
        {"build", true, 1, "decorator background containerGroup editorGroup"},
    };
    std::shared_ptr<os::ui::mvc::view::Display> editor;
    for (const Row& row : rows) {
        // With false the state applies without its fade, so one frame is enough to see the result.
        skin->setCurrentState(QString::fromLatin1(row.state), false);
        frame();
        EXPECT_EQ(skin->chrome()->visible(), row.chrome) << row.state;
        EXPECT_DOUBLE_EQ(skin->alpha(), row.alpha) << row.state;
        EXPECT_EQ(ids(), QString::fromLatin1(row.parts)) << row.state;
        // Taken from the first row that has an editor area. Later rows must return that same
        // object, even those whose chrome does not contain it.
        if (!editor)
            editor = skin->editorGroup();
        EXPECT_EQ(skin->editorGroup(), editor) << "made once: " << row.state;
    }
    // The container and the editor area both sit at the content insets.
    for (const auto& part : {skin->containerGroup(), std::static_pointer_cast<tk::Group>(editor)}) {
        EXPECT_DOUBLE_EQ(part->x(), 2);
        EXPECT_DOUBLE_EQ(part->width(), 196);
    }
}

TEST_F(PopUpTest, ClosingTheSkinFadesItsChromeOutOnTheClock)
{
    const auto popUp = rt::make<PopUp>();
    popUp->open(application);
    frame();
    auto* skin = dynamic_cast<os::ui::skin::PopUpSkin*>(popUp->skin().get());
    skin->setCurrentState(QStringLiteral("closed"));
    // Half-way through, alpha lies strictly between 0 and 1. The chrome must stay visible until
    // the end, or the fade would not be seen.
    clock.advance(os::ui::skin::PopUpSkin::FADE_DURATION / 2);
    EXPECT_TRUE(skin->chrome()->visible()) << "shown while it fades";
    EXPECT_GT(skin->chrome()->alpha(), 0);
    EXPECT_LT(skin->chrome()->alpha(), 1);
    // One and a half durations have now passed, well beyond the end of the fade.
    clock.advance(os::ui::skin::PopUpSkin::FADE_DURATION);
    EXPECT_FALSE(skin->chrome()->visible());
    skin->setCurrentState(QStringLiteral("normal"));
    clock.advance(os::ui::skin::PopUpSkin::FADE_DURATION * 2);
    EXPECT_TRUE(skin->chrome()->visible());
    EXPECT_DOUBLE_EQ(skin->chrome()->alpha(), 1);
}

} // namespace
