#pragma once

#include "os/ui/mvc/view/View.h"

namespace tk {
class Group;
class Label;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace os::mobile::control::form {

class FormItemVO;

// The screen on which the user edits one item of a Form; its data is the
// item (a FormItemVO). When its creation completes it builds one input in
// `inputContainer`: a wheel over the item's selection entries when there
// are any (SpinnerListInput, as wide as the screen less 80, half as high as
// the screen is wide, centred); otherwise by the item's type, without case:
// "number" a single-line input of digits (number keyboard, at most
// `maxChar` characters when that is set), "text" a text area a third of the
// screen's width high, "string" a single-line input, "date" a date spinner
// in locale "zh_CN"; any other type no input. A text input starts with the
// item's value and prompt and takes the focus one update later.
//
// An item with `displayPassword` never shows its characters: every input
// of it is a masked single-line input ("text" included). The wheel starts
// on the entry equal to the item's value, the date spinner on the item's
// date (a date, or a text DateUtils.parseDate reads), else on today.
//
// OK writes the input's value into the item (a text; the spinner's date;
// the wheel's selected text), closes the screen and raises
// "formDataChange" (an ActionEvent with the item). Without an input OK only
// closes. Back closes and changes nothing. The title shows the item's label.
class FormItemEditView : public ui::mvc::view::View {
    RT_OBJECT
public:
    static inline const QString FORM_DATA_CHANGE = QStringLiteral("formDataChange");
    static inline const QString STYLE_NAME = QStringLiteral("formViewStyle");
    static inline const QString TEXT_AREA_STYLE_NAME = QStringLiteral("formTextArea");
    static inline const QString DATE_LOCALE = QStringLiteral("zh_CN");
    static constexpr double DEFAULT_FOOT_CONTENT_HEIGHT = 48;
    static constexpr double WHEEL_MARGIN = 80;
    static constexpr double DATE_TOP = 20;

    FormItemEditView();
    ~FormItemEditView() override;

    double footContentHeight() const { return m_footContentHeight; }
    // Announced as "propertyChange".
    void setFootContentHeight(double height);

    std::shared_ptr<FormItemVO> item() const;
    const std::shared_ptr<ui::control::LinkButton>& btn() const { return m_btn; }
    const std::shared_ptr<ui::control::LinkButton>& okButton() const { return m_okButton; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const std::shared_ptr<tk::Group>& inputContainer() const { return m_inputContainer; }
    // The input built, or null.
    tk::IVisualElementPtr input() const;

    // The OK button's and the back button's actions.
    void ok();
    void back();

protected:
    void createChildren() override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void okHandler(const rt::EventPtr& event);
    void backHandler(const rt::EventPtr& event);
    void buildInput(FormItemVO& item);
    void createDropdowInput(FormItemVO& item);
    void createTextInput(FormItemVO& item, const QString& type);
    void createDateSnipper(FormItemVO& item);
    double screenWidth() const;

    double m_footContentHeight = DEFAULT_FOOT_CONTENT_HEIGHT;
    std::shared_ptr<ui::control::LinkButton> m_btn;
    std::shared_ptr<ui::control::LinkButton> m_okButton;
    std::shared_ptr<tk::Group> m_titleGroup;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::Group> m_inputContainer;
    std::shared_ptr<tk::Group> m_foot;
};

} // namespace os::mobile::control::form
