/*
 * Checks how a colour string is split into a colour and a stencil, and how the resulting text is
 * turned into channel numbers.
 */
#include <gtest/gtest.h>

#include "pdf/ColourString.h"

namespace {

struct ColourCase {
  const char* text;
  const char* colour;
  const char* stencil;
};

TEST(ColourString, ResolvesEveryForm) {
  // "%" is a grey from white at 0 to black at 100. After "@", three numbers are red, green, blue
  // and four are cyan, magenta, yellow, black in percent, with a comma as decimal sign: 12,5
  // leaves 87.5 % of 255, or DF. A leading "#" keeps its letter case, but spaces before it lead to
  // upper case.
  const ColourCase cases[] = {
      {"", "", ""},
      {"#FF8000", "#FF8000", ""},
      {"#ff8000xyz", "#ff8000", ""},
      {"#F00", "#F00", ""},
      {"#FF0000;sand", "#FF0000", ""},
      {"  #ff0000", "#FF0000", ""},
      {"%0", "#FFFFFF", ""},
      {"%100", "#000000", ""},
      {"%", "#FFFFFF", ""},
      {"%50", "#808080", ""},
      {"@255;128;0", "#FF8000", ""},
      {"@0;50;100;0", "#FF7F00", ""},
      {"@12,5;0;0;0", "#DFFFFF", ""},
      {"@0;100;100;0", "#FF0000", ""},
      {"@50;0;0;100", "#7F0000", ""},  // C + K = 150 reflects to 50
      {"@1;2", "", ""},
      {"@", "", ""},
      {"@300;0;0", "#2C0000", ""},
      {"White", "#FFFFFF", ""},
      {"  white  ", "#FFFFFF", ""},
      {"WHITE", "#FFFFFF", ""},
      {"ltGray", "#D0D0D0", ""},
      {"dkgrey", "#A9A9A9", ""},
      {"orange", "#FF7F00", ""},
      {"beige", "#F5F5DC", ""},
      {"red;#00FF00", "#FF0000", ""},
      {"sand", "SAND", ""},
      {"sand;", "SAND", ""},
      {" Sand ; red ", "SAND", "#FF0000"},
      {"sand;lightgrey", "SAND", "#D0D0D0"},
      {"sand;%50", "SAND", "#808080"},
      {"sand;#00ff00", "SAND", "#00FF00"},
      {"sand;soil", "SAND", "SOIL"},
      {"sand;@255;0;0", "SAND", ""},  // the "@" form cannot follow a name: its own ";" splits it
      {" ", "", ""},
      {";red", "", "#FF0000"},
  };
  for (const auto& c : cases) {
    qv::ResolvedColour r = qv::resolveColourString(c.text);
    EXPECT_EQ(r.colour, c.colour) << "colour string \"" << c.text << "\"";
    EXPECT_EQ(r.stencil, c.stencil) << "colour string \"" << c.text << "\"";
  }
}

// With no stencil the joined text ends in ";", as in "SAND;", which must resolve as "SAND" does.
TEST(ColourString, JoinedColourAndStencilRoundTrip) {
  for (const char* text : {"#123456", "sand;#00FF00", "sand", "Navy"}) {
    qv::ResolvedColour first = qv::resolveColourString(text);
    qv::ResolvedColour again = qv::resolveColourString(first.colour + ";" + first.stencil);
    EXPECT_EQ(again.colour, first.colour) << text;
    EXPECT_EQ(again.stencil, first.stencil) << text;
  }
}

// 300 is 12C in hexadecimal, so 2C remains.
TEST(ColourString, TwoDigitFormKeepsTheLastTwoDigits) {
  EXPECT_EQ(qv::twoHexDigits(5), "05");
  EXPECT_EQ(qv::twoHexDigits(255), "FF");
  EXPECT_EQ(qv::twoHexDigits(300), "2C");
  EXPECT_EQ(qv::twoHexDigits(-1), "FF");
}

// The first character is skipped and the hexadecimal digits up to the first other character form
// one number, whose lowest byte is blue. "#F00" is thus 0x000F00, or green 15.
TEST(ColourString, ChannelsReadShortColoursRightAligned) {
  EXPECT_EQ(qv::colourChannels("#FF8000"), (std::array<int, 3>{255, 128, 0}));
  EXPECT_EQ(qv::colourChannels("#ff8000"), (std::array<int, 3>{255, 128, 0}));
  EXPECT_EQ(qv::colourChannels("#F00"), (std::array<int, 3>{0, 15, 0}));
  EXPECT_EQ(qv::colourChannels("#12zz"), (std::array<int, 3>{0, 0, 0x12}));
  EXPECT_EQ(qv::colourChannels("SAND"), (std::array<int, 3>{0, 0, 0xA}));  // reads "AND" up to the N
  EXPECT_EQ(qv::colourChannels(""), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
