#include "qiv/vesk/rivudezo/RivudezoClasses.h"

#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::rivudezo {

void registerRivudezoClasses()
{
    rt::registerClasses<RivudezoInformationDetailView>();
}

} // namespace qiv::vesk::rivudezo
