#pragma once

#include "rt/core/Value.h"

#include <memory>
#include <vector>

namespace tk {

class DisplayObject;
class DisplayObjectContainer;
class UIComponent;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using UIComponentPtr = std::shared_ptr<UIComponent>;

// Shows components over the rest of the screen. A pop-up becomes a direct
// child of its parent's stage, above everything there (later pop-ups above
// earlier ones), with the parent as its owner and its pop-up flag set. A
// modal pop-up gets a layer of its own right beneath it that covers the
// stage and takes every pointer event aimed at what lies below; it is
// tinted with the "modalTransparencyColor" style at the opacity of the
// "modalTransparency" style (both looked up from the layer, so the "global"
// declaration gives them) and follows the stage's size.
//
// A parent that is on no stage holds the pop-up in its topmost ancestor.
class PopUpManager {
public:
    static PopUpManager& getInstance();

    // Shows `popUp`; a pop-up already shown is brought to the front instead.
    // moduleFactory (when given) becomes the pop-up's module factory.
    void addPopUp(const UIComponentPtr& popUp, const DisplayObjectPtr& parent, bool modal = false,
                  const rt::Value& moduleFactory = {});
    // Makes a component of a class (what ComponentFactory takes) and shows it.
    UIComponentPtr createPopUp(const DisplayObjectPtr& parent, const rt::Value& componentClass, bool modal = false,
                               const rt::Value& moduleFactory = {});
    // Centres the pop-up over its owner (over the stage without one), after
    // validating it so that its size is known.
    void centerPopUp(const UIComponentPtr& popUp);
    // Takes the pop-up and its modal layer away; nothing for a component that is not shown.
    void removePopUp(const UIComponentPtr& popUp);
    void bringToFront(const UIComponentPtr& popUp);

    bool isShown(const UIComponent* popUp) const;
    // The pop-ups shown, bottom first.
    std::vector<UIComponentPtr> popUps() const;
    // The topmost pop-up on the same layer as `popUp` is `popUp` itself.
    bool isTopPopUp(const UIComponent* popUp) const;
    // The modal layer beneath a modal pop-up (null otherwise).
    DisplayObjectPtr modalLayerOf(const UIComponent* popUp) const;

    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

private:
    PopUpManager();
    ~PopUpManager();

    struct Entry;
    Entry* find(const UIComponent* popUp) const;
    void forget(const UIComponent* popUp);
    // Forgets a pop-up and takes its modal layer away (the pop-up itself stays where it is).
    void dropEntry(const UIComponent* popUp);
    void prune();
    // Pop-ups whose look depends on being on top are told to look again.
    void stackChanged();

    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace tk
