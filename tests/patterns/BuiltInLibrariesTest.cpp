// The libraries shipped with the program are what a user sees first: they must hold what a
// geologist expects, and every hatch they name must exist.
#include <set>

#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "model/Layer.h"
#include "model/MaterialLibrary.h"
#include "model/XMLExtends.h"
#include "patterns/MaterialLibrarySource.h"
#include "patterns/clsHatchDefinitions.h"
#include "patterns/clsPatternDefinitions.h"
#include "patterns/ztHatchTypes.h"

namespace {

// The tests below go through this fixture because Load also takes in the user's library files,
// which LibraryFixture sets up.
class BuiltInLibraries : public qv::test::LibraryFixture {
 protected:
  // Loads a fresh library on each call and returns its hatch names in a set that ignores case, so
  // a layer naming "Sand" finds a hatch stored as "sand".
  std::set<std::string, qv::CaseInsensitiveLess> hatchNames() {
    clsHatchDefinitions hatches;
    hatches.Load();
    std::set<std::string, qv::CaseInsensitiveLess> names;
    for (const auto& h : hatches.Pattern) names.insert(h->Name);
    return names;
  }
};

TEST_F(BuiltInLibraries, MaterialsCoverTheUscsGroupsFillsAndRocks) {
  clsPatternDefinitions lib(clsPatternDefinitions::material);
  lib.Load();
  std::set<std::string, qv::CaseInsensitiveLess> uscs, other;
  for (const auto& p : lib.Pattern) {
    EXPECT_FALSE(p->Description.empty()) << p->ID;
    EXPECT_FALSE(p->Hatch.empty()) << p->ID;
    (XMLExtends::ToBoolean(p->InUSCS) ? uscs : other).insert(p->ID);
  }
  // The sets ignore case, so only the spelling counts. Each group must also be on the right side
  // of the split: a rock flagged InUSCS would be missing from other and fail below.
  for (const char* group : {"GW", "GP", "GM", "GC", "SW", "SP", "SM", "SC", "ML", "CL", "OL", "MH", "CH", "OH", "PT",
                            "GW-GM", "GP-GC", "SW-SM", "SP-SM", "SP-SC", "SM-SC", "CL-ML"})
    EXPECT_TRUE(uscs.count(group)) << group;
  for (const char* material : {"Fill", "Topsoil", "Asphalt", "Concrete", "Sandstone", "Siltstone", "Shale",
                               "Limestone", "Dolomite", "Conglomerate", "Igneous", "Metamorphic"})
    EXPECT_TRUE(other.count(material)) << material;
}

TEST_F(BuiltInLibraries, SamplersCoverTheUsualKinds) {
  clsPatternDefinitions lib(clsPatternDefinitions::sampler);
  lib.Load();
  // An exact comparison, order included: adding, renaming or reordering a shipped sampler means
  // changing this list too.
  EXPECT_EQ(lib.GetArray(), (std::vector<std::string>{"Core", "Grab", "NR", "Ring", "SS", "ST"}));
  for (const auto& p : lib.Pattern) {
    EXPECT_FALSE(p->Description.empty()) << p->ID;
    EXPECT_EQ(p->Hatch.size(), 1u) << p->ID;
  }
}

TEST_F(BuiltInLibraries, EveryHatchNamedByALayerOrAFixedTypeExists) {
  auto names = hatchNames();
  // The fixed types reach a hatch through hatchKindForType rather than by their own name, so it is
  // the mapped patternName that must be in the library.
  for (const char* fixed : {"horizontallines", "verticallines", "downleft", "downright", "plus", "xhatch"}) {
    qv::HatchKind kind = qv::hatchKindForType(fixed);
    EXPECT_TRUE(names.count(kind.patternName)) << fixed << " -> " << kind.patternName;
  }
  for (auto kind : {clsPatternDefinitions::material, clsPatternDefinitions::sampler}) {
    clsPatternDefinitions lib(kind);
    lib.Load();
    for (const auto& p : lib.Pattern)
      for (const auto& layer : p->Hatch) {
        qv::HatchKind drawn = qv::hatchKindForType(layer->Name);
        // Only a layer drawn as a named pattern needs a library entry; the other types are not
        // looked up.
        if (drawn.type == ztHatchTypes::NamedPattern)
          EXPECT_TRUE(names.count(drawn.patternName)) << p->ID << ": " << layer->Name;
        // rfind with position 0 can match only at the start, which makes this a prefix test. It is
        // case-sensitive, so "&H" would fail.
        EXPECT_TRUE(layer->FillColor.rfind("&h", 0) == 0) << p->ID;
      }
  }
}

TEST_F(BuiltInLibraries, HatchesUseTheNamedLineWeightsAndDrawableTiles) {
  clsHatchDefinitions lib;
  lib.Load();
  std::set<std::string, qv::CaseInsensitiveLess> weights;
  for (const auto& w : lib.LineWeight) weights.insert(w.Name);
  EXPECT_EQ(weights, (std::set<std::string, qv::CaseInsensitiveLess>{"thin", "medium", "thick"}));
  for (const auto& h : lib.Pattern) {
    EXPECT_TRUE(weights.count(h->Width)) << h->Name;
    EXPECT_GT(qv::parseNumber(h->Size), 0.0) << h->Name;
    EXPECT_FALSE(h->Shape.empty()) << h->Name;
    for (const auto& s : h->Shape) {
      EXPECT_TRUE(s->Width.empty() || weights.count(s->Width)) << h->Name;
      // UBound is the last index, not the count: a line needs 1, meaning two points, while the
      // other kinds manage with 0, a single point.
      int needed = qv::equalsIgnoreCase(s->Type, "line") ? 1 : 0;
      EXPECT_GE(s->UBound(), needed) << h->Name << " " << s->Type;
    }
  }
}

}  // namespace

namespace {

TEST_F(BuiltInLibraries, LayersAskTheMaterialLibraryWhetherTheyAreUscsSoils) {
  // The loader is global state that Layer::inUSCS consults, so it has to be in place before the
  // first layer is asked.
  qv::installMaterialLibrarySource();
  struct Case {
    const char* soil;
    // "cl-ml" shows that the lookup ignores case, and the last entry that a soil the library does
    // not know counts as USCS.
    bool uscs;
  } cases[] = {{"GW", true}, {"cl-ml", true}, {"Sandstone", false}, {"fill", false}, {"not in the library", true}};
  for (const auto& c : cases) {
    Layer layer;
    layer.SoilType = c.soil;
    EXPECT_EQ(layer.inUSCS(), c.uscs) << c.soil;
  }
  // Clears the global loader again so that later tests do not inherit it. The expectations above
  // are non-fatal, so a failed one still gets here.
  qv::setMaterialLibraryLoader(nullptr);
}

}  // namespace
