/*
 * Configures the content column for scene topics. The constructor chooses the row renderer, list
 * model, fetch action, service and detail page, and the inherited ContentView works with them. The
 * list model is static, so views made one after another share the same rows.
 */
#include "qiv/vesk/scene/SceneMediaView.h"

#include "os/ui/rpc/Service.h"
#include "os/zarn/content/ContentListModel.h"
#include "qiv/vesk/scene/GetVeskLocaleAction.h"
#include "qiv/vesk/scene/SceneMediaDetailView.h"
#include "qiv/vesk/topic/TopicItemRenderer.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::scene {

RT_DEFINE_CLASS(SceneMediaView, "qiv.vesk.scene::SceneMediaView", b)
{
    b.base<core::view::ContentView>();
}

SceneMediaView::SceneMediaView()
{
    setLabel(LABEL);
    setTitle(LABEL);
    setDestructionPolicy(QStringLiteral("never"));
    setShowCategoryIcon(false);
    setLiveVisible(true);
    setAuditType(QStringLiteral("column"));
    setLayout(rt::make<tk::VerticalLayout>());
    setItemRenderer(topic::TopicItemRenderer::staticClass().value());
    setContentListModel(sceneModel());
    setFetchAction(rt::make<GetVeskLocaleAction>());
    setService(rt::make<os::ui::rpc::Service>(GetVeskLocaleAction::DESTINATION));
    setDetailView(SceneMediaDetailView::staticClass().value());
}

SceneMediaView::~SceneMediaView() = default;

os::zarn::content::IContentListModelPtr SceneMediaView::sceneModel()
{
    static os::zarn::content::IContentListModelPtr model;
    if (!model) {
        model = rt::make<os::zarn::content::ContentListModel>();
        // Registered inside the branch, so each model built adds one hook. Once the hook has
        // cleared the pointer, the next call builds a fresh model.
        rt::Singletons::onCreated([] { model.reset(); });
    }
    return model;
}

void SceneMediaView::setFetchContext()
{
    // Two separate objects are created, so filling one as a filter would leave the other empty.
    ContentView::setFetchContext(
        rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})));
}

} // namespace qiv::vesk::scene
