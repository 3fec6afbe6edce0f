// Barcodes drawn as vector bars into the open content: Code 128, Code 39, EAN-13, EAN-8,
// Interleaved 2 of 5 and POSTNET. Sizes are fixed point values times the magnification, divided
// by the unit factor, so a symbol prints the same size in any user unit.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Dialogs.h"
#include "pdf/BarcodeEncoding.h"
#include "pdf/veDAD.h"

namespace {

using qv::barcode::codePoints;

float clampMagnification(float m) {
  if (m < 0.8f) m = 0.8f;
  if (m > 2.0f) m = 2.0f;
  return m;
}

// p points at magnification m, in user units of k points.
float size(double points, float m, float k) { return static_cast<float>(points * m / k); }

// The readable line's Courier size: 14 narrow widths of 0.72 pt.
constexpr double kTextPoints = 10.080000000000002;

// The characters of a UTF-8 text, each as its own text (the readable groups of EAN symbols are
// cut by character, not by byte).
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = i + 1;
    while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
    out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

int digitAt(const std::vector<std::string>& chars, std::size_t index) {
  if (index >= chars.size() || chars[index].size() != 1) return 0;
  return qv::barcode::digitValue(static_cast<unsigned char>(chars[index][0]));
}

std::string joinRange(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
  return out;
}

// Restores the drawing state saved for the readable line when an encoder fails, so that a
// failed barcode never leaves its font (or a deeper state stack) behind.
class SpaceRestoreGuard {
 public:
  explicit SpaceRestoreGuard(std::function<void()> restore) : restore_(std::move(restore)) {}
  SpaceRestoreGuard(const SpaceRestoreGuard&) = delete;
  SpaceRestoreGuard& operator=(const SpaceRestoreGuard&) = delete;
  // The normal way out: restore once, letting a failure of the restore reach the caller.
  void restoreNow() {
    auto restore = std::move(restore_);
    restore_ = nullptr;
    if (restore) restore();
  }
  ~SpaceRestoreGuard() {
    if (!restore_) return;
    try {
      restore_();
    } catch (...) {
      // The encoder's own failure is the one the caller needs to see.
    }
  }

 private:
  std::function<void()> restore_;
};

}  // namespace

float veDAD::DrawBarCode(std::int64_t barcodeType, const std::string& data, float x, float y, bool showText,
                         float magnification, float height, bool addCheck) {
  if (!showText) {
    switch (barcodeType) {
      case 0: return zzDrawEAN13(data, x, y, false, magnification, height);
      case 1: return zzDrawCODE39(data, x, y, false, magnification, height, addCheck);
      case 2: return zzDrawI25(data, x, y, false, magnification, height, addCheck);
      case 4: return zzDrawPOSTNET(data, x, y, false, magnification);
      case 8: return zzDrawCode128(data, x, y, false, magnification, height);
      case 16: return zzDrawEAN8(data, x, y, false, magnification, height);
      default: return 0;
    }
  }
  zzSpaceSave();
  SpaceRestoreGuard guard([this] { zzSpaceLoad(); });
  float result = 0;
  switch (barcodeType) {
    case 0: result = zzDrawEAN13(data, x, y, true, magnification, height); break;
    case 1: result = zzDrawCODE39(data, x, y, true, magnification, height, addCheck); break;
    case 2: result = zzDrawI25(data, x, y, true, magnification, height, addCheck); break;
    case 4: result = zzDrawPOSTNET(data, x, y, true, magnification); break;
    case 8: result = zzDrawCode128(data, x, y, true, magnification, height); break;
    case 16: result = zzDrawEAN8(data, x, y, true, magnification, height); break;
    default: break;
  }
  guard.restoreNow();
  return result;
}

void veDAD::zzBarRect(float left, float top, float width, float height) {
  zzAddData(zzFScale(left) + " " + zzFScale(top) + " " + zzFScale(width) + " " + zzFScale(height) + " re f*");
}

float veDAD::zzDrawCode128(const std::string& data, float x, float y, bool showText, float magnification,
                           float height) {
  const auto values = qv::barcode::code128Values(data);
  if (values.empty()) return 0;
  const float m = clampMagnification(magnification);
  const float w = size(0.72, m, mvarKUnit);
  const float r = showText ? size(4.68, m, mvarKUnit) : 0.0f;
  float h = height != 0 ? height - r : size(14.4, m, mvarKUnit);
  if (h <= 0) h = w;

  float u = x + static_cast<float>(10.0 * w);
  for (int value : values) {
    for (char module : qv::barcode::code128Pattern(value)) {
      qv::dialogs().yieldToEventLoop();
      if (module == '1') zzBarRect(u, y, w, h);
      u += w;
    }
  }
  const float width = (u + static_cast<float>(9.0 * w)) - x;
  if (showText) {
    SetFont("CourierNew", static_cast<float>(kTextPoints * m), 0, 0);
    DrawText(x + width / 2, y + h + static_cast<float>(1.6 * r), data, 4);
  }
  return width;
}

float veDAD::zzDrawCODE39(const std::string& data, float x, float y, bool showText, float magnification,
                          float height, bool addCheck) {
  std::string chars;
  // A "*" inside the data would end the symbol at a scanner, and a text with nothing Code 39
  // can carry would draw a symbol that reads as nothing: both draw nothing.
  if (!qv::barcode::code39Characters(data, chars) || chars.empty()) return 0;
  const float m = clampMagnification(magnification);
  const float n = size(0.72, m, mvarKUnit);
  const float q = showText ? size(4.68, m, mvarKUnit) : 0.0f;
  float h = height != 0 ? height - q : size(14.4, m, mvarKUnit);
  if (h <= 0) h = n;
  const float lineWidth = mvarLineWidth;

  // The element run: start, a narrow gap after each character, and two narrow spaces in front
  // of the check character and of the stop character in place of the gap.
  std::string run = qv::barcode::code39Pattern('*') + "w";
  for (std::size_t i = 0; i < chars.size(); ++i) {
    run += qv::barcode::code39Pattern(chars[i]);
    run += i + 1 < chars.size() ? "w" : "ww";
  }
  if (addCheck) run += qv::barcode::code39Pattern(qv::barcode::code39Check(chars)) + "ww";
  run += qv::barcode::code39Pattern('*') + "w";

  float u = x + static_cast<float>(10.0 * n);
  for (std::size_t i = 0; i < run.size(); ++i) {
    qv::dialogs().yieldToEventLoop();
    const char e = run[i];
    const float w = (e == 'B' || e == 'W') ? static_cast<float>(3.0 * n) : n;
    if (e == 'b' || e == 'B') {
      const float c = u + static_cast<float>(w / 2.0);
      zzAddData(zzFScale(w) + " w");
      zzAddData(zzFScale(c) + " " + zzFScale(y) + " m " + zzFScale(c) + " " + zzFScale(y + h) + " l S");
    }
    u += w;
  }
  zzAddData(zzFSng(lineWidth) + " w");
  const float width = (u + static_cast<float>(9.0 * n)) - x;
  if (showText) {
    SetFont("CourierNew", static_cast<float>(kTextPoints * m), 0, 0);
    DrawText(x + static_cast<float>(width / 2.0), y + h + static_cast<float>(1.6 * q), data, 4);
  }
  return width;
}

float veDAD::zzDrawEAN13(const std::string& data, float x, float y, bool showText, float magnification,
                         float height) {
  const auto chars = characters(data);
  // Fewer than twelve places would put the check digit in the wrong place of a symbol that
  // scans as valid: draw nothing instead.
  if (chars.size() < 12) return 0;
  const float s = clampMagnification(magnification);
  std::vector<int> digits;
  for (std::size_t i = 0; i < 12; ++i) digits.push_back(digitAt(chars, i));
  const int check = qv::barcode::eanCheckDigit(digits);
  const std::string leading = chars[0];
  const std::string left = joinRange(chars, 1, 7);
  const std::string right = joinRange(chars, 7, 12) + static_cast<char>('0' + check);
  digits.push_back(check);

  const float m = size(0.013 * 72, s, mvarKUnit);
  const float a = showText ? size(4.68, s, mvarKUnit) : 0.0f;
  float b = height == 0 ? size(64.8, s, mvarKUnit) : height - a;
  if (b <= 0) b = m;
  const float h = x + static_cast<float>(11.0 * m);
  auto at = [&](int module) { return h + static_cast<float>(module * static_cast<double>(m)); };

  if (showText) {
    SetFont("CourierNew", static_cast<float>(kTextPoints * s), 0, 0);
    const float yT = (y + b) + static_cast<float>(1.6 * a);
    DrawText(h - static_cast<float>(8.0 * m), yT, leading, 1);
    DrawText(at(24), yT, left, 4);
    DrawText(at(71), yT, right, 4);
  }
  for (int guard : {0, 2, 46, 48, 92, 94}) zzBarRect(at(guard), y, m, b + a);
  const std::string parity = qv::barcode::ean13Parity(digits[0]);
  for (int i = 0; i < 6; ++i) {
    qv::dialogs().yieldToEventLoop();
    const int l = digits[static_cast<std::size_t>(1 + i)];
    const std::string leftPattern = parity[static_cast<std::size_t>(i)] == 'A' ? qv::barcode::eanSetA(l)
                                                                                : qv::barcode::eanSetB(l);
    const std::string rightPattern = qv::barcode::eanSetB(digits[static_cast<std::size_t>(7 + i)]);
    for (int j = 0; j < 7; ++j) {
      qv::dialogs().yieldToEventLoop();
      if (leftPattern[static_cast<std::size_t>(j)] == '1') zzBarRect(at(3 + 7 * i + j), y, m, b);
      if (rightPattern[static_cast<std::size_t>(6 - j)] == '1') zzBarRect(at(50 + 7 * i + j), y, m, b);
    }
  }
  return static_cast<float>(11.0 * m + 7.0 * m) + static_cast<float>(95.0 * m);
}

float veDAD::zzDrawEAN8(const std::string& data, float x, float y, bool showText, float magnification,
                        float height) {
  const auto chars = characters(data);
  if (chars.size() < 7) return 0;
  const float s = clampMagnification(magnification);
  std::vector<int> digits;
  for (std::size_t i = 0; i < 7; ++i) digits.push_back(digitAt(chars, i));
  const int check = qv::barcode::eanCheckDigit(digits);
  const std::string left = joinRange(chars, 0, 4);
  const std::string right = joinRange(chars, 4, 7) + static_cast<char>('0' + check);
  digits.push_back(check);

  const float m = size(0.013 * 72, s, mvarKUnit);
  const float a = showText ? size(4.68, s, mvarKUnit) : 0.0f;
  float b = height == 0 ? size(0.68 * 72, s, mvarKUnit) : height - a;
  if (b <= 0) b = m;
  const float h = x + static_cast<float>(11.0 * m);
  auto at = [&](int module) { return h + static_cast<float>(module * static_cast<double>(m)); };

  if (showText) {
    SetFont("CourierNew", static_cast<float>(kTextPoints * s), 0, 0);
    const float yT = (y + b) + static_cast<float>(1.6 * a);
    DrawText(at(17), yT, left, 4);
    DrawText(at(50), yT, right, 4);
  }
  for (int guard : {0, 2, 32, 34, 64, 66}) zzBarRect(at(guard), y, m, b + a);
  for (int i = 0; i < 4; ++i) {
    qv::dialogs().yieldToEventLoop();
    const std::string leftPattern = qv::barcode::eanSetA(digits[static_cast<std::size_t>(i)]);
    const std::string rightPattern = qv::barcode::eanSetB(digits[static_cast<std::size_t>(4 + i)]);
    for (int j = 0; j < 7; ++j) {
      qv::dialogs().yieldToEventLoop();
      if (leftPattern[static_cast<std::size_t>(j)] == '1') zzBarRect(at(3 + 7 * i + j), y, m, b);
      if (rightPattern[static_cast<std::size_t>(6 - j)] == '1') zzBarRect(at(36 + 7 * i + j), y, m, b);
    }
  }
  return static_cast<float>(11.0 * m + 7.0 * m) + static_cast<float>(67.0 * m);
}

float veDAD::zzDrawI25(const std::string& data, float x, float y, bool showText, float magnification, float height,
                       bool addCheck) {
  // Without data the symbol would be a bare start and stop that reads as nothing.
  if (data.empty()) return 0;
  const float m = clampMagnification(magnification);
  const float n = size(0.72, m, mvarKUnit);
  const float q = showText ? size(4.68, m, mvarKUnit) : 0.0f;
  float h = height == 0 ? size(14.4, m, mvarKUnit) : height - q;
  if (h <= 0) h = n;

  const std::string run = qv::barcode::i25Elements(data, addCheck);
  float u = x + static_cast<float>(5.0 * n);
  for (std::size_t i = 0; i < run.size(); ++i) {
    qv::dialogs().yieldToEventLoop();
    const float w = run[i] == 'w' ? static_cast<float>(3.0 * n) : n;
    if (i % 2 == 0) zzBarRect(u, y, w, h);
    u += w;
  }
  const float width = (u + static_cast<float>(5.0 * n)) - x;
  if (showText) {
    SetFont("CourierNew", static_cast<float>(kTextPoints * m), 0, 0);
    DrawText(x + static_cast<float>(width / 2.0), y + h + static_cast<float>(1.6 * q), data, 4);
  }
  return width;
}

float veDAD::zzDrawPOSTNET(const std::string& data, float x, float y, bool showText, float magnification) {
  // Without data the symbol would be the valid-looking ZIP code 00000.
  if (data.empty()) return 0;
  const float m = clampMagnification(magnification);
  const float barWidth = size(1.44, m, mvarKUnit);
  const float pitch = size(3.6, m, mvarKUnit);
  const float full = size(9, m, mvarKUnit);
  const float half = size(3.6, m, mvarKUnit);

  const std::string run = qv::barcode::postnetBars(data);
  float u = x + static_cast<float>(5.0 * barWidth);
  for (char bar : run) {
    qv::dialogs().yieldToEventLoop();
    if (bar == '1') {
      zzBarRect(u, y, barWidth, full);
    } else {
      zzBarRect(u, y + (full - half), barWidth, half);
    }
    u += pitch;
  }
  const float width = (u + static_cast<float>(5.0 * barWidth)) - x;
  if (showText) {
    SetFont("CourierNew", static_cast<float>(kTextPoints * m), 0, 0);
    DrawText(x + static_cast<float>(width / 2.0), y + size(14.4, m, mvarKUnit) + size(4.68, m, mvarKUnit), data, 4);
  }
  return width;
}
