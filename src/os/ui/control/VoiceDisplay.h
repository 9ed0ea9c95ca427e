#pragma once

#include "os/ui/control/UserVoiceDisplay.h"

namespace os::ui::control {

class LinkButton;

// The voice item with a delete button (a link button with a delete icon,
// shown while `deleteVoice` is true) after the row; a click on it raises
// "deleted", an ActionEvent without data. Everything else is the
// UserVoiceDisplay's.
class VoiceDisplay : public UserVoiceDisplay {
    RT_OBJECT
public:
    static inline const QString DELETED = QStringLiteral("deleted");

    VoiceDisplay();
    ~VoiceDisplay() override;

    bool deleteVoice() const { return m_deleteVoice; }
    void setDeleteVoice(bool show);
    const std::shared_ptr<LinkButton>& deleteButton() const { return m_deleteButton; }

protected:
    void createChildren() override;

private:
    void showDeleteButton();
    void deleteClicked(const rt::EventPtr& event);

    bool m_deleteVoice = false;
    std::shared_ptr<LinkButton> m_deleteButton;
};

using VoiceDisplayPtr = std::shared_ptr<VoiceDisplay>;

} // namespace os::ui::control
