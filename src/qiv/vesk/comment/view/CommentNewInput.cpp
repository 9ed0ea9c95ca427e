/*
 * Runs a comment bar in which one state string decides whether the media pane is open. Keyboard
 * callbacks and the media button lead to setState(), which has the grid made when needed and lets
 * showState() put it into the pane or take it out. Sending is done by the base class, which
 * reaches the field through text(), setText() and admitsText(). The widgets are made in the
 * constructor and arranged in createChildren(), so the text can be read and set before the layout
 * exists.
 */
#include "qiv/vesk/comment/view/CommentNewInput.h"

#include "os/kernel/core/Core.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/window/Alert.h"
#include "qiv/vesk/comment/view/MediaTileList.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextArea.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <utility>

namespace qiv::vesk::comment::view {

using os::ui::control::LinkButton;

RT_DEFINE_CLASS(CommentNewInput, "qiv.vesk.comment.view::CommentNewInput", b)
{
    b.base<CommentUploadBar>().property("state", &CommentNewInput::state);
}

namespace {
constexpr char16_t PLUS_GLYPH = 0xF055;
constexpr double ANDROID_HEIGHT = 70;
constexpr double OTHER_HEIGHT = 60;
} // namespace

// m_keyboard is the last member declared, so the text area its first callback returns exists
// before it and is released after it.
CommentNewInput::CommentNewInput()
    : m_inputContainer(rt::make<tk::VGroup>()),
      m_row(rt::make<tk::HGroup>()),
      m_messageInput(rt::make<tk::TextArea>()),
      m_showBtn(rt::make<LinkButton>()),
      m_send1Btn(rt::make<tk::Button>()),
      m_mediaContainer(rt::make<tk::Group>()),
      m_keyboard(
          *this, [this] { return m_messageInput.get(); },
          [this] { m_keyboard.later([this] { setState(MESSAGE_INPUT); }); },
          [this] {
              // Closing the keyboard while the pane is open must not reset the state, or the grid
              // would vanish with the keyboard.
              if (m_state == MESSAGE_INPUT)
                  hideUploadList();
          })
{
    setInitialInputHeight(OTHER_HEIGHT);
    // setState() hands its names on to setCurrentState(), so each state name used there is
    // registered here.
    std::vector<tk::StatePtr> states;
    for (const QString& name : {NORMAL, MESSAGE_INPUT, MEDIA_INPUT_STATE})
        states.push_back(rt::make<tk::State>(name));
    setStates(std::move(states));
    setCurrentState(NORMAL, false);
    m_inputContainer->setId(QStringLiteral("inputContainer"));
    m_messageInput->setId(QStringLiteral("messageInput"));
    m_showBtn->setId(QStringLiteral("showBtn"));
    m_send1Btn->setId(QStringLiteral("send1Btn"));
    m_send1Btn->setLabel(QStringLiteral("发送"));
    m_mediaContainer->setId(QStringLiteral("mediaContainer"));
    auto plus = rt::make<tk::Label>();
    plus->setText(QString(QChar(PLUS_GLYPH)));
    plus->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    plus->setStyle(QStringLiteral("fontSize"), 22);
    plus->setStyle(QStringLiteral("color"), 0x666666);
    m_showBtn->setWidth(36);
    m_showBtn->setHeight(36);
    m_showBtn->setStyle(QStringLiteral("icon"), rt::toValue(plus));

    m_messageInput->addEventListener(tk::FocusEvent::FOCUS_IN,
                                     rt::Listener::function([this](const rt::EventPtr&) { focusGap(true); }));
    m_messageInput->addEventListener(tk::FocusEvent::FOCUS_OUT,
                                     rt::Listener::function([this](const rt::EventPtr&) { focusGap(false); }));
    m_showBtn->addEventListener(tk::MouseEvent::CLICK,
                                rt::Listener::function([this](const rt::EventPtr&) { showTap(); }));
    m_send1Btn->addEventListener(tk::MouseEvent::CLICK,
                                 rt::Listener::function([this](const rt::EventPtr&) { send(); }));
}

CommentNewInput::~CommentNewInput() = default;

void CommentNewInput::initialize()
{
    // On Android this changes the initial 60 to 70 and so resizes the row. createChildren() reads
    // inputHeight() as well, so the row gets the right height whichever of the two runs first.
    setInputHeight(os::kernel::core::Core::isAndroid() ? ANDROID_HEIGHT : OTHER_HEIGHT);
    CommentUploadBar::initialize();
}

QString CommentNewInput::text() const
{
    return m_messageInput->text();
}

void CommentNewInput::setText(const QString& text)
{
    m_messageInput->setText(text);
}

bool CommentNewInput::admitsText(const QString& text)
{
    // The size counts UTF-16 units after trimming: 180 pass, 181 bring the alert, and a character
    // outside the basic plane counts as two. Blanks around the text are not counted, though send()
    // hands the text over untrimmed.
    if (text.trimmed().size() <= MAX_LENGTH)
        return true;
    os::ui::window::Alert::show(TOO_LONG);
    return false;
}

void CommentNewInput::uploadingChanged()
{
    m_send1Btn->setEnabled(!uploading());
}

void CommentNewInput::inputHeightChanged()
{
    m_row->setHeight(inputHeight());
}

void CommentNewInput::focusGap(bool focused)
{
    m_bottomSpace = focused ? FOCUS_GAP : 0;
    m_inputContainer->setPaddings(0, 0, 0, m_bottomSpace);
}

void CommentNewInput::createChildren()
{
    CommentUploadBar::createChildren();
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(QStringLiteral("justify"));
    setLayout(column);

    topLine()->setStroke(rt::make<tk::SolidColorStroke>(topLineColor(), 1));
    topLine()->setPercentWidth(100);
    topLine()->setXTo(100);

    m_inputContainer->setPercentWidth(100);
    m_inputContainer->setGap(0);
    m_inputContainer->setHorizontalAlign(QStringLiteral("justify"));
    m_row->setHeight(inputHeight());
    m_row->setGap(4);
    m_row->setPaddings(6, 6, 6, 6);
    m_row->setVerticalAlign(QStringLiteral("middle"));
    m_messageInput->setPercentWidth(100);
    m_messageInput->setPercentHeight(100);
    m_send1Btn->setWidth(56);
    m_send1Btn->setHeight(36);
    m_row->addElement(m_messageInput);
    m_row->addElement(m_showBtn);
    m_row->addElement(m_send1Btn);
    m_mediaContainer->setPercentWidth(100);
    m_inputContainer->addElement(m_row);
    m_inputContainer->addElement(m_mediaContainer);

    addElement(topLine());
    addElement(m_inputContainer);
    // This must follow the addElement() calls, since showState() does nothing on a bar without
    // elements. It gives the pane its closed look of height 0 at the start.
    showState();
}

void CommentNewInput::stageChanged(tk::StageRoot* oldStage)
{
    CommentUploadBar::stageChanged(oldStage);
    m_keyboard.listen(true);
}

void CommentNewInput::hideUploadList()
{
    // The state is tested before setState() overwrites it, as the focus needs moving only when the
    // user was typing.
    if (m_state == MESSAGE_INPUT)
        m_keyboard.moveFocusToBar();
    setState(NORMAL);
}

void CommentNewInput::showTap()
{
    if (m_state == MESSAGE_INPUT)
        m_keyboard.moveFocusToBar();
    // The pane ends up open whenever the keyboard closes. If that happens before the deferred
    // call, the state goes to normal and then to the media state; if after it, the closing
    // callback finds another state and does nothing.
    m_keyboard.later([this] { setState(MEDIA_INPUT_STATE); });
}

void CommentNewInput::setState(const QString& state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (m_state == MEDIA_INPUT_STATE) {
        // showState() adds tileList() without a null check when the pane is open, so the grid has
        // to be made first.
        ensureTileList();
        tileList()->setPercentHeight(100);
    }
    setCurrentState(m_state, false);
    showState();
}

void CommentNewInput::showState()
{
    if (numElements() == 0)
        return;
    const bool open = m_state == MEDIA_INPUT_STATE;
    // The index tests keep repeated calls from adding or removing the grid twice. Removing it only
    // detaches it: the base class still holds it, so the selection survives a closed pane and its
    // pictures go out with the next send.
    if (open && m_mediaContainer->getElementIndex(tileList()) < 0)
        m_mediaContainer->addElement(tileList());
    else if (!open && tileList() && m_mediaContainer->getElementIndex(tileList()) >= 0)
        m_mediaContainer->removeElement(tileList());
    m_mediaContainer->setHeight(open ? PANE_HEIGHT : 0);
    m_mediaContainer->setVisible(open);
}

} // namespace qiv::vesk::comment::view
