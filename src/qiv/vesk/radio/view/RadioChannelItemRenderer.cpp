/*
 * Draws one channel row and decides how much of it is seen from its distance to the selected
 * index. The constructor builds all the parts with the content and waves hidden, and dataChanged()
 * fills the two texts. Once created, the row subscribes to its owner, and from then on each index
 * the owner announces passes through showFor(), which sets the two flags that drive visibility.
 */
#include "qiv/vesk/radio/view/RadioChannelItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "qiv/vesk/radio/view/RadioChannelControl.h"
#include "qiv/vesk/radio/view/RadioChannelLinesGroup.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

namespace qiv::vesk::radio::view {

namespace {
std::shared_ptr<tk::BitmapImage> wave(const QString& picture)
{
    auto image = rt::make<tk::BitmapImage>();
    image->setSource(rt::Value(picture));
    image->setWidth(24);
    image->setHeight(32);
    return image;
}

// Gives an empty string for a record that is not an object and for a missing or null field, so the
// labels never show the word for a null value.
QString field(const rt::Value& record, const char* name)
{
    if (!record.isObject())
        return {};
    const rt::Value value = record.get(QString::fromLatin1(name));
    return value.isNullish() ? QString() : value.toString();
}
} // namespace

RadioChannelItemRenderer::RadioChannelItemRenderer()
    : m_channelLabel(rt::make<tk::Label>()),
      m_programLabel(rt::make<tk::Label>()),
      m_leftWave(wave(WAVE_LEFT)),
      m_rightWave(wave(WAVE_RIGHT)),
      m_lines(rt::make<RadioChannelLinesGroup>())
{
    setAutoDrawBackground(false);
    // Wider than the name with its waves, so that a neighbour behind the
    // front row stays clear of its text.
    setMinWidth(MIN_WIDTH);
    setStyle(QStringLiteral("fontSize"), 20.0);
    setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));

    auto name = rt::make<tk::HGroup>();
    name->setGap(6);
    name->setVerticalAlign(QStringLiteral("middle"));
    name->addElement(m_leftWave);
    name->addElement(m_channelLabel);
    name->addElement(m_rightWave);

    auto column = rt::make<tk::VGroup>();
    column->setGap(10);
    column->setHorizontalAlign(QStringLiteral("center"));
    column->setPaddings(0, 10, 0, 10);
    column->addElement(name);
    column->addElement(m_lines);
    column->addElement(m_programLabel);
    // Matches `m_show`, which starts false. setShow() touches the content only when the flag
    // changes, so the two have to agree from the start; the same goes for the waves and
    // `m_showWave`.
    column->setVisible(false);
    m_content = column;
    addElement(column);
    m_leftWave->setVisible(false);
    m_rightWave->setVisible(false);

    addEventListener(QStringLiteral("creationComplete"),
                     rt::Listener(this, &RadioChannelItemRenderer::creationCompleteHandler));
}

RadioChannelItemRenderer::~RadioChannelItemRenderer() = default;

void RadioChannelItemRenderer::setShow(bool show)
{
    if (assign(m_show, show, QStringLiteral("show")))
        m_content->setVisible(show);
}

void RadioChannelItemRenderer::setShowWave(bool show)
{
    if (assign(m_showWave, show, QStringLiteral("showWave"))) {
        m_leftWave->setVisible(show);
        m_rightWave->setVisible(show);
    }
}

// Both texts are written each time, so a row given null data is cleared and does not keep the
// previous channel's names.
void RadioChannelItemRenderer::dataChanged()
{
    m_channelLabel->setText(field(data(), "categoryName"));
    m_programLabel->setText(field(data(), "programName"));
}

void RadioChannelItemRenderer::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // An owner that is no event dispatcher is skipped; the row then keeps the visibility it is
    // given below.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->addEventListener(RadioChannelControl::LAYOUT_INDEX_CHANGED,
                               rt::Listener(this, &RadioChannelItemRenderer::layoutIndexChangedHandler));
    // The control selects index 1 first.
    showFor(1);
}

void RadioChannelItemRenderer::layoutIndexChangedHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    // An event of another type or with a payload that is no number leaves the row as it is.
    if (action && action->data().isNumber())
        showFor(static_cast<int>(action->data().toNumber()));
}

void RadioChannelItemRenderer::showFor(int selectedIndex)
{
    const int index = itemIndex();
    // With index 3 selected, rows 2, 3 and 4 show and only row 3 has waves. With index 0 selected,
    // rows 0 and 1 show, as there is no wrap to the last row.
    setShow(index >= selectedIndex - 1 && index <= selectedIndex + 1);
    setShowWave(index == selectedIndex);
}

} // namespace qiv::vesk::radio::view
