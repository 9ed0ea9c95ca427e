/*
 * Runs one avatar change from picture to saved icon: it asks the media manager for a picture, puts
 * it in the crop editor and hands the cropped bytes to a save action. Control moves by events:
 * creation complete starts the request, pictureHandler ends it and reveals the view, a tap leads
 * through confirm to save, and the action's result or fault ends the save. m_waitingFor together
 * with m_mediaManager records an open request, and m_saving an open save. The context has to be
 * set before creation completes, since the request is chosen only then.
 */
#include "os/zarn/person/view/PersonImageCutView.h"

#include "os/device/Device.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/ImageEditView.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/person/SavePersonAction.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/containers/Group.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/Button.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"

namespace os::zarn::person::view {

namespace {

// Both texts equal the choices that PersonImageSelctedView raises, so such a choice can serve as
// the context unchanged.
const QString TAKE_PHOTO = QStringLiteral("takePhoto");
const QString OPEN_GALLERY = QStringLiteral("openGallery");
constexpr double BAR_HEIGHT = 56;

} // namespace

RT_DEFINE_CLASS(PersonImageCutView, "os.zarn.person.view::PersonImageCutView", b)
{
    b.base<ui::mvc::view::View>()
        .property("persons", &PersonImageCutView::persons, &PersonImageCutView::setPersons)
        .property("path", &PersonImageCutView::path, &PersonImageCutView::setPath)
        .property("data", &PersonImageCutView::data, &PersonImageCutView::setData)
        .property("context", &PersonImageCutView::context, &PersonImageCutView::setContext)
        .property("imageEditView", &PersonImageCutView::imageEditView)
        .property("cutRect", &PersonImageCutView::cutRect)
        .property("lblSelected", &PersonImageCutView::lblSelected)
        .property("lblCancel", &PersonImageCutView::lblCancel)
        .property("busyIndicator", &PersonImageCutView::busyIndicator)
        .property("savePersonAction", &PersonImageCutView::savePersonAction)
        .method("confirm", &PersonImageCutView::confirm)
        .method("cancel", &PersonImageCutView::cancel);
}

PersonImageCutView::PersonImageCutView() : m_savePersonAction(rt::make<SavePersonAction>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    // pictureHandler is what makes the view visible, so it stays hidden while the gallery or
    // camera is being asked.
    setVisible(false);
    setActionBarMode(NONE);
    m_savePersonAction->addEventListener(QStringLiteral("result"),
                                         rt::Listener(this, &PersonImageCutView::resultHandler));
    m_savePersonAction->addEventListener(QStringLiteral("fault"),
                                         rt::Listener(this, &PersonImageCutView::faultHandler));
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &PersonImageCutView::creationCompleteHandler));
    addEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE, rt::Listener(this, &PersonImageCutView::removedHandler));
}

PersonImageCutView::~PersonImageCutView()
{
    // Covers a view destroyed while still waiting; if removedHandler has already run, this finds
    // nothing to do.
    stopWaiting();
}

void PersonImageCutView::setPersons(const vo::TbPersonVOPtr& persons)
{
    rt::PropertyNotifier::propertyChange(*this, m_persons, persons, QStringLiteral("persons"));
}

void PersonImageCutView::setPath(const QString& path)
{
    rt::PropertyNotifier::propertyChange(*this, m_path, path, QStringLiteral("path"));
}

void PersonImageCutView::setData(const rt::Value& data)
{
    // An unchanged value stops here, so the editor is not given the same picture again.
    if (!rt::PropertyNotifier::propertyChange(*this, m_picture, data, QStringLiteral("data"),
                                              rt::PropertyNotifier::Equality::Strict))
        return;
    // Before createChildren there is no editor; the picture then waits in m_picture, which
    // createChildren hands over.
    if (m_imageEditView)
        m_imageEditView->setSource(data);
}

void PersonImageCutView::setContext(const rt::Value& context)
{
    rt::PropertyNotifier::propertyChange(*this, m_context, context, QStringLiteral("context"),
                                         rt::PropertyNotifier::Equality::Strict);
}

ui::media::IMediaManagerPtr PersonImageCutView::mediaManager() const
{
    return m_mediaManager ? m_mediaManager : device::Device::mediaManager();
}

std::shared_ptr<tk::Rect> PersonImageCutView::cutRect() const
{
    // Null until createChildren has made the editor.
    return m_imageEditView ? m_imageEditView->copyRateDisplay() : nullptr;
}

// Elements are stacked in the order they are added: background, editor area, bar, and the busy
// indicator on top.
void PersonImageCutView::createChildren()
{
    View::createChildren();
    const auto background = rt::make<tk::Rect>();
    background->setPercentWidth(100);
    background->setPercentHeight(100);
    background->setFill(rt::make<tk::SolidColor>(0x000000));
    addElement(background);

    // The editor fills its own parent: an area above the bar.
    const auto area = rt::make<tk::Group>();
    area->setLeft(0);
    area->setRight(0);
    area->setTop(0);
    // The inset equals the bar's height, so that the two do not overlap: in a view 600 high the
    // editor's area gets 544 and the bar 56.
    area->setBottom(BAR_HEIGHT);
    m_imageEditView = rt::make<ui::control::ImageEditView>();
    m_imageEditView->setSource(m_picture);
    area->addElement(m_imageEditView);
    addElement(area);

    const auto bar = rt::make<tk::Group>();
    bar->setLeft(0);
    bar->setRight(0);
    bar->setBottom(0);
    bar->setHeight(BAR_HEIGHT);
    const auto button = [&](const char* label) {
        auto made = rt::make<tk::Button>();
        made->setLabel(QString::fromUtf8(label));
        made->setWidth(96);
        made->setVerticalCenter(0);
        bar->addElement(made);
        return made;
    };
    m_lblCancel = button("取消");
    m_lblCancel->setLeft(12);
    m_lblCancel->addEventListener(tk::MouseEvent::CLICK,
                                  rt::Listener::function([this](const rt::EventPtr&) { cancel(); }));
    m_lblSelected = button("选取");
    m_lblSelected->setRight(12);
    m_lblSelected->addEventListener(tk::MouseEvent::CLICK,
                                    rt::Listener::function([this](const rt::EventPtr&) { confirm(); }));
    addElement(bar);

    m_busyIndicator = rt::make<tk::BusyIndicator>();
    m_busyIndicator->setHorizontalCenter(0);
    m_busyIndicator->setVerticalCenter(0);
    addElement(m_busyIndicator);
    showBusy(false);
}

void PersonImageCutView::creationCompleteHandler(const rt::EventPtr&)
{
    // A context that is not a string becomes empty text and so matches neither request.
    const QString context = m_context.isString() ? m_context.toString() : QString();
    const auto manager = mediaManager();
    if (!manager || (context != OPEN_GALLERY && context != TAKE_PHOTO))
        return;
    // Ends an earlier wait first, because m_waitingFor can remember only one event name.
    stopWaiting();
    m_waitingFor =
        context == OPEN_GALLERY ? ui::media::MediaManager::GALLERY_COMPLETE : ui::media::MediaManager::CAMERA_COMPLETE;
    // Keeps the manager that was asked, so that stopWaiting removes the listener from that same
    // object even if the device later offers another.
    m_mediaManager = manager;
    // Listening starts before the request; otherwise an answer given during the call itself would
    // be missed.
    manager->addEventListener(m_waitingFor, rt::Listener(this, &PersonImageCutView::pictureHandler));
    if (context == OPEN_GALLERY)
        manager->browseGallery();
    else
        manager->launchCamera();
}

void PersonImageCutView::pictureHandler(const rt::EventPtr& event)
{
    // The wait ends first, so that a later media event cannot replace the picture being cropped.
    stopWaiting();
    setVisible(true);
    setData(event->readProperty(QStringLiteral("data")));
}

void PersonImageCutView::stopWaiting()
{
    // An empty m_waitingFor means that no listener is registered, which lets the handlers and the
    // destructor call this in any order and more than once.
    if (m_waitingFor.isEmpty() || !m_mediaManager)
        return;
    m_mediaManager->removeEventListener(m_waitingFor, rt::Listener(this, &PersonImageCutView::pictureHandler));
    m_waitingFor.clear();
}

void PersonImageCutView::removedHandler(const rt::EventPtr&)
{
    // Going through setData clears the editor's source as well as m_picture.
    setData(rt::Value::null());
    stopWaiting();
}

void PersonImageCutView::confirm()
{
    // One save at a time: a confirm while one is under way does nothing.
    if (m_saving || !m_imageEditView)
        return;
    // Set here and not in save, so that a second tap before the next frame is already refused.
    m_saving = true;
    showBusy(true);
    // The next frame, so that the busy indicator shows while the picture is encoded.
    callLater([self = rt::WeakRef<PersonImageCutView>(this)] {
        // The view may be gone by the next frame; the weak reference then yields null and nothing
        // is saved.
        if (const auto view = self.lock())
            view->save();
    });
}

void PersonImageCutView::save()
{
    // Without a person the first two entries are null, while the picture is still encoded and
    // sent.
    const rt::Value person = m_persons ? rt::toValue(m_persons) : rt::Value::null();
    const rt::Value icon = m_persons ? rt::Value(m_persons->icon()) : rt::Value::null();
    const rt::Value picture = rt::toValue(rt::ByteArray::create(m_imageEditView->getImageData()));
    m_savePersonAction->setContext(rt::Value(rt::Array::of({person, icon, picture})));
    m_savePersonAction->execute();
}

void PersonImageCutView::resultHandler(const rt::EventPtr&)
{
    // The flag falls before the event goes out, so a listener that asks saving() sees the save as
    // finished.
    m_saving = false;
    showBusy(false);
    dispatchEvent(rt::make<kernel::event::ActionEvent>(IMAGE_CUTED));
}

void PersonImageCutView::faultHandler(const rt::EventPtr&)
{
    // Clearing the flag is what lets confirm run again; the picture and its crop are left
    // untouched.
    m_saving = false;
    showBusy(false);
    ui::window::Notice::show(SAVE_FAILED);
}

void PersonImageCutView::cancel()
{
    setData(rt::Value::null());
    ui::Surface::viewManager()->close(toValue());
}

void PersonImageCutView::showBusy(bool shown)
{
    // Before createChildren there is no indicator and the call does nothing. A hidden indicator is
    // also taken out of the layout, so it claims no room.
    if (m_busyIndicator) {
        m_busyIndicator->setVisible(shown);
        m_busyIndicator->setIncludeInLayout(shown);
    }
}

} // namespace os::zarn::person::view
