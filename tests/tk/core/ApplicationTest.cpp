/*
 * Puts an application on a stage, validates synchronously and checks its completion event, launch
 * parameters, screen size and top-level status. Launch parameters and the top-level application
 * are process-wide state, so the parameters are set before anything is built and both are cleared
 * at the end.
 */
#include "rt/system/ApplicationInfo.h"
#include "tk/core/Application.h"
#include "tk/events/ComponentEvent.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, IsTheTopLevelWithItsLaunchFactsAndCompletes)
{
    rt::ApplicationInfo::setParameters({{QStringLiteral("name"), QStringLiteral("vesk")}});
    auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(360, 640);
    auto app = rt::make<tk::Application>();
    // Stays off the stage, to show that construction alone does not make an application top level.
    auto second = rt::make<tk::Application>();
    QStringList events;
    app->addEventListener(tk::ComponentEvent::APPLICATION_COMPLETE,
                          rt::Listener::function([&](const rt::EventPtr& e) { events << e->type(); }));

    stage->addChild(app);
    tk::LayoutManager::getInstance().validateNow();

    EXPECT_EQ(events, QStringList({QStringLiteral("applicationComplete")}));
    EXPECT_TRUE(app->isTopLevel());
    EXPECT_FALSE(second->isTopLevel());
    EXPECT_EQ(tk::Application::topLevelApplication(), app);
    EXPECT_EQ(app->parameters()->get(QStringLiteral("name")).toString(), QStringLiteral("vesk"));
    EXPECT_EQ(app->url(), rt::ApplicationInfo::url());
    EXPECT_EQ(app->screenWidth(), 360);
    EXPECT_EQ(app->screenHeight(), 640);

    stage->removeChild(app);
    // Releases the test's own reference too, before the lookup is expected to give null.
    app.reset();
    EXPECT_EQ(tk::Application::topLevelApplication(), nullptr);
    rt::ApplicationInfo::reset();
}

} // namespace
