#pragma once
// The depreciation history view frmHist, read-only and modal over its
// opener: the straight-line entries still being amortised after the periods
// they arose in were rolled out (newest first) and the diminishing-value
// pool, of one capitalised item (modes 1 to 3: research and development,
// other project and capital, further expenditure) or of one asset (mode 4,
// with a statutory and a value-based column set). It writes nothing.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

#include "app_state.h"
#include "engine_state.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qv {

class frmHist : public QDialog {
  Q_OBJECT
 public:
  // CurrDatType 1 to 4; CurrAsset 1 to 5 (mode 4 only); asset_name the text
  // of the asset dialog's name box, which mode 4 shows in its caption.
  frmHist(AppState& state, int16_t CurrDatType, int16_t CurrAsset = 1, const QString& asset_name = {},
          QWidget* parent = nullptr);

  // Row 0 holds the headings.
  QTableWidget* MSFlexGrid1() const { return grid_; }
  QLabel* lblOriginalVal() const { return values_[0]; }
  QLabel* lblWriteOff() const { return values_[1]; }
  QLabel* lblWrittenDown() const { return values_[2]; }
  QLabel* lblVBAWO() const { return values_[3]; }
  QLabel* lblVBAWD() const { return values_[4]; }
  // Label2, Label3, Label4, Label7, Label8: the captions over the value labels.
  QLabel* caption_label(int index) const { return captions_[static_cast<size_t>(index)]; }
  QPushButton* cmdClose() const { return close_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Initialisation();
  void ResizeCells();
  void Display_Hist_Col_Headings();
  // The entries of a history of TOS entries, the value-based columns and
  // boxes too when `vba`.
  void Display_History(const HistoryArray& history, int16_t TOS, bool vba);
  void Display_Capital_Hist_Details();
  void Display_WOAsset_Hist_Details(int16_t asset);
  void fill();

  AppState& state_;
  int16_t type_;
  int16_t asset_;
  QString asset_name_;
  QTableWidget* grid_;
  std::array<QLabel*, 5> captions_{};
  std::array<QLabel*, 5> values_{};
  QPushButton* close_;
};

}  // namespace qv
