/*
 * Builds and runs the modal window that sets up a fence diagram, a drawing that places several
 * logs along a line between two endpoints, with its axes, data columns, title block and paper
 * sizes. The controls are not bound to the data: readForm copies them into a plain FenceForm, the
 * fenceform functions load, calculate or store on that form, and writeForm copies a form back.
 * Display calls Setup, which loads everything, and then blocks until OK or Cancel stores the form
 * and leaves its answer in shouldIPrint. One flag chooses the mode: printing edits the project's
 * logs and fence options, otherwise the template's fence defaults are edited. Change signals keep
 * the calculated axis ends and the overlap warning current, during loading as well as typing, so
 * the order in which controls are filled matters.
 */
#include "ui/editors/frmFence.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <stdexcept>

#include "base/Dialogs.h"
#include "model/MiscExtends.h"
#include "model/clsFileData.h"
#include "template/FenceSheet.h"
#include "template/clsTemplateData.h"
#include "ui/controls/PaperSizePopup.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/controls/ztArrow.h"

namespace {

// Text crosses between Qt's strings and the form's std::string as UTF-8 in both directions, so
// accented letters in titles survive a read and a write.
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }

// The controls are placed by their place in the window; a tab's page starts this far into it.
constexpr int kPageX = 12;
// Used with kPageX to turn window positions into page positions: the log table's (81, 109) becomes
// (69, 73) on its tab page. Moving the tab strip or changing its style calls for another look at
// both numbers.
constexpr int kPageY = 36;

// Places a control given in window coordinates on a parent whose top-left corner lies at
// origin in the window.
template <typename W>
W* at(W* w, QPoint origin, int x, int y, int width, int height) {
  // Child geometry in Qt is relative to the parent, so the parent's own window position is taken
  // off. For a field at (64, 84) in the fence frame, whose origin is (60, 80), the result is (4,
  // 4). An origin that doesn't match the parent shifts the control by the difference.
  w->setGeometry(x - origin.x(), y - origin.y(), width, height);
  return w;
}

const QPoint pageOrigin(kPageX, kPageY);

// Selects by exact, case-sensitive text. A text that is not in the list leaves the present
// selection as it is, and choosing the entry already selected raises no change signal.
void setComboText(QComboBox* box, const std::string& text) {
  int index = box->findText(q(text), Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (index >= 0) box->setCurrentIndex(index);
}

// The comparison matters because setPlainText clears the undo history and moves the cursor even
// when the text is the same. Since writeForm goes over the whole window, an unchanged area is left
// untouched.
void setPlain(QPlainTextEdit* area, const std::string& text) {
  if (area->toPlainText() != q(text)) area->setPlainText(q(text));
}

// As with setPlain, a field that already holds the text keeps its cursor and undo history. A field
// whose text does differ raises textChanged, which is what makes the axis ends follow a load.
void setLine(QLineEdit* field, const std::string& text) {
  if (field->text() != q(text)) field->setText(q(text));
}

}  // namespace

frmFence::frmFence() : QDialog(nullptr) {
  setWindowTitle(QStringLiteral("Print Fence Logs"));
  // A sheet without title-bar buttons: only its two buttons leave it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Together with exec in Display this blocks the rest of the program's windows, so the project
  // and the template aren't edited elsewhere by the user while this window holds pointers to them.
  setModal(true);
  // All positions below are absolute pixels, with no layout managers, so the window must not be
  // resized.
  setFixedSize(732, 530);

  TabPanel1 = new QTabWidget(this);
  TabPanel1->setGeometry(8, 6, 715, 480);
  const char* tabs[] = {"Coordinates", "Printed Data", "Page Layout", "Axis Options", "Title Block", "Paper Size"};
  std::array<QWidget*, 6> pages{};
  for (int i = 0; i < 6; ++i) {
    pages[static_cast<std::size_t>(i)] = new QWidget();
    TabPanel1->addTab(pages[static_cast<std::size_t>(i)], QString::fromLatin1(tabs[i]));
  }
  // The six builders create every control that readForm and writeForm touch. They must all have
  // run before the handlers are connected, because a single change signal makes readForm go
  // through the whole window.
  buildCoordinates(pages[0]);
  buildPrintedData(pages[1]);
  buildPageLayout(pages[2]);
  buildAxisOptions(pages[3]);
  buildTitleBlock(pages[4]);
  buildPaperSize(pages[5]);

  picWarning = new QLabel(this);
  picWarning->setGeometry(8, 501, 17, 17);
  picWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  picWarning->hide();
  stAxisWarning = new ZtLabel(QStringLiteral("Adjust x-axis Left/Scale to prevent overwriting."), this);
  stAxisWarning->setGeometry(33, 499, 477, 20);
  // A press on the warning text reaches this dialog through eventFilter, which then shows the
  // longer explanation.
  stAxisWarning->installEventFilter(this);
  stAxisWarning->hide();

  pbCancel = new ZtPushButton(QStringLiteral("Cancel"), this);
  pbCancel->setGeometry(522, 497, 80, 25);
  pbOK = new ZtPushButton(QStringLiteral("Save and Print"), this);
  pbOK->setGeometry(609, 497, 114, 25);

  // Neither button is the default: Return presses nothing.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    // In a QDialog, push buttons are auto-default unless told otherwise. The search goes down
    // through the tab pages and also finds classes derived from QPushButton, so it has to stay
    // after the last button is created.
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  // The data-column choices: a blank, the six kinds of data and the seven custom columns.
  for (std::size_t i = 0; i < 3; ++i) {
    for (const std::string& row : fenceform::dataColumnRows()) {
      pmLeft[i]->addItem(q(row));
      pmRight[i]->addItem(q(row));
    }
    // A combo box selects its first entry as soon as one is added to an empty list. Going back to
    // -1 leaves the choice open until a form is loaded.
    pmLeft[i]->setCurrentIndex(-1);
    pmRight[i]->setCurrentIndex(-1);
  }

  // Connected after the choices and default texts are in place, so that filling the lists above
  // doesn't run pmLeft_Change and pmRight_Change.
  connectHandlers();
  lbLogs_Open();
  // The axis defaults were set before any handler was connected, so the calculated ends have to be
  // worked out once by hand here.
  Event_Open();
}

frmFence::~frmFence() = default;

// ---- layout ----

void frmFence::buildCoordinates(QWidget* page) {
  // Columns 0 to 4 are read and written by number in readForm and writeForm: label, N/S, E/W, on
  // plan, on fence. A column added or moved here has to be changed there and in lbLogs_Open too.
  lbLogs = at(new ZtListBox(page), pageOrigin, 81, 109, 389, 206);
  lbLogs->setColumnCount(5);
  lbLogs->setHasHeading(true);
  const char* headings[] = {"Log", "N/S", "E/W", "On Plan", "On Fence"};
  for (int c = 0; c < 5; ++c) lbLogs->setHeading(c, headings[c]);
  lbLogs->AutoAddRows = false;
  lbLogs->DirectionOnEnter = 1;
  lbLogs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbLogs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lbLogs->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lbLogs->verticalHeader()->setDefaultSectionSize(22);
  // The widths add up to 372 of the table's 389 pixels, which leaves 17 beside the columns for the
  // scroll bar that is kept in view.
  const int widths[] = {88, 72, 72, 70, 70};
  for (int c = 0; c < 5; ++c) lbLogs->setColumnWidth(c, widths[c]);
  // One row per log: the table offers no row commands.
  lbLogs->events.ConstructContextualMenu = [](QMenu*, int, int) { return true; };
  lbLogs->events.ContextualMenuAction = [](QAction*) { return true; };

  const char* captions[] = {"Fence Endpoint (Left)", "Fence Endpoint (Right)"};
  const int tops[] = {109, 202};
  for (std::size_t i = 0; i < 2; ++i) {
    // The captions and fields inside a group box are its children and are placed directly in its
    // own coordinates, not through at(). Disabling the box in EnableFields therefore disables its
    // two fields as well.
    gbEndpoint[i] = at(new QGroupBox(QString::fromLatin1(captions[i]), page), pageOrigin, 517, tops[i], 160, 81);
    auto* ns = new QLabel(QStringLiteral("N/S:"), gbEndpoint[i]);
    ns->setGeometry(8, 24, 40, 22);
    ns->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    taNS[i] = new ZtTextField(gbEndpoint[i]);
    taNS[i]->setGeometry(52, 24, 87, 22);
    auto* ew = new QLabel(QStringLiteral("E/W:"), gbEndpoint[i]);
    ew->setGeometry(8, 50, 40, 22);
    ew->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    taEW[i] = new ZtTextField(gbEndpoint[i]);
    taEW[i]->setGeometry(52, 50, 87, 22);
    // Starting values shown until a load replaces them: the left end at (0, 0) and the right end
    // at (100, 100).
    taNS[i]->setText(i == 0 ? QStringLiteral("0") : QStringLiteral("100"));
    taEW[i]->setText(i == 0 ? QStringLiteral("0") : QStringLiteral("100"));
  }
  stFenceUnits = at(new ZtLabel(QStringLiteral("Fence Units:"), page), pageOrigin, 480, 297, 88, 22);
  stFenceUnits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pmFenceUnits = at(new QComboBox(page), pageOrigin, 573, 297, 84, 22);
  // The visible text is itself the stored value: readForm takes currentText and setComboText looks
  // for the same spelling. Rewording an entry would keep settings saved with the old wording from
  // being selected.
  pmFenceUnits->addItems({QStringLiteral("ft/in"), QStringLiteral("m/cm")});
  pmFenceUnits->setCurrentIndex(0);

  checkIgnoreCoordinates = at(new QCheckBox(QStringLiteral("Coordinates/Endpoints are ignored (x-axis is unlabeled)"), page),
                              pageOrigin, 81, 327, 450, 20);
  checkIgnoreElevation = at(new QCheckBox(QStringLiteral("Top Elevations are ignored (y-axis becomes depth)"), page),
                            pageOrigin, 81, 347, 450, 20);
  checkPrintColor = at(new QCheckBox(QStringLiteral("Allow Color Printing"), page), pageOrigin, 81, 366, 450, 20);
  checkPrintBackColor =
      at(new QCheckBox(QStringLiteral("Allow Color Printing (backgrounds)"), page), pageOrigin, 81, 386, 450, 20);
}

void frmFence::buildPrintedData(QWidget* page) {
  lblTitleRotation = at(new QLabel(QStringLiteral("Title rotation (deg):"), page), pageOrigin, 190, 79, 136, 22);
  lblTitleRotation->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  taTitleRotation = at(new ZtTextField(page), pageOrigin, 330, 79, 60, 22);
  Label3 = at(new QLabel(QStringLiteral("Log Name"), page), pageOrigin, 320, 101, 100, 20);
  Label3->setAlignment(Qt::AlignCenter);
  // Index 0 is the column next to the log on both sides, and higher indexes move outwards. The
  // left columns start at 260, 177 and 94 and the right ones at 399, 482 and 565, so they lie 83
  // apart at a width of 80, with the log's box from 345 to 395 between them.
  const int leftX[] = {260, 177, 94};
  const int rightX[] = {399, 482, 565};
  for (std::size_t i = 0; i < 3; ++i) {
    taLeft[i] = at(new ZtTextField(page), pageOrigin, leftX[i], 126, 80, 22);
    taRight[i] = at(new ZtTextField(page), pageOrigin, rightX[i], 126, 80, 22);
    pmLeft[i] = at(new QComboBox(page), pageOrigin, leftX[i], 295, 80, 22);
    pmRight[i] = at(new QComboBox(page), pageOrigin, rightX[i], 295, 80, 22);
    // The longest choices ("Blows (Graph)", "Custom Col 7") must read whole in a column's width.
    for (QComboBox* box : {pmLeft[i], pmRight[i]}) {
      QFont small = box->font();
      small.setPointSizeF(small.pointSizeF() * 0.75);
      box->setFont(small);
      box->setStyleSheet(QStringLiteral("QComboBox { padding-left: 2px; padding-right: 2px; } "
                                        "QComboBox::drop-down { width: 12px; }"));
    }
  }
  ztArrow1 = at(new ztArrow(page), pageOrigin, 365, 126, 10, 109);
  // The offsets and widths are free text with a unit, and the title offsets may also hold the word
  // "top", so they are kept as strings in the form and not as numbers.
  tfLogTitleOffset = at(new QLineEdit(QStringLiteral("0.2 in"), page), pageOrigin, 380, 168, 60, 22);
  Label4 = at(new QLabel(QStringLiteral("or"), page), pageOrigin, 444, 168, 18, 22);
  chkLogTitleTopOfFence = at(new QCheckBox(QStringLiteral("Top of Fence"), page), pageOrigin, 464, 168, 110, 22);
  ztArrow2 = at(new ztArrow(page), pageOrigin, 129, 153, 10, 138);
  tfDataTitleOffset = at(new QLineEdit(QStringLiteral("0.15 in"), page), pageOrigin, 142, 209, 60, 22);
  Label5 = at(new QLabel(QStringLiteral("or"), page), pageOrigin, 206, 209, 18, 22);
  chkDatatitleTopofFence = at(new QCheckBox(QStringLiteral("Top of Fence"), page), pageOrigin, 226, 209, 110, 22);
  Rectangle1 = at(new QFrame(page), pageOrigin, 345, 239, 50, 135);
  Rectangle1->setFrameShape(QFrame::Box);
  ztArrow4 = at(new ztArrow(page), pageOrigin, 260, 323, 80, 10);
  tfDataWidth = at(new QLineEdit(QStringLiteral("0.2 in"), page), pageOrigin, 270, 336, 60, 22);
  ztArrow3 = at(new ztArrow(page), pageOrigin, 345, 378, 50, 10);
  tfLogWidth = at(new QLineEdit(QStringLiteral("0.2 in"), page), pageOrigin, 340, 391, 60, 22);
  stDataFont = at(new ZtLabel(QStringLiteral("Data Font Size"), page), pageOrigin, 36, 443, 100, 22);
  taDataFontSize = at(new ZtTextField(page), pageOrigin, 142, 443, 50, 22);
  taDataFontSize->setText(QStringLiteral("4"));
}

void frmFence::buildPageLayout(QWidget* page) {
  // Makes one "x , y" pair and hands both fields back through the pointer references, which are
  // members of the window. A pair is 108 wide: the x field covers 0 to 50, the comma 51 to 57 and
  // the y field 58 to 108. With x at 14 the pair ends at 122, and the note beside it starts at
  // 126.
  auto corner = [](QWidget* parent, QPoint origin, int x, int y, QLineEdit*& fx, QLineEdit*& fy) {
    fx = at(new QLineEdit(parent), origin, x, y, 50, 22);
    auto* comma = at(new QLabel(QStringLiteral(","), parent), origin, x + 51, y, 6, 22);
    comma->setAlignment(Qt::AlignCenter);
    fy = at(new QLineEdit(parent), origin, x + 58, y, 50, 22);
  };
  corner(page, pageOrigin, 14, 43, PageULX, PageULY);
  Label7 = at(new QLabel(QStringLiteral("(upper left of drawn page)"), page), pageOrigin, 126, 43, 200, 22);
  corner(page, pageOrigin, 590, 455, PageLRX, PageLRY);
  Label8 = at(new QLabel(QStringLiteral("(lower right of drawn page)"), page), pageOrigin, 400, 455, 186, 22);
  Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto box = [page](int x, int y, int w, int h) {
    auto* frame = at(new QFrame(page), pageOrigin, x, y, w, h);
    frame->setFrameShape(QFrame::Box);
    return frame;
  };
  // The frame is the real parent of the fields drawn inside it, so they need the frame's corner as
  // their origin and not pageOrigin.
  Rectangle7 = box(60, 80, 469, 232);
  QPoint o7(60, 80);
  corner(Rectangle7, o7, 64, 84, FenceULX, FenceULY);
  corner(Rectangle7, o7, 417, 286, FenceLRX, FenceLRY);
  Label6 = at(new QLabel(QStringLiteral("Fence Diagram"), Rectangle7), o7, 60, 180, 469, 22);
  Label6->setAlignment(Qt::AlignCenter);

  // Everything for the site plan is a child of this frame, which lets
  // checkIgnoreCoordinates_Action hide the whole group by hiding the frame alone.
  rectSitePlan = box(540, 82, 162, 137);
  QPoint oPlan(540, 82);
  corner(rectSitePlan, oPlan, 544, 86, PlanULX, PlanULY);
  cbSitePlan = at(new QCheckBox(QStringLiteral("Show Plan"), rectSitePlan), oPlan, 550, 126, 140, 20);
  cbShowPlanScale = at(new QCheckBox(QStringLiteral("Show Plan Scale"), rectSitePlan), oPlan, 550, 148, 140, 20);
  cbSitePlan->setChecked(true);
  cbShowPlanScale->setChecked(true);
  corner(rectSitePlan, oPlan, 590, 193, PlanLRX, PlanLRY);

  Rectangle5 = box(60, 342, 469, 102);
  QPoint o5(60, 342);
  corner(Rectangle5, o5, 64, 346, MaterialULX, MaterialULY);
  cbMaterial = at(new QCheckBox(QStringLiteral("Show Material Graphics"), Rectangle5), o5, 190, 360, 220, 20);
  checkUsedMaterials = at(new QCheckBox(QStringLiteral("Only print materials used"), Rectangle5), o5, 190, 382, 220, 20);
  checkUsedMaterials->setChecked(true);
  corner(Rectangle5, o5, 417, 418, MaterialLRX, MaterialLRY);

  Rectangle3 = box(540, 342, 162, 102);
  QPoint o3(540, 342);
  stTitleBlockX1 = at(new ZtLabel(QStringLiteral("x:"), Rectangle3), o3, 544, 346, 14, 22);
  taTitleBlockX1 = at(new ZtTextField(Rectangle3), o3, 560, 346, 60, 22);
  taTitleBlockX1->setText(QStringLiteral("8.5 in"));
  cbTitleBlock = at(new QCheckBox(QStringLiteral("Show Title Block"), Rectangle3), o3, 550, 374, 140, 20);
  corner(Rectangle3, o3, 590, 418, TitleBlockLRX, TitleBlockLRY);

  // The fence key's box lies outside the window and is never shown.
  Rectangle6 = new QFrame(this);
  Rectangle6->setGeometry(740, 0, 160, 80);
  // Though hidden, these controls take part in readForm and writeForm. That carries the fence
  // key's settings through a load and a save unchanged, so the controls can't be dropped without
  // losing those values on the way.
  Rectangle6->hide();
  // The coordinates below are already relative to the frame, so nothing is taken off.
  QPoint o6(0, 0);
  cbFenceKey = at(new QCheckBox(QStringLiteral("Fence Key"), Rectangle6), o6, 4, 4, 120, 20);
  cbFenceKey->setChecked(true);
  corner(Rectangle6, o6, 4, 26, FenceKeyULX, FenceKeyULY);
  corner(Rectangle6, o6, 4, 52, FenceKeyLRX, FenceKeyLRY);
}

void frmFence::buildAxisOptions(QWidget* page) {
  auto label = [page](const char* text, int x, int y, int w, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* l = at(new ZtLabel(QString::fromLatin1(text), page), pageOrigin, x, y, w, 22);
    l->setAlignment(align);
    return l;
  };
  auto field = [page](const char* text, int x, int y, int w = 70) {
    auto* f = at(new ZtTextField(page), pageOrigin, x, y, w, 22);
    f->setText(QString::fromLatin1(text));
    return f;
  };
  Rectangle2 = at(new QFrame(page), pageOrigin, 204, 70, 438, 251);
  Rectangle2->setFrameShape(QFrame::Box);

  stTopElev = label("Top", 20, 59, 100);
  taTopElev = field("0", 124, 59);
  stYStart = label("First Label:", 20, 97, 100);
  taYStart = field("0", 124, 97);
  taYStart->setToolTip(QStringLiteral("The first label on the axis."));
  stYStep = label("Tick every:", 20, 125, 100);
  taYStep = field("0", 124, 125);
  stVerticalScale = label("Scale - 1:", 20, 163, 100);
  taVerticalScale = field("480", 124, 163);
  // A fixed example that does not follow the field. At 1:480 one inch on paper stands for 480
  // inches, and 480 / 12 gives 40 feet to the inch.
  stVerticalScaleEx = label("(1:480 = 40 scale)", 70, 187, 124, Qt::AlignRight | Qt::AlignVCenter);
  cbVerticalScale = at(new QCheckBox(QStringLiteral("Vertical Scale Bar"), page), pageOrigin, 50, 215, 150, 20);
  stBottomElev = label("(max, calculated)", 14, 306, 186, Qt::AlignRight | Qt::AlignVCenter);
  taBottomElev = field("", 124, 282);
  taBottomElev->setText(QString());
  // The bottom end is a result, written by updateVertical. EnableFields leaves this field and
  // taXMax out of its lists, so both stay disabled in either mode.
  taBottomElev->setEnabled(false);

  pbAutoVert = at(new ZtPushButton(QStringLiteral("Fit"), page), pageOrigin, 213, 185, 60, 20);
  cbHorizontalGrid = at(new QCheckBox(QStringLiteral("Horizontal Gridlines"), page), pageOrigin, 330, 120, 200, 20);
  cbVerticalGrid = at(new QCheckBox(QStringLiteral("Vertical Gridlines"), page), pageOrigin, 330, 144, 200, 20);
  cbLogsInFront = at(new QCheckBox(QStringLiteral("Print logs in front of grid"), page), pageOrigin, 330, 168, 200, 20);
  pbAutoHoriz = at(new ZtPushButton(QStringLiteral("Fit"), page), pageOrigin, 376, 286, 60, 20);

  taXMin = field("0", 204, 327);
  stXMin = label("Left", 204, 351, 70, Qt::AlignLeft | Qt::AlignVCenter);
  stXStart = label("First Label:", 284, 327, 90);
  taXStart = field("0", 378, 327);
  stXStep = label("Tick every:", 284, 355, 90);
  taXStep = field("0", 378, 355);
  stHorizontalScale = label("Scale - 1:", 284, 383, 90);
  taHorizontalScale = field("480", 378, 383);
  stHorizontalScaleEx = label("(480=40 scale)", 452, 383, 110, Qt::AlignLeft | Qt::AlignVCenter);
  cbHorizontalScale = at(new QCheckBox(QStringLiteral("Horizontal Scale Bar"), page), pageOrigin, 378, 411, 180, 20);
  taXMax = field("", 572, 327);
  taXMax->setText(QString());
  taXMax->setEnabled(false);
  stXMax = label("(max, calculated)", 560, 351, 120, Qt::AlignLeft | Qt::AlignVCenter);

  stAxisLabelFont = label("Axis Label Font Size:", 20, 411, 150);
  taAxisLabelFontSize = field("4", 174, 411, 40);
  stAxisDataFontSize = label("Axis Data Font Size:", 20, 439, 150);
  taAxisDataFontSize = field("4", 174, 439, 40);
}

void frmFence::buildTitleBlock(QWidget* page) {
  auto* heading = at(new QLabel(QStringLiteral("Row Height"), page), pageOrigin, 536, 56, 90, 20);
  (void)heading;
  // Three small makers keep the rows of this tab in line: a check box at the left, a text area,
  // and a height field under the "Row Height" heading. The y values are window coordinates like
  // those on the other tabs.
  auto check = [page](int y) { return at(new QCheckBox(page), pageOrigin, 64, y, 20, 20); };
  auto area = [page](int x, int y, int w) { return at(new QPlainTextEdit(page), pageOrigin, x, y, w, 50); };
  auto height = [page](int y) { return at(new ZtTextField(page), pageOrigin, 536, y, 70, 22); };
  cbCompany = check(78);
  taCompany = area(89, 78, 422);
  taCompanyHeight = height(78);
  cbTitle = check(130);
  taTitle = area(89, 130, 422);
  taTitleHeight = height(130);
  cbSubtitle = check(184);
  taSubtitle = area(89, 184, 422);
  taSubtitleHeight = height(184);
  cbProject = check(254);
  taProjectTitle = at(new ZtTextField(page), pageOrigin, 89, 254, 200, 25);
  taProjectTitleHeight = height(254);
  taProject = area(89, 280, 200);
  taProjectHeight = height(280);
  // The figure's title and text stand beside the project's and have no height fields of their own;
  // the form carries heights for the company, title, subtitle and project rows alone.
  cbFigure = at(new QCheckBox(page), pageOrigin, 294, 254, 20, 20);
  taFigureTitle = at(new ZtTextField(page), pageOrigin, 314, 254, 197, 25);
  taFigure = area(314, 280, 197);
  pbCopyTitleBlock = at(new ZtPushButton(QStringLiteral("Get Titles From Template"), page), pageOrigin, 22, 449, 200, 25);
}

void frmFence::buildPaperSize(QWidget* page) {
  StaticText5 = at(new ZtLabel(QStringLiteral("Design Paper Size"), page), pageOrigin, 40, 60, 130, 22);
  // The chosen paper is held in the form by its displayed name. A stored name that the list does
  // not contain leaves the selection as it was.
  pmDesignSize = at(new PaperSizePopup(page), pageOrigin, 174, 60, 110, 22);
  StaticText43 = at(new ZtLabel(QStringLiteral("Output Paper Size"), page), pageOrigin, 40, 92, 130, 22);
  pmOutputSize = at(new PaperSizePopup(page), pageOrigin, 174, 92, 110, 22);
  Label2 = at(new QLabel(QStringLiteral("A trailing \"R\" denotes landscape (ex., \"LetterR\")."), page), pageOrigin, 300,
              60, 390, 22);
  Label1 = at(new QLabel(page), pageOrigin, 40, 140, 640, 200);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setText(QStringLiteral(
      "If the design and output paper sizes are different, the (x,y) coordinates will simply be scaled based on the "
      "different paper sizes.  While this may provide acceptable output, it may not always.  If you plan to primarily "
      "print to a specific paper size all the time, it is recommended that you set both the design and output paper "
      "sizes to that size, and set the (x,y) coordinates directly.\n\nNote that when design and output paper sizes are "
      "different, scales for the log will no longer be what is entered, as the page will be \"stretched\" or "
      "\"shrunk.\""));
}

void frmFence::connectHandlers() {
  connect(pbOK, &QPushButton::clicked, this, [this] { pbOK_Action(); });
  connect(pbCancel, &QPushButton::clicked, this, [this] { pbCancel_Action(); });
  connect(pbAutoHoriz, &QPushButton::clicked, this, [this] { pbAutoHoriz_Action(); });
  connect(pbAutoVert, &QPushButton::clicked, this, [this] { pbAutoVert_Action(); });
  connect(pbCopyTitleBlock, &QPushButton::clicked, this, [this] { pbCopyTitleBlock_Action(); });
  // toggled fires on a change of state from code as well as from a click, so loading a form shows
  // or hides the dependent fields too. When the state stays the same nothing fires, which is right
  // at the start, since unticked boxes go with visible fields.
  connect(checkIgnoreCoordinates, &QCheckBox::toggled, this, [this] { checkIgnoreCoordinates_Action(); });
  connect(checkIgnoreElevation, &QCheckBox::toggled, this, [this] { checkIgnoreElevation_Action(); });
  connect(chkLogTitleTopOfFence, &QCheckBox::toggled, this, [this] { chkLogTitleTopOfFence_Action(); });
  connect(chkDatatitleTopofFence, &QCheckBox::toggled, this, [this] { chkDatatitleTopofFence_Action(); });
  for (std::size_t i = 0; i < 3; ++i) {
    // Copied into the lambdas by value, so that each connection keeps its own column number after
    // the loop has moved on.
    int index = static_cast<int>(i);
    connect(pmLeft[i], &QComboBox::currentIndexChanged, this, [this, index] { pmLeft_Change(index); });
    connect(pmRight[i], &QComboBox::currentIndexChanged, this, [this, index] { pmRight_Change(index); });
  }
  // The calculated ends follow their fields whoever changes them; the warning follows the
  // horizontal axis's left end and scale.
  for (QLineEdit* f : {static_cast<QLineEdit*>(taXMin), static_cast<QLineEdit*>(taHorizontalScale)}) {
    connect(f, &QLineEdit::textChanged, this, [this] {
      // Runs before the warning is judged, so the form that CheckAxisWarning reads already holds
      // the new right end.
      updateHorizontal();
      CheckAxisWarning();
    });
  }
  // The drawn box's left and right edges feed the right end, and its top and bottom edges feed the
  // bottom end below. The handlers write to taXMax and taBottomElev, which have no handler
  // themselves, so no change can set off another round.
  for (QLineEdit* f : {FenceULX, FenceLRX}) connect(f, &QLineEdit::textChanged, this, [this] { updateHorizontal(); });
  for (QLineEdit* f : {static_cast<QLineEdit*>(taTopElev), static_cast<QLineEdit*>(taVerticalScale), FenceULY, FenceLRY})
    connect(f, &QLineEdit::textChanged, this, [this] { updateVertical(); });
}

// ---- the modes ----

void frmFence::lbLogs_Open() {
  // The label is locked because writeForm compares it to decide whether the table still shows the
  // same logs.
  lbLogs->setColumnType(0, ZtListBox::TypeLocked);
  lbLogs->setColumnType(1, ZtListBox::TypeEditable);
  lbLogs->setColumnType(2, ZtListBox::TypeEditable);
  lbLogs->setColumnType(3, ZtListBox::TypeCheckbox);
  lbLogs->setColumnType(4, ZtListBox::TypeCheckbox);
  lbLogs->Refresh(false);
}

// Works out both calculated ends from whatever the fields hold now; it runs once, from the
// constructor, before any project or template is known.
void frmFence::Event_Open() {
  updateVertical();
  updateHorizontal();
}

void frmFence::Setup(clsFileData& project, clsTemplateData& tmpl, bool printMode) {
  // The window keeps pointers and copies nothing, so the project and the template must outlive it,
  // or at least outlast the call to Display. OK and Cancel write through these pointers.
  FileData = &project;
  TemplateData = &tmpl;
  mPrinting = printMode;
  // After Setup exactly one of showData and showTemplate is true, and showData equals mPrinting.
  // Update, EnableFields and pbCancel_Action rely on that.
  showData = printMode;
  showTemplate = !printMode;
  if (printMode) {
    TabPanel1->setCurrentIndex(0);
    pbOK->setText(QStringLiteral("Print"));
  } else {
    // Template mode opens on "Printed Data", since the log table and the endpoints on the first
    // tab are disabled there.
    TabPanel1->setCurrentIndex(1);
    pbOK->setText(QStringLiteral("Save"));
  }
  EnableFields();
  if (showData) SetDataFromLogs();
  // The template's defaults go in first in both modes. When printing, the project's own options
  // are then laid over them, so the later load wins wherever both supply a value. This call throws
  // if the template has no fence sheet, before the window is shown.
  SetDataFromTemplate();
  if (showData) {
    SetDataOverride();
    // The first time a project is opened for printing, its options have not yet been filled from a
    // template, so the template's values are loaded once more on top. The flag is set on the
    // project straight away, and from the next opening the project's own options stay on top.
    if (!MiscExtends::BoolVal(FileData->FenceOptions.CopiedTemplateValues)) {
      SetDataFromTemplate();
      FileData->FenceOptions.CopiedTemplateValues = "true";
    }
  }
  // The loading set Left and Scale before the section box's corners; the warning is judged again
  // on everything loaded.
  CheckAxisWarning();
  // Taken last, so that changes made by the loading itself don't count as edits when OK or Cancel
  // compares against it.
  formAtOpen_ = readForm();
}

bool frmFence::Display(clsFileData& project, clsTemplateData& tmpl, bool printMode) {
  // Must come before exec: the handlers that close the window write through the pointers set here.
  Setup(project, tmpl, printMode);
  exec();
  // True when the window was left by its OK button and false after Cancel or Escape. In template
  // mode true therefore means "saved", not "print".
  return shouldIPrint;
}

void frmFence::pbOK_Action() {
  // Hiding a dialog run by exec ends its event loop, but exec returns only after this handler has
  // finished. The storing and shouldIPrint are thus complete by the time Display reads the answer.
  hide();
  // Compares the whole form with the one taken at the end of Setup, so typing a value and then
  // putting the old one back counts as no edit.
  edited_ = readForm() != formAtOpen_;
  Update();
  shouldIPrint = true;
  done(QDialog::Accepted);
}

void frmFence::pbCancel_Action() {
  hide();
  // Set on this path too, because a cancelled print still stores the form. In template mode Cancel
  // writes nothing to the template.
  edited_ = readForm() != formAtOpen_;
  // In print mode the edited settings stay with the project even when nothing prints.
  if (showData) UpdateToLogs();
  shouldIPrint = false;
  done(QDialog::Rejected);
}

// Escape and a close request arrive here, and are treated like the Cancel button so that the
// storing in print mode is not skipped. pbCancel_Action finishes with done, not reject, so the two
// don't call each other in a loop.
void frmFence::reject() { pbCancel_Action(); }

void frmFence::Update() {
  if (showData) UpdateToLogs();
  if (showTemplate) UpdateToTemplate();
}

// Hands out the template's own defaults, not a copy: UpdateToTemplate stores through this
// reference. Being const covers the window alone, as the options belong to the template. Without a
// template or its fence sheet it throws logic_error, so callers need no null check.
clsFenceOptions& frmFence::templateDefaults() const {
  if (!TemplateData || !TemplateData->FencePage) throw std::logic_error("The fence window has no template fence sheet.");
  return TemplateData->FencePage->FenceOptionsDefault;
}

void frmFence::EnableFields() {
  const bool a = showData;
  // True in both modes once Setup has run. What really differs is the group under a: the log
  // table, the endpoints and the axis values belong to a particular set of logs and are disabled
  // while a template is edited.
  const bool b = showTemplate || showData;
  lbLogs->setEnabled(a);
  for (QGroupBox* g : gbEndpoint) g->setEnabled(a);
  for (std::size_t i = 0; i < 3; ++i) {
    pmLeft[i]->setEnabled(b);
    pmRight[i]->setEnabled(b);
    taLeft[i]->setEnabled(b);
    taRight[i]->setEnabled(b);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           taDataFontSize, stDataFont, PageULX, PageULY, PageLRX, PageLRY, FenceULX, FenceULY, FenceLRX, FenceLRY,
           cbMaterial, MaterialULX, MaterialULY, MaterialLRX, MaterialLRY, cbSitePlan, cbShowPlanScale, PlanULX,
           PlanULY, PlanLRX, PlanLRY, cbTitleBlock, taTitleBlockX1, stTitleBlockX1, TitleBlockLRX, TitleBlockLRY,
           cbCompany, taCompany, taCompanyHeight, cbTitle, taTitle, taTitleHeight, cbSubtitle, taSubtitle,
           taSubtitleHeight, cbProject, taProjectTitle, taProject, taProjectTitleHeight, taProjectHeight, cbFigure,
           taFigureTitle, taFigure, cbFenceKey, FenceKeyULX, FenceKeyULY, FenceKeyLRX, FenceKeyLRY})
    w->setEnabled(b);
  for (QWidget* w : std::initializer_list<QWidget*>{
           taTopElev, stTopElev, taYStart, stYStart, taYStep, stYStep, taVerticalScale, stVerticalScale,
           stVerticalScaleEx, stBottomElev, taXMin, stXMin, taXStart, stXStart, taXStep, stXStep, taHorizontalScale,
           stHorizontalScale, stHorizontalScaleEx, stXMax, taAxisLabelFontSize, stAxisLabelFont, taAxisDataFontSize,
           stAxisDataFontSize})
    w->setEnabled(a);
}

void frmFence::checkIgnoreCoordinates_Action() {
  // Hides the x-axis fields and the site plan, which depend on coordinates. Hidden fields keep
  // their text and are still read and stored, so unticking the box brings the same values back.
  const bool shown = !checkIgnoreCoordinates->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{taXMin, stXMin, taXMax, stXMax, taHorizontalScale,
                                                    stHorizontalScale, stHorizontalScaleEx, taXStart, stXStart, taXStep,
                                                    stXStep, rectSitePlan})
    w->setVisible(shown);
}

void frmFence::checkIgnoreElevation_Action() {
  // The scale and the tick interval stay visible, because an axis that shows depth still needs
  // them; just the top, first label and bottom elevations go.
  const bool shown = !checkIgnoreElevation->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{stTopElev, taTopElev, stYStart, taYStart, stBottomElev, taBottomElev})
    w->setVisible(shown);
}

// ---- loading and storing ----

void frmFence::SetDataFromLogs() {
  // The loaders work by read, change and write back. Starting from the present controls means that
  // any field a loader leaves alone returns to the window as it was.
  fenceform::FenceForm f = readForm();
  fenceform::loadFromLogs(f, *FileData);
  writeForm(f);
}

void frmFence::SetDataFromTemplate() {
  // Fetched first, so that a template without a fence sheet throws before any control has been
  // touched.
  const clsFenceOptions& defaults = templateDefaults();
  fenceform::FenceForm f = readForm();
  fenceform::loadSettings(f, defaults, true);
  writeForm(f);
}

void frmFence::SetDataOverride() {
  fenceform::FenceForm f = readForm();
  // Uses the same loader as SetDataFromTemplate, but with the project's options and the last
  // argument false. It has to follow that call, or the template would cover the project's values.
  fenceform::loadSettings(f, FileData->FenceOptions, false);
  writeForm(f);
}

void frmFence::UpdateToLogs() {
  const fenceform::FenceForm f = readForm();
  // The table's rows go back to the logs themselves, while the other settings go to the project's
  // fence options. Both come from one reading of the form, so they agree with each other.
  if (mPrinting) fenceform::storeToLogs(f, FileData->Logs);
  fenceform::storeSettings(f, FileData->FenceOptions);
}

void frmFence::UpdateToTemplate() { fenceform::storeToTemplate(readForm(), templateDefaults()); }

void frmFence::pbCopyTitleBlock_Action() {
  fenceform::FenceForm f = readForm();
  // Puts the template's titles into the window and no further; they reach the project or the
  // template when the window stores its form.
  fenceform::loadTitles(f, templateDefaults());
  writeForm(f);
}

// Takes a snapshot of the window and changes nothing. Values stay strings, units included, and are
// not checked here. A control added to the window has to be added here and in writeForm, or its
// value is neither stored nor noticed as an edit.
fenceform::FenceForm frmFence::readForm() const {
  fenceform::FenceForm f;
  for (int r = 0; r < lbLogs->RowCount(); ++r) {
    fenceform::LogRow row;
    row.Label = lbLogs->Cell(r, 0);
    // The table's cells are plain text, not line edits, so they go through LengthWithPoint, while
    // typed number fields below go through qv::typed::withPoint.
    row.NS = MiscExtends::LengthWithPoint(lbLogs->Cell(r, 1));
    row.EW = MiscExtends::LengthWithPoint(lbLogs->Cell(r, 2));
    row.OnPlan = lbLogs->CellCheck(r, 3);
    row.OnFence = lbLogs->CellCheck(r, 4);
    f.lbLogs.push_back(std::move(row));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    f.taNS[i] = qv::typed::withPoint(*taNS[i]);
    f.taEW[i] = qv::typed::withPoint(*taEW[i]);
  }
  f.pmFenceUnits = s(pmFenceUnits->currentText());
  f.checkIgnoreCoordinates = checkIgnoreCoordinates->isChecked();
  f.checkIgnoreElevation = checkIgnoreElevation->isChecked();
  f.checkPrintColor = checkPrintColor->isChecked();
  f.checkPrintBackColor = checkPrintBackColor->isChecked();

  f.taTitleRotation = qv::typed::withPoint(*taTitleRotation);
  for (std::size_t i = 0; i < 3; ++i) {
    f.pmLeft[i] = s(pmLeft[i]->currentText());
    // Headings are free words and are taken exactly as typed, unlike the number fields around
    // them.
    f.taLeft[i] = s(taLeft[i]->text());
    f.pmRight[i] = s(pmRight[i]->currentText());
    f.taRight[i] = s(taRight[i]->text());
  }
  f.tfLogTitleOffset = qv::typed::withPoint(*tfLogTitleOffset);
  f.chkLogTitleTopOfFence = chkLogTitleTopOfFence->isChecked();
  f.tfDataTitleOffset = qv::typed::withPoint(*tfDataTitleOffset);
  f.chkDatatitleTopofFence = chkDatatitleTopofFence->isChecked();
  f.tfLogWidth = qv::typed::withPoint(*tfLogWidth);
  f.tfDataWidth = qv::typed::withPoint(*tfDataWidth);
  f.taDataFontSize = qv::typed::withPoint(*taDataFontSize);

  f.PageULX = qv::typed::withPoint(*PageULX);
  f.PageULY = qv::typed::withPoint(*PageULY);
  f.PageLRX = qv::typed::withPoint(*PageLRX);
  f.PageLRY = qv::typed::withPoint(*PageLRY);
  f.FenceULX = qv::typed::withPoint(*FenceULX);
  f.FenceULY = qv::typed::withPoint(*FenceULY);
  f.FenceLRX = qv::typed::withPoint(*FenceLRX);
  f.FenceLRY = qv::typed::withPoint(*FenceLRY);
  f.cbSitePlan = cbSitePlan->isChecked();
  f.cbShowPlanScale = cbShowPlanScale->isChecked();
  f.PlanULX = qv::typed::withPoint(*PlanULX);
  f.PlanULY = qv::typed::withPoint(*PlanULY);
  f.PlanLRX = qv::typed::withPoint(*PlanLRX);
  f.PlanLRY = qv::typed::withPoint(*PlanLRY);
  f.cbMaterial = cbMaterial->isChecked();
  f.checkUsedMaterials = checkUsedMaterials->isChecked();
  f.MaterialULX = qv::typed::withPoint(*MaterialULX);
  f.MaterialULY = qv::typed::withPoint(*MaterialULY);
  f.MaterialLRX = qv::typed::withPoint(*MaterialLRX);
  f.MaterialLRY = qv::typed::withPoint(*MaterialLRY);
  f.cbTitleBlock = cbTitleBlock->isChecked();
  f.taTitleBlockX1 = qv::typed::withPoint(*taTitleBlockX1);
  f.TitleBlockLRX = qv::typed::withPoint(*TitleBlockLRX);
  f.TitleBlockLRY = qv::typed::withPoint(*TitleBlockLRY);

  f.taTopElev = qv::typed::withPoint(*taTopElev);
  f.taYStart = qv::typed::withPoint(*taYStart);
  f.taYStep = qv::typed::withPoint(*taYStep);
  f.taVerticalScale = qv::typed::withPoint(*taVerticalScale);
  f.cbVerticalScale = cbVerticalScale->isChecked();
  // A calculated text, read as it stands. It is part of the form but writeForm doesn't put it
  // back, since the change handlers work it out anew; the same goes for taXMax.
  f.taBottomElev = s(taBottomElev->text());
  f.cbHorizontalGrid = cbHorizontalGrid->isChecked();
  f.cbVerticalGrid = cbVerticalGrid->isChecked();
  f.cbLogsInFront = cbLogsInFront->isChecked();
  f.taXMin = qv::typed::withPoint(*taXMin);
  f.taXMax = s(taXMax->text());
  f.taXStart = qv::typed::withPoint(*taXStart);
  f.taXStep = qv::typed::withPoint(*taXStep);
  f.taHorizontalScale = qv::typed::withPoint(*taHorizontalScale);
  f.cbHorizontalScale = cbHorizontalScale->isChecked();
  f.taAxisLabelFontSize = qv::typed::withPoint(*taAxisLabelFontSize);
  f.taAxisDataFontSize = qv::typed::withPoint(*taAxisDataFontSize);

  f.cbCompany = cbCompany->isChecked();
  f.taCompany = s(taCompany->toPlainText());
  f.taCompanyHeight = qv::typed::withPoint(*taCompanyHeight);
  f.cbTitle = cbTitle->isChecked();
  f.taTitle = s(taTitle->toPlainText());
  f.taTitleHeight = qv::typed::withPoint(*taTitleHeight);
  f.cbSubtitle = cbSubtitle->isChecked();
  f.taSubtitle = s(taSubtitle->toPlainText());
  f.taSubtitleHeight = qv::typed::withPoint(*taSubtitleHeight);
  f.cbProject = cbProject->isChecked();
  f.taProjectTitle = s(taProjectTitle->text());
  f.taProjectTitleHeight = qv::typed::withPoint(*taProjectTitleHeight);
  f.taProject = s(taProject->toPlainText());
  f.taProjectHeight = qv::typed::withPoint(*taProjectHeight);
  f.cbFigure = cbFigure->isChecked();
  f.taFigureTitle = s(taFigureTitle->text());
  f.taFigure = s(taFigure->toPlainText());

  f.pmDesignSize = s(pmDesignSize->currentText());
  f.pmOutputSize = s(pmOutputSize->currentText());

  f.cbFenceKey = cbFenceKey->isChecked();
  f.FenceKeyULX = s(FenceKeyULX->text());
  f.FenceKeyULY = s(FenceKeyULY->text());
  f.FenceKeyLRX = s(FenceKeyLRX->text());
  f.FenceKeyLRY = s(FenceKeyLRY->text());
  return f;
}

void frmFence::writeForm(const fenceform::FenceForm& f) {
  // Every control raises its change event as it is set, as a user's edit would; a pop-up is set
  // before the field its handler writes, a "Top of Fence" box before its offset field.
  bool sameRows = static_cast<int>(f.lbLogs.size()) == lbLogs->RowCount();
  // Stops at the first label that differs. With B-1, B-2 in the table and B-1, B-3 in the form,
  // the second row ends the loop and the table is rebuilt; with a different number of rows the
  // loop doesn't start.
  for (std::size_t r = 0; sameRows && r < f.lbLogs.size(); ++r)
    sameRows = lbLogs->Cell(static_cast<int>(r), 0) == f.lbLogs[r].Label;
  // Rows are rebuilt only for a different set or order of logs. Otherwise they stay and just their
  // cells are brought up to date, so a load that concerns other tabs doesn't disturb the table.
  if (!sameRows) {
    lbLogs->DeleteAllRows();
    for (std::size_t r = 0; r < f.lbLogs.size(); ++r) lbLogs->AddRow(f.lbLogs[r].Label);
  }
  for (std::size_t r = 0; r < f.lbLogs.size(); ++r) {
    int row = static_cast<int>(r);
    if (lbLogs->Cell(row, 1) != f.lbLogs[r].NS) lbLogs->setCell(row, 1, f.lbLogs[r].NS);
    if (lbLogs->Cell(row, 2) != f.lbLogs[r].EW) lbLogs->setCell(row, 2, f.lbLogs[r].EW);
    lbLogs->setCellCheck(row, 3, f.lbLogs[r].OnPlan);
    lbLogs->setCellCheck(row, 4, f.lbLogs[r].OnFence);
  }
  checkPrintBackColor->setChecked(f.checkPrintBackColor);
  checkIgnoreCoordinates->setChecked(f.checkIgnoreCoordinates);
  checkIgnoreElevation->setChecked(f.checkIgnoreElevation);
  setComboText(pmFenceUnits, f.pmFenceUnits);
  for (std::size_t i = 0; i < 2; ++i) {
    setLine(taNS[i], f.taNS[i]);
    setLine(taEW[i], f.taEW[i]);
  }
  // Setting this runs updateHorizontal and CheckAxisWarning at once, while later controls still
  // hold their old values. Such results are passing ones: each later input that changes triggers
  // the sum again, and Setup judges the warning once more at the end.
  setLine(taXMin, f.taXMin);
  setLine(taHorizontalScale, f.taHorizontalScale);
  setLine(taXStart, f.taXStart);
  setLine(taXStep, f.taXStep);
  setLine(taAxisLabelFontSize, f.taAxisLabelFontSize);
  setLine(taAxisDataFontSize, f.taAxisDataFontSize);
  setLine(taTopElev, f.taTopElev);
  setLine(taVerticalScale, f.taVerticalScale);
  setLine(taYStart, f.taYStart);
  setLine(taYStep, f.taYStep);

  checkPrintColor->setChecked(f.checkPrintColor);
  setComboText(pmDesignSize, f.pmDesignSize);
  setComboText(pmOutputSize, f.pmOutputSize);
  cbHorizontalScale->setChecked(f.cbHorizontalScale);
  cbVerticalScale->setChecked(f.cbVerticalScale);
  cbHorizontalGrid->setChecked(f.cbHorizontalGrid);
  cbVerticalGrid->setChecked(f.cbVerticalGrid);
  cbLogsInFront->setChecked(f.cbLogsInFront);
  for (std::size_t i = 0; i < 3; ++i) {
    // The change handler writes the default heading for the chosen data into taLeft, and the next
    // line puts the form's heading over it. If the form holds "Blows (Graph)" with a heading the
    // user typed, the reverse order would lose that heading.
    setComboText(pmLeft[i], f.pmLeft[i]);
    setLine(taLeft[i], f.taLeft[i]);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    setComboText(pmRight[i], f.pmRight[i]);
    setLine(taRight[i], f.taRight[i]);
  }
  setLine(tfLogWidth, f.tfLogWidth);
  setLine(tfDataWidth, f.tfDataWidth);
  // Ticking this writes "top" into the offset field, and the form's own offset then replaces it.
  // The data title's pair below works the same way.
  chkLogTitleTopOfFence->setChecked(f.chkLogTitleTopOfFence);
  setLine(tfLogTitleOffset, f.tfLogTitleOffset);
  chkDatatitleTopofFence->setChecked(f.chkDatatitleTopofFence);
  setLine(tfDataTitleOffset, f.tfDataTitleOffset);
  setLine(taDataFontSize, f.taDataFontSize);

  cbCompany->setChecked(f.cbCompany);
  setPlain(taCompany, f.taCompany);
  setLine(taCompanyHeight, f.taCompanyHeight);
  cbTitle->setChecked(f.cbTitle);
  setPlain(taTitle, f.taTitle);
  setLine(taTitleHeight, f.taTitleHeight);
  setLine(taTitleRotation, f.taTitleRotation);
  cbSubtitle->setChecked(f.cbSubtitle);
  setPlain(taSubtitle, f.taSubtitle);
  setLine(taSubtitleHeight, f.taSubtitleHeight);
  cbProject->setChecked(f.cbProject);
  setLine(taProjectTitle, f.taProjectTitle);
  setLine(taProjectTitleHeight, f.taProjectTitleHeight);
  setPlain(taProject, f.taProject);
  setLine(taProjectHeight, f.taProjectHeight);
  cbFigure->setChecked(f.cbFigure);
  setLine(taFigureTitle, f.taFigureTitle);
  setPlain(taFigure, f.taFigure);

  cbMaterial->setChecked(f.cbMaterial);
  checkUsedMaterials->setChecked(f.checkUsedMaterials);
  setLine(MaterialULX, f.MaterialULX);
  setLine(MaterialLRX, f.MaterialLRX);
  setLine(MaterialULY, f.MaterialULY);
  setLine(MaterialLRY, f.MaterialLRY);
  cbSitePlan->setChecked(f.cbSitePlan);
  cbShowPlanScale->setChecked(f.cbShowPlanScale);
  setLine(PlanULX, f.PlanULX);
  setLine(PlanLRX, f.PlanLRX);
  setLine(PlanULY, f.PlanULY);
  setLine(PlanLRY, f.PlanLRY);
  cbFenceKey->setChecked(f.cbFenceKey);
  setLine(FenceKeyULX, f.FenceKeyULX);
  setLine(FenceKeyLRX, f.FenceKeyLRX);
  setLine(FenceKeyULY, f.FenceKeyULY);
  setLine(FenceKeyLRY, f.FenceKeyLRY);
  setLine(taTitleBlockX1, f.taTitleBlockX1);
  setLine(TitleBlockLRX, f.TitleBlockLRX);
  setLine(TitleBlockLRY, f.TitleBlockLRY);
  cbTitleBlock->setChecked(f.cbTitleBlock);
  setLine(PageULX, f.PageULX);
  setLine(PageULY, f.PageULY);
  setLine(PageLRX, f.PageLRX);
  setLine(PageLRY, f.PageLRY);
  // The fence box's corners come last, and every one that changes recalculates an axis end, so the
  // ends finish in step with the loaded scale, start and box.
  setLine(FenceULX, f.FenceULX);
  setLine(FenceLRX, f.FenceLRX);
  setLine(FenceULY, f.FenceULY);
  setLine(FenceLRY, f.FenceLRY);
}

// ---- the axes ----

void frmFence::updateHorizontal() { taXMax->setText(q(fenceform::rightEnd(readForm()))); }

// Works from a full reading of the window and writes into a disabled field, as updateHorizontal
// does for the right end. Nothing listens to that field, so it can be called from any change
// handler.
void frmFence::updateVertical() { taBottomElev->setText(q(fenceform::bottomElevation(readForm()))); }

void frmFence::CheckAxisWarning() {
  // The fields can change before Setup has given the window a project; the count of logs is then
  // taken as zero.
  std::size_t logs = FileData ? FileData->Logs.size() : 0;
  const bool warn = fenceform::axisWarning(readForm(), logs);
  picWarning->setVisible(warn);
  stAxisWarning->setVisible(warn);
}

// Changing the scale text raises textChanged, so the right end and the warning follow without
// being called here.
void frmFence::pbAutoHoriz_Action() { taHorizontalScale->setText(q(fenceform::horizontalFitScale(readForm()))); }

void frmFence::pbAutoVert_Action() {
  // The fit is worked out from the project's logs, so without a project the button does nothing.
  if (!FileData) return;
  std::optional<fenceform::VerticalFit> fit = fenceform::verticalFit(readForm(), *FileData);
  // When no fit can be given, the top, first label and scale stay as typed.
  if (!fit) return;
  taTopElev->setText(q(fit->top));
  // The first label is put at the top elevation, so labelling starts at the upper end of the axis.
  // The bottom end follows from the handlers on taTopElev and taVerticalScale, and is final once
  // the scale below is set.
  taYStart->setText(q(fit->top));
  taVerticalScale->setText(q(fit->scale));
}

void frmFence::stAxisWarning_MouseDown() {
  qv::dialogs().showMessage(fenceform::axisWarningExplanation(), qv::MessageKind::Warning);
}

bool frmFence::eventFilter(QObject* watched, QEvent* event) {
  // A press of any mouse button on the warning counts, and returning true keeps the label from
  // handling it. Other events go on to QDialog.
  if (watched == stAxisWarning && event->type() == QEvent::MouseButtonPress) {
    stAxisWarning_MouseDown();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// ---- the printed data columns ----

void frmFence::pmLeft_Change(int index) {
  auto i = static_cast<std::size_t>(index);
  // Replaces the heading whenever the choice changes, including one the user had typed. That suits
  // a new kind of data, and it is why writeForm sets the choice before the heading.
  taLeft[i]->setText(q(fenceform::defaultHeading(s(pmLeft[i]->currentText()))));
}

void frmFence::pmRight_Change(int index) {
  auto i = static_cast<std::size_t>(index);
  taRight[i]->setText(q(fenceform::defaultHeading(s(pmRight[i]->currentText()))));
}

void frmFence::chkLogTitleTopOfFence_Action() {
  // The handler runs for ticking and unticking alike, hence the test. Unticking leaves the field's
  // text as it stands, for the user to type a distance over it.
  if (chkLogTitleTopOfFence->isChecked()) tfLogTitleOffset->setText(QStringLiteral("top"));
}

void frmFence::chkDatatitleTopofFence_Action() {
  // Works on the data titles' offset alone, so the log title and the data titles can be placed
  // independently, one at the top of the fence and the other at a distance such as 0.15 in.
  if (chkDatatitleTopofFence->isChecked()) tfDataTitleOffset->setText(QStringLiteral("top"));
}
