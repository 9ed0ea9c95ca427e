// The platform's soft keyboard on the stage: the area is recorded, and only
// its turning non-empty or empty is announced, by the stage itself.
#include "tk/display/SoftKeyboardArea.h"

#include "rt/core/Object.h"
#include "tk/QStringPrinter.h"
#include "tk/display/StageRoot.h"
#include "tk/events/SoftKeyboardEvent.h"

#include <gtest/gtest.h>

namespace {

TEST(SoftKeyboardAreaTest, OnlyTheAreaTurningNonEmptyOrEmptyIsAnnounced)
{
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(360, 640);
    QStringList heard;
    // One listener serves both types, so the list keeps their relative order. It captures stage by
    // reference, and so the stage's own listener adds no owner to it.
    const rt::Listener listener = rt::Listener::function([&](const rt::EventPtr& event) {
        EXPECT_EQ(event->target().get(), stage.get());
        heard << event->type();
    });
    stage->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, listener);
    stage->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, listener);
    const QRectF low(0, 400, 360, 240);
    const QRectF high(0, 300, 360, 340);
    struct Step {
        QRectF area;
        const char* heard;
    };
    // The steps run in order on one stage, each judged against the area before it. low to high is
    // silent because both are non-empty. The rectangle of width 0 counts as empty despite its
    // height, so it deactivates and is recorded as a plain QRectF().
    for (const Step& step : {Step{QRectF(), nullptr}, Step{low, "softKeyboardActivate"}, Step{high, nullptr},
                             Step{QRectF(0, 300, 0, 10), "softKeyboardDeactivate"}, Step{QRectF(), nullptr},
                             Step{high, "softKeyboardActivate"}}) {
        heard.clear();
        tk::SoftKeyboardArea::set(*stage, step.area);
        EXPECT_EQ(heard, step.heard ? QStringList{QString::fromLatin1(step.heard)} : QStringList());
        EXPECT_EQ(stage->softKeyboardRect(), step.area.isEmpty() ? QRectF() : step.area);
    }
}

} // namespace
