/*
 * Shows one item's web page with a comment bar at the foot and a busy cover above it, and links
 * the page with the user and the server. On activation the address is filled in first, then the
 * base loads it and makes the web view, then the functions for collecting and sharing are
 * registered with the page. A comment goes from the bar through saveBroadcast() to the comment
 * controller, whose result makes the page refresh its comments. Paths, field names and codes that
 * differ between kinds of item come from m_kind; the item comes from data(), and a null
 * userPerson() means a guest.
 */
#include "qiv/vesk/core/view/DetailHtmlView.h"

#include "os/kernel/event/DataEvent.h"
#include "os/mobile/media/WebView.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/comment/CommentListController.h"
#include "os/zarn/comment/CommentVO.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/FontSettingView.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "qiv/vesk/usercenter/vo/UserOperation.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/graphics/SolidColor.h"
#include "tk/navigators/View.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

#include <QUrl>
#include <QUrlQuery>

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(DetailHtmlView, "qiv.vesk.core.view::DetailHtmlView", b)
{
    using C = DetailHtmlView;
    b.base<HtmlView>()
        .property("service", &C::service, &C::setService)
        .property("path", &C::path, &C::setPath)
        .property("commentInput", &C::commentInput)
        .property("commentInputContainer", &C::commentInputContainer)
        .property("commentListController", &C::commentListController)
        .property("saveReadOperationsAction", &C::saveReadOperationsAction)
        .property("busyIndicatorContainer", &C::busyIndicatorContainer)
        .property("busyIndicator", &C::busyIndicator)
        .method("saveBroadcast", &C::saveBroadcast)
        .method("historcalRecord", &C::historcalRecord)
        .method("getShareContent", &C::getShareContent)
        .method("showBusy", &C::showBusy)
        .method("removeBusy", &C::removeBusy)
        .method("educationClick", &C::educationClick)
        .method("saveCommentHandler", &C::saveCommentHandler);
}

namespace {

// The logger is made on first use and shared by all pages of this class.
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("DetailHtmlView"));
    return log;
}

// A missing or null field gives an empty string instead of the text of a null value, so the result
// can go straight into a record or an address.
QString field(const rt::Value& item, const QString& name)
{
    const rt::Value value = item.get(name);
    return value.isNullish() ? QString() : value.toString();
}

// Adds one to the item's comment count in place. A count of 7 becomes 8; a missing count, or one
// that is not a number, counts as 0 and becomes 1.
void raiseCommentNum(const rt::Value& item)
{
    const rt::Value count = item.get(QStringLiteral("commentNum"));
    const double now = count.isNullish() ? 0 : count.toNumber();
    item.set(QStringLiteral("commentNum"), rt::Value((std::isnan(now) ? 0 : now) + 1));
}

} // namespace

// The path is read from m_kind because `kind` has been moved from by then, so m_kind must stay
// declared ahead of m_path. The parts are created here and wired in the body before the page can
// be activated.
DetailHtmlView::DetailHtmlView(Kind kind)
    : m_kind(std::move(kind)),
      m_path(m_kind.commentPath),
      m_commentInput(rt::make<comment::view::CommentInput>()),
      m_commentInputContainer(rt::make<tk::Group>()),
      m_commentListController(rt::make<os::zarn::comment::CommentListController>()),
      m_saveReadOperationsAction(rt::make<usercenter::action::SaveReadOperationsAction>()),
      m_busyIndicatorContainer(rt::make<tk::Group>()),
      m_busyIndicator(rt::make<tk::BusyIndicator>())
{
    m_commentInput->setPath(m_path);
    // The page owns its comment bar, so the bar never calls a page that is gone.
    m_commentInput->setSendFunction(
        [this](const QString& text, const rt::Value& attachments) { saveBroadcast(text, attachments); });
    m_commentInput->addEventListener(comment::view::CommentInput::UPLOAD_STATE_CHANGED,
                                     rt::Listener(this, &DetailHtmlView::uploadStateHandler));
    m_commentInputContainer->setPercentWidth(100);
    m_commentInputContainer->addElement(m_commentInput);
    setFootContent({m_commentInputContainer});

    m_commentListController->setService(rt::make<os::ui::rpc::Service>(COMMENT_DESTINATION));
    m_commentListController->addEventListener(os::zarn::comment::CommentListController::SAVE_COMMENT_RESULT,
                                              rt::Listener(this, &DetailHtmlView::saveCommentResultHandler));
    m_commentListController->addEventListener(os::zarn::comment::CommentListController::SAVE_COMMENT_FAULT,
                                              rt::Listener(this, &DetailHtmlView::saveCommentFaultHandler));
    m_saveReadOperationsAction->addActionListener(rt::Listener(this, &DetailHtmlView::collectResultHandler));

    m_busyIndicatorContainer->setPercentWidth(100);
    m_busyIndicatorContainer->setPercentHeight(100);
    // A black layer at 30 per cent opacity. It is added before the indicator so that the indicator
    // is drawn on top of it.
    const auto dim = rt::make<tk::Rect>();
    dim->setPercentWidth(100);
    dim->setPercentHeight(100);
    dim->setFill(rt::make<tk::SolidColor>(0x000000, 0.3));
    m_busyIndicatorContainer->addElement(dim);
    m_busyIndicator->setHorizontalCenter(0);
    m_busyIndicator->setVerticalCenter(0);
    m_busyIndicatorContainer->addElement(m_busyIndicator);
    m_busyIndicatorContainer->addEventListener(tk::MouseEvent::CLICK,
                                               rt::Listener(this, &DetailHtmlView::busyClickHandler));
    // Hides the cover before it is installed, so the page does not open looking busy.
    removeBusy();
    setCoverContent({m_busyIndicatorContainer});

    // Ahead of the base page's activation, which loads `uri`.
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &DetailHtmlView::preActivateHandler), false, 1);
    // At default priority this comes after the priority 1 listener above. activateHandler needs
    // the web view, so it has to stay behind the base's own activation, while preActivateHandler
    // has to stay ahead of it.
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &DetailHtmlView::activateHandler));
    addEventListener(tk::View::VIEW_DEACTIVATE, rt::Listener(this, &DetailHtmlView::deactivateHandler));
}

DetailHtmlView::~DetailHtmlView() = default;

// The comment bar holds its own copy of the path, so both are set together; writing m_path alone
// would leave the bar on the old one.
void DetailHtmlView::setPath(const QString& path)
{
    m_path = path;
    m_commentInput->setPath(path);
}

void DetailHtmlView::preActivateHandler(const rt::EventPtr& /*event*/)
{
    beforeActivation();
}

// An address given by the opener is kept; only a null or empty one is replaced by the item's page.
// The item must be set before activation, as its id goes into that address. Once filled in, the
// address counts as given on later activations.
void DetailHtmlView::beforeActivation()
{
    const rt::Value address = uri();
    if (address.isNullish() || address.toString().isEmpty())
        setUri(rt::Value(itemPage()));
}

// Audits the item rather than the view: the entry is a new object named after the item's title,
// with the item's id passed beside it.
void DetailHtmlView::auditItem(const QString& type) const
{
    const auto path = rt::PlainObject::create();
    path->set(QStringLiteral("name"), data().get(QStringLiteral("title")));
    recordViewOpen(rt::Value(path), rt::Value(type), data().get(QStringLiteral("id")));
}

// Joins host name, the kind's share page and the encoded id with nothing in between, so sharePage
// must bring its own separators. With the id "a b" the address ends in "a%20b". The same address
// is loaded by the page and handed out when sharing.
QString DetailHtmlView::itemPage() const
{
    return controller::VeskApplicationController::getInstance()->hostName() + m_kind.sharePage +
           pageId(field(data(), QStringLiteral("id")));
}

void DetailHtmlView::activateHandler(const rt::EventPtr& /*event*/)
{
    // The base has audited and made the web view by now.
    if (!controller::VeskApplicationController::getInstance()->userPerson().isNullish())
        m_commentInput->configUpload();
    // Without a web view there is no page to register functions with; the comment bar's upload
    // set-up above does not depend on it.
    if (!webView())
        return;
    // The page owns its web view, whose bridge holds these functions.
    webView()->addCallback(COLLECT, [this](const rt::ValueList&) {
        // Tested at each call and not once at registration, because the web view may have moved to
        // another address since.
        if (pageMayCall(COLLECT))
            collect();
        return rt::Value();
    });
    webView()->addCallback(SHARE, [this](const rt::ValueList&) {
        if (pageMayCall(SHARE))
            shareItem();
        return rt::Value();
    });
}

void DetailHtmlView::deactivateHandler(const rt::EventPtr& /*event*/)
{
    deactivated();
}

// Lets a page function run only while the web view's location is under the application's host.
// Otherwise, or without a web view, it logs the location and the function and answers false, and
// the call has no effect. A further callback for the page needs the same test before it acts.
bool DetailHtmlView::pageMayCall(const QString& function) const
{
    const QString host = controller::VeskApplicationController::getInstance()->hostName();
    if (webView() && webView()->locationUnder(host))
        return true;
    logger().warn(QStringLiteral("the page at '{0}' is not the application server's: '{1}' is ignored"),
                  webView() ? webView()->location() : QString(), function);
    return false;
}

// Without a web view the call is dropped silently, which is why the callers do not check for one.
void DetailHtmlView::callPage(const QString& function) const
{
    if (webView())
        webView()->call(function);
}

void DetailHtmlView::showWebView(bool visible) const
{
    if (webView())
        webView()->setWebViewVisible(visible);
}

// A guest is sent to the login with no view to open afterwards. The collect request is not kept,
// so it has to be made again after signing in.
void DetailHtmlView::collect()
{
    const auto app = controller::VeskApplicationController::getInstance();
    if (app->userPerson().isNullish()) {
        app->login(rt::Value::null());
        return;
    }
    historcalRecord(data(), QStringLiteral("4"));
}

void DetailHtmlView::historcalRecord(const rt::Value& item, const QString& operation)
{
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    // Without an item or a signed-in person nothing is recorded, as the record needs the person's
    // id.
    if (item.isNullish() || person.isNullish())
        return;
    const auto record = usercenter::vo::UserOperation::of(
        item, operation, {m_kind.readType, m_kind.readName, m_kind.collectIconField, m_kind.collectTime},
        field(person, QStringLiteral("id")));
    // One save at a time: a request made while another is running is dropped, not queued, and the
    // running save keeps its context.
    if (m_saveReadOperationsAction->executing())
        return;
    // The action is given an array, so the single record is wrapped in one.
    m_saveReadOperationsAction->setContext(rt::Value(rt::Array::of({rt::toValue(record)})));
    m_saveReadOperationsAction->execute();
}

void DetailHtmlView::collectResultHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    // An event that carries no data is passed on as null, which is not the answer "1" and so shows
    // no notice.
    collectAnswered(answer ? answer->data() : rt::Value::null());
}

// The reply is compared as text; everything but "1" ends without a message to the user.
void DetailHtmlView::collectAnswered(const rt::Value& reply)
{
    if (reply.toString() == QLatin1String("1"))
        os::ui::window::Notice::show(COLLECTED);
}

// The item's "url" may hold a loaded bitmap instead of an address. Only a bitmap is returned; an
// address gives null.
rt::Value DetailHtmlView::shareBitmap() const
{
    const rt::Value url = data().get(QStringLiteral("url"));
    return url.is<tk::BitmapData>() ? url : rt::Value::null();
}

// Builds a web-page share from the item, with the title serving as the content too. The image
// address is the file server, a slash and the field named by the kind: "a.png" gives the server's
// address followed by "/a.png".
rt::Value DetailHtmlView::getShareContent() const
{
    const rt::Value item = data();
    const auto app = controller::VeskApplicationController::getInstance();
    const auto record = rt::make<os::sns::share::model::ShareContentVO>();
    record->setShareType(os::sns::share::model::ShareContentVO::WEB_PAGE);
    record->setTitle(field(item, QStringLiteral("title")));
    record->setContent(field(item, QStringLiteral("title")));
    record->setPageURL(itemPage());
    record->setImageURL(app->fileServer() + QStringLiteral("/") + field(item, m_kind.shareImageField));
    record->setBitmapData(shareBitmap());
    return rt::toValue(record);
}

void DetailHtmlView::shareItem()
{
    share(getShareContent());
}

// Builds the comment from the bar's text and the page's item and hands it to the controller; the
// outcome comes back through the two save handlers. Attachments are stored as text, and only when
// there are some.
void DetailHtmlView::saveBroadcast(const QString& text, const rt::Value& attachments)
{
    const rt::Value item = data();
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    const auto comment = rt::make<os::zarn::comment::CommentVO>();
    if (!attachments.isNullish())
        comment->setData(attachments.toString());
    comment->setContent(text);
    comment->setContentId(field(item, QStringLiteral("id")));
    // A guest's comment carries the fixed guest name, id and icon, so the submitter fields are
    // filled in either way.
    if (person.isNullish()) {
        comment->setSubmitterName(GUEST_NAME);
        comment->setSubmitter(GUEST_ID);
        comment->setSubmitterIcon(GUEST_ICON);
    } else {
        comment->setSubmitterName(field(person, QStringLiteral("alias")));
        comment->setSubmitter(field(person, QStringLiteral("id")));
        comment->setSubmitterIcon(field(person, QStringLiteral("icon")));
    }
    m_commentListController->saveComment(comment, m_kind.commentContentType);
    if (!m_kind.raisesCommentNum || item.isNullish())
        return;
    raiseCommentNum(item);
    // The opener's context may be a second object for the same item, so its count is raised as
    // well. When it is the same object as the data it is skipped: a count of 4 becomes 5, not 6.
    const rt::Value other = context();
    if (other.isObject() && !other.strictEquals(item))
        raiseCommentNum(other);
}

void DetailHtmlView::saveCommentResultHandler(const rt::EventPtr& /*event*/)
{
    commentSaved();
}

// The page is asked to reload its comments first, then the cover goes.
void DetailHtmlView::commentSaved()
{
    callPage(REFRESH_COMMENTS);
    removeBusy();
}

void DetailHtmlView::saveCommentFaultHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
}

// Visibility and layout are switched together, here and in removeBusy(), so that a hidden cover
// takes no part in the layout either.
void DetailHtmlView::showBusy()
{
    m_busyIndicatorContainer->setVisible(true);
    m_busyIndicatorContainer->setIncludeInLayout(true);
}

void DetailHtmlView::removeBusy()
{
    m_busyIndicatorContainer->setVisible(false);
    m_busyIndicatorContainer->setIncludeInLayout(false);
}

// Only an event whose data is true raises the cover. An event of another type, or one without
// data, hides it, so an unexpected event cannot leave the page covered.
void DetailHtmlView::uploadStateHandler(const rt::EventPtr& event)
{
    const auto change = std::dynamic_pointer_cast<rt::DataEvent>(event);
    if (change && change->data().toBoolean())
        showBusy();
    else
        removeBusy();
}

// A tap on the cover takes it away, so the page can be used again even if no further upload or
// save event arrives. It does not cancel the work under way.
void DetailHtmlView::busyClickHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
}

// Makes a new font panel for each call and attaches both listeners before opening it, so that no
// choice is missed.
void DetailHtmlView::educationClick()
{
    const auto panel = rt::make<FontSettingView>();
    panel->addEventListener(FontSettingView::BUTTON_BAR_CLICK, rt::Listener(this, &DetailHtmlView::fontChoiceHandler),
                            false, 0, true);
    panel->addEventListener(FontSettingView::THIS_CLOSE_VIEW, rt::Listener(this, &DetailHtmlView::fontCloseHandler),
                            false, 0, true);
    openFontPanel(panel);
}

void DetailHtmlView::openFontPanel(const std::shared_ptr<FontSettingView>& panel)
{
    os::ui::Surface::viewManager()->open(rt::toValue(panel), rt::toValue(coverGroup()));
}

void DetailHtmlView::fontChoiceHandler(const rt::EventPtr& event)
{
    const auto choice = std::dynamic_pointer_cast<rt::DataEvent>(event);
    // A choice without an id becomes an empty string, which fontChosen() treats like an unknown
    // id.
    fontChosen(choice ? field(choice->data(), QStringLiteral("id")) : QString());
}

// Maps the panel's id to a function of the page: "2" calls "theFont", for example. Every id other
// than "1", "2" and "3", the empty one included, calls "oversizedFont".
void DetailHtmlView::fontChosen(const QString& id)
{
    if (id == QLatin1String("1"))
        callPage(QStringLiteral("smallFont"));
    else if (id == QLatin1String("2"))
        callPage(QStringLiteral("theFont"));
    else if (id == QLatin1String("3"))
        callPage(QStringLiteral("bigFont"));
    else
        callPage(QStringLiteral("oversizedFont"));
}

void DetailHtmlView::fontCloseHandler(const rt::EventPtr& /*event*/)
{
    fontPanelClosed();
}

void DetailHtmlView::fontPanelClosed()
{
    callPage(CLOSE_VIEW);
}

// Encodes everything but letters, digits and "-", ".", "_", "~", so an id cannot break up the
// address it is put into: "a/b&c" becomes "a%2Fb%26c". The result is plain ASCII, so reading it as
// Latin-1 loses nothing.
QString DetailHtmlView::pageId(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Returns the signed-in person's id, alias and icon under the submitter names. A guest gets an
// empty object, not null and not the guest constants that saveBroadcast() uses, so a caller has to
// expect the fields to be absent.
rt::Value DetailHtmlView::saveCommentHandler() const
{
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    const auto submitter = rt::PlainObject::create();
    if (person.isNullish())
        return rt::Value(submitter);
    submitter->set(QStringLiteral("submitter"), person.get(QStringLiteral("id")));
    submitter->set(QStringLiteral("submitterName"), person.get(QStringLiteral("alias")));
    submitter->set(QStringLiteral("submitterIcon"), person.get(QStringLiteral("icon")));
    return rt::Value(submitter);
}

} // namespace qiv::vesk::core::view
