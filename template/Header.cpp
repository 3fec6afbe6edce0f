/*
 * Loads a header field from its XML element, gives it back when the template is saved, and turns
 * its alignment word into a number. Values stay texts throughout, so nothing here checks that a
 * size or a position is a number. readFrom and writeTo belong together: a setting handled in only
 * one of them does not survive a load and save.
 */
#include "template/Header.h"

#include "base/TextUtil.h"
#include "model/XMLExtends.h"

// Left is the fallback rather than a test of its own, so "left", an empty text and "centre" all
// give 1.
int Header::GetAlignment() const {
  if (qv::equalsIgnoreCase(align, "center")) return 4;
  if (qv::equalsIgnoreCase(align, "right")) return 2;
  return 1;
}

void Header::readFrom(pugi::xml_node e) {
  // Older templates give the position as "x1" and "y1"; saved ones as "XCoord" and "YCoord".
  x1 = XMLExtends::GetAttrValue(e, "x1", XMLExtends::GetAttrValue(e, "xcoord", "0"));
  // The inner lookup is only the fallback: with y1 at "2" and ycoord at "3" the field gets "2".
  y1 = XMLExtends::GetAttrValue(e, "y1", XMLExtends::GetAttrValue(e, "ycoord", "0"));
  // Passing the member itself as the fallback keeps its present value when the attribute is
  // missing, "8" on a new object; a literal fallback, as for the label, replaces whatever was
  // there.
  ValueFontSize = XMLExtends::GetAttrValue(e, "valuefontsize", ValueFontSize);
  ValueFontBold = XMLExtends::GetAttrValue(e, "valuefontbold", ValueFontBold);
  ScreenCaptionIndex = XMLExtends::GetAttrValue(e, "screencaptionindex", "");
  Label = XMLExtends::GetAttrValue(e, "label", "");
  Height = XMLExtends::GetAttrValue(e, "height", "0.1");
  align = XMLExtends::GetAttrValue(e, "align", align);
  ScreenLabel = XMLExtends::GetAttrValue(e, "screenlabel", "");
  EnglishLabel = XMLExtends::GetAttrValue(e, "englishlabel", "");
  MetricLabel = XMLExtends::GetAttrValue(e, "metriclabel", "");
  Width = XMLExtends::GetAttrValue(e, "width", "");
  FontName = XMLExtends::GetAttrValue(e, "fontname", FontName);
  FontSize = XMLExtends::GetAttrValue(e, "fontsize", FontSize);
  FontBold = XMLExtends::GetAttrValue(e, "fontbold", FontBold);
  RightSide = XMLExtends::GetAttrValue(e, "rightside", "");
  // A missing attribute means enabled, although a Header that was never read starts out as
  // "false".
  Enabled = XMLExtends::GetAttrValue(e, "enabled", "true");
  Multiline = XMLExtends::GetAttrValue(e, "multiline", "false");
}

void Header::writeTo(pugi::xml_node e) const {
  XMLExtends::AddOrUpdateAttribute(e, "align", align);
  XMLExtends::AddOrUpdateAttribute(e, "FontSize", FontSize);
  XMLExtends::AddOrUpdateAttribute(e, "ValueFontSize", ValueFontSize);
  XMLExtends::AddOrUpdateAttribute(e, "FontBold", FontBold);
  XMLExtends::AddOrUpdateAttribute(e, "ValueFontBold", ValueFontBold);
  XMLExtends::AddOrUpdateAttribute(e, "ScreenCaptionIndex", ScreenCaptionIndex);
  XMLExtends::AddOrUpdateAttribute(e, "englishlabel", EnglishLabel);
  XMLExtends::AddOrUpdateAttribute(e, "LabelWidth", "");
  // The position goes out under the saved names alone, whichever pair it was read from.
  XMLExtends::AddOrUpdateAttribute(e, "XCoord", x1);
  XMLExtends::AddOrUpdateAttribute(e, "YCoord", y1);
  XMLExtends::AddOrUpdateAttribute(e, "metriclabel", MetricLabel);
  XMLExtends::AddOrUpdateAttribute(e, "height", Height);
  XMLExtends::AddOrUpdateAttribute(e, "width", Width);
  XMLExtends::AddOrUpdateAttribute(e, "screenlabel", ScreenLabel);
  XMLExtends::AddOrUpdateAttribute(e, "rightside", RightSide);
  XMLExtends::AddOrUpdateAttribute(e, "fontname", FontName);
  XMLExtends::AddOrUpdateAttribute(e, "enabled", Enabled);
  XMLExtends::AddOrUpdateAttribute(e, "multiline", Multiline);
  // The caption read from "label" would otherwise be lost at the first save.
  if (!Label.empty()) XMLExtends::AddOrUpdateAttribute(e, "label", Label);
}
