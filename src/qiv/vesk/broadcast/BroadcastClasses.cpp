/*
 * Lets a user compose a broadcast and sends it to the server, and registers the module's classes.
 * broadcast() prepares a composer view whose send function leads back to saveBroadcast(); that
 * packs the text, the sender and the attachment document into a BroadcastInfo and invokes the
 * service. The answer ends in savedHandler() or faultHandler(), which reach the composer through
 * the weak m_composer, so it must be set before a send and may be gone when the answer arrives.
 */
#include "qiv/vesk/broadcast/BroadcastClasses.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/broadcast/controller/BroadcastController.h"
#include "qiv/vesk/broadcast/view/BroadcastView.h"
#include "qiv/vesk/broadcast/view/ImageList.h"
#include "qiv/vesk/broadcast/view/ImageListItemRenderer.h"
#include "qiv/vesk/broadcast/vo/BroadcastInfo.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/SubView.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/Singletons.h"
#include "rt/dates/Date.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

namespace qiv::vesk::broadcast {

namespace view {

// getUploadFileXML goes through a lambda because its typed result has to be wrapped as an
// rt::Value. uploadCount has no setter and is read-only by name.
RT_DEFINE_CLASS(BroadcastView, "qiv.vesk.broadcast.view::BroadcastView", b)
{
    b.base<core::view::SubView>()
        .property("path", &BroadcastView::path, &BroadcastView::setPath)
        .property("sendFunction", &BroadcastView::sendFunction, &BroadcastView::setSendFunction)
        .property("uploadCount", &BroadcastView::uploadCount)
        .method("setBusy", &BroadcastView::setBusy)
        .method("removeBusy", &BroadcastView::removeBusy)
        .method("send", &BroadcastView::send)
        .method("dispose", &BroadcastView::dispose)
        .method("getUploadFileXML",
                [](BroadcastView& v, const rt::ValueList&) { return rt::toValue(v.getUploadFileXML()); });
}

RT_DEFINE_CLASS(ImageList, "qiv.vesk.broadcast.view::ImageList", b)
{
    b.base<tk::List>()
        .property("itemWidth", &ImageList::itemWidth, &ImageList::setItemWidth)
        .property("itemHeight", &ImageList::itemHeight, &ImageList::setItemHeight);
}

RT_DEFINE_CLASS(ImageListItemRenderer, "qiv.vesk.broadcast.view::ImageListItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("path", &ImageListItemRenderer::path, &ImageListItemRenderer::setPath)
        .property("imageContentDisplay", &ImageListItemRenderer::imageContentDisplay);
}

} // namespace view

namespace vo {

// Code that reads a report by property name must use these exact spellings, subitterIcon and
// conentType included.
RT_DEFINE_CLASS(BroadcastInfo, "qiv.vesk.broadcast.vo::BroadcastInfo", b)
{
    b.base<rt::Object>()
        .property("type", &BroadcastInfo::type, &BroadcastInfo::setType)
        .property("id", &BroadcastInfo::id, &BroadcastInfo::setId)
        .property("auditState", &BroadcastInfo::auditState, &BroadcastInfo::setAuditState)
        .property("submitter", &BroadcastInfo::submitter, &BroadcastInfo::setSubmitter)
        .property("subitterIcon", &BroadcastInfo::subitterIcon, &BroadcastInfo::setSubitterIcon)
        .property("submitterName", &BroadcastInfo::submitterName, &BroadcastInfo::setSubmitterName)
        .property("submitTime", &BroadcastInfo::submitTime, &BroadcastInfo::setSubmitTime)
        .property("conentType", &BroadcastInfo::conentType, &BroadcastInfo::setConentType)
        .property("content", &BroadcastInfo::content, &BroadcastInfo::setContent)
        .property("isDeleted", &BroadcastInfo::isDeleted, &BroadcastInfo::setIsDeleted)
        .property("contentId", &BroadcastInfo::contentId, &BroadcastInfo::setContentId)
        .property("data", &BroadcastInfo::data, &BroadcastInfo::setData)
        .property("auditor", &BroadcastInfo::auditor, &BroadcastInfo::setAuditor)
        .property("auditTime", &BroadcastInfo::auditTime, &BroadcastInfo::setAuditTime);
}

} // namespace vo

namespace controller {

RT_DEFINE_CLASS(BroadcastController, "qiv.vesk.broadcast.controller::BroadcastController", b)
{
    b.base<rt::EventDispatcher>()
        .method("broadcast", &BroadcastController::broadcast)
        .method("saveBroadcast", [](BroadcastController& c, const rt::ValueList& a) {
            // Missing arguments become an empty text and a null document, so a call by name may
            // leave out the second or both.
            c.saveBroadcast(a.size() > 0 ? a[0].toString() : QString(), a.size() > 1 ? a[1] : rt::Value::null());
            return rt::Value();
        });
}

namespace {
// Gives a field as text, or an empty string when the record or the field is null, so callers can
// read an absent person or reply without checks of their own.
QString textOf(const rt::Value& record, const char* name)
{
    const rt::Value value = record.isNullish() ? rt::Value::null() : record.get(QString::fromLatin1(name));
    return value.isNullish() ? QString() : value.toString();
}
} // namespace

BroadcastController::BroadcastController() : m_service(rt::make<os::ui::rpc::Service>(SERVICE)) {}

std::shared_ptr<BroadcastController> BroadcastController::getInstance()
{
    static std::shared_ptr<BroadcastController> instance;
    if (!instance) {
        instance = rt::make<BroadcastController>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::Value BroadcastController::broadcast()
{
    const auto composer = rt::make<view::BroadcastView>();
    composer->setPath(PATH);
    composer->setTitle(LABEL);
    composer->writeProperty(QStringLiteral("label"), rt::Value(LABEL));
    // The composer keeps this function, so the capture is weak: it does not keep the controller
    // alive, and a send after the controller is gone does nothing.
    const rt::WeakRef<BroadcastController> self(this);
    composer->setSendFunction(rt::toValue(rt::Function::of([self](const rt::ValueList& a) {
        if (const auto controller = self.lock())
            controller->saveBroadcast(a.size() > 0 ? a[0].toString() : QString(), a.size() > 1 ? a[1] : rt::Value());
        return rt::Value();
    })));
    // Weak as well, so the controller does not keep a closed composer alive. The next broadcast()
    // replaces it, and the answer handlers act on the latest one.
    m_composer = rt::WeakRef<view::BroadcastView>(composer.get());
    const rt::Value view = rt::toValue(composer);
    // The vesk:: prefix is needed because a plain controller:: would name broadcast::controller,
    // the namespace this code is in.
    const auto app = vesk::controller::VeskApplicationController::getInstance();
    // With nobody signed in the composer is handed to login() and not opened here; the caller gets
    // the same view back either way.
    if (app->userPerson().isNullish())
        app->login(view);
    else
        os::ui::Surface::viewManager()->open(view, os::ui::Surface::applicationTarget());
    return view;
}

void BroadcastController::saveBroadcast(const QString& text, const rt::Value& xml)
{
    const auto report = rt::make<vo::BroadcastInfo>();
    // Read at the time of sending, so a sign-in made after the composer was created counts. With
    // nobody signed in the id is null, and icon and alias are empty texts.
    const rt::Value person = vesk::controller::VeskApplicationController::getInstance()->userPerson();
    report->setContent(text);
    report->setType(QStringLiteral("1"));
    report->setSubmitter(person.isNullish() ? rt::Value::null() : person.get(QStringLiteral("id")));
    report->setSubitterIcon(textOf(person, "icon"));
    report->setSubmitterName(textOf(person, "alias"));
    report->setSubmitTime(rt::toValue(rt::Date::create()));
    // Without an XML document the report goes out with its data and conentType never set.
    if (const auto document = xml.as<rt::Xml>()) {
        report->setData(document->toXMLString());
        QString kinds;
        const rt::XmlListPtr listed = document->descendants(QStringLiteral("attachment"));
        // A comma goes before each kind, so attachments of kinds A and B give ",A,B" and a
        // document with no attachment gives an empty string. Repeated kinds are kept.
        for (const rt::XmlPtr& attachment : listed->items())
            kinds += u',' + os::ui::control::file::controller::FileManager::getFileMediaType(
                                attachment->attribute(QStringLiteral("type")));
        report->setConentType(kinds);
    }
    if (const auto operation = m_service->invoke(SAVE_BROADCAST, {rt::toValue(report)}))
        operation->addOperationListener(rt::Listener(this, &BroadcastController::savedHandler),
                                        rt::Listener(this, &BroadcastController::faultHandler));
}

void BroadcastController::savedHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value result = answer ? answer->result() : rt::Value::null();
    // A missing or null result reads as an empty resCode and so counts as a refusal, like any code
    // but "1". The reply's message is shown and the composer stays open.
    if (textOf(result, "resCode") != QStringLiteral("1")) {
        os::ui::window::Notice::show(textOf(result, "resMessage"));
        return;
    }
    os::ui::window::Notice::show(SAVED);
    closeComposer();
}

// A fault loses nothing: the composer stays with its text, photos and clips
// so that the listener can send again.
void BroadcastController::faultHandler(const rt::EventPtr&)
{
    os::ui::window::Notice::show(FAILED);
    if (const auto composer = m_composer.lock())
        composer->removeBusy();
}

void BroadcastController::closeComposer()
{
    // The locked pointer holds the composer through all three calls, even if closing the view
    // drops the last other reference.
    if (const auto composer = m_composer.lock()) {
        composer->removeBusy();
        composer->dispose();
        os::ui::Surface::viewManager()->close(composer->toValue());
    }
    // Cleared even when the composer was already gone, so a later answer finds nothing to act on
    // until broadcast() sets it again.
    m_composer = {};
}

} // namespace controller

void registerBroadcastClasses()
{
    // Names all five classes defined above; a new one is not registered until it is listed here.
    rt::registerClasses<view::BroadcastView, controller::BroadcastController, vo::BroadcastInfo, view::ImageList,
                        view::ImageListItemRenderer>();
}

} // namespace qiv::vesk::broadcast
