// Source records of the link.

#include "link_sources.h"

#include "text_case.h"

namespace qv {

bool isTableSource(const std::string& file_type) {
  return same_text_any_case(file_type, "*.dbf") || same_text_any_case(file_type, "*.mdb") ||
         same_text_any_case(file_type, "*.db");
}

// Records are indexed by the data type itself but the screen's tables from zero, so data type 2
// fills LinkSources[2] from TabName[1].
void Record_Link_Source(LinkState& link, int16_t DataType, const LinkSourceScreen& screen) {
  LinkSourceRecord& rec = link.LinkSources[DataType];
  if (same_text_any_case(link.LinkSourceFileType, "*.mdb")) {
    rec.Cond1 = screen.Conditions[0];
    rec.Cond2 = screen.Conditions[1];
    rec.Cond3 = screen.Conditions[2];
    rec.Cond4 = screen.Conditions[3];
  }
  rec.SourcePath = std::string(trim_blanks(screen.LinkedPath));
  rec.FileType = link.LinkSourceFileType;
  // Each data type of a table source has its own table, whereas all data types of a workbook share
  // the one workbook name. For a table source, at() throws if the data type is outside 1 to 4.
  rec.TableName = std::string(trim_blanks(isTableSource(link.LinkSourceFileType)
                                              ? screen.TabName.at(static_cast<size_t>(DataType - 1))
                                              : screen.DBName));
  rec.DataType = DataType;
  link.LinksChanged = kTrue;
}

}  // namespace qv
