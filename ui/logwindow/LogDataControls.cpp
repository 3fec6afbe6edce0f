#include "ui/logwindow/LogDataControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <stdexcept>

#include "base/Dialogs.h"
#include "model/LogData.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtTextField.h"
#include "ui/logwindow/LogDataRows.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Selects the first row whose text equals the wanted one without regard to case; a pop-up
// without such a row keeps its selection.
void selectRowText(QComboBox& popup, const std::string& text) {
  int row = popup.findText(q(text), Qt::MatchFixedString);
  if (row >= 0) popup.setCurrentIndex(row);
}

qv::rows::Row rowOf(const ZtListBox& list, int row, int cells) {
  qv::rows::Row texts;
  texts.reserve(static_cast<std::size_t>(cells));
  for (int c = 0; c < cells; ++c) texts.push_back(list.Cell(row, c));
  return texts;
}

void addRow(ZtListBox& list, const qv::rows::Row& row) { list.AddRow(row); }

// Fills a list from a log's array, reporting a failure the way the samples and recoveries do.
// Each row is written cell by cell, so a row that fails part-way keeps what it got.
template <typename Array, typename WriteRow>
void fillReporting(ZtListBox& list, const Array& entries, WriteRow writeRow) {
  try {
    list.DeleteAllRows();
    for (const auto& entry : entries) {
      if (!entry) throw std::runtime_error("a missing entry");
      writeRow(list, *entry);
    }
  } catch (const std::out_of_range&) {
    qv::dialogs().showMessage("Oops...out of bounds error.", qv::MessageKind::Error);
  } catch (const std::exception&) {
    qv::dialogs().showMessage("Some error happened.", qv::MessageKind::Error);
  }
}

void writeSample(ZtListBox& list, const Sample& s) {
  int r = list.AddRow(s.Top);
  const std::string* front[] = {&s.SampleType, &s.Label, &s.Length, &s.BlowCount, &s.Consistency};
  int c = 1;
  for (const std::string* text : front) list.setCell(r, c++, *text);
  for (int n = 0; n < Sample::kCustomColumns; ++n) list.setCell(r, c++, s.CustomColumn.at(static_cast<std::size_t>(n)));
  for (const std::string* text : {&s.Remarks, &s.Position, &s.Offset, &s.FontSize, &s.VerticalPosition})
    list.setCell(r, c++, *text);
}

void writeRecovery(ZtListBox& list, const Recovery& entry) {
  int r = list.AddRow(entry.Length);
  list.setCell(r, 1, entry.Recovery);
}

template <typename Array, typename FromRow>
void rebuild(Array& entries, const ZtListBox& list, int cells, FromRow fromRow) {
  entries.clear();
  for (int r = 0; r < list.RowCount(); ++r)
    if (auto entry = fromRow(rowOf(list, r, cells))) entries.push_back(std::move(entry));
}

}  // namespace

// ---- the header panel ----

void DisplayFigure(const LogData& log, QLineEdit& figure) { figure.setText(q(log.Figure)); }

void DisplayOffset(const LogData& log, QLineEdit& offset, QLineEdit& firstTick) {
  offset.setText(q(log.PrintedOffset));
  firstTick.setText(q(log.FirstTick));
}

void DisplayUnits(const LogData& log, QComboBox& input, QComboBox& output) {
  selectRowText(input, qv::rows::unitsRowText(log.UnitsIn));
  selectRowText(output, qv::rows::unitsRowText(log.UnitsOut));
}

void DisplayHeaders(const LogData& log, std::span<ZtTextField* const> inputs) {
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!inputs[i]) continue;
    inputs[i]->setText(i < log.Header.size() ? q(log.Header[i]) : QString());
    // A value longer than its field shows its beginning.
    inputs[i]->setCursorPosition(0);
  }
}

// A text area reports every setting of its text as a change, also of the text it already shows;
// like the other controls it is set only when the text differs, so showing a log again changes
// nothing there and runs no handler.
void DisplayFreeFormProjectInfo(const LogData& log, QPlainTextEdit& area) {
  const QString text = q(log.FreeFormProjectInfo);
  if (area.toPlainText() != text) area.setPlainText(text);
}

void DisplayFreeFormProjectInfo(const LogData& log, QTextEdit& area) {
  const QString text = q(log.FreeFormProjectInfo);
  if (area.toPlainText() != text) area.setPlainText(text);
}

void DisplayAutoHeaders(const LogData& log, QCheckBox& depth, QCheckBox& samplers) {
  depth.setChecked(qv::rows::autoFlagSet(log.AutoDepth));
  samplers.setChecked(qv::rows::autoFlagSet(log.AutoSampler));
}

void UpdateHeaders(LogData& log, std::span<ZtTextField* const> inputs) {
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (inputs[i]) log.UpdateHeader(static_cast<int>(i), inputs[i]->text().toStdString());
}

void UpdateAutoHeaders(LogData& log, const QCheckBox& depth, const QCheckBox& samplers) {
  log.AutoDepth = depth.isChecked() ? "True" : "False";
  log.AutoSampler = samplers.isChecked() ? "True" : "False";
}

// ---- the data lists ----

void DisplayLayers(const LogData& log, ZtListBox& list) {
  list.DeleteAllRows();
  for (const auto& layer : log.Layers) addRow(list, qv::rows::layerRow(*layer));
}

void UpdateLayers(LogData& log, const ZtListBox& list) {
  rebuild(log.Layers, list, qv::rows::kLayerCells, qv::rows::layerFromRow);
}

void DisplaySamples(const LogData& log, ZtListBox& list) { fillReporting(list, log.Samples, writeSample); }

void UpdateSamples(LogData& log, const ZtListBox& list) {
  rebuild(log.Samples, list, qv::rows::kSampleCells, qv::rows::sampleFromRow);
}

void DisplayWater(const LogData& log, ZtListBox& list) {
  list.setColumnCount(qv::rows::kWaterCells);
  list.DeleteAllRows();
  for (const auto& water : log.Water) addRow(list, qv::rows::waterRow(*water));
}

void UpdateWater(LogData& log, const ZtListBox& list) {
  rebuild(log.Water, list, qv::rows::kWaterCells, qv::rows::waterFromRow);
}

void DisplayImages(const LogData& log, ZtListBox& list) {
  list.DeleteAllRows();
  for (const auto& image : log.Images) addRow(list, qv::rows::imageRow(*image));
}

void UpdateImages(LogData& log, const ZtListBox& list) {
  rebuild(log.Images, list, qv::rows::kImageCells, qv::rows::imageFromRow);
}

void DisplayRecoveries(const LogData& log, ZtListBox& list) { fillReporting(list, log.Recoveries, writeRecovery); }

void UpdateRecoveries(LogData& log, const ZtListBox& list) {
  rebuild(log.Recoveries, list, qv::rows::kRecoveryCells, qv::rows::recoveryFromRow);
}

// ---- the well ----

namespace {

// A check cell of the pipe list shows a box that is on or off; the mixed state a stored flag may
// hold rides in the cell's tag, so that an edit elsewhere in the tab stores it back unchanged
// while a click on the box turns it into a plain on or off.
void showFlag(ZtListBox& list, int row, CheckBoxState state) {
  list.setCellCheck(row, 1, state == CheckBoxState::Checked);
  list.setCellTag(row, 1, QVariant(static_cast<int>(state)));
}

CheckBoxState readFlag(ZtListBox& list, int row) {
  bool on = list.CellCheck(row, 1);
  QVariant tag = list.CellTag(row, 1);
  bool wasMixed = tag.typeId() == QMetaType::Int && tag.toInt() == static_cast<int>(CheckBoxState::Indeterminate);
  CheckBoxState state = on ? CheckBoxState::Checked
                           : (wasMixed ? CheckBoxState::Indeterminate : CheckBoxState::Unchecked);
  list.setCellTag(row, 1, QVariant(static_cast<int>(state)));
  return state;
}

}  // namespace

void DisplayWell(LogData& log, ZtListBox& backfill, ZtListBox& labels, int pipe, QComboBox& pipePopup,
                 ZtListBox& pipeList, ZtListBox& slotted) {
  Pipe& shown = qv::rows::ensurePipe(log.Well, pipe);
  backfill.setColumnCount(3);
  backfill.DeleteAllRows();
  for (const auto& entry : log.Well.Backfill) addRow(backfill, qv::rows::backfillRow(*entry));
  labels.setColumnCount(4);
  labels.DeleteAllRows();
  for (const auto& entry : log.Well.Labels) addRow(labels, qv::rows::labelRow(*entry));
  // The index is the pop-up's own selection, so this changes nothing and starts no display.
  if (pipePopup.currentIndex() != pipe && pipe < pipePopup.count()) pipePopup.setCurrentIndex(pipe);
  slotted.setColumnCount(2);
  slotted.DeleteAllRows();
  for (const auto& entry : shown.SlottedIntervals) addRow(slotted, qv::rows::slottedRow(*entry));
  for (int row = 0; row < qv::rows::kPipeRows && row < pipeList.RowCount(); ++row) {
    const std::string& value = qv::rows::pipeField(shown, row);
    if (qv::rows::isPipeCheckRow(row)) showFlag(pipeList, row, qv::rows::flagState(value));
    else pipeList.setCell(row, 1, value);
  }
}

void UpdateWell(LogData& log, const ZtListBox& backfill, const ZtListBox& labels, const QComboBox& pipePopup,
                ZtListBox& pipeList, const ZtListBox& slotted) {
  Pipe& chosen = qv::rows::ensurePipe(log.Well, pipePopup.currentIndex());
  rebuild(log.Well.Backfill, backfill, 3, qv::rows::backfillFromRow);
  rebuild(log.Well.Labels, labels, 4, qv::rows::labelFromRow);
  for (int row = 0; row < qv::rows::kPipeRows && row < pipeList.RowCount(); ++row) {
    std::string& field = qv::rows::pipeField(chosen, row);
    field = qv::rows::isPipeCheckRow(row) ? qv::rows::flagText(readFlag(pipeList, row)) : pipeList.Cell(row, 1);
  }
  rebuild(chosen.SlottedIntervals, slotted, 2, qv::rows::slottedFromRow);
}
