/*
 * Answers the prompter interface with modal windows that share one replaceable parent.
 */
#pragma once
// Shows the program's dialogs with Qt.

#include "prompter.h"

class QWidget;

namespace qv {

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  // Affects only dialogs opened afterwards.
  void set_parent(QWidget* parent) { parent_ = parent; }

  MsgAnswer show(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;
  std::optional<std::string> file(const FileRequest& request) override;
  void beep() override;
  bool printer_setup() override;

 private:
  // Not owned, so it must outlive its use here; null gives dialogs without a parent.
  QWidget* parent_;
};

}  // namespace qv
