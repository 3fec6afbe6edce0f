// Reproducible sample inputs for the encoder tests and the encoder benchmark: text, page
// content, structured binary data, noise, and data with far repeats.
#pragma once

#include <cstdint>
#include <vector>

namespace qv::test {

std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed);
// Sentences from a field log's vocabulary, words picked unevenly as in real prose.
std::vector<std::uint8_t> sampleText(std::size_t n, unsigned seed = 1);
// Page description operators as the writer produces them: text placement, lines, fills.
std::vector<std::uint8_t> samplePageContent(std::size_t n, unsigned seed = 2);
// Structured binary: smooth 16-bit samples with noise, a table of records, and image rows.
std::vector<std::uint8_t> sampleBinary(std::size_t n, unsigned seed = 3);
// Text and page content in alternating stretches, as in a whole document.
std::vector<std::uint8_t> sampleMix(std::size_t n);
// Noise blocks repeated at distances near and beyond the 32 KB window, and long runs.
std::vector<std::uint8_t> farRepeats(std::size_t n);

}  // namespace qv::test
