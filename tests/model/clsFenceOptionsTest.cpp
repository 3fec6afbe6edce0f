#include <gtest/gtest.h>

#include "model/XmlFile.h"
#include "model/clsFenceOptions.h"

TEST(clsFenceOptions, KeepsTheFenceElementAndWritesItBackUnchanged) {
  const char* text =
      "<fence Scale=\"1 in\" sitePlan=\"true\"><Logs><Log name=\"B-1\"/></Logs><Title>Site &amp; plan</Title></fence>";
  pugi::xml_document source;
  qv::loadXmlText(source, text);
  clsFenceOptions options(source.document_element());
  pugi::xml_document out = options.GetData();
  EXPECT_EQ(qv::xmlText(out.document_element()), qv::xmlText(source.document_element()));

  clsFenceOptions copy = options;
  EXPECT_EQ(qv::xmlText(copy.GetData()), qv::xmlText(out));
}

TEST(clsFenceOptions, DefaultsAreAnEmptyFenceElement) {
  for (const clsFenceOptions& options : {clsFenceOptions(), clsFenceOptions(pugi::xml_node())}) {
    pugi::xml_document out = options.GetData();
    ASSERT_TRUE(out.document_element());
    EXPECT_STREQ(out.document_element().name(), "fence");
    EXPECT_FALSE(out.document_element().first_child());
    EXPECT_FALSE(out.document_element().first_attribute());
  }
}
