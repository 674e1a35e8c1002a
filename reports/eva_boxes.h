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

}  // namespace qv
