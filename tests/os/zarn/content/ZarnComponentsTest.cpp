#include "os/ui/rpc/Service.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "os/zarn/content/ContentListModel.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "os/zarn/share/ShareContentVO.h"
#include "os/zarn/share/ShareListView.h"
#include "os/zarn/share/ShareViewController.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/lists/List.h"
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

TEST_F(ZarnComponentsTest, TheShareSheetOpensInTheHostsCoverGroupSizedLikeTheHost)
{
    const auto cover = rt::make<tk::Group>();
    application->addElement(cover);
    const auto host = rt::PlainObject::create(
        {{"coverGroup", rt::toValue(cover)}, {"width", rt::Value(320)}, {"height", rt::Value(480)}});
    const auto content = rt::make<os::zarn::share::ShareContentVO>();
    const rt::Value opened =
        os::zarn::share::ShareViewController::getInstance()->share(rt::toValue(content), rt::Value(host));
    const auto sheet = opened.as<os::zarn::share::ShareListView>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->parent(), cover.get());
    EXPECT_EQ(sheet->width(), 320);
    EXPECT_EQ(sheet->shareContent().objectPtr(), content.get());
    EXPECT_TRUE(os::zarn::share::ShareViewController::getInstance()->share(rt::toValue(content), rt::Value()).isNull());
}

TEST_F(ZarnComponentsTest, EachShareSheetReportsItsPickOrItsCancelOnceAndCloses)
{
    const auto cover = rt::make<tk::Group>();
    application->addElement(cover);
    const auto host = rt::PlainObject::create(
        {{"coverGroup", rt::toValue(cover)}, {"width", rt::Value(320)}, {"height", rt::Value(480)}});
    const auto controller = os::zarn::share::ShareViewController::getInstance();
    QStringList heard;
    for (const char* type : {"itemClick", "closed"})
        controller->addEventListener(QString::fromLatin1(type),
                                     rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    const auto content = rt::toValue(rt::make<os::zarn::share::ShareContentVO>());
    const auto picked = controller->share(content, rt::Value(host)).as<os::zarn::share::ShareListView>();
    const auto cancelled = controller->share(content, rt::Value(host)).as<os::zarn::share::ShareListView>();
    ASSERT_TRUE(picked && cancelled);
    frame();
    ASSERT_TRUE(picked->shareList() && cancelled->cancelButton());
    EXPECT_EQ(cancelled->cancelButton()->label(), "取消");
    picked->shareList()->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(QStringLiteral("itemClick")));
    EXPECT_EQ(heard, QStringList{"itemClick"});
    EXPECT_EQ(picked->parent(), nullptr);
    cancelled->cancelButton()->dispatchEvent(rt::make<rt::Event>(QStringLiteral("click")));
    EXPECT_EQ(heard, (QStringList{"itemClick", "closed"}));
    EXPECT_EQ(cancelled->parent(), nullptr);
    // A sheet reports no second event of a kind.
    picked->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(QStringLiteral("itemClick")));
    cancelled->cancel();
    EXPECT_EQ(heard, (QStringList{"itemClick", "closed"}));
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
