#include "qiv/vesk/core/view/ReportVO.h"

#include "os/ui/UiTestSupport.h"
#include "os/zarn/comment/CommentVO.h"
#include "qiv/vesk/VeskClasses.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace {

using os::zarn::comment::CommentVO;
using qiv::vesk::core::view::ReportVO;

QStringList fieldNames(const rt::Class& cls)
{
    QStringList names;
    for (const rt::PropertyInfo* field : cls.allProperties())
        names << field->name;
    return names;
}

const QStringList reportFields = {
    "isAccept",  "id",        "auditState",  "submitter", "submitterIcon", "submitterName", "commentTime", "content",
    "isDeleted", "contentId", "contentType", "data",      "auditor",       "auditTime",     "scope",       "type"};

struct ReportVOTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        qiv::vesk::registerVeskClasses();
    }
};

// A report is a comment without the comment's own two fields, in the server's order.
TEST_F(ReportVOTest, AReportHasTheCommentsFieldsBarItsOwnTwo)
{
    EXPECT_EQ(fieldNames(ReportVO::staticClass()), reportFields);
    const QStringList commentFields = reportFields + QStringList{"property", "commentContentType"};
    EXPECT_EQ(fieldNames(CommentVO::staticClass()), commentFields);
    EXPECT_TRUE(rt::ClassRegistry::instance().find(QStringLiteral("qiv.vesk.core.view::ReportVO")));
}

// Every field, the shared ones on either record and the comment's own, is
// bindable: a change is announced once, under its name, and a write of the
// same value is not.
TEST_F(ReportVOTest, EveryFieldAnnouncesARealChangeOnce)
{
    const auto date = rt::Date::fromDateTime(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000));
    const auto report = rt::make<ReportVO>();
    const auto comment = rt::make<CommentVO>();
    for (rt::Object* record : {static_cast<rt::Object*>(report.get()), static_cast<rt::Object*>(comment.get())}) {
        auto& dispatcher = dynamic_cast<os::zarn::comment::CommentRecord&>(*record);
        uitest::EventLog log(dispatcher, {"propertyChange"});
        QStringList expected;
        for (const rt::PropertyInfo* field : record->getClass().allProperties()) {
            const bool isDate = field->name == u"commentTime" || field->name == u"auditTime";
            const rt::Value value = isDate ? rt::Value(date) : rt::Value(field->name + QStringLiteral("-v"));
            ASSERT_TRUE(field->writable()) << field->name.toStdString();
            field->setter(*record, value);
            field->setter(*record, value);
            expected << QStringLiteral("propertyChange:") + field->name;
            EXPECT_TRUE(field->getter(*record).strictEquals(value)) << field->name.toStdString();
        }
        EXPECT_EQ(log.lines, expected);
    }
    // The plain form the server takes holds the record's own fields and no more.
    const auto plain = report->toPlainObject().as<rt::PlainObject>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->get(QStringLiteral("data")).toString(), QStringLiteral("data-v"));
    EXPECT_TRUE(plain->get(QStringLiteral("property")).isUndefined());
    EXPECT_EQ(comment->toPlainObject().as<rt::PlainObject>()->get(QStringLiteral("property")).toString(),
              QStringLiteral("property-v"));
}

} // namespace
