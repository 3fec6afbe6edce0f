/*
 * Reads wells from short XML texts and checks the resulting objects, above all how older
 * attributes on the well element fill in what the pipe elements lack. The Well helper parses the
 * text and passes the root to WellDefinition::SetData, which also updates the pipe elements. The
 * last test uses no XML and sets the fields of a Pipe directly.
 */
#include <gtest/gtest.h>

#include "model/WellDefinition.h"
#include "model/XMLExtends.h"
#include "model/XmlFile.h"

namespace {

// Keeps the document as long as the well, since pugixml nodes are only handles into it and some
// tests go back to the elements after reading.
struct Well {
  pugi::xml_document doc;
  WellDefinition well;
  explicit Well(const std::string& text) {
    qv::loadXmlText(doc, text);
    well.SetData(doc.document_element());
  }
};

}  // namespace

TEST(WellDefinition, OlderPipeAttributesAreCarriedOver) {
  // The casing attributes count from 0, so Pipe1 takes txtcasing0 and Pipe2 txtcasing1. For the
  // stickup, Pipe1 takes the name without a number, which is why "x" is never used, and Pipe2
  // takes txtstickup2. An elevation of -1234 counts as not set and gives way to 99.
  Well w(R"(<Well_Completion txtcasing0=" 101.5 " txtcasing1="99" txtstickup="3" txtstickup1="x" txtstickup2="4"
                txtstickupprotector="2">
      <Pipe1 depth="20"/>
      <Pipe2 casingelevation="-1234"/>
      <Pipe3 casingelevation="88" stickupheight="" protectorheight="7"/>
    </Well_Completion>)");
  ASSERT_EQ(w.well.Pipes.size(), 3u);
  const Pipe& p1 = *w.well.Pipes[0];
  EXPECT_EQ(p1.TopElevation, "101.5");
  EXPECT_EQ(p1.StickupHeight, "3");
  EXPECT_EQ(p1.ProtectorHeight, "2");
  EXPECT_EQ(p1.CasingDepth, "20");
  // Nothing in the XML sets this or the next three values; they are the defaults given on reading.
  EXPECT_EQ(p1.Enabled, "0");
  EXPECT_EQ(p1.EndCap, "1");
  EXPECT_EQ(p1.WellBoxTop, "-0.5");
  EXPECT_EQ(p1.DoubleCased, "0");
  const Pipe& p2 = *w.well.Pipes[1];
  EXPECT_EQ(p2.TopElevation, "99");
  EXPECT_EQ(p2.StickupHeight, "4");
  const Pipe& p3 = *w.well.Pipes[2];
  EXPECT_EQ(p3.TopElevation, "88");
  EXPECT_EQ(p3.StickupHeight, "");  // present, though empty: kept
  EXPECT_EQ(p3.ProtectorHeight, "7");
  // The pipe elements were brought up to date in place.
  EXPECT_STREQ(w.doc.document_element().child("Pipe1").attribute("casingelevation").value(), "101.5");
}

TEST(WellDefinition, PipeNumberComesFromTheTagNotThePosition) {
  Well w(R"(<Well_Completion txtcasing0="10" txtcasing1="20"><Pipe2/><Pipe1/><Pipes/><pipeline/><other/></Well_Completion>)");
  // A tag only has to begin with "pipe" in any case, so Pipes and pipeline count too, and other
  // does not.
  ASSERT_EQ(w.well.Pipes.size(), 4u);
  EXPECT_EQ(w.well.Pipes[0]->TopElevation, "20");
  EXPECT_EQ(w.well.Pipes[1]->TopElevation, "10");
  EXPECT_EQ(w.well.Pipes[2]->TopElevation, "");  // n = 0 asks for txtcasing-1
  EXPECT_EQ(w.well.Pipes[2]->ProtectorHeight, "0");
}

TEST(WellDefinition, StickupSpelledInAnotherCaseIsKept) {
  Well w(R"(<Well_Completion txtstickup="3"><Pipe1 StickupHeight="5"/></Well_Completion>)");
  EXPECT_EQ(w.well.Pipes[0]->StickupHeight, "5");
}

// A backfill top holding only a blank counts as empty, so that entry goes. A font size alone does
// not keep a label.
TEST(WellDefinition, BlankEntriesAreDropped) {
  Well w(R"(<Well_Completion>
      <Backfill Top=" "/><Backfill Backfill=" Sand "/><BACKFILL Top="1" Bottom="2"/>
      <Labels Fontsizeoverride="9"/><Labels PointsTo="cap"/>
      <Pipe1><SlottedSections Top=" "/><SlottedSections/><SlottedSections Bottom="4"/></Pipe1>
    </Well_Completion>)");
  ASSERT_EQ(w.well.Backfill.size(), 2u);
  EXPECT_EQ(w.well.Backfill[0]->Material, "Sand");
  EXPECT_EQ(w.well.Backfill[1]->Bottom, "2");
  ASSERT_EQ(w.well.Labels.size(), 1u);
  EXPECT_EQ(w.well.Labels[0]->PointsTo, "cap");
  EXPECT_EQ(w.well.Labels[0]->FontSize, "Default");
  ASSERT_EQ(w.well.Pipes[0]->SlottedIntervals.size(), 2u);
  // Here a blank does count as content, unlike for backfill, and it is stored untrimmed; only the
  // section with no attributes is dropped.
  EXPECT_EQ(w.well.Pipes[0]->SlottedIntervals[0]->Top, " ");

  // Reading again appends to the well; reading a pipe again replaces its sections.
  w.well.SetData(w.doc.document_element());
  EXPECT_EQ(w.well.Backfill.size(), 4u);
  EXPECT_EQ(w.well.Pipes.size(), 2u);
  Pipe& p = *w.well.Pipes[0];
  p.SetData(w.doc.document_element().child("Pipe1"));
  EXPECT_EQ(p.SlottedIntervals.size(), 2u);
}

TEST(Pipe, TopAndBottom) {
  Pipe p;
  EXPECT_EQ(p.DoubleCased, "false");
  EXPECT_EQ(p.GetBottom(), 0);
  p.CasingDepth = "25.5";
  EXPECT_EQ(p.GetBottom(), 25.5);
  EXPECT_EQ(p.GetTop(100), 0);
  p.TopElevation = "102.5";
  // The top is a depth below the given ground elevation: 100 - 102.5 = -2.5, negative because the
  // pipe ends above ground.
  EXPECT_DOUBLE_EQ(p.GetTop(100), -2.5);
  p.TopElevation = "";
  p.StickupHeight = "3";
  EXPECT_EQ(p.GetTop(100), -3);
  p.TopElevation = "102.5";
  // Without a usable elevation, either the pipe's own or the ground's, the top falls back to minus
  // the stickup height. A ground of -1234 counts as unknown, so 102.5 is ignored here.
  EXPECT_EQ(p.GetTop(-1234), -3);
}
