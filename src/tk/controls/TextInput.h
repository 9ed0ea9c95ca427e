#pragma once

#include "tk/skins/SkinnableComponent.h"
#include "tk/text/CharacterRestriction.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <memory>

class QKeyEvent;

namespace tk {

class KeyboardEvent;
class NativeOverlay;

// A single-line text field. Entry is a native QLineEdit laid over the field
// (a NativeOverlay following the skin's "textDisplay", else the field), so
// input methods, selection and the clipboard are the platform's; the skin draws the box, the prompt
// ("promptDisplay", shown while the text is empty) and the painted form of
// the text ("textDisplay", which steps aside while the native editor shows;
// in password mode it shows bullets, never the characters).
//
// Keys reach the field through the stage's key routing: a key pressed in the
// native editor is first dispatched on the stage (to the field, which holds
// the stage focus), and a listener that prevents its default keeps it from
// the editor; a key dispatched on the stage to the focused field (with no
// native press behind it) is applied to the editor as if typed.
//
// Events: "change" after every edit by the user (never for a `text` set by
// the program), "enter" when Return is pressed.
//
// The editor is made with the field when a widget application runs; without
// one the field keeps its properties and takes no keys.
class TextInput : public SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString ENTER = QStringLiteral("enter");

    TextInput();
    ~TextInput() override;

    const QString& text() const { return m_text; }
    // Sets the text without "change"; the caret goes to its end.
    void setText(const QString& text);
    // Shown while the text is empty.
    const QString& prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    bool displayAsPassword() const { return m_displayAsPassword; }
    void setDisplayAsPassword(bool password);
    // The most characters the user may enter; 0 for no limit. A longer text
    // set by the program is kept by text() but the editor holds only the limit.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    // The characters the user may type or paste (CharacterRestriction's
    // notation, "0-9" digits only); others are dropped from what is entered.
    // Empty: any. A text set by the program is kept as it is.
    const QString& restrict() const { return m_restrict; }
    void setRestrict(const QString& restrict);
    // The soft keyboard a touch device brings up for the field: "default",
    // "number", "email", "url", "contact" or "punctuation". Passed to the
    // input method as a hint; desktop platforms show no soft keyboard.
    const QString& softKeyboardType() const { return m_softKeyboardType; }
    void setSoftKeyboardType(const QString& type);

    // Caret and selection, as character indexes (the caret is the active end).
    int selectionAnchorPosition() const;
    int selectionActivePosition() const;
    void selectRange(int anchorIndex, int activeIndex);

    // What the painted form shows: the text, or one bullet per character in password mode.
    QString displayText() const;

    // The native editor (null without a widget application) and its overlay.
    QLineEdit* editor() const { return m_editor.data(); }
    const NativeOverlay* overlay() const { return m_overlay.get(); }

    // The baseline of the painted text: its line is centred in the field.
    double baselinePosition() const override;

    QString getCurrentSkinState() const override;
    void setEnabled(bool enabled) override;
    void styleChanged(const QString& styleProp) override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void stageChanged(StageRoot* oldStage) override;

private:
    class EditorFilter;
    class RestrictionValidator;
    void makeEditor();
    void editorCallback(const QString& eventType, const std::function<void()>& call);
    void configureEditor();
    void applyFont();
    void showText();
    void userEdited(const QString& text);
    void overlayShown(bool shown);
    void keyDownHandler(const std::shared_ptr<KeyboardEvent>& event);
    void focusInHandler(const rt::EventPtr& event);
    void focusOutHandler(const rt::EventPtr& event);
    // A key pressed in the editor: the stage hears it first; false keeps it from the editor.
    bool routeNativeKey(const QKeyEvent& event);

    QString m_text;
    QString m_prompt;
    bool m_displayAsPassword = false;
    int m_maxChars = 0;
    bool m_editable = true;
    QString m_restrict;
    CharacterRestriction m_restriction;
    QString m_softKeyboardType = QStringLiteral("default");

    std::unique_ptr<NativeOverlay> m_overlay;
    std::unique_ptr<RestrictionValidator> m_validator;
    QPointer<QLineEdit> m_editor;
    std::unique_ptr<EditorFilter> m_filter;
    // A native key press is on its way through the stage (the field's own
    // key listener must not apply it a second time).
    bool m_routingNativeKey = false;
};

using TextInputPtr = std::shared_ptr<TextInput>;

} // namespace tk
