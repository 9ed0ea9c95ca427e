#pragma once

#include "tk/lists/ItemRenderer.h"

#include <cstdint>

namespace tk {
class BitmapImage;
class Rect;
class VGroup;
} // namespace tk

namespace os::ui::control {

// One tile of a TileList: the item's icon `img` (the property the owning
// list's iconField names) in a vertical group over the tile's colour
// `bgColor`, white at first. An item whose `context` has a
// `backgroundColor` gives the colour: a number as it is, a text read as a
// decimal or "0x" hexadecimal number, any other text black; an item without
// one keeps the colour the tile had. States "normal" and "down"; while
// pressed the rectangle `downBg` lies over the content. A tap dispatches
// "itemClick" with the item on the owning list.
class TileListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static constexpr std::uint32_t DOWN_COLOR = 0x000000;
    static constexpr double DOWN_ALPHA = 0.25;

    TileListItemRenderer();
    ~TileListItemRenderer() override;

    void setData(const rt::Value& data) override;

    std::uint32_t bgColor() const { return m_bgColor; }
    const rt::Value& iconField() const { return m_iconField; }
    const QString& labelField() const { return m_labelField; }
    const std::shared_ptr<tk::BitmapImage>& img() const { return m_img; }
    const std::shared_ptr<tk::Rect>& downBg() const { return m_downBg; }

    // The colour a `backgroundColor` value gives.
    static std::uint32_t colorOf(const rt::Value& value);

protected:
    void createChildren() override;
    void dataChanged() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void clickHandler(const rt::EventPtr& event);

    rt::Value m_iconField;
    QString m_labelField;
    std::uint32_t m_bgColor = 0xFFFFFF;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::VGroup> m_content;
    std::shared_ptr<tk::BitmapImage> m_img;
    std::shared_ptr<tk::Rect> m_downBg;
};

} // namespace os::ui::control
