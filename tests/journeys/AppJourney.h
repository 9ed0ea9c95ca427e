#pragma once

#include "driver/PhoneApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace journeys {

// A journey through the app on a phone against the development server. The
// case's body is the journey; a failure of the driver ends it with the
// driver's message (journey, step, and what the stage showed instead).
class AppJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<PhoneApp>();
        QString error;
        ASSERT_TRUE(app->serverStarted(&error)) << error.toStdString();
    }
    void TearDown() override { app.reset(); }

    // Runs the journey's steps; the driver's failure becomes the case's.
    template <class Body>
    void travel(const QString& name, Body&& body)
    {
        Journey& journey = app->journey(name);
        try {
            body(journey);
        } catch (const Journey::Failure& failure) {
            ADD_FAILURE() << failure.what();
        }
        for (const QString& step : journey.pendingSteps())
            RecordProperty(("pending-" + step).toStdString(), journey.stepNamed(step)->reason.toStdString());
    }

    std::unique_ptr<PhoneApp> app;
};

} // namespace journeys
