#include "tk/controls/TextInput.h"

#include "rt/core/Class.h"
#include "rt/loop/Guarded.h"
#include "tk/controls/TextDisplays.h"
#include "tk/core/StageWidget.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/native/NativeOverlay.h"
#include "tk/native/NativeOverlayHost.h"
#include "tk/native/NativeTextStyle.h"
#include "tk/text/Label.h"
#include "tk/text/StyleableTextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(TextInput, "tk.controls::TextInput", b)
{
    b.base<SkinnableComponent>()
        .property("text", &TextInput::text, &TextInput::setText)
        .property("prompt", &TextInput::prompt, &TextInput::setPrompt)
        .property("displayAsPassword", &TextInput::displayAsPassword, &TextInput::setDisplayAsPassword)
        .property("maxChars", &TextInput::maxChars, &TextInput::setMaxChars)
        .property("editable", &TextInput::editable, &TextInput::setEditable)
        .property("restrict", &TextInput::restrict, &TextInput::setRestrict)
        .property("softKeyboardType", &TextInput::softKeyboardType, &TextInput::setSoftKeyboardType)
        .property("selectionAnchorPosition", &TextInput::selectionAnchorPosition)
        .property("selectionActivePosition", &TextInput::selectionActivePosition)
        .method("selectRange", &TextInput::selectRange);
}

namespace {
constexpr QChar BULLET = QChar(0x2022);
// QLineEdit's own "no limit".
constexpr int NO_LIMIT = 32767;
const QString TEXT_DISPLAY = QStringLiteral("textDisplay");
const QString PROMPT_DISPLAY = QStringLiteral("promptDisplay");
} // namespace

// Watches the editor for what the stage must hear: its key presses (routed
// through the stage first) and its taking the focus (a tap on the native
// widget gives the field the stage's focus).
class TextInput::EditorFilter : public QObject {
public:
    explicit EditorFilter(TextInput& field) : m_field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A listener may drop the field while the key is on its way: the
            // field lives to the end of this call, and the editor to the end
            // of its own (the scope outlives the field's last holder here).
            const NativeOverlay::CallbackScope scope(*m_field.m_overlay);
            const auto keepAlive = m_field.weak_from_this().lock();
            // The editor takes the key here, unless the stage's listeners kept it
            // from it, and the key goes no further: the stage has heard it
            // already, so an ignored key (Return, Escape) must not climb to
            // the stage's window and be routed a second time.
            if (m_field.routeNativeKey(*static_cast<QKeyEvent*>(event)))
                watched->event(event);
            event->accept();
            return true;
        }
        case QEvent::FocusIn:
            rt::runGuarded("the stage", FocusEvent::FOCUS_IN, [this] {
                if (StageRoot* stage = m_field.stage())
                    stage->setFocus(m_field.self<DisplayObject>());
            });
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TextInput& m_field;
};

// Drops what the restriction does not accept from every edit of the user
// (typed, pasted or composed): the editor keeps the rest.
class TextInput::RestrictionValidator : public QValidator {
public:
    explicit RestrictionValidator(const TextInput& field) : m_field(field) {}

    State validate(QString& input, int& pos) const override
    {
        const CharacterRestriction& restriction = m_field.m_restriction;
        if (restriction.isEmpty())
            return Acceptable;
        QString before = restriction.filter(input.left(pos));
        const QString after = restriction.filter(input.mid(pos));
        // The limit counts what is kept: the editor's own limit would cut
        // an insertion before its refused characters are dropped. What goes
        // beyond it is the end of what was just entered, before the caret.
        if (const int limit = m_field.m_maxChars; limit > 0 && before.size() + after.size() > limit)
            before.chop(std::min(before.size(), before.size() + after.size() - limit));
        input = before + after;
        pos = static_cast<int>(before.size());
        return Acceptable;
    }

private:
    const TextInput& m_field;
};

namespace {
Qt::InputMethodHints keyboardHints(const QString& type)
{
    if (type == u"number")
        return Qt::ImhFormattedNumbersOnly;
    if (type == u"email")
        return Qt::ImhEmailCharactersOnly;
    if (type == u"url")
        return Qt::ImhUrlCharactersOnly;
    if (type == u"contact")
        return Qt::ImhDialableCharactersOnly;
    if (type == u"punctuation")
        return Qt::ImhPreferLatin;
    return Qt::ImhNone;
}
} // namespace

TextInput::TextInput()
{
    declareSkinPart(QStringLiteral("textDisplay"));
    declareSkinPart(QStringLiteral("promptDisplay"));
    setFocusEnabled(true);
    addEventListener(KeyboardEvent::KEY_DOWN, rt::Listener(this, &TextInput::keyDownHandler));
    addEventListener(FocusEvent::FOCUS_IN, rt::Listener(this, &TextInput::focusInHandler));
    addEventListener(FocusEvent::FOCUS_OUT, rt::Listener(this, &TextInput::focusOutHandler));
    makeEditor();
}

TextInput::~TextInput()
{
    if (m_editor) {
        m_editor->removeEventFilter(m_filter.get());
        m_editor->setValidator(nullptr);
        // The editor may outlive the field by a turn (see editorCallback): it must not call back.
        QObject::disconnect(m_editor, nullptr, nullptr, nullptr);
    }
    // The overlay deletes the editor, whose signals reach this object no more.
    m_overlay.reset();
}

void TextInput::makeEditor()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto editor = std::make_unique<QLineEdit>();
    m_editor = editor.get();
    m_editor->setFrame(false);
    m_editor->setAttribute(Qt::WA_TranslucentBackground);
    m_editor->setAutoFillBackground(false);
    // The skin draws the box and the prompt beneath; the editor shows only text and caret.
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(palette);
    m_filter = std::make_unique<EditorFilter>(*this);
    m_editor->installEventFilter(m_filter.get());
    m_validator = std::make_unique<RestrictionValidator>(*this);
    QObject::connect(m_editor, &QLineEdit::textEdited, m_editor, [this](const QString& text) {
        rt::runGuarded("the stage", rt::Event::CHANGE, [&] { userEdited(text); });
    });
    QObject::connect(m_editor, &QLineEdit::cursorPositionChanged, m_editor, [this] {
        if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY))
            field->selectRange(selectionAnchorPosition(), selectionActivePosition());
    });
    QObject::connect(m_editor, &QLineEdit::returnPressed, m_editor,
                     [this] { rt::runGuarded("the stage", ENTER, [this] { dispatchIfListened(ENTER); }); });
    m_overlay = std::make_unique<NativeOverlay>(std::move(editor));
    m_overlay->follow(this);
    m_overlay->setShownHandler([this](bool shown) { overlayShown(shown); });
    configureEditor();
}

void TextInput::editorCallback(const QString& eventType, const std::function<void()>& call)
{
    // A listener may drop the field: the editor that called outlives it until its call returns.
    const NativeOverlay::CallbackScope scope(*m_overlay);
    const auto keepAlive = weak_from_this().lock();
    rt::runGuarded("the stage", eventType, call);
}

void TextInput::configureEditor()
{
    if (!m_editor)
        return;
    m_editor->setEchoMode(m_displayAsPassword ? QLineEdit::Password : QLineEdit::Normal);
    m_editor->setMaxLength(m_maxChars > 0 && m_restriction.isEmpty() ? m_maxChars : NO_LIMIT);
    m_editor->setReadOnly(!m_editable);
    m_editor->setEnabled(enabled());
    m_editor->setValidator(m_restriction.isEmpty() ? nullptr : m_validator.get());
    Qt::InputMethodHints hints = keyboardHints(m_softKeyboardType);
    if (m_displayAsPassword)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    m_editor->setInputMethodHints(hints);
    if (m_editor->text() != m_text)
        m_editor->setText(m_text);
}

void TextInput::applyFont()
{
    if (m_editor)
        applyDisplayStyle(*m_editor, part(TEXT_DISPLAY), stage());
}

void TextInput::setText(const QString& text)
{
    if (!assign(m_text, text))
        return;
    if (m_editor)
        m_editor->setText(text);
    showText();
    invalidateSkinState();
}

void TextInput::setPrompt(const QString& prompt)
{
    if (!assign(m_prompt, prompt))
        return;
    setDisplayText(part(PROMPT_DISPLAY), prompt);
    invalidateSkinState();
}

void TextInput::setDisplayAsPassword(bool password)
{
    if (!assign(m_displayAsPassword, password))
        return;
    configureEditor();
    showText();
}

void TextInput::setMaxChars(int maxChars)
{
    if (assign(m_maxChars, std::max(0, maxChars)))
        configureEditor();
}

void TextInput::setEditable(bool editable)
{
    if (!assign(m_editable, editable))
        return;
    configureEditor();
    if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY))
        field->setEditable(editable);
}

void TextInput::setRestrict(const QString& restrict)
{
    if (!assign(m_restrict, restrict))
        return;
    m_restriction = CharacterRestriction(restrict);
    configureEditor();
}

void TextInput::setSoftKeyboardType(const QString& type)
{
    if (assign(m_softKeyboardType, type))
        configureEditor();
}

void TextInput::setEnabled(bool enabled)
{
    SkinnableComponent::setEnabled(enabled);
    configureEditor();
}

int TextInput::selectionAnchorPosition() const
{
    if (!m_editor)
        return 0;
    if (!m_editor->hasSelectedText())
        return m_editor->cursorPosition();
    const int start = m_editor->selectionStart();
    // The caret stands at one end of the selection; the anchor is the other.
    return m_editor->cursorPosition() == start ? m_editor->selectionEnd() : start;
}

int TextInput::selectionActivePosition() const
{
    return m_editor ? m_editor->cursorPosition() : 0;
}

void TextInput::selectRange(int anchorIndex, int activeIndex)
{
    if (!m_editor)
        return;
    const int length = static_cast<int>(m_editor->text().size());
    const int anchor = std::clamp(anchorIndex, 0, length);
    const int active = std::clamp(activeIndex, 0, length);
    m_editor->setSelection(anchor, active - anchor);
    if (anchor == active)
        m_editor->setCursorPosition(active);
}

QString TextInput::displayText() const
{
    return m_displayAsPassword ? QString(m_text.size(), BULLET) : m_text;
}

double TextInput::baselinePosition() const
{
    const auto display = partAs<Label>(QStringLiteral("textDisplay"));
    if (!display)
        return SkinnableComponent::baselinePosition();
    // Before its first placing the field counts at the size it measured.
    const double field = height() > 0 ? height() : getExplicitOrMeasuredHeight();
    return (field - display->getExplicitOrMeasuredHeight()) / 2 + display->baselinePosition();
}

QString TextInput::getCurrentSkinState() const
{
    return textFieldSkinState(*this, m_text.isEmpty(), !m_prompt.isEmpty());
}

void TextInput::styleChanged(const QString& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    applyFont();
}

void TextInput::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == PROMPT_DISPLAY) {
        setDisplayText(instance, m_prompt);
        showText();
    } else if (partName == TEXT_DISPLAY) {
        if (auto* field = dynamic_cast<StyleableTextField*>(instance.get()))
            field->setEditable(m_editable);
        if (m_overlay)
            m_overlay->follow(static_cast<DisplayObject*>(instance.get()));
        showText();
        applyFont();
    }
}

void TextInput::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName == TEXT_DISPLAY && m_overlay)
        m_overlay->follow(this);
}

void TextInput::showText()
{
    if (const auto display = partAs<DisplayObject>(TEXT_DISPLAY)) {
        setDisplayText(display, displayText());
        // While the native editor shows, it draws the text; the painted form steps aside.
        display->setAlpha(m_overlay && m_overlay->isShown() ? 0 : 1);
    }
    if (const auto prompt = partAs<DisplayObject>(PROMPT_DISPLAY))
        prompt->setVisible(m_text.isEmpty());
}

void TextInput::userEdited(const QString& text)
{
    if (!assign(m_text, text))
        return;
    // The mobile skins follow the user's edits on their text field.
    if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY))
        field->setTypedText(displayText(), selectionAnchorPosition(), selectionActivePosition());
    else
        showText();
    if (const auto prompt = partAs<DisplayObject>(PROMPT_DISPLAY))
        prompt->setVisible(m_text.isEmpty());
    invalidateSkinState();
    dispatchIfListened(rt::Event::CHANGE);
}

void TextInput::overlayShown(bool shown)
{
    if (shown)
        applyFont();
    showText();
}

void TextInput::stageChanged(StageRoot* oldStage)
{
    SkinnableComponent::stageChanged(oldStage);
    if (m_overlay)
        m_overlay->setStage(stage());
}

bool TextInput::routeNativeKey(const QKeyEvent& event)
{
    StageRoot* stage = this->stage();
    if (!stage || m_routingNativeKey)
        return true;
    bool proceed = true;
    m_routingNativeKey = true;
    rt::runGuarded("the stage", KeyboardEvent::KEY_DOWN, [&] { proceed = StageWidget::routeKey(*stage, event); });
    m_routingNativeKey = false;
    return proceed;
}

void TextInput::keyDownHandler(const std::shared_ptr<KeyboardEvent>& event)
{
    // A native press is applied by the editor itself once the stage let it through.
    if (m_routingNativeKey || !m_editor || event->target().get() != this || event->isDefaultPrevented())
        return;
    Qt::KeyboardModifiers modifiers;
    if (event->ctrlKey)
        modifiers |= Qt::ControlModifier;
    if (event->shiftKey)
        modifiers |= Qt::ShiftModifier;
    if (event->altKey)
        modifiers |= Qt::AltModifier;
    const QString typed = event->charCode >= 0x20 && event->charCode != 0x7F && !event->ctrlKey
                              ? QString(QChar(static_cast<char16_t>(event->charCode)))
                              : QString();
    QKeyEvent key(QEvent::KeyPress, Keyboard::toQtKey(event->keyCode), modifiers, typed);
    m_routingNativeKey = true;
    const NativeOverlay::CallbackScope scope(*m_overlay);
    const auto keepAlive = weak_from_this().lock();
    QCoreApplication::sendEvent(m_editor, &key);
    m_routingNativeKey = false;
}

void TextInput::focusInHandler(const rt::EventPtr& event)
{
    if (event->target().get() != this)
        return;
    if (m_editor && m_overlay->isShown())
        m_editor->setFocus(Qt::OtherFocusReason);
    invalidateSkinState();
    if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY); field && m_editable)
        field->requestSoftKeyboard(stage() ? stage()->softKeyboardRect() : QRectF());
}

void TextInput::focusOutHandler(const rt::EventPtr& event)
{
    if (event->target().get() != this)
        return;
    invalidateSkinState();
    if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY))
        field->dismissSoftKeyboard();
    if (!m_editor || !m_editor->hasFocus())
        return;
    // Keys go back to the stage's window.
    if (QWidget* window = m_editor->parentWidget())
        window->setFocus(Qt::OtherFocusReason);
    else
        m_editor->clearFocus();
}

} // namespace tk
