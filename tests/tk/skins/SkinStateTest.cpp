/*
 * Checks how a component gets its skin and parts, and how named states change a tree through
 * overrides that are undone on leaving. The probe skins build children with known ids; the probe
 * button names the state it wants and logs the parts that come and go. Skin changes are picked up
 * in a frame, so the tests alter a component, advance the test clock by one frame interval and
 * then read the tree. The container tests follow elements into the skin's content group, either
 * with the skin or on demand.
 */
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/events/StateChangeEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/skins/Skin.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/AddItems.h"
#include "tk/states/SetProperty.h"
#include "tk/states/SetStyle.h"
#include "tk/states/State.h"
#include "tk/styles/StyleManager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;

namespace {

// A button-like skin: a label part, and an icon part that the "over" state
// adds after the label; "disabled" fades the label; "over" colours it.
class ProbeSkin : public Skin {
    RT_OBJECT
public:
    // Counts the runs of the icon factory, which tells an icon that is used again from one made
    // anew.
    int iconsMade = 0;
    UIComponentPtr label;

protected:
    // The children end up as background, labelDisplay, tail, because the background goes in at
    // index 0 after the label. The tail is there so that "after the label" and "at the end" are
    // different places for the icon.
    void createChildren() override
    {
        label = rt::make<UIComponent>();
        label->setId(QStringLiteral("labelDisplay"));
        addElement(label);
        auto background = rt::make<UIComponent>();
        background->setId(QStringLiteral("background"));
        addElementAt(background, 0);
        auto tail = rt::make<UIComponent>();
        tail->setId(QStringLiteral("tail"));
        addElement(tail);

        // The factory runs when "over" is first entered, not here. The empty target makes the skin
        // itself the destination, and the sibling is named by id.
        auto addIcon = rt::make<AddItems>(
            [this] {
                ++iconsMade;
                auto icon = rt::make<UIComponent>();
                icon->setId(QStringLiteral("icon"));
                return icon;
            },
            OverrideTarget(), AddItems::Position::After, QStringLiteral("labelDisplay"));
        // The first state is the base state. "normal" has no overrides, so going back to it means
        // just undoing those of the state being left. "hovered" is a group that "over" belongs to.
        setStates({
            rt::make<State>(QStringLiteral("normal")),
            rt::make<State>(QStringLiteral("over"),
                            std::vector<IOverridePtr>{
                                addIcon, rt::make<SetStyle>(OverrideTarget("labelDisplay"), "color", 0xFF0000)},
                            QStringList{"hovered"}),
            rt::make<State>(QStringLiteral("disabled"), std::vector<IOverridePtr>{rt::make<SetProperty>(
                                                            OverrideTarget("labelDisplay"), "alpha", 0.5)}),
        });
    }
};

// Has the one part the button requires, and neither an icon nor states, so it can replace the
// probe skin in the skin change tests.
class OtherSkin : public Skin {
    RT_OBJECT
protected:
    void createChildren() override
    {
        auto label = rt::make<UIComponent>();
        label->setId(QStringLiteral("labelDisplay"));
        addElement(label);
    }
};

class ProbeButton : public SkinnableComponent {
    RT_OBJECT
public:
    // The label is required, so a skin without it is refused. The icon is optional because the
    // probe skin does not have one until "over" is entered.
    ProbeButton()
    {
        declareSkinPart(QStringLiteral("labelDisplay"), true);
        declareSkinPart(QStringLiteral("icon"));
    }
    // A plain field that notifies nobody: after changing it a test has to call
    // invalidateSkinState(), or change something else that does so.
    bool over = false;
    // Records parts in the order they are attached and detached, with "+" or "-" before the name.
    QStringList partLog;

    // Being disabled outranks the pointer: with over still true, a disabled button asks for
    // "disabled".
    QString getCurrentSkinState() const override
    {
        if (!enabled())
            return QStringLiteral("disabled");
        return over ? QStringLiteral("over") : QStringLiteral("normal");
    }

protected:
    void partAdded(const QString& name, const rt::ObjectPtr&) override { partLog.append("+" + name); }
    void partRemoved(const QString& name, const rt::ObjectPtr&) override { partLog.append("-" + name); }
};

} // namespace

RT_DEFINE_CLASS(ProbeSkin, "tk.test::ProbeSkin", b)
{
    b.base<Skin>();
}
// The name is given here with "::" before the class, while a style may spell it with dots
// throughout, as the sizing test does with "tk.test.OtherSkin".
RT_DEFINE_CLASS(OtherSkin, "tk.test::OtherSkin", b)
{
    b.base<Skin>();
}
RT_DEFINE_CLASS(ProbeButton, "tk.test::ProbeButton", b)
{
    b.base<SkinnableComponent>();
}

namespace {

class SkinStateTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    // Moves time on by exactly one frame, which runs the layout work queued since the last one.
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    // Lists the ids in child order, so a comparison checks the position of a child as well as its
    // presence.
    QStringList ids(const DisplayObjectContainer& c) const
    {
        QStringList list;
        for (const auto& child : c.children())
            list.append(child->id());
        return list;
    }
};

TEST_F(SkinStateTest, SkinAttachesPartsAndSwitchesStatesWithOverrides)
{
    auto button = rt::make<ProbeButton>();
    // Set before the button joins the stage, so that the first skin it builds is already the probe
    // skin.
    button->setStyle("skinClass", ProbeSkin::staticClass().value());
    QStringList stateEvents;
    stage->addChild(button);
    frame();

    auto skin = std::dynamic_pointer_cast<ProbeSkin>(button->skin());
    ASSERT_TRUE(skin);
    // Attached after the first frame, so the list of changes starts with "normal->over" and does
    // not cover the skin's setting up.
    skin->addEventListener(StateChangeEvent::CURRENT_STATE_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                               auto s = std::static_pointer_cast<StateChangeEvent>(e);
                               stateEvents.append(s->oldState + "->" + s->newState);
                           }));
    EXPECT_EQ(skin->hostComponent(), button.get());
    EXPECT_EQ(skin->owner(), button.get());
    EXPECT_EQ(button->part("labelDisplay"), skin->label);
    EXPECT_EQ(button->partLog, QStringList{"+labelDisplay"}) << "the icon waits for its state";
    EXPECT_EQ(skin->currentState(), QStringLiteral("normal"));
    EXPECT_EQ(ids(*skin), (QStringList{"background", "labelDisplay", "tail"}));

    button->over = true;
    button->invalidateSkinState();
    EXPECT_EQ(skin->currentState(), QStringLiteral("normal")) << "the skin state follows at the next commit";
    frame();
    EXPECT_EQ(skin->currentState(), QStringLiteral("over"));
    EXPECT_EQ(ids(*skin), (QStringList{"background", "labelDisplay", "icon", "tail"}));
    EXPECT_EQ(button->partLog, (QStringList{"+labelDisplay", "+icon"}));
    EXPECT_EQ(skin->label->getStyle("color").toNumber(), 0xFF0000);
    // Kept to compare with later: the same object has to be the part while it is off the skin and
    // again when it returns.
    const auto icon = button->part("icon");

    button->over = false;
    button->invalidateSkinState();
    frame();
    EXPECT_EQ(ids(*skin), (QStringList{"background", "labelDisplay", "tail"}));
    EXPECT_TRUE(skin->label->getStyle("color").isUndefined()) << "the style override was undone";
    EXPECT_EQ(button->part("icon"), icon) << "a state child is taken off, not destroyed";

    button->over = true;
    button->invalidateSkinState();
    frame();
    EXPECT_EQ(skin->iconsMade, 1) << "and it comes back on the next entry";
    EXPECT_EQ(skin->findById("icon"), icon);

    // The over flag is still true here, so the step goes straight from "over" to "disabled".
    // Enabling and disabling ask for the new skin state themselves, without a call to
    // invalidateSkinState().
    button->setEnabled(false);
    frame();
    EXPECT_EQ(skin->currentState(), QStringLiteral("disabled"));
    EXPECT_EQ(skin->label->alpha(), 0.5);
    button->setEnabled(true);
    // Both changes fall before the same frame, so the skin goes from "disabled" to "normal"
    // without passing through "over".
    button->over = false;
    frame();
    EXPECT_EQ(skin->label->alpha(), 1);
    // One entry for each state the skin really entered, in order, and none for a request still
    // waiting for its frame.
    EXPECT_EQ(stateEvents,
              (QStringList{"normal->over", "over->normal", "normal->over", "over->disabled", "disabled->normal"}));
    EXPECT_EQ(skin->statesInGroup("hovered"), QStringList{"over"});
}

// The sibling an added item follows or precedes, named by id or given as
// the object; one that is not a child of the destination puts it at the end.
TEST_F(SkinStateTest, AnAddedItemGoesNextToItsSiblingByIdOrObject)
{
    // Is never added to a group, so it serves as a sibling that is not a child of the destination.
    auto outside = rt::make<UIComponent>();
    struct Case {
        const char* name;
        AddItems::Position position;
        // A function and not a ready target, because "b" is made anew for each case and does not
        // exist while the table is built.
        std::function<OverrideTarget(const UIComponentPtr& b)> sibling;
        QStringList order;
    };
    const std::vector<Case> cases{
        {"after an id",
         AddItems::Position::After,
         [](const UIComponentPtr&) { return OverrideTarget("b"); },
         {"a", "b", "item", "c"}},
        {"before an object",
         AddItems::Position::Before,
         [](const UIComponentPtr& b) { return OverrideTarget(b); },
         {"a", "item", "b", "c"}},
        {"after an object",
         AddItems::Position::After,
         [](const UIComponentPtr& b) { return OverrideTarget(b); },
         {"a", "b", "item", "c"}},
        {"an object elsewhere",
         AddItems::Position::After,
         [&](const UIComponentPtr&) { return OverrideTarget(outside); },
         {"a", "b", "c", "item"}},
        {"an unknown id",
         AddItems::Position::Before,
         [](const UIComponentPtr&) { return OverrideTarget("zz"); },
         {"a", "b", "c", "item"}},
        {"none",
         AddItems::Position::After,
         [](const UIComponentPtr&) { return OverrideTarget(); },
         {"a", "b", "c", "item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = rt::make<Group>();
        UIComponentPtr b;
        for (const char* id : {"a", "b", "c"}) {
            auto child = rt::make<UIComponent>();
            child->setId(QString::fromLatin1(id));
            group->addElement(child);
            if (QString::fromLatin1(id) == "b")
                b = child;
        }
        auto add = rt::make<AddItems>(
            [] {
                auto item = rt::make<UIComponent>();
                item->setId(QStringLiteral("item"));
                return item;
            },
            OverrideTarget(), c.position, c.sibling(b));
        // The group starts in "plain", the first state, which has no overrides. Going back to it
        // must restore exactly a, b, c.
        group->setStates({rt::make<State>(QStringLiteral("plain")),
                          rt::make<State>(QStringLiteral("added"), std::vector<IOverridePtr>{add})});
        stage->addChild(group);
        frame();
        // On a group that is already set up, the change is applied within the call, so no frame is
        // needed before the children are read.
        group->setCurrentState(QStringLiteral("added"));
        EXPECT_EQ(ids(*group), c.order);
        group->setCurrentState(QStringLiteral("plain"));
        EXPECT_EQ(ids(*group), (QStringList{"a", "b", "c"}));
        stage->removeChild(group);
    }
}

TEST_F(SkinStateTest, ChangingTheSkinClassReplacesTheSkin)
{
    auto button = rt::make<ProbeButton>();
    button->setStyle("skinClass", ProbeSkin::staticClass().value());
    stage->addChild(button);
    frame();
    // Holds on to the first skin, so that its parent can still be checked once the button has let
    // go of it.
    const UIComponentPtr first = button->skin();

    // A factory function works as a skin class too.
    button->setStyle("skinClass",
                     rt::Function::of([](const rt::ValueList&) -> rt::Value { return rt::make<OtherSkin>(); }));
    frame();
    ASSERT_TRUE(std::dynamic_pointer_cast<OtherSkin>(button->skin()));
    EXPECT_EQ(first->parent(), nullptr);
    // The old skin's label is detached before the new one's is attached. The icon is missing from
    // the log because "over" was never entered.
    EXPECT_EQ(button->partLog, (QStringList{"+labelDisplay", "-labelDisplay", "+labelDisplay"}));
    EXPECT_EQ(button->getChildAt(0), button->skin());
}

TEST_F(SkinStateTest, SkinIsSizedToTheComponentAndMeasuresIt)
{
    rt::registerClasses<OtherSkin>(); // a class named by text must be known to the registry
    auto button = rt::make<ProbeButton>();
    button->setStyle("skinClass", QStringLiteral("tk.test.OtherSkin"));
    button->setWidth(120);
    button->setHeight(40);
    stage->addChild(button);
    frame();
    ASSERT_TRUE(button->skin());
    // The size given to the button is passed on to its skin within the frame.
    EXPECT_EQ(button->skin()->width(), 120);
    EXPECT_EQ(button->skin()->height(), 40);
}

TEST_F(SkinStateTest, MissingRequiredPartIsAnError)
{
    // Has no children, so the search for the required "labelDisplay" fails.
    class Bare : public Skin {};
    auto button = rt::make<ProbeButton>();
    button->setStyle("skinClass", rt::Function::of([](const rt::ValueList&) -> rt::Value { return rt::make<Bare>(); }));
    // The skin is built and its parts are looked up while the button is being added, so the error
    // comes out of addChild() itself and not at the next frame.
    EXPECT_THROW(stage->addChild(button), rt::Error);
}

TEST_F(SkinStateTest, SkinnableContainerKeepsElementsInTheSkinsContentGroup)
{
    auto container = rt::make<SkinnableContainer>();
    auto a = rt::make<UIComponent>();
    auto b = rt::make<UIComponent>();
    a->setHeight(20);
    b->setHeight(30);
    // The elements and the layout are given before there is a skin. The container has to keep
    // them, count them, and hand them to the content group once it exists.
    container->addElement(a);
    container->addElement(b);
    auto layout = rt::make<VerticalLayout>();
    layout->setGap(0);
    container->setLayout(layout);
    EXPECT_EQ(container->numElements(), 2);

    stage->addChild(container); // the theme's standard skin
    frame();
    ASSERT_TRUE(container->contentGroup());
    EXPECT_EQ(a->parent(), container->contentGroup().get());
    EXPECT_EQ(container->contentGroup()->layout(), layout);
    // The container returns the element through its interface, so the component's pointer is cast
    // to that same type before the two are compared.
    EXPECT_EQ(container->getElementAt(1).get(), static_cast<IVisualElement*>(b.get()));
    // With a gap of 0, the second element starts where the first one ends, at 20, and the
    // container measures 20 + 30 = 50.
    EXPECT_EQ(b->y(), 20);
    EXPECT_EQ(container->height(), 50) << "measured through the skin";
}

TEST_F(SkinStateTest, SkinnableContainerMakesItsContentOnDemandUnderThePolicyNone)
{
    struct Case {
        QString policy;
        // Tells whether the elements are in the content group as soon as the skin is there; of the
        // policies listed, this is false for NONE alone.
        bool placedWithTheSkin;
    };
    for (const Case& c : {Case{QString(), true}, Case{IDeferredContentOwner::AUTO, true},
                          Case{IDeferredContentOwner::ALL, true}, Case{IDeferredContentOwner::NONE, false}}) {
        SCOPED_TRACE(c.policy.toStdString());
        auto container = rt::make<SkinnableContainer>();
        container->setCreationPolicy(c.policy);
        int created = 0;
        // Attached before the container joins the stage, so that a completion announced along with
        // the skin is counted too.
        container->addEventListener(IDeferredContentOwner::CONTENT_CREATION_COMPLETE,
                                    rt::Listener::function([&created](const rt::EventPtr&) { ++created; }));
        auto a = rt::make<UIComponent>();
        container->addElement(a);

        stage->addChild(container);
        frame();
        ASSERT_TRUE(container->contentGroup());
        EXPECT_EQ(container->deferredContentCreated(), c.placedWithTheSkin);
        EXPECT_EQ(a->parent() == container->contentGroup().get(), c.placedWithTheSkin);
        EXPECT_EQ(container->numElements(), 1) << "waiting elements still count";

        // Called twice to show that repeating it does nothing. Under NONE the first call places
        // the content; under the other policies it is already placed. The event is counted once
        // either way.
        container->createDeferredContent();
        container->createDeferredContent();
        EXPECT_TRUE(container->deferredContentCreated());
        EXPECT_EQ(a->parent(), container->contentGroup().get());
        EXPECT_EQ(created, 1);
        stage->removeChild(container);
    }
}

TEST_F(SkinStateTest, DeferredContentAskedForBeforeTheSkinGoesIntoItsContentGroup)
{
    auto container = rt::make<SkinnableContainer>();
    container->setCreationPolicy(IDeferredContentOwner::NONE);
    auto a = rt::make<UIComponent>();
    container->addElement(a);
    // The request comes too early to be carried out, but it is remembered: when the skin brings a
    // content group, the content is placed there in spite of the policy NONE.
    container->createDeferredContent();
    EXPECT_FALSE(container->deferredContentCreated()) << "no content group yet";

    stage->addChild(container);
    frame();
    EXPECT_TRUE(container->deferredContentCreated());
    EXPECT_EQ(a->parent(), container->contentGroup().get());
}

TEST_F(SkinStateTest, StateOfAComponentIsAppliedOnceChildrenExist)
{
    // Makes its child in createChildren(), so the target "c" of the override does not exist when
    // the state is first asked for.
    class Stateful : public UIComponent {
    public:
        UIComponentPtr child;

    protected:
        void createChildren() override
        {
            child = rt::make<UIComponent>();
            child->setId(QStringLiteral("c"));
            addChild(child);
        }
    };
    auto c = rt::make<Stateful>();
    c->setStates({rt::make<State>("a"), rt::make<State>("b", std::vector<IOverridePtr>{rt::make<SetProperty>(
                                                                 OverrideTarget("c"), "visible", false)})});
    // The component reports the requested state from now on, though its override cannot be applied
    // before the child is there.
    c->setCurrentState("b");
    EXPECT_EQ(c->currentState(), QStringLiteral("b"));
    stage->addChild(c);
    // Read without a frame in between: adding the component to the stage initialises it, makes the
    // child and then applies the waiting state.
    EXPECT_FALSE(c->child->visible()) << "the requested state was applied at initialisation";
    c->setCurrentState("");
    EXPECT_EQ(c->currentState(), QStringLiteral("a")) << "the base state is the first one";
    // Leaving "b" puts back the visibility that its override had changed.
    EXPECT_TRUE(c->child->visible());
    c->setCurrentState("nowhere");
    EXPECT_EQ(c->currentState(), QStringLiteral("a")) << "an unknown state is ignored";
}

} // namespace
