#pragma once

#include "tk/skins/SkinnableComponent.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

namespace tk {

class NativeOverlay;

// A text field of several lines. Entry is a native QPlainTextEdit laid over
// the skin's "textDisplay" (a NativeOverlay, as TextInput lays its line
// editor), so input methods, selection and the clipboard are the
// platform's; the skin draws the box, the prompt ("promptDisplay", shown
// while the text is empty) and the painted form of the text, which steps
// aside while the native editor shows.
//
// `maxChars` (0: no limit) cuts what the user types; `multiline` false
// keeps line breaks out of typed text. "change" follows every edit by the
// user, never a `text` set by the program.
//
// The editor is made with the field when a widget application runs; without
// one the field keeps its properties and takes no keys.
class TextArea : public SkinnableComponent {
    RT_OBJECT
public:
    TextArea();
    ~TextArea() override;

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const QString& prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);

    // The native editor (null without a widget application).
    QPlainTextEdit* editor() const { return m_editor.data(); }

    QString getCurrentSkinState() const override;
    void setEnabled(bool enabled) override;
    void styleChanged(const QString& styleProp) override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void stageChanged(StageRoot* oldStage) override;

private:
    void makeEditor();
    void configureEditor();
    void applyFont();
    void showText();
    void userEdited();
    void focusChanged(const rt::EventPtr& event);
    // The native editor takes the keys while the area has the stage's focus.
    void takeKeyboard();
    void giveBackKeyboard();
    void fieldScrolled(const rt::EventPtr& event);
    // Keeps the editor's scroll on the lines its text field shows.
    void followScroll();
    // What the user may keep of a text: no line breaks unless multi-line, at most maxChars.
    QString admitted(QString text) const;

    QString m_text;
    QString m_prompt;
    int m_maxChars = 0;
    bool m_editable = true;
    bool m_multiline = true;

    class EditorFilter;
    std::unique_ptr<NativeOverlay> m_overlay;
    QPointer<QPlainTextEdit> m_editor;
    std::unique_ptr<EditorFilter> m_filter;
};

using TextAreaPtr = std::shared_ptr<TextArea>;

} // namespace tk
