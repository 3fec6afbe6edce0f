// The members of LogData that take the log window's controls: the display operations fill the
// controls they are given from the log, replacing what they showed; the update operations
// rebuild the log's values from the controls in place (the log keeps its arrays). Neither keeps a
// control, marks the window changed or touches its title: the window's handlers do that.
// Writing a list's cells from here raises none of the list's events.
#pragma once

#include <span>

class LogData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class ZtListBox;
class ZtTextField;

// ---- the header panel ----
void DisplayFigure(const LogData& log, QLineEdit& figure);
void DisplayOffset(const LogData& log, QLineEdit& offset, QLineEdit& firstTick);
void DisplayUnits(const LogData& log, QComboBox& input, QComboBox& output);
// Input i shows header text i; an empty array does nothing.
void DisplayHeaders(const LogData& log, std::span<ZtTextField* const> inputs);
void DisplayFreeFormProjectInfo(const LogData& log, QPlainTextEdit& area);
void DisplayFreeFormProjectInfo(const LogData& log, QTextEdit& area);
void DisplayAutoHeaders(const LogData& log, QCheckBox& depth, QCheckBox& samplers);
// Header text i becomes input i's text for every input, and the Label follows input 3.
void UpdateHeaders(LogData& log, std::span<ZtTextField* const> inputs);
void UpdateAutoHeaders(LogData& log, const QCheckBox& depth, const QCheckBox& samplers);

// ---- the data lists ----
void DisplayLayers(const LogData& log, ZtListBox& list);
void UpdateLayers(LogData& log, const ZtListBox& list);
// A failure while filling is reported ("Oops...out of bounds error." or "Some error
// happened.") and ends the filling; the rows added so far stay.
void DisplaySamples(const LogData& log, ZtListBox& list);
void UpdateSamples(LogData& log, const ZtListBox& list);
void DisplayWater(const LogData& log, ZtListBox& list);
// The window's write-back of the water list: the rows whose depth is a number, in order.
void UpdateWater(LogData& log, const ZtListBox& list);
void DisplayImages(const LogData& log, ZtListBox& list);
void UpdateImages(LogData& log, const ZtListBox& list);
// Reports a failure while filling as DisplaySamples does.
void DisplayRecoveries(const LogData& log, ZtListBox& list);
void UpdateRecoveries(LogData& log, const ZtListBox& list);

// The well completion tab at pipe `pipe` (the pop-up's own selection); the well gains default
// pipes up to that index.
void DisplayWell(LogData& log, ZtListBox& backfill, ZtListBox& labels, int pipe, QComboBox& pipePopup,
                 ZtListBox& pipeList, ZtListBox& slotted);
void UpdateWell(LogData& log, const ZtListBox& backfill, const ZtListBox& labels, const QComboBox& pipePopup,
                ZtListBox& pipeList, const ZtListBox& slotted);
