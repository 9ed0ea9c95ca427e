/*
 * Makes the widgets that input bars of one look share, and arranges them. The constructor creates
 * and names the parts, layOut() puts them into the bar as a column, and showPane() then swaps the
 * content of the holder under the row. The bar sets the texts of the mode and arrow glyphs, which
 * start empty; only the plus glyph is fixed here.
 */
#include "os/ui/collaboration/chat/view/InputBarParts.h"

#include "os/ui/control/LinkButton.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::chat::view {

namespace {

// Gives an empty label in the icon font; the caller sets one of the glyph characters as its text,
// and can change the picture later by setting another.
std::shared_ptr<tk::Label> glyph(double size)
{
    auto label = rt::make<tk::Label>();
    label->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    label->setStyle(QStringLiteral("fontSize"), size);
    label->setStyle(QStringLiteral("color"), 0x666666);
    return label;
}

std::shared_ptr<control::LinkButton> iconButton(const std::shared_ptr<tk::Label>& icon)
{
    auto button = rt::make<control::LinkButton>();
    button->setWidth(36);
    button->setHeight(36);
    button->setStyle(QStringLiteral("icon"), rt::toValue(icon));
    return button;
}

// A transparent surface, so that the whole area answers a tap.
std::shared_ptr<tk::Rect> hitArea()
{
    auto rect = rt::make<tk::Rect>();
    rect->setPercentWidth(100);
    rect->setPercentHeight(100);
    rect->setFill(rt::make<tk::SolidColor>(0xFFFFFF, 0));
    return rect;
}

} // namespace

// Members are initialised in the order the header declares them, so inputModeGlyph must stay
// declared before inputModeBtn, which takes it as its icon.
InputBarParts::InputBarParts()
    : row(rt::make<tk::HGroup>()),
      inputModeGlyph(glyph(22)),
      inputModeBtn(iconButton(inputModeGlyph)),
      textArea(rt::make<tk::Group>()),
      frame(rt::make<tk::Rect>()),
      textinputMarker(rt::make<tk::Group>()),
      arrowArea(rt::make<tk::Group>()),
      arrowGlyph(glyph(16)),
      mediaContainer(rt::make<tk::Group>())
{
    inputModeBtn->setId(QStringLiteral("inputModeBtn"));
    // No member keeps this label, as its text does not change; the button's `icon` style refers to
    // it.
    const auto plus = glyph(22);
    plus->setText(QString(QChar(PLUS_GLYPH)));
    showBtn = iconButton(plus);
    showBtn->setId(QStringLiteral("showBtn"));
    textinputMarker->setId(QStringLiteral("textinputMarker"));
    arrowArea->setId(QStringLiteral("arrowArea"));
    mediaContainer->setId(QStringLiteral("mediaContainer"));
}

// Meant to run once per bar: each call makes new hit areas and adds them to the marker and the
// arrow group.
void InputBarParts::layOut(tk::Group& bar, const std::shared_ptr<tk::Line>& topLine, std::uint32_t topLineColor,
                           double inputHeight, const tk::IVisualElementPtr& sendBtn)
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    // Stretches the line, the row and the pane holder to the bar's full width.
    column->setHorizontalAlign(QStringLiteral("justify"));
    bar.setLayout(column);

    topLine->setStroke(rt::make<tk::SolidColorStroke>(topLineColor, 1));
    topLine->setPercentWidth(100);
    topLine->setXTo(100);

    row->setHeight(inputHeight);
    row->setGap(4);
    row->setPaddings(6, 0, 6, 0);
    row->setVerticalAlign(QStringLiteral("middle"));

    // The other parts of the row set up here have fixed sizes, such as 36 for the buttons and 24
    // for the arrow, so the text area takes the width left over.
    textArea->setPercentWidth(100);
    textArea->setHeight(36);
    frame->setPercentWidth(100);
    frame->setPercentHeight(100);
    frame->setRadiusX(4);
    frame->setRadiusY(4);
    frame->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    frame->setStroke(rt::make<tk::SolidColorStroke>(0xCCCCCC, 1));
    textArea->addElement(frame);
    textinputMarker->setPercentWidth(100);
    textinputMarker->setPercentHeight(100);
    // The marker is only prepared here. It is not added to textArea, so layOut alone does not put
    // it over the field.
    textinputMarker->addElement(hitArea());

    arrowArea->setWidth(24);
    arrowArea->setHeight(36);
    // Goes in before the glyph, so the glyph is drawn above it and the full 24 by 36 area answers
    // a tap.
    arrowArea->addElement(hitArea());
    arrowGlyph->setHorizontalCenter(0);
    arrowGlyph->setVerticalCenter(0);
    arrowArea->addElement(arrowGlyph);

    // The order of these calls is the order on screen, from left to right.
    row->addElement(inputModeBtn);
    row->addElement(textArea);
    row->addElement(showBtn);
    row->addElement(arrowArea);
    row->addElement(sendBtn);

    mediaContainer->setPercentWidth(100);

    bar.addElement(topLine);
    bar.addElement(row);
    bar.addElement(mediaContainer);
}

void InputBarParts::showPane(const tk::IVisualElementPtr& pane, std::initializer_list<tk::IVisualElementPtr> panes)
{
    // Null entries, the wanted pane itself and parts not in the holder are skipped, so a caller
    // can pass its full set of panes each time, including ones it has not made yet.
    for (const tk::IVisualElementPtr& part : panes)
        if (part && part != pane && mediaContainer->getElementIndex(part) >= 0)
            mediaContainer->removeElement(part);
    // A pane that is already showing stays attached and is not added twice.
    if (pane && mediaContainer->getElementIndex(pane) < 0)
        mediaContainer->addElement(pane);
    // With a pane the holder is 240 high; with null it drops to 0 and is hidden, so the row is all
    // that is left under the top line.
    mediaContainer->setHeight(pane ? PANE_HEIGHT : 0);
    mediaContainer->setVisible(pane != nullptr);
}

} // namespace os::ui::collaboration::chat::view
