// The reference view's table: one row per measure of the model, with its value, its expanded
// uncertainty U and its unit, as the last evaluation gave them; empty while the input does not
// read.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "ui/reference_view/reference_evaluation.h"

namespace humix::ui {

// Significant digits of a measure's value (the converter's default --digits) and of its U (GUM,
// JCGM 100:2008, 7.2.6: two at most).
inline constexpr int kValueDigits = 6;
inline constexpr int kUncertaintyDigits = 2;

class TMeasureTableModel : public QAbstractTableModel {
 public:
  enum TColumn { mcMeasure, mcValue, mcExpanded, mcUnit, kColumnCount };

  // decimalSeparator: the user's locale's, for every number shown.
  explicit TMeasureTableModel(QString decimalSeparator, QObject* parent = nullptr);

  // Takes the rows of an evaluation (none when its input did not read) and its units and k.
  void SetEvaluation(const TReferenceEvaluation& evaluation);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: the texts (a value with its warning marks; a measure without a result shows the
  // reason); ToolTipRole and AccessibleDescriptionRole: what the marks mean; AccessibleTextRole:
  // the cell read out with its measure ("Dew point: 9.27562 °C").
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The cell's text without its marks: what copying one value puts on the clipboard.
  QString PlainText(int row, int column) const;
  // The whole table with its header, tab-separated, one line per measure, for a spreadsheet.
  QString TabSeparated() const;

 private:
  QString ValueText(const TMeasureRow& row) const;
  QString ExpandedText(const TMeasureRow& row) const;
  QString UnitText(const TMeasureRow& row) const;

  QString separator_;
  std::vector<TMeasureRow> rows_;
  reference::TTemperatureUnit temperatureUnit_ = reference::TTemperatureUnit::tuCelsius;
  reference::TPressureUnit pressureUnit_{"hPa", 100.0};
  double coverageFactor_ = 2;
};

// value with digits significant digits, trailing zeros dropped, with decimalSeparator.
QString NumberText(double value, int digits, const QString& decimalSeparator);

}  // namespace humix::ui
