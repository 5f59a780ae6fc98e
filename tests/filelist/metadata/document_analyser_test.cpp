/*
 * Tests for reading page count, subject and author from document files. The helpers build the
 * input in memory, as zip packages with XML metadata members or as small PDFs, and the fixture
 * writes it to temporary files for the analyser. Each record is reduced to a tuple of the three
 * facts, so one comparison covers them all. Input that cannot be read or is no known document is
 * expected to give an empty record, not an error.
 */
#include "filelist/metadata/document_analyser.h"

#include <sys/stat.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/temp_files.h"
#include "support/zip_archive.h"

namespace {

// Page count, subject, author.
using Facts = std::tuple<int32_t, std::string, std::string>;

Facts FactsOf(const TCat57Record& record) { return {record.PageCount, record.Subject, record.Author}; }

const Facts kNoFacts{0, "", ""};

using Members = ZipMembers;

// The spaces around the subject are deliberate input: the expected facts have them trimmed.
const std::string kCore =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
    "<dc:title>Report</dc:title><dc:subject> Quarterly figures </dc:subject>"
    "<dc:creator>Ann Example</dc:creator></cp:coreProperties>";

// The argument is inserted as raw XML, so an empty string gives a valid member that has no count
// at all.
std::string App(const std::string& counts) {
  return "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
         "<Application>Writer</Application>" + counts + "</Properties>";
}

// The fields passed in may use the dc and meta prefixes, because both are declared here.
std::string Meta(const std::string& fields) {
  return "<office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
         "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\"><office:meta>" +
         fields + "</office:meta></office:document-meta>";
}

const std::string kOdfText = "application/vnd.oasis.opendocument.text";

// The full-path must equal the name under which the book case stores kPackage, as the analyser can
// find the package file only through it.
const std::string kContainer =
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
    "<rootfile full-path=\"OEBPS/book.opf\" media-type=\"application/oebps-package+xml\"/>"
    "</rootfiles></container>";

// Two subjects, to show that they are joined as "Fiction; Sea".
const std::string kPackage =
    "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
    "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Tales</dc:title>"
    "<dc:creator>Ben Writer</dc:creator><dc:subject>Fiction</dc:subject><dc:subject>Sea</dc:subject>"
    "</metadata></package>";

// A PDF of numbered objects with a correct cross-reference table.
std::string Pdf(const std::vector<std::string>& objects, const std::string& trailer) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // The offset is taken before the object is appended, because the table must hold the position
    // of its "N 0 obj" line. The first object follows the nine bytes of the header line, so its
    // offset is 9.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  // The count is one more than the objects, since entry 0 is the head of the free list. That is
  // also why objects are numbered from 1.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const size_t offset : offsets) {
    const std::string digits = std::to_string(offset);
    // Every entry must be exactly 20 bytes, so offsets are padded to ten digits: 9 becomes
    // 0000000009. The space before the line feed is part of that length.
    pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
  }
  // Root is fixed to object 1, so callers must pass the catalog first.
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R " + trailer + " >>\n";
  return pdf + "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

std::string TwoPagePdf(const std::string& info) {
  // The references are tied to the order of this list: pages tree 2, pages 3 and 4, info 5. An
  // object inserted before the end shifts the numbers and needs the references changed.
  return Pdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>", info},
             "/Info 5 0 R");
}

class DocumentAnalyserTest : public testing::Test {
 protected:
  std::string Archive(const Members& members) {
    // The counter gives each archive its own name, so one test can hold several side by side.
    const std::string path = files_.folder() / ("package" + std::to_string(++archives_) + ".zip");
    WriteZipArchive(path, members);
    return path;
  }
  // A new analyser for each call keeps one case from influencing the next.
  Facts OfArchive(const Members& members) { return FactsOf(TDocumentAnalyser().Analyse(Archive(members))); }
  Facts OfBytes(const std::string& bytes) { return FactsOf(TDocumentAnalyser().Analyse(files_.With(bytes))); }

  TempFiles files_;
  int archives_ = 0;
};

TEST_F(DocumentAnalyserTest, PackagesGiveTheirMetadataMembers) {
  struct Case {
    const char* name;
    Members members;
    Facts facts;
  };
  // Slides count as pages, and a spreadsheet without either gives 0. In OpenDocument files
  // dc:creator wins over the initial creator, which is used only when it stands alone. The cut XML
  // ends after "Ann", inside the creator element, so the subject read before the cut stays and the
  // unfinished author is dropped.
  const Case cases[] = {
      {"text document",
       {{"[Content_Types].xml", "<Types/>"}, {"docProps/core.xml", kCore}, {"docProps/app.xml", App("<Pages>7</Pages>")}},
       {7, "Quarterly figures", "Ann Example"}},
      {"presentation", {{"docProps/core.xml", kCore}, {"docProps/app.xml", App("<Slides>12</Slides>")}},
       {12, "Quarterly figures", "Ann Example"}},
      {"spreadsheet", {{"docProps/core.xml", kCore}, {"docProps/app.xml", App("")}},
       {0, "Quarterly figures", "Ann Example"}},
      {"opendocument, first author only",
       {{"mimetype", kOdfText},
        {"meta.xml", Meta("<dc:subject>Minutes</dc:subject><meta:initial-creator>Cleo First</meta:initial-creator>"
                          "<meta:document-statistic meta:page-count=\"3\" meta:word-count=\"900\"/>")}},
       {3, "Minutes", "Cleo First"}},
      {"opendocument, last editor",
       {{"mimetype", kOdfText},
        {"meta.xml", Meta("<meta:initial-creator>Cleo First</meta:initial-creator><dc:creator>Dan Later</dc:creator>")}},
       {0, "", "Dan Later"}},
      {"book", {{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", kContainer}, {"OEBPS/book.opf", kPackage}},
       {0, "Fiction; Sea", "Ben Writer"}},
      {"book without its package file", {{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", kContainer}},
       kNoFacts},
      {"plain archive", {{"readme.txt", "hello"}, {"docs/core.xml", kCore}}, kNoFacts},
      {"metadata cut inside the XML", {{"docProps/core.xml", kCore.substr(0, kCore.find("<dc:creator>") + 15)}},
       {0, "Quarterly figures", ""}},
      {"metadata beyond the member bound",
       {{"docProps/core.xml", kCore.substr(0, kCore.size() - 20) + "<!--" + std::string(5 << 20, ' ') + "-->" +
                                  kCore.substr(kCore.size() - 20)},
        {"docProps/app.xml", App("<Pages>2</Pages>")}},
       {2, "", ""}},
  };
  // In the oversized case the last 20 characters of kCore are its closing tag, so the 5 MiB
  // comment sits inside the root element and the XML stays well formed. Only that member is passed
  // over for its size; the page count from app.xml still arrives.
  for (const Case& c : cases) EXPECT_EQ(OfArchive(c.members), c.facts) << c.name;
}

TEST_F(DocumentAnalyserTest, AnArchiveWithCorruptMembersGivesAnEmptyRecord) {
  // Noise does not shrink when packed, so the corrupted bytes fall inside the member data.
  std::mt19937 random(11);
  std::string noise(20'000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  const std::string path = Archive({{"docProps/core.xml", kCore + "<!--" + noise + "-->"}});
  {
    // The block closes the stream, so the changed bytes are in the file before the analyser opens
    // it.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(400);
    // Overwriting in place keeps the file's length, so the directory at its end stays intact and
    // only the member's data is wrong.
    file.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
  }
  EXPECT_EQ(FactsOf(TDocumentAnalyser().Analyse(path)), kNoFacts);

  const std::string whole = ReadBytes(Archive({{"docProps/core.xml", kCore}, {"docProps/app.xml", App("<Pages>1</Pages>")}}));
  EXPECT_EQ(OfBytes(whole.substr(0, whole.size() / 2)), kNoFacts);  // no central directory
}

TEST_F(DocumentAnalyserTest, PdfGivesItsInfoAndPageCount) {
  struct Case {
    const char* name;
    std::string info;
    Facts facts;
  };
  // In the hex string FEFF is the byte order mark, followed by 005A, 006F and 00EB. The last one
  // must come out as the two UTF-8 bytes C3 AB.
  const Case cases[] = {
      {"plain strings", "<< /Author (Ann Example) /Subject (Figures) /Title (Report) >>", {2, "Figures", "Ann Example"}},
      {"UTF-16 text", "<< /Author <FEFF005A006F00EB> >>", {2, "", "Zo\xc3\xab"}},
      {"no info entries", "<< >>", {2, "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(OfBytes(TwoPagePdf(c.info)), c.facts) << c.name;
}

TEST_F(DocumentAnalyserTest, OtherContentGivesAnEmptyRecord) {
  const std::string pdf = TwoPagePdf("<< /Author (Ann Example) >>");
  // The third text begins with the signature of a zip member and the fourth with a PDF header, so
  // a matching start alone must not yield facts.
  const std::string cases[] = {
      "",
      "a text file named like a document",
      "PK\x03\x04 but no archive follows",
      pdf.substr(0, 40),  // cut inside the first object
  };
  for (const std::string& bytes : cases) EXPECT_EQ(OfBytes(bytes), kNoFacts) << testing::PrintToString(bytes);
}

TEST_F(DocumentAnalyserTest, OnlyRegularFilesAreRead) {
  const TempFolder& folder = files_.folder();
  // Opening a FIFO for reading normally waits for a writer, and there is none here. The helper
  // turns such a wait into an empty result, so the test fails instead of hanging.
  ASSERT_EQ(mkfifo((folder / "fifo.docx").c_str(), 0600), 0);
  const auto fifo = ResultUnlessBlockedOn(folder / "fifo.docx",
                                          [&] { return FactsOf(TDocumentAnalyser().Analyse(folder / "fifo.docx")); });
  ASSERT_TRUE(fifo.has_value()) << "blocked on a FIFO";
  EXPECT_EQ(*fifo, kNoFacts);
  EXPECT_EQ(FactsOf(TDocumentAnalyser().Analyse(folder / "missing.pdf")), kNoFacts);
  EXPECT_EQ(FactsOf(TDocumentAnalyser().Analyse(folder.path().string())), kNoFacts);
}

TEST_F(DocumentAnalyserTest, ANameThatIsNotUtf8IsOpenedByItsBytes) {
  // The byte FF never occurs in UTF-8, so a path converted to Unicode text on the way would no
  // longer name this file. The PDF and the zip package are both tried, each with such a name.
  const std::string pdf_path = files_.folder() / "doc\xff.pdf";
  WriteBytes(pdf_path, TwoPagePdf("<< /Author (Ann Example) >>"));
  EXPECT_EQ(TDocumentAnalyser().Analyse(pdf_path).PageCount, 2);
  const std::string docx_path = files_.folder() / "doc\xfe.docx";
  std::filesystem::rename(Archive({{"docProps/core.xml", kCore}}), docx_path);
  EXPECT_EQ(TDocumentAnalyser().Analyse(docx_path).Author, "Ann Example");
}

TEST_F(DocumentAnalyserTest, ThreadsWithAnAnalyserEachGetTheSameRecords) {
  const std::string pdf = files_.With(TwoPagePdf("<< /Author (Ann Example) /Subject (Figures) >>"));
  const std::string docx = Archive({{"docProps/core.xml", kCore}, {"docProps/app.xml", App("<Pages>7</Pages>")}});
  std::vector<std::future<bool>> workers;
  for (int i = 0; i < 4; ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      // Each thread owns its analyser and shares only the two paths, which it does not change. The
      // paths outlive the threads, since the test waits for all results below.
      TDocumentAnalyser analyser;
      bool same = true;
      for (int round = 0; round < 25; ++round) {
        // With &= both documents are analysed in every round, even after a mismatch.
        same &= FactsOf(analyser.Analyse(pdf)) == Facts{2, "Figures", "Ann Example"};
        same &= FactsOf(analyser.Analyse(docx)) == Facts{7, "Quarterly figures", "Ann Example"};
      }
      return same;
    }));
  }
  for (std::future<bool>& worker : workers) EXPECT_TRUE(worker.get());
}

}  // namespace
