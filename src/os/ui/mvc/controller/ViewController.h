#pragma once

#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/IViewController.h"

namespace os::ui::mvc::controller {

// The controller of a screen (a `View`).
//
// - A screen whose metamodel names a classifier opens its uri into itself
//   through the view manager at every validation of an invalid view (so a
//   screen of classifier "http" shows the page of its uri); without a
//   classifier the uri is plain data. A "uriChange" of the metamodel only
//   invalidates the view: it is neither relayed nor handed to the hook.
// - Layer and cover entries (`layerUri`, `coverUri`: a navigation entry,
//   whose action opens its view into the group, or a uri text or description
//   opened with openView) are opened into the view's "layerGroup" and
//   "coverGroup" parts: layer entries before the screen's own content, cover
//   entries after it, at the first commit pass and after each invalidation.
//   Setting a different value marks the entries invalid without asking for
//   a pass.
// - A new mode becomes the state of the view's skin at once.
// - The view's "viewActivate" calls viewActivate() and is dispatched again
//   by the controller.
//
// Opening every invalid validation anew replaces the screen's content with a
// freshly made view: the cost of a rebuild per invalidation, which keeps a
// screen in step with its uri.
class ViewController : public Controller, public virtual IViewController {
    RT_OBJECT
public:
    static inline const QString VIEW_ACTIVATE = QStringLiteral("viewActivate");

    explicit ViewController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ViewController() override;

    // A new ViewModel.
    rt::Value createModel() override;

    rt::Value layerUri() const override { return m_layerUri; }
    void setLayerUri(const rt::Value& uri) override;
    rt::Value coverUri() const override { return m_coverUri; }
    void setCoverUri(const rt::Value& uri) override;
    void invalidateLayerView() override;
    void validateLayerView() override;
    void invalidateCoverView() override;
    void validateCoverView() override;
    virtual void updateLayerView();
    virtual void updateCoverView();

    // The metamodel's classifier ("" without one).
    QString classifier() const;
    // Without a classifier nothing; a text uri opens a description of the
    // classifier, the uri and the controller's data, context and editable
    // flag; any other uri is opened as it is. The view manager's answer.
    virtual rt::Value openView(const rt::Value& uri, const rt::Value& target);

    // Empty: for subclasses.
    virtual void viewActivate(const rt::EventPtr& event);

    void validateProperties() override;
    // Layer views, the view, cover views.
    void updateProperties(const rt::Value& argument = rt::Value()) override;
    // openView(uri, view).
    void updateView(const rt::Value& argument = rt::Value()) override;

protected:
    void viewChangeHandler(const rt::EventPtr& event) override;
    void modeChangeHandler(const rt::EventPtr& event) override;
    void uriChangeHandler(const rt::EventPtr& event) override;

private:
    // Opens each entry of `uri` (one or an array) into the view's part.
    void openEntries(const rt::Value& uri, const QString& part);
    void viewActivateHandler(const rt::EventPtr& event);

    rt::Value m_layerUri = rt::Value::null();
    rt::Value m_coverUri = rt::Value::null();
    bool m_layerViewsInvalid = true;
    bool m_coverViewsInvalid = true;
};

using ViewControllerPtr = std::shared_ptr<ViewController>;

} // namespace os::ui::mvc::controller
