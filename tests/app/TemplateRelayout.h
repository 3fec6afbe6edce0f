// A template laid out again on another paper, as a user who designs on that paper would have it.
#pragma once

#include <filesystem>
#include <string>

namespace qv::test {

// Rewrites the template file so that its pages are designed on paper: every position and extent
// of the page layout (section boxes and their divider lines, the column title band and length,
// key boxes, symbol legends, header fields, the company box, page items, column widths) is
// stretched across by the ratio of the papers' widths and down to fill the new paper's height,
// the title block alone keeping its height, and each page's design paper is paper. Fonts, line widths and the sizes of the marks drawn in
// the columns (swatches, water triangles, pipes, the blow graph's margin) keep their sizes, as
// they do when a template is laid out on that paper from the start. The print paper is left as
// it was. The design paper the pages share is read from the key page.
void layOutOnPaper(const std::filesystem::path& templateFile, const std::string& paper);

}  // namespace qv::test
