#include "filelist/metadata/package_metadata.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

#include "text/containers/zip_member_reader.h"

namespace {

constexpr auto kDublinCore = u"http://purl.org/dc/elements/1.1/";
constexpr auto kOfficeExtended = u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
constexpr auto kOpenDocumentMeta = u"urn:oasis:names:tc:opendocument:xmlns:meta:1.0";
constexpr auto kContainer = u"urn:oasis:names:tc:opendocument:xmlns:container";

// An element or attribute by its namespace and local name.
struct TXmlName {
  QStringView Namespace;
  QStringView Name;
};

std::string MemberOrEmpty(const TZipMemberReader& archive, std::string_view member) {
  try {
    return archive.ReadMember(member);
  } catch (const EZipReadError&) {
    return {};
  }
}

bool IsElement(const QXmlStreamReader& xml, TXmlName name) {
  return xml.isStartElement() && xml.namespaceUri() == name.Namespace && xml.name() == name.Name;
}

// The trimmed texts of every such element, in document order; what precedes an XML error
// is kept.
QStringList ElementTexts(const std::string& member, TXmlName element) {
  QXmlStreamReader xml(QByteArray::fromRawData(member.data(), static_cast<qsizetype>(member.size())));
  QStringList texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!IsElement(xml, element)) continue;
    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    if (!text.isEmpty()) texts << text;
  }
  return texts;
}

// The attribute of the first such element that has it.
QString AttributeOf(const std::string& member, TXmlName element, TXmlName attribute) {
  QXmlStreamReader xml(QByteArray::fromRawData(member.data(), static_cast<qsizetype>(member.size())));
  while (!xml.atEnd()) {
    xml.readNext();
    if (!IsElement(xml, element)) continue;
    const QStringView value = xml.attributes().value(attribute.Namespace.toString(), attribute.Name.toString());
    if (!value.isEmpty()) return value.toString();
  }
  return {};
}

// Several subjects or authors are all shown.
std::string Joined(const QStringList& texts) { return texts.join(u"; ").toStdString(); }

int32_t PageCount(const QString& text) { return std::max(0, text.trimmed().toInt()); }

TCat57Record OfficeOpenXml(const TZipMemberReader& archive) {
  const std::string core = MemberOrEmpty(archive, "docProps/core.xml");
  const std::string app = MemberOrEmpty(archive, "docProps/app.xml");
  TCat57Record record;
  record.Subject = Joined(ElementTexts(core, {kDublinCore, u"subject"}));
  record.Author = Joined(ElementTexts(core, {kDublinCore, u"creator"}));
  // Text documents count pages, presentations slides; spreadsheets neither.
  QStringList pages = ElementTexts(app, {kOfficeExtended, u"Pages"});
  pages << ElementTexts(app, {kOfficeExtended, u"Slides"});
  if (!pages.isEmpty()) record.PageCount = PageCount(pages.first());
  return record;
}

TCat57Record OpenDocument(const TZipMemberReader& archive) {
  const std::string meta = MemberOrEmpty(archive, "meta.xml");
  TCat57Record record;
  record.Subject = Joined(ElementTexts(meta, {kDublinCore, u"subject"}));
  // The last editor names the document where it has one, its first author otherwise.
  QStringList authors = ElementTexts(meta, {kDublinCore, u"creator"});
  if (authors.isEmpty()) authors = ElementTexts(meta, {kOpenDocumentMeta, u"initial-creator"});
  record.Author = Joined(authors);
  record.PageCount =
      PageCount(AttributeOf(meta, {kOpenDocumentMeta, u"document-statistic"}, {kOpenDocumentMeta, u"page-count"}));
  return record;
}

// Books have no fixed pages: the count stays 0.
TCat57Record Epub(const TZipMemberReader& archive) {
  const std::string container = MemberOrEmpty(archive, "META-INF/container.xml");
  const QString package_path = AttributeOf(container, {kContainer, u"rootfile"}, {u"", u"full-path"});
  if (package_path.isEmpty()) return {};
  const std::string package = MemberOrEmpty(archive, package_path.toStdString());
  TCat57Record record;
  record.Subject = Joined(ElementTexts(package, {kDublinCore, u"subject"}));
  record.Author = Joined(ElementTexts(package, {kDublinCore, u"creator"}));
  return record;
}

}  // namespace

TCat57Record PackageMetadata(const std::string& path) {
  const TZipMemberReader archive(path, kMaxMetadataMemberSize);
  // OpenDocument files and books name their kind in a first member; office documents do not.
  const std::string kind = MemberOrEmpty(archive, "mimetype");
  if (kind.starts_with("application/epub+zip")) return Epub(archive);
  if (kind.starts_with("application/vnd.oasis.opendocument.")) return OpenDocument(archive);
  return OfficeOpenXml(archive);
}
