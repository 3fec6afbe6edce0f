/*
 * Builds the PDF files that the import tests read and inspects PDF files with command-line tools.
 * Small files are put together in memory with offsets counted while the text grows, so their
 * cross-reference tables match. ToolSources makes one two-page document through several programs
 * and our own writer; its steps run in order, because the qpdf and pdftocairo files are converted
 * from the mutool one. The inspecting functions run a tool and parse its text output, so output
 * without matching lines gives empty or zero results, whereas a failed step in ToolSources throws.
 */
#include "ImportTestSupport.h"

#include <zlib.h>

#include <sstream>
#include <stdexcept>

#include "base/NumberText.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace qv::test {

// Slot 0 of aPDFFILE is left unused and the file becomes number 1. Its two tables are indexed by
// object number and start with slot 0 alone, so what an earlier file left behind is dropped.
void Importer::openForReading(const fs::path& file) {
  aPDFFILE.assign(2, pdfFileDescriptor{});
  mvarImpPDFCount = 1;
  mvarImpCurrentPDF = 1;
  aPDFFILE[1].ObjOffset.assign(1, 0);
  aPDFFILE[1].ObjNewId.assign(1, 0);
  mvarImpFileBinaryStream = std::make_unique<qv::ImportFileReader>(file);
}

std::string buildPdf(const std::vector<std::string>& bodies, const std::string& trailerExtra, const std::string& header,
                     const std::string& eol) {
  // The comment line of four bytes above 127 is the customary sign that a PDF file holds binary
  // data.
  std::string out = header + eol + "%\xE2\xE3\xCF\xD3" + eol;
  std::vector<std::int64_t> offsets;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i].empty()) {
      // Offset 0 stands for a free number when the records are written; no real object can have
      // it, since the header comes first.
      offsets.push_back(0);
      continue;
    }
    offsets.push_back(static_cast<std::int64_t>(out.size()));
    out += std::to_string(i + 1) + " 0 obj" + eol + bodies[i] + eol + "endobj" + eol;
  }
  const std::size_t xref = out.size();
  // Object 0 heads the list of free entries. Records end in CR LF whatever eol is, because each
  // must be 20 bytes long.
  out += "xref" + eol + "0 " + std::to_string(bodies.size() + 1) + eol + "0000000000 65535 f\r\n";
  for (std::int64_t o : offsets) {
    std::string digits = "0000000000" + std::to_string(o);
    out += digits.substr(digits.size() - 10) + (o == 0 ? " 00000 f\r\n" : " 00000 n\r\n");
  }
  // /Size counts object 0 too, so three bodies give 4.
  out += "trailer" + eol + "<< /Size " + std::to_string(bodies.size() + 1) + " " + trailerExtra + " >>" + eol +
         "startxref" + eol + std::to_string(xref) + eol + "%%EOF" + eol;
  return out;
}

std::string streamBody(const std::string& entries, const std::string& data) {
  // /Length covers the data alone, not the line end in front of endstream.
  return "<< /Length " + std::to_string(data.size()) + " " + entries + " >>\nstream\n" + data + "\nendstream";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  // A replacement of another length moves all that follows, so in a finished file the offsets
  // behind it no longer match; one of equal length keeps them valid.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string zlibCompress(const std::string& data) {
  // size goes in as the worst-case room and comes back from compress as the bytes really written,
  // to which the string is then cut.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
               static_cast<uLong>(data.size())) != Z_OK)
    throw std::runtime_error("zlib failed");
  out.resize(size);
  return out;
}

std::vector<Word> wordsOnPage(const fs::path& pdf, int page) {
  const CommandResult r = runCommand("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                                     shellQuote(pdf.string()) + " - 2>/dev/null");
  std::vector<Word> words;
  std::istringstream lines(r.output);
  std::string line;
  auto attr = [](const std::string& l, const std::string& name) {
    const auto p = l.find(name + "=\"");
    // The 2 steps over the equals sign and the opening quote. A missing attribute reads as 0.
    return p == std::string::npos ? 0.0 : qv::parseNumber(l.substr(p + name.size() + 2));
  };
  while (std::getline(lines, line)) {
    const auto open = line.find("<word ");
    if (open == std::string::npos) continue;
    Word w;
    w.xMin = attr(line, "xMin");
    w.yMin = attr(line, "yMin");
    w.xMax = attr(line, "xMax");
    w.yMax = attr(line, "yMax");
    const auto gt = line.find('>', open);
    const auto end = line.find("</word>", gt);
    // The text is taken as it stands, so escapes such as &amp; stay in it. A word not closed on
    // its line keeps its box and an empty text.
    if (gt != std::string::npos && end != std::string::npos) w.text = line.substr(gt + 1, end - gt - 1);
    words.push_back(w);
  }
  return words;
}

ObjectCounts countObjects(const fs::path& pdf) {
  // One object per line of the JSON's object list is enough to count by type.
  // Version 1 of qpdf's JSON lists each object, a stream by its dictionary.
  const CommandResult r = runCommand("qpdf --json=1 --json-key=objects " + shellQuote(pdf.string()) +
                                     " | python3 -c 'import json,sys\n"
                                     "o=json.load(sys.stdin)[\"objects\"]\n"
                                     "v=[x for k,x in o.items() if k!=\"trailer\"]\n"
                                     "d=[x for x in v if isinstance(x,dict)]\n"
                                     "print(sum(1 for x in d if x.get(\"/Subtype\")==\"/Form\"),"
                                     "sum(1 for x in d if x.get(\"/Type\")==\"/Font\"),len(v))'");
  ObjectCounts c;
  std::istringstream in(r.output);
  in >> c.forms >> c.fonts >> c.total;
  return c;
}

bool importToolsAvailable() {
  return toolAvailable("qpdf") && toolAvailable("mutool") && toolAvailable("ps2pdf") && toolAvailable("pdftocairo") &&
         toolAvailable("pdftotext") && toolAvailable("pdftoppm") && toolAvailable("python3");
}

namespace {
void run(const std::string& command) {
  // Joining the error output puts the tool's own message into the exception.
  const CommandResult r = runCommand(command + " 2>&1");
  if (r.exitCode != 0) throw std::runtime_error(command + ": " + r.output);
}
}  // namespace

ToolSources::ToolSources(const fs::path& dir) {
  writeFile(dir / "p1.txt",
            "%%MediaBox 0 0 612 792\n%%Font F1 Helvetica\nBT /F1 36 Tf 72 700 Td (Hello Import) Tj ET\n"
            "0 0 1 rg 72 72 200 100 re f\n");
  writeFile(dir / "p2.txt", "%%MediaBox 0 0 300 400\n%%Font F1 Times-Roman\nBT /F1 20 Tf 20 350 Td (Second page) Tj ET\n");
  mutool = dir / "mutool.pdf";
  run("mutool create -o " + shellQuote(mutool.string()) + " " + shellQuote((dir / "p1.txt").string()) + " " +
      shellQuote((dir / "p2.txt").string()));
  qpdfFlat = dir / "qpdf-flat.pdf";
  run("qpdf --object-streams=disable " + shellQuote(mutool.string()) + " " + shellQuote(qpdfFlat.string()));
  qpdfLinear = dir / "qpdf-linear.pdf";
  run("qpdf --object-streams=disable --linearize " + shellQuote(mutool.string()) + " " +
      shellQuote(qpdfLinear.string()));
  cairo = dir / "cairo.pdf";
  run("pdftocairo -pdf " + shellQuote(mutool.string()) + " " + shellQuote(cairo.string()));
  writeFile(dir / "pages.ps",
            "%!PS\n<< /PageSize [612 792] >> setpagedevice\n/Helvetica findfont 36 scalefont setfont\n"
            "72 700 moveto (Hello Import) show\n0 0 1 setrgbcolor 72 72 200 100 rectfill showpage\n"
            "<< /PageSize [300 400] >> setpagedevice\n0 setgray /Times-Roman findfont 20 scalefont setfont\n"
            "20 350 moveto (Second page) show showpage\n");
  ghostscript = dir / "gs.pdf";
  run("ps2pdf " + shellQuote((dir / "pages.ps").string()) + " " + shellQuote(ghostscript.string()));

  ours = dir / "ours.pdf";
  veDAD w;
  w.BeginDoc(ours.string());
  w.SetCompression(2 | (5 << 8), 2, 2);
  w.SetScale(0, 1);
  w.SetPaperSize(255, 612, 792);
  w.BeginPage(0);
  w.SetFont("Helvetica", 36, 0, 0);
  // Our writer measures from the top of the page, the other sources from the bottom: the baseline
  // at 700 becomes 792 - 700 = 92, the box from 72 to 172 gets its top at 792 - 172 = 620, and on
  // the second page 400 - 350 = 50.
  w.DrawText(72, 92, "Hello Import", 1);
  w.SetColorFill("#0000FF");
  w.DrawRect(72, 620, 200, 100, 2);
  w.BeginPage(0);
  w.SetPaperSize(255, 300, 400);
  w.SetFont("Times", 20, 0, 0);
  w.DrawText(20, 50, "Second page", 1);
  w.EndDoc();
}

std::vector<std::pair<std::string, fs::path>> ToolSources::all() const {
  return {{"mutool", mutool}, {"qpdf", qpdfFlat}, {"qpdf-linearized", qpdfLinear},
          {"ghostscript", ghostscript}, {"pdftocairo", cairo}, {"our writer", ours}};
}

}  // namespace qv::test
