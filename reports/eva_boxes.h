#pragma once
// What the two economic-value-added screens share: their result boxes as
// texts (the next box is worked from what a box shows, read back with its
// grouping removed), the capital base and the message of the "Opening"
// entry. No widgets.

#include <array>
#include <string>

namespace qv {

enum class CapitalBase { None, Opening, Average, Closing };

// Result boxes Text1(1) to Text1(N) as they show.
template <int N>
struct ResultBoxes {
  std::array<std::string, N + 1> text{};  // [0] unused

  // The number a box shows: its text with the grouping removed; 0 when it
  // is blank or not a number.
  double value(int box) const;
  void set(int box, const std::string& t) { text.at(static_cast<size_t>(box)) = t; }
  const std::string& get(int box) const { return text.at(static_cast<size_t>(box)); }
  void clear() { text.fill(std::string()); }
};

double Box_Value(const std::string& text);

template <int N>
double ResultBoxes<N>::value(int box) const {
  return Box_Value(get(box));
}

// The raw text a box is filled with before it is formatted.
std::string Raw_Box_Text(double v);

// "Edit Check" information box with `text`.
void Show_Opening_Period_Message(const std::string& text);

// The period and capital-base choices of both screens over their boxes:
// entry k of the period list stands for period k + 1; choosing the
// "Opening" entry (0) shows the screen's message and empties the boxes.
template <int N>
class EvaChoices {
 public:
  void Period_Click(int k);
  void Base_Click(CapitalBase base);

  const ResultBoxes<N>& boxes() const { return boxes_; }
  int entry() const { return entry_; }
  CapitalBase base() const { return base_; }

 protected:
  explicit EvaChoices(const char* opening_message) : opening_message_(opening_message) {}
  virtual ~EvaChoices() = default;

  // The P&L side of period p shown; false when its figures cannot be read.
  virtual bool show_pl(int p) = 0;
  // The capital side of capital period q.
  virtual void show_capital(int q) = 0;
  // The average base's capital side of period p.
  virtual void show_average_capital(int p) = 0;
  // The opening base chosen with the P&L side left as shown: false when
  // period p's figures cannot be read and the boxes stay as they are.
  virtual bool figures_readable(int /*p*/) const { return true; }

  ResultBoxes<N> boxes_;

 private:
  bool opening_chosen();

  const char* opening_message_;
  int entry_ = 0;
  CapitalBase base_ = CapitalBase::None;
};

template <int N>
bool EvaChoices<N>::opening_chosen() {
  if (entry_ != 0) return false;
  Show_Opening_Period_Message(opening_message_);
  boxes_.clear();
  return true;
}

template <int N>
void EvaChoices<N>::Period_Click(int k) {
  entry_ = k;
  if (opening_chosen()) return;
  const int p = k + 1;
  if (!show_pl(p)) return;
  switch (base_) {
    case CapitalBase::Closing: show_capital(p); break;
    case CapitalBase::Average: show_average_capital(p); break;
    default: show_capital(p - 1); break;
  }
}

template <int N>
void EvaChoices<N>::Base_Click(CapitalBase base) {
  base_ = base;
  if (opening_chosen()) return;
  const int p = entry_ + 1;
  switch (base) {
    case CapitalBase::Closing:
      if (show_pl(p)) show_capital(p);
      break;
    case CapitalBase::Average:
      if (show_pl(p)) show_average_capital(p);
      break;
    default:
      if (figures_readable(p)) show_capital(p - 1);  // the P&L side stays as shown
      break;
  }
}

}  // namespace qv
