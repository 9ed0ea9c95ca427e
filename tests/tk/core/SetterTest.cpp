/*
 * Checks that a setter asks for exactly the passes its property feeds, and for nothing when the
 * value stays the same. Knob sends its fields through assign(), which compares, stores and
 * invalidates. The fixture keeps the knob in a parent on a stage, so requests that reach the
 * parent or the painter show up as well. asked() turns the pending flags into text and settle()
 * clears them, so settle() has to run between two cases.
 */
#include "rt/events/PropertyChangeEvent.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace tk;

namespace {

constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

// A component with a setter of each form.
class Knob : public UIComponent {
public:
    void setLevel(double level) { assign(m_level, level, Invalidation::Properties | Invalidation::Size); }
    void setTint(int tint) { assign(m_tint, tint, Invalidation::DisplayList | Invalidation::Paint); }
    // NaN never equals itself in C++, so a plain comparison would see a change each time an unset
    // span is unset again. This equality mode treats two NaNs as the same value.
    void setSpan(double span) { assign(m_span, span, Invalidation::ParentLayout, Equality::NativeNaNEqual); }
    // Passes on the result of assign(), which is true when the value changed.
    bool setCaption(const QString& caption) { return assign(m_caption, caption, Invalidation::Size); }
    // Giving the property name makes assign() also dispatch a property change event.
    void setTurns(int turns) { assign(m_turns, turns, QStringLiteral("turns"), Invalidation::Size); }

private:
    double m_level = 0;
    int m_tint = 0;
    double m_span = UNSET;
    QString m_caption;
    int m_turns = 0;
};

class SetterTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    std::shared_ptr<UIComponent> parent = rt::make<UIComponent>();
    std::shared_ptr<Knob> knob = rt::make<Knob>();

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        parent->addChild(knob);
        stage->addChild(parent);
        // Joining the stage leaves passes and a paint pending, which would otherwise be counted in
        // the first case.
        settle();
    }
    void settle()
    {
        // Validation clears the flags of parent and knob, but the paint request belongs to the
        // stage and is cleared separately.
        parent->validateNow();
        stage->paintDone();
    }
    // What a setter asked for, in the order properties, size, display list,
    // the parent's size and display list, paint.
    QString asked() const
    {
        QStringList asked;
        if (knob->invalidatePropertiesFlag())
            asked << "properties";
        if (knob->invalidateSizeFlag())
            asked << "size";
        if (knob->invalidateDisplayListFlag())
            asked << "displayList";
        // Both flags must be set, so a request that reaches just one of them is not reported as
        // "parent".
        if (parent->invalidateSizeFlag() && parent->invalidateDisplayListFlag())
            asked << "parent";
        if (stage->paintPending())
            asked << "paint";
        return asked.join(' ');
    }
};

TEST_F(SetterTest, AChangeAsksForThePassesItsPropertyFeedsAndNoChangeForNone)
{
    struct Case {
        const char* what;
        std::function<void(Knob&)> set;
        const char* asked;
    };
    const Case cases[] = {
        {"level", [](Knob& k) { k.setLevel(1); }, "properties size"},
        {"the same level", [](Knob& k) { k.setLevel(1); }, ""},
        {"tint", [](Knob& k) { k.setTint(3); }, "displayList paint"},
        {"span", [](Knob& k) { k.setSpan(50); }, "parent"},
        {"span unset", [](Knob& k) { k.setSpan(UNSET); }, "parent"},
        {"span unset again", [](Knob& k) { k.setSpan(UNSET); }, ""},
        {"an empty caption over a null one", [](Knob& k) { k.setCaption(""); }, ""},
        {"caption", [](Knob& k) { k.setCaption("a"); }, "size"},
        {"turns", [](Knob& k) { k.setTurns(2); }, "size"},
    };
    // The cases share one knob and build on each other. Span, for example, goes from NaN to 50 and
    // back to NaN, so the second unset finds nothing to change.
    for (const Case& c : cases) {
        c.set(*knob);
        EXPECT_EQ(asked(), c.asked) << c.what;
        settle();
    }
    // The table left the caption at "a", so the same text is no change, while a null string is
    // one.
    EXPECT_FALSE(knob->setCaption("a"));
    EXPECT_TRUE(knob->setCaption(QString()));
}

TEST_F(SetterTest, PropertyChangeFollowsTheInvalidationOnlyOnAChange)
{
    std::vector<rt::PropertyChangeEventPtr> events;
    bool sizeAskedFirst = false;
    knob->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                               events.push_back(std::dynamic_pointer_cast<rt::PropertyChangeEvent>(e));
                               // Reading the flag inside the listener shows that the invalidation
                               // was made before the event went out.
                               sizeAskedFirst = knob->invalidateSizeFlag();
                           }));
    knob->setTurns(2);
    knob->setTurns(2);
    // The second call sets the value already held, so it adds no event.
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0]);
    EXPECT_EQ(events[0]->property.toString(), "turns");
    EXPECT_TRUE(events[0]->oldValue.strictEquals(0));
    EXPECT_TRUE(events[0]->newValue.strictEquals(2));
    EXPECT_EQ(events[0]->source.objectPtr(), knob.get());
    EXPECT_TRUE(sizeAskedFirst);
}

} // namespace
