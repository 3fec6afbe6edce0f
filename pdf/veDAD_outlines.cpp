// Outline entries and document scripts.
#include "pdf/vbRoutines.h"
#include "pdf/veDAD.h"

void veDAD::AddBookmark(const std::string& title, std::int64_t page, std::int64_t level,
                        const std::string& destination, const std::string& color, std::int64_t style) {
  mvarBMCount += 1;
  std::int64_t top = static_cast<std::int64_t>(aBOOKMARK.size()) - 1;
  std::int64_t wanted = zzGrownUpperBound(mvarBMCount, top);
  if (mvarBMCount == 1) wanted = std::max(wanted, top);
  if (wanted != top) aBOOKMARK.resize(static_cast<std::size_t>(wanted + 1));
  BookmarkDescriptor& b = aBOOKMARK[static_cast<std::size_t>(mvarBMCount)];
  b = BookmarkDescriptor{};
  b.Text = title;
  b.Page = page;
  b.Level = level;
  b.Destination = destination;
  b.Color = color;
  b.Style = style;
  if (mvarBMCount > 1) zzSetReaderSpec(1);
}

std::int64_t veDAD::zzPutBookMark() {
  // The outline tree comes with the outline family; without it the catalog names no outline.
  return 0;
}

std::int64_t veDAD::zzPutScript(const std::string& script) {
  std::int64_t number = zzObjInit(0);
  zzWriteToFile("<<");
  std::vector<std::uint8_t> bytes = vbRoutines::strConv(script, "vbFromUnicode");
  zzPutStream(bytes, 0, "", 0, 0);
  zzObjEnd();
  return number;
}
