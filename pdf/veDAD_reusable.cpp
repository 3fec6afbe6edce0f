// Reusable page objects, recorded once and placed on the pages they belong to, and layers.
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

// Records drawing once as a form object and places it on pages by name, and marks page content as
// belonging to named layers. BeginObject opens a record and an empty buffer, and EndObject writes
// that buffer as a form and lists it in the resources. zzInsertObject then plays the objects whose
// option bits match the current page. Records of both kinds are numbered from 1, leaving entry 0
// unused.
void veDAD::BeginObject(const std::string& name, std::int64_t options) {
  if (mvarInObject) return;  // recordings do not nest
  mvarInObject = true;
  ++mvarOBCount;
  zzGrowRecords(aOBJECT, mvarOBCount);
  ObjDescriptor& o = aOBJECT[static_cast<std::size_t>(mvarOBCount)];
  o.Name = name;
  o.Options = options;
  o.Note.clear();  // the record may be one of an earlier document
  zzBStringInit(mvarBufferObject);
}

void veDAD::EndObject() {
  const std::string text = zzBStringValue(mvarBufferObject);
  // Converted as page content is, so that text drawn into it reads in the fonts' encoding.
  const std::string winAnsi = qv::toWinAnsi(text);
  std::vector<std::uint8_t> bytes(winAnsi.begin(), winAnsi.end());
  std::string name;
  if (mvarOBCount > 0 && mvarOBCount < static_cast<std::int64_t>(aOBJECT.size()))
    name = aOBJECT[static_cast<std::size_t>(mvarOBCount)].Name;
  const std::string pdfName = qv::escapePdfName(name);
  const std::int64_t n = zzObjInit(0);
  // The box reaches two page sizes in every direction, so content at negative or shifted positions
  // is not clipped: a width of 596 gives -1192 to 1192.
  zzWriteToFile("<< /Type /XObject /Subtype /Form /FormType 1 /Name /" + pdfName + vbCR + "/BBox [" +
                zzFSng(-2 * mvarPageWidth) + " " + zzFSng(-2 * mvarPageHeight) + " " + zzFSng(2 * mvarPageWidth) +
                " " + zzFSng(2 * mvarPageHeight) + "]" + vbCR + "/Matrix [1 0 0 1 0 0]");
  zzPutStream(bytes, n, "", 0, 0);
  zzObjEnd();
  // PlayObject finds the form through this entry, so both must escape the name in the same way.
  mvarOBJResource += "/" + pdfName + " " + std::to_string(n) + " 0 R " + vbCR;
  mvarInObject = false;
}

void veDAD::PlayObject(const std::string& name) { zzAddData("q /" + qv::escapePdfName(name) + " Do Q"); }

// Called with atEnd to place the objects that have bit 16, and without it for the others.
void veDAD::zzInsertObject(bool atEnd) {
  for (std::int64_t i = 1; i <= mvarOBCount && i < static_cast<std::int64_t>(aOBJECT.size()); ++i) {
    const ObjDescriptor& o = aOBJECT[static_cast<std::size_t>(i)];
    bool over = (o.Options & 16) != 0;
    if (over != atEnd) continue;
    // An object still being recorded would be placed inside its own content.
    if (mvarInObject && i == mvarOBCount) continue;
    // Bit 1 selects page 1, bit 2 even pages, bit 4 odd pages, and 7 all of them. Bit 8 then takes
    // page 1 out again, so options 14 (2 + 4 + 8) mean every page but the first.
    bool belongs = (o.Options & 7) == 7 || ((o.Options & 2) != 0 && mvarCurPAGE % 2 == 0) ||
                   ((o.Options & 4) != 0 && mvarCurPAGE % 2 == 1) || (mvarCurPAGE == 1 && (o.Options & 1) != 0);
    if (mvarCurPAGE == 1 && (o.Options & 8) != 0) belongs = false;
    if (!belongs) continue;
    PlayObject(o.Name);
    mvarNoteOnPage += o.Note;
  }
}

void veDAD::BeginLayer(const std::string& name, bool startState, bool showInList) {
  std::int64_t index = 0;
  for (std::int64_t i = 1; i <= mvarLAYERCount && i < static_cast<std::int64_t>(aLAYER.size()); ++i) {
    // Names match without regard to case, so "grid" after "Grid" reopens the same layer. Its first
    // StartState and ShowInList stay in force.
    if (qv::equalsIgnoreCase(aLAYER[static_cast<std::size_t>(i)].Name, name)) {
      index = i;
      break;
    }
  }
  if (index == 0) {
    index = ++mvarLAYERCount;
    zzGrowRecords(aLAYER, mvarLAYERCount);
    LayerDescriptor& l = aLAYER[static_cast<std::size_t>(index)];
    l.Name = name;
    l.ObjID = 0;
    l.StartState = startState;
    l.ShowInList = showInList;
  }
  zzAddData("/OC /_LAY_" + std::to_string(index) + " BDC");
}

// The caller pairs this with BeginLayer: mvarLAYERCount counts known layers, not open ones, and
// does not drop here.
void veDAD::EndLayer() {
  if (mvarLAYERCount > 0) zzAddData("EMC");
}
