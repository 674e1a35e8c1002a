/*
 * Reads and replaces the year list, opening the database on each call and relying on rowid for the
 * order.
 */
#include "year_list.h"

#include "database.h"
#include "number_format.h"

namespace qv {

std::vector<double> Read_Year_List(const std::string& names_db) {
  Database db = Database::open(names_db);
  std::vector<double> years;
  RecordSet r = db.snapshot("SELECT yearnum FROM TblYear ORDER BY rowid");
  for (r.move_first(); !r.eof(); r.move_next()) years.push_back(cell_to_double(r.field("yearnum")));
  return years;
}

void Write_Year_List(const std::string& names_db, const std::vector<float>& years) {
  Database db = Database::open(names_db);
  // If an insert throws, commit is skipped and the deleted years come back.
  Transaction save(db);
  db.execute("DELETE FROM TblYear");
  for (float y : years) db.execute("INSERT INTO TblYear (yearnum) VALUES (?)", {Cell(y)});
  save.commit();
}

}  // namespace qv
