#pragma once

#include "qiv/vesk/selfmedia/view/SelfMediaInformationContent.h"

namespace qiv::vesk::selfmedia::view {

// The body of a related-posts row: the channel body without its
// related-posts button, inside an inner margin of 5; its row decides what a
// tap on the tags opens.
class RelatedContent : public SelfMediaInformationContent {
    RT_OBJECT
public:
    RelatedContent();
    ~RelatedContent() override;
};

} // namespace qiv::vesk::selfmedia::view
