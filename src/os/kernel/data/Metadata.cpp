/*
 * Registers a dynamic record type whose marshal and unmarshal do nothing, so its element is
 * neither filled nor read.
 */
#include "os/kernel/data/Metadata.h"

#include "rt/core/Class.h"

namespace os::kernel::data {

RT_DEFINE_CLASS(Metadata, "os.kernel.data::Metadata", b)
{
    b.base<Data>().implements<IMetadata>().dynamic();
}

QString Metadata::classType() const
{
    return META;
}

void Metadata::marshal(const rt::XmlPtr&) {}

void Metadata::unmarshal(const rt::XmlPtr&) {}

} // namespace os::kernel::data
