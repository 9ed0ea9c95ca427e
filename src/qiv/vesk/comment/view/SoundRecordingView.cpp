/*
 * Rearranges the chat recorder's controls into a centred column and decides where its clips are
 * stored. The inherited recorder does the recording and gets the target through copyTargetOf,
 * which joins the current path and the clip's name in copyTarget.
 */
#include "qiv/vesk/comment/view/SoundRecordingView.h"

#include "os/ui/control/LinkButton.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/text/Label.h"

namespace qiv::vesk::comment::view {

RT_DEFINE_CLASS(SoundRecordingView, "qiv.vesk.comment.view::SoundRecordingView", b)
{
    b.base<os::ui::collaboration::chat::view::SoundRecordingView>();
}

SoundRecordingView::SoundRecordingView() : m_controls(rt::make<tk::VGroup>())
{
    setPath(QString());
    setPercentWidth(100);
    setPercentHeight(100);
}

SoundRecordingView::~SoundRecordingView() = default;

QString SoundRecordingView::copyTarget(const QString& folder, const QString& name)
{
    // Drops the leading slash: "/app/dom/user" with folder "/voice" and name "a" gives
    // "app/dom/user/voice/a".
    return (os::ui::control::file::controller::FileManager::getUserDirectory() + folder + u'/' + name).mid(1);
}

void SoundRecordingView::createChildren()
{
    // The base call makes the label and button, which must leave their first parent before the
    // column takes them.
    os::ui::collaboration::chat::view::SoundRecordingView::createChildren();
    removeElement(stateLabel());
    removeElement(recordBtn());
    m_controls->setHorizontalCenter(0);
    m_controls->setVerticalCenter(0);
    m_controls->setHorizontalAlign(QStringLiteral("center"));
    m_controls->setGap(10);
    m_controls->addElement(stateLabel());
    m_controls->addElement(recordBtn());
    addElement(m_controls);
}

} // namespace qiv::vesk::comment::view
