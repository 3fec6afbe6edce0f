// Content buffers, output lines, objects and streams, formatting and the byte-wise text routines.
#include <gtest/gtest.h>

#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "pdf/encode/FlateDecoder.h"
#include "pdf/veDAD.h"

namespace {

// Checks the layers below the page calls: growing buffers, the choice of where a line goes,
// numbered objects and streams in the file, and the text and number formatting they rest on.
// Writer opens the protected routines so that they can be called without drawing anything. Content
// lines gather in a buffer, while zzObjInit, zzWriteToFile, zzPutStream and zzObjEnd, called in
// that order, put an object straight into the file. Tests of written bytes either read the working
// file after a flush or end the document and read the result.
class Writer : public veDAD {
 public:
  using veDAD::aXREF;
  using veDAD::zzXrefEntry;
  using veDAD::mvarBufferObject;
  using veDAD::mvarBufferPage;
  using veDAD::mvarBufferPattern;
  using veDAD::mvarCmpText;
  using veDAD::mvarFileBinaryStream;
  using veDAD::mvarInObject;
  using veDAD::mvarInPage;
  using veDAD::mvarInPattern;
  using veDAD::mvarIdObj;
  using veDAD::mvarKUnit;
  using veDAD::mvarSpecOptions;
  using veDAD::mvarXREFCount;
  using veDAD::zzAddData;
  using veDAD::zzBStringAdd;
  using veDAD::zzBStringAddChar;
  using veDAD::zzBStringInit;
  using veDAD::zzBStringValue;
  using veDAD::zzFBool;
  using veDAD::zzFByte;
  using veDAD::zzFPDF;
  using veDAD::zzFScale;
  using veDAD::zzFSng;
  using veDAD::zzObjEnd;
  using veDAD::zzObjInit;
  using veDAD::zzPutStream;
  using veDAD::zzReplace;
  using veDAD::zzReplaceBin;
  using veDAD::zzSetReaderSpec;
  using veDAD::zzSplit;
  using veDAD::zzToPdfStr;
  using veDAD::zzWriteToFile;
};

// The file as written so far: the writer keeps it in a working file beside its final name until
// EndDoc.
std::string partialBytes(const qv::ReplacingFile& out) {
  return qv::test::readFile(out.workingFile());
}

}  // namespace

TEST(veDADBuffers, GrowByTheUsedSizeAndGiveStorageUp) {
  Writer w;
  BufferString b;
  // When room runs out, the capacity becomes the bytes needed plus the bytes already used. Holding
  // 5 and adding 3 gives 8 + 5 = 13; the next 5 just fit; one more gives 14 + 13 = 27.
  const std::int64_t appends[] = {5, 3, 5, 1};
  const std::int64_t capacities[] = {5, 13, 13, 27};
  for (int i = 0; i < 4; ++i) {
    w.zzBStringAdd(b, std::string(static_cast<std::size_t>(appends[i]), 'x'));
    EXPECT_EQ(b.BufferLen, capacities[i]);
    // The room is taken, but only the bytes written are held.
    EXPECT_GE(static_cast<std::int64_t>(b.Buffer.capacity()), b.BufferLen);
    EXPECT_EQ(static_cast<std::int64_t>(b.Buffer.size()), b.Pointer);
  }
  EXPECT_EQ(b.Pointer, 14);
  w.zzBStringAdd(b, "");
  EXPECT_EQ(b.Pointer, 14);
  w.zzBStringInit(b);
  EXPECT_EQ(b.BufferLen, 0);
  // Initialising has to release the storage as well as empty the string.
  EXPECT_EQ(b.Buffer.capacity() < 27u, true);
  EXPECT_EQ(w.zzBStringValue(b), "");

  // A call adds two bytes: a one-byte character is followed by a space, while 233 fills both with
  // its UTF-8 form. Two calls therefore leave Pointer at 4.
  w.zzBStringAddChar(b, 65);
  EXPECT_EQ(w.zzBStringValue(b), "A ");
  w.zzBStringAddChar(b, 233);
  EXPECT_EQ(w.zzBStringValue(b), "A \xC3\xA9");
  EXPECT_EQ(b.Pointer, 4);
}

TEST(veDADBuffers, LinesGoToTheActiveBufferOrNowhere) {
  Writer w;
  w.zzAddData("dropped");
  EXPECT_EQ(w.mvarBufferPage.Pointer + w.mvarBufferObject.Pointer + w.mvarBufferPattern.Pointer, 0);

  struct Case {
    bool object, pattern, page;
    int target;  // 0 object, 1 pattern, 2 page
  };
  // An open object wins over a pattern, and a pattern over the page, so a line goes to exactly one
  // buffer even when all three flags are set.
  const Case cases[] = {{true, true, true, 0}, {true, false, true, 0}, {false, true, true, 1}, {false, false, true, 2}};
  for (const Case& c : cases) {
    w.zzBStringInit(w.mvarBufferObject);
    w.zzBStringInit(w.mvarBufferPattern);
    w.zzBStringInit(w.mvarBufferPage);
    w.mvarInObject = c.object;
    w.mvarInPattern = c.pattern;
    w.mvarInPage = c.page;
    w.zzAddData("q");
    w.zzAddData("Q");
    w.zzAddData("");
    const BufferString* buffers[] = {&w.mvarBufferObject, &w.mvarBufferPattern, &w.mvarBufferPage};
    for (int i = 0; i < 3; ++i) {
      // Each line is led by a carriage return instead of being ended by one, so the empty third
      // line shows as a lone return at the end.
      EXPECT_EQ(w.zzBStringValue(*buffers[i]), i == c.target ? "\rq\rQ\r" : "") << i;
    }
  }
  w.mvarInObject = w.mvarInPattern = w.mvarInPage = false;
}

TEST(veDADObjects, LinesAndObjectsInTheFile) {
  qv::test::TempDir dir;
  auto pdf = dir / "o.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.zzWriteToFile("endobj \xC3\xA9");
  // 0 asks for the next free number; a number above 0 is taken as it is.
  EXPECT_EQ(w.zzObjInit(0), 5);  // after the header and the Arial font object 4
  w.zzObjEnd();
  EXPECT_EQ(w.zzObjInit(0), 6);
  std::vector<std::uint8_t> empty;
  w.zzWriteToFile("<<");
  // The caller opens the dictionary with "<<" and zzPutStream closes it, after adding the filter
  // and length entries. Empty data gives "stream" and "endstream" with no blank line between them.
  w.zzPutStream(empty, 0, "", 0, 0);
  w.zzObjEnd();
  EXPECT_EQ(w.zzObjInit(0), 7);
  std::vector<std::uint8_t> data{'1', '2', '3'};
  w.zzWriteToFile("<<");
  w.zzPutStream(data, 0, "/DCTDecode ", 3, 0);
  w.zzObjEnd();
  // Beginning a number again replaces its entry; the count stays.
  EXPECT_EQ(w.zzObjInit(2), 2);
  EXPECT_EQ(w.mvarXREFCount, 7);
  EXPECT_EQ(w.mvarIdObj, 2);
  w.zzObjEnd();
  // Bytes still held in memory would be missing from the working file read next.
  w.mvarFileBinaryStream->flush();

  std::string bytes = partialBytes(*w.mvarFileBinaryStream);
  std::size_t at = bytes.find("endobj \xE9\n");
  ASSERT_NE(at, std::string::npos);
  std::string entry5 = w.zzXrefEntry(5);
  // Ten digits of offset and the nine characters of " 00000 n\r".
  ASSERT_EQ(entry5.size(), 19u);
  EXPECT_EQ(entry5.substr(10), " 00000 n\r");
  std::int64_t offset5 = std::stoll(entry5.substr(0, 10));
  // The recorded offset must point at the first digit of the object's number, where a reader
  // begins to parse.
  EXPECT_EQ(bytes.compare(static_cast<std::size_t>(offset5), 8, "5 0 obj\n"), 0);
  EXPECT_NE(bytes.find("6 0 obj\n<<\n/Length 0 >>\rstream\nendstream\nendobj\n"), std::string::npos);
  EXPECT_NE(bytes.find("7 0 obj\n<<\n/Filter [/DCTDecode ]\n/Length1 3\n/Length 3 >>\rstream\n123\nendstream\n"),
            std::string::npos);
  w.AbortDoc();
}

TEST(veDADObjects, EntryTableGrowsInSteps) {
  struct Case {
    std::int64_t level, object, upperBound;
  };
  // After BeginDoc the first new object is 4.
  const Case cases[] = {{1, 4, 14}, {1, 15, 25}, {5, 4, 18}, {5, 19, 48}, {10, 4, 22}};
  for (const Case& c : cases) {
    qv::test::TempDir dir;
    Writer w;
    w.BeginDoc((dir / "g.pdf").string());
    w.SetMemoryUsage(c.level);
    // Cutting the table to slot 0 and setting the count makes the next object the wanted one and
    // forces the table to grow. The document is dropped unfinished, so the shortened table is
    // never written out.
    w.aXREF.resize(1);
    w.mvarXREFCount = c.object - 1;
    w.zzObjInit(0);
    EXPECT_EQ(static_cast<std::int64_t>(w.aXREF.size()) - 1, c.upperBound) << c.level << " " << c.object;
  }
}

TEST(veDADObjects, FilterBitsNameTheirFiltersInDecodingOrder) {
  qv::test::TempDir dir;
  auto pdf = dir / "f.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // Five low bits, five filters. A reader undoes them from left to right, so the one named first
  // was applied last.
  w.SetCompression(0x1F, 0, 0);
  w.zzObjInit(0);
  w.zzWriteToFile("<<");
  std::vector<std::uint8_t> data{'a', 'b'};
  w.zzPutStream(data, 0, "", 0, 0);
  w.zzObjEnd();
  w.EndDoc();
  std::string bytes = qv::test::readFile(pdf);
  EXPECT_NE(bytes.find("/Filter [/ASCIIHexDecode /ASCII85Decode /LZWDecode /FlateDecode /RunLengthDecode ]"),
            std::string::npos);
  EXPECT_TRUE(qv::test::checkPdfStructure(bytes).empty());
}

// The data of the stream that holds marker, by the length its dictionary gives.
std::string streamHolding(const std::string& pdf, const std::string& marker) {
  const std::size_t at = pdf.find(marker);
  // The space after "/Length" keeps "/Length1" from matching.
  const std::size_t dictionary = pdf.rfind("/Length ", at);
  const std::size_t start = pdf.find("stream\n", dictionary) + 7;
  if (at == std::string::npos || dictionary == std::string::npos || start > at) return {};
  const std::size_t length = std::stoul(pdf.substr(dictionary + 8));
  // If the stated length does not end right before "endstream", the added words make any
  // comparison with the expected data fail.
  return pdf.substr(start, length) + (pdf.compare(start + length, 10, "\nendstream") == 0 ? "" : " (unended)");
}

TEST(veDADObjects, APageGoesOutInItsSingleByteFormWhetherEncodedOrNot) {
  // Text of several bytes in the page's buffer comes out as one byte each, the ASCII after it
  // moving up; a page larger than the file's buffer comes out whole. Encoded, it decodes to the
  // same bytes.
  const std::string tail(100000, 'x');
  std::string plain;
  // The unfiltered round must come first, since it fills plain for the encoded round to compare
  // with.
  for (const std::int64_t filters : {0, 2}) {
    qv::test::TempDir dir;
    auto pdf = dir / "p.pdf";
    Writer w;
    w.BeginDoc(pdf.string());
    w.SetCompression(filters, 0, 0);
    w.BeginPage(0);
    w.zzAddData("(caf\xC3\xA9 90\xC2\xB0) Tj");
    w.zzAddData(tail);
    w.EndPage();
    w.EndDoc();
    const std::string bytes = qv::test::readFile(pdf);
    EXPECT_TRUE(qv::test::checkPdfStructure(bytes).empty()) << filters;
    if (filters == 0) {
      plain = streamHolding(bytes, tail);
      EXPECT_EQ(plain.substr(0, 9), "1 0 0 -1 ");
      EXPECT_NE(plain.find(" cm \r"), std::string::npos);
      const std::string content = "\r(caf\xE9 90\xB0) Tj\r" + tail;
      // Without this, the subtraction below could wrap round for a stream that is too short.
      ASSERT_GE(plain.size(), content.size());
      // A plain comparison keeps a failure from printing two strings of 100000 characters.
      EXPECT_TRUE(plain.substr(plain.size() - content.size()) == content);
    } else {
      const std::size_t stream = bytes.find("stream\n", bytes.find("/FlateDecode")) + 7;
      const std::size_t length = std::stoul(bytes.substr(bytes.rfind("/Length ", stream) + 8));
      const qv::FlateDecodeResult decoded =
          zzFromFlateDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()) + stream + 2, length - 2, 1 << 20);
      ASSERT_TRUE(decoded.ok());
      EXPECT_TRUE(decoded.bytes == plain);
    }
  }
}

TEST(veDADObjects, ReaderLevelOnlyRisesAndWritesTheHeader) {
  qv::test::TempDir dir;
  auto pdf = dir / "v.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  // The level rises after BeginDoc, when object offsets are already recorded. The version line
  // must therefore keep its length; level 2 turns 1.3 into 1.5.
  w.zzSetReaderSpec(2);
  w.zzSetReaderSpec(1);
  EXPECT_EQ(w.mvarSpecOptions, 2);
  w.EndDoc();
  std::string bytes = qv::test::readFile(pdf);
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.5\n");
  EXPECT_EQ(w.FileSize(), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(w.Version(), "3.0");
}

TEST(veDADObjects, HeaderNeverNamesAVersionAbove17) {
  qv::test::TempDir dir;
  auto pdf = dir / "v9.pdf";
  Writer w;
  w.BeginDoc(pdf.string());
  w.zzSetReaderSpec(6);  // a page imported from a version 1.9 file
  w.EndDoc();
  std::string bytes = qv::test::readFile(pdf);
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.7\n");
  // The comment line still begins at byte 9, so capping the version has shifted nothing.
  EXPECT_EQ(bytes.substr(9, 2), "% ");
}

TEST(veDADFormat, ScaleByteAndBoolean) {
  Writer w;
  w.SetScale(1, 1);
  struct Case {
    float value;
    const char* text;
  };
  // Values are multiplied by 72 and rounded to three decimals, with trailing zeros dropped: 0.0139
  // x 72 = 1.0008 becomes 1.001.
  const Case scaled[] = {{1, "72"}, {8.5f, "612"}, {11, "792"}, {0.01f, "0.72"}, {0.001f, "0.072"}, {0.0139f, "1.001"}};
  for (const Case& c : scaled) EXPECT_EQ(w.zzFScale(c.value), c.text) << c.value;
  // A colour byte is divided by 255: 127 / 255 = 0.49804 gives 0.498, and 128 / 255 = 0.50196
  // gives 0.502.
  const std::pair<int, const char*> bytes[] = {{0, "0"}, {1, "0.004"}, {51, "0.2"}, {127, "0.498"}, {128, "0.502"}, {255, "1"}};
  for (const auto& [b, text] : bytes) EXPECT_EQ(w.zzFByte(static_cast<std::uint8_t>(b)), text);
  EXPECT_EQ(w.zzFBool(true), "true");
  EXPECT_EQ(w.zzFBool(false), "false");
  // A value that rounds to zero must lose its minus sign.
  EXPECT_EQ(w.zzFSng(-0.0004f), "0");
}

TEST(veDADFormat, LiteralStrings) {
  Writer w;
  // The backslash is doubled, each parenthesis gets one in front, and the line feed becomes a
  // backslash and an n. Backslashes doubled after the others would spoil those new escapes.
  EXPECT_EQ(w.zzToPdfStr("a\\(b)\n"), "a\\\\\\(b\\)\\n");
  EXPECT_EQ(w.zzToPdfStr("plain"), "plain");
  EXPECT_EQ(w.zzFPDF(""), "()");
  EXPECT_EQ(w.zzFPDF("x(y)"), "(x\\(y\\))");
}

TEST(veDADFormat, ReplaceAndSplit) {
  Writer w;
  std::string text = "1,5";
  EXPECT_EQ(w.zzReplace(text, ",", "."), "1.5");
  EXPECT_EQ(text, "1,5");
  EXPECT_EQ(w.zzReplace("a\\b", "\\", "\\\\"), "a\\\\b");
  EXPECT_EQ(w.zzReplace("    ", "  ", " "), "  ");
  // One pass from left to right, without searching the inserted text again: three spaces are one
  // pair and one left over, which makes two. An empty search text changes nothing.
  EXPECT_EQ(w.zzReplace("   ", "  ", " "), "  ");
  EXPECT_EQ(w.zzReplace("abc", "", "x"), "abc");

  struct Case {
    std::string text, separator;
    std::vector<std::string> pieces;
  };
  // The pieces number one more than the separators, so a separator at either end gives an empty
  // piece there. An empty separator leaves the text whole.
  const Case cases[] = {{"a;;b;", ";", {"a", "", "b", ""}}, {"", ";", {""}},    {"abc", "", {"abc"}},
                        {"abc", ";", {"abc"}},              {"1::2", "::", {"1", "2"}}, {";a", ";", {"", "a"}}};
  for (const Case& c : cases) {
    // The old element shows that zzSplit replaces the list and does not append to it.
    std::vector<std::string> pieces{"stale"};
    w.zzSplit(c.text, pieces, c.separator);
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }

  std::string result;
  // Here "zz" does not occur in the third argument, and the result is the second argument
  // unchanged.
  w.zzReplaceBin(result, "source", "searched", "zz", "y", 1, 0);
  EXPECT_EQ(result, "source");
  w.zzReplaceBin(result, "a-b-c", "a-b-c", "-", "+", 1, 0);
  EXPECT_EQ(result, "a+b+c");
  w.zzReplaceBin(result, "a--b", "a--b", "--", "<=>", 1, 0);
  EXPECT_EQ(result, "a<=>b");
}
