/*
 * Sets up and takes down the surroundings that a test of the chat's full-screen views needs. SetUp
 * points storage at the temporary folder, makes the model and the controller over it, then the
 * application, and puts the application on the stage before its cover group becomes an element of
 * it. TearDown lets go of the application and the controller before it resets the storage.
 */
#pragma once

// The shell as the chat's full-screen views reach it: a top-level
// application with a cover layer, named "coverGroup", on a 360 × 640 stage,
// with the signed-in user "demo" of the application "vesk" and storage in
// a temporary folder.
#include "os/ui/UiTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/containers/Group.h"
#include "tk/core/Application.h"
#include "tk/display/StageRoot.h"

#include <QTemporaryDir>

namespace test::chatimage {

class CoverApplication : public tk::Application {
    RT_OBJECT
public:
    // The group exists from construction but is not an element of the application until the
    // fixture adds it.
    CoverApplication() : m_cover(rt::make<tk::Group>()) {}
    std::shared_ptr<tk::Group> coverGroup() const { return m_cover; }

private:
    std::shared_ptr<tk::Group> m_cover;
};

struct CoverShellTest : uitest::UiTest {
    QTemporaryDir storage;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<CoverApplication> application;

    void SetUp() override
    {
        UiTest::SetUp();
        rt::registerClasses<CoverApplication>();
        // Comes before the model and the controller are made, so that nothing they store lands
        // outside the temporary folder.
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("d"));
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("demo")}})));
        application = rt::make<CoverApplication>();
        stage->setStageSize(360, 640);
        stage->addChild(application);
        application->addElement(application->coverGroup());
    }
    void TearDown() override
    {
        application.reset();
        controller.reset();
        // The folder is removed with the fixture, after TearDown, so it still exists here.
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    void setFileServer(const QString& address) { uitest::setFileServer(*model->applicationMetamodel(), address); }
};

} // namespace test::chatimage
