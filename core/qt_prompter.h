#pragma once
// Shows the program's dialogs with Qt.

#include "prompter.h"

class QWidget;

namespace qv {

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  MsgAnswer show(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;
  std::optional<std::string> file(const FileRequest& request) override;
  void beep() override;
  // QPrintDialog in set-up mode over the system's printer; "Print to File"
  // (PDF) chooses a PDF file.
  std::optional<PrinterChoice> printer_setup(const PrinterSetupRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace qv
