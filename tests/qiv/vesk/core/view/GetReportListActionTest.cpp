/*
 * Runs the report list action against a test server destination that either answers with two fixed
 * reports or refuses. The destination keeps the arguments it was sent, so a test can check the
 * request as well as the reply. Each test creates an action and hands it to run, which listens,
 * sets the context, executes and waits for an outcome. A refusal has to be switched on before run,
 * because the destination reads the flag when the call arrives.
 */
#include "qiv/vesk/core/view/GetReportListAction.h"

#include "qiv/vesk/core/view/CoreViewTestSupport.h"
#include "devserver/ServiceException.h"
#include "rt/core/Array.h"

namespace {

using qiv::vesk::core::view::GetReportListAction;

struct GetReportListActionTest : coreviewtest::CoreViewTest {
    rt::ValueList asked;
    bool refuse = false;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        server.destinations().add(
            QStringLiteral("reportClientServiceRO"), QStringLiteral("getReportList"),
            [this](const rt::ValueList& arguments, devserver::Session&) {
                asked = arguments;
                if (refuse)
                    throw devserver::ServiceException(QStringLiteral("500"), QStringLiteral("refused"));
                return rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create({{"content", rt::Value("一")}})),
                                                rt::Value(rt::PlainObject::create({{"content", rt::Value("二")}}))}));
            });
    }
    QString run(GetReportListAction& action)
    {
        QString heard;
        // One listener serves both outcomes and keeps the type of the event, so the returned
        // string itself says whether the call succeeded or failed.
        for (const char* type : {"result", "fault"})
            action.addEventListener(QString::fromLatin1(type),
                                    rt::Listener::function([&heard](const rt::EventPtr& e) { heard = e->type(); }));
        // The position in this array is the position of the argument at the server, which is what
        // the first test checks item by item.
        action.setContext(rt::Value(rt::Array::of(
            {rt::Value(QStringLiteral("p9")), rt::Value(QStringLiteral("2026-12-28")), rt::Value(0), rt::Value(0)})));
        action.execute();
        EXPECT_TRUE(waitUntil([&] { return !heard.isEmpty(); }));
        return heard;
    }
};

// The arguments go out in order and the reply's reports are the result.
TEST_F(GetReportListActionTest, SendsTheContextInOrderAndReportsTheReply)
{
    const auto action = rt::make<GetReportListAction>();
    ASSERT_EQ(run(*action), QStringLiteral("result"));
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.at(0).toString(), QStringLiteral("p9"));
    EXPECT_EQ(asked.at(1).toString(), QStringLiteral("2026-12-28"));
    EXPECT_EQ(asked.at(2).toNumber(), 0);
    EXPECT_EQ(asked.at(3).toNumber(), 0);
    const rt::Value reply = action->data();
    EXPECT_EQ(reply.get(QStringLiteral("length")).toNumber(), 2);
    // Index "1" is the second report, so this also shows that the reply keeps its order.
    EXPECT_EQ(reply.get(QStringLiteral("1")).get(QStringLiteral("content")).toString(), QStringLiteral("二"));
}

TEST_F(GetReportListActionTest, ARefusalIsAFault)
{
    refuse = true;
    const auto action = rt::make<GetReportListAction>();
    EXPECT_EQ(run(*action), QStringLiteral("fault"));
}

} // namespace
