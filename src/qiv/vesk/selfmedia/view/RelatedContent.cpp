/*
 * Picks the base constructor marked Related, then sets the margin; the class adds no handlers or
 * state of its own.
 */
#include "qiv/vesk/selfmedia/view/RelatedContent.h"

#include "rt/core/Class.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(RelatedContent, "qiv.vesk.selfmedia.view::RelatedContent", b)
{
    b.base<SelfMediaInformationContent>();
}

RelatedContent::RelatedContent() : SelfMediaInformationContent(Related{})
{
    setPaddings(5, 5, 5, 5);
}

RelatedContent::~RelatedContent() = default;

} // namespace qiv::vesk::selfmedia::view
