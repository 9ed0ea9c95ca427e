/*
 * Sends the programme's comment request and routes its answer into the inherited comment handling,
 * both from C++ and through a method published by name.
 */
#include "qiv/vesk/live/LiveCommentController.h"

#include "os/ui/rpc/IOperation.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace qiv::vesk::live {

RT_DEFINE_CLASS(LiveCommentController, "qiv.vesk.live::LiveCommentController", b)
{
    b.base<os::zarn::comment::CommentListController>().method(
        "getProgramComments", [](LiveCommentController& c, const rt::ValueList& a) {
            // A call by name may pass fewer than four arguments; the missing ones become empty
            // values instead of reading past the list.
            const auto at = [&a](std::size_t i) { return i < a.size() ? a.at(i) : rt::Value(); };
            c.getProgramComments(at(0), at(1), at(2).toInt(), at(3).toInt());
            return rt::Value();
        });
}

LiveCommentController::LiveCommentController(const rt::Value& view) : CommentListController(view) {}

void LiveCommentController::getProgramComments(const rt::Value& filter, const rt::Value& options, int offset, int size)
{
    if (!service()) {
        rt::Log::getLogger(QStringLiteral("LiveCommentController"))
            .warn(QStringLiteral("no comment service was injected: '{0}' is not sent"), GET_PROGRAM_COMMENTS);
        return;
    }
    const auto operation = service()->invoke(GET_PROGRAM_COMMENTS, {filter, options, offset, size});
    if (!operation)
        return;
    // Result and fault share one inherited handler, so that handler has to tell them apart. The
    // cast picks the base class that declares it.
    const rt::Listener answered(static_cast<CommentListController*>(this), &CommentListController::getCommentsResult);
    operation->addOperationListener(answered, answered);
}

} // namespace qiv::vesk::live
