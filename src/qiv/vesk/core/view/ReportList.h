#pragma once

#include "tk/lists/List.h"

namespace qiv::vesk::core::view {

// A list of listener reports, newest on top, one ReportItemRenderer a row,
// laid out vertically. The row factory is made once, when the list
// initialises, and gives every row the list's `localURI` (the folder below
// the user directory where rows keep copies of report pictures; empty for
// none): set it before the list initialises.
class ReportList : public tk::List {
    RT_OBJECT
public:
    ReportList();
    ~ReportList() override;

    const QString& localURI() const { return m_localURI; }
    void setLocalURI(const QString& uri);

    void initialize() override;

private:
    QString m_localURI;
};

using ReportListPtr = std::shared_ptr<ReportList>;

} // namespace qiv::vesk::core::view
