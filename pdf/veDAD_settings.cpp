// Page geometry, page order and presentation, compression and memory settings.
#include <algorithm>

#include "base/NumberText.h"
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

namespace {

// Holds the document-wide settings: unit, paper, margins, page order, labels, transitions,
// compression and memory level. Lengths are converted to points when they are set, so SetScale
// must come before the calls whose values depend on it. Transition and view settings go to the
// open page if there is one, and otherwise to the document's defaults. SwapPages and SetLabel work
// on the page records and the current page number instead of storing a plain setting.
struct PaperSize {
  std::int64_t code;
  float width, height;
};

// Whole points, as the stored templates and printed logs have always used them.
constexpr PaperSize kPaperSizes[] = {
    {-8, 2384, 3371}, {-7, 3371, 2384}, {-6, 1685, 2384}, {-5, 2384, 1685}, {-4, 1192, 1685}, {-3, 1685, 1192},
    {-2, 842, 1192},  {-1, 1192, 842},  {0, 596, 842},    {1, 842, 596},    {2, 421, 596},    {3, 596, 421},
    {4, 298, 421},    {5, 421, 298},    {6, 210, 298},    {7, 298, 210},    {8, 612, 792},    {9, 792, 612},
    {10, 792, 1224},  {11, 1224, 792},  {12, 612, 1008},  {13, 1008, 612},  {14, 396, 612},   {15, 612, 396},
    {16, 522, 756},   {17, 756, 522},
};

}  // namespace

// ---- page geometry ----

void veDAD::SetScale(std::int64_t unit, float factor) {
  // The unit is the number of points in one user unit: 72 for an inch, 72 / 25.4 for a millimetre.
  // The factor counts only for 255, and an unknown unit leaves the current one.
  switch (unit) {
    case 0: mvarKUnit = 1; break;
    case 1: mvarKUnit = 72; break;
    case 2: mvarKUnit = 2.8346455f; break;
    case 4: mvarKUnit = 28.346457f; break;
    case 255: mvarKUnit = factor; break;
    default: break;
  }
}

void veDAD::SetPaperSize(std::int64_t paper, float width, float height) {
  // Code 255 takes the caller's size in user units. At 2.8346455 points per unit, 210 by 297 gives
  // about 595.28 by 841.89, slightly less than the 596 by 842 of table code 0.
  if (paper == 255) {
    mvarPageWidth = width * mvarKUnit;
    mvarPageHeight = height * mvarKUnit;
    return;
  }
  // Table sizes are already points and are not multiplied by the unit. A code not found leaves the
  // page size as it was.
  for (const PaperSize& p : kPaperSizes) {
    if (p.code == paper) {
      mvarPageWidth = p.width;
      mvarPageHeight = p.height;
      return;
    }
  }
}

// Margins are stored in points, so a later SetScale does not move them.
void veDAD::SetMargins(float left, float right, float top, float bottom, bool clip) {
  mvarMarginL = left * mvarKUnit;
  mvarMarginR = right * mvarKUnit;
  mvarMarginT = top * mvarKUnit;
  mvarMarginB = bottom * mvarKUnit;
  mvarClipPage = clip;
}

// Returns user units of the present scale: a 612-point page with margins of 36 on both sides is
// 540 points, or 7.5 at a unit of 72.
float veDAD::GetPageWidth(bool insideMargins) const {
  float m = insideMargins ? mvarMarginL + mvarMarginR : 0.0f;
  float w = mvarPageWidth - m;
  return static_cast<float>(static_cast<double>(w) / static_cast<double>(mvarKUnit));
}

float veDAD::GetPageHeight(bool insideMargins) const {
  float m = insideMargins ? mvarMarginT + mvarMarginB : 0.0f;
  float h = mvarPageHeight - m;
  return static_cast<float>(static_cast<double>(h) / static_cast<double>(mvarKUnit));
}

std::int64_t veDAD::GetPage() const { return mvarCurPAGE; }

// ---- page order, labels, transitions and viewer settings ----

void veDAD::SwapPages(std::int64_t first, std::int64_t second) {
  if (first > mvarPAGECount || second > mvarPAGECount) return;
  // Entry 0 holds no page, and the open page stores its own number when it ends: swapping
  // either would lose a page from the page tree.
  if (first < 1 || second < 1) return;
  if (mvarInPage && (first == mvarCurPAGE || second == mvarCurPAGE)) return;
  if (static_cast<std::int64_t>(aPAGE.size()) <= std::max(first, second)) return;
  std::swap(aPAGE[static_cast<std::size_t>(first)], aPAGE[static_cast<std::size_t>(second)]);
  // Links and bookmarks hold page numbers, so they are renumbered to stay with their page. After
  // swapping 2 and 5, a target of 2 becomes 5, 5 becomes 2 and 3 is unchanged. The else keeps a
  // number from being swapped back.
  auto follow = [&](std::int64_t& page) {
    if (page == first) page = second;
    else if (page == second) page = first;
  };
  for (std::int64_t i = 1; i <= mvarLINKCount && i < static_cast<std::int64_t>(aLINK.size()); ++i)
    follow(aLINK[static_cast<std::size_t>(i)].Page);
  // Entry 1 carries the document title, so targets are followed only once there are further
  // bookmarks.
  if (mvarBMCount > 1) {
    for (std::int64_t i = 1; i <= mvarBMCount && i < static_cast<std::int64_t>(aBOOKMARK.size()); ++i)
      follow(aBOOKMARK[static_cast<std::size_t>(i)].Page);
  }
}

void veDAD::SetLabel(std::int64_t style, const std::string& prefix, std::int64_t start) {
  std::string text;
  switch (style) {
    case 1: text = " /S /D"; break;
    case 2: text = " /S /R"; break;
    case 4: text = " /S /r"; break;
    case 8: text = " /S /A"; break;
    case 16: text = " /S /a"; break;
    // An unknown style records no label at all, not even its prefix.
    default: return;
  }
  // PDF counts label ranges from page index 0. While page 3 is open the key is 2, that page
  // itself; after it has ended the key is 3, the page that comes next.
  std::int64_t key = mvarInPage ? mvarCurPAGE - 1 : mvarCurPAGE;
  zzPageLabels.push_back({key, text, prefix, start});
  mvarPageLabel += zzPageLabelText(zzPageLabels.back());
}

std::string veDAD::zzPageLabelText(const PageLabelEntry& label) {
  std::string text = label.style;
  if (!label.prefix.empty()) text += " /P " + zzFPDFText(label.prefix);
  // A start of -1 means that none is given; PDF then numbers the range from 1.
  if (label.start != -1) text += " /St " + qv::integerToText(label.start);
  return qv::integerToText(label.key) + " << " + text + " >> ";
}

// Builds the text again from the stored entries, in the order in which the labels were set.
std::string veDAD::zzPageLabelText() {
  std::string out;
  for (const PageLabelEntry& label : zzPageLabels) out += zzPageLabelText(label);
  return out;
}

void veDAD::SetPageTransition(std::int64_t style, float showTime, float duration) {
  static constexpr std::pair<std::int64_t, const char*> kStyles[] = {
      {1, "/S /Split /Dm /H /M /I >> "}, {2, "/S /Split /Dm /V /M /I >> "}, {4, "/S /Split /Dm /H /M /O >> "},
      {8, "/S /Split /Dm /V /M /O >> "}, {16, "/S /Wipe /Di 180 >> "},      {32, "/S /Wipe /Di 0 >> "},
      {64, "/S /Wipe /Di 270 >> "},      {128, "/S /Wipe /Di 90 >> "},      {256, "/S /Box /M /I >> "},
      {512, "/S /Box /M /O >> "},        {1024, "/S /Blinds /Dm /H >> "},   {2048, "/S /Blinds /Dm /V >> "},
      {4096, "/S /Dissolve >> "},        {8192, "/S /Glitter /Di 0 >> "},   {16384, "/S /Glitter /Di 270 >> "},
      {32768, "/S /Glitter /Di 315 >> "}, {65536, "/S /R >> "},
  };
  std::string text;
  // Style 0 leaves the text empty, which clears the transition, but the show time below is still
  // stored.
  if (style != 0) {
    // A style outside the table gets the viewer's default effect: the dictionary is closed
    // rather than left open in the page dictionary.
    text = "<< /Type /Trans /D " + zzFSng(duration) + " ";
    const char* tail = ">> ";
    for (const auto& [code, entry] : kStyles) {
      // Only an exact code matches: 16 gives the wipe at 180 degrees, while a sum such as 3 is not
      // split into its bits and keeps the plain ending.
      if (code == style) tail = entry;
    }
    text += tail;
  }
  // Inside a page the setting goes to that page's fields; outside one it becomes the document's
  // setting.
  if (mvarInPage) {
    mvarPageTransition = text;
    mvarPageShowTime = showTime;
  } else {
    mvarDocTransition = text;
    mvarDocShowTime = showTime;
  }
}

void veDAD::SetPageView(std::int64_t code) {
  if (mvarInPage) mvarPageView = code;
  else mvarDocView = code;
}

void veDAD::SetViewerPreferences(std::int64_t mask) { mvarViewerPreference = mask; }

// ---- compression and memory settings ----

void veDAD::SetCompression(std::int64_t text, std::int64_t image, std::int64_t file) {
  mvarCmpText = vbRoutines::returnPDFCompression(text, 255, 1);
  // Bits 8 to 11 hold a level from 0 to 15, moved down by the division: 0x300 gives 3. The image
  // and file settings are read in the same way.
  mvarCmpTextQlt = static_cast<std::uint8_t>((text & 0xF00) / 256);
  mvarCmpImage = vbRoutines::returnPDFCompression(image, 255, 1);
  mvarCmpImageQlt = static_cast<std::uint8_t>((image & 0xF00) / 256);
  mvarCmpFile = vbRoutines::returnPDFCompression(file, 255, 1);
  mvarCmpFileQlt = static_cast<std::uint8_t>((file & 0xF00) / 256);
  // The tables below are filled in only when at least one of the three methods has bit 2 set.
  if (((mvarCmpText | mvarCmpImage | mvarCmpFile) & 2) == 0) return;

  // The constant tables of RFC 1951: code-length order (3.2.7), length and distance bases and
  // their extra bits (3.2.5).
  static constexpr std::int64_t kBord[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  // Lens and Lext are read by the same index: entry 8 has base 11 and one extra bit, so it covers
  // lengths 11 and 12. Reordering one table without the other would give wrong lengths.
  static constexpr std::int64_t kLens[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr std::int64_t kLext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  // Paired with Dext in the same way: entry 4 has base 5 and one extra bit, for distances 5 and 6.
  // RFC 1951 uses only the first 30 distance codes.
  static constexpr std::int64_t kDist[32] = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,   33,
                                             49,   65,   97,   129,  193,  257,   385,   513,   769,   1025, 1537,
                                             2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577, 32769, 49153};
  static constexpr std::int64_t kDext[32] = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6, 6,
                                             7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
  std::copy(std::begin(kBord), std::end(kBord), mvarDeflate.Bord.begin());
  std::copy(std::begin(kLens), std::end(kLens), mvarDeflate.Lens.begin());
  std::copy(std::begin(kLext), std::end(kLext), mvarDeflate.Lext.begin());
  std::copy(std::begin(kDist), std::end(kDist), mvarDeflate.Dist.begin());
  std::copy(std::begin(kDext), std::end(kDext), mvarDeflate.Dext.begin());
}

// Values above 10 are ignored and keep the old level, while 0 and negative ones are raised to 1,
// so the stored level always fits its single byte.
void veDAD::SetMemoryUsage(std::int64_t factor) {
  // A level below 1 would size a list's first step with no room for its first entry.
  if (factor <= 10) mvarMemoryUsage = static_cast<std::uint8_t>(std::max<std::int64_t>(factor, 1));
}
