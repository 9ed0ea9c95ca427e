/*
 * Implements two kinds of settings row: a label with an arrow, and a switch that saves the
 * "notity" flag of the user's person record. Both get a white ground from the SettingItemRenderer
 * constructor and pass their content to build, which adds the separator after it. The switch row
 * does this in its constructor, the plain row when its first data arrives. setItemIndex may run
 * before or after that, so the last-row state is kept in a field that build reads.
 */
#include "qiv/vesk/usercenter/view/SettingItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/CollectionUtils.h"
#include "os/ui/control/ToggleSwitch.h"
#include "os/zarn/person/PersonService.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/usercenter/view/DensityRowHeight.h"
#include "qiv/vesk/usercenter/view/NovitySettingItemRenderer.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/lists/DataGroup.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(SettingItemRenderer, "qiv.vesk.usercenter.view::SettingItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>().property("lastRow", &SettingItemRenderer::lastRow);
}

RT_DEFINE_CLASS(NovitySettingItemRenderer, "qiv.vesk.usercenter.view::NovitySettingItemRenderer", b)
{
    b.base<SettingItemRenderer>().property("ts", &NovitySettingItemRenderer::ts);
}

namespace {

constexpr char16_t ARROW_GLYPH = 0xF105;

std::shared_ptr<tk::HGroup> rowLine()
{
    auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setPercentHeight(100);
    line->setVerticalAlign(QStringLiteral("middle"));
    line->setPaddings(16, 0, 16, 0);
    return line;
}

std::shared_ptr<tk::Label> rowText(const QString& text = {})
{
    auto label = rt::make<tk::Label>();
    label->setText(text);
    label->setStyle(QStringLiteral("fontSize"), 16.0);
    label->setStyle(QStringLiteral("color"), 0x222222);
    return label;
}

// Takes up the free width of the line, which pushes whatever is added after it, the arrow or the
// switch, to the right end.
std::shared_ptr<tk::Group> spacer()
{
    auto made = rt::make<tk::Group>();
    made->setPercentWidth(100);
    return made;
}

} // namespace

SettingItemRenderer::SettingItemRenderer()
{
    setStyleName(rt::Value(STYLE_NAME));
    setPercentWidth(100);
    setPercentHeight(100);
    setMinHeight(densityRowHeight());
    // The ground added below paints the row instead. It is the first child, so the content and the
    // separator are drawn over it.
    setAutoDrawBackground(false);
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    addElement(ground);
}

SettingItemRenderer::~SettingItemRenderer() = default;

// Meant to be called once per row, since each call adds another body and separator. The separator
// comes after the body so that it is drawn on top, and it takes its visibility from m_lastRow in
// case the index was set earlier.
void SettingItemRenderer::build(const std::shared_ptr<tk::UIComponent>& body)
{
    addElement(body);
    m_separator = rt::make<tk::Rect>();
    m_separator->setLeft(16);
    m_separator->setRight(0);
    m_separator->setBottom(0);
    m_separator->setHeight(1);
    m_separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    m_separator->setVisible(!m_lastRow);
    addElement(m_separator);
}

// The last row hides its separator: among 5 rows index 4 equals 5 - 1 and hides it, while index 3
// shows it. The parent is looked up here, so it must be set before the index; without a DataGroup
// as parent the row never counts as last. The result holds until the next call.
void SettingItemRenderer::setItemIndex(int index)
{
    BaseMobileItemRenderer::setItemIndex(index);
    const auto* group = dynamic_cast<const tk::DataGroup*>(parent());
    const int count = group && group->dataProvider() ? group->dataProvider()->length() : 0;
    m_lastRow = group && index == count - 1;
    if (m_separator)
        m_separator->setVisible(!m_lastRow);
}

void SettingItemRenderer::dataChanged()
{
    // A missing separator means that nothing is built yet, so later data only changes the text.
    // Building this in the constructor would give NovitySettingItemRenderer, which derives from
    // this class, a label and arrow besides its switch.
    if (!m_separator) {
        const auto line = rowLine();
        m_rowLabel = rowText();
        line->addElement(m_rowLabel);
        line->addElement(spacer());
        const auto arrow = rowText(QString(QChar(ARROW_GLYPH)));
        arrow->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
        arrow->setStyle(QStringLiteral("color"), 0xAAAAAA);
        line->addElement(arrow);
        build(line);
    }
    const rt::Value row = data();
    const rt::Value label = row.isObject() ? row.get(QStringLiteral("label")) : rt::Value::null();
    // Data without a label sets an empty text, so a row that is used again does not keep the label
    // of its earlier item.
    m_rowLabel->setText(label.isNullish() ? QString() : label.toString());
}

NovitySettingItemRenderer::NovitySettingItemRenderer()
    : m_ts(rt::make<os::ui::control::ToggleSwitch>()), m_service(rt::make<os::zarn::person::PersonService>())
{
    const auto line = rowLine();
    line->addElement(rowText(LABEL));
    line->addElement(spacer());
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    const rt::Value notity = person.isObject() ? person.get(QStringLiteral("notity")) : rt::Value::null();
    // Only a flag of 0 turns the switch off; a missing person or flag counts as on. The state is
    // set before the listener is added, so this first value is not taken for a flip by the user.
    m_ts->setSelected(notity.isNullish() || notity.toString() != u"0");
    m_ts->addEventListener(QStringLiteral("change"), rt::Listener(this, &NovitySettingItemRenderer::switchChanged));
    line->addElement(m_ts);
    build(line);
}

NovitySettingItemRenderer::~NovitySettingItemRenderer() = default;

// Writes the new flag into the person record at once and then asks the service to save it. If the
// save fails, both are put back: from "1", a flip to off writes "0", and a fault restores "1" and
// turns the switch on.
void NovitySettingItemRenderer::switchChanged(const rt::EventPtr&)
{
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    if (!person.isObject())
        return;
    const QString flag = m_ts->selected() ? QStringLiteral("1") : QStringLiteral("0");
    // Must be read before the next line overwrites it, as it is the value a failed save restores.
    const rt::Value before = person.get(QStringLiteral("notity"));
    person.set(QStringLiteral("notity"), rt::Value(flag));
    const auto call = m_service->invoke(SAVE_PERSON_NOTIFY, {person.get(QStringLiteral("id")), rt::Value(flag)});
    if (!call)
        return;
    // A refused save must not look saved: the switch and the record go back.
    const std::weak_ptr<os::ui::control::ToggleSwitch> toggle = m_ts;
    // Success needs no work, because the record already holds the flag. The fault listener keeps
    // the person itself but the switch only weakly, so the record is restored even when the row is
    // gone.
    call->addOperationListener(rt::Listener::function([](const rt::EventPtr&) {}),
                               rt::Listener::function([toggle, person, before, flag](const rt::EventPtr&) {
                                   // If the user flips off and then on before the first save
                                   // fails, the record holds "1" while this call's flag is "0", so
                                   // the old fault changes nothing.
                                   if (person.get(QStringLiteral("notity")).toString() != flag)
                                       return; // a later flip decides
                                   person.set(QStringLiteral("notity"), before);
                                   // Turns the switch to the opposite of the refused flag: a
                                   // refused "0" shows on again, a refused "1" off.
                                   if (const auto held = toggle.lock())
                                       held->setSelected(flag != u"1");
                               }));
}

} // namespace qiv::vesk::usercenter::view
