/*
 * Draws a topic natively, with picture, text, sound clip, reports and comments in one scrolling
 * page, instead of loading a server page. On creation it shows the data it was opened with, then
 * fetches the full topic and draws again. The topic's type then decides whether reports with a tab
 * bar or comments alone are loaded. Reports come through this page's own service and comments
 * through the inherited comment controller, and both lists share one empty prompt. Busy display
 * starts with a request and is removed by the handler of its answer.
 */
#include "qiv/vesk/scene/SceneMediaDetailView.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/control/HtmlTextView.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/comment/CommentListController.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/CommentList.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ReportList.h"
#include "qiv/vesk/core/view/VideoButton.h"
#include "qiv/vesk/topic/TopicDetailController.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/WeakRef.h"
#include "rt/dates/Date.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/lists/Scroller.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <algorithm>

namespace qiv::vesk::scene {

RT_DEFINE_CLASS(SceneMediaDetailView, "qiv.vesk.scene::SceneMediaDetailView", b)
{
    using C = SceneMediaDetailView;
    // Only topicService has a setter; the parts can be read by name but not replaced. doShare and
    // getReports are callable by name as well.
    b.base<core::view::DetailHtmlView>()
        .property("topicService", &C::topicService, &C::setTopicService)
        .property("reportList", &C::reportList)
        .property("size", &C::size)
        .property("bigImg", &C::bigImg)
        .property("contentTitleDisplay", &C::contentTitleDisplay)
        .property("contentSourceDisplay", &C::contentSourceDisplay)
        .property("contentPublishTimeDisplay", &C::contentPublishTimeDisplay)
        .property("htmlText", &C::htmlText)
        .property("videoButton", &C::videoButton)
        .property("commentBar", &C::commentBar)
        .property("reportsList", &C::reportsList)
        .property("commentsList", &C::commentsList)
        .property("emptyCommentPrompt", &C::emptyCommentPrompt)
        .property("collectionBtn", &C::collectionBtn)
        .property("shareBtn", &C::shareBtn)
        .property("fontBtn", &C::fontBtn)
        .property("topicDetailController", &C::topicDetailController)
        .method("doShare", &C::doShare)
        .method("getReports", &C::getReports);
}

namespace {

constexpr double PICTURE_HEIGHT = 200;
const QString SHARE_ICON = QStringLiteral(":/qiv/vesk/images/icons/share.png");

// Reads a field as text, giving empty text for an item that isn't an object and for a missing or
// null value, so callers need only one isEmpty test.
QString field(const rt::Value& item, const QString& name)
{
    const rt::Value value = item.isObject() ? item.get(name) : rt::Value::null();
    return value.isNullish() ? QString() : value.toString();
}

// Both flags change together: a part that was only invisible would still take up its room in the
// page.
void show(tk::UIComponent& part, bool shown)
{
    part.setVisible(shown);
    part.setIncludeInLayout(shown);
}

std::shared_ptr<tk::Label> makeLabel(double fontSize, int color)
{
    auto l = rt::make<tk::Label>();
    l->setStyle(QStringLiteral("fontSize"), fontSize);
    l->setStyle(QStringLiteral("color"), color);
    return l;
}

std::shared_ptr<os::ui::control::LinkButton> barButton(const QString& id, const QString& label)
{
    auto button = rt::make<os::ui::control::LinkButton>();
    button->setId(id);
    button->setLabel(label);
    return button;
}

bool signedIn()
{
    return !controller::VeskApplicationController::getInstance()->userPerson().isNullish();
}

// An empty path would still give the server's address and a slash, so callers test for an empty
// path first.
QString fileAddress(const QString& path)
{
    return controller::VeskApplicationController::getInstance()->fileServer() + QStringLiteral("/") + path;
}

} // namespace

SceneMediaDetailView::FontChoice SceneMediaDetailView::fontChoice(const QString& id, qsizetype characters)
{
    const double n = static_cast<double>(characters);
    // Exactly 250 characters still count as short: with id "1" they give 250 / 2 + 15 = 140, while
    // 260 give 260 / 1.3 + 15 = 215.
    const bool longText = characters > 250;
    // The starting value serves every id other than "1", "2" and "3", so an unknown or empty id
    // gives the largest size.
    FontChoice choice{20, n * 1.1 - 15};
    if (id == QLatin1String("1"))
        choice = {14, longText ? n / 1.3 + 15 : n / 2 + 15};
    else if (id == QLatin1String("2"))
        choice = {16, longText ? n / 1.3 + 15 : n / 1.7 + 15};
    else if (id == QLatin1String("3"))
        choice = {18, longText ? n - 15 : n / 1.2 + 15};
    // A short body under the largest size would come out negative.
    choice.height = std::max(0.0, choice.height);
    return choice;
}

// Builds every part once and wires it, but asks for nothing yet: the first request waits for
// creation to complete. Two services are in use, m_topicService for the reports and the inherited
// one for the topic itself.
SceneMediaDetailView::SceneMediaDetailView()
    : DetailHtmlView({.readType = QStringLiteral("2"),
                      .readName = QStringLiteral("热话题"),
                      .collectIconField = QStringLiteral("resIcon"),
                      .shareImageField = QStringLiteral("resTheme"),
                      .sharePage = SHARE_PAGE,
                      .commentPath = QStringLiteral("/report"),
                      .commentContentType = QStringLiteral("topic"),
                      .collectTime = false,
                      .raisesCommentNum = true}),
      m_topicService(rt::make<os::ui::rpc::Service>(REPORT_DESTINATION)),
      m_reportList(rt::make<rt::ArrayCollection>()),
      m_bigImg(rt::make<os::ui::control::Image>()),
      m_contentTitleDisplay(makeLabel(18, 0x222222)),
      m_contentSourceDisplay(makeLabel(12, 0x999999)),
      m_contentPublishTimeDisplay(makeLabel(12, 0x999999)),
      m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN"))),
      m_htmlText(rt::make<os::ui::control::HtmlTextView>()),
      m_voiceGroup(rt::make<tk::HGroup>()),
      m_videoButton(rt::make<core::view::VideoButton>()),
      m_commentBar(rt::make<components::CommentBar>()),
      m_reportsList(rt::make<core::view::ReportList>()),
      m_commentsList(rt::make<comment::view::CommentList>()),
      m_emptyCommentPrompt(makeLabel(14, 0x999999)),
      m_collectionBtn(barButton(QStringLiteral("collectionBtn"), QStringLiteral("收藏"))),
      m_shareBtn(barButton(QStringLiteral("shareBtn"), QString())),
      m_fontBtn(barButton(QStringLiteral("fontBtn"), QStringLiteral("字号"))),
      m_contentGroup(rt::make<tk::VGroup>()),
      m_scroller(rt::make<tk::Scroller>()),
      m_topicDetailController(rt::make<topic::TopicDetailController>())
{
    setStyleName(rt::Value(QStringLiteral("informationDetailView")));
    // The body is drawn by m_htmlText, so the base is told not to make a web view.
    setMakesWebView(false);
    setService(rt::make<os::ui::rpc::Service>(TOPIC_DESTINATION));
    addState(rt::make<tk::State>(UNLOGIN_STATE));
    addState(rt::make<tk::State>(LOGIN_STATE));
    setCurrentState(UNLOGIN_STATE, false);

    m_bigImg->setId(QStringLiteral("bigImg"));
    m_bigImg->setPercentWidth(100);
    m_bigImg->setHeight(PICTURE_HEIGHT);
    m_bigImg->setScaleMode(QStringLiteral("letterbox"));
    m_contentTitleDisplay->setId(QStringLiteral("contentTitleDisplay"));
    m_contentTitleDisplay->setPercentWidth(100);
    m_contentTitleDisplay->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    m_contentSourceDisplay->setId(QStringLiteral("contentSourceDisplay"));
    m_contentPublishTimeDisplay->setId(QStringLiteral("contentPublishTimeDisplay"));
    auto byline = rt::make<tk::HGroup>();
    byline->setPercentWidth(100);
    byline->setGap(12);
    m_contentSourceDisplay->setPercentWidth(40);
    m_contentPublishTimeDisplay->setPercentWidth(60);
    byline->addElement(m_contentSourceDisplay);
    byline->addElement(m_contentPublishTimeDisplay);
    m_htmlText->setId(QStringLiteral("htmlText"));
    m_htmlText->setPercentWidth(100);
    // Rich text reports the width it was last given as its least width: left
    // to that, a first pass at a wider width would hold the page wider than
    // the screen.
    m_htmlText->setMinWidth(0);
    // The text starts at the size held in m_size, which fontChosen later overwrites.
    m_htmlText->setStyle(QStringLiteral("fontSize"), m_size);
    m_voiceGroup->setVerticalAlign(QStringLiteral("middle"));
    m_voiceGroup->addElement(m_videoButton);

    m_commentBar->setId(QStringLiteral("commentBar"));
    m_commentBar->setPercentWidth(100);
    m_commentBar->setHeight(44);
    // The order of the tabs matters: the bar's selected index is compared with REPORTS and
    // COMMENTS, so items can't be moved or inserted without changing those constants.
    m_commentBar->setList(rt::ArrayList::create(
        rt::Array::of({rt::Value(rt::PlainObject::create({{"title", rt::Value(REPORTS_TAB)}})),
                       rt::Value(rt::PlainObject::create({{"title", rt::Value(COMMENTS_TAB)}}))})));
    m_commentBar->addEventListener(components::CommentBar::ITEM_CLICK,
                                   rt::Listener(this, &SceneMediaDetailView::tabClickHandler));
    m_reportsList->setId(QStringLiteral("reportsList"));
    m_reportsList->setPercentWidth(100);
    m_reportsList->setLocalURI(path());
    m_commentsList->setId(QStringLiteral("commentsList"));
    m_commentsList->setPercentWidth(100);
    // Both lists are as tall as their rows: the page scrolls, not they.
    for (const std::shared_ptr<tk::List>& list :
         {std::shared_ptr<tk::List>(m_reportsList), std::shared_ptr<tk::List>(m_commentsList)}) {
        list->setUseVirtualLayout(false);
        list->setStyle(QStringLiteral("verticalScrollPolicy"), QStringLiteral("off"));
    }
    m_emptyCommentPrompt->setId(QStringLiteral("emptyCommentPrompt"));
    m_emptyCommentPrompt->setText(EMPTY_PROMPT);
    m_emptyCommentPrompt->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_emptyCommentPrompt->setMinHeight(60);
    m_emptyCommentPrompt->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));

    m_contentGroup->setPercentWidth(100);
    m_contentGroup->setPaddings(12, 12, 12, 12);
    m_contentGroup->setGap(10);
    m_contentGroup->setHorizontalAlign(QStringLiteral("justify"));
    // The order here is the order down the page. Parts that don't apply to a topic are hidden by
    // show and not removed, so the order holds for all topics.
    for (const std::shared_ptr<tk::UIComponent>& part : std::initializer_list<std::shared_ptr<tk::UIComponent>>{
             m_bigImg, m_contentTitleDisplay, byline, m_htmlText, m_voiceGroup, m_commentBar, m_reportsList,
             m_commentsList, m_emptyCommentPrompt})
        m_contentGroup->addElement(part);
    m_scroller->setId(QStringLiteral("scroller"));
    m_scroller->setPercentWidth(100);
    m_scroller->setPercentHeight(100);
    m_scroller->setMinHeight(0); // the window, not the content, fills the page
    m_scroller->setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    m_scroller->setViewport(m_contentGroup);
    m_scroller->addEventListener(tk::MouseEvent::MOUSE_DOWN,
                                 rt::Listener(this, &SceneMediaDetailView::contentPressHandler));
    addElement(m_scroller);
    // What depends on the fetched topic stays hidden until it is known, so no empty tabs or player
    // appear while the page loads.
    show(*m_voiceGroup, false);
    show(*m_commentBar, false);
    show(*m_reportsList, false);
    showPrompt(false);

    // The share button was made with empty text and is recognised by this icon alone.
    m_shareBtn->setStyle(QStringLiteral("icon"), SHARE_ICON);
    m_collectionBtn->addEventListener(tk::MouseEvent::CLICK,
                                      rt::Listener(this, &SceneMediaDetailView::collectClickHandler));
    m_shareBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SceneMediaDetailView::shareClickHandler));
    m_fontBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SceneMediaDetailView::fontClickHandler));
    setActionContent({m_fontBtn, m_collectionBtn, m_shareBtn});

    // The listeners are in place before creationCompleteHandler starts the fetch, so even an
    // answer given at once would be heard.
    m_topicDetailController->addEventListener(os::zarn::content::ContentDetailController::READY_TO_GET_CONTENT_DETAIL,
                                              rt::Listener(this, &SceneMediaDetailView::readyHandler));
    m_topicDetailController->addEventListener(os::zarn::content::ContentDetailController::GET_CONTENT_DETAIL_RESULT,
                                              rt::Listener(this, &SceneMediaDetailView::topicHandler));
    commentListController()->setView(rt::toValue(m_commentsList));
    // The list shows the controller's comments from the start, so that the
    // first comment sent on a topic without any shows too.
    m_commentsList->setDataProvider(commentListController()->commentModel()->comments());
    commentListController()->addEventListener(os::zarn::comment::CommentListController::GET_COMMENTS_RESULT,
                                              rt::Listener(this, &SceneMediaDetailView::commentsResultHandler));
    commentListController()->addEventListener(os::zarn::comment::CommentListController::GET_COMMENTS_FAULT,
                                              rt::Listener(this, &SceneMediaDetailView::commentsFaultHandler));
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &SceneMediaDetailView::creationCompleteHandler));
}

SceneMediaDetailView::~SceneMediaDetailView() = default;

void SceneMediaDetailView::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // Drawn first from the data the page was opened with, so something shows while the full topic
    // is on its way; topicHandler draws it again.
    showTopic();
    // The controller holds the page weakly and gives it the fetched topic as data.
    m_topicDetailController->setView(toValue());
    // View and service must be set before the request, which uses the one and delivers to the
    // other.
    m_topicDetailController->setService(service());
    m_topicDetailController->getContentDetail(field(data(), QStringLiteral("id")));
}

void SceneMediaDetailView::beforeActivation()
{
    // The page draws the topic itself: no server page is set.
    setCurrentState(signedIn() ? LOGIN_STATE : UNLOGIN_STATE);
    removeBusy();
}

void SceneMediaDetailView::readyHandler(const rt::EventPtr& /*event*/)
{
    showBusy();
}

// Draws the fetched topic and loads its first list. Types "3" and "4" show the tab bar and start
// with the reports; any other type, or none, hides the bar and shows comments only.
void SceneMediaDetailView::topicHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
    showTopic();
    // The type is read from the context and not from the fetched data, while the id for the
    // comments comes from the data.
    const QString type = field(context(), QStringLiteral("topicType"));
    const bool reports = type == QLatin1String("3") || type == QLatin1String("4");
    m_commentBar->setSelectedIndex(reports ? REPORTS : COMMENTS);
    show(*m_commentBar, reports);
    // The list is switched and loaded directly here, because tabClickHandler is wired to clicks on
    // the bar and not to a change of its index.
    showTab(reports ? REPORTS : COMMENTS);
    if (reports)
        getReports();
    else
        commentListController()->getComments(field(data(), QStringLiteral("id")), 0, 0);
    // Recorded only for a signed-in user, and only after the fetch, so that the record is made
    // from the topic as fetched.
    if (signedIn())
        historcalRecord(data(), QStringLiteral("5"));
}

// Runs more than once for a page, so each optional part is set both ways: a picture or clip
// missing from the newer data hides what the earlier data had shown.
void SceneMediaDetailView::showTopic()
{
    const rt::Value topic = data();
    const QString picture = field(topic, QStringLiteral("resTheme"));
    // Without a picture the source is cleared, not just hidden, so that no earlier image stays
    // behind in the part that shareBitmap reads.
    m_bigImg->setSource(picture.isEmpty() ? rt::Value::null() : rt::Value(fileAddress(picture)));
    show(*m_bigImg, !picture.isEmpty());
    m_contentTitleDisplay->setText(field(topic, QStringLiteral("title")));
    m_contentSourceDisplay->setText(field(topic, QStringLiteral("source")));
    const rt::Value published = topic.isObject() ? topic.get(QStringLiteral("publishTime")) : rt::Value::null();
    // The time may arrive as text or as a date object: text is parsed first, anything else is
    // taken as a date.
    m_contentPublishTimeDisplay->setText(m_df->format(
        published.isString() ? rt::DateFormatter::parseDateString(published.stringValue()) : published.as<rt::Date>()));
    m_htmlText->setText(rt::Value(field(topic, QStringLiteral("content"))));
    const QString clip = field(topic, QStringLiteral("voiceUrl"));
    show(*m_voiceGroup, !clip.isEmpty());
    // The button gets an address only when there is a clip; otherwise its group is hidden and the
    // button is left as it was.
    if (!clip.isEmpty())
        m_videoButton->setSoundURL(fileAddress(clip));
}

// Asks for the topic's reports. Each way out, whether no operation, a fault or a result, ends in
// reportsAnswered, which takes down the busy display put up here.
void SceneMediaDetailView::getReports()
{
    showBusy();
    const auto operation =
        m_topicService
            ? m_topicService->invoke(GET_TOPIC_REPORT_LIST,
                                     {context().isObject() ? context().get(QStringLiteral("id")) : rt::Value::null(),
                                      rt::Value(0), rt::Value(0)})
            : nullptr;
    if (!operation) {
        // No operation means no answer will come, so the empty reply is handled at once; otherwise
        // the busy display would stay up.
        reportsAnswered(rt::Value::null());
        return;
    }
    // A fault is an empty reply; the operation holds the page weakly.
    const rt::WeakRef<SceneMediaDetailView> self(this);
    // One listener serves both outcomes and tells them apart by the event's type. When the page
    // has gone by the time of the answer, the lock fails and nothing is done.
    const auto answered = rt::Listener::function([self](const rt::EventPtr& event) {
        const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
        if (const auto page = self.lock())
            page->reportsAnswered(answer && event->type() != os::kernel::event::CommandEvent::FAULT
                                      ? answer->result()
                                      : rt::Value::null());
    });
    operation->addOperationListener(answered, answered);
}

void SceneMediaDetailView::reportsAnswered(const rt::Value& reply)
{
    removeBusy();
    // The reply may be a plain array or a list; both are copied into one sequence. Null or any
    // other kind of value leaves it empty and so leads to the prompt.
    rt::ValueList reports;
    if (const auto array = reply.as<rt::Array>())
        reports = array->items();
    else if (const auto list = reply.as<rt::IList>())
        for (int i = 0, n = list->length(); i < n; ++i)
            reports.push_back(list->getItemAt(i));
    if (reports.empty()) {
        showPrompt(true);
        return;
    }
    showPrompt(false);
    // A new collection is made for each reply, so m_reportList and the list's provider have to be
    // replaced together.
    m_reportList = rt::ArrayCollection::create(rt::Array::create(std::move(reports)));
    m_reportsList->setDataProvider(m_reportList);
}

// Loads the tapped tab's list again at every tap, even when that tab is already showing, so a tap
// also refreshes.
void SceneMediaDetailView::tabClickHandler(const rt::EventPtr& /*event*/)
{
    const int index = m_commentBar->selectedIndex();
    showTab(index);
    if (index == REPORTS) {
        // The prompt is shared by both lists, so one left over from empty comments is cleared
        // before the reports are asked for. For comments it is set when their result arrives.
        showPrompt(false);
        getReports();
    } else if (index == COMMENTS) {
        showBusy();
        commentListController()->getComments(field(data(), QStringLiteral("id")), 0, 0);
    }
}

// Shows at most one list: an index that is neither constant hides both.
void SceneMediaDetailView::showTab(int index)
{
    show(*m_reportsList, index == REPORTS);
    show(*m_commentsList, index == COMMENTS);
}

void SceneMediaDetailView::showPrompt(bool shown)
{
    show(*m_emptyCommentPrompt, shown);
}

void SceneMediaDetailView::commentsResultHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
    // The prompt follows the controller's whole collection, not the event, so it goes by
    // everything the list shows.
    const rt::IListPtr comments = commentListController()->commentModel()->comments();
    showPrompt(!comments || comments->length() == 0);
}

// A failed load only ends the busy display; the comments and the prompt stay as they were.
void SceneMediaDetailView::commentsFaultHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
}

void SceneMediaDetailView::commentSaved()
{
    // With a comment just saved the prompt no longer holds, so it goes without waiting for a new
    // load.
    showPrompt(false);
    DetailHtmlView::commentSaved();
}

void SceneMediaDetailView::collectAnswered(const rt::Value& reply)
{
    // The action runs one record at a time: its context is the record answered.
    const auto sent = saveReadOperationsAction()->context().as<rt::Array>();
    // (its call put the operation's name before the record).
    const rt::Value record = sent && !sent->items().empty() ? sent->items().back() : rt::Value::null();
    // Only a record with operation "4" is passed to the base's handling. A reply to any other
    // operation, or one without a readable record, ends here with no message to the user.
    if (field(record, QStringLiteral("operation")) == QLatin1String("4"))
        DetailHtmlView::collectAnswered(reply);
}

void SceneMediaDetailView::collectClickHandler(const rt::EventPtr& /*event*/)
{
    collect();
}

// The common end of the share button, of shareItem and of calls by the registered name, so a
// change to sharing belongs here.
void SceneMediaDetailView::doShare()
{
    share(getShareContent());
}

void SceneMediaDetailView::shareItem()
{
    doShare();
}

void SceneMediaDetailView::shareClickHandler(const rt::EventPtr& /*event*/)
{
    doShare();
}

// Gives the picture as the image part holds it now. When it holds none, the result is null and not
// an empty bitmap, so the caller can tell the two cases apart.
rt::Value SceneMediaDetailView::shareBitmap() const
{
    const QImage picture = m_bigImg->bitmapData();
    return picture.isNull() ? rt::Value::null() : rt::toValue(rt::make<tk::BitmapData>(picture));
}

void SceneMediaDetailView::fontClickHandler(const rt::EventPtr& /*event*/)
{
    educationClick();
}

// Applies a chosen size. The height comes from the length of the raw `content`, so any markup in
// it counts too: id "3" with 240 characters gives size 18 and height 240 / 1.2 + 15 = 215.
void SceneMediaDetailView::fontChosen(const QString& id)
{
    const FontChoice choice = fontChoice(id, field(data(), QStringLiteral("content")).size());
    m_size = choice.size;
    m_htmlText->setStyle(QStringLiteral("fontSize"), m_size);
    // The height is fixed at the estimate, so it has to be set again whenever the size changes.
    m_htmlText->setHeight(choice.height);
}

void SceneMediaDetailView::contentPressHandler(const rt::EventPtr& /*event*/)
{
    // The comment input is asked for only in the signed-in state; in the other state a press on
    // the content does nothing here.
    if (currentState() == LOGIN_STATE)
        commentInput()->hideUploadList();
}

} // namespace qiv::vesk::scene
