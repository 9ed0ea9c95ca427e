#pragma once

#include "tk/containers/Group.h"

namespace tk {
class RichTextField;
}

namespace os::ui::control {

// Rich text that arrives with its markup escaped as character entities (a
// scene's content, the about text): `text` is stored decoded
// (HtmlUtil::decodeXML) and shown as HTML in a word-wrapping rich-text
// field, leading 10, first-line indent 10, white space condensed. The
// view's height follows the height of the laid-out text; it neither clips
// nor scrolls.
//
// Writing `text`: the same value again does nothing; a non-empty text is
// decoded, "" and null are stored as written; then the commit pass shows
// it and takes the height, and "propertyChange" (the old stored text, the
// value written) goes to listeners. Null leaves the content shown before
// and only measures the height again; "" clears it.
//
// The field's width is the view's; when a layout pass changes it, the
// height is taken again at the new width (the first text is measured at the
// width the view is given, not at none).
//
// The text is a server's: the field fetches no resource and follows no link.
class HtmlTextView : public tk::Group {
    RT_OBJECT
public:
    static constexpr double LEADING = 10;
    static constexpr double TEXT_INDENT = 10;

    HtmlTextView();
    ~HtmlTextView() override;

    // A text, or null.
    const rt::Value& text() const { return m_text; }
    void setText(const rt::Value& text);

    const std::shared_ptr<tk::RichTextField>& contentDisplay() const { return m_contentDisplay; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void takeHeight();

    rt::Value m_text;
    bool m_textChanged = false;
    bool m_heightStale = false;
    std::shared_ptr<tk::RichTextField> m_contentDisplay;
};

} // namespace os::ui::control
