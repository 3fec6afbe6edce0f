// Reusable page objects placed on the pages they belong to.
#include "pdf/veDAD.h"

void veDAD::PlayObject(const std::string& name) { zzAddData("q /" + name + " Do Q"); }

void veDAD::zzInsertObject(bool atEnd) {
  for (std::int64_t i = 1; i <= mvarOBCount && i < static_cast<std::int64_t>(aOBJECT.size()); ++i) {
    const ObjDescriptor& o = aOBJECT[static_cast<std::size_t>(i)];
    bool over = (o.Options & 16) != 0;
    if (over != atEnd) continue;
    bool belongs = (o.Options & 7) == 7 || ((o.Options & 2) != 0 && mvarCurPAGE % 2 == 0) ||
                   ((o.Options & 4) != 0 && mvarCurPAGE % 2 == 1) || (mvarCurPAGE == 1 && (o.Options & 1) != 0);
    if (mvarCurPAGE == 1 && (o.Options & 8) != 0) belongs = false;
    if (!belongs) continue;
    PlayObject(o.Name);
    mvarNoteOnPage += o.Note;
  }
}
