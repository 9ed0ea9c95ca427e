/*
 * Registers the class records of the style client interface and the style declaration.
 */
#include "tk/styles/StylesClasses.h"

#include "rt/core/Class.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/IStyleClient.h"

namespace tk {

void registerStylesClasses()
{
    rt::registerClasses<IStyleClient, CSSStyleDeclaration>();
}

} // namespace tk
