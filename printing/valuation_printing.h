#pragma once
// What the main window's print command reaches of the valuation screen
// (frmValHist, screen code 15): the screen prints the data sections chosen on
// its Print tab. The screen derives from it.

namespace qv {

class ValuationPrinting {
 public:
  virtual ~ValuationPrinting() = default;
  // The chosen sections of the valuation report, page after page, as one
  // print job; printer failures are answered in message boxes.
  virtual void Print_Valuation_Data() = 0;
};

}  // namespace qv
