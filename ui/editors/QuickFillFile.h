// The file "quickfill.xml" that holds the 18 quick-fill lists of the log header fields: root
// "root", one "itemlist" element per list with its "index" and the list text.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "ui/editors/FrequentlyUsed.h"

namespace qv::quickfill {

inline constexpr int kListCount = 18;

using Lists = std::vector<FrequentlyUsed>;

// 18 empty lists.
Lists emptyLists();

// The 18 lists of the file; a file that does not exist gives 18 empty lists. Throws
// qv::XmlReadError when the file is there but cannot be read as XML.
Lists readFile(const std::filesystem::path& file);

// The document that holds the lists, in index order.
pugi::xml_document document(const Lists& lists);

// Replaces the file through a working file beside it. Throws qv::FileWriteError; the file that
// was there is then untouched.
void writeFile(const Lists& lists, const std::filesystem::path& file);

// "Add/Edit" on list n. The file is read again first, so that what another window wrote since
// this one loaded its lists is kept; then list n is edited and all 18 lists are written. When the
// file is there but cannot be read, nothing is edited, nothing is written and the XmlReadError
// passes to the caller, lists unchanged. A failed write throws FileWriteError; lists then hold
// the edit.
void editList(Lists& lists, int n, const std::filesystem::path& file,
              const std::function<void(FrequentlyUsed&)>& edit);

}  // namespace qv::quickfill
