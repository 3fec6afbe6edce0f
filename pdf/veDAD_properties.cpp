// Document properties: the Info dictionary and the XMP metadata packet.
#include "base/NumberText.h"
#include "pdf/PdfText.h"
#include "pdf/veDAD.h"

namespace {

// Keeps the document's descriptive fields and writes them twice: as an Info dictionary and as an
// XMP packet in a metadata stream. SetDocProperty fills the shared fields, so it has to run before
// zzPutInfo and zzPutMetadata for its values to appear. Both writers open an object, write its
// content, close it and return its number for the caller to refer to. The two forms escape the
// same values differently, one as XML and one as PDF strings.
constexpr const char* kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr const char* kIx = "http://ns.adobe.com/iX/1.0/";
constexpr const char* kPdf = "http://ns.adobe.com/pdf/1.3/";
constexpr const char* kXap = "http://ns.adobe.com/xap/1.0/";
constexpr const char* kDc = "http://purl.org/dc/elements/1.1/";

}  // namespace

// Title, subject and keywords are replaced even by empty text, which clears them. Author, creator
// and producer keep their earlier value when the argument is empty.
void veDAD::SetDocProperty(const std::string& title, const std::string& subject, const std::string& author,
                           const std::string& creator, const std::string& producer, const std::string& keywords) {
  mvarDocTitle = title;
  // Bookmark 1 carries the document title, so the list is grown to hold index 1 before it is
  // written.
  if (aBOOKMARK.size() < 2) aBOOKMARK.resize(2);
  aBOOKMARK[1].Text = title;
  mvarDocSubject = subject;
  mvarDocKeywords = keywords;
  if (!author.empty()) mvarDocAuthor = author;
  if (!creator.empty()) mvarDocCreator = creator;
  if (!producer.empty()) mvarDocProducer = producer;
}

std::string veDAD::zzCreate_XML() const {
  // Each value is escaped before it goes between tags; a raw "&" or "<" in a title would make the
  // whole packet malformed XML.
  const std::string producer = qv::escapeXmlText(mvarDocProducer);
  const std::string author = qv::escapeXmlText(mvarDocAuthor);
  const std::string creator = qv::escapeXmlText(mvarDocCreator);
  const std::string title = qv::escapeXmlText(mvarDocTitle);
  const std::string subject = qv::escapeXmlText(mvarDocSubject);
  const std::string keywords = qv::escapeXmlText(mvarDocKeywords);
  // The creation date also serves as modification and metadata date, so the three agree throughout
  // the packet.
  const std::string date = qv::escapeXmlText(mvarDocCreationDate);
  const std::string ns = std::string(kPdf);

  const std::string lines[] = {
      std::string("<rdf:RDF xmlns:rdf='") + kRdf + "' xmlns:iX='" + kIx + "'>",
      " <rdf:Description about='' xmlns='" + ns + "' xmlns:pdf='" + ns + "'>",
      "  <pdf:Producer>" + producer + "</pdf:Producer>",
      "  <pdf:Author>" + author + "</pdf:Author>",
      "  <pdf:Creator>" + creator + "</pdf:Creator>",
      "  <pdf:ModDate>" + date + "</pdf:ModDate>",
      "  <pdf:Title>" + title + "</pdf:Title>",
      "  <pdf:CreationDate>" + date + "</pdf:CreationDate>",
      "  <pdf:Subject>" + subject + "</pdf:Subject>",
      "  <pdf:Keywords>" + keywords + "</pdf:Keywords>",
      " </rdf:Description>",
      std::string(" <rdf:Description about='' xmlns='") + kXap + "' xmlns:xap='" + kXap + "'>",
      "  <xap:Author>" + author + "</xap:Author>",
      "  <xap:ModifyDate>" + date + "</xap:ModifyDate>",
      "  <xap:Title>",
      "   <rdf:Alt>",
      "  <rdf:li xml:lang='x-default'>" + title + "</rdf:li>",
      "   </rdf:Alt>",
      "  </xap:Title>",
      "  <xap:CreateDate>" + date + "</xap:CreateDate>",
      "  <xap:Description>",
      "   <rdf:Alt>",
      "  <rdf:li xml:lang='x-default'>" + subject + "</rdf:li>",
      "   </rdf:Alt>",
      "  </xap:Description>",
      "  <xap:MetadataDate>" + date + "</xap:MetadataDate>",
      " </rdf:Description>",
      std::string(" <rdf:Description about='' xmlns='") + kDc + "' xmlns:dc='" + kDc + "'>",
      "  <dc:creator>" + creator + "</dc:creator>",
      "  <dc:title>" + title + "</dc:title>",
      "  <dc:description>" + subject + "</dc:description>",
      " </rdf:Description>",
      "</rdf:RDF>",
      "<?xpacket end='r'?>",
  };
  std::string body;
  for (const std::string& line : lines) {
    // Separators go between lines only, so the body has no trailing break that would have to be
    // counted.
    if (!body.empty()) body += vbCR;
    body += line;
  }
  // The packet is UTF-8, so its length is counted in bytes: with a four-digit count the
  // attribute equals the length of the whole packet.
  std::string count = qv::integerToText(static_cast<std::int64_t>(body.size()) + 64);
  return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d' bytes='" + count + "'?>" + vbCR + body;
}

std::int64_t veDAD::zzPutMetadata() {
  std::int64_t number = zzObjInit(0);
  // The dictionary is not closed here; it is left open for zzPutStream to continue, as EndObject
  // does with its own.
  zzWriteToFile("<< /Type /Metadata /Subtype /XML");
  std::string packet = zzCreate_XML();
  // The packet's bytes are copied unchanged, without the toWinAnsi step used for drawn content,
  // which would break the UTF-8 text and the byte count.
  std::vector<std::uint8_t> bytes(packet.begin(), packet.end());
  zzPutStream(bytes, 0, "", 0, 0);
  zzObjEnd();
  return number;
}

std::int64_t veDAD::zzPutInfo() {
  std::int64_t number = zzObjInit(0);
  // The string's bytes travel as Latin-1 text, which both the line writer and the encryption
  // turn back into exactly those bytes.
  auto text = [this](const std::string& value) { return zzFPDFText(value); };
  std::string info = "<<" + vbCR;
  info += "/Title " + text(mvarDocTitle) + vbCR;
  info += "/Author " + text(mvarDocAuthor) + vbCR;
  info += "/Creator " + text(mvarDocCreator) + vbCR;
  info += "/Producer " + text(mvarDocProducer) + vbCR;
  info += "/CreationDate " + text(mvarDocCreationDate) + vbCR;
  info += "/Subject " + text(mvarDocSubject) + vbCR;
  info += "/Keywords " + text(mvarDocKeywords) + vbCR;
  info += ">>";
  zzWriteToFile(info);
  zzObjEnd();
  return number;
}
