// The program's PDF writer. One veDAD writes one PDF document into one file, front to back:
// every object goes to the file as soon as it is complete, and only the content of the open page
// (or of a reusable object or tiling pattern being recorded) is held in memory.
//
// The class is split by family into pdf/veDAD_<family>.cpp. This header is laid out in the same
// sections, each holding its family's public operations, then its internal (zz) operations and
// its stored state. Internals are protected so that tests can reach them through a subclass.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/KeptByText.h"
#include "base/SafeFiles.h"
#include "pdf/BookmarkDescriptor.h"
#include "pdf/BufferString.h"
#include "pdf/DrawGeometry.h"
#include "pdf/Deflate_Type.h"
#include "pdf/ErrorType.h"
#include "pdf/FieldDescriptor.h"
#include "pdf/FontDescriptor.h"
#include "pdf/FontTag.h"
#include "pdf/GraphicState.h"
#include "pdf/ImportFileReader.h"
#include "pdf/ImageDescriptor.h"
#include "pdf/LayerDescriptor.h"
#include "pdf/LinkDescriptor.h"
#include "pdf/ObjDescriptor.h"
#include "pdf/RecentResults.h"
#include "pdf/TextLayout.h"
#include "pdf/pdfFileDescriptor.h"
#include "pdf/fonts/StandardFontMetrics.h"
#include "pdf/images/RasterImage.h"

namespace qv {
}

class veDAD {
 public:
  veDAD();
  ~veDAD();
  veDAD(const veDAD&) = delete;
  veDAD& operator=(const veDAD&) = delete;

  // ---- document life cycle ----
 public:
  // Discards the document in progress (its unfinished file is deleted; a finished file is
  // never touched) and puts every document setting back to its default.
  void AbortDoc();
  // Starts a document on the file at fileName (a full path; empty: a made-up name in the
  // temporary folder). The file appears under its name only when EndDoc has completed it.
  void BeginDoc(const std::string& fileName);
  // Begins a document that is written nowhere, for working out layouts without a file (how much
  // text fits a box at a size): the settings are those BeginDoc gives, whatever would go into the
  // file is dropped, and no page can be begun. DrawTaggedBox lays its text out and gives the
  // rest that does not fit, without setting the lines (the position stays where it was).
  // AbortDoc or the next BeginDoc ends it.
  void BeginMeasuring();
  // Finishes the open page, opens page pageNumber (0 or less: the page after the highest in
  // use) and returns the number of the page now open.
  std::int64_t BeginPage(std::int64_t pageNumber = 0);
  void EndPage();
  void EndDoc();
  std::string Version() const;

 protected:
  // The buffers and the two sinks: operator lines go to the active content buffer, object
  // lines straight to the file.
  void zzBStringInit(BufferString& buffer);
  void zzBStringAdd(BufferString& buffer, std::string_view text);
  void zzBStringAddChar(BufferString& buffer, std::uint8_t code);
  std::string zzBStringValue(const BufferString& buffer) const;
  void zzAddData(std::string_view line);
  // Writes writer text as Windows-1252 and one LF.
  void zzWriteToFile(std::string_view line);
  // Writes bytes unchanged, and more after them, and one LF (stream data).
  void zzWriteBytesToFile(std::string_view bytes, std::string_view more = {});

  // Indirect objects and streams.
  std::int64_t zzObjInit(std::int64_t number);
  void zzObjEnd();
  void zzPutStream(std::vector<std::uint8_t>& data, std::int64_t objectNumber, const std::string& filter,
                   std::int64_t length1, std::uint8_t kind);
  // A page's content stream: its head, then the content, each in its single-byte form.
  void zzPutPageContent(std::string_view head, std::string_view content);
  void zzSetReaderSpec(std::int64_t level);

  // Number and string formatting.
  float zzRound(float x) const;
  std::string zzFSng(float x) const;
  std::string zzFScale(float x) const;
  std::string zzFByte(std::uint8_t b) const;
  std::string zzFBool(bool b) const;
  std::string zzToPdfStr(std::string_view s) const;
  std::string zzFPDF(std::string_view s);
  std::string zzReplace(const std::string& text, std::string_view search, std::string_view replacement,
                        std::int64_t start = 1, std::int64_t count = 2147483647) const;
  void zzSplit(const std::string& text, std::vector<std::string>& pieces, std::string_view separator) const;
  void zzReplaceBin(std::string& result, const std::string& source, const std::string& searched,
                    const std::string& search, const std::string& replacement, std::int64_t start,
                    std::int64_t count) const;

  // The pieces of the document's end (EndDoc).
  void zzFinishPendingPages(std::string& pageList);
  std::int64_t zzPutEncryptionDictionary();
  std::int64_t zzPutLayers();
  std::string zzLayerConfiguration() const;
  std::int64_t zzPutMetadata();
  std::int64_t zzPutDestinations();
  std::string zzResourceDictionary(bool pageResources) const;
  std::int64_t zzPutCatalog(std::int64_t outlines, std::int64_t metadata, std::int64_t destinations,
                            std::int64_t nameDictionary, const std::array<std::int64_t, 6>& scripts);
  std::int64_t zzPutInfo();
  void zzPutXrefAndTrailer(std::int64_t info, std::int64_t catalog, std::int64_t encryption);
  std::string zzCreationDate() const;
  // Grows a 1-based list for its count n by the memory-level rule; returns the new upper bound,
  // or the current one when no growth is needed.
  std::int64_t zzGrownUpperBound(std::int64_t count, std::int64_t upperBound) const;
  void zzCloseOutput();

  std::string mvarFileName;
  std::filesystem::path mvarFileFolderItem;
  // The file being written: a working file of its own beside the output file, created
  // exclusively and renamed onto it when EndDoc completes.
  std::unique_ptr<qv::ReplacingFile> mvarFileBinaryStream;
  bool mvarMeasuring = false;  // a document begun by BeginMeasuring
  std::int64_t mvarFileSize = 0;
  std::int64_t mvarFileNumber = 0;
  std::int64_t mvarXREFCount = 0;
  // Where each object begins in the file, by its number; -1 for a number never begun. The
  // table's lines are made from these only when the table is written.
  std::vector<std::int64_t> aXREF;
  std::string zzXrefEntry(std::int64_t number) const;
  std::int64_t mvarIdObj = 0;
  std::uint8_t mvarMemoryUsage = 1;
  std::vector<std::int64_t> aPAGE;
  std::int64_t mvarPAGECount = 0;
  std::int64_t mvarCurPAGE = 0;
  bool mvarInPage = false;
  bool mvarInObject = false;
  bool mvarInPattern = false;
  bool mvarInStencil = false;
  std::int64_t mvarSpecOptions = 0;
  BufferString mvarBufferPage;
  // The finished page's content as written, reused by every page.
  std::vector<std::uint8_t> mvarPageBytes;
  BufferString mvarBufferObject;
  BufferString mvarBufferPattern;
  BufferString mvarBufferDecodeStream;
  std::string mvarNoteOnPage;
  std::vector<FieldDescriptor> mvarPageFields;
  std::int64_t mvarFieldsCount = 0;
  std::string mvarDocFields;
  std::string mvarDocFormula;
  // A check box or radio button is in the form: viewers draw its mark in ZapfDingbats, which
  // they look up in the form's fonts under "ZaDb". EndDoc writes that font and keeps its number.
  bool formNamesDingbats = false;
  std::int64_t formDingbatsFont = 0;
  std::string mvarOnPageIn;
  std::string mvarOnPageOut;
  std::array<std::int64_t, 17> Pwr2{};
  // The layer lists EndDoc builds for the resource dictionaries and the catalog.
  struct LayerLists {
    std::string properties, all, listed, on, off;
    std::int64_t screen = 0, printer = 0;
  } endDocLayers;
  std::string vbCR, vbLF, vbCRLF, vbTab, vbNullChar, vbNullString;

  // ---- page geometry: units, paper sizes and margins ----
 public:
  void SetScale(std::int64_t unit, float factor);
  void SetPaperSize(std::int64_t paper, float width = 0, float height = 0);
  void SetMargins(float left, float right, float top, float bottom, bool clip);
  float GetPageWidth(bool insideMargins) const;
  float GetPageHeight(bool insideMargins) const;
  std::int64_t GetPage() const;

 protected:
  float mvarKUnit = 28.346457f;
  float mvarPageWidth = 596;
  float mvarPageHeight = 842;
  float mvarMarginL = 0, mvarMarginR = 0, mvarMarginT = 0, mvarMarginB = 0;
  bool mvarClipPage = false;
  float mvarCurrX = 0, mvarCurrY = 0;

  // ---- page order, labels, transitions and viewer settings ----
 public:
  void SwapPages(std::int64_t first, std::int64_t second);
  void SetLabel(std::int64_t style, const std::string& prefix, std::int64_t start);
  void SetPageTransition(std::int64_t style, float showTime, float duration);
  void SetPageView(std::int64_t code);
  void SetViewerPreferences(std::int64_t mask);

 protected:
  std::string mvarPageLabel;
  // The labels as given, so the catalog can write their prefixes enciphered with its own object
  // key: a string enciphered while another object was being written would not decrypt.
  struct PageLabelEntry {
    std::int64_t key = 0;
    std::string style;
    std::string prefix;
    std::int64_t start = -1;
  };
  std::vector<PageLabelEntry> zzPageLabels;
  std::string zzPageLabelText(const PageLabelEntry& label);
  std::string zzPageLabelText();
  std::string mvarPageTransition, mvarDocTransition;
  float mvarPageShowTime = 0, mvarDocShowTime = 0;
  std::int64_t mvarPageView = 0, mvarDocView = 0;
  std::int64_t mvarViewerPreference = 4096;

  // ---- document properties and metadata ----
 public:
  void SetDocProperty(const std::string& title, const std::string& subject, const std::string& author,
                      const std::string& creator, const std::string& producer, const std::string& keywords);

 protected:
  std::string zzCreate_XML() const;

  std::string mvarDocTitle, mvarDocSubject, mvarDocAuthor, mvarDocCreator, mvarDocProducer, mvarDocKeywords;
  std::string mvarDocCreationDate;

  // ---- compression and memory settings ----
 public:
  void SetCompression(std::int64_t text, std::int64_t image, std::int64_t file);
  void SetMemoryUsage(std::int64_t factor);

 protected:
  std::int64_t mvarCmpText = 0, mvarCmpImage = 0, mvarCmpFile = 0;
  std::uint8_t mvarCmpTextQlt = 0, mvarCmpImageQlt = 0, mvarCmpFileQlt = 0;
  Deflate_Type mvarDeflate;

  // ---- finished file and error record ----
 public:
  // Hands the finished file to the system's viewer; a failure is told to the user.
  void OpenDoc();
  std::int64_t FileSize() const;
  std::filesystem::path GetFileNameAsFolderItem() const;
  std::string ErrDescription() const;
  std::int64_t ErrNumber() const;
  std::string ErrSource() const;

 protected:
  // Records a failure: number is the system's error number when the system gave the reason, and
  // -1 for a problem of a file's own content.
  void zzError(const std::string& source, const std::string& detail, std::int64_t number = -1);
  static std::int64_t zzErrorNumber(const std::exception& e);
  // A write to the output file failed: the document is given up (the file at its name stays as
  // it was), the failure is recorded, and the caller gets the system's reason.
  [[noreturn]] void zzWriteFailed(const std::system_error& e, const std::string& source = "WriteToFile");

  ErrorType err;
  std::string mvarErrDescription;
  std::int64_t mvarErrNumber = 0;
  std::string mvarErrSource;

  // ---- colours and line settings ----
 public:
  void SetColorFill(const std::string& color);
  void SetColorLine(const std::string& color);
  void SetColorText(const std::string& color);
  std::string GetColorFill() const;
  void SetLineWidth(float width);
  // The recorded width in the user unit now in force.
  double GetLineWidth() const;
  void SetLineStyle(std::int64_t style, float miterLimit);
  void SetDash(const std::string& pattern, float phase);
  // Opacity in percent for what follows; writes a transparency state object at once.
  void SetAlpha(std::int64_t opacity);

 protected:
  void zzParseColor(std::string& color, std::string& stencil) const;
  // A colour text resolved to its colour and stencil, and the operators that paint in it (fill
  // and line), each made the first time it is written: empty where the colour is painted with no
  // operator. The reference holds until the next one.
  struct ResolvedColour {
    std::string colour, stencil;
    std::optional<std::string> fillOperator, lineOperator;
  };
  ResolvedColour& zzResolveColor(const std::string& color) const;
  std::string zzFRGB(const std::string& color) const;
  void zzSetPaintColour(const std::string& color, bool fill);

  // Colour texts resolved and colours written as operands: both follow from the text alone.
  // The same few operands come again for every run of text and every shape. The texts resolved
  // are more: every material's hatch names its own pattern and colours, and a log's layers take
  // their turns through them, so all of them are kept (up to a bound, then dropped and resolved
  // anew) rather than the last few.
  mutable std::unordered_map<std::string, ResolvedColour> mvarResolvedColours;
  // The last few of them, looked up without hashing: a run of text sets the fill to its colour and
  // back, between the colours of the shapes about it. They point into the map, and are let go with it.
  mutable qv::RecentResults<ResolvedColour*> mvarRecentColours;
  mutable qv::RecentResults<std::string> mvarRGBOperands;
  // The line widths a page sets again and again (each column's and frame's own), as operators.
  qv::RecentResults<std::string, float> mvarLineWidthOperators;
  std::string mvarColorFill = "#FFFFFF", mvarColorLine = "#000000", mvarColorText = "#000000";
  bool mvarColorFillEmpty = false, mvarColorLineEmpty = false, mvarColorTextEmpty = false;
  // Whether the text colour was last given as the very colour it resolved to: given so again, it
  // resolves to what the writer holds.
  bool mvarColorTextSettled = false;
  std::string mvarColorFillStencil, mvarColorLineStencil, mvarColorTextStencil;
  float mvarLineWidth = 0;
  // How many clips are open; each keeps the writer's state at its BeginClip on the state stack.
  std::int64_t mvarClipsOpen = 0;
  std::int64_t mvarGSCount = 0;
  std::string mvarALResource;
  std::int64_t mvarALCount = 0;

  // ---- paths and shapes ----
 public:
  void MoveTo(float x, float y);
  void DrawLine(float x1, float y1, float x2, float y2, std::int64_t style);
  void DrawLineTo(float x, float y, std::int64_t style);
  // points: x0, y0, x1, y1, ... in user units; fewer than two points draw nothing.
  void DrawPolyline(const std::vector<double>& points, std::int64_t style);
  void DrawPolygon(float x, float y, float radius, std::int64_t sides, std::int64_t style);
  void DrawCurve(std::int64_t kind, float x1, float y1, float x2, float y2, float x3, float y3, std::int64_t style);
  // The radius comes before the mask of sides and rounded corners, as in every box call.
  void DrawRect(float x, float y, float width, float height, std::int64_t style, float radius = 0,
                std::int64_t mask = 255);
  void DrawEllipse(float x, float y, float rx, float ry, std::int64_t style);
  void DrawCircle(float x, float y, float r, std::int64_t style);
  void DrawArc(float x, float y, float r, float startAngle, float endAngle, float yScale, bool pie, std::int64_t step,
               std::int64_t style);
  void DrawCircularText(float x, float y, float r, const std::string& text, float angle, std::int64_t alignment);

  // Local coordinate spaces: BeginSpace writes "q" and its transforms, EndSpace "Q".
  void BeginSpace(float x, float y, float scaleX, float scaleY, float angle);
  void EndSpace();
  // Drawing between BeginClip and its EndClip shows only inside the rectangle (x, y its top-left
  // corner, in the writer's units, in the space in force). Clips nest. EndClip gives the page back
  // the line width and colours it had at BeginClip, and the writer remembers them again, so that
  // what is set inside a clip does not seem to hold after it.
  void BeginClip(float x, float y, float width, float height);
  void EndClip();
  void AxisRotation(float angle);
  void AxisScaling(float scaleX, float scaleY);
  void AxisSkewing(float angleX, float angleY);
  void AxisTranslation(float x, float y);

  // Tables: rows of cells or columns of cells, each cell in its own space.
  void BeginTable(float x, float y, float width);
  void BeginRow(float height);
  void BeginColumn(float width);
  void EndColumn();
  void EndRow();
  void EndTable();

  // The current point in user units.
  float GetX() const;
  float GetY() const;
  void SetXY(float x, float y);

 protected:
  void zzPath(std::int64_t style);
  std::string zzPathLineText(const qv::PathLine& line) const;
  // The last drawn area: left, bottom, right, top in points of the default space.
  void zzSetLinkRect(float left, float bottom, float right, float top);
  void zzSpaceSave();
  void zzSpaceLoad();
  void zzTableCell(float width, float height);
  void zzRaiseTableExtents();
  // Grows a 1-based record list for its count n; slots that existed keep their records.
  template <class Record>
  void zzGrowRecords(std::vector<Record>& list, std::int64_t n) {
    const auto upperBound = static_cast<std::int64_t>(list.size()) - 1;
    const std::int64_t wanted = zzGrownUpperBound(n, upperBound);
    if (wanted != upperBound) list.resize(static_cast<std::size_t>(wanted + 1));
  }

  std::array<float, 4> mvarLastSpaceRect{};
  std::vector<GraphicState> aSTATE;
  float sngCellX = 0, sngCellY = 0, sngRowHeight = 0, sngColWidth = 0, sngTableWidth = 0;
  float tablemaxX = 0, tablemaxY = 0;
  bool blnRowFlag = false, blnColFlag = false;

  // ---- reusable objects, patterns and layers ----
 public:
  void PlayObject(const std::string& name);
  void BeginObject(const std::string& name, std::int64_t options);
  void EndObject();
  void BeginLayer(const std::string& name, bool startState, bool showInList);
  void EndLayer();
  // Tiling patterns: kind 0 coloured, 1 uncoloured stencil (colour setters ignored inside),
  // any other kind uncoloured with its colours kept.
  void BeginTiling(const std::string& name, float x1, float y1, float x2, float y2, float stepX, float stepY,
                   std::int64_t kind);
  void EndTiling();
  // type 1 radial, any other axial.
  void AddGradient(const std::string& name, std::int64_t type, const std::string& startColor,
                   const std::string& endColor, float x1, float y1, float x2, float y2, float r1, float r2,
                   bool extendStart, bool extendEnd);

 protected:
  void zzInsertObject(bool atEnd);

  std::vector<ObjDescriptor> aOBJECT;
  std::int64_t mvarOBCount = 0;
  std::string mvarOBJResource;
  std::string mvarShadingName, mvarShadingParam, mvarSHResource;
  std::vector<LayerDescriptor> aLAYER;
  std::int64_t mvarLAYERCount = 0;

  // ---- text and fonts ----
 public:
  // Chooses the current font: family in any spelling of the five standard families (any other
  // name is a font added by AddFont, else set with Arial's metrics), size in points (0 keeps
  // the size), style bits 1 bold, 2 italic, 4/8/16 lines under, over, through; encoding 1 the
  // MacRoman variant. Writes the font object at its first use.
  void SetFont(const std::string& family, float size, std::int64_t style, std::int64_t encoding);
  void SetFontSize(float size);
  std::string GetFontFamily() const;
  double GetFontSize() const;
  std::int64_t GetFontStyle() const;
  // Adds a TrueType font file under alias (empty: the font's own name) and returns the alias,
  // or "" when the file is missing or not a usable TrueType font (nothing changes then).
  std::string AddFont(const std::string& filePath, const std::string& alias, bool embed, std::int64_t encoding);
  // Defines or redefines a markup tag of the tagged box; an empty name forgets every tag.
  void SetTag(const std::string& tagName, const std::string& fontFamily, float fontSize, std::int64_t fontStyle,
              const std::string& fontColor);

  // Text runs. flags: 1 left, 2 right, 4 centred (on x when no width is given).
  void DrawText(float x, float y, const std::string& text, std::int64_t flags);
  // mode 0 normal, 1 raised, 2 lowered, 3 on the baseline, at percent of the size for 1 to 3.
  void WriteText(const std::string& text, std::int64_t mode, float percent);
  void WriteTextLn(const std::string& text);

  // Text state (spacings in points, scaling in percent) and the text boxes' settings.
  void SetCharSpacing(float value);
  void SetWordSpacing(float value);
  void SetTextHorizontalScaling(float percent);
  void SetTextMode(std::int64_t mode);
  void SetTextBoxStyle(float lineSpacing, float indentation, float paddingLeft, float paddingTop, float paddingRight,
                       float paddingBottom, std::int64_t border);
  // Line height and text width of the current font, in user units.
  float TextHeight() const;
  // How far below its baseline a line of the current font ends, where its descenders reach (the
  // font's descent), in user units.
  float TextDescent() const;
  float TextLength(const std::string& text);
  // How far below the top of a line of the current font the middle of its figures stands, in
  // user units: the baseline lies the font's descent above the line's foot, and figures stand
  // about seven tenths of the size above it.
  float FiguresMiddle() const;

  // Word-wrapped box: flags 1/2/4 left, right, centred, 64 justified, 128/256 squeezed or
  // fitted to the width, 16 bottom, 32 middle. Returns the text that did not fit.
  std::string DrawTextBox(float x, float y, float width, float height, const std::string& text, std::int64_t flags,
                          std::int64_t borderStyle, float cornerRadius, std::int64_t borderSides);
  // The height DrawTextBox takes for all the lines of the text in a box of the width, at the
  // current font and line spacing, its paddings left out. Draws nothing.
  float TextBoxHeight(float width, const std::string& text);
  // Box of text with markup tags ("<b>", "<8>", ...); align as DrawTextBox. Returns the text
  // that did not fit, with the codes of the spans open at that point in front.
  std::string DrawTaggedBox(float x, float y, float width, float height, const std::string& text, std::int64_t align,
                            std::int64_t style, float radius, std::int64_t mask);
  // The size at which DrawTaggedBox would fit all the text in the box: the current size, else
  // the first one that fits going down from it in steps of step points, else the last size
  // tried: smallest itself when it is above zero (a current size at or below it is not made
  // smaller), else the last step that is still above zero. fitsAtSize, when given, tells
  // whether the text fits at the size returned. Each size is laid out as DrawTaggedBox lays it
  // out, the text read once for all of them. Draws nothing; the font is put back as
  // DrawTaggedBox puts it.
  double FitTaggedBox(float x, float y, float width, float height, const std::string& text, double step,
                      double smallest = 0, bool* fitsAtSize = nullptr);
  // The height DrawTaggedBox takes for all the lines of the text in a box of the width, at the
  // current font, its paddings included. Draws nothing.
  float TaggedTextHeight(float width, const std::string& text);
  // Where DrawTaggedBox, given a box from (x, y) the width across and tall enough for all of the
  // text, sets the text's lines at the current font, align's left, right, centre or justified
  // across and its top: each line's extent across and from its top to its bottom, in user units.
  // Draws nothing.
  struct TaggedLineBox {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  std::vector<TaggedLineBox> TaggedLineBoxes(float x, float y, float width, const std::string& text,
                                             std::int64_t align);

 protected:
  // One run of text. text is in the current font's encoding: writer text (UTF-8) goes through
  // zzEncodeText first.
  void zzDrawText(float x, float y, float width, const std::string& text, float indent, std::int64_t flags,
                  bool newLine);
  // Width in user units of text in the font's encoding.
  float zzTextLength(const std::string& text, std::int64_t fontIndex, float size) const;
  // zzTextLength of one character, worked out as zzTextLength works it out.
  float zzCharLength(char c, std::int64_t fontIndex, float size) const;
  // The text area of a tagged box in user units (the paddings taken off; a width or height of 0
  // reaches to the page's edge) and the first line's indentation.
  struct TaggedBoxArea {
    float left = 0, top = 0, width = 0, height = 0, indentation = 0;
  };
  TaggedBoxArea zzTaggedBoxArea(float x, float y, float width, float height) const;
  // TaggedTextHeight's measure, worked out.
  float zzTaggedTextHeight(float width, const std::string& text);
  // Appends to key everything besides the box that the layout of a tagged text reads: the units,
  // spacings and scaling, the font the text starts in, the font list and the tags, and the text.
  // Returns where the count of the font list stands in the key.
  std::size_t zzAppendTaggedKey(std::string& key, const std::string& text) const;
  // A tagged text encoded and laid out.
  struct KeptTaggedLayout {
    std::string encoded;
    qv::TaggedLayout layout;
    // One line holding the whole text, with no tag and no line end in it: it is set as one run.
    bool oneRun = false;
  };
  // A tagged box's text encoded and laid out in the area from base, as DrawTaggedBox lays it
  // out, with fonts selected through fonts; the same text in the same area and writer state is
  // laid out once. The reference holds until the next layout.
  template <typename Fonts>
  const KeptTaggedLayout& zzTaggedBoxLayout(const TaggedBoxArea& area, const std::string& text, const FontTag& base,
                                            Fonts& fonts);
  // Lays a tagged text out whole in the area, however tall, as a box sets it, and gives the
  // writer back the font and text colour it had. The reference holds until the next layout.
  const KeptTaggedLayout& zzLayOutWhole(TaggedBoxArea area, const std::string& text);
  // The writer's font and text colour at a tagged box's start: level 0 of its markup styles.
  FontTag zzTaggedBoxBase() const;
  // The writer's fonts as a tagged box's layout sees them; select picks a tag's font.
  template <typename Select>
  class zzWriterFonts;
  // Tagged text with its markup tags turned into the codes of the writer's tags, in the font
  // encoding; with no tag defined the table is left holding one empty tag.
  std::string zzEncodeTaggedText(const std::string& text);
  std::string zzEncodeText(std::string_view text) const;
  const FontDescriptor& zzCurrentFont() const;

  std::int64_t zzPutFont(const std::string& name, std::vector<std::uint8_t>& fontData, std::int64_t length,
                         const std::string& descriptor);
  // Raises the font count and gives the new entry a fresh record; returns its index.
  std::int64_t zzAddFontEntry();
  // Makes the font of the family, style and encoding the writer's, finding it on the font list or
  // adding it there: its index and resource name.
  void zzChooseFont(const std::string& family, std::int64_t style, std::int64_t encoding);
  void zzFillStandardFont(qv::StandardFamily family, std::int64_t style);
  void zzFontArial(std::int64_t style);
  void zzFontTimes(std::int64_t style);
  void zzFontCourier(std::int64_t style);
  void zzFontSymbol();
  void zzFontZapfDingbats();
  std::int64_t zzGetValue(std::vector<std::uint8_t>& data, std::int64_t offset, std::int64_t byteCount,
                          bool isUnsigned);

  // The resource name and the font-list key SetFont works out from a family, style and
  // encoding (from those alone), for the few it is given again and again.
  struct FontChoice {
    std::string_view family;
    std::int64_t style = 0, encoding = 0;
  };
  struct KeptFontChoice {
    KeptFontChoice() = default;
    explicit KeptFontChoice(const FontChoice& c) : family(c.family), style(c.style), encoding(c.encoding) {}
    bool operator==(const FontChoice& c) const { return style == c.style && encoding == c.encoding && family == c.family; }
    std::string family;
    std::int64_t style = 0, encoding = 0;
  };
  struct FontNaming {
    std::string name, key;
    std::optional<qv::StandardFamily> standard;
  };
  qv::RecentResults<FontNaming, KeptFontChoice> mvarFontNamings;
  std::vector<FontDescriptor> aFONT;
  std::int64_t mvarFONTCount = 0;
  std::string mvarFNTResource;
  std::string mvarFontFamily;
  float mvarFontSize = 0;
  std::int64_t mvarFontStyle = 0;
  std::int64_t mvarFontIndex = 0;
  std::string mvarFontObj;
  // What SetFont found lately for a family, style and encoding, while the font list held as
  // many fonts as it holds now: with no font added since, the same is found again.
  struct FontFound {
    std::string family;
    std::int64_t style = 0, encoding = 0, index = 0;
    std::string resource;
  };
  std::vector<FontFound> mvarFontsFound;
  std::int64_t mvarFontsFoundAmong = -1;
  // The encoding SetFont last chose the font in, and how many fonts the list held then (-1: none
  // chosen in this document): the same family, style and encoding asked again with no font added
  // since is the font chosen, and only its size is set.
  std::int64_t mvarFontChosenEncoding = 0;
  std::int64_t mvarFontChosenAmong = -1;
  // Counts the changes to the markup tags.
  std::uint64_t mvarTagChanges = 0;
  // The heights TaggedTextHeight measured, by everything the layout reads: a text measured again
  // in the same font, box settings and tags, with no font added since, takes as much room.
  qv::KeptByText<float> mvarTextHeights;
  std::size_t mvarTextHeightBytes = 0;
  std::string mvarTextHeightKey;
  // The layouts DrawTaggedBox worked out, by the same things and its area: a page's column
  // titles, scale labels and sample texts come again on every page.
  qv::KeptByText<KeptTaggedLayout> mvarTaggedLayouts;
  std::size_t mvarTaggedLayoutBytes = 0;
  std::string mvarTaggedLayoutKey;
  KeptTaggedLayout mvarTaggedLayoutMade;
  // The resource name each entry of the font list is registered under, by the same index.
  std::vector<std::string> mvarFontResourceNames;
  float mvarCharSpacing = 0, mvarWordSpacing = 0, mvarTextScaling = 100, mvarLineSpacing = 1;
  // Box settings, in points.
  float mvarTextIndentation = 0;
  float mvarTextPaddingL = 0, mvarTextPaddingT = 0, mvarTextPaddingR = 0, mvarTextPaddingB = 0;
  std::int64_t mvarBoxBorder = 0;
  std::vector<FontTag> aFTAG;
  std::int64_t mvarFTAGCount = 0;


  // ---- images ----
 public:
  // Draws the picture stored in fileName into the box from (x, y) to (x + w, y + h) on the
  // current page, in user units with y downward; (x, y) is the box's centre when centred. A
  // side of 0 follows from the picture's proportions. JPEG, BMP, GIF and TGA pictures are
  // written once per document, file and frame and placed by name; EPS and metafile drawings
  // are converted into the content on every call. A file that cannot be read or holds no
  // picture places nothing and is noted in the error record; the document goes on.
  void DrawImage(const std::string& fileName, float x, float y, float w, float h, std::int64_t frame = 1,
                 const std::string& maskColor = "", bool centred = false);

 protected:
  // The content of the open page, form object or pattern as the vector converters see it.
  class PictureSink;

  // Writes one raster picture as an image object (and its palette object) and returns its
  // number. decode, when not empty, goes between "/Decode [" and "]".
  std::int64_t zzPutImage(const std::string& kind, std::vector<std::uint8_t>& data,
                          std::vector<std::uint8_t>& palette, std::int64_t width, std::int64_t height,
                          std::uint8_t bits, const std::string& name, const std::string& colorSpace,
                          const std::string& filter, const std::string& mask, const std::string& decode = "");
  void zzParseJPG(const std::string& fileName);
  void zzParseBMP(const std::string& fileName, const std::string& maskColor);
  void zzParseGIF(const std::string& fileName, std::int64_t frame);
  void zzParseTGA(const std::string& fileName);
  void zzParseWMF(const std::string& fileName, float x, float y, float w, float h);
  void zzParseEps(const std::string& fileName, float x, float y, float w, float h);
  // Writes a decoded picture as picture mvarIMGCount and completes its registry entry; a file
  // without a picture writes and registers nothing.
  void zzRegisterImage(const std::string& kind, qv::RasterImage& image, const std::string& filter,
                       const std::string& fileName);
  // The whole file at fileName, or false (with the error record told) when it cannot be read.
  bool zzReadPictureFile(const std::string& fileName, std::vector<std::uint8_t>& bytes);

  std::vector<ImageDescriptor> aIMAGE;
  std::int64_t mvarIMGCount = 0;
  std::string mvarIMGResource;

  // ---- page import ----
 public:
  // Reads an existing PDF file (once per document) and makes it the current imported file.
  // Returns its page count: 0 for a missing, encrypted or unreadable file, which also has no
  // current entry afterwards; the reason is in the error record.
  std::int64_t GetInfo(const std::string& FileName);
  std::int64_t GetInfo(const std::string& FileName, std::string& Title, std::string& Subject, std::string& Author,
                       bool& Encrypted);
  // Places page pageNumber of the PDF file at path in the box (x, y, width, height), in user
  // units with y downward; a side of 0 follows from the page's proportions. The page is copied
  // into the document as a form once and drawn again by name. A page that cannot be placed
  // changes nothing and is noted in the error record.
  void ImportPage(const std::string& path, std::int64_t pageNumber, float x, float y, float width, float height);

 protected:
  // The reading buffer and its scanner.
  void zzPrsInitBuffer(const std::string& text);
  void zzPrsSkipDummy();
  bool zzPrsSeekToken(std::string_view key, std::int64_t start);
  std::string zzPrsReadValue(bool resolve);
  double zzPrsReadNum();
  std::int64_t zzPrsReadRef();
  void zzPrsReadRefArray(std::vector<std::int64_t>& list);
  std::string zzPrsRecurseValue(const std::string& dictionary, std::string_view key);
  void zzPrsToArray(const std::string& text, std::vector<std::int64_t>& list);
  // The file's structure: cross-reference sections, objects, page tree.
  bool zzPrsReadXREF(std::int64_t sectionOffset, std::int64_t& rootObj, std::int64_t& infoObj);
  void zzPrsReadObj(std::int64_t number, std::string& text, bool& stream, std::vector<std::uint8_t>& bytes,
                    std::string& filter);
  std::string zzPrsReadParam(std::int64_t number);
  std::string zzPrsReadRecurseRef();
  void zzPrsReadPagesTree(std::int64_t node);
  // Copies every object the text refers to into the output and renumbers the references.
  void zzPrsUpdateRef(std::string& text);

  // One object as found in the file (ImportObject) and the copier's state, in veDAD_import*.cpp.
  struct ImportObject;
  struct ImportCopy;
  bool zzPrsFindObj(std::int64_t number, bool wantStream, ImportObject& object);
  std::int64_t zzPrsCopyObject(std::int64_t number, ImportCopy& copy, int depth);
  void zzPrsUpdateRef(std::string& text, ImportCopy& copy, int depth);
  void zzPrsWriteCopy(std::int64_t number, std::int64_t outputNumber, ImportCopy& copy, int depth);
  pdfFileDescriptor& zzImpCurrent();
  std::string zzImpEncipherStrings(const std::string& text, std::int64_t objectNumber);
  void zzImpRefuse(const std::string& reason);

  std::vector<pdfFileDescriptor> aPDFFILE;
  std::unique_ptr<qv::ImportFileReader> mvarImpFileBinaryStream;
  std::string CodeBuffer;
  std::int64_t CodeCursor = 1;
  std::int64_t mvarImpPDFCount = 0, mvarImpFileNumber = 0, mvarImpCurrentPDF = 0;

  // ---- encoders and protection ----
 public:
  // Protects the document with the standard security handler: RC4 with a 40-bit key, or a
  // 128-bit key when the flags hold 4096. Belongs after BeginDoc and before the first object
  // to protect. The passwords themselves are never written anywhere.
  void SetProtection(std::int64_t permissions, const std::string& ownerPassword, const std::string& userPassword);

 protected:
  // The RC4 key of one object (0: the object begun last).
  std::string zzFromId2Key(std::int64_t objectNumber);
  // data[0..lastIndex] (all of it when lastIndex is 0) combined with the key's keystream; the
  // schedule of the last key is kept, so one object's strings and stream schedule it once.
  std::vector<std::uint8_t> zzToRC4(const std::string& key, const std::vector<std::uint8_t>& data,
                                    std::int64_t lastIndex);
  std::string mvarEncryptionKey;

  // Runs the encoder of one filter bit (1 run-length, 2 Flate, 4 LZW, 8 ASCII85, 16 ASCIIHex)
  // on data; false when the writer has no encoder for that bit, and then the stream is written
  // without it and its name stays out of /Filter.
  bool zzRunEncoder(std::int64_t bit, std::vector<std::uint8_t>& data, std::uint8_t level);
  // Enciphers a stream's bytes, or a string's, for object objectNumber (0: the object begun last).
  void zzEncryptBytes(std::vector<std::uint8_t>& data, std::int64_t objectNumber);

  bool mvarEncryption = false;
  std::string mvarRC4LastKey;
  std::array<std::uint8_t, 256> mvarRC4Code{};
  std::string mvarOValue, mvarUValue;
  std::int64_t mvarPValue = 0;
  std::int64_t mvarRC4KeyLength = 0;
  std::string mvarFileID;

  // ---- outlines, destinations, links, notes and scripts ----
 public:
  // Records a named destination "/_REF_" + name on the current page; a "ref:" link leads to it.
  // fitMode 0 FitB, 1 FitV, 2 FitH, 4 FitR, 8 XYZ; positions in user units from the top-left
  // corner (0 for left or top: the current position); zoom in percent. Any other mode records
  // nothing and is noted in the error record.
  void DefineRef(const std::string& refName, std::int64_t fitMode, float left, float top, float width, float height,
                 float zoom);
  // Adds an outline entry and returns "@" + its number ("" when refused). depth -1 goes one
  // level deeper than the last entry, 0 stays at its level, 1 and up is that level (at most one
  // deeper). kind 0, 1, 2, 4, 8 are the fit modes with target "left;top;width/zoom;height" in
  // user units; kind 16 runs the target's "http:", "https:", "mailto:", "file:" or "script:"
  // action. style 1 bold, 2 italic.
  std::string AddBookmark(const std::string& title, std::int64_t depth, std::int64_t kind, const std::string& target,
                          const std::string& colorText, std::int64_t style);
  // Makes the area of the last drawing operation a link. target: "http:", "https:",
  // "mailto:", "file:", "script:", "layer:ON(a,b)OFF(c)TOGGLE(d)", "ref:" + name,
  // "page:" + number or +n, -n, #FIRST, #PREV, #NEXT, #LAST, or "bookmark:" + what AddBookmark
  // returned. highlight 0 none, 1 invert, 2 outline, 4 push. A target that leads nowhere is
  // not written and is noted in the error record.
  void LinkTo(const std::string& target, std::int64_t borderWidth, std::int64_t highlight, std::int64_t fitMode,
              float left, float top, float width, float height, float zoom);
  // A free-text note in the box, in the current font size, line colour (text), fill colour
  // and line width. align 2 right, 4 centred; borderStyle 0 solid, 1 dashed, 2 beveled,
  // 4 inset, 8 underlined.
  void AddNoteBox(const std::string& noteText, float x, float y, float width, float height, std::int64_t align,
                  std::int64_t borderStyle, float dashOn, float dashOff, std::int64_t flags);
  // A text note (icon codes below 64), stamp (64 to 1048576) or file attachment (512,
  // 2097152, 4194304, 8388608); for an attachment noteText is "path|description". A file
  // that cannot be read attaches nothing and is noted in the error record.
  void AddPlaceHolder(const std::string& noteText, std::int64_t icon, float x, float y, float width, float height,
                      std::int64_t flags);
  // Scripts of the open page (1 open, 2 close) or of the document (4 open, 8 close, 16 print,
  // 32 save, 64 printed, 128 saved, 256 document-level script).
  void OnDocEvent(std::int64_t eventCode, const std::string& script, bool replace);

 protected:
  std::int64_t zzPutBookMark();
  std::int64_t zzPutScript(const std::string& script);
  // Completes, writes and lists one annotation. With fileData the annotation carries that
  // file, named after target's last separator, as an embedded file.
  void zzPutNote(std::string& dictionary, const std::string& contents, const std::string& title,
                 const std::string& appearance, const std::string& target, std::vector<std::uint8_t>* fileData);
  // A string a reader shows as text (titles, names, contents, values): plain when it can be,
  // else UTF-16BE with its byte order mark, enciphered for the object being written.
  std::string zzFPDFText(std::string_view text);
  // The view after a destination's page reference, or "" for an unknown fit mode.
  std::string zzViewText(std::int64_t fitMode, float x, float y, float width, float height, float zoom) const;
  void zzAddDestinationRecord(const std::string& resName, std::int64_t page, const std::string& relative,
                              const std::string& view);

  std::vector<BookmarkDescriptor> aBOOKMARK;
  std::int64_t mvarBMCount = 0;
  std::vector<LinkDescriptor> aLINK;
  std::int64_t mvarLINKCount = 0;
  std::string mvarOnDocOpen, mvarOnDocClose, mvarOnDocSave, mvarOnDocSaved, mvarOnDocPrint, mvarOnDocPrinted;
  std::string mvarGlobalScript;

  // ---- form fields ----
 public:
  // A form field on the open page: type 1 text, 2 check box, 4 list box, 8 combo box, 16 radio
  // button, 32 push button, 64 signature. content is the value, the "|"-separated options, "true"
  // for a checked button or a push button's caption; extra the text's maximum length, the
  // 1-based default option or a push button's script. Written when the page ends.
  void AddField(const std::string& fieldName, std::int64_t typeCode, float x, float y, float width, float height,
                const std::string& content, const std::string& extra, const std::string& hint, std::int64_t flags);
  // An unsigned signature field on the open page.
  void AddDigitalKey(const std::string& fieldName, float x, float y, float width, float height,
                     const std::string& content, const std::string& extra, const std::string& hint,
                     std::int64_t flags);
  // A script for an event of the open page's fields named fieldName or below it ("name."):
  // 1 activate, 2 press, 4 enter, 8 leave, 16 focus, 32 keystroke, 64 validate, 128 calculate,
  // 256 format.
  void OnFieldEvent(std::int64_t eventCode, const std::string& fieldName, const std::string& script);

 protected:
  FieldDescriptor& zzNewField();
  // Writes the open page's fields as widget objects naming the page object that follows them.
  void zzPutPageFields();

  // ---- barcodes ----
 public:
  // Draws a barcode into the open content: type 0 EAN-13, 1 Code 39, 2 Interleaved 2 of 5,
  // 4 POSTNET, 8 Code 128, 16 EAN-8. x is the left edge of the leading quiet zone and y the
  // top of the bars; height holds the bars and, with showText, the readable line's allowance
  // (0: the symbology's default). Returns the width drawn, quiet zones included, in user units;
  // 0 for an unknown type or data the symbology cannot carry.
  float DrawBarCode(std::int64_t barcodeType, const std::string& data, float x, float y, bool showText,
                    float magnification, float height, bool addCheck);

 protected:
  float zzDrawCode128(const std::string& data, float x, float y, bool showText, float magnification, float height);
  float zzDrawCODE39(const std::string& data, float x, float y, bool showText, float magnification, float height,
                     bool addCheck);
  float zzDrawEAN13(const std::string& data, float x, float y, bool showText, float magnification, float height);
  float zzDrawEAN8(const std::string& data, float x, float y, bool showText, float magnification, float height);
  float zzDrawI25(const std::string& data, float x, float y, bool showText, float magnification, float height,
                  bool addCheck);
  float zzDrawPOSTNET(const std::string& data, float x, float y, bool showText, float magnification);
  // One dark module or bar as a filled rectangle, in user units.
  void zzBarRect(float left, float top, float width, float height);
};
