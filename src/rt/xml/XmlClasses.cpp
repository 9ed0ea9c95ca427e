/*
 * Registers the script-visible classes for XML nodes and node lists.
 */
#include "rt/xml/XmlClasses.h"

#include "rt/core/Class.h"
#include "rt/xml/Xml.h"

namespace rt {

void registerXmlClasses()
{
    registerClasses<Xml, XmlList>();
}

} // namespace rt
