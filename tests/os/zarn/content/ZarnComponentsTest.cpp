#include "os/ui/rpc/Service.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "os/zarn/content/ContentListModel.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "tk/primitives/BitmapImage.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using ZarnComponentsTest = zarntest::ZarnTest;

TEST_F(ZarnComponentsTest, TheStandardContentModelMakesItsListWhenReadUnset)
{
    const auto model = rt::make<os::zarn::content::ContentListModel>();
    const auto list = model->contentList();
    ASSERT_TRUE(list);
    EXPECT_EQ(model->contentList(), list);
    EXPECT_EQ(list->length(), 0);
}

TEST_F(ZarnComponentsTest, APraiseOfTheListCountsTheItemForTheSignedInUser)
{
    QStringList praised;
    server.destinations().add(QStringLiteral("contentServiceRO"), QStringLiteral("updateAgreeCount"),
                              [&](const rt::ValueList& args, devserver::Session&) {
                                  praised << args.at(0).toString() + u':' + args.at(1).toString();
                                  return rt::Value(true);
                              });
    signInAs(QStringLiteral("alice"));
    const auto list = rt::make<os::zarn::content::ContentList>();
    const auto controller = rt::make<os::zarn::content::ContentListController>(rt::toValue(list));
    controller->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("contentServiceRO")));
    list->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
    list->dispatchEvent(rt::make<rt::DataEvent>(os::zarn::content::ContentListController::PRAISE, false, false,
                                                rt::Value(rt::PlainObject::create({{"id", rt::Value(9)}}))));
    ASSERT_TRUE(waitUntil([&] { return !praised.isEmpty(); }));
    EXPECT_EQ(praised, QStringList{"9:alice"});
}

TEST_F(ZarnComponentsTest, APersonIconsOwnPictureReplacesTheBuiltInOneUntilNoneIsGiven)
{
    const auto icon = rt::make<os::zarn::person::view::PersonIcon>();
    application->addElement(icon);
    frame();
    const rt::Value builtIn = icon->borkenClass();
    ASSERT_FALSE(builtIn.isNullish());
    const rt::Value own(QStringLiteral(":/report/avatar.png"));
    icon->setPersonIcon(own);
    icon->setPersonIcon(rt::Value::null());
    EXPECT_TRUE(icon->borkenClass().strictEquals(own));
    const auto picture = std::dynamic_pointer_cast<tk::BitmapImage>(icon->part(QStringLiteral("defaultImageDisplay")));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->source().strictEquals(own));
}

} // namespace
