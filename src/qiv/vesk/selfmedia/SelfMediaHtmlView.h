#pragma once

#include "os/ui/mvc/view/View.h"

namespace qiv::vesk::selfmedia {

// The chat channel's post page, opened with data whose `id` is the post's id.
// `userCollection` is set when the post is reopened from the user's own
// records: the page then writes no further collect record.
class SelfMediaHtmlView : public os::ui::mvc::view::View {
    RT_OBJECT
public:
    bool userCollection() const { return m_userCollection; }
    void setUserCollection(bool collected) { m_userCollection = collected; }

private:
    bool m_userCollection = false;
};

} // namespace qiv::vesk::selfmedia
