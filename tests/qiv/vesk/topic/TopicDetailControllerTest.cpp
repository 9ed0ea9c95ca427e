// The topic package's detail controller against the development server: a
// topic by its id into the view's data, and a failed request; and the topic
// list model before any fetch.

#include "qiv/vesk/topic/TopicDetailController.h"

#include "devserver/ServiceException.h"
#include "devserver/Session.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/content/ContentDetailModel.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/topic/TopicModel.h"
#include "qiv/vesk/topic/action/GetTopicDetailAction.h"
#include "rt/core/Arguments.h"
#include "rt/core/PlainObject.h"
#include "tk/lists/ItemRenderer.h"

namespace {

using os::zarn::content::ContentDetailController;
using qiv::vesk::topic::TopicDetailController;

// Fixture with one stubbed server operation and a shared log of event types. The controller
// reports its progress through events alone, so the test attaches listeners that append to heard
// and then compares the whole list, which checks kind, number and order at once.
struct TopicDetailControllerTest : veskest::VeskTest {
    QStringList heard;

    void SetUp() override
    {
        VeskTest::SetUp();
        // Registered after the base SetUp. The name given here must match the one the test's
        // Service is built with, or the request finds no getTopic.
        server.destinations().add(QStringLiteral("veskTopicClientServiceRO"), QStringLiteral("getTopic"),
                                  [](const rt::ValueList& arguments, devserver::Session&) -> rt::Value {
                                      const QString id = rt::textArgument(arguments, 0);
                                      // The id "2" is the one topic that exists. Another id, such
                                      // as the "9" used below, throws, and the controller sees
                                      // that as a fault.
                                      if (id != QLatin1String("2"))
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("no topic ") + id);
                                      return rt::Value(rt::PlainObject::create(
                                          {{"id", rt::Value(id)}, {"title", rt::Value(QStringLiteral("错峰出行"))}}));
                                  });
    }
};

TEST_F(TopicDetailControllerTest, ATopicByItsIdBecomesTheViewsDataAndAFailureIsShown)
{
    const auto view = rt::make<tk::ItemRenderer>();
    const auto controller = rt::make<TopicDetailController>(rt::toValue(view));
    ASSERT_TRUE(std::dynamic_pointer_cast<qiv::vesk::topic::action::GetTopicDetailAction>(
        controller->getContentDetailAction()));
    const auto detail = rt::make<os::zarn::content::ContentDetailModel>();
    controller->setContentDetailModel(detail);
    controller->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("veskTopicClientServiceRO")));
    // The view is never put on a screen here, so the test sends creationComplete itself, after the
    // model and the service are set.
    view->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
    for (const QString& type :
         {ContentDetailController::READY_TO_GET_CONTENT_DETAIL, ContentDetailController::GET_CONTENT_DETAIL_RESULT,
          ContentDetailController::GET_CONTENT_DETAIL_FAULT})
        controller->addEventListener(type,
                                     rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));

    controller->getContentDetail(QStringLiteral("2"));
    EXPECT_EQ(heard, QStringList{"readyToGetContentDetail"}) << "at once, before the answer";
    // Two entries mean the ready event plus one outcome. Waiting for the count and not for the
    // result type lets a fault end the wait too, and the next line then shows which one came.
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.last(), "getContentDetailResult");
    EXPECT_EQ(view->data().get("title").toString(), "错峰出行");
    // Model and view must hold the same value under strict comparison, not two values that merely
    // look alike.
    EXPECT_TRUE(detail->content().strictEquals(view->data()));
    EXPECT_EQ(server.destinations().calls().back().operation, "getTopic");

    // Without this the list would still hold two entries and the next wait would end at once,
    // before the second answer.
    heard.clear();
    controller->getContentDetail(QStringLiteral("9"));
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{"readyToGetContentDetail", "getContentDetailFault"}));
    EXPECT_TRUE(noticeMessages().contains(ContentDetailController::DETAIL_FAILED));
}

TEST_F(TopicDetailControllerTest, TheTopicListModelReadBeforeAnyFetchIsAnEmptyList)
{
    const auto model = rt::make<qiv::vesk::topic::TopicModel>();
    // The list must exist before any fetch, since the next line reads its length through the
    // pointer.
    ASSERT_TRUE(model->contentList());
    EXPECT_EQ(model->contentList()->length(), 0);
    // With no rows there is nothing to select, and -1 stands for that because 0 would be the first
    // row.
    EXPECT_EQ(model->currentSelectedIndex(), -1);
}

} // namespace
