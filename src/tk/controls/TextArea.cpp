#include "tk/controls/TextArea.h"

#include "rt/core/Class.h"
#include "rt/loop/Guarded.h"
#include "tk/display/StageRoot.h"
#include "tk/native/NativeOverlay.h"
#include "tk/native/NativeTextStyle.h"
#include "tk/text/Label.h"

#include <QApplication>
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

TextArea::TextArea()
{
    declareSkinPart(TEXT_DISPLAY);
    declareSkinPart(PROMPT_DISPLAY);
    declareSkinPart(QStringLiteral("scroller"));
    setFocusEnabled(true);
    makeEditor();
}

TextArea::~TextArea()
{
    if (m_editor)
        QObject::disconnect(m_editor, nullptr, nullptr, nullptr);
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
    if (const auto display = partAs<Label>(TEXT_DISPLAY); m_editor && display)
        applyNativeTextStyle(*m_editor, *display, stage());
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
}

void TextArea::setPrompt(const QString& prompt)
{
    if (!assign(m_prompt, prompt))
        return;
    if (const auto display = partAs<Label>(PROMPT_DISPLAY))
        display->setText(prompt);
}

void TextArea::setMaxChars(int maxChars)
{
    assign(m_maxChars, std::max(0, maxChars));
}

void TextArea::setEditable(bool editable)
{
    if (assign(m_editable, editable))
        configureEditor();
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
    return enabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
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
        if (auto* display = dynamic_cast<Label*>(instance.get()))
            display->setText(m_prompt);
        showText();
    } else if (partName == TEXT_DISPLAY) {
        if (m_overlay)
            m_overlay->follow(static_cast<DisplayObject*>(instance.get()));
        showText();
        applyFont();
    }
}

void TextArea::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName == TEXT_DISPLAY && m_overlay)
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
    if (const auto display = partAs<Label>(TEXT_DISPLAY)) {
        display->setText(m_text);
        display->setAlpha(m_overlay && m_overlay->isShown() ? 0 : 1);
    }
    if (const auto prompt = partAs<Label>(PROMPT_DISPLAY))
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
    showText();
    dispatchIfListened(rt::Event::CHANGE);
}

} // namespace tk
