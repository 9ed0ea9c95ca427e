/*
 * Gives the two user centre services their runtime class entries, with Service as the base; their
 * constructors are inline in the headers.
 */
#include "qiv/vesk/usercenter/service/HomeClientService.h"
#include "qiv/vesk/usercenter/service/SmsClientService.h"
#include "rt/core/Class.h"

namespace qiv::vesk::usercenter::service {

RT_DEFINE_CLASS(HomeClientService, "qiv.vesk.usercenter.service::HomeClientService", b)
{
    b.base<os::ui::rpc::Service>();
}

RT_DEFINE_CLASS(SmsClientService, "qiv.vesk.usercenter.service::SmsClientService", b)
{
    b.base<os::ui::rpc::Service>();
}

} // namespace qiv::vesk::usercenter::service
