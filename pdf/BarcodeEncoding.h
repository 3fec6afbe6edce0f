// The symbol tables and encoding rules of the barcodes the PDF writer draws, as plain functions
// on text: which symbol characters a text becomes, their check characters and their bar
// patterns. Drawing them is the writer's business (veDAD_barcodes.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::barcode {

// The characters of a UTF-8 text, each as its code point.
std::vector<char32_t> codePoints(std::string_view text);

// Code 128: the symbol values of a whole symbol (start, data, check, stop), using code sets B
// and C only. Empty when the text is empty or holds a character outside 32 to 126.
std::vector<int> code128Values(std::string_view data);
// The modules of one symbol value, "1" dark and "0" light: 11 modules, 13 for the stop (106).
std::string code128Pattern(int value);

// Code 39: the Code 39 characters that carry the text (Full ASCII sequences for characters
// outside the Code 39 alphabet), without start, stop or check character. Characters above 127
// have no Code 39 form and are left out. False when the text holds "*", which a scanner would
// read as the end of the symbol.
bool code39Characters(std::string_view data, std::string& out);
// Position of a character in "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*", or -1.
int code39Value(char c);
// The modulo-43 check character of the given Code 39 characters.
char code39Check(std::string_view characters);
// Nine element letters: "b"/"B" narrow/wide bar, "w"/"W" narrow/wide space.
std::string code39Pattern(char c);

// EAN number sets: seven modules each, "1" dark. Set C is set B read backwards.
std::string eanSetA(int digit);
std::string eanSetB(int digit);
// The number sets ("A"/"B") of the six left-hand places of EAN-13 by leading digit.
std::string ean13Parity(int leadingDigit);
// The value of a character as a digit; 0 for anything that is not "0" to "9".
int digitValue(char32_t c);
// The EAN check digit of data digit values: weight 3 on the rightmost, alternating with 1.
int eanCheckDigit(const std::vector<int>& digits);

// Interleaved 2 of 5: the whole element run ("n" narrow, "w" wide; bars at odd positions),
// start and stop included, with the optional check digit and a leading "0" for odd counts.
std::string i25Elements(std::string_view data, bool addCheck);

// POSTNET: the bar run ("1" full, "0" half), frame bars and check digit included.
std::string postnetBars(std::string_view data);

}  // namespace qv::barcode
