#pragma once

#include "tk/popups/SkinnablePopUpContainer.h"

namespace tk {
class Label;
class MouseEvent;
class VerticalLayout;
} // namespace tk

namespace os::ui::window {

// The single waiting overlay of the app: a modal pop-up as large as the
// application, with a transparent background and no dimming, that blocks
// input while something runs and shows a prompt at a chosen position. Only
// the static show() and hide() (and the counted hold() and release() over
// them) reach it; the one overlay, made at the first show(), lives until the
// process ends.
//
// show() saves the global style "modalTransparency" and sets it to 0; hide()
// puts the saved value back. Shows are not counted: one hide() undoes any
// number of them; holds are (release()). A tap on a cancelable overlay hides it and then raises
// "close" (an ActionEvent without data); on any other it is swallowed.
// Hiding itself raises nothing, so "close" always means the user's tap.
class WaitingWindow : public tk::SkinnablePopUpContainer {
    RT_OBJECT
public:
    // Where the prompt shows: 12 top right, 10 top left, any other code in
    // the middle (the bottom-right code included, spelled as the app has it).
    static constexpr int CENTER_CENTER = 21;
    static constexpr int TOP_RIGHT = 12;
    static constexpr int TOP_LEFT = 10;
    static constexpr int TOP_CENTER = 11;
    static constexpr int BUTTOM_RIGHT = 22;
    static inline const QString CLOSE = QStringLiteral("close");

    WaitingWindow();
    ~WaitingWindow() override;

    // Opens the overlay over the top-level application at its present size
    // (an open one takes the new prompt, cancelability, position and size in
    // place). Without an application the overlay is returned unshown and an
    // error is logged.
    static std::shared_ptr<WaitingWindow> show(const QString& promptText = {}, bool cancelable = false,
                                               int promptPosition = CENTER_CENTER);
    // Closes the overlay (nothing when none is open) and restores the transparency.
    static void hide();
    // Counted shows, for callers that each wait for their own answer: hold()
    // shows the overlay (as show()) and counts one holder; release() lets go
    // of one hold and hides the overlay with the last one. A release without
    // a hold does nothing; show() and hide() leave the count alone.
    static std::shared_ptr<WaitingWindow> hold(const QString& promptText = {}, bool cancelable = false,
                                               int promptPosition = CENTER_CENTER);
    static void release();
    // The holds not yet released.
    static int holds();
    // The one overlay; null before the first show().
    static std::shared_ptr<WaitingWindow> window();

    // Each announced with "propertyChange" on a real change.
    bool cancelable() const { return m_cancelable; }
    void setCancelable(bool cancelable);
    const QString& promptText() const { return m_promptText; }
    void setPromptText(const QString& promptText);
    int promptPosition() const { return m_promptPosition; }
    void setPromptPosition(int promptPosition);

    const std::shared_ptr<tk::Label>& promptLabel() const { return m_promptLabel; }
    bool isShown() const;

    void styleChanged(const QString& styleProp) override;

private:
    void clickHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void placePrompt();

    bool m_cancelable = false;
    QString m_promptText;
    int m_promptPosition = CENTER_CENTER;
    std::shared_ptr<tk::Label> m_promptLabel;
    std::shared_ptr<tk::VerticalLayout> m_layout;
};

using WaitingWindowPtr = std::shared_ptr<WaitingWindow>;

} // namespace os::ui::window
