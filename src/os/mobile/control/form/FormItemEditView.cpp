/*
 * A full-size view that edits one form item, which it receives as its data. Once the view is
 * complete it picks a single input to suit the item's choices or type and puts it into the input
 * container. The send button leads to ok(), which reads that input by its class, stores the value
 * in the item, closes the view and then raises the change event. The back button only closes, so
 * the item keeps its old value.
 */
#include "os/mobile/control/form/FormItemEditView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/DateUtils.h"
#include "os/mobile/control/form/FormItemVO.h"
#include "os/mobile/control/form/SpinnerListInput.h"
#include "os/ui/Surface.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/controls/DateSpinner.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::mobile::control::form {

using kernel::event::ActionEvent;
using kernel::util::DateUtils;

RT_DEFINE_CLASS(FormItemEditView, "os.mobile.control.form::FormItemEditView", b)
{
    b.base<ui::mvc::view::View>()
        .property("footContentHeight", &FormItemEditView::footContentHeight, &FormItemEditView::setFootContentHeight)
        .property("btn", &FormItemEditView::btn)
        .property("labelDisplay", &FormItemEditView::labelDisplay)
        .property("inputContainer", &FormItemEditView::inputContainer);
}

namespace {
constexpr char16_t BACK_GLYPH = 0xF053;
constexpr char16_t SEND_GLYPH = 0xF1D8;
// Light on the action bar's dark ground.
constexpr std::uint32_t GLYPH_COLOR = 0xFFFFFF;

// The icon is a character of the icon font, passed as a plain object with its text, font, size and
// colour.
std::shared_ptr<ui::control::LinkButton> glyphButton(char16_t glyph)
{
    auto button = rt::make<ui::control::LinkButton>();
    button->setStyle(QStringLiteral("icon"), rt::Value(rt::PlainObject::create({{"text", QString(QChar(glyph))},
                                                                                {"fontFamily", tk::Fonts::ICON_FAMILY},
                                                                                {"fontSize", 22},
                                                                                {"color", GLYPH_COLOR}})));
    return button;
}

std::shared_ptr<tk::HorizontalLayout> horizontal()
{
    auto layout = rt::make<tk::HorizontalLayout>();
    layout->setVerticalAlign(QStringLiteral("middle"));
    return layout;
}

// The date an item holds: a date as it is, a text as parseDate reads it.
rt::DatePtr dateOf(const rt::Value& value)
{
    // An invalid date is treated like no date, and so is a value that is neither date nor text.
    // The caller then leaves the spinner's own date alone.
    if (const auto date = value.as<rt::Date>())
        return date->isValid() ? date : nullptr;
    if (value.isString())
        return DateUtils::parseDate(value.stringValue());
    return nullptr;
}
} // namespace

FormItemEditView::FormItemEditView()
{
    setStyleName(rt::Value(STYLE_NAME));
    setPercentWidth(100);
    setPercentHeight(100);
    setLayout(rt::make<tk::VerticalLayout>());
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &FormItemEditView::creationCompleteHandler));
}

FormItemEditView::~FormItemEditView() = default;

void FormItemEditView::setFootContentHeight(double height)
{
    // May run before the children exist. The height is then only stored, and createChildren()
    // applies it to the foot.
    ui::util::Changes::propertyChange(*this, m_footContentHeight, height, QStringLiteral("footContentHeight"));
    if (m_foot)
        m_foot->setHeight(m_footContentHeight);
}

std::shared_ptr<FormItemVO> FormItemEditView::item() const
{
    // Null when the data is missing or of another type, which is why each user of item() checks it
    // first.
    return data().as<FormItemVO>();
}

tk::IVisualElementPtr FormItemEditView::input() const
{
    // The container holds at most the one input made by buildInput(), so its first element is the
    // editor. Null before the children are created and for an item whose type gets no input.
    return m_inputContainer && m_inputContainer->numElements() > 0 ? m_inputContainer->getElementAt(0) : nullptr;
}

void FormItemEditView::createChildren()
{
    // The buttons and the title are made and handed over before the base creates its children; the
    // input container and the foot are added after that, in this order from top to bottom.
    m_btn = glyphButton(BACK_GLYPH);
    m_btn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FormItemEditView::backHandler));
    m_okButton = glyphButton(SEND_GLYPH);
    m_okButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FormItemEditView::okHandler));
    m_titleGroup = rt::make<tk::Group>();
    m_titleGroup->setLayout(horizontal());
    m_titleGroup->setPercentWidth(100);
    m_labelDisplay = rt::make<tk::Label>();
    m_labelDisplay->setStyle(QStringLiteral("fontSize"), 18);
    m_labelDisplay->setStyle(QStringLiteral("color"), GLYPH_COLOR);
    m_labelDisplay->setStyle(QStringLiteral("lineBreak"), QStringLiteral("explicit"));
    m_labelDisplay->setMaxDisplayedLines(1);
    // The data may be set already at this point. If not, creationCompleteHandler() fills in the
    // label later.
    if (const auto edited = item())
        m_labelDisplay->setText(edited->label());
    m_titleGroup->addElement(m_labelDisplay);
    setNavigationContent({m_btn});
    setNavigationLayout(horizontal());
    setActionContent({m_okButton});
    setActionLayout(horizontal());
    setTitleContent({m_titleGroup});
    setTitleLayout(horizontal());
    ui::mvc::view::View::createChildren();
    m_inputContainer = rt::make<tk::Group>();
    m_inputContainer->setPercentWidth(100);
    m_inputContainer->setPercentHeight(100);
    addElement(m_inputContainer);
    m_foot = rt::make<tk::Group>();
    // An empty strip below the input, as high as footContentHeight says.
    m_foot->setPercentWidth(100);
    m_foot->setHeight(m_footContentHeight);
    addElement(m_foot);
}

double FormItemEditView::screenWidth() const
{
    // The view's own width stands in while there is no stage or the stage has no width yet. The
    // inputs derive their sizes from this figure.
    if (const tk::StageRoot* root = stage(); root && root->stageWidth() > 0)
        return root->stageWidth();
    return width();
}

void FormItemEditView::creationCompleteHandler(const rt::EventPtr& event)
{
    // Completion events of other targets must not build a second input.
    if (event->target().get() != this)
        return;
    // Done before the item is looked at, so the foot gets its height even when there is nothing to
    // edit.
    setFootContentHeight(ui::util::DpiUtil::getFootContentHeight());
    const auto edited = item();
    if (!edited)
        return;
    setTitle(edited->label());
    if (m_labelDisplay)
        m_labelDisplay->setText(edited->label());
    buildInput(*edited);
}

void FormItemEditView::buildInput(FormItemVO& item)
{
    // The choices may come as an array, which is what Form builds, or as a list. If there are any
    // they win over the type, so a "date" row with choices gets the wheel.
    const auto choices = item.selection().as<rt::Array>();
    const auto list = item.selection().as<rt::IList>();
    if ((choices && choices->length() > 0) || (list && list->length() > 0)) {
        createDropdowInput(item);
        return;
    }
    // Letter case does not matter here. A type outside these four adds no input, and ok() then
    // just closes the view.
    const QString type = item.type().toLower();
    if (type == u"number" || type == u"text" || type == u"string")
        createTextInput(item, type);
    else if (type == u"date")
        createDateSnipper(item);
}

void FormItemEditView::createDropdowInput(FormItemVO& item)
{
    auto wheel = rt::make<SpinnerListInput>();
    wheel->setData(item.selection());
    wheel->setSelectedValue(item.value());
    const double screen = screenWidth();
    wheel->setWidth(screen - WHEEL_MARGIN);
    // Half the screen width: on a screen 400 wide the wheel is 200 high.
    wheel->setHeight(screen / 2);
    wheel->setHorizontalCenter(rt::Value(0));
    wheel->setVerticalCenter(rt::Value(0));
    m_inputContainer->addElement(wheel);
}

void FormItemEditView::createTextInput(FormItemVO& item, const QString& type)
{
    // A null or undefined value starts as an empty field, not as the word for it.
    const QString text = item.value().isNullish() ? QString() : item.value().toString();
    tk::UIComponentPtr input;
    // A password is never shown: its item gets the masked single-line input, whatever its type.
    if (type == u"text" && !item.displayPassword()) {
        auto area = rt::make<tk::TextArea>();
        area->setStyleName(rt::Value(TEXT_AREA_STYLE_NAME));
        // A third of the screen width, so 120 on a screen 360 wide.
        area->setHeight(screenWidth() / 3);
        area->setText(text);
        area->setPrompt(item.prompt());
        input = area;
    } else {
        auto field = rt::make<tk::TextInput>();
        if (type == u"number") {
            field->setSoftKeyboardType(QStringLiteral("number"));
            // Only digits can be typed, so neither a sign nor a decimal point.
            field->setRestrict(QStringLiteral("0-9"));
            bool ok = false;
            // The limit comes as text: " 8 " allows eight characters, while "", "abc", "0" and
            // "-1" set no limit. It is read for number rows only.
            const int limit = item.maxChar().trimmed().toInt(&ok);
            if (ok && limit > 0)
                field->setMaxChars(limit);
        }
        field->setDisplayAsPassword(item.displayPassword());
        field->setText(text);
        field->setPrompt(item.prompt());
        input = field;
    }
    input->setPercentWidth(100);
    m_inputContainer->addElement(input);
    const std::weak_ptr<tk::UIComponent> focused = input;
    // Focus is set in a later call, once the new input has been added. The weak reference lets the
    // input go in the meantime, and without a stage nothing is focused.
    callLater([this, focused] {
        if (const auto target = focused.lock())
            if (tk::StageRoot* root = stage())
                root->setFocus(target);
    });
}

void FormItemEditView::createDateSnipper(FormItemVO& item)
{
    auto spinner = rt::make<tk::DateSpinner>();
    spinner->setLocale(DATE_LOCALE);
    // Without a readable date the spinner keeps the date it starts with, and ok() stores that one
    // if the user changes nothing.
    if (const auto date = dateOf(item.value()))
        spinner->setSelectedDate(date);
    // The four constraints stretch the spinner over the container, DATE_TOP below its upper edge.
    spinner->setTop(rt::Value(DATE_TOP));
    spinner->setLeft(rt::Value(0));
    spinner->setRight(rt::Value(0));
    spinner->setBottom(rt::Value(0));
    spinner->setStyle(QStringLiteral("backgroundColor"), 0xFFFFFF);
    spinner->setStyle(QStringLiteral("borderVisible"), false);
    m_inputContainer->addElement(spinner);
}

void FormItemEditView::ok()
{
    const auto edited = item();
    const tk::IVisualElementPtr entered = input();
    // With no item or no input there is nothing to store, so the view closes without raising a
    // change.
    if (!edited || !entered) {
        ui::Surface::viewManager()->close(toValue());
        return;
    }
    // The class of the input decides what is stored. Both text inputs give text, so a number row
    // holds "42" and not 42. The date spinner gives a date object, even if the item held its date
    // as text before.
    if (const auto field = std::dynamic_pointer_cast<tk::TextInput>(entered))
        edited->setValue(rt::Value(field->text()));
    else if (const auto area = std::dynamic_pointer_cast<tk::TextArea>(entered))
        edited->setValue(rt::Value(area->text()));
    else if (const auto spinner = std::dynamic_pointer_cast<tk::DateSpinner>(entered))
        edited->setValue(rt::toValue(spinner->selectedDate()));
    else if (const auto wheel = std::dynamic_pointer_cast<SpinnerListInput>(entered))
        edited->setValue(rt::Value(wheel->selectedText()));
    // Closing may drop the last outside reference to this view, and dispatchEvent() below still
    // needs it.
    const auto keepAlive = self<FormItemEditView>();
    ui::Surface::viewManager()->close(toValue());
    // Raised last, so that listeners find the new value in the item and the view already told to
    // close.
    dispatchEvent(rt::makeEvent<ActionEvent>(FORM_DATA_CHANGE, rt::Value(edited)));
}

void FormItemEditView::back()
{
    ui::Surface::viewManager()->close(toValue());
}

void FormItemEditView::okHandler(const rt::EventPtr& /*event*/)
{
    ok();
}

void FormItemEditView::backHandler(const rt::EventPtr& /*event*/)
{
    back();
}

} // namespace os::mobile::control::form
