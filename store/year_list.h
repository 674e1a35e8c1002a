#pragma once
// The list of last years that the New Company dialog offers: TblYear of the
// names database (DBNamesFileName), in table order.

#include <string>
#include <vector>

namespace qv {

// The years of TblYear in table order. Database errors reach the caller.
std::vector<double> Read_Year_List(const std::string& names_db);

// TblYear holds exactly `years`, in that order, written in one transaction.
// A database error reaches the caller with the table as it was.
void Write_Year_List(const std::string& names_db, const std::vector<float>& years);

}  // namespace qv
