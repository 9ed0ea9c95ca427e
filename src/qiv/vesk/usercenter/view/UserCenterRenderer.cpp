/*
 * Draws one report row: time and text on the left, a picture on the right, and a voice mark that
 * comes and goes with the row's state. The constructor builds the parts once, and dataChanged()
 * refills them from the row's fields `content`, `createTime`, `url` and `voiceVisible`.
 * applyState() then moves the mark in or out of the bubble and shifts the text to make room for
 * it.
 */
#include "qiv/vesk/usercenter/view/UserCenterRenderer.h"

#include "qiv/vesk/components/InformationIcon.h"
#include "rt/core/Class.h"
#include "rt/dates/DateFormatter.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(UserCenterRenderer, "qiv.vesk.usercenter.view::UserCenterRenderer", b)
{
    using C = UserCenterRenderer;
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>()
        .property("lbl", &C::lbl)
        .property("rowState", &C::rowState)
        .property("imageURL", &C::imageURL);
}

namespace {

constexpr char16_t VOICE_GLYPH = 0xF028;

} // namespace

UserCenterRenderer::UserCenterRenderer()
    : m_lbl(rt::make<tk::Label>()),
      m_timeLabel(rt::make<tk::Label>()),
      m_picture(rt::make<components::InformationIcon>()),
      m_shadowGroup(rt::make<tk::Group>()),
      m_voiceMark(rt::make<tk::Group>()),
      m_df(rt::DateFormatter::create(QStringLiteral("YYYY-MM-DD JJ:NN")))
{
    // The row fills the list's width but has a fixed height, and the children sized in percent
    // share what is left inside the paddings.
    setPercentWidth(100);
    setHeight(ROW_HEIGHT);
    setAutoDrawBackground(false);

    const auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setPercentHeight(100);
    line->setGap(10);
    line->setPaddings(12, 8, 12, 8);

    const auto left = rt::make<tk::VGroup>();
    left->setPercentWidth(100);
    left->setPercentHeight(100);
    left->setGap(4);
    m_timeLabel->setStyle(QStringLiteral("fontSize"), 12.0);
    m_timeLabel->setStyle(QStringLiteral("color"), 0x888888);
    left->addElement(m_timeLabel);

    // The bubble: a white card over its shadow, the voice mark in front of the text.
    m_shadowGroup->setPercentWidth(100);
    // Children are added back to front: the shadow at index 0, the white card at 1, the text at 2.
    // applyState() relies on this order when it inserts the voice mark.
    m_shadowGroup->setPercentHeight(100);
    const auto shadow = rt::make<tk::RectangularDropShadow>();
    shadow->setPercentWidth(100);
    shadow->setPercentHeight(100);
    shadow->setDistance(1);
    shadow->setAngle(90);
    shadow->setColor(0x000000);
    shadow->setShadowAlpha(0.2);
    shadow->setBlurX(3);
    shadow->setBlurY(3);
    m_shadowGroup->addElement(shadow);
    const auto card = rt::make<tk::Rect>();
    card->setPercentWidth(100);
    card->setPercentHeight(100);
    card->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    m_shadowGroup->addElement(card);
    // The mark is only prepared here and not yet added to the bubble; whether it has a parent is
    // what applyState() uses to tell if it is showing.
    m_voiceMark->setLeft(6);
    m_voiceMark->setTop(10);
    const auto glyph = rt::make<tk::Label>();
    glyph->setText(QString(QChar(VOICE_GLYPH)));
    glyph->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    glyph->setStyle(QStringLiteral("fontSize"), 16.0);
    glyph->setStyle(QStringLiteral("color"), 0x3399FF);
    m_voiceMark->addElement(glyph);
    m_lbl->setRight(7);
    m_lbl->setBottom(4);
    // Longer text is cut to two lines, as the row's height does not grow with its content.
    m_lbl->setMaxDisplayedLines(2);
    m_lbl->setStyle(QStringLiteral("fontSize"), 15.0);
    m_lbl->setStyle(QStringLiteral("color"), 0x222222);
    m_shadowGroup->addElement(m_lbl);
    left->addElement(m_shadowGroup);
    line->addElement(left);

    m_picture->setWidth(80);
    m_picture->setPercentHeight(100);
    line->addElement(m_picture);
    addElement(line);
    // Places the text for the initial "normal" state, so the label has its insets before the first
    // data arrives.
    applyState();
}

UserCenterRenderer::~UserCenterRenderer() = default;

void UserCenterRenderer::dataChanged()
{
    // A row that is not an object reads as null in each field, which clears the text and hides the
    // picture, so nothing of the previous row stays behind.
    const rt::Value row = data();
    const auto field = [&](const char* name) {
        return row.isObject() ? row.get(QString::fromLatin1(name)) : rt::Value::null();
    };
    const rt::Value content = field("content");
    m_lbl->setText(content.isNullish() ? QString() : content.toString());
    const rt::Value created = field("createTime");
    // Accepts a Date as it is and parses a string; a value of another type gives the formatter a
    // null date.
    const rt::DatePtr date = created.as<rt::Date>() ? created.as<rt::Date>()
                             : created.isString()   ? rt::DateFormatter::parseDateString(created.stringValue())
                                                    : nullptr;
    m_timeLabel->setText(m_df->format(date));
    const rt::Value url = field("url");
    m_imageURL = url.isNullish() ? QString() : url.toString();
    // Without a URL the picture also leaves the layout, so the text column can take over its 80
    // units of width. The path is reset to null so that the old image is dropped.
    m_picture->setVisible(!m_imageURL.isEmpty());
    m_picture->setIncludeInLayout(!m_imageURL.isEmpty());
    m_picture->setFilePath(m_imageURL.isEmpty() ? rt::Value::null() : rt::Value(m_imageURL));
    // The state must be set before applyState(), which reads it.
    m_rowState = field("voiceVisible").toBoolean() ? VOICE_STATE : NORMAL_STATE;
    applyState();
}

void UserCenterRenderer::applyState()
{
    const bool voice = m_rowState == VOICE_STATE;
    // Testing the parent makes repeated calls harmless: a second call in the same state neither
    // adds the mark twice nor removes one that is not there.
    const bool holdsMark = m_voiceMark->parent() != nullptr;
    // Index 2 is where the text sits in the normal state, so inserting the mark there pushes the
    // text to index 3. Removing it brings the text back to 2.
    if (voice && !holdsMark)
        m_shadowGroup->addElementAt(m_voiceMark, 2); // right after the shadow and its card
    else if (!voice && holdsMark)
        m_shadowGroup->removeElement(m_voiceMark);
    // With the mark 6 from the left, a left inset of 27 starts the text 21 units after the mark's
    // left edge; without it the text uses the plain inset of 7.
    m_lbl->setTop(voice ? 12 : 7);
    m_lbl->setLeft(voice ? 27 : 7);
}

} // namespace qiv::vesk::usercenter::view
