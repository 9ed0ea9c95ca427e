/*
 * Adds a delete button to the voice item and turns a click on it into an event of the item itself.
 * The flag `deleteVoice` and the button can come in either order: both setDeleteVoice() and
 * createChildren() end in showDeleteButton(), which does nothing until the button exists.
 */
#include "os/ui/control/VoiceDisplay.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Fonts.h"

namespace os::ui::control {

RT_DEFINE_CLASS(VoiceDisplay, "os.ui.control::VoiceDisplay", b)
{
    b.base<UserVoiceDisplay>()
        .property("deleteVoice", &VoiceDisplay::deleteVoice, &VoiceDisplay::setDeleteVoice)
        .property("deleteButton", &VoiceDisplay::deleteButton);
}

namespace {
constexpr char16_t DELETE_GLYPH = 0xF014;
constexpr std::uint32_t DELETE_COLOR = 0x999999;
} // namespace

VoiceDisplay::VoiceDisplay() = default;
VoiceDisplay::~VoiceDisplay() = default;

void VoiceDisplay::setDeleteVoice(bool show)
{
    if (assign(m_deleteVoice, show, QStringLiteral("deleteVoice")))
        showDeleteButton();
}

void VoiceDisplay::createChildren()
{
    // The base builds its children first, so the button added below comes after them.
    UserVoiceDisplay::createChildren();
    m_deleteButton = rt::make<LinkButton>();
    m_deleteButton->setId(QStringLiteral("deleteButton"));
    m_deleteButton->setStyle(QStringLiteral("icon"),
                             rt::Value(rt::PlainObject::create({{"text", QString(QChar(DELETE_GLYPH))},
                                                                {"fontFamily", tk::Fonts::ICON_FAMILY},
                                                                {"fontSize", 18},
                                                                {"color", DELETE_COLOR}})));
    m_deleteButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &VoiceDisplay::deleteClicked));
    addElement(m_deleteButton);
    // Applies a flag that was set before the button was made; without this call the button would
    // ignore it.
    showDeleteButton();
}

void VoiceDisplay::showDeleteButton()
{
    if (!m_deleteButton)
        return;
    m_deleteButton->setVisible(m_deleteVoice);
    // Leaving the layout as well as hiding keeps an unseen button from taking up room in the row.
    m_deleteButton->setIncludeInLayout(m_deleteVoice);
}

void VoiceDisplay::deleteClicked(const rt::EventPtr& event)
{
    // The press belongs to the button, not to the item's playing.
    event->stopPropagation();
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(DELETED));
}

} // namespace os::ui::control
