// The link library: the connection class over the module state, the
// checks of the host's arguments, the wizard in library mode and the merge
// into the host's tables.

#include "qvodbc.h"

#include <QApplication>

#include <exception>
#include <string>

#include "link_merge.h"
#include "link_wizard.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qt_prompter.h"

namespace qv {
namespace {

// The module state: one per process, shared by every connection object.
struct QVODBCMod {
  // The texts are copies of the host's arguments, so they do not depend on its pointers after the
  // call.
  std::string DBPath;
  std::string Country = "AUS";
  std::string HelpFile;
  int16_t NumCol = kPeriodCols;
  // First the host's count, then the wizard's, and after a merge the merged count.
  int16_t NumPeriods = 0;
  std::string ComName;
  std::string SubName;
  // Kept between calls: the year and month members read the last run's results from here.
  LinkState Link;
  QVODBCPromptHandler Handler = nullptr;
  void* HandlerUser = nullptr;
};

// Made on first use and kept until the process ends, so a host can set its handler before it
// creates any connection object.
QVODBCMod& module() {
  static QVODBCMod m;
  return m;
}

// The library's prompter: message boxes to the host's handler when it set
// one, everything else as Qt dialogs.
class LibraryPrompter : public QtPrompter {
 public:
  MsgAnswer show(const MessageRequest& r) override {
    const QVODBCMod& m = module();
    if (!m.Handler) return QtPrompter::show(r);
    // The pointers borrow the request's strings and are good only during the handler call; a host
    // that keeps the text must copy it.
    const QVODBCPrompt p{r.title.c_str(), r.text.c_str(), static_cast<int32_t>(r.icon), static_cast<int32_t>(r.buttons),
                         r.help_file.c_str(), r.help_topic};
    // The number is converted as it stands, so the handler has to return one of the MsgAnswer
    // values.
    return static_cast<MsgAnswer>(m.Handler(&p, m.HandlerUser));
  }
};

// "AUS" or "US" from any letter case; "" for any other code.
std::string normalised_country(const char* country) {
  const std::string c = country ? country : "";
  // Setting bit 0x20 turns an ASCII capital into its small letter ('A' 0x41 becomes 0x61),
  // independent of the locale.
  if (c.size() == 3 && (c[0] | 0x20) == 'a' && (c[1] | 0x20) == 'u' && (c[2] | 0x20) == 's') return "AUS";
  if (c.size() == 2 && (c[0] | 0x20) == 'u' && (c[1] | 0x20) == 's') return "US";
  return "";
}

// Spare rows are accepted, but the columns must match exactly: 43 columns for a NumCol of 44 fail.
bool table_fits(const Table* t, int rows, int16_t NumCol) {
  return t && t->rows() >= rows && t->cols() == NumCol;
}

// Holds no data of its own; everything lives in module(), so a name set through one object is read
// through another.
class Conn final : public QVODBCConn {
 public:
  // The wizard fills the shared link state, and the host's tables are touched only by the merge
  // that follows a Start. The host's period count is read but not written back; the new count is
  // fetched through NumPeriods().
  int32_t Link_To_External_Data_Source(Table* PL, Table* BS, Table* Adj, Table* SHEqty, const char* CurrDBPath,
                                       const char* Country, int16_t* NumPeriods, int16_t NumCol,
                                       int16_t* ButtonClicked, const char* HelpFile) override {
    try {
      const std::string country = normalised_country(Country);
      const bool aus = country == "AUS";
      // The order matters: the pointers are tested before *NumPeriods is read. SHEqty is checked
      // for the US layout only, so an AUS host may pass null for it.
      if (country.empty() || !NumPeriods || !ButtonClicked || NumCol < 1 || NumCol > kPeriodCols ||
          *NumPeriods < 0 || *NumPeriods > NumCol || !table_fits(PL, aus ? 96 : 208, NumCol) ||
          !table_fits(BS, aus ? 161 : 196, NumCol) || !table_fits(Adj, aus ? 47 : 50, NumCol) ||
          (!aus && !table_fits(SHEqty, kLinkedSHEqtyRows, NumCol)))
        return QVODBC_BAD_ARGUMENT;
      if (!QApplication::instance()) return QVODBC_NO_APPLICATION;
      QVODBCMod& m = module();
      m.DBPath = CurrDBPath ? CurrDBPath : "";
      m.Country = country;
      m.HelpFile = HelpFile ? HelpFile : "";
      m.NumCol = NumCol;
      // Kept apart because m.NumPeriods is overwritten after the wizard, while the merge still
      // needs the count the host came with.
      const int16_t N = *NumPeriods;
      m.NumPeriods = N;

      LibraryPrompter prompter;
      Prompter* previous = set_prompter(&prompter);
      // Puts the previous prompter back on every way out, exceptions included. Declared after the
      // prompter, it is destroyed first, so the global pointer does not outlive its object.
      struct Restore {
        Prompter* p;
        ~Restore() { set_prompter(p); }
      } restore{previous};

      QuarvelGenFunc lib;
      LinkWizardContext context;
      context.Settings.Country = country;
      context.Settings.NumCol = NumCol;
      context.Settings.HasCostRecords = false;
      context.Settings.WholeNumberValues = true;
      context.Library = true;
      context.CurrDB = m.DBPath;
      context.HelpFileName = m.HelpFile;
      context.NumYrs = N;
      context.CompanyOpen = true;
      context.Lib = &lib;
      // The link state survives from earlier calls, so an old button or period count must be
      // cleared before the wizard runs.
      m.Link.LinkButtonClicked = kLinkButtonNone;
      m.Link.LinkWriteMode = kLinkOverwriteAll;
      m.Link.NumLinkedPeriods = 0;
      {
        // The inner block destroys the wizard before the merge, so its result is read inside. The
        // wizard borrows lib, which is declared earlier and outlives it.
        LinkWizard wizard(m.Link, std::move(context));
        wizard.setWindowState(wizard.windowState() | Qt::WindowMaximized);
        wizard.exec();
        m.NumPeriods = wizard.ResultingPeriods;
      }
      *ButtonClicked = m.Link.LinkButtonClicked;
      // Cancel, or a Start without linked periods, still counts as a successful call; the host
      // tells them apart by the button.
      if (m.Link.LinkButtonClicked != kLinkButtonStart || m.Link.NumLinkedPeriods < 1) return QVODBC_OK;
      Table unused;
      // Built again because the context was moved into the wizard; these values must stay equal to
      // those set there.
      LinkSettings settings;
      settings.Country = country;
      settings.NumCol = NumCol;
      settings.HasCostRecords = false;
      settings.WholeNumberValues = true;
      // Appending three periods to a host with N = 5 makes this 8. For AUS the empty table takes
      // the place of SHEqty, which is then not dereferenced.
      m.NumPeriods = Merge_Linked_Periods(m.Link, {*PL, *BS, *Adj, aus ? unused : *SHEqty}, N, settings, lib, nullptr);
      return QVODBC_OK;
    } catch (...) {
      // Unwinding has already restored the previous prompter, but module values set before the
      // exception remain.
      return QVODBC_FAILED;
    }
  }
  int32_t NumPeriods(int16_t* v) override { return give(v, module().NumPeriods); }
  int32_t LastYear(int16_t* v) override { return give(v, module().Link.LinkLastYear); }
  int32_t LastMonth(int16_t* v) override { return give(v, module().Link.LinkLastMonths); }
  int32_t YearEndMonth(int16_t* v) override { return give(v, module().Link.LinkYearEndMonth); }
  int32_t UpdateDetails(int16_t* v) override { return give(v, module().Link.DetailsUpdated); }
  int32_t GetComName(const char** v) override { return give_text(v, module().ComName); }
  int32_t GetSubName(const char** v) override { return give_text(v, module().SubName); }
  int32_t LetComName(const char* v) override { return let_text(module().ComName, v); }
  int32_t LetSubName(const char* v) override { return let_text(module().SubName, v); }

 private:
  static int32_t give(int16_t* out, int16_t value) {
    if (!out) return QVODBC_BAD_ARGUMENT;
    *out = value;
    return QVODBC_OK;
  }
  // Hands out a pointer into the module's string, which the host must not free.
  static int32_t give_text(const char** out, const std::string& value) {
    if (!out) return QVODBC_BAD_ARGUMENT;
    *out = value.c_str();
    return QVODBC_OK;
  }
  // Null clears the name. The assignment can allocate and throw, so it is caught here.
  static int32_t let_text(std::string& field, const char* value) {
    try {
      field = value ? value : "";
      return QVODBC_OK;
    } catch (...) {
      return QVODBC_FAILED;
    }
  }
};

}  // namespace
}  // namespace qv

extern "C" {

__attribute__((visibility("default"))) int32_t QVODBC_AbiVersion(void) { return QVODBC_ABI_VERSION; }

__attribute__((visibility("default"))) QVODBCConn* QVODBC_CreateConn(void) {
  if (!QApplication::instance()) return nullptr;
  try {
    return new qv::Conn();
  } catch (...) {
    return nullptr;
  }
}

__attribute__((visibility("default"))) void QVODBC_DestroyConn(QVODBCConn* conn) {
  // The interface's destructor is protected, so the object is deleted as its concrete class. A
  // null pointer does nothing.
  delete static_cast<qv::Conn*>(conn);
}

__attribute__((visibility("default"))) void QVODBC_SetPromptHandler(QVODBCPromptHandler handler, void* user) {
  // Applies to existing objects too. The user pointer is kept as given and must stay valid while
  // the handler is set.
  qv::module().Handler = handler;
  qv::module().HandlerUser = user;
}
}
