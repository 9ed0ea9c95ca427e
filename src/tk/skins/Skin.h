#pragma once

#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"

#include <vector>

namespace tk {

class SkinnableComponent;

// The look of a skinnable component: a group with view states whose
// children include the component's parts (found by their ids). Its styles
// are its host's (the host is its style name).
class Skin : public Group {
    RT_OBJECT
public:
    Skin();
    ~Skin() override;

    // The component this skin draws (weak; null while detached).
    SkinnableComponent* hostComponent() const;
    void setHostComponent(SkinnableComponent* host);

    // Parts that are not found by id among the children (non-visual objects,
    // or objects kept while off the display list).
    void registerPart(const QString& name, const rt::ObjectPtr& part);
    virtual rt::ObjectPtr findPart(const QString& name) const;

    // The chrome tint: while on, the skin is drawn through the colour
    // transform that moves the neutral grey 0xCCCCCC to its "chromeColor"
    // style (unset: 0xCCCCCC, no change); the parts named in
    // colorizeExclusions keep their own colours.
    static constexpr std::uint32_t DEFAULT_CHROME_COLOR = 0xCCCCCC;
    bool useChromeColor() const { return m_useChromeColor; }
    void setUseChromeColor(bool on);
    const QStringList& colorizeExclusions() const { return m_colorizeExclusions; }
    void setColorizeExclusions(const QStringList& parts);
    // Rectangle parts (tk::Rect) filled with the "contentBackgroundColor" style
    // (white when unset) at "contentBackgroundAlpha" (opaque when unset).
    const QStringList& contentFills() const { return m_contentFills; }
    void setContentFills(const QStringList& parts);

    // A focus ring takes the skin's shape from a capture of it: between the
    // start and the end of that capture the parts named in focusExclusions
    // are hidden (those that were showing) and shown again afterwards. Each
    // hook answers whether the skin changed, so that the caller redraws it
    // before capturing and after. A start while capturing changes nothing.
    const QStringList& focusExclusions() const { return m_focusExclusions; }
    void setFocusExclusions(const QStringList& parts);
    bool isCapturingFocus() const { return m_capturingFocus; }
    virtual bool beginFocusCapture();
    virtual bool endFocusCapture();

    void stateItemCreated(const DisplayObjectPtr& item) override;
    void stateItemDestroyed(const DisplayObjectPtr& item) override;

protected:
    // Redraws the skin's own surface: a rectangle in the "backgroundColor"
    // style (at "backgroundAlpha", opaque when unset), or nothing when no
    // colour is set.
    void drawBackground(double width, double height);
    // Applies the chrome tint and the content fills, then lays out as a group.
    void updateDisplayList(double width, double height) override;

private:
    rt::WeakRef<SkinnableComponent> m_host;
    QHash<QString, std::weak_ptr<rt::Object>> m_registeredParts;
    bool m_useChromeColor = false;
    bool m_tinting = false;
    QStringList m_colorizeExclusions;
    QStringList m_contentFills;
    QStringList m_focusExclusions;
    std::vector<std::weak_ptr<DisplayObject>> m_hiddenForCapture;
    bool m_capturingFocus = false;
};

using SkinPtr = std::shared_ptr<Skin>;

} // namespace tk
