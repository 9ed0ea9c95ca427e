#include "tk/controls/TextArea.h"

#include "rt/core/Class.h"
#include "rt/loop/Guarded.h"
#include "tk/controls/TextDisplays.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/native/NativeOverlay.h"
#include "tk/text/StyleableTextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tk {

RT_DEFINE_CLASS(TextArea, "tk.controls::TextArea", b)
{
    b.base<SkinnableComponent>()
        .property("text", &TextArea::text, &TextArea::setText)
        .property("prompt", &TextArea::prompt, &TextArea::setPrompt)
        .property("maxChars", &TextArea::maxChars, &TextArea::setMaxChars)
        .property("editable", &TextArea::editable, &TextArea::setEditable)
        .property("multiline", &TextArea::multiline, &TextArea::setMultiline);
}

namespace {
const QString TEXT_DISPLAY = QStringLiteral("textDisplay");
const QString PROMPT_DISPLAY = QStringLiteral("promptDisplay");
} // namespace

// Tells the text field of a mobile skin of the keys the editor took, once
// the editor applied them (the skin keeps the caret in view on arrow keys).
class TextArea::EditorFilter : public QObject {
public:
    explicit EditorFilter(TextArea& area) : m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The editor taking the keyboard gives the area the stage's focus,
        // so that its focus listeners hear it as they hear a text input's.
        if (event->type() == QEvent::FocusIn)
            rt::runGuarded("the stage", FocusEvent::FOCUS_IN, [this] {
                if (StageRoot* stage = m_area.stage())
                    stage->setFocus(m_area.self<DisplayObject>());
            });
        if (event->type() != QEvent::KeyPress || !m_area.partAs<StyleableTextField>(TEXT_DISPLAY))
            return QObject::eventFilter(watched, event);
        const NativeOverlay::CallbackScope scope(*m_area.m_overlay);
        const auto keepAlive = m_area.weak_from_this().lock();
        auto* key = static_cast<QKeyEvent*>(event);
        watched->event(event);
        rt::runGuarded("the stage", KeyboardEvent::KEY_DOWN, [&] {
            if (const auto field = m_area.partAs<StyleableTextField>(TEXT_DISPLAY)) {
                const QString typed = key->text();
                field->dispatchEvent(rt::makeEvent<KeyboardEvent>(
                    KeyboardEvent::KEY_DOWN, false, false, typed.isEmpty() ? 0u : typed.at(0).unicode(),
                    Keyboard::fromQtKey(key->key()), key->modifiers().testFlag(Qt::ControlModifier),
                    key->modifiers().testFlag(Qt::AltModifier), key->modifiers().testFlag(Qt::ShiftModifier)));
            }
        });
        return true;
    }

private:
    TextArea& m_area;
};

TextArea::TextArea()
{
    declareSkinPart(TEXT_DISPLAY);
    declareSkinPart(PROMPT_DISPLAY);
    declareSkinPart(QStringLiteral("scroller"));
    setFocusEnabled(true);
    addEventListener(FocusEvent::FOCUS_IN, rt::Listener(this, &TextArea::focusChanged));
    addEventListener(FocusEvent::FOCUS_OUT, rt::Listener(this, &TextArea::focusChanged));
    makeEditor();
}

TextArea::~TextArea()
{
    if (m_editor) {
        m_editor->removeEventFilter(m_filter.get());
        QObject::disconnect(m_editor, nullptr, nullptr, nullptr);
    }
    m_overlay.reset();
}

void TextArea::makeEditor()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto editor = std::make_unique<QPlainTextEdit>();
    m_editor = editor.get();
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setAttribute(Qt::WA_TranslucentBackground);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->document()->setDocumentMargin(0);
    // The box is the skin's: the editor keeps the caret in view by itself, without bars.
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(palette);
    QObject::connect(m_editor, &QPlainTextEdit::textChanged, m_editor, [this] {
        const NativeOverlay::CallbackScope scope(*m_overlay);
        const auto keepAlive = weak_from_this().lock();
        rt::runGuarded("the stage", rt::Event::CHANGE, [this] { userEdited(); });
    });
    QObject::connect(m_editor, &QPlainTextEdit::cursorPositionChanged, m_editor, [this] {
        if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY)) {
            const QTextCursor cursor = m_editor->textCursor();
            field->selectRange(cursor.anchor(), cursor.position());
        }
    });
    // Over a mobile skin's text field the editor is as tall as the field, which
    // its group scrolls; where the field scrolls itself by lines, the editor
    // shows the same lines. It never scrolls by itself.
    QObject::connect(m_editor->verticalScrollBar(), &QScrollBar::valueChanged, m_editor, [this] { followScroll(); });
    m_filter = std::make_unique<EditorFilter>(*this);
    m_editor->installEventFilter(m_filter.get());
    m_overlay = std::make_unique<NativeOverlay>(std::move(editor));
    m_overlay->follow(this);
    m_overlay->setShownHandler([this](bool) {
        applyFont();
        showText();
    });
    configureEditor();
}

void TextArea::configureEditor()
{
    if (!m_editor)
        return;
    m_editor->setReadOnly(!m_editable);
    m_editor->setEnabled(enabled());
    if (m_editor->toPlainText() != m_text) {
        const QSignalBlocker quiet(m_editor);
        m_editor->setPlainText(m_text);
    }
}

void TextArea::applyFont()
{
    if (m_editor)
        applyDisplayStyle(*m_editor, part(TEXT_DISPLAY), stage());
}

QString TextArea::admitted(QString text) const
{
    if (!m_multiline)
        text.remove(QLatin1Char('\n'));
    if (m_maxChars > 0 && text.size() > m_maxChars)
        text.truncate(m_maxChars);
    return text;
}

void TextArea::setText(const QString& text)
{
    if (!assign(m_text, text))
        return;
    configureEditor();
    showText();
    // A text the program sets while the user types leaves the caret after
    // it, where the next keys continue it (never before it).
    if (m_editor && m_editor->hasFocus())
        m_editor->moveCursor(QTextCursor::End);
    invalidateSkinState();
}

void TextArea::setPrompt(const QString& prompt)
{
    if (!assign(m_prompt, prompt))
        return;
    setDisplayText(part(PROMPT_DISPLAY), prompt);
    invalidateSkinState();
}

void TextArea::setMaxChars(int maxChars)
{
    assign(m_maxChars, std::max(0, maxChars));
}

void TextArea::setEditable(bool editable)
{
    if (!assign(m_editable, editable))
        return;
    configureEditor();
    if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY))
        field->setEditable(editable);
}

void TextArea::setMultiline(bool multiline)
{
    assign(m_multiline, multiline);
}

void TextArea::setEnabled(bool enabled)
{
    SkinnableComponent::setEnabled(enabled);
    configureEditor();
}

QString TextArea::getCurrentSkinState() const
{
    return textFieldSkinState(*this, m_text.isEmpty(), !m_prompt.isEmpty());
}

void TextArea::styleChanged(const QString& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    applyFont();
}

void TextArea::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == PROMPT_DISPLAY) {
        setDisplayText(instance, m_prompt);
        showText();
    } else if (partName == TEXT_DISPLAY) {
        if (auto* field = dynamic_cast<StyleableTextField*>(instance.get())) {
            field->setEditable(m_editable);
            field->setMultiline(true);
            field->addEventListener(StyleableTextField::SCROLL, rt::Listener(this, &TextArea::fieldScrolled));
        }
        if (m_overlay)
            m_overlay->follow(static_cast<DisplayObject*>(instance.get()));
        showText();
        applyFont();
    }
}

void TextArea::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName != TEXT_DISPLAY)
        return;
    if (auto* field = dynamic_cast<StyleableTextField*>(instance.get()))
        field->removeEventListener(StyleableTextField::SCROLL, rt::Listener(this, &TextArea::fieldScrolled));
    if (m_overlay)
        m_overlay->follow(this);
}

void TextArea::stageChanged(StageRoot* oldStage)
{
    SkinnableComponent::stageChanged(oldStage);
    if (m_overlay)
        m_overlay->setStage(stage());
}

void TextArea::showText()
{
    if (const auto display = partAs<DisplayObject>(TEXT_DISPLAY)) {
        setDisplayText(display, m_text);
        display->setAlpha(m_overlay && m_overlay->isShown() ? 0 : 1);
    }
    if (const auto prompt = partAs<DisplayObject>(PROMPT_DISPLAY))
        prompt->setVisible(m_text.isEmpty());
}

void TextArea::userEdited()
{
    const QString typed = m_editor->toPlainText();
    const QString kept = admitted(typed);
    if (kept != typed) {
        const QSignalBlocker quiet(m_editor);
        m_editor->setPlainText(kept);
        m_editor->moveCursor(QTextCursor::End);
    }
    if (!assign(m_text, kept))
        return;
    // The mobile skins follow the user's edits on their text field.
    if (const auto field = partAs<StyleableTextField>(TEXT_DISPLAY)) {
        const QTextCursor cursor = m_editor->textCursor();
        field->setTypedText(m_text, cursor.anchor(), cursor.position());
    } else {
        showText();
    }
    if (const auto prompt = partAs<DisplayObject>(PROMPT_DISPLAY))
        prompt->setVisible(m_text.isEmpty());
    invalidateSkinState();
    dispatchIfListened(rt::Event::CHANGE);
}

void TextArea::focusChanged(const rt::EventPtr& event)
{
    if (event->target().get() != this)
        return;
    invalidateSkinState();
    const bool focusIn = event->type() == FocusEvent::FOCUS_IN;
    focusIn ? takeKeyboard() : giveBackKeyboard();
    const auto field = partAs<StyleableTextField>(TEXT_DISPLAY);
    if (!field)
        return;
    if (!focusIn)
        field->dismissSoftKeyboard();
    else if (m_editable)
        field->requestSoftKeyboard(stage() ? stage()->softKeyboardRect() : QRectF());
}

void TextArea::takeKeyboard()
{
    // A tap on the editor focuses it by itself. A mobile skin's editor covers
    // only the lines of text, so a tap on the box around them (or the stage's
    // focus moving here) hands the keys to the editor, the caret after the
    // text, as a tap below the last line puts it.
    if (!m_editor || !m_overlay->isShown() || m_editor->hasFocus())
        return;
    m_editor->moveCursor(QTextCursor::End);
    m_editor->setFocus(Qt::OtherFocusReason);
}

void TextArea::giveBackKeyboard()
{
    if (!m_editor || !m_editor->hasFocus())
        return;
    // Keys go back to the stage's window.
    if (QWidget* window = m_editor->parentWidget())
        window->setFocus(Qt::OtherFocusReason);
    else
        m_editor->clearFocus();
}

void TextArea::fieldScrolled(const rt::EventPtr& /*event*/)
{
    followScroll();
}

void TextArea::followScroll()
{
    const auto field = partAs<StyleableTextField>(TEXT_DISPLAY);
    if (!m_editor || !field)
        return;
    // The editor scrolls by lines (QPlainTextEdit's bar counts blocks' lines).
    QScrollBar* bar = m_editor->verticalScrollBar();
    const int line = field->scrollV() - 1;
    if (bar->value() != line) {
        const QSignalBlocker quiet(bar);
        bar->setValue(line);
    }
}

} // namespace tk
