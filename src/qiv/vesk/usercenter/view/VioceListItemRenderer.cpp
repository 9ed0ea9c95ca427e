/*
 * Shows a voice clip in a list row: the constructor lays out the voice control, and dataChanged()
 * gives it the address and duration text of the row's current item. The attachment row passes its
 * own kind of control to the same constructor, so layout, playing and data stay shared, and adds
 * deletion, which it reports to the list.
 */
#include "qiv/vesk/usercenter/view/VioceListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/UserVoiceDisplay.h"
#include "os/ui/control/VoiceDisplay.h"
#include "qiv/vesk/usercenter/view/AttachmentListItemRenderer.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(VioceListItemRenderer, "qiv.vesk.usercenter.view::VioceListItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>().property("voice", &VioceListItemRenderer::voice);
}

RT_DEFINE_CLASS(AttachmentListItemRenderer, "qiv.vesk.usercenter.view::AttachmentListItemRenderer", b)
{
    b.base<VioceListItemRenderer>();
}

VioceListItemRenderer::VioceListItemRenderer() : VioceListItemRenderer(rt::make<os::ui::control::UserVoiceDisplay>()) {}

VioceListItemRenderer::VioceListItemRenderer(std::shared_ptr<os::ui::control::UserVoiceDisplay> voice)
    : m_voice(std::move(voice))
{
    setPercentWidth(100);
    setHeight(ROW_HEIGHT);
    setAutoDrawBackground(false);
    m_voice->setLeft(12);
    m_voice->setRight(12);
    m_voice->setVerticalCenter(0);
    // Set once, being the same for all items; dataChanged() sets only what differs between them.
    m_voice->setLocalURI(LOCAL_FOLDER);
    m_voice->addEventListener(tk::MouseEvent::CLICK,
                              rt::Listener::function([this](const rt::EventPtr&) { m_voice->playVoice(); }));
    addElement(m_voice);
}

VioceListItemRenderer::~VioceListItemRenderer() = default;

void VioceListItemRenderer::dataChanged()
{
    // Both texts are set even when there is no item or a field is missing. A row that goes from an
    // item with a `url` to a null one thus gets an empty address and doesn't keep the former clip.
    const rt::Value item = data();
    const auto text = [&](const char* name) {
        const rt::Value value = item.isObject() ? item.get(QString::fromLatin1(name)) : rt::Value::null();
        return value.isNullish() ? QString() : value.toString();
    };
    m_voice->setRemoteURI(text("url"));
    m_voice->setDuringTime(text("description"));
}

AttachmentListItemRenderer::AttachmentListItemRenderer()
    : VioceListItemRenderer(rt::make<os::ui::control::VoiceDisplay>())
{
    // The static cast holds because this constructor has just made the control as a VoiceDisplay;
    // the two types must change together.
    std::static_pointer_cast<os::ui::control::VoiceDisplay>(m_voice)->setDeleteVoice(true);
    m_voice->addEventListener(
        os::ui::control::VoiceDisplay::DELETED, rt::Listener::function([this](const rt::EventPtr&) {
            // The row removes nothing itself. It dispatches on its owner, with the item it holds
            // at that moment, and does nothing when there is no owner that can dispatch.
            if (auto* list = dynamic_cast<rt::IEventDispatcher*>(owner()))
                list->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(DELETE_FILE, data()));
        }));
}

AttachmentListItemRenderer::~AttachmentListItemRenderer() = default;

} // namespace qiv::vesk::usercenter::view
