#pragma once
// The company screens as children of the main window: the Open Files screen
// (code 10), with the main window answering what an open asks of it, and
// the company dialogs of the File menu.

namespace qv {

class MainWindow;
class QtCommandTargets;
class ScreenRegistry;

void Register_Company_Screens(ScreenRegistry& registry, MainWindow& window);

// The company dialogs the File menu shows by form name: frmNew, frmSave,
// frmDelete, frmDBase.
void Register_Company_Dialogs(QtCommandTargets& targets, MainWindow& window);

}  // namespace qv
