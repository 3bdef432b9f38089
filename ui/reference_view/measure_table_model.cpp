#include "ui/reference_view/measure_table_model.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "conversion/numbers.h"
#include "ui/reference_view/reference_texts.h"

namespace humix::ui {

namespace {}  // namespace

QString NumberText(double value, int digits, const QString& decimalSeparator) {
  return QString::fromStdString(conversion::SignificantText(value, digits, '.'))
      .replace(QLatin1Char('.'), decimalSeparator);
}

TMeasureTableModel::TMeasureTableModel(QString decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), separator_(std::move(decimalSeparator)) {}

void TMeasureTableModel::SetEvaluation(const TReferenceEvaluation& evaluation) {
  beginResetModel();
  rows_ = evaluation.Rows;
  temperatureUnit_ = evaluation.TemperatureUnit;
  pressureUnit_ = evaluation.PressureUnit;
  coverageFactor_ = evaluation.CoverageFactor;
  endResetModel();
  emit headerDataChanged(Qt::Horizontal, mcExpanded, mcExpanded);
}

int TMeasureTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TMeasureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString TMeasureTableModel::ValueText(const TMeasureRow& row) const {
  return row.Ok ? NumberText(row.Value, kValueDigits, separator_)
                : QString::fromStdString(row.Error);
}

QString TMeasureTableModel::ExpandedText(const TMeasureRow& row) const {
  return row.Ok && std::isfinite(row.Expanded)
             ? NumberText(row.Expanded, kUncertaintyDigits, separator_)
             : QString();
}

QString TMeasureTableModel::UnitText(const TMeasureRow& row) const {
  return MeasureUnitText(row.Measure, temperatureUnit_, pressureUnit_);
}

QString TMeasureTableModel::PlainText(int row, int column) const {
  if (row < 0 || row >= rowCount()) return {};
  const TMeasureRow& r = rows_[static_cast<std::size_t>(row)];
  switch (column) {
    case mcMeasure:
      return MeasureText(r.Measure);
    case mcValue:
      return ValueText(r);
    case mcExpanded:
      return ExpandedText(r);
    case mcUnit:
      return UnitText(r);
    default:
      return {};
  }
}

QVariant TMeasureTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TMeasureRow& row = rows_[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: {
      QString text = PlainText(index.row(), column);
      const QString marks = WarningMarks(row.Warnings);
      if (column == mcValue && row.Ok && !marks.isEmpty()) text += QLatin1Char(' ') + marks;
      if (column == mcExpanded && !text.isEmpty()) text.prepend(QStringLiteral("± "));
      return text;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
      if (column == mcValue && row.Ok) return WarningTexts(row.Warnings);
      if (column == mcValue) return QCoreApplication::translate("ReferenceView", "нет результата");
      return {};
    case Qt::AccessibleTextRole: {
      const QString header = headerData(column, Qt::Horizontal).toString();
      const QString text = PlainText(index.row(), column);
      if (column == mcMeasure) return text;
      QString spoken = QStringLiteral("%1, %2: %3").arg(MeasureText(row.Measure), header, text);
      if (column != mcUnit && row.Ok && !text.isEmpty()) spoken += QLatin1Char(' ') + UnitText(row);
      return spoken;
    }
    case Qt::TextAlignmentRole:
      return column == mcValue || column == mcExpanded ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TMeasureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case mcMeasure:
      return QCoreApplication::translate("ReferenceView", "Величина");
    case mcValue:
      return QCoreApplication::translate("ReferenceView", "Значение");
    case mcExpanded:
      return QCoreApplication::translate("ReferenceView", "U (k = %1)")
          .arg(NumberText(coverageFactor_, kValueDigits, separator_));
    case mcUnit:
      return QCoreApplication::translate("ReferenceView", "Единица");
    default:
      return {};
  }
}

QString TMeasureTableModel::TabSeparated() const {
  QStringList lines;
  QStringList header;
  for (int c = 0; c < kColumnCount; ++c) header.append(headerData(c, Qt::Horizontal).toString());
  lines.append(header.join(QLatin1Char('\t')));
  for (int r = 0; r < rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < kColumnCount; ++c) cells.append(PlainText(r, c));
    lines.append(cells.join(QLatin1Char('\t')));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace humix::ui
