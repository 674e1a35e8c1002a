#include "qt_command_targets.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company_save.h"
#include "country_file.h"
#include "rec_asset_dialog.h"
#include "stand_ins.h"

#include "link_wizard_runner.h"
#include "period_pages.h"
#include "quarvel_gen_func.h"

namespace qv {

namespace {

QDialog* placeholder_dialog(const std::string& form, QWidget* parent) {
  const QString form_name = QString::fromStdString(form);
  auto* d = new QDialog(parent);
  d->setObjectName(form_name);
  d->setWindowTitle(form_name);
  auto* layout = new QVBoxLayout(d);
  layout->addWidget(new QLabel(QString("%1 is not part of this build yet.").arg(form_name), d));
  auto* close = new QPushButton("&Close", d);
  QObject::connect(close, &QPushButton::clicked, d, &QDialog::accept);
  layout->addWidget(close);
  return d;
}

void show_modal_placeholder(const std::string& form_name, QWidget* parent) {
  QDialog* d = placeholder_dialog(form_name, parent);
  d->exec();
  delete d;
}

}  // namespace

void QtCommandTargets::RecAsset(AppState& state) { Show_RecAsset(state, &screens_, parent_); }

void QtCommandTargets::View(AppState& state) { Show_Form(state, "frmView", false); }

void QtCommandTargets::Show_Form(AppState&, const std::string& form_name, bool modal) {
  if (modal) {
    show_modal_placeholder(form_name, parent_);
    return;
  }
  QDialog* d = placeholder_dialog(form_name, parent_);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->show();
}

void QtCommandTargets::UnLock(AppState&) { show_modal_placeholder("frmUnLock", parent_); }
void QtCommandTargets::WACC(AppState&) { show_modal_placeholder("frmWACC", parent_); }
void QtCommandTargets::Print_Reports(AppState&) { show_modal_placeholder("Print_Reports", parent_); }

bool QtCommandTargets::Process_Adjustment_Details(AppState& state) { return qv::Process_Adjustment_Details(state); }

bool QtCommandTargets::Save_Current_Company(AppState& state, MainWindowView& view) {
  return qv::Save_Current_Company(state, view);
}

void QtCommandTargets::Save_Last_Accessed_Country(AppState& state) { qv::Save_Last_Accessed_Country(state); }

void QtCommandTargets::Link_External_Data_Source(AppState& state, MainWindowView& view) {
  QuarvelGenFunc lib;
  QtLinkWizardRunner wizard(parent_, lib);
  const int16_t periods = state.company.NumYrs;
  const int16_t button =
      qv::Link_External_Data_Source(state, wizard, lib, [&] { Set_Period_Headings(state, view); });
  if (button != kLinkButtonStart || state.link.NumLinkedPeriods < 1 || periods < 1) return;
  // The period count may have changed: the page starts again at period 1.
  state.company.FirstDispPeriod = 1;
  Set_Period_Page_Controls(state, view);
}

}  // namespace qv
