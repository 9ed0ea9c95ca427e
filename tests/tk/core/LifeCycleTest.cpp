/*
 * Checks the order in which components are created, validated and completed, by letting probes
 * append their steps to one journal that is compared with an exact list. Adding a component to the
 * stage runs its creation inside addChild, while commit, measure and update wait for frame() or
 * validateNow(). Tests that look at several phases clear the journal in between, so a comparison
 * covers one phase.
 */
#include "tk/QStringPrinter.h"
#include "rt/loop/TestClock.h"
#include "tk/events/ComponentEvent.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/core/UIComponent.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A component that writes every life-cycle step into a shared journal.
class Probe : public UIComponent {
public:
    // The journal is borrowed, so it must outlive any step the probe can still run.
    Probe(QString tag, QStringList* journal) : m_tag(std::move(tag)), m_journal(journal) {}

    // Call this before the probe is initialised: preinitialize is dispatched at the very start of
    // creation and a later listener would miss it.
    void listen()
    {
        for (const QString& type : {ComponentEvent::PREINITIALIZE, ComponentEvent::INITIALIZE,
                                    ComponentEvent::CREATION_COMPLETE, ComponentEvent::UPDATE_COMPLETE})
            addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) { note(e->type()); }));
    }
    void note(const QString& step) { m_journal->append(m_tag + QLatin1Char('.') + step); }

    // Fill this before the probe is initialised, because createChildren() reads it then.
    std::vector<std::shared_ptr<Probe>> childrenToCreate;
    // The natural size that measure() reports. Assigning a new value has no effect until
    // invalidateSize() makes measure() run again.
    double measuredW = 10;
    double measuredH = 10;

protected:
    void createChildren() override
    {
        note(QStringLiteral("createChildren"));
        for (const auto& c : childrenToCreate)
            addChild(c);
    }
    void commitProperties() override { note(QStringLiteral("commit")); }
    void measure() override
    {
        note(QStringLiteral("measure"));
        setMeasuredWidth(measuredW);
        setMeasuredHeight(measuredH);
    }
    void updateDisplayList(double w, double h) override
    {
        note(QStringLiteral("update"));
        // A plain component sizes its children itself.
        for (const auto& c : children())
            if (auto* child = dynamic_cast<UIComponent*>(c.get()))
                child->setActualSize(child->getExplicitOrMeasuredWidth(), child->getExplicitOrMeasuredHeight());
        lastSize = {w, h};
    }

public:
    std::pair<double, double> lastSize{-1, -1};

private:
    QString m_tag;
    QStringList* m_journal;
};

// Hooks up the listeners before handing the probe out, so that no creation step can go unrecorded.
std::shared_ptr<Probe> probe(const QString& tag, QStringList* journal)
{
    auto p = rt::make<Probe>(tag, journal);
    p->listen();
    return p;
}

// Members are constructed in order, so the test clock is in place before the stage exists and is
// destroyed after it.
class LifeCycleTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    QStringList journal;

    void SetUp() override { stage->setStageSize(360, 640); }
    // Advances the test clock by one interval. The frame's work runs inside this call, so the
    // journal can be checked directly after it.
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
};

TEST_F(LifeCycleTest, FirstValidationRunsPassesInTreeOrderThenCompletesChildrenFirst)
{
    auto parent = probe(QStringLiteral("P"), &journal);
    auto child = probe(QStringLiteral("C"), &journal);
    parent->childrenToCreate = {child};

    stage->addChild(parent);
    // Created at once, validated only on the next frame.
    const QStringList created = {"P.preinitialize",  "P.createChildren", "C.preinitialize",
                                 "C.createChildren", "C.initialize",     "P.initialize"};
    // The child's steps are nested in the parent's: P.createChildren calls addChild, which
    // finishes the creation of C before P reports initialize.
    EXPECT_EQ(journal, created);

    journal.clear();
    frame();
    // Commit and update go from parent to child, but measure goes from child to parent, so that a
    // parent can build on its children's measured sizes. Completion also starts with the child,
    // and creationComplete comes before updateComplete.
    const QStringList validated = {"P.commit",           "C.commit",        "C.measure",          "P.measure",
                                   "P.update",           "C.update",        "C.creationComplete", "C.updateComplete",
                                   "P.creationComplete", "P.updateComplete"};
    EXPECT_EQ(journal, validated);
    EXPECT_TRUE(parent->initialized());
    EXPECT_TRUE(child->initialized());
}

TEST_F(LifeCycleTest, InvalidationsCoalesceAndNothingRunsInsideTheCall)
{
    auto c = probe(QStringLiteral("C"), &journal);
    stage->addChild(c);
    frame();
    journal.clear();

    // Fifteen requests in five rounds must collapse into one run of each pass.
    for (int i = 0; i < 5; ++i) {
        c->invalidateProperties();
        c->invalidateSize();
        c->invalidateDisplayList();
    }
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(LayoutManager::getInstance().isInvalid());
    frame();
    // creationComplete is missing because the first frame already reported it; later validations
    // end with updateComplete alone.
    const QStringList once = {"C.commit", "C.measure", "C.update", "C.updateComplete"};
    EXPECT_EQ(journal, once);
    journal.clear();
    frame();
    EXPECT_TRUE(journal.isEmpty()) << "a settled tree does no work on later frames";
}

TEST_F(LifeCycleTest, ValidateNowRunsThePendingPassesSynchronously)
{
    auto c = probe(QStringLiteral("C"), &journal);
    c->measuredW = 120;
    c->measuredH = 30;
    stage->addChild(c);
    // Drops the creation steps that addChild has just run. Validation is still pending, and that
    // is what the next call must do.
    journal.clear();

    c->validateNow();
    const QStringList now = {"C.commit", "C.measure", "C.update", "C.creationComplete", "C.updateComplete"};
    EXPECT_EQ(journal, now);
    // A root that nobody lays out takes its measured size.
    EXPECT_EQ(c->width(), 120);
    EXPECT_EQ(c->height(), 30);
    journal.clear();
    frame();
    EXPECT_TRUE(journal.isEmpty()) << "validated components leave nothing for the frame";
}

TEST_F(LifeCycleTest, ValidateNowWorksOffStage)
{
    auto c = probe(QStringLiteral("C"), &journal);
    // No parent or stage starts the creation here, so the test does it by hand before validating.
    c->initialize();
    journal.clear();
    c->validateNow();
    EXPECT_EQ(journal.first(), QStringLiteral("C.commit"));
    EXPECT_TRUE(c->initialized());
}

TEST_F(LifeCycleTest, MeasuredChangePropagatesToTheParentInTheSamePass)
{
    auto parent = probe(QStringLiteral("P"), &journal);
    auto child = probe(QStringLiteral("C"), &journal);
    parent->childrenToCreate = {child};
    stage->addChild(parent);
    frame();
    journal.clear();

    child->measuredW = 50;
    child->invalidateSize();
    frame();
    // There is no commit, since just the size was invalidated. C measures 50 instead of 10, which
    // makes P measure and update as well; P's update then calls setActualSize on C, and that
    // brings C.update into the same frame.
    const QStringList expected = {"C.measure", "P.measure",        "P.update",
                                  "C.update",  "C.updateComplete", "P.updateComplete"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(child->width(), 50);
}

TEST_F(LifeCycleTest, CallLaterRunsOnTheNextFrameAfterValidationAndNotForDeadOwners)
{
    auto c = probe(QStringLiteral("C"), &journal);
    stage->addChild(c);
    c->callLater([&] { journal.append(QStringLiteral("later")); });
    {
        // The block drops its reference to this probe while the call is still queued. The queued
        // call must neither keep the owner going nor run without it.
        auto gone = probe(QStringLiteral("G"), &journal);
        gone->callLater([&] { journal.append(QStringLiteral("dead owner ran")); });
    }
    EXPECT_FALSE(journal.contains(QStringLiteral("later")));
    journal.clear();
    frame();
    ASSERT_FALSE(journal.isEmpty());
    // Being last in the journal shows that the callback ran after the validation passes of that
    // frame.
    EXPECT_EQ(journal.last(), QStringLiteral("later"));
    EXPECT_FALSE(journal.contains(QStringLiteral("dead owner ran")));
}

TEST_F(LifeCycleTest, CommitThatInvalidatesAgainIsValidatedInTheSameFrame)
{
    class Twice : public UIComponent {
    public:
        int commits = 0;

    protected:
        void commitProperties() override
        {
            // Asks again on the first commit alone; asking on each run would leave the component
            // invalid after every pass.
            if (++commits == 1)
                invalidateProperties();
        }
    };
    auto c = rt::make<Twice>();
    stage->addChild(c);
    frame();
    // The first commit comes from creation, the second from the request made inside it, and both
    // happen before frame() returns.
    EXPECT_EQ(c->commits, 2);
}

TEST_F(LifeCycleTest, ComponentUnderAPlainContainerStartsWhenItReachesTheStage)
{
    // A plain container does not initialise the components added to it, so neither addChild nor a
    // frame starts this probe while the holder is off the stage.
    auto holder = rt::make<DisplayObjectContainer>();
    auto c = probe(QStringLiteral("C"), &journal);
    holder->addChild(c);
    frame();
    EXPECT_TRUE(journal.isEmpty());
    stage->addChild(holder);
    // Creation is done as soon as the holder joins the stage, while initialized() also needs the
    // passes of the next frame.
    EXPECT_TRUE(c->processedDescriptors());
    frame();
    EXPECT_TRUE(c->initialized());
}

TEST_F(LifeCycleTest, InitialisedParentlessComponentIsARootOfItsOwn)
{
    auto parent = probe(QStringLiteral("P"), &journal);
    auto child = probe(QStringLiteral("C"), &journal);
    parent->addChild(child); // initialised at once, but nobody validates it yet
    frame();
    EXPECT_FALSE(child->initialized());
    // The first frame left the child alone because its parent was not initialised. Once it is, the
    // parent is validated as a root even without a stage, and the child along with it.
    parent->initialize();
    frame();
    EXPECT_TRUE(parent->initialized());
    EXPECT_TRUE(child->initialized());
}

TEST_F(LifeCycleTest, PercentSizedRootFillsTheStageAndFollowsItsResize)
{
    auto c = rt::make<UIComponent>();
    c->setPercentWidth(100);
    c->setPercentHeight(50);
    stage->addChild(c);
    frame();
    // 100 percent of 360 is 360, and 50 percent of 640 is 320.
    EXPECT_EQ(c->width(), 360);
    EXPECT_EQ(c->height(), 320);
    // The test invalidates nothing itself: the resize has to reach percent-sized roots. Half of
    // the new height of 360 is 180.
    stage->setStageSize(640, 360);
    frame();
    EXPECT_EQ(c->width(), 640);
    EXPECT_EQ(c->height(), 180);
}

TEST_F(LifeCycleTest, ExplicitSizeWinsAndPercentClearsIt)
{
    auto c = rt::make<UIComponent>();
    c->setWidth(80);
    EXPECT_EQ(c->explicitWidth(), 80);
    EXPECT_EQ(c->width(), 80);
    c->setPercentWidth(50);
    // Explicit and percent width exclude each other, so setting one turns the other into NaN,
    // which means unset.
    EXPECT_TRUE(std::isnan(c->explicitWidth()));
    c->setExplicitWidth(30);
    EXPECT_TRUE(std::isnan(c->percentWidth()));
}

TEST_F(LifeCycleTest, ResourcesChangedRunsBeforeChildrenAreCreated)
{
    class Hooks : public UIComponent {
    public:
        QStringList steps;

    protected:
        void resourcesChanged() override { steps.append(QStringLiteral("resources")); }
        void createChildren() override { steps.append(QStringLiteral("children")); }
    };
    auto c = rt::make<Hooks>();
    c->addEventListener(ComponentEvent::PREINITIALIZE,
                        rt::Listener::function([&](const rt::EventPtr&) { c->steps.append("pre"); }));
    stage->addChild(c);
    // The listener and both hooks write to one list, and all three run inside addChild, so no
    // frame is needed.
    EXPECT_EQ(c->steps, (QStringList{"pre", "resources", "children"}));
}

TEST_F(LifeCycleTest, DeclaredObjectHookSetsDocumentAndIdAndChildrenInheritTheDocument)
{
    auto document = rt::make<UIComponent>();
    auto view = rt::make<UIComponent>();
    // With arguments, initialized() is the hook that stores document and id; without them it is
    // the query used in the tests above.
    view->initialized(document->toValue(), QStringLiteral("detail"));
    EXPECT_EQ(view->id(), QStringLiteral("detail"));
    EXPECT_EQ(view->document(), document.get());

    auto inner = rt::make<UIComponent>();
    view->addChild(inner);
    // No document was set on the inner component, so it answers with that of the parent it joined.
    EXPECT_EQ(inner->document(), document.get());
    EXPECT_EQ(inner->parentDocument(), document.get());
}

TEST_F(LifeCycleTest, OwnerDefaultsToParentUntilSet)
{
    auto parent = rt::make<UIComponent>();
    auto child = rt::make<UIComponent>();
    parent->addChild(child);
    EXPECT_EQ(child->owner(), parent.get());
    auto popUpOwner = rt::make<UIComponent>();
    // From here on the explicit owner is returned in place of the parent.
    child->setOwner(popUpOwner);
    EXPECT_EQ(child->owner(), popUpOwner.get());
}

} // namespace
