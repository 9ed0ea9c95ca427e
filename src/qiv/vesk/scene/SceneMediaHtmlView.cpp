/*
 * Sets up an HTML detail page through the options it hands to DetailHtmlView, then overrides the
 * hooks where this page differs. Collect and comment replies are passed on to the loaded page by
 * callPage, while sharing takes its picture from a native image. Both outcomes of the comment list
 * end in one handler that clears the busy state.
 */
#include "qiv/vesk/scene/SceneMediaHtmlView.h"

#include "os/ui/rpc/Service.h"
#include "os/zarn/comment/CommentListController.h"
#include "rt/core/Class.h"
#include "tk/controls/Image.h"
#include "tk/graphics/BitmapData.h"

namespace qiv::vesk::scene {

RT_DEFINE_CLASS(SceneMediaHtmlView, "qiv.vesk.scene::SceneMediaHtmlView", b)
{
    b.base<core::view::DetailHtmlView>().property("bigImg", &SceneMediaHtmlView::bigImg);
}

SceneMediaHtmlView::SceneMediaHtmlView()
    : DetailHtmlView({.readType = QStringLiteral("2"),
                      .readName = QStringLiteral("热话题"),
                      .collectIconField = QStringLiteral("resIcon"),
                      .shareImageField = QStringLiteral("resTheme"),
                      .sharePage = QStringLiteral("/essence/sceneShare.html?id="),
                      .commentPath = QStringLiteral("/report"),
                      .commentContentType = QStringLiteral("topic"),
                      .collectTime = false,
                      .raisesCommentNum = false}),
      m_bigImg(rt::make<tk::Image>())
{
    setService(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION));
    // One listener serves result and fault alike, so the busy state ends however the comment
    // request turns out.
    const rt::Listener answered(this, &SceneMediaHtmlView::commentsAnsweredHandler);
    commentListController()->addEventListener(os::zarn::comment::CommentListController::GET_COMMENTS_RESULT, answered);
    commentListController()->addEventListener(os::zarn::comment::CommentListController::GET_COMMENTS_FAULT, answered);
}

void SceneMediaHtmlView::setAudit(const rt::Value& /*type*/)
{
    auditItem(QStringLiteral("闻现场"));
}

rt::Value SceneMediaHtmlView::shareBitmap() const
{
    const QImage picture = m_bigImg->bitmapData();
    // An image without pixels gives null, not a BitmapData around an empty picture.
    return picture.isNull() ? rt::Value::null() : rt::toValue(rt::make<tk::BitmapData>(picture));
}

void SceneMediaHtmlView::fontChosen(const QString& id)
{
    // The base applies the choice between hiding and showing, so a return added between these
    // calls would leave the web view hidden.
    showWebView(false);
    DetailHtmlView::fontChosen(id);
    showWebView(true);
}

void SceneMediaHtmlView::collectAnswered(const rt::Value& /*reply*/)
{
    callPage(COLLECT_HANDLER);
}

void SceneMediaHtmlView::commentSaved()
{
    callPage(COMMENT_SUCCESS);
}

void SceneMediaHtmlView::commentsAnsweredHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
}

} // namespace qiv::vesk::scene
