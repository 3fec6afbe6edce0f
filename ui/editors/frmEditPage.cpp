/*
 * Fills a modal window from a caller's template and writes the edited values back into that same
 * object when OK is pressed. showTemplate keeps a pointer to the template and ShowItems copies it
 * into the fields; SaveValues makes the reverse trip. Picking a title-block style or pressing Auto
 * Layout goes another way: it changes the template at once and then refreshes the affected fields,
 * because SaveValues later overwrites the template from those fields. Per-section widgets sit in
 * flat arrays indexed by 3 * page + region, and initialSetup keeps the filling from being taken
 * for a user's choice of style.
 */
#include "ui/editors/frmEditPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "app/FileTypes.h"
#include "app/frmFont.h"
#include "base/Dialogs.h"
#include "base/Host.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/MiscExtends.h"
#include "model/XMLExtends.h"
#include "template/clsTemplateData.h"
#include "ui/controls/PaperSizePopup.h"
#include "ui/controls/TypedNumber.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtListBox.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/editors/KeyGrid.h"

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }
std::string lowered(const std::string& text) { return qv::toLowerCase(text); }
// Lengths are kept as text with a unit, so arithmetic goes through this conversion to inches and
// back through lengthText, which appends the unit again.
double inches(const std::string& length) { return MiscExtends::ConvertUnits(length, MiscExtends::Inches); }
std::string lengthText(double value) { return qv::numberToText(value) + " in"; }

// Selects the first row whose text equals the given one, ignoring case; else nothing changes.
void setText(QComboBox* menu, const std::string& text) {
  for (int i = 0; i < menu->count(); ++i) {
    if (qv::equalsIgnoreCase(ss(menu->itemText(i)), text)) {
      menu->setCurrentIndex(i);
      return;
    }
  }
}

// The item texts are data as well as captions: SaveValues stores the current text as the item's
// Alignment, and setText looks a stored alignment up among them. Rewording one changes what is
// written to the template and which stored values are found.
QComboBox* alignMenu() {
  auto* menu = new QComboBox;
  menu->addItems({QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")});
  return menu;
}

QLabel* hint(const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text));
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 0.85);
  label->setFont(font);
  return label;
}

QLabel* caption(const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Gives the region part of the widget index 3 * page + region: 0 for the title block, 1 for
// headers, 2 for the log. The title-block section is named "top" in the layout code and gets 0 by
// falling through, as does any other name. The log section of the second page thus uses index 3 *
// 1 + 2 = 5.
int regionOf(const std::string& sectionName) {
  const std::string name = lowered(sectionName);
  if (name == "headers") return 1;
  if (name == "log") return 2;
  return 0;
}

const char* const kSampleCompanyInfo =
    "<b><12>Your Company, LLC</12></b>\n<8>1001 Main Street\nYour City, State  00000\n(012) 345-6789</8>";

// Each title-block style's company-information flags, recognised on the template's title block.
struct StyleFlags {
  // Both strings are compared with the title block's ShowCompanyInfo and CompanyInfoPanel
  // character by character, so a different spelling of the same setting counts as a difference.
  const char* show;
  const char* panel;
};
// The row number is the style number, which is also the button's id in titleBlockGroup_. Row 5,
// the manual style, is only compared against: AdjustTitleBlock returns before it would write the
// flags of that style.
const StyleFlags kStyleFlags[6] = {{"0", ""}, {"1", "3"}, {"1", "2"}, {"1", "-1"}, {"1", "1"}, {"", ""}};

// The layouts of the title-block styles 0 to 4, in inches from the title block's left edge.
struct StyleLayout {
  // The first three values go to the header fields: boringX1 and boringWidth to the fourth,
  // projectWidth to the first three. The dividers become the vertical lines of the title block.
  double boringX1, boringWidth, projectWidth, firstDivider, secondDivider;  // second < 0: none
  double companyLeft, companyRight;
  // When true, the company box is worked out from the section's own box plus companyLeft and
  // companyRight. When false, as for style 3, the coordinates typed by the user stand.
  bool companyFromSection;
};
// The widths add up to a title block 7.2 inches wide. Style 0 has two panels, 4.1 + 3.1 = 7.2,
// with one divider at 4.1. Style 1 has three of 2.4, with dividers at 2.4 and 4.8 and the company
// box from 4.8 to 7.2.
const StyleLayout kStyleLayouts[5] = {
    {4.1, 3.1, 4.1, 4.1, -1, 0, 0, true},     {2.4, 2.4, 2.4, 2.4, 4.8, 4.8, 7.2, true},
    {4.8, 2.4, 2.4, 4.8, 2.4, 2.4, 4.8, true}, {4.1, 3.1, 4.1, 4.1, -1, 0, 0, false},
    {2.4, 2.4, 2.4, 2.4, 4.8, 0, 2.4, true},
};

// A key entry made from a row. Its symbol kind is the one the template reader gives an entry
// without one, so that the saved file reads back as it was written.
::Item newKeyItem() {
  ::Item item;
  item.SymbolType = "other";
  return item;
}

}  // namespace

frmEditPage::frmEditPage(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Page Setup"));
  // CustomizeWindowHint drops the default title-bar buttons and WindowTitleHint brings back just
  // the title, so the window is left through OK, Cancel or Escape.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(766, 629);
  setModal(true);

  // The argument of buildLayoutTab is the index into td->Page: 0 is the key, 1 the first log page
  // and 2 the following pages. The tab order on screen does not matter to the code, but these
  // numbers do.
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setGeometry(10, 5, 745, 574);
  TabStrip1->addTab(buildGeneralTab(), QStringLiteral("General"));
  TabStrip1->addTab(buildCompanyTab(), QStringLiteral("Company Info"));
  TabStrip1->addTab(buildLayoutTab(0), QStringLiteral("Key Layout"));
  TabStrip1->addTab(buildLayoutTab(1), QStringLiteral("Page 1 Layout"));
  TabStrip1->addTab(buildLayoutTab(2), QStringLiteral("Page 2+ Layout"));
  TabStrip1->addTab(buildKeyOptionsTab(), QStringLiteral("Key Options"));

  cmdCancel = new ZtPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setGeometry(549, 591, 100, 25);
  cmdOK = new ZtPushButton(QStringLiteral("OK"), this);
  cmdOK->setGeometry(655, 591, 100, 25);
  // Push buttons in a QDialog are auto-default from the start, which would let Return press one of
  // them while a field is being edited. The loop has to come after the tabs and both bottom
  // buttons exist, since findChildren sees only widgets already under the dialog.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(cmdOK, &QPushButton::clicked, this, &frmEditPage::cmdOK_Action);
  connect(cmdCancel, &QPushButton::clicked, this, &frmEditPage::cmdCancel_Action);
}

QWidget* frmEditPage::buildGeneralTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);

  // Returns the group box and hands its grid back through the reference. The caller reuses one
  // variable for the four groups, so a group's fields must be added before the next call redirects
  // it.
  auto furnitureGroup = [](const char* title, QGridLayout*& layout) {
    auto* box = new QGroupBox(QString::fromUtf8(title));
    layout = new QGridLayout(box);
    return box;
  };
  // Creates the line edit and stores it in the member passed by reference. A null example leaves
  // the third grid column free; the logo's file row uses that place for its "..." button.
  auto addField = [](QGridLayout* layout, int row, const char* label, QLineEdit*& field, const char* example) {
    layout->addWidget(caption(label), row, 0);
    field = new QLineEdit;
    layout->addWidget(field, row, 1);
    if (example) layout->addWidget(hint(example), row, 2);
  };
  // The label's text is the font setting itself: ShowItems puts the template's font there,
  // chooseFont replaces it and SaveValues stores it. The initial "FontInfo" is shown until a
  // template item supplies a font.
  auto addFont = [this](QGridLayout* layout, int row, ZtLabel*& label, ZtPushButton*& button) {
    layout->addWidget(caption("Font:"), row, 0);
    label = new ZtLabel(QStringLiteral("FontInfo"));
    layout->addWidget(label, row, 1);
    button = new ZtPushButton(QStringLiteral("..."));
    button->setFixedWidth(30);
    layout->addWidget(button, row, 2);
    (void)this;
  };

  QGridLayout* g = nullptr;
  auto* sheet = furnitureGroup("Sheet Number (coords relative to page)", g);
  checkSheetNumber = new QCheckBox(QStringLiteral("Print Sheet Number (\"Sheet x of y\")"));
  g->addWidget(checkSheetNumber, 0, 0, 1, 3);
  addField(g, 1, "X:", txtSheetX, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 2, "Y:", txtSheetY, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 3, "Rotation:", txtSheetRotation, "CCW, deg.");
  addField(g, 4, "Label:", txtSheetLabel, "(e.g. \"Sheet\")");
  addField(g, 5, "Separator:", txtSheetSeparator, "(e.g. \"of\")");
  g->addWidget(caption("Align:"), 6, 0);
  pmSheetAlign = alignMenu();
  g->addWidget(pmSheetAlign, 6, 1);
  addFont(g, 7, txtSheetFont, cmdSheetFont);
  grid->addWidget(sheet, 0, 0);

  auto* figure = furnitureGroup("Figure (coords relative to page)", g);
  checkFigureNumber = new QCheckBox(QStringLiteral("Print Figure Number"));
  g->addWidget(checkFigureNumber, 0, 0, 1, 3);
  addField(g, 1, "X:", txtFigureX, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 2, "Y:", txtFigureY, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 3, "Rotation:", txtFigureRotation, "CCW, deg.");
  addField(g, 4, "Label:", txtFigureLabel, "(e.g. \"Figure\")");
  g->addWidget(caption("Align:"), 5, 0);
  pmFigureAlign = alignMenu();
  g->addWidget(pmFigureAlign, 5, 1);
  addFont(g, 6, txtFigureFont, cmdFigureFont);
  // The empty row below the last field takes up the spare height, so the rows above stay together
  // when the neighbouring group is taller.
  g->setRowStretch(7, 1);
  grid->addWidget(figure, 0, 1);

  auto* footer = furnitureGroup("Footer (coords relative to page)", g);
  checkFooter = new QCheckBox(QStringLiteral("Print Footer (filename and template)"));
  g->addWidget(checkFooter, 0, 0, 1, 3);
  addField(g, 1, "X:", txtFooterX, "Ex. \"1 in\"");
  addField(g, 2, "Y:", txtFooterY, "Ex. \"1 in\"");
  addField(g, 3, "Rotation:", txtFooterRotation, "CCW, deg.");
  g->addWidget(caption("Align:"), 4, 0);
  pmFooterAlign = alignMenu();
  g->addWidget(pmFooterAlign, 4, 1);
  addFont(g, 5, txtFooterFont, cmdFooterFont);
  g->setRowStretch(6, 1);
  grid->addWidget(footer, 1, 0);

  auto* logo = furnitureGroup("Logo (coords relative to page)", g);
  checkLogo = new QCheckBox(QStringLiteral("Print Logo"));
  g->addWidget(checkLogo, 0, 0, 1, 3);
  addField(g, 1, "X (center):", txtLogoX, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 2, "Y (center):", txtLogoY, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 3, "Width:", txtLogoWidth, "Ex. \"1 in\", \"1 cm\"");
  addField(g, 4, "File:", txtLogoFilename, nullptr);
  cmbPickFile = new ZtPushButton(QStringLiteral("..."));
  cmbPickFile->setFixedWidth(30);
  g->addWidget(cmbPickFile, 4, 2);
  g->setRowStretch(5, 1);
  grid->addWidget(logo, 1, 1);

  checkPrintColor = new QCheckBox(QStringLiteral("Print Materials in Color"));
  checkPrintBackColor = new QCheckBox(QStringLiteral("Print Material Backgrounds in Color"));
  grid->addWidget(checkPrintColor, 2, 0);
  grid->addWidget(checkPrintBackColor, 2, 1);

  connect(cmdSheetFont, &QPushButton::clicked, this, &frmEditPage::cmdSheetFont_Action);
  connect(cmdFigureFont, &QPushButton::clicked, this, &frmEditPage::cmdFigureFont_Action);
  connect(cmdFooterFont, &QPushButton::clicked, this, &frmEditPage::cmdFooterFont_Action);
  connect(cmbPickFile, &QPushButton::clicked, this, &frmEditPage::cmbPickFile_Action);
  return tab;
}

QWidget* frmEditPage::buildCompanyTab() {
  auto* tab = new QWidget;
  auto* outer = new QHBoxLayout(tab);
  auto* styles = new QVBoxLayout;
  // The button ids must equal the style numbers, because idToggled passes the id on to
  // optTitleBlock_Action, where it indexes kStyleFlags and then kStyleLayouts.
  titleBlockGroup_ = new QButtonGroup(this);
  const char* captions[6] = {"Standard Title Block without Company Info (2 panels)",
                             "Extended Title Block with Company Info on Right",
                             "Extended Title Block with Company Info in Middle",
                             "Standard w/Company Info Elsewhere",
                             "Extended Title Block with Company Info on Left",
                             "Manual Edit (for custom templates only)"};
  for (int i = 0; i < 6; ++i) {
    optTitleBlock[i] = new QRadioButton(QString::fromUtf8(captions[i]));
    titleBlockGroup_->addButton(optTitleBlock[i], i);
  }
  // Done before the group's signal is connected, so this initial choice reaches no handler.
  optTitleBlock[0]->setChecked(true);
  // The manual style cannot be clicked. It becomes checked only from code, when
  // selectTitleBlockStyle meets a template whose panel is "-2".
  optTitleBlock[5]->setEnabled(false);

  // A preview of each style's panels, left to right.
  const QString project = QStringLiteral("Project:\nProject Location:\nProject Number:");
  const QString boring = QStringLiteral("\nLog of Boring B-1");
  const QString company = QStringLiteral("Company Name\nAddress\nPhone");
  // The number beside each text is a stretch factor, so the boxes share the row in that ratio. The
  // 41 and 31 of the first preview mirror the 4.1 and 3.1 inch panels of style 0.
  auto preview = [](std::initializer_list<std::pair<QString, int>> panels) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (const auto& [text, stretch] : panels) {
      auto* box = new QLabel(text);
      box->setStyleSheet(QStringLiteral("background: white; border: 2px solid black; padding: 2px; font-size: 9px;"));
      box->setFixedHeight(46);
      row->addWidget(box, stretch);
    }
    return row;
  };
  // The order on screen is 0, 1, 2, 4, 5, 3 and differs from the style numbers. Moving a button
  // here is harmless, while renumbering one would break its match with the style tables.
  styles->addWidget(optTitleBlock[0]);
  styles->addLayout(preview({{project, 41}, {boring, 31}}));
  styles->addWidget(optTitleBlock[1]);
  styles->addLayout(preview({{project, 1}, {boring, 1}, {company, 1}}));
  styles->addWidget(optTitleBlock[2]);
  styles->addLayout(preview({{project, 1}, {company, 1}, {boring, 1}}));
  styles->addWidget(optTitleBlock[4]);
  styles->addLayout(preview({{company, 1}, {project, 1}, {boring, 1}}));
  auto* manual = new QHBoxLayout;
  manual->addWidget(optTitleBlock[5]);
  PushButton1 = new QPushButton(QStringLiteral("Edit"));
  PushButton1->setEnabled(false);
  manual->addWidget(PushButton1);
  manual->addStretch();
  styles->addLayout(manual);
  styles->addWidget(optTitleBlock[3]);
  auto* box = new QGridLayout;
  txtCompanyX1 = new QLineEdit;
  txtCompanyY1 = new QLineEdit;
  txtCompanyX2 = new QLineEdit;
  txtCompanyY2 = new QLineEdit;
  box->addWidget(caption("X (upper left):"), 0, 0);
  box->addWidget(txtCompanyX1, 0, 1);
  box->addWidget(caption("Y (upper left):"), 0, 2);
  box->addWidget(txtCompanyY1, 0, 3);
  box->addWidget(caption("X (lower rt):"), 1, 0);
  box->addWidget(txtCompanyX2, 1, 1);
  box->addWidget(caption("Y (lower rt):"), 1, 2);
  box->addWidget(txtCompanyY2, 1, 3);
  styles->addLayout(box);
  Label17 = new QLabel(QStringLiteral("Click to set bottom center (3.25,10.05) (5.25, 10.7)"));
  Label17->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so the dialog watches the label's events and eventFilter turns
  // a mouse press into Label17_MouseDown.
  Label17->installEventFilter(this);
  styles->addWidget(Label17);
  styles->addStretch();
  outer->addLayout(styles, 3);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Company Information (Quorvix markup tags allowed):")));
  txtCompanyInfo = new QPlainTextEdit;
  txtCompanyInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtCompanyInfo->setFixedSize(240, 97);
  right->addWidget(txtCompanyInfo);
  PushButton2 = new QPushButton(QStringLiteral("(use default)"));
  right->addWidget(PushButton2, 0, Qt::AlignLeft);
  checkFreeFormProjectInfo =
      new QCheckBox(QStringLiteral("Project Information is freeform\n(unchecked uses standard 3-line input)"));
  right->addWidget(checkFreeFormProjectInfo);
  right->addStretch();
  outer->addLayout(right, 2);
  // A change of style toggles two buttons, the old one off and the new one on; testing checked
  // makes the handler run once. The signal also fires for setChecked calls from code, which is why
  // showTemplate needs the initialSetup flag.
  connect(titleBlockGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) optTitleBlock_Action(id);
  });
  connect(PushButton2, &QPushButton::clicked, this, &frmEditPage::PushButton2_Action);
  return tab;
}

// Builds the tab for page index p and fills slot p of the per-page arrays and slots 3 * p to 3 * p
// + 2 of the per-section arrays. ShowItems and SaveValues use these pointers without a null test,
// so each slot must be created here even when its widget is hidden.
QWidget* frmEditPage::buildLayoutTab(int p) {
  auto* tab = new QWidget;
  auto* outer = new QVBoxLayout(tab);
  auto* top = new QGridLayout;
  pmDesignSize[p] = new PaperSizePopup;
  pmOutputSize[p] = new PaperSizePopup;
  // No row is chosen until the template names one the list has.
  pmDesignSize[p]->setCurrentIndex(-1);
  pmOutputSize[p]->setCurrentIndex(-1);
  top->addWidget(caption("Design Paper Size"), 0, 0);
  top->addWidget(pmDesignSize[p], 0, 1);
  top->addWidget(caption("Output Paper Size"), 1, 0);
  top->addWidget(pmOutputSize[p], 1, 1);
  checkSheetNumberOnPage[p] = new QCheckBox(QStringLiteral("Print Sheet Number (\"Sheet x of y\")"));
  top->addWidget(checkSheetNumberOnPage[p], 2, 0, 1, 2);
  struct Row {
    const char* label;
    QLineEdit** field;
    const char* example;
    bool keyHidden;
  };
  const Row rows[] = {
      {"Column Top", &taColumnTop[p], "ex. \"1 in\"", false},
      {"Column Length", &taColumnLength[p], "ex. \"1 in\"", false},
      {"Amount of Log", &taLogAmount[p], "(log units, Ex. \"30\")", true},
      {"Major Tick Interval", &taTickInterval[p], "(log units, Ex. \"30\")", true},
      {"Minor Intervals/Major", &taMinorTicksPerMajor[p], "(integers only)", true},
  };
  int r = 0;
  for (const Row& row : rows) {
    auto* label = caption(row.label);
    *row.field = new QLineEdit;
    auto* example = hint(row.example);
    // The first two fields go in grid rows 0 and 1 from column 2, the other three in rows 0 to 2
    // from column 5. The fifth field, r = 4, lands in row 4 - 2 = 2, column 5.
    const int gridRow = r < 2 ? r : r - 2;
    const int col = r < 2 ? 2 : 5;
    top->addWidget(label, gridRow, col);
    top->addWidget(*row.field, gridRow, col + 1);
    top->addWidget(example, gridRow, col + 2);
    // The key page has no use for the log-scale fields, so they are hidden but still made. They
    // carry the page's stored values from ShowItems to SaveValues unchanged.
    if (p == 0 && row.keyHidden) {
      label->hide();
      (*row.field)->hide();
      example->hide();
    }
    ++r;
  }
  outer->addLayout(top);

  auto* groups = new QHBoxLayout;
  const char* titles[3] = {"Title Block", "Headers", "Log"};
  for (int region = 0; region < 3; ++region) {
    // Slots 0 to 2 belong to the key, 3 to 5 to the second tab and 6 to 8 to the third; the
    // headers group of the third tab is 3 * 2 + 1 = 7. cmdAutoLayout_Action takes the region back
    // out of this number with index % 3.
    const int k = 3 * p + region;
    gbTitle[k] = new QGroupBox(QString::fromUtf8(titles[region]));
    gbTitle[k]->setFixedSize(219, 350);
    auto* g = new QGridLayout(gbTitle[k]);
    g->setVerticalSpacing(2);
    cbPrinted[k] = new QCheckBox(QStringLiteral("Printed"));
    g->addWidget(cbPrinted[k], 0, 0, 1, 3);
    struct Field {
      const char* label;
      QLineEdit** field;
      const char* example;
      bool hidden;
    };
    // The hidden font size still makes the round trip between the section and its field, so
    // removing the widget would mean changing ShowItems and SaveValues too.
    const Field fields[] = {
        {"X1", &taX1[k], "ex. \"1 in\"", false},           {"Y1", &taY1[k], "ex. \"1 in\"", false},
        {"X2", &taX2[k], "ex. \"1 in\"", false},           {"Y2", &taY2[k], "ex. \"1 in\"", false},
        {"Radius", &taRadius[k], "ex. \"1 in\"", false},   {"Line Width", &taLineWidth[k], "ex. \"1 in\"", false},
        {"Font Size", &taFontSize[k], "ex. \"8 pt\"", true}, {"Value Size", &taValueFontSize[k], "", true},
    };
    int row = 1;
    for (const Field& f : fields) {
      auto* label = caption(f.label);
      *f.field = new QLineEdit;
      (*f.field)->setFixedWidth(70);
      auto* example = hint(f.example);
      g->addWidget(label, row, 0);
      g->addWidget(*f.field, row, 1);
      g->addWidget(example, row, 2);
      if (f.hidden) {
        label->hide();
        (*f.field)->hide();
        example->hide();
      }
      ++row;
    }
    // The five columns must stay in the order x1, y1, x2, y2, thickness: showShapes fills them and
    // SaveValues reads them by position.
    lbShapes[k] = new ZtListBox;
    lbShapes[k]->setColumnCount(5);
    lbShapes[k]->setHasHeading(true);
    const char* headings[5] = {"x1", "y1", "x2", "y2", "thickness"};
    for (int c = 0; c < 5; ++c) {
      lbShapes[k]->setHeading(c, headings[c]);
      lbShapes[k]->setWidthActual(c, c == 4 ? 50 : 40);
    }
    lbShapes[k]->AutoAddRows = true;
    lbShapes[k]->setMinimumHeight(90);
    // The eight fields take rows 1 to 8, so the list goes in row 9 and row moves on to 10 for the
    // button. Row - 1 is then the list's row, the one that should absorb spare height.
    g->addWidget(lbShapes[k], row++, 0, 1, 3);
    g->setRowStretch(row - 1, 1);
    cmdAutoLayout[k] = new ZtPushButton(QStringLiteral("Auto Layout"));
    g->addWidget(cmdAutoLayout[k], row, 0, 1, 3, Qt::AlignRight);
    // k is captured by value because the button is pressed long after the loop has ended.
    connect(cmdAutoLayout[k], &QPushButton::clicked, this, [this, k] { cmdAutoLayout_Action(k); });
    groups->addWidget(gbTitle[k]);
  }
  outer->addLayout(groups);
  outer->addStretch();
  return tab;
}

QWidget* frmEditPage::buildKeyOptionsTab() {
  auto* tab = new QWidget;
  auto* outer = new QVBoxLayout(tab);
  auto* top = new QGridLayout;
  auto field = [&top](int row, int col, const char* label, QLineEdit*& edit) {
    top->addWidget(caption(label), row, col);
    edit = new QLineEdit;
    top->addWidget(edit, row, col + 1);
  };
  field(0, 0, "Default Title for Key:", txtKeyTitle);
  top->addWidget(hint("(Two slashes, //, indicate a line break)"), 0, 2, 1, 2);
  field(1, 0, "Default Key Figure Number:", txtKeyFigure);
  field(2, 0, "Vertical space between sections:", txtLogSpacing);
  // Stays visible only if the template has no pages; otherwise ShowItems replaces it with the key
  // page's own spacing.
  txtLogSpacing->setText(QStringLiteral("0.1 in"));
  checkUsedMaterials = new QCheckBox(QStringLiteral("Only display materials used on the log"));
  checkUsedSamplers = new QCheckBox(QStringLiteral("Only display samplers used on the log"));
  top->addWidget(checkUsedMaterials, 1, 2, 1, 2);
  top->addWidget(checkUsedSamplers, 2, 2, 1, 2);
  field(3, 0, "Columns Title:", txtKeyColumnTitle);
  field(3, 2, "Materials Title:", txtKeyGraphicTitle);
  field(4, 0, "Samplers Title:", txtKeySamplers);
  field(4, 2, "Symbols Title:", txtKeyOtherTitle);
  field(5, 0, "Solid Water:", txtWaterSolidTitle);
  field(5, 2, "Open Water:", txtWaterOpenTitle);
  outer->addLayout(top);

  auto* notesRow = new QHBoxLayout;
  notesRow->addWidget(caption("Notes Title:"));
  txtKeyNotes = new QLineEdit;
  txtKeyNotes->setFixedWidth(600);
  notesRow->addWidget(txtKeyNotes);
  notesRow->addStretch();
  outer->addLayout(notesRow);
  gridKeyNotes = new KeyGrid({QStringLiteral("Notes")});
  gridKeyNotes->setFixedSize(689, 114);
  gridKeyNotes->verticalHeader()->setDefaultSectionSize(35);
  outer->addWidget(gridKeyNotes);
  auto* abbrRow = new QHBoxLayout;
  abbrRow->addWidget(caption("Abbreviations Title:"));
  txtKeyAbbr = new QLineEdit;
  txtKeyAbbr->setFixedWidth(550);
  abbrRow->addWidget(txtKeyAbbr);
  abbrRow->addStretch();
  outer->addLayout(abbrRow);
  gridKeyAbbreviations = new KeyGrid({QStringLiteral("Abbreviation"), QStringLiteral("Description")});
  gridKeyAbbreviations->setFixedSize(689, 110);
  gridKeyAbbreviations->verticalHeader()->setDefaultSectionSize(20);
  // With the header fixed, the user cannot drag the border between the columns, and the width set
  // for the first column holds.
  gridKeyAbbreviations->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  gridKeyAbbreviations->setColumnWidth(0, 150);
  gridKeyAbbreviations->rowsMovable = true;
  outer->addWidget(gridKeyAbbreviations);
  auto* buttons = new QHBoxLayout;
  pbAddAbbreviation = new QPushButton(QStringLiteral("+"));
  pbDeleteAbbreviation = new QPushButton(QStringLiteral("-"));
  pbAddAbbreviation->setFixedWidth(30);
  pbDeleteAbbreviation->setFixedWidth(30);
  buttons->addWidget(pbAddAbbreviation);
  buttons->addWidget(pbDeleteAbbreviation);
  buttons->addWidget(new QLabel(QStringLiteral("(hold the control key and drag to reorder rows)")));
  buttons->addStretch();
  outer->addLayout(buttons);
  outer->addStretch();
  // Each list starts with ten empty rows; filling from the template replaces them.
  for (int i = 0; i < 10; ++i) {
    gridKeyNotes->AddRow("");
    gridKeyAbbreviations->AddRow("");
  }
  // The grids report clicks through assignable callbacks, not Qt signals. The lambdas hold this,
  // which is sound because the grids are children of the dialog and go with it.
  gridKeyNotes->cellClick = [this](int row, int column) { gridKeyNotes_CellClick(row, column); };
  gridKeyAbbreviations->cellClick = [this](int row, int column) { gridKeyAbbreviations_CellClick(row, column); };
  gridKeyAbbreviations->mouseDown = [this] { gridKeyAbbreviations_MouseDown(); };
  connect(pbAddAbbreviation, &QPushButton::clicked, this, &frmEditPage::pbAddAbbreviation_Action);
  connect(pbDeleteAbbreviation, &QPushButton::clicked, this, &frmEditPage::pbDeleteAbbreviation_Action);
  return tab;
}

// The press is acted on and then passed to the base class, so the label still receives its event
// as usual.
bool frmEditPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label17 && event->type() == QEvent::MouseButtonPress) Label17_MouseDown();
  return QDialog::eventFilter(watched, event);
}

void frmEditPage::keyPressEvent(QKeyEvent* event) {
  // Return presses no button; Escape is Cancel.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Accepting the event ends its handling here; left to QDialog, Return would look for a default
    // button to press.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// exec blocks until the window closes. td goes on pointing at the caller's template afterwards, so
// the template must outlive any further use of the window.
void frmEditPage::initialize(clsTemplateData& tpl) {
  showTemplate(tpl);
  exec();
}

// ShowItems checks a style button, which runs optTitleBlock_Action and possibly AdjustTitleBlock.
// With initialSetup set, AdjustTitleBlock returns at once; without it, merely opening a template
// could re-lay its title block. The flag is also cleared when ShowItems throws, since otherwise
// later style clicks would have no effect.
void frmEditPage::showTemplate(clsTemplateData& tpl) {
  td = &tpl;
  initialSetup = true;
  try {
    ShowItems();
  } catch (...) {
    initialSetup = false;
    throw;
  }
  initialSetup = false;
}

// Shows just the values that Auto Layout writes to a section, so it serves both ShowItems and
// cmdAutoLayout_Action. Radius and font size are filled by ShowItems alone, and a refresh after
// Auto Layout leaves what the user typed there.
void frmEditPage::showBox(int k, const Section& s) {
  taX1[k]->setText(qs(s.x1));
  taY1[k]->setText(qs(s.y1));
  taX2[k]->setText(qs(s.x2));
  taY2[k]->setText(qs(s.y2));
  taLineWidth[k]->setText(qs(s.Width));
}

// The old rows go first, because this runs again after each re-layout and would otherwise append
// to the list.
void frmEditPage::showShapes(int k, const Section& s) {
  lbShapes[k]->DeleteAllRows();
  for (const Shape& shape : s.Shape) lbShapes[k]->AddRow({shape.x1, shape.y1, shape.x2, shape.y2, shape.Width});
}

void frmEditPage::selectTitleBlockStyle() {
  const clsTitleBlock& tb = *td->TitleBlock;
  // A template with the manual style turns all the buttons off, so the five selectable ones must
  // be turned on again for the next template.
  for (int i = 0; i < 5; ++i) optTitleBlock[i]->setEnabled(true);
  // Style 1 is the fallback when company info is shown but the panel is none of the values tested
  // below, which covers its own "3" as well as an empty panel. The panel text is not the style
  // number: "-1" means style 3 and "1" means style 4.
  int style = 1;
  if (!XMLExtends::ToBoolean(tb.ShowCompanyInfo)) style = 0;
  else if (tb.CompanyInfoPanel == "2") style = 2;
  else if (tb.CompanyInfoPanel == "-1") style = 3;
  else if (tb.CompanyInfoPanel == "-2") style = 5;
  else if (tb.CompanyInfoPanel == "1") style = 4;
  // setChecked works on a disabled button, so the manual style can be displayed although it cannot
  // be clicked.
  optTitleBlock[style]->setChecked(true);
  if (style == 5) {
    for (QRadioButton* b : optTitleBlock) b->setEnabled(false);
  }
}

void frmEditPage::ShowItems() {
  checkPrintColor->setChecked(td->printColor);
  checkPrintBackColor->setChecked(td->printBackColor);
  // Items are recognised by type, ignoring case, and other types are passed over. If the template
  // lacks one of the four kinds, its fields are not touched here, and SaveValues does not add the
  // item.
  for (const ::PageItem& item : *td->PageItem) {
    const std::string kind = lowered(item.Type);
    if (kind == "sheet") {
      checkSheetNumber->setChecked(MiscExtends::BoolVal(item.Enabled));
      txtSheetX->setText(qs(item.X1));
      txtSheetY->setText(qs(item.Y1));
      txtSheetRotation->setText(qs(item.Rotate));
      txtSheetLabel->setText(qs(item.Label));
      txtSheetSeparator->setText(qs(item.Separator));
      setText(pmSheetAlign, item.Alignment);
      txtSheetFont->setText(qs(item.Font));
      // The list may hold fewer than three entries; boxes without an entry keep their state. The
      // entries stand for the key, first-page and following-page tabs in that order.
      for (std::size_t k = 0; k < 3 && k < item.ShowOnPage.size(); ++k)
        checkSheetNumberOnPage[k]->setChecked(XMLExtends::ToBoolean(item.ShowOnPage[k]));
    } else if (kind == "footer") {
      checkFooter->setChecked(MiscExtends::BoolVal(item.Enabled));
      txtFooterX->setText(qs(item.X1));
      txtFooterY->setText(qs(item.Y1));
      txtFooterRotation->setText(qs(item.Rotate));
      setText(pmFooterAlign, item.Alignment);
      txtFooterFont->setText(qs(item.Font));
    } else if (kind == "figure") {
      checkFigureNumber->setChecked(MiscExtends::BoolVal(item.Enabled));
      txtFigureX->setText(qs(item.X1));
      txtFigureY->setText(qs(item.Y1));
      txtFigureRotation->setText(qs(item.Rotate));
      txtFigureLabel->setText(qs(item.Label));
      setText(pmFigureAlign, item.Alignment);
      txtFigureFont->setText(qs(item.Font));
    } else if (kind == "logo") {
      checkLogo->setChecked(MiscExtends::BoolVal(item.Enabled));
      txtLogoX->setText(qs(item.X1));
      txtLogoY->setText(qs(item.Y1));
      txtLogoWidth->setText(qs(item.Width));
      txtLogoFilename->setText(qs(item.Filename));
    }
  }
  const clsTitleBlock& tb = *td->TitleBlock;
  txtCompanyInfo->setPlainText(qs(tb.CompanyInfo));
  txtCompanyX1->setText(qs(tb.x1));
  txtCompanyX2->setText(qs(tb.x2));
  txtCompanyY1->setText(qs(tb.y1));
  txtCompanyY2->setText(qs(tb.y2));
  selectTitleBlockStyle();
  checkFreeFormProjectInfo->setChecked(XMLExtends::ToBoolean(td->TitleBlock->FreeFormProjectInfo));

  // The window has three layout tabs, so pages beyond the third are neither shown here nor stored
  // by SaveValues.
  for (std::size_t p = 0; p < td->Page.size() && p < 3; ++p) {
    const TemplatePage& page = td->Page[p];
    for (const Section& s : page.Section) {
      const int r = regionOf(s.Name);
      // The titles of the key's legend parts are stored in the log section of the key page, so
      // they are read only for page 0.
      if (r == 2 && p == 0) {
        txtKeyColumnTitle->setText(qs(s.columnDescriptionsTitle));
        txtKeyGraphicTitle->setText(qs(s.materialSymbolsTitle));
        txtKeySamplers->setText(qs(s.samplerSymbolsTitle));
        txtKeyOtherTitle->setText(qs(s.otherSymbolsTitle));
        txtWaterSolidTitle->setText(qs(s.waterSolidTitle));
        txtWaterOpenTitle->setText(qs(s.waterOpenTitle));
      }
      setText(pmDesignSize[p], page.PaperSizeDesign());
      setText(pmOutputSize[p], page.PaperSizeOutput());
      if (r == 2) {
        taColumnTop[p]->setText(qs(s.ColumnTop));
        taColumnLength[p]->setText(qs(s.ColumnLength));
        // These three belong to the page, not to the section, but they are shown and stored
        // together with its log section.
        taLogAmount[p]->setText(qs(page.LogAmount));
        taTickInterval[p]->setText(qs(page.TickInterval));
        taMinorTicksPerMajor[p]->setText(qs(page.MinorTicksPerMajor));
      }
      const int k = 3 * static_cast<int>(p) + r;
      cbPrinted[k]->setChecked(XMLExtends::ToBoolean(s.Enabled));
      showBox(k, s);
      taRadius[k]->setText(qs(s.Radius));
      taFontSize[k]->setText(qs(s.FontSize));
      showShapes(k, s);
    }
  }

  if (!td->Page.empty()) {
    const TemplatePage& key = td->Page[0];
    txtKeyTitle->setText(qs(key.KeyTitle));
    txtKeyFigure->setText(qs(key.Figure));
    txtLogSpacing->setText(qs(key.SpaceBetween));
    checkUsedMaterials->setChecked(key.AutoMaterials);
    checkUsedSamplers->setChecked(key.AutoSamplers);
    // Clears the blank starting rows as well as rows left from a template shown earlier.
    gridKeyNotes->DeleteAllRows();
    gridKeyAbbreviations->DeleteAllRows();
    for (const ::TextBox& box : key.TextBox) {
      const std::string type = lowered(box.Type);
      if (type == "notes") {
        txtKeyNotes->setText(qs(box.Title));
        for (const ::Item& item : box.Item) gridKeyNotes->AddRow(item.Description);
      } else if (type == "abbreviations") {
        txtKeyAbbr->setText(qs(box.Title));
        for (const ::Item& item : box.Item) {
          // AddRow fills the first column only, so the description is set afterwards in the row
          // just added, whose index is ListCount() - 1.
          gridKeyAbbreviations->AddRow(item.Label);
          gridKeyAbbreviations->setCell(gridKeyAbbreviations->ListCount() - 1, 1, item.Description);
        }
      }
    }
    // Leaves five blank rows below the stored notes for typing new ones. Unused ones do no harm,
    // as SaveValues skips notes without text.
    for (int i = 0; i < 5; ++i) gridKeyNotes->AddRow("");
    // Runs after the section loop on purpose: a legend of type "other" has the last word over the
    // section's otherSymbolsTitle in the same field. SaveValues writes the field to both places.
    for (const ::SymbolLegend& legend : key.SymbolLegend) {
      if (lowered(legend.Type) == "other") txtKeyOtherTitle->setText(qs(legend.Title));
    }
  }
}

// Copies the fields into the template, the reverse of ShowItems. The fields win over whatever the
// template holds, so code that changes the template while the window is open must also refresh the
// matching fields, or OK puts the old values back. Existing items, pages and sections are updated
// in place; none are added or removed.
void frmEditPage::SaveValues() {
  td->printColor = checkPrintColor->isChecked();
  td->printBackColor = checkPrintBackColor->isChecked();
  clsTitleBlock& tb = *td->TitleBlock;
  tb.x1 = qv::typed::withPoint(*txtCompanyX1);
  tb.y1 = qv::typed::withPoint(*txtCompanyY1);
  tb.x2 = qv::typed::withPoint(*txtCompanyX2);
  tb.y2 = qv::typed::withPoint(*txtCompanyY2);
  tb.CompanyInfo = ss(txtCompanyInfo->toPlainText());
  tb.FreeFormProjectInfo = qv::integerToText(MiscExtends::ToInt(checkFreeFormProjectInfo->isChecked()));
  auto digit = [](const QCheckBox* box) { return qv::integerToText(MiscExtends::ToInt(box->isChecked())); };
  for (::PageItem& item : *td->PageItem) {
    const std::string kind = lowered(item.Type);
    if (kind == "sheet") {
      item.Enabled = digit(checkSheetNumber);
      item.X1 = qv::typed::withPoint(*txtSheetX);
      item.Y1 = qv::typed::withPoint(*txtSheetY);
      item.Rotate = qv::typed::withPoint(*txtSheetRotation);
      item.Label = ss(txtSheetLabel->text());
      item.Separator = ss(txtSheetSeparator->text());
      item.Alignment = ss(pmSheetAlign->currentText());
      item.Font = ss(txtSheetFont->text());
      // Gives a short list the three entries the loop writes to. A longer one is cut to three.
      item.ShowOnPage.resize(3);
      for (int k = 0; k < 3; ++k) item.ShowOnPage[k] = checkSheetNumberOnPage[k]->isChecked() ? "True" : "False";
    } else if (kind == "footer") {
      item.Enabled = digit(checkFooter);
      item.X1 = qv::typed::withPoint(*txtFooterX);
      item.Y1 = qv::typed::withPoint(*txtFooterY);
      item.Rotate = qv::typed::withPoint(*txtFooterRotation);
      item.Alignment = ss(pmFooterAlign->currentText());
      item.Font = ss(txtFooterFont->text());
    } else if (kind == "figure") {
      item.Enabled = digit(checkFigureNumber);
      item.X1 = qv::typed::withPoint(*txtFigureX);
      item.Y1 = qv::typed::withPoint(*txtFigureY);
      item.Rotate = qv::typed::withPoint(*txtFigureRotation);
      item.Label = ss(txtFigureLabel->text());
      item.Alignment = ss(pmFigureAlign->currentText());
      item.Font = ss(txtFigureFont->text());
    } else if (kind == "logo") {
      item.Enabled = digit(checkLogo);
      item.X1 = qv::typed::withPoint(*txtLogoX);
      item.Y1 = qv::typed::withPoint(*txtLogoY);
      item.Width = qv::typed::withPoint(*txtLogoWidth);
      item.Filename = ss(txtLogoFilename->text());
    }
  }
  for (std::size_t p = 0; p < td->Page.size() && p < 3; ++p) {
    TemplatePage& page = td->Page[p];
    // A page whose paper the pop-up does not list (no row chosen) keeps its paper.
    if (pmDesignSize[p]->currentIndex() >= 0) page.PaperSizeDesign(ss(pmDesignSize[p]->currentText()));
    if (pmOutputSize[p]->currentIndex() >= 0) page.PaperSizeOutput(ss(pmOutputSize[p]->currentText()));
    for (Section& s : page.Section) {
      const int r = regionOf(s.Name);
      if (lowered(s.Name) == "log" && p == 0) {
        s.columnDescriptionsTitle = ss(txtKeyColumnTitle->text());
        s.materialSymbolsTitle = ss(txtKeyGraphicTitle->text());
        s.samplerSymbolsTitle = ss(txtKeySamplers->text());
        s.otherSymbolsTitle = ss(txtKeyOtherTitle->text());
        s.waterSolidTitle = ss(txtWaterSolidTitle->text());
        s.waterOpenTitle = ss(txtWaterOpenTitle->text());
      }
      if (r == 2) {
        s.ColumnTop = qv::typed::withPoint(*taColumnTop[p]);
        s.ColumnLength = qv::typed::withPoint(*taColumnLength[p]);
        page.LogAmount = qv::typed::withPoint(*taLogAmount[p]);
        page.TickInterval = qv::typed::withPoint(*taTickInterval[p]);
        page.MinorTicksPerMajor = qv::typed::withPoint(*taMinorTicksPerMajor[p]);
      }
      const int k = 3 * static_cast<int>(p) + r;
      s.Enabled = digit(cbPrinted[k]);
      s.x1 = qv::typed::withPoint(*taX1[k]);
      s.y1 = qv::typed::withPoint(*taY1[k]);
      s.x2 = qv::typed::withPoint(*taX2[k]);
      s.y2 = qv::typed::withPoint(*taY2[k]);
      s.Radius = qv::typed::withPoint(*taRadius[k]);
      s.Width = qv::typed::withPoint(*taLineWidth[k]);
      s.FontSize = ss(taFontSize[k]->text());
      // The section's lines are rebuilt entirely from the list box. That is why AdjustTitleBlock
      // and cmdAutoLayout_Action call showShapes after replacing the lines: otherwise this step
      // would bring back the earlier ones.
      s.Shape.clear();
      ZtListBox* list = lbShapes[k];
      for (int row = 0; row < list->ListCount(); ++row) {
        std::string cells[5];
        bool empty = true;
        for (int c = 0; c < 5; ++c) {
          // One filled cell is enough to keep a row, and its blank cells are then stored as empty
          // text.
          cells[c] = MiscExtends::LengthWithPoint(list->Cell(row, c));
          empty = empty && cells[c].empty();
        }
        // A row with no cell filled in is no line: a click below the list adds fifty of them.
        if (empty) continue;
        ::Shape shape("line");
        shape.x1 = cells[0];
        shape.y1 = cells[1];
        shape.x2 = cells[2];
        shape.y2 = cells[3];
        shape.Width = cells[4];
        s.Shape.push_back(std::move(shape));
      }
    }
  }
  // The remaining fields belong to the key page, so a template without pages has nowhere to put
  // them.
  if (td->Page.empty()) return;
  TemplatePage& key = td->Page[0];
  key.KeyTitle = ss(txtKeyTitle->text());
  key.Figure = ss(txtKeyFigure->text());
  key.SpaceBetween = qv::typed::withPoint(*txtLogSpacing);
  key.AutoMaterials = checkUsedMaterials->isChecked();
  key.AutoSamplers = checkUsedSamplers->isChecked();
  // Only the notes and abbreviations boxes are rebuilt from their grids; text boxes of other types
  // keep their title and items.
  for (::TextBox& box : key.TextBox) {
    const std::string type = lowered(box.Type);
    if (type == "notes") {
      box.Title = ss(txtKeyNotes->text());
      box.Item.clear();
      for (int row = 0; row < gridKeyNotes->ListCount(); ++row) {
        const std::string note = gridKeyNotes->Cell(row, 0);
        if (note.empty()) continue;
        ::Item item = newKeyItem();
        item.Description = note;
        // The label comes from the grid row, not from the number of notes stored so far. Notes in
        // rows 0 and 2 with a blank row between them get the labels "1" and "3".
        item.Label = qv::integerToText(row + 1);
        box.Item.push_back(std::move(item));
      }
    } else if (type == "abbreviations") {
      box.Title = ss(txtKeyAbbr->text());
      box.Item.clear();
      for (int row = 0; row < gridKeyAbbreviations->ListCount(); ++row) {
        const std::string label = gridKeyAbbreviations->Cell(row, 0);
        // An abbreviation needs its first cell: a row with only a description is not stored.
        if (label.empty()) continue;
        ::Item item = newKeyItem();
        item.Label = label;
        item.Description = gridKeyAbbreviations->Cell(row, 1);
        box.Item.push_back(std::move(item));
      }
    }
  }
  for (::SymbolLegend& legend : key.SymbolLegend) {
    if (lowered(legend.Type) == "other") legend.Title = ss(txtKeyOtherTitle->text());
  }
}

// The values must be stored before done, since it ends exec and hands control back to the caller,
// who may use the template right away.
void frmEditPage::cmdOK_Action() {
  SaveValues();
  done(QDialog::Accepted);
}

// Closes without SaveValues, so what was typed into the fields is not copied to the template.
void frmEditPage::cmdCancel_Action() { done(QDialog::Rejected); }

// Starts the selector from the label's font text and takes over returnFont without looking at how
// exec ended. frmFont must therefore hold a usable font there on cancelling too.
void frmEditPage::chooseFont(ZtLabel* label) {
  frmFont selector(this);
  selector.SetFont(ss(label->text()));
  selector.exec();
  label->setText(qs(selector.returnFont));
}

void frmEditPage::cmdSheetFont_Action() { chooseFont(txtSheetFont); }
void frmEditPage::cmdFigureFont_Action() { chooseFont(txtFigureFont); }
void frmEditPage::cmdFooterFont_Action() { chooseFont(txtFooterFont); }

void frmEditPage::cmbPickFile_Action() {
  qv::FileRequest request;
  request.title = "Logo Image File";
  request.initialFolder = qv::specialFolder(qv::SpecialFolder::Documents);
  request.extensions = qv::filterExtensions(SupportedImages::All);
  // Without a chosen file the optional is empty and the current file name stays.
  if (auto file = qv::dialogs().chooseOpenFile(request)) txtLogoFilename->setText(qs(file->string()));
}

// Lays the title block out again only when its stored flags differ from those of the chosen style,
// so choosing the style already in force keeps any hand-placed lines. td is still null before the
// first template is shown, hence the test.
void frmEditPage::optTitleBlock_Action(int index) {
  if (!td || index < 0 || index > 5) return;
  const clsTitleBlock& tb = *td->TitleBlock;
  if (tb.ShowCompanyInfo != kStyleFlags[index].show || tb.CompanyInfoPanel != kStyleFlags[index].panel)
    AdjustTitleBlock(index);
}

void frmEditPage::Label17_MouseDown() {
  // Checking style 3 runs AdjustTitleBlock, which leaves the company fields alone for this style.
  // The four positions are then filled in and reach the title block when SaveValues runs.
  optTitleBlock[3]->setChecked(true);
  txtCompanyX1->setText(QStringLiteral("3.25 in"));
  txtCompanyX2->setText(QStringLiteral("5.25 in"));
  txtCompanyY1->setText(QStringLiteral("10.05 in"));
  txtCompanyY2->setText(QStringLiteral("10.7 in"));
}

// Replaces whatever is in the box. The text gets into the template on OK or with the next change
// of style that re-lays the title block.
void frmEditPage::PushButton2_Action() { txtCompanyInfo->setPlainText(QString::fromUtf8(kSampleCompanyInfo)); }

// Applies a style directly to the template: flags, header fields, divider lines and company box,
// in that order. The header fields must be set before the sections are visited, because the sheet
// number is centred on the fourth header's new position and width. The fields showing any of this
// are refreshed along the way, so that SaveValues later stores the same values.
void frmEditPage::AdjustTitleBlock(int style) {
  if (initialSetup || !td) return;
  // Only the five laid-out styles re-lay the title block.
  if (style < 0 || style > 4) return;
  const StyleLayout& layout = kStyleLayouts[style];
  clsTitleBlock& tb = *td->TitleBlock;
  tb.ShowCompanyInfo = kStyleFlags[style].show;
  // Style 0 shows no company info, so the panel number is left as it was.
  if (style != 0) tb.CompanyInfoPanel = kStyleFlags[style].panel;
  std::vector<::Header>& headers = td->Headers;
  // Header fields the template lacks are passed over.
  for (std::size_t i = 0; i < 3 && i < headers.size(); ++i) {
    headers[i].Width = lengthText(layout.projectWidth);
    headers[i].align = "left";
  }
  if (headers.size() > 3) {
    headers[3].Width = lengthText(layout.boringWidth);
    headers[3].x1 = qv::numberToText(layout.boringX1);
    headers[3].align = "center";
  }
  // Takes the text from the field, not the template, so unsaved typing goes along with the new
  // layout.
  tb.CompanyInfo = ss(txtCompanyInfo->toPlainText());
  tb.NumPanels = "3";
  for (std::size_t p = 0; p < td->Page.size(); ++p) {
    for (Section& s : td->Page[p].Section) {
      if (lowered(s.Name) != "top") continue;
      if (headers.size() > 3) {
        for (::PageItem& item : *td->PageItem) {
          // Only an enabled sheet number placed exactly 1 inch down the page is moved with the
          // title block; at any other height it keeps its place.
          if (lowered(item.Type) != "sheet" || !XMLExtends::ToBoolean(item.Enabled) || inches(item.Y1) != 1.0) continue;
          // Finds the centre of the boring panel in page coordinates. With style 1 and a section
          // starting at 0.5 in, that is 0.5 + 2.4 + 2.4 / 2 = 4.1 in.
          item.X1 = lengthText(inches(s.x1) + inches(headers[3].x1) + inches(headers[3].Width) / 2);
          item.Alignment = "center";
          txtSheetX->setText(qs(item.X1));
          setText(pmSheetAlign, "center");
        }
      }
      // All earlier lines of the title block are dropped, including any added by hand, and one or
      // two dividers take their place.
      s.Shape.clear();
      for (double offset : {layout.firstDivider, layout.secondDivider}) {
        if (offset < 0) continue;
        ::Shape line("line");
        line.x1 = qv::numberToText(offset);
        line.x2 = line.x1;
        line.y1 = "0 in";
        // Lines are measured from the section's corner, so a divider runs from 0 to the section's
        // height: a section from 0.5 in to 1.5 in gets a line ending at 1 in.
        line.y2 = lengthText(inches(s.y2) - inches(s.y1));
        line.Width = s.Width;
        s.Shape.push_back(std::move(line));
      }
      // Unlike the lines, the company box is in page coordinates, so the section's left edge is
      // added: with style 1 and x1 = 0.5 in it reaches from 5.3 to 7.7 in. If several pages have a
      // title block, the last one visited decides.
      if (layout.companyFromSection) {
        txtCompanyX1->setText(qs(lengthText(inches(s.x1) + layout.companyLeft)));
        txtCompanyX2->setText(qs(lengthText(inches(s.x1) + layout.companyRight)));
        txtCompanyY1->setText(qs(s.y1));
        txtCompanyY2->setText(qs(s.y2));
      }
      // The title block is region 0, so its list is number 3 * p. Later pages are re-laid as well
      // but have no list to refresh.
      if (p < 3) showShapes(3 * static_cast<int>(p), s);
    }
  }
  // Comes last because the loop may just have rewritten the four fields. For style 3 it stores the
  // coordinates the user typed.
  tb.x1 = qv::typed::withPoint(*txtCompanyX1);
  tb.y1 = qv::typed::withPoint(*txtCompanyY1);
  tb.x2 = qv::typed::withPoint(*txtCompanyX2);
  tb.y2 = qv::typed::withPoint(*txtCompanyY2);
}

// Lays out one region from the box typed in the group whose button was pressed. The index selects
// the input fields and the region, not a page: the box and layout go to the section of that name
// on every page of the template. Index 4, the headers group of the second tab, gives region 4 % 3
// = 1.
void frmEditPage::cmdAutoLayout_Action(int index) {
  if (!td || index < 0 || index > 8) return;
  // The code below picks header fields by their position in the list, so the order has to be
  // settled first.
  td->SortHeaders();
  const char* names[3] = {"top", "headers", "log"};
  const int region = index % 3;
  const std::string wanted = names[region];
  std::vector<::Header>& headers = td->Headers;
  // The margin left free on either side of a header field, which is why the widths below are
  // reduced by 2 * m.
  const double m = MiscExtends::ConvertUnits("0.05 in", MiscExtends::Inches);
  for (std::size_t p = 0; p < td->Page.size(); ++p) {
    for (Section& s : td->Page[p].Section) {
      if (lowered(s.Name) != wanted) continue;
      // The typed values are used, not the stored ones, so a box can be changed and laid out
      // without pressing OK first.
      s.x1 = qv::typed::withPoint(*taX1[index]);
      s.y1 = qv::typed::withPoint(*taY1[index]);
      s.x2 = qv::typed::withPoint(*taX2[index]);
      s.y2 = qv::typed::withPoint(*taY2[index]);
      s.Width = qv::typed::withPoint(*taLineWidth[index]);
      const double W = inches(s.x2) - inches(s.x1);
      const double H = inches(s.y2) - inches(s.y1);
      if (region == 0) {
        // Keeps the 4.1 to 3.1 proportion of style 0 for any width: W = 7.2 puts the divider at
        // 4.1, W = 3.6 at 2.05.
        const double D = (4.1 * W) / 7.2;
        s.Shape.clear();
        ::Shape line("line");
        line.x1 = lengthText(D);
        line.x2 = line.x1;
        line.y1 = "0 in";
        line.y2 = lengthText(H);
        line.Width = s.Width;
        s.Shape.push_back(std::move(line));
        // The first three fields share the left panel as three equal rows. With H = 0.9 they start
        // at 0, 0.3 and 0.6, and with W = 7.2 each is 4.1 - 0.1 = 4 in wide.
        for (std::size_t i = 0; i < 3 && i < headers.size(); ++i) {
          headers[i].x1 = lengthText(m);
          headers[i].y1 = lengthText((static_cast<double>(i) * H) / 3);
          headers[i].Height = lengthText(H / 3);
          headers[i].Width = lengthText(D - 2 * m);
        }
        if (headers.size() > 3) {
          // The fourth field takes the upper half of the right panel, without a margin; at W = 7.2
          // it runs from 4.1 to 7.2.
          headers[3].x1 = lengthText(D);
          headers[3].y1 = "0 in";
          headers[3].Height = lengthText(H / 2);
          headers[3].Width = lengthText((3.1 * W) / 7.2);
        }
      } else if (region == 1) {
        s.Shape.clear();
        // The strings are taken by value and moved into the shape. The line width comes from the
        // section, which must have received its typed Width before this point.
        auto addLine = [&s](std::string x1, std::string y1, std::string x2, std::string y2) {
          ::Shape line("line");
          line.x1 = std::move(x1);
          line.y1 = std::move(y1);
          line.x2 = std::move(x2);
          line.y2 = std::move(y2);
          line.Width = s.Width;
          s.Shape.push_back(std::move(line));
        };
        addLine(lengthText(W / 3), "0 in", lengthText(W / 3), lengthText(H));
        // The second vertical line stops one row short of the bottom, because the field in the
        // middle column of the last row extends over the third column as well.
        addLine(lengthText((2 * W) / 3), "0 in", lengthText((2 * W) / 3), lengthText(H - H / 5));
        for (int r = 1; r <= 4; ++r) addLine("0 in", lengthText((r * H) / 5), lengthText(W), lengthText((r * H) / 5));
        for (int c = 0; c < 3; ++c) {
          for (int r = 0; r < 5; ++r) {
            // Positions 0 to 3 belong to the title block, so the 3 by 5 grid starts at 4 and is
            // filled column by column. The top of the third column is 4 + 0 + 5 * 2 = 14.
            const std::size_t position = static_cast<std::size_t>(4 + r + 5 * c);
            // The last cell would be position 18, but its place is covered by the wide field at
            // 13, so the grid ends at 17. Templates with fewer headers leave the later cells
            // without a field.
            if (position > 17 || position >= headers.size()) continue;
            ::Header& h = headers[position];
            h.x1 = lengthText((c * W) / 3 + m);
            h.y1 = lengthText((r * H) / 5);
            h.Width = lengthText(W / 3 - 2 * m);
            h.Height = lengthText(H / 5);
            // Position 13 is c = 1, r = 4, the middle of the bottom row, and spans two columns.
            // With W = 7.2 it is 4.8 - 0.1 = 4.7 in wide where the others have 2.3.
            if (position == 13) h.Width = lengthText((2 * W) / 3 - 2 * m);
          }
        }
      }
      // Only what the layout changed is shown again; values typed elsewhere in the window stay.
      if (p < 3) {
        const int k = 3 * static_cast<int>(p) + region;
        showBox(k, s);
        // For the log only the box is copied and its lines stay as they are. Showing them again
        // would discard rows typed into the list but not yet stored.
        if (region != 2) showShapes(k, s);
      }
    }
  }
}

void frmEditPage::gridKeyNotes_CellClick(int row, int column) { gridKeyNotes->EditCell(row, column); }

void frmEditPage::gridKeyAbbreviations_CellClick(int row, int column) {
  // With Control held the press may become a drag that moves the row, so no editor opens.
  if (QApplication::keyboardModifiers() & Qt::ControlModifier) return;
  gridKeyAbbreviations->EditCell(row, column);
}

void frmEditPage::gridKeyAbbreviations_MouseDown() {
  // A Control press opens no editor, so the grid takes the focus itself.
  if (QApplication::keyboardModifiers() & Qt::ControlModifier) gridKeyAbbreviations->setFocus();
}

void frmEditPage::pbAddAbbreviation_Action() {
  const int row = gridKeyAbbreviations->ListIndex();
  // Inserts at the selected row, or at the top when nothing is selected and ListIndex is negative.
  // The "Abbr" text also matters on saving: a row with an empty first cell would be skipped by
  // SaveValues.
  gridKeyAbbreviations->InsertRow(row < 1 ? 0 : row, "Abbr");
}

void frmEditPage::pbDeleteAbbreviation_Action() {
  const int row = gridKeyAbbreviations->ListIndex();
  if (row < 0) return;
  const std::string abbreviation = gridKeyAbbreviations->Cell(row, 0);
  qv::DialogRequest request;
  request.title = "Key Abbreviation Will Be Deleted";
  request.message = "The abbreviation " + abbreviation + " is about to be deleted.";
  request.explanation = "This will permanently delete this abbreviation from this template";
  request.icon = 1;
  request.actionCaption = "Delete " + abbreviation;
  request.cancelCaption = "Cancel";
  // Any answer but the action button keeps the row. The removal affects only the grid until
  // SaveValues rebuilds the abbreviations from it.
  if (qv::dialogs().ask(request) == qv::DialogButton::Action) gridKeyAbbreviations->removeRow(row);
}
