// The calculator's only window: the record of its controls, the global instances and start-up.
#pragma once

#include <string>

#include "calc/calc_state.h"
#include "ui/controls.h"

namespace humix::ui {

// One reference to the form and to each of its controls. The form owns the controls and the
// record: destroying the form destroys both and clears MainWindow.
struct TMainWindow {
  TForm* Form = nullptr;
  TPaintBox* InfoPanel = nullptr;
  TPaintBox* LogoBox = nullptr;
  TTextBox* DefinitionMemo = nullptr;
  TGroupBox* FormulaGroup = nullptr;
  TRadioButton* WmoRadio = nullptr;
  TRadioButton* GoffGratchRadio = nullptr;
  TPaintBox* ContactPanel = nullptr;
  TLabel* AddressLabel = nullptr;
  TLabel* PhoneLabel = nullptr;
  TLabel* WebLinkLabel = nullptr;
  TPaintBox* InputPanel = nullptr;
  TLabel* InputIfLabel = nullptr;
  TDropDownList* InputMeasureList = nullptr;
  TLabel* InputTempLabel = nullptr;
  TEditBox* InputTempEdit = nullptr;
  TLabel* InputPressureLabel = nullptr;
  TEditBox* InputPressureEdit = nullptr;
  TDropDownList* InputPressureUnitList = nullptr;
  TLabel* InputValueLabel = nullptr;
  TEditBox* InputValueEdit = nullptr;
  TPaintBox* OutputPanel = nullptr;
  TLabel* OutputThenLabel = nullptr;
  TDropDownList* OutputMeasureList = nullptr;
  TLabel* OutputTempLabel = nullptr;
  TEditBox* OutputTempEdit = nullptr;
  TEditBox* ResultEdit = nullptr;
  TLabel* OutputValueLabel = nullptr;
  TDropDownList* OutputPressureUnitList = nullptr;
  TEditBox* OutputPressureEdit = nullptr;
  TLabel* OutputPressureLabel = nullptr;
};

// The calculator state of the run; zero at program start.
extern calc::TCalcState CalcState;

// The window record, from the first step of CreateMainWindow until the form is destroyed.
extern TMainWindow* MainWindow;

// The user's locale's decimal separator (UTF-8), read once by CreateMainWindow; "." where the
// locale gives none.
extern std::string DecimalSeparator;

// Creates the record, points MainWindow to it, builds the form with every control, attaches the
// handlers, centres and fixes the window, and runs InitMainWindow. The form is not shown.
void CreateMainWindow();

// Fills and selects the lists, runs the change handlers once each, then loads the settings.
void InitMainWindow(TMainWindow& window);

}  // namespace humix::ui
