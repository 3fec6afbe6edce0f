// The soil layer editor: moving through a log's layers, inserting, deleting, reverting and
// clearing, what a save stores (boundaries, bottoms, colours, check marks), the captions, the
// "Bottom of Boring" prompt, and the keys that end or advance it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "EditorTestSupport.h"
#include "model/Layer.h"
#include "ui/controls/ZtComboBox.h"
#include "ui/controls/ZtLabel.h"
#include "ui/controls/ZtPushButton.h"
#include "ui/controls/ZtTextField.h"
#include "ui/editors/ccColor.h"
#include "ui/editors/frmLayers.h"
#include "ui/editors/winColorPicker.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

using Layers = std::vector<std::shared_ptr<Layer>>;

// Builds one layer per entry, in order, and gives each a description derived from its top, so a
// test can tell which layer the form shows even after others are inserted or removed. Everything
// else keeps the defaults of a new Layer, so a test that depends on a boundary, a colour or a flag
// sets it itself.
Layers layersWithTops(const std::vector<const char*>& tops) {
  Layers layers;
  for (const char* top : tops) {
    auto layer = std::make_shared<Layer>();
    layer->Top = top;
    layer->Description = std::string("layer at ") + top;
    layers.push_back(layer);
  }
  return layers;
}

// Reduces a list to its top depths, so that a single comparison checks the count, the order and
// the stored text together. A new, empty layer shows up as "".
std::vector<std::string> tops(const Layers& layers) {
  std::vector<std::string> result;
  for (const auto& layer : layers) result.push_back(layer->Top);
  return result;
}

class LayerEditor : public ::testing::Test {
 protected:
  // GoogleTest makes a new instance for every test, so recorded messages, questions and
  // handed-back layers don't carry over from one test to the next. Within one test they do add up,
  // over however many editors it opens.
  qv::test::EditorFixture fixture;
};

TEST_F(LayerEditor, OpensOnTheRequestedLayerOrOneNewLayerAtTheEnd) {
  struct Case {
    int n;
    int shown;
    std::size_t count;
    const char* top;
  };
  // With three layers the valid indexes are 0 to 2. Anything outside, whether just past the end
  // (3), far past it (5) or negative (-1), appends exactly one layer and shows it at index 3, so
  // the count becomes 4 and not 6 for n = 5.
  const std::vector<Case> cases = {{0, 0, 3, "0"}, {2, 2, 3, "10"}, {3, 3, 4, ""}, {5, 3, 4, ""}, {-1, 3, 4, ""}};
  for (const Case& c : cases) {
    // Rebuilt for each case, because showing an index out of range makes the list longer.
    Layers layers = layersWithTops({"0", "5", "10"});
    frmLayers editor(layers);
    editor.ShowLayer(c.n);
    EXPECT_EQ(editor.layerNumber, c.shown) << c.n;
    EXPECT_EQ(layers.size(), c.count) << c.n;
    EXPECT_EQ(editor.txtTop->text().toStdString(), c.top) << c.n;
    // The editor works on the caller's own list, not on a copy, which is why these tests can read
    // results straight from their local variable. The list therefore has to outlive the editor.
    EXPECT_EQ(&editor.layers, &layers);
  }
}

TEST_F(LayerEditor, NavigationEdgeCases) {
  {  // "Previous" on the first layer puts a new, empty layer in front of it.
    Layers layers = layersWithTops({"0", "5"});
    frmLayers editor(layers);
    editor.ShowLayer(0);
    editor.cmdPrevious_Action();
    EXPECT_EQ(tops(layers), (std::vector<std::string>{"", "0", "5"}));
    // The index stays 0 although the list grew: the new layer took that place and the layer with
    // top "0" moved to index 1.
    EXPECT_EQ(editor.layerNumber, 0);
    EXPECT_EQ(editor.txtTop->text(), "");
  }
  {  // "Next" on the last layer appends one, clears the form and keeps the check marks.
    Layers layers = layersWithTops({"0"});
    frmLayers editor(layers);
    editor.ShowLayer(0);
    editor.cbShrink->setChecked(true);
    editor.cbShowDepth->setChecked(true);
    editor.txtDescription->setPlainText("sand");
    editor.cmdNext_Action();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->Shrink, "True");
    EXPECT_EQ(layers[0]->Description, "sand");
    EXPECT_EQ(editor.layerNumber, 1);
    EXPECT_EQ(editor.txtDescription->toPlainText(), "");
    EXPECT_TRUE(editor.cbShrink->isChecked());
    // The marks seen on the new form are so far only in the check boxes. A second "Next" is needed
    // to write them into layers[1], where the checks below can read them.
    editor.txtTop->setText("4");
    editor.cmdNext_Action();
    EXPECT_EQ(layers[1]->Shrink, "True");
    EXPECT_EQ(layers[1]->ShowOnDepthColumn, "True");
    EXPECT_EQ(layers[1]->ShowOnElevationColumn, "False");
    EXPECT_EQ(layers.size(), 3u);
  }
  {  // "Delete Layer" on the only layer leaves one new, empty layer.
    Layers layers = layersWithTops({"0"});
    frmLayers editor(layers);
    editor.ShowLayer(0);
    // The list doesn't stay empty after its last layer goes: a replacement with neither top nor
    // description takes its place, so the form still has a layer to edit.
    editor.Delete(true);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->Top, "");
    EXPECT_EQ(layers[0]->Description, "");
  }
  {  // Deleting a middle layer shows the one that followed.
    Layers layers = layersWithTops({"0", "5", "10"});
    frmLayers editor(layers);
    editor.ShowLayer(1);
    // Text typed before the delete must vanish with the layer. If the form were stored once the
    // list had closed up, it would land in the layer that moved into index 1, and "10" would be
    // overwritten.
    editor.txtTop->setText("changed, never stored");
    editor.Delete(true);
    EXPECT_EQ(tops(layers), (std::vector<std::string>{"0", "10"}));
    EXPECT_EQ(editor.txtTop->text(), "10");
  }
  {  // "Insert Layer" stores the form and shows a new layer in front of the current one.
    Layers layers = layersWithTops({"0", "5"});
    frmLayers editor(layers);
    editor.ShowLayer(1);
    editor.txtTop->setText("6");
    // The order matters here: the typed "6" goes into the old layer first, and then the new one is
    // put at index 1. The edited layer moves to index 2 while layerNumber stays at 1, now meaning
    // the empty layer.
    editor.Insert();
    EXPECT_EQ(tops(layers), (std::vector<std::string>{"0", "", "6"}));
    EXPECT_EQ(editor.layerNumber, 1);
  }
  {  // Previous, Next and Insert store an empty top depth as well.
    Layers layers = layersWithTops({"0", "5"});
    frmLayers editor(layers);
    editor.ShowLayer(1);
    editor.txtTop->clear();
    // Moving about keeps a layer that has no top, so an unfinished one can be returned to.
    // Dropping such a layer is left to the end of the edit, through cmdDone or Escape.
    editor.cmdPrevious_Action();
    EXPECT_EQ(tops(layers), (std::vector<std::string>{"0", ""}));
  }
  {  // "Revert" after "Clear Form" shows the stored layer; "Clear Form" and "Next" store the cleared form.
    Layers layers = layersWithTops({"0", "5"});
    frmLayers editor(layers);
    editor.ShowLayer(0);
    // Clearing touches only the form. The layer keeps its values until something saves, which is
    // what lets Revert bring back "0" and its description, and what makes the later "Next" store
    // the blanks.
    editor.ClearForm();
    EXPECT_EQ(editor.txtTop->text(), "");
    editor.Revert();
    EXPECT_EQ(editor.txtTop->text(), "0");
    EXPECT_EQ(editor.txtDescription->toPlainText(), "layer at 0");
    editor.ClearForm();
    editor.cmdNext_Action();
    EXPECT_EQ(layers[0]->Top, "");
    EXPECT_EQ(layers[0]->Description, "");
    EXPECT_EQ(editor.txtTop->text(), "5");
  }
}

TEST_F(LayerEditor, FinishedDropsALayerWithoutTopDepth) {
  struct Case {
    const char* name;
    std::vector<const char*> layers;
    int open;
    const char* typed;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {"a top depth is stored", {"0", "5"}, 1, "7.5", {"0", "7.5"}},
      {"an empty top removes the layer", {"0", "5"}, 1, "", {"0"}},
      {"blanks only count as empty", {"0", "5"}, 0, " \t ", {"5"}},
      {"the only layer without a top leaves no layers", {""}, 0, "", {}},
  };
  for (const Case& c : cases) {
    Layers layers = layersWithTops(c.layers);
    frmLayers editor(layers);
    // Set up before EditLayers, because that call returns only after the editor is finished. The
    // lambda does the typing and clicking while the window is modal.
    qv::test::whenModal([&](QWidget* modal) {
      EXPECT_EQ(modal, &editor);
      editor.txtTop->setText(QString::fromLatin1(c.typed));
      editor.cmdDone->click();
    });
    Layers& result = editor.EditLayers(c.open);
    // EditLayers returns a reference to the list the editor was built on, so the caller gets the
    // same object back, even when the edit leaves it empty.
    EXPECT_EQ(&result, &layers) << c.name;
    EXPECT_EQ(tops(layers), c.after) << c.name;
    EXPECT_FALSE(editor.isVisible()) << c.name;
  }
}

TEST_F(LayerEditor, NextAndFinishedByKeysAfterANewLayer) {
  Layers layers = layersWithTops({"0"});
  frmLayers editor(layers);
  qv::test::whenModal([&](QWidget*) {
    // Return is "Next": the first layer is stored and a new one is begun; Escape is "Finished",
    // which drops the new layer as it has no top depth.
    editor.txtTop->setText("1");
    QTest::keyClick(editor.txtTop, Qt::Key_Return);
    EXPECT_EQ(layers.size(), 2u);
    EXPECT_EQ(editor.layerNumber, 1);
    QTest::keyClick(editor.txtTop, Qt::Key_Escape);
  });
  editor.EditLayers(0);
  // One layer remains out of two: "1" was stored by Return, and the layer begun after it was
  // dropped by Escape.
  EXPECT_EQ(tops(layers), std::vector<std::string>{"1"});
  EXPECT_FALSE(editor.isVisible());
  EXPECT_GE(fixture.layerHandBacks, 1);
  // Comparing vectors of shared_ptr compares the pointers, so this demands the very same Layer
  // objects in the same order, not copies with equal fields.
  EXPECT_EQ(fixture.handedLayers, layers);
}

TEST_F(LayerEditor, WindowHasNoCloseBoxAndFixedSize) {
  Layers layers;
  frmLayers editor(layers);
  EXPECT_EQ(editor.windowTitle(), "Soil Layer Input");
  EXPECT_EQ(editor.size(), QSize(665, 342));
  EXPECT_FALSE(editor.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(editor.windowFlags() & Qt::WindowMinMaxButtonsHint);
  // In a Qt dialog the default button is the one that Return presses, so this property matters to
  // keyboard entry as well as to looks.
  EXPECT_TRUE(editor.cmdNext->isDefault());
}

// Each case follows a stored boundary through the list and back. Matching is looser than the row
// text: case is ignored ("thin layer"), "T" finds the tick row, and "none" ends at "Known (---)".
// Saving writes the full text of the selected row, so short or old spellings are replaced on the
// first save, for example "T" by "Tick at Left (no line)".
TEST_F(LayerEditor, BoundaryRowsAndWhatASaveStores) {
  struct Case {
    const char* stored;
    const char* selected;
    const char* savedBoundary;
    bool bottomEnabled;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {"Known", "Known (---)", "Known (---)", false, "Description (prints below top depth)"},
      {"thin layer", "Thin Layer (Bracketed)", "Thin Layer (Bracketed)", true, "Description (prints in center of layer)"},
      {"Tick at Left (no line)", "Tick at Left (no line)", "Tick at Left (no line)", false,
       "Description (prints even with top depth)"},
      {"No Boundary", "No Boundary", "No Boundary", false, "Description (prints even with top depth)"},
      {"T", "Tick at Left (no line)", "Tick at Left (no line)", false, "Description (prints even with top depth)"},
      {"none", "Known (---)", "Known (---)", false, "Description (prints below top depth)"},
      // An empty boundary names no row: "Known (---)" stays, and is what the next save stores.
      {"", "Known (---)", "Known (---)", false, "Description (prints below top depth)"},
      {"Bottom of Boring (---)", "Bottom of Boring (---)", "Bottom of Boring (---)", false,
       "Description (prints below top depth)"},
  };
  for (const Case& c : cases) {
    Layers layers = layersWithTops({"0"});
    layers[0]->Boundary = c.stored;
    // Every case starts with a bottom depth, including those whose boundary has no use for one, so
    // that the save can be seen to remove it.
    layers[0]->Bottom = "3";
    frmLayers editor(layers);
    editor.ShowLayer(0);
    // Stops the test here if no row is selected, since the next line dereferences the item.
    ASSERT_NE(editor.lbBoundary->currentItem(), nullptr) << c.stored;
    EXPECT_EQ(editor.lbBoundary->currentItem()->text().toStdString(), c.selected) << c.stored;
    EXPECT_EQ(editor.txtBottom->isEnabled(), c.bottomEnabled) << c.stored;
    EXPECT_EQ(editor.lblBottom->isEnabled(), c.bottomEnabled) << c.stored;
    EXPECT_EQ(editor.frameMaterialDescription->title().toStdString(), c.caption) << c.stored;
    editor.SaveLayer();
    EXPECT_EQ(layers[0]->Boundary, c.savedBoundary) << c.stored;
    // Only the bracketed row keeps the "3". For the others the bottom field is disabled and the
    // save stores an empty bottom, so changing a boundary away from the bracketed one loses the
    // depth on saving.
    EXPECT_EQ(layers[0]->Bottom, c.bottomEnabled ? "3" : "") << c.stored;
  }
}

TEST_F(LayerEditor, ColoursAndFlagsRoundTrip) {
  struct Case {
    const char* stored;
    QColor shown;
    const char* saved;
  };
  // Two number forms with opposite byte order are read. After "&h" the digits are red, green,
  // blue, so &h00FF8000 is (255, 128, 0). A plain decimal has red in its lowest byte: 255 is red,
  // and 16711680, which is 0xFF0000, is blue. Saving always writes the "&h00" form in upper case.
  // Empty and blank values are shown as white but saved unchanged, so "no colour" stays distinct
  // from a stored white.
  const std::vector<Case> colours = {
      {"&h00FF8000", QColor(255, 128, 0), "&h00FF8000"}, {"255", QColor(255, 0, 0), "&h00FF0000"},
      {"16711680", QColor(0, 0, 255), "&h000000FF"},    {"16777215", QColor(255, 255, 255), "&h00FFFFFF"},
      {"&hFFFFFF", QColor(255, 255, 255), "&h00FFFFFF"}, {"", QColor(255, 255, 255), ""},
      {"&H8a542f", QColor(0x8A, 0x54, 0x2F), "&h008A542F"}, {" ", QColor(255, 255, 255), " "}};
  for (const Case& c : colours) {
    Layers layers = layersWithTops({"0"});
    layers[0]->ColorOverride = c.stored;
    layers[0]->BackColorOverride = c.stored;
    frmLayers editor(layers);
    editor.ShowLayer(0);
    EXPECT_EQ(editor.cbColor->GetColor(), c.shown) << c.stored;
    EXPECT_EQ(editor.cbBackColor->GetColor(), c.shown) << c.stored;
    editor.SaveLayer();
    EXPECT_EQ(layers[0]->ColorOverride, c.saved) << c.stored;
    EXPECT_EQ(layers[0]->BackColorOverride, c.saved) << c.stored;
  }
  {  // A layer without colours of its own stores the colour given to its swatch.
    Layers layers = layersWithTops({"0"});
    // Set explicitly, so that the case doesn't depend on the colour a new Layer starts with.
    // Showing white for "" must not hide a colour chosen afterwards.
    layers[0]->ColorOverride = "";
    frmLayers editor(layers);
    editor.ShowLayer(0);
    editor.cbColor->SetColor(QColor(255, 0, 0));
    editor.SaveLayer();
    EXPECT_EQ(layers[0]->ColorOverride, "&h00FF0000");
  }
  struct Flag {
    const char* stored;
    bool checked;
    const char* saved;
  };
  // "1" and "true" in any case count as checked; other text, even "yes", does not. A save rewrites
  // them all as "True" or "False", so "1" doesn't survive it.
  const std::vector<Flag> flags = {{"1", true, "True"}, {"TRUE", true, "True"}, {"true", true, "True"},
                                   {"yes", false, "False"}, {"", false, "False"}, {"0", false, "False"}};
  for (const Flag& f : flags) {
    Layers layers = layersWithTops({"0"});
    layers[0]->Shrink = layers[0]->ShowOnDepthColumn = layers[0]->ShowOnElevationColumn = f.stored;
    frmLayers editor(layers);
    editor.ShowLayer(0);
    EXPECT_EQ(editor.cbShrink->isChecked(), f.checked) << f.stored;
    EXPECT_EQ(editor.cbShowElevation->isChecked(), f.checked) << f.stored;
    editor.SaveLayer();
    EXPECT_EQ(layers[0]->Shrink, f.saved);
    EXPECT_EQ(layers[0]->ShowOnDepthColumn, f.saved);
    EXPECT_EQ(layers[0]->ShowOnElevationColumn, f.saved);
  }
}

TEST_F(LayerEditor, FieldsTravelAsTypedTopsAsNumbersAndCaptionsFollowTheUnits) {
  Layers layers = layersWithTops({"0"});
  // A reference to the object the list points to. The saves below change that object in place, so
  // it shows their results without another lookup.
  Layer& layer = *layers[0];
  layer.SoilType = "CL-ML";
  layer.Consistency = "stiff";
  layer.Description = "Silty CLAY,\nbrown";
  layer.FontSize = "17";
  frmLayers editor(layers);
  for (const auto& [units, top, bottom] :
       std::vector<std::tuple<const char*, const char*, const char*>>{{"Metric", "Top (meters)", "Bottom (meters)\n(bracketed layer)"},
                                                                      {"metric", "Top (meters)", "Bottom (meters)\n(bracketed layer)"},
                                                                      {"english", "Top (feet)", "Bottom (feet)\n(bracketed layer)"},
                                                                      {"", "Top (feet)", "Bottom (feet)\n(bracketed layer)"},
                                                                      {"furlongs", "Top (feet)", "Bottom (feet)\n(bracketed layer)"}}) {
    // Set before ShowLayer, which brings the captions up to date. Only "metric", in any case,
    // gives meters; an empty or unknown unit falls back to feet.
    editor.displayUnits = units;
    editor.ShowLayer(0);
    EXPECT_EQ(editor.lblTop->text().toStdString(), top) << units;
    EXPECT_EQ(editor.lblBottom->text().toStdString(), bottom) << units;
  }
  EXPECT_EQ(editor.cbMaterials->currentText(), "CL-ML");
  EXPECT_EQ(editor.comboFontSize->currentText(), "17");
  // Qt returns -1 here when nothing is selected, so 0 means that a selection starts at the first
  // character and typing replaces the old top.
  EXPECT_EQ(editor.txtTop->selectionStart(), 0);
  // A top with a unit word is no number: refused, the layer keeping its top; a decimal comma
  // travels as a point.
  editor.txtTop->setText("  12.5 ft ");
  // A refused top gives false and puts the stored "0" back in the field. The message quotes the
  // input exactly as typed, blanks included.
  EXPECT_FALSE(editor.SaveLayer());
  EXPECT_EQ(layer.Top, "0");
  EXPECT_EQ(editor.txtTop->text(), "0");
  ASSERT_EQ(fixture.dialogs.messages.size(), 1u);
  EXPECT_EQ(fixture.dialogs.messages[0],
            "Layer Top must be a number, such as 12.5 or 12,5. \"  12.5 ft \" is not a number, so Layer Top keeps \"0\".");
  editor.txtTop->setText("  12,5 ");
  // Blanks around the number are dropped and the comma becomes a point, so "  12,5 " is stored as
  // "12.5". The second save also shows that the other fields come through the form unchanged, line
  // break included.
  EXPECT_TRUE(editor.SaveLayer());
  EXPECT_EQ(layer.Top, "12.5");
  EXPECT_EQ(layer.SoilType, "CL-ML");
  EXPECT_EQ(layer.Description, "Silty CLAY,\nbrown");
  EXPECT_EQ(layer.FontSize, "17");
  EXPECT_EQ(layer.Consistency, "stiff");
  editor.ClearForm();
  EXPECT_EQ(editor.cbMaterials->currentText(), "");
  // An empty form still names a font size entry, "Default", whereas the material is really blank.
  EXPECT_EQ(editor.comboFontSize->currentText(), "Default");
  EXPECT_EQ(editor.cbColor->GetColor(), QColor(255, 255, 255));
}

TEST_F(LayerEditor, ColourPickedThroughTheSwatchIsSavedAndReopens) {
  Layers layers = layersWithTops({"0"});
  {
    frmLayers editor(layers);
    editor.show();
    editor.ShowLayer(0);
    // Registered before the click, because the click opens the picker as a modal window and the
    // code after it has to wait for that window to close.
    qv::test::whenModal([](QWidget* modal) {
      auto* picker = qobject_cast<winColorPicker*>(modal);
      ASSERT_NE(picker, nullptr);
      picker->sfMunsell->setText("5yr 4/6");
      // Worked out after the search text is set, so that row 0 is taken from the list as it stands
      // then. visualRect gives viewport coordinates, which is why the mouse events go to the
      // viewport and not to the list widget.
      const QPoint row = picker->lbMunsell->visualRect(picker->lbMunsell->model()->index(0, 0)).center();
      QTest::mousePress(picker->lbMunsell->viewport(), Qt::LeftButton, {}, row);
      QTest::mouseRelease(picker->lbMunsell->viewport(), Qt::LeftButton, {}, row);
    });
    QTest::mouseClick(editor.cbBackColor, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(editor.cbBackColor->GetColor(), QColor(0x8A, 0x54, 0x2F));
    // "Next" stores the form in layers[0] and then begins a second layer, so the checks below read
    // index 0. The enclosing block then destroys this editor, and the reopened one can only get
    // the colour from the layer.
    editor.cmdNext_Action();
  }
  EXPECT_EQ(layers[0]->BackColorOverride, "&h008A542F");
  EXPECT_EQ(layers[0]->ColorOverride, "&h00FFFFFF");
  frmLayers reopened(layers);
  reopened.show();
  reopened.ShowLayer(0);
  EXPECT_EQ(reopened.cbBackColor->GetColor(), QColor(0x8A, 0x54, 0x2F));
  // Reads a painted pixel as well as the value, since a swatch could hold the right colour without
  // drawing it.
  EXPECT_EQ(reopened.cbBackColor->grab().toImage().pixelColor(10, 10), QColor(0x8A, 0x54, 0x2F));
}

TEST_F(LayerEditor, MaterialListComesFromTheLibrary) {
  // Written before the editor is constructed, as the list is already filled when the constructor
  // returns. The file holds only ZZ-MINE, so finding "CL" too shows that a user's file adds to the
  // other materials and doesn't replace them.
  qv::test::writeFile(qv::appState().fMaterials,
                      "<materials><material source=\"new\"><id>ZZ-MINE</id><description>Mine</description></material></materials>\n");
  Layers layers;
  frmLayers editor(layers);
  QStringList ids;
  for (int i = 0; i < editor.cbMaterials->count(); ++i) ids << editor.cbMaterials->itemText(i);
  EXPECT_TRUE(ids.contains("ZZ-MINE"));
  EXPECT_TRUE(ids.contains("CL"));
  // Having entries doesn't select one: until a layer is shown, no material is chosen.
  EXPECT_EQ(editor.cbMaterials->currentIndex(), -1);
}

TEST_F(LayerEditor, BottomOfBoringPrompt) {
  for (const auto& [answer, expected] : std::vector<std::pair<const char*, const char*>>{
           {"Use \"Bottom of Boring\"", "Bottom of Boring"}, {"Use Existing", "gravelly sand"}}) {
    Layers layers = layersWithTops({"0"});
    frmLayers editor(layers);
    editor.show();
    editor.ShowLayer(0);
    editor.txtDescription->setPlainText("gravelly sand");
    // The reply is queued by its button text before the click, because the question comes up while
    // the click is being handled.
    fixture.dialogs.answer(answer);
    QListWidget* list = editor.lbBoundary;
    // Row 7 is "Bottom of Boring (---)", as the last check in this loop confirms. Adding or
    // reordering boundary rows means changing this index.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(7)).center());
    ASSERT_FALSE(fixture.dialogs.questions.empty());
    const auto& question = fixture.dialogs.questions.back();
    EXPECT_EQ(question.message,
              "Do you want to change the material description to \"Bottom of Boring\" or use the existing text?");
    EXPECT_EQ(question.icon, 3);
    EXPECT_EQ(editor.txtDescription->toPlainText().toStdString(), expected);
    // The reply decides only about the description. The boundary row stays selected either way.
    EXPECT_EQ(list->currentItem()->text(), "Bottom of Boring (---)");
  }
  // Other rows ask nothing.
  const std::size_t asked = fixture.dialogs.questions.size();
  Layers layers = layersWithTops({"0"});
  frmLayers editor(layers);
  editor.show();
  // Both questions from the loop are still recorded, so the test compares the count before and
  // after this click and doesn't expect an empty list.
  QTest::mouseClick(editor.lbBoundary->viewport(), Qt::LeftButton, {},
                    editor.lbBoundary->visualItemRect(editor.lbBoundary->item(2)).center());
  EXPECT_EQ(fixture.dialogs.questions.size(), asked);
}

TEST_F(LayerEditor, Screenshot) {
  Layers layers = layersWithTops({"0", "5"});
  // The bracketed boundary is chosen so that the bottom field is enabled and its "6" appears in
  // the picture.
  layers[1]->Boundary = "Thin Layer (Bracketed)";
  layers[1]->Bottom = "6";
  layers[1]->SoilType = "SP";
  layers[1]->ColorOverride = "&h00A4711B";
  layers[1]->Consistency = "loose";
  frmLayers editor(layers);
  editor.show();
  editor.ShowLayer(1);
  // Lets pending layout and paint events run first, so that the picture shows the finished window.
  QApplication::processEvents();
  const QImage image = qv::test::saveGrab(&editor, "SoilLayerInput");
  EXPECT_EQ(image.size(), QSize(665, 342));
  // The picture covers the whole window, so the centre of the swatch is converted from its own
  // coordinates to the window's. Using it directly as a pixel position relies on the size check
  // above: one image pixel for each window unit.
  const QPoint swatch = editor.cbColor->mapTo(&editor, editor.cbColor->rect().center());
  EXPECT_EQ(image.pixelColor(swatch), QColor(0xA4, 0x71, 0x1B));
}

}  // namespace
