// The listener report list: what each row shows of its own report (text,
// the last picture, the last voice clip, the floor), what a row given
// another report keeps of the last one (nothing), and the picture's tap.

#include "qiv/vesk/core/view/ReportList.h"

#include "CoreViewTestSupport.h"
#include "os/ui/control/ImageContentDisplay.h"
#include "os/ui/control/ImageView.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/mvc/Navigator.h"
#include "qiv/vesk/core/view/ReportItemRenderer.h"
#include "qiv/vesk/core/view/ReportVO.h"
#include "qiv/vesk/core/view/VideoButton.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/dates/Date.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

#include <QDateTime>

namespace {

using qiv::vesk::core::view::ReportItemRenderer;
using qiv::vesk::core::view::ReportList;
using qiv::vesk::core::view::VideoButton;

// The name is read as UTF-8 because the tests use Chinese file names; type and url are plain Latin
// text. The values go in unescaped, so they must hold no quotes, ampersands or angle brackets. All
// three are filled in by one arg call, so a percent sign in one value is not taken for a
// placeholder.
QString attachment(const char* name, const char* type, const char* url)
{
    return QStringLiteral("<attachment name=\"%1\" description=\"\" type=\"%2\" url=\"%3\"/>")
        .arg(QString::fromUtf8(name), QString::fromLatin1(type), QString::fromLatin1(url));
}
// Wraps the attachments in the order given, and that order matters: of several pictures the row
// shows the last.
QString document(const QStringList& attachments)
{
    return QStringLiteral("<data><attachments>") + attachments.join(QString()) +
           QStringLiteral("</attachments></data>");
}

// The reports live in a collection that the test keeps hold of, so an item can be replaced after
// the list is shown and the effect on the existing rows checked.
struct ReportListTest : coreviewtest::CoreViewTest {
    std::shared_ptr<ReportList> list = rt::make<ReportList>();
    std::shared_ptr<rt::ArrayCollection> reports = rt::make<rt::ArrayCollection>();

    // The attachments travel as XML text in data, which may also be undefined, null or an empty
    // string. Name, icon and time are the same for each report unless a test passes another name.
    static rt::Value report(const QString& content, const rt::Value& data, const QString& name = QStringLiteral("老王"))
    {
        const auto time = QDateTime(QDate(2026, 12, 3), QTime(8, 5));
        return rt::Value(rt::PlainObject::create({{"content", rt::Value(content)},
                                                  {"data", data},
                                                  {"submitterName", rt::Value(name)},
                                                  {"submitterIcon", rt::Value(QStringLiteral("icon/9.png"))},
                                                  {"commentTime", rt::Value(rt::Date::fromDateTime(time))}}));
    }
    // Meant to be called once in a test, since the items are appended to whatever the collection
    // already holds. The two frames give the list time to make its rows before they are read.
    void show(const QList<rt::Value>& items)
    {
        list->setLocalURI(QStringLiteral("/report"));
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        for (const rt::Value& item : items)
            reports->addItem(item);
        list->setDataProvider(reports);
        application->addElement(list);
        frame();
        frame();
    }
    // Usable only after show, and only for an index whose row has been made.
    ReportItemRenderer& row(int i) const
    {
        auto* r = dynamic_cast<ReportItemRenderer*>(list->dataGroup()->getElementAt(i).get());
        EXPECT_TRUE(r);
        return *r;
    }
    // Packs the three switches into one string in the order text, image, voice, with a dash for
    // off. A report with text and a picture but no clip gives "TI-".
    static QString flags(const ReportItemRenderer& r)
    {
        return QStringLiteral("%1%2%3").arg(r.showLabel() ? "T" : "-", r.showImage() ? "I" : "-",
                                            r.showVoice() ? "V" : "-");
    }
};

TEST_F(ReportListTest, EachRowShowsItsTextTheLastPictureAndTheLastClip)
{
    // Each case pairs a report with what its row must show. Empty strings mean that the row has no
    // picture address, clip address or clip label. The malformed case is cut off in the middle of
    // a tag and has no text, so nothing at all is shown.
    const struct {
        const char* what;
        rt::Value report;
        const char* flags;
        const char* remoteURI;
        const char* voiceUrl;
        const char* voiceLabel;
    } cases[] = {
        {"text only", report(QStringLiteral("路口积水"), rt::Value::undefined()), "T--", "", "", ""},
        {"voice only", report(QString(), rt::Value(document({attachment("现场.wav", "wav", "report/a.wav")}))), "--V",
         "", "report/a.wav", "现场.wav"},
        {"two images, the second shows",
         report(QStringLiteral("两张"), rt::Value(document({attachment("1.jpg", "jpg", "report/1.jpg"),
                                                            attachment("2.png", "png", "report/2.png")}))),
         "TI-", "report/2.png", "", ""},
        {"other kinds are ignored",
         report(QStringLiteral("文件"), rt::Value(document({attachment("a.doc", "doc", "report/a.doc")}))), "T--", "",
         "", ""},
        {"empty data", report(QStringLiteral("空"), rt::Value(QString())), "T--", "", "", ""},
        {"malformed data", report(QString(), rt::Value(QStringLiteral("<data><attachments><attachment"))), "---", "",
         "", ""},
    };
    QList<rt::Value> items;
    for (const auto& c : cases)
        items << c.report;
    // All cases go into one list, so the position of a case is also its row, and each row must
    // keep to its own report beside the others.
    show(items);
    const int n = static_cast<int>(std::size(cases));
    for (int i = 0; i < n; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        const ReportItemRenderer& r = row(i);
        EXPECT_EQ(flags(r), QString::fromLatin1(c.flags));
        EXPECT_EQ(r.remoteURI(), QString::fromLatin1(c.remoteURI));
        EXPECT_EQ(r.voiceUrl(), QString::fromLatin1(c.voiceUrl));
        EXPECT_EQ(r.voiceLabel(), QString::fromUtf8(c.voiceLabel));
        EXPECT_EQ(r.lblContent()->visible(), r.showLabel());
        EXPECT_EQ(r.imageContentDisplay()->visible(), r.showImage());
        // The button counts as shown only if its parent is visible too, since a hidden parent
        // would hide it whatever its own setting.
        EXPECT_EQ(r.videoButton()->visible() && r.videoButton()->parent()->visible(), r.showVoice());
        EXPECT_EQ(r.lblName()->text(), QStringLiteral("老王"));
        EXPECT_EQ(r.lblTime()->text(), QStringLiteral("12-03 08:05"));
        // Floors count down from the number of reports: with these six cases row 0 is floor 6 and
        // row 5 is floor 1.
        EXPECT_EQ(r.sortIndex(), n - i);
        EXPECT_EQ(r.lblFloor()->text(), QString::number(n - i) + QStringLiteral("楼"));
        // The picture's addresses matter only where a picture shows. The local folder comes from
        // the list, which show sets to /report.
        if (r.showImage()) {
            EXPECT_EQ(r.imageContentDisplay()->remoteURI(), r.remoteURI());
            EXPECT_EQ(r.imageContentDisplay()->localURI(), QStringLiteral("/report")) << "the list's folder";
        }
    }
    const QString server = os::ui::control::file::controller::FileUploadController::getFileServerURL();
    // Row 1 is the voice only case. Its clip address report/a.wav is relative, and the button gets
    // it with the file server and a slash in front.
    EXPECT_EQ(row(1).videoButton()->soundURL(), server + QStringLiteral("/report/a.wav"));
}

TEST_F(ReportListTest, FiveReportsReadFiveToOneAndARowGivenAnotherReportKeepsNothingOfTheLast)
{
    // Rows 0 and 1 start with a picture and a clip because they are given other reports further
    // down; the three text rows fill the list up to five.
    show({report(QStringLiteral("一"), rt::Value(document({attachment("p.jpg", "jpg", "report/p.jpg")}))),
          report(QString(), rt::Value(document({attachment("甲.wav", "wav", "report/a.wav")}))),
          report(QStringLiteral("三"), rt::Value::null()), report(QStringLiteral("四"), rt::Value::null()),
          report(QStringLiteral("五"), rt::Value::null())});
    QList<int> floors;
    for (int i = 0; i < 5; ++i)
        floors << row(i).sortIndex();
    EXPECT_EQ(floors, QList<int>({5, 4, 3, 2, 1}));

    // The picture opens full screen on a tap.
    const auto navigator = rt::make<os::ui::mvc::Navigator>();
    navigator->setPercentWidth(100);
    navigator->setPercentHeight(100);
    application->addElement(navigator);
    // The navigator is registered as the view named application and made the target, so the full
    // screen picture opens inside it and can be found as its selected view.
    controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
    controller->setTarget(rt::Value(QStringLiteral("application")));
    row(0).imageContentDisplay()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    frame();
    const auto viewer = navigator->selectedView().as<os::ui::control::ImageView>();
    ASSERT_TRUE(viewer);
    // Only the end of the address is compared, so the check does not depend on what is put in
    // front of the report's own path.
    EXPECT_TRUE(viewer->imageItem().get(QStringLiteral("url")).toString().endsWith(QStringLiteral("report/p.jpg")));

    // A picture row given a text report, a voice row given another clip.
    reports->setItemAt(report(QStringLiteral("只有字"), rt::Value::null()), 0);
    // Row 1 stays a voice row but changes clip, label and submitter, so a value left from the
    // first report would show up. The type also changes from wav to mp3, and both count as voice.
    reports->setItemAt(
        report(QString(), rt::Value(document({attachment("乙.mp3", "mp3", "report/b.mp3")})), QStringLiteral("小李")),
        1);
    frame();
    frame();
    // The new report has text and no data, so the picture flag, the display and the stored address
    // must all have been cleared.
    EXPECT_EQ(flags(row(0)), QStringLiteral("T--"));
    EXPECT_FALSE(row(0).imageContentDisplay()->visible());
    EXPECT_EQ(row(0).remoteURI(), QString());
    EXPECT_EQ(flags(row(1)), QStringLiteral("--V"));
    EXPECT_EQ(row(1).voiceLabel(), QStringLiteral("乙.mp3"));
    EXPECT_EQ(row(1).lblName()->text(), QStringLiteral("小李"));
    EXPECT_TRUE(row(1).videoButton()->soundURL().endsWith(QStringLiteral("/report/b.mp3")));
}

} // namespace
