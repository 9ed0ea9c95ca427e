/*
 * Redirects the application storage to a temporary folder and sets up a controller with known
 * names, so that tests can predict where files land. The storage directory is set through a static
 * call, which is why TearDown resets it.
 */
#pragma once

#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/ApplicationStorage.h"

#include <QDir>
#include <QTemporaryDir>

namespace uitest {

// The application "vesk" of the domain "d" with its private storage in a
// folder of the case's own; signIn sets the principal's name.
struct FileStorageTest : uitest::UiTest {
    // Declared in the fixture, so the folder outlives TearDown and is deleted with the fixture
    // object.
    QTemporaryDir storage;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;

    void SetUp() override
    {
        uitest::UiTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("d"));
    }
    void TearDown() override
    {
        // Released before the storage and the base fixture are reset, the reverse of SetUp.
        controller.reset();
        rt::ApplicationStorage::reset();
        uitest::UiTest::TearDown();
    }
    void signIn(const QString& name)
    {
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value(name)}})));
    }
    // Turns a storage-relative path into the absolute one to compare with nativePath().
    QString path(const QString& relative) const { return QDir(storage.path()).absoluteFilePath(relative); }
};

} // namespace uitest
