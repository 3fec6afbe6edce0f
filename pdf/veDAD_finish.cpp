// The end of a document: pending pages, document-level objects, resources, page tree,
// catalog, cross-reference table and trailer, then the header's version and the file's name.
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "base/Dialogs.h"
#include "base/NumberText.h"
#include "base/TextUtil.h"
#include "pdf/PdfText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

namespace {

// Completes the document once its content is in: EndDoc fills in pending pages, writes the shared
// objects, then the catalog, cross-reference table and trailer, and commits the file. The helpers
// for encryption, destinations and the catalog return the number of the object they wrote, and
// EndDoc hands such numbers on, with 0 for nothing written. Layer lists travel through
// endDocLayers instead, so zzPutLayers must come before the resource dictionaries and the catalog.
// No object may be begun after the cross-reference table, which lists them all.
std::string ref(std::int64_t number) { return qv::integerToText(number) + " 0 R "; }

}  // namespace

// Makes sure pages 1 to mvarPAGECount each have an object, then lists them for /Kids. An empty
// document gets a page, and a number that was skipped gets a blank one: with pages 1 and 3
// written, page 2 is made here.
void veDAD::zzFinishPendingPages(std::string& pageList) {
  if (mvarPAGECount < 1) BeginPage(0);
  if (mvarInPage) EndPage();
  for (std::int64_t i = 1; i <= mvarPAGECount; ++i) {
    if (i >= static_cast<std::int64_t>(aPAGE.size()) || aPAGE[static_cast<std::size_t>(i)] == 0) {
      BeginPage(i);
      EndPage();
    }
    pageList += ref(aPAGE[static_cast<std::size_t>(i)]);
    qv::dialogs().yieldToEventLoop();
  }
}

std::int64_t veDAD::zzPutEncryptionDictionary() {
  if (!mvarEncryption) return 0;
  std::int64_t number = zzObjInit(0);
  std::string d = "<< /Filter /Standard " + vbCR;
  // PDF exempts this dictionary's strings from encryption, because a reader needs /O and /U before
  // it can work out the key.
  d += "/O (" + zzToPdfStr(qv::bytesAsText(mvarOValue)) + ")" + vbCR;
  d += "/U (" + zzToPdfStr(qv::bytesAsText(mvarUValue)) + ")" + vbCR;
  d += "/P " + qv::integerToText(mvarPValue) + vbCR;
  d += mvarRC4KeyLength == 10 ? "/V 1 /R 2 >>" : "/V 2 /R 3 /Length 128 >>";
  zzWriteToFile(d);
  zzObjEnd();
  return number;
}

// Writes one optional content group per layer and sorts the references into endDocLayers. The
// result only tells whether there are layers; it is no object number.
std::int64_t veDAD::zzPutLayers() {
  endDocLayers = LayerLists{};
  if (mvarLAYERCount <= 0) return 0;
  for (std::int64_t i = 1; i <= mvarLAYERCount && i < static_cast<std::int64_t>(aLAYER.size()); ++i) {
    LayerDescriptor& layer = aLAYER[static_cast<std::size_t>(i)];
    std::int64_t number = zzObjInit(0);
    zzWriteToFile("<</Type /OCG /Name " + zzFPDFText(layer.Name));
    // These two names, in any letter case, are special: SCREEN shows on screen but does not print,
    // PRINTER the reverse. Their StartState is overwritten to suit the screen.
    if (qv::equalsIgnoreCase(layer.Name, "SCREEN")) {
      zzWriteToFile("/Usage <</Print <</PrintState /OFF>> /View <</ViewState /ON>>>>");
      endDocLayers.screen = number;
      layer.StartState = true;
    } else if (qv::equalsIgnoreCase(layer.Name, "PRINTER")) {
      zzWriteToFile("/Usage <</Print <</PrintState /ON>> /View <</ViewState /OFF>>>>");
      endDocLayers.printer = number;
      layer.StartState = false;
    }
    zzWriteToFile(">>");
    zzObjEnd();
    endDocLayers.properties += "/_LAY_" + qv::integerToText(i) + " " + ref(number);
    endDocLayers.all += ref(number);
    if (layer.ShowInList) endDocLayers.listed += ref(number);
    if (layer.StartState) endDocLayers.on += ref(number);
    else endDocLayers.off += ref(number);
    qv::dialogs().yieldToEventLoop();
  }
  zzSetReaderSpec(2);
  return 1;
}

// Returns text with two dictionaries still open, /OCProperties and its /D; zzPutCatalog adds
// /Order and closes both.
std::string veDAD::zzLayerConfiguration() const {
  std::string usage;
  if (endDocLayers.printer != 0) usage += ref(endDocLayers.printer);
  if (endDocLayers.screen != 0) usage += ref(endDocLayers.screen);
  std::string s = "/OCProperties <</OCGs [" + endDocLayers.all + "] /D <</AS [ ";
  if (endDocLayers.printer != 0) s += "<</Event /Print /OCGs [" + usage + "] /Category [/Print]>> ";
  if (endDocLayers.screen != 0) s += "<</Event /View /OCGs [" + usage + "] /Category [/View]>> ";
  s += "]" + vbLF;
  s += "/ON [" + endDocLayers.on + "] " + vbLF;
  s += "/OFF [" + endDocLayers.off + "] " + vbLF;
  return s;
}

// Resolves each link's target to a real page and writes the named destinations as one dictionary.
// It reads aPAGE, so the pending pages must have been finished.
std::int64_t veDAD::zzPutDestinations() {
  if (mvarLINKCount == 0) return 0;
  std::unordered_map<std::string, std::int64_t> lastDefinition;
  for (std::int64_t i = 1; i <= mvarLINKCount && i < static_cast<std::int64_t>(aLINK.size()); ++i)
    lastDefinition[aLINK[static_cast<std::size_t>(i)].ResName] = i;
  std::int64_t number = zzObjInit(0);
  zzWriteToFile("<<");
  for (std::int64_t i = 1; i <= mvarLINKCount && i < static_cast<std::int64_t>(aLINK.size()); ++i) {
    LinkDescriptor& link = aLINK[static_cast<std::size_t>(i)];
    if (!link.Relative.empty()) {
      char first = link.Relative.front();
      if (first == '+' || first == '-') {
        // A signed value moves from the page the link holds: page 5 with +2 becomes 7, with -2
        // becomes 3.
        double moved = static_cast<double>(link.Page) + qv::parseNumber(link.Relative);
        link.Page = static_cast<std::int64_t>(std::trunc(std::fmax(std::fmin(moved, 9e15), -9e15)));
      } else if (first == '#') {
        std::string keyword = qv::toUpperCase(link.Relative.substr(1));
        if (keyword == "LAST") link.Page = mvarPAGECount;
        else if (keyword == "NEXT") link.Page += 1;
        else if (keyword == "PREV") link.Page -= 1;
        else if (keyword == "FIRST") link.Page = 1;
      }
    }
    // Here -1 stands for the last page, so it must be handled before the next line raises
    // everything below 1 to page 1.
    if (link.Page == -1) link.Page = mvarPAGECount;
    if (link.Page < 1) link.Page = 1;
    if (link.Page > mvarPAGECount) link.Page = mvarPAGECount;
    // A name defined more than once is written once, for its last definition, which is the one
    // readers would follow: a dictionary may not hold a key twice.
    if (lastDefinition[link.ResName] != i) continue;
    zzWriteToFile(link.ResName + " [" + qv::integerToText(aPAGE[static_cast<std::size_t>(link.Page)]) + " 0 R " +
                  link.Destination + "] ");
    qv::dialogs().yieldToEventLoop();
  }
  zzWriteToFile(">>");
  zzObjEnd();
  return number;
}

// Builds the text for both shared resource objects, leaving out an entry whose list is empty. Only
// the page variant has the /Pattern entries and their colour space. /Properties comes from
// endDocLayers.
std::string veDAD::zzResourceDictionary(bool pageResources) const {
  std::string d = "<<" + vbCR;
  if (!mvarFNTResource.empty()) d += "/Font <<" + vbCR + mvarFNTResource + ">>" + vbCR;
  d += "/ProcSet [/PDF /Text";
  if (!mvarIMGResource.empty()) d += " /ImageB /ImageC /ImageI";
  d += " ]" + vbCR;
  if (mvarLAYERCount > 0) d += "/Properties <<" + endDocLayers.properties + ">>";
  d += vbCR;
  if (!mvarIMGResource.empty() || !mvarOBJResource.empty()) {
    d += "/XObject <<" + vbCR;
    if (!mvarIMGResource.empty()) d += mvarIMGResource + vbCR;
    if (!mvarOBJResource.empty()) d += mvarOBJResource + vbCR;
    d += ">>" + vbCR;
  }
  if (pageResources && !mvarSHResource.empty()) {
    d += "/ColorSpace << /xxCSxx [ /Pattern /DeviceRGB ] >> " + vbCR + "/Pattern <<" + vbCR + mvarSHResource + ">>" +
         vbCR;
  }
  if (!mvarALResource.empty()) d += "/ExtGState << " + mvarALResource + " >> " + vbCR;
  d += ">>";
  return d;
}

// Writes the root object, in several pieces, from the numbers EndDoc collected; a 0 leaves the
// matching entry out. It has to come after all the objects it refers to and after zzPutLayers.
std::int64_t veDAD::zzPutCatalog(std::int64_t outlines, std::int64_t metadata, std::int64_t destinations,
                                 std::int64_t nameDictionary, const std::array<std::int64_t, 6>& scripts) {
  std::int64_t number = zzObjInit(0);
  std::string c = "<< /Type /Catalog" + vbCR + "/Pages 1 0 R";
  if (mvarBMCount > 1 && outlines != 0) c += vbCR + "/Outlines " + qv::integerToText(outlines) + " 0 R";
  if (!mvarPageLabel.empty()) {
    // A protected document lays its labels out again now, while the catalog is the object being
    // written, so that their prefixes are enciphered with the catalog's key.
    c += vbCR + "/PageLabels << /Nums [ " + (mvarEncryption ? zzPageLabelText() : mvarPageLabel) + " ] >>";
  }
  if (metadata != 0) c += vbCR + "/Metadata " + qv::integerToText(metadata) + " 0 R";
  if (destinations != 0) c += vbCR + "/Dests " + qv::integerToText(destinations) + " 0 R";
  if (!mvarDocFields.empty()) {
    std::string fonts = mvarFNTResource;
    if (formDingbatsFont != 0) fonts += "/ZaDb " + qv::integerToText(formDingbatsFont) + " 0 R ";
    // The widgets carry no appearance streams, so NeedAppearances asks the reader to draw them.
    c += vbCR + "/AcroForm <</NeedAppearances true /Fields [" + mvarDocFields + "] /CO [" + mvarDocFormula +
         "] /DR << /Font <<" + vbCR + fonts + ">> >> >>";
  }
  if (nameDictionary != 0) c += vbCR + "/Names " + qv::integerToText(nameDictionary) + " 0 R";
  if (scripts[0] != 0) c += vbCR + "/OpenAction << /S /JavaScript /JS " + qv::integerToText(scripts[0]) + " 0 R >> " + vbCR;
  zzWriteToFile(c);

  // The order matches the scripts array: close, before save, after save, before print, after
  // print. Slot 0, the open script, went into /OpenAction.
  static constexpr const char* kEvents[6] = {"", " /WC", " /WS", " /DS", " /WP", " /DP"};
  std::string aa;
  for (int i = 1; i < 6; ++i) {
    if (scripts[static_cast<std::size_t>(i)] != 0) {
      aa += std::string(kEvents[i]) + " << /Type /Action /S /JavaScript /JS " +
            qv::integerToText(scripts[static_cast<std::size_t>(i)]) + " 0 R >>" + vbCR;
    }
  }
  if (!aa.empty()) zzWriteToFile(vbLF + "/AA <<" + aa + ">> ");

  if (mvarLAYERCount > 0) {
    zzWriteToFile(zzLayerConfiguration() + "/Order [" + zzFPDFText(mvarDocTitle) + " " + endDocLayers.listed + "]>>  >>" +
                  vbLF);
  }

  // The masked bits are compared as one value, not tested singly: 0x6000, two bits at once,
  // matches no case and writes no layout.
  switch (mvarViewerPreference & 0xF000) {
    case 0x2000: zzWriteToFile("/PageLayout /OneColumn"); break;
    case 0x4000: zzWriteToFile("/PageLayout /TwoColumnLeft"); break;
    case 0x8000: zzWriteToFile("/PageLayout /TwoColumnRight"); break;
    default: break;
  }
  switch (mvarViewerPreference & 0xF) {
    case 2:
      if (mvarBMCount > 1 && outlines != 0) zzWriteToFile("/PageMode /UseOutlines");
      break;
    case 4: zzWriteToFile("/PageMode /UseThumbs"); break;
    case 1: zzWriteToFile("/PageMode /FullScreen"); break;
    case 8:
      zzWriteToFile("/PageMode /UseOC");
      zzSetReaderSpec(2);
      break;
    default: break;
  }
  std::string prefs = "/ViewerPreferences << ";
  if (mvarViewerPreference & 0x10) prefs += "/HideMenubar true ";
  if (mvarViewerPreference & 0x20) prefs += "/HideToolbar true ";
  if (mvarViewerPreference & 0x40) prefs += "/HideWindowUI true ";
  if (mvarViewerPreference & 0x80) {
    prefs += "/DisplayDocTitle true ";
    // Raising the level this late still counts, because EndDoc rewrites the header after the
    // catalog.
    zzSetReaderSpec(1);
  }
  if (mvarViewerPreference & 0x100) prefs += "/CenterWindow true ";
  if (mvarViewerPreference & 0x200) prefs += "/FitWindow true ";
  zzWriteToFile(prefs + " >>");
  zzWriteToFile(">>");
  zzObjEnd();
  return number;
}

void veDAD::zzPutXrefAndTrailer(std::int64_t info, std::int64_t catalog, std::int64_t encryption) {
  // Taken before the table is written, since startxref must give the offset of the word xref.
  std::int64_t xref = static_cast<std::int64_t>(mvarFileBinaryStream->tellp());
  // Object 0 heads the free list and has no object behind it, hence the extra one in the count: 20
  // objects make 21 entries.
  zzWriteToFile("xref" + vbLF + "0 " + qv::integerToText(mvarXREFCount + 1) + vbLF + "0000000000 65535 f" + vbCR);
  for (std::int64_t i = 1; i <= mvarXREFCount; ++i) {
    zzWriteToFile(zzXrefEntry(i));
    qv::dialogs().yieldToEventLoop();
  }
  zzWriteToFile("trailer" + vbLF + "<< /Size " + qv::integerToText(mvarXREFCount + 1) + " /Info " +
                qv::integerToText(info) + " 0 R /Root " + qv::integerToText(catalog) + " 0 R");
  if (encryption != 0) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    // SetProtection worked this ID into the key, so a reader needs the same bytes to open the
    // file. Each byte gives two digits, high half first: 0x4F becomes 4F.
    for (std::uint8_t b : vbRoutines::strConv(mvarFileID, "vbFromUnicode")) {
      hex += kHex[b >> 4];
      hex += kHex[b & 0xF];
    }
    zzWriteToFile("/Encrypt " + qv::integerToText(encryption) + " 0 R /ID [<" + hex + "><" + hex + ">]");
  }
  zzWriteToFile(">>" + vbLF + "startxref" + vbLF + qv::integerToText(xref) + vbLF + "%%EOF");
}

// Finishes the file, once per document. Order matters: pages first, since the page list and
// destinations need their numbers, then the objects the catalog refers to, and the trailer last.
void veDAD::EndDoc() {
  if (!mvarFileBinaryStream) {
    throw std::runtime_error(
        "veDAD.EndDoc: no document is open (it was never begun, or it has been finished already).");
  }
  std::string pageList;
  zzFinishPendingPages(pageList);

  std::int64_t outlines = mvarBMCount > 1 ? zzPutBookMark() : 0;
  std::int64_t encryption = zzPutEncryptionDictionary();

  std::array<std::int64_t, 6> scripts{};
  // The positions here fix the event each script is tied to in zzPutCatalog, so both arrays must
  // change together.
  const std::string* texts[6] = {&mvarOnDocOpen, &mvarOnDocClose, &mvarOnDocSave,
                                 &mvarOnDocSaved, &mvarOnDocPrint, &mvarOnDocPrinted};
  for (std::size_t i = 0; i < 6; ++i) {
    if (!texts[i]->empty()) scripts[i] = zzPutScript(*texts[i]);
  }
  std::int64_t nameDictionary = 0;
  if (!mvarGlobalScript.empty()) {
    std::int64_t global = zzPutScript(mvarGlobalScript);
    nameDictionary = zzObjInit(0);
    // The name is a string of this object like any other, enciphered with its key.
    zzWriteToFile("<< /JavaScript << /Names [ " + zzFPDF("globalscript") + " << /S /JavaScript /JS " +
                  qv::integerToText(global) + " 0 R >> ] >> >>");
    zzObjEnd();
  }

  zzPutLayers();
  std::int64_t metadata = zzPutMetadata();
  std::int64_t destinations = zzPutDestinations();

  // Objects 1 to 3 have fixed numbers; the catalog names the page tree as 1. They are written this
  // late because the full resource lists and page list are known only now.
  zzObjInit(3);
  zzWriteToFile(zzResourceDictionary(false));
  zzObjEnd();
  zzObjInit(2);
  zzWriteToFile(zzResourceDictionary(true));
  zzObjEnd();
  zzObjInit(1);
  zzWriteToFile("<<" + vbCR + "/Type /Pages /Count " + qv::integerToText(mvarPAGECount) + vbCR + "/Kids [" + pageList +
                "] " + vbCR + ">>");
  zzObjEnd();

  if (formNamesDingbats && !mvarDocFields.empty()) {
    formDingbatsFont = zzObjInit(0);
    zzWriteToFile("<< /Type /Font /Subtype /Type1 /Name /ZaDb /BaseFont /ZapfDingbats >>");
    zzObjEnd();
  }
  std::int64_t catalog = zzPutCatalog(outlines, metadata, destinations, nameDictionary, scripts);
  std::int64_t info = zzPutInfo();
  zzPutXrefAndTrailer(info, catalog, encryption);

  qv::ReplacingFile& out = *mvarFileBinaryStream;
  try {
    // Spec level 2 gives 1.5 and level 5 is held at 1.7. Level 0 leaves the header as it was first
    // written.
    if (mvarSpecOptions != 0) {
      // One digit only: a two-digit minor version would run into the next line.
      std::int64_t minor = std::min<std::int64_t>(3 + mvarSpecOptions, 7);
      std::int64_t end = out.tellp();
      out.seekp(0);
      zzWriteToFile("%PDF-1." + qv::integerToText(minor));
      // The position must return to the end, as the size below is read from it.
      out.seekp(end);
    }
    mvarFileSize = out.tellp();
    // Synced, renamed onto its name and the folder synced: the name holds the whole document
    // or the file that was there before.
    out.commit();
  } catch (const std::system_error& e) {
    // zzWriteFailed throws, so the code below runs only after a successful commit.
    zzWriteFailed(e, "EndDoc");
  }
  mvarFileBinaryStream.reset();
  mvarFileNumber = 0;
}
