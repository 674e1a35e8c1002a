/*
 * Turns the engine's audit table into captions and cell texts for the grid, one column per period,
 * and shows them with a button that opens the frmAccumCF dialog. Audit_Values passes one running
 * row through the section methods; each copies its block of table rows and moves the row on to the
 * next block. The calls must therefore follow the order of the blocks in the table, which differs
 * between AUS and the other layout, and a changed length or gap moves each later block of that
 * period.
 */
#include "audit_trail_report.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <vector>

#include "accumcf_view.h"
#include "command_boundary.h"
#include "country_code.h"
#include "report_cells.h"

namespace qv {

namespace {

// Passed as a gap, this makes section leave the caller's row where it was, so -1 cannot serve as a
// real gap.
constexpr int kRowUnchanged = -1;
// The first row of the sections of the first period (base-period retained
// income, AUS; equity, US) and of the later ones.
constexpr int16_t kAusBaseStart = 114, kUsBaseStart = 222, kLaterStart = 11;

}  // namespace

int Audit_Grid_Rows(const AppState& state) { return state.engine.NumAuditRows + 1; }

CaptionFill Audit_Captions(const AppState& state) {
  CaptionFill fill{"Year (Last Actual Year)", "No. Months", {}};
  const TextTable& labels = state.engine.Audit_Labels;
  // Labels 1 to 6 go one row lower, into rows 2 to 7; from row 10 on, label and row numbers are
  // equal.
  for (int k = 1; k <= 6; ++k) fill.rows.push_back({k + 1, labels(k), false});
  const std::string& sales = labels(8);
  // The first character of label 8 is dropped. substr(1) throws on an empty string, hence the
  // test.
  fill.rows.push_back({9, sales.empty() ? std::string() : sales.substr(1), true});
  for (int r = 10; r <= state.engine.NumAuditRows; ++r) Add_Caption(fill, r, labels(r));
  return fill;
}

AuditTrailFill::AuditTrailFill(const AppState& state) : state_(state), aus_(is_aus_exact(state.company.CurrCountry)) {}

// Reads rows CurrRow to CurrRow + n, both included, so n is one less than the number of rows. A
// text goes to the row it was read from, and an empty one adds no cell.
void AuditTrailFill::section(int n, int gap, int16_t& CurrRow, int16_t Period) {
  const Table& trail = state_.engine.AuditArr;
  for (int r = CurrRow; r <= CurrRow + n; ++r) {
    std::string text = Report_Amount_Text(trail(r, Period));
    if (!text.empty()) cells_.push_back({r, Period, std::move(text)});
  }
  // The gap counts from the last row read: from row 11 with n 10 and gap 3, rows 11 to 21 are read
  // and the next section starts at 24.
  if (gap != kRowUnchanged) CurrRow = static_cast<int16_t>(CurrRow + n + gap);
}

void AuditTrailFill::section(int aus_n, int aus_gap, int us_n, int us_gap, int16_t& CurrRow, int16_t Period) {
  if (aus_)
    section(aus_n, aus_gap, CurrRow, Period);
  else
    section(us_n, us_gap, CurrRow, Period);
}

// Here and below, the first pair is n and gap for AUS, the second pair those for the other layout.
void AuditTrailFill::Display_OthInc(int16_t& r, int16_t p) { section(10, 3, 12, 3, r, p); }
void AuditTrailFill::Display_COGS(int16_t& r, int16_t p) { section(12, 3, 17, 3, r, p); }
void AuditTrailFill::Display_Costs(int16_t& r, int16_t p) { section(45, 3, 130, 4, r, p); }
void AuditTrailFill::Display_Int_Paid(int16_t& r, int16_t p) { section(7, 3, 22, 3, r, p); }
// AUS: past the base period's retained-income rows to the fixed assets.
void AuditTrailFill::Display_Ext_Items(int16_t& r, int16_t p) { section(14, 59, 14, 3, r, p); }
// For AUS the base period must reach the fixed assets at the same row as the later periods do
// through Display_Ext_Items: 114 + 52 + 4 = 170 and 97 + 14 + 59 = 170.
void AuditTrailFill::Display_Ret_Inc(int16_t& r, int16_t p) { section(52, 4, 78, 3, r, p); }
void AuditTrailFill::Display_PPE(int16_t& r, int16_t p) { section(42, 3, 41, 3, r, p); }
void AuditTrailFill::Display_CA_Adj(int16_t& r, int16_t p) { section(35, 3, 83, 4, r, p); }
void AuditTrailFill::Display_NCA_Adj(int16_t& r, int16_t p) { section(41, 4, 52, 3, r, p); }
void AuditTrailFill::Display_CL_Adj(int16_t& r, int16_t p) { section(15, 4, 49, 3, r, p); }
void AuditTrailFill::Display_NCL_Adj(int16_t& r, int16_t p) { section(17, 4, 31, 3, r, p); }
void AuditTrailFill::Display_IndRes_Adj(int16_t& r, int16_t p) { section(10, 4, 2, 4, r, p); }
void AuditTrailFill::Display_ConsIP_Adj(int16_t& r, int16_t p) { section(3, 4, 3, 4, r, p); }
void AuditTrailFill::Display_TransPrice_Adj(int16_t& r, int16_t p) { section(16, kRowUnchanged, 16, kRowUnchanged, r, p); }
void AuditTrailFill::Display_PoolInt_Adj(int16_t& r, int16_t p) { section(38, 3, 38, 3, r, p); }
// Later periods: past the base period's retained earnings (US) to the
// adjustments.
void AuditTrailFill::Display_SHEqty(int16_t& r, int16_t p) {
  // Both gaps lead to row 317 in the US layout. Base period: equity 222 to 233, retained income
  // 236 to 314, then 317. Later periods: 233 + 84 = 317.
  const int gap = p == 1 ? 3 : 84;
  section(11, gap, 11, gap, r, p);
}

void AuditTrailFill::Display_Oth_Adj(int16_t& r, int16_t p) {
  Display_CA_Adj(r, p);
  Display_NCA_Adj(r, p);
  Display_CL_Adj(r, p);
  Display_NCL_Adj(r, p);
  Display_IndRes_Adj(r, p);
  Display_ConsIP_Adj(r, p);
  // Stays last, because it leaves r at its own first row and a section after it would read the
  // same rows again.
  Display_TransPrice_Adj(r, p);
}

ValueFill Audit_Values(const AppState& state) {
  ValueFill fill{Period_Headings(state), {}};
  const Table& trail = state.engine.AuditArr;
  const bool aus = is_aus_exact(state.company.CurrCountry);
  AuditTrailFill sections(state);
  std::vector<CellWrite>& cells = sections.cells();
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    // Trail row k goes to grid row k + 1, in step with the captions. The first period gets no
    // cells in these rows.
    if (p >= 2) {
      // The value-based sales build-up.
      for (int k = 1; k <= 6; ++k) cells.push_back({k + 1, p, Report_Untested_Text(trail(k, p))});
      cells.push_back({9, p, Report_Untested_Text(trail(8, p))});
    }
    int16_t row = p == 1 ? (aus ? kAusBaseStart : kUsBaseStart) : kLaterStart;
    if (aus) {
      if (p == 1) {
        sections.Display_Ret_Inc(row, p);
      } else {
        sections.Display_OthInc(row, p);
        sections.Display_COGS(row, p);
        sections.Display_Costs(row, p);
        sections.Display_Int_Paid(row, p);
        sections.Display_Ext_Items(row, p);
      }
      sections.Display_PPE(row, p);
      sections.Display_Oth_Adj(row, p);
    } else {
      if (p == 1) {
        sections.Display_SHEqty(row, p);
        sections.Display_Ret_Inc(row, p);
      } else {
        // From row 11 these sections start at 11, 31, 165, 180 and 205, which brings the equity to
        // 222, the same row as kUsBaseStart.
        sections.Display_COGS(row, p);
        sections.Display_Costs(row, p);
        sections.Display_OthInc(row, p);
        sections.Display_Int_Paid(row, p);
        sections.Display_Ext_Items(row, p);
        sections.Display_SHEqty(row, p);
      }
      sections.Display_PoolInt_Adj(row, p);
      sections.Display_CA_Adj(row, p);
      sections.Display_NCA_Adj(row, p);
      sections.Display_PPE(row, p);
      sections.Display_CL_Adj(row, p);
      sections.Display_NCL_Adj(row, p);
      sections.Display_IndRes_Adj(row, p);
    }
  }
  fill.cells = std::move(cells);
  return fill;
}

frmAuditTrail::frmAuditTrail(AppState& state, QWidget* parent)
    : ReportScreen(state, "Audit Trail", parent), accum_cf_(new QPushButton("&Accum. C/Forwrd VBA", this)) {
  state.company.CurrScreenType = ScreenCode::AuditTrail;
  accum_cf_->setObjectName("cmdAccumCF");
  accum_cf_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 4, 6, 4);
  buttons->addWidget(accum_cf_);
  buttons->addStretch(1);
  // The cast is unchecked: it relies on ReportScreen having installed a box layout before this
  // body runs.
  static_cast<QBoxLayout*>(layout())->addLayout(buttons);
  connect(accum_cf_, &QPushButton::clicked, this, [this] { cmdAccumCF_Click(); });
  Size_Grid(Audit_Grid_Rows(state));
}

void frmAuditTrail::Display_AuditTrail_Details() { Show_Report(Audit_Captions(state_), Audit_Values(state_)); }

void frmAuditTrail::Display_Row_Headings() { Show_Captions(Audit_Captions(state_)); }

void frmAuditTrail::SSResizer1_ResizeComplete() {
  // The grid is laid out first, then captions and values are built again from the current state.
  Lay_Out_Grid(Audit_Grid_Rows(state_), state_.engine.NumAuditRows);
  Display_AuditTrail_Details();
}

void frmAuditTrail::keyPressEvent(QKeyEvent* event) {
  // Qt gives the main Return key and the keypad Enter different codes. click() does nothing while
  // the button is disabled, yet the key is still consumed.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accum_cf_->click();
    return;
  }
  ReportScreen::keyPressEvent(event);
}

void frmAuditTrail::cmdAccumCF_Click() {
  Run_At_Command_Boundary([this] {
    // The dialog lives on the stack, and exec returns once it is closed; its destructor then
    // detaches it from this parent, so Qt does not delete it a second time.
    frmAccumCF dialog(state_, this);
    dialog.exec();
  });
}

}  // namespace qv
