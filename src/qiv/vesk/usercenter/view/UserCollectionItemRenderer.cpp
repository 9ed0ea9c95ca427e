/*
 * Lays out one row for a read or collected record and lets a press on a collected one lead to its
 * removal. The constructor builds the fixed layout once; after that dataChanged refills the icon
 * and the labels whenever the row is given a record. A press travels from the PressController to
 * pressHandler, which may ask for confirmation, and the dialog's answer comes back to
 * confirmHandler. The row removes nothing itself: it raises an event on its owner and leaves the
 * work to whoever listens there.
 */
#include "qiv/vesk/usercenter/view/UserCollectionItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/window/Alert.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/components/PressController.h"
#include "qiv/vesk/usercenter/view/DensityRowHeight.h"
#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/events/CloseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(UserCollectionItemRenderer, "qiv.vesk.usercenter.view::UserCollectionItemRenderer", b)
{
    using C = UserCollectionItemRenderer;
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>()
        .property("bigImgae", &C::bigImgae)
        .property("lblFloor", &C::lblFloor);
}

// The layout is made without a record, so texts, picture and press target stay unset until
// dataChanged runs.
UserCollectionItemRenderer::UserCollectionItemRenderer()
    : m_bigImgae(rt::make<components::InformationIcon>()),
      m_titleLabel(rt::make<tk::Label>()),
      m_nameLabel(rt::make<tk::Label>()),
      m_lblFloor(rt::make<tk::Label>()),
      m_press(rt::make<components::PressController>()),
      m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN")))
{
    setPercentWidth(100);
    setPercentHeight(100);
    setMinHeight(densityRowHeight());
    const auto stack = rt::make<tk::VGroup>();
    stack->setPercentWidth(100);
    stack->setPercentHeight(100);
    // With no gap the one pixel separator sits directly under the content line, and the line takes
    // the rest of the height.
    stack->setGap(0);
    const auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setPercentHeight(100);
    line->setGap(10);
    line->setVerticalAlign(QStringLiteral("middle"));
    line->setPaddings(12, 8, 12, 8);
    m_bigImgae->setWidth(72);
    m_bigImgae->setHeight(54);
    line->addElement(m_bigImgae);
    const auto labels = rt::make<tk::VGroup>();
    // Full width gives the labels what the 72 wide icon and the gap of 10 leave over, so a long
    // title wraps within the row and stops at two lines.
    labels->setPercentWidth(100);
    labels->setGap(4);
    m_titleLabel->setPercentWidth(100);
    m_titleLabel->setMaxDisplayedLines(2);
    m_titleLabel->setStyle(QStringLiteral("fontSize"), 15.0);
    m_titleLabel->setStyle(QStringLiteral("color"), 0x222222);
    labels->addElement(m_titleLabel);
    const auto under = rt::make<tk::HGroup>();
    under->setPercentWidth(100);
    for (const auto& small : {m_nameLabel, m_lblFloor}) {
        small->setStyle(QStringLiteral("fontSize"), 12.0);
        small->setStyle(QStringLiteral("color"), 0x888888);
        under->addElement(small);
    }
    labels->addElement(under);
    line->addElement(labels);
    stack->addElement(line);
    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    stack->addElement(separator);
    addElement(stack);

    m_press->addEventListener(components::PressController::PRESS_EVENT,
                              rt::Listener(this, &UserCollectionItemRenderer::pressHandler));
}

UserCollectionItemRenderer::~UserCollectionItemRenderer() = default;

// Runs again for each record the row is given, so every label and the icon are set each time, also
// when the field is empty; otherwise the texts of the former record would stay visible.
void UserCollectionItemRenderer::dataChanged()
{
    // The detector needs the row as a shared object, which it is only once built.
    if (m_press->target().isNullish())
        m_press->setTarget(toValue());
    const rt::Value record = data();
    // Reads one field as text. A record that is no object, or a field that is null, gives an empty
    // string, so a row without data is drawn blank.
    const auto text = [&](const char* name) {
        const rt::Value value = record.isObject() ? record.get(QString::fromLatin1(name)) : rt::Value::null();
        return value.isNullish() ? QString() : value.toString();
    };
    // An empty icon name is turned into null, so the icon is told there is no picture rather than
    // given an empty path.
    m_bigImgae->setFilePath(text("icon").isEmpty() ? rt::Value::null() : rt::Value(text("icon")));
    m_titleLabel->setText(text("readtitle"));
    m_nameLabel->setText(text("readName"));
    const rt::Value time = record.isObject() ? record.get(QStringLiteral("operationTime")) : rt::Value::null();
    // The time may come as a date object or as a string to be parsed. Any other value, null
    // included, becomes a null date and goes to the formatter as such.
    const rt::DatePtr date = time.as<rt::Date>() ? time.as<rt::Date>()
                             : time.isString()   ? rt::DateFormatter::parseDateString(time.stringValue())
                                                 : nullptr;
    m_lblFloor->setText(m_df->format(date));
}

void UserCollectionItemRenderer::pressHandler(const rt::EventPtr& event)
{
    // The controller reports through one event, told apart by the `type` in its data; only PRESS
    // goes on.
    const auto pressed = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    if (!pressed || pressed->data().get(QStringLiteral("type")).toString() != components::PressController::PRESS)
        return;
    // The record's `operation` decides whether the row can be removed: "4" goes on to the
    // question, while a history row with "5" ends here.
    const rt::Value record = data();
    if (!record.isObject() || record.get(QStringLiteral("operation")).toString() != COLLECTED)
        return;
    os::ui::window::Alert::show(CONFIRM_REMOVAL, QString(), os::ui::window::Alert::OK | os::ui::window::Alert::NO,
                                nullptr, rt::Listener(this, &UserCollectionItemRenderer::confirmHandler));
}

void UserCollectionItemRenderer::confirmHandler(const rt::EventPtr& event)
{
    // NO, or any close detail other than OK, ends here with the record untouched.
    const auto closed = std::dynamic_pointer_cast<tk::CloseEvent>(event);
    if (!closed || closed->detail != os::ui::window::Alert::OK)
        return;
    // The event goes out on the owner, not on the row, so one listener on the list serves all its
    // rows. An owner that cannot dispatch events drops the request silently.
    if (auto* list = dynamic_cast<rt::IEventDispatcher*>(owner()))
        list->dispatchEvent(rt::make<os::kernel::event::ActionEvent>(REMOVE_COLLECTION, data()));
}

} // namespace qiv::vesk::usercenter::view
