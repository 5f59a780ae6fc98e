/*
 * Loads markup text into a TTextDocument, changes its items with one of the DocumentItemsOp or
 * DocumentOpE functions, and compares what SaveText writes with the expected text. A document that
 * is loaded and not changed must give back its input byte for byte, however broken the markup is.
 * The item operations work on document.Items in place, so LoadText comes first and SaveText last.
 * Written-out texts pin down each selection rule, while generated and very long inputs cover what
 * such a list would miss.
 */
#include "text/markup/text_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The operation gets the document by reference and edits it between load and save, so a test sees
// just the text that the edit leaves.
std::string Loaded(const std::string& text, const auto& operation) {
  TTextDocument document;
  document.LoadText(text);
  operation(document);
  return document.SaveText();
}

struct RoundTripCase {
  std::string text;
  int32_t elements;
};

class DocumentRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(DocumentRoundTripTest, GivesItsTextBackAndCountsItsElements) {
  TTextDocument document;
  document.LoadText(GetParam().text);
  EXPECT_EQ(document.SaveText(), GetParam().text);
  // The count covers elements at every depth and leaves out comments, CDATA, declarations and end
  // tags without a start: "<p>text</div></p>" counts 1, and "<p>unclosed <b>bold <i>both" counts 3
  // though nothing is closed.
  EXPECT_EQ(DocumentItemCount(document.Items), GetParam().elements);
}

// Markup inside a comment, CDATA, a quoted attribute or a script is no element, so the script case
// counts script, br and img but not the quoted <p>. The last case passes the length 9 because a
// plain literal would end at its zero byte and lose the <b> after it.
INSTANTIATE_TEST_SUITE_P(
    OddInputs, DocumentRoundTripTest,
    testing::Values(RoundTripCase{"", 0}, RoundTripCase{"plain text\r\nwithout markup", 0},
                    RoundTripCase{"a < b and c<>d <3 </ 5", 0}, RoundTripCase{"<!-- only a comment -->", 0},
                    RoundTripCase{"<p>unclosed <b>bold <i>both", 3}, RoundTripCase{"<p>text</div></p>", 1},
                    RoundTripCase{"<!-- a <p> in a comment --><p>x</p><!-- unclosed", 1},
                    RoundTripCase{"<r><![CDATA[<not> & a tag]]></r><![CDATA[open", 1},
                    RoundTripCase{"<a href='x>y' title=\"a'b\" data=plain>link</a>", 1},
                    RoundTripCase{"<a title=\"never closed>text", 0},
                    RoundTripCase{"<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"v\">]><x>&e;</x>", 1},
                    RoundTripCase{"<script>if (a < b && c > d) document.write('<p>')</script><br><img/>", 3},
                    RoundTripCase{"<STYLE>p>a{}</style ><P>X</p>", 2}, RoundTripCase{std::string("<p>\xff\xfe\0<b>", 9), 2}));

TEST(TextDocumentTest, GeneratedMarkupFragmentsComeBackByteForByte) {
  // The pieces are mostly openers and closers, so random joins often give half-finished tags,
  // comments and quotes.
  const char* const kFragments[] = {"<", ">", "</", "/>", "<!--", "-->", "<![CDATA[", "]]>", "<?", "?>", "<!", "p",
                                    "script", "style", " ", "=", "'", "\"", "[", "]", "\n", "&amp;", "x"};
  std::mt19937 random(42);
  std::uniform_int_distribution<size_t> pick(0, std::size(kFragments) - 1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // Round 0 and each 40th round after it give an empty text; the longest texts have 39 pieces.
    for (int n = round % 40; n > 0; --n) text += kFragments[pick(random)];
    TTextDocument document;
    document.LoadText(text);
    ASSERT_EQ(document.SaveText(), text);
    // No exact result is known for random markup. Removing elements and comments may only shorten
    // the text, or leave it alone when nothing matches.
    DocumentItemsOpD(document.Items, "p");
    DocumentOpE(document, "", true);
    EXPECT_LE(document.SaveText().size(), text.size());
  }
}

TEST(TextDocumentTest, SelectAllKeepsTheTextWithoutMarkup) {
  // Entities stay encoded and CDATA gives its bare content, while the comment and the script's
  // content vanish: "a &amp; ", "b", "<d>" and "f" are joined without separators.
  EXPECT_EQ(Loaded("<p>a &amp; <b>b</b><!--c--><![CDATA[<d>]]><script>e</script></p>f",
                   [](TTextDocument& d) { DocumentItemsOpA(d.Items, true); }),
            "a &amp; b<d>f");
}

TEST(TextDocumentTest, SelectorKeepsTheOutermostMatchingElementsOnePerLine) {
  const std::string html =
      "<ul id=\"menu\" class=\"nav main\">\n<li class=\"x\">a<li class=\"x\">b</li>\n</ul>\n<p class=\"main\">p</p>";
  // Each call loads html afresh, because the operation throws away everything that was not
  // selected.
  const auto select = [&](const std::string& selector) {
    return Loaded(html, [&](TTextDocument& d) { DocumentItemsOpB(d.Items, selector, true); });
  };
  // The first li has no end tag of its own: the end of ul closes it.
  EXPECT_EQ(select("LI"), "<li class=\"x\">a<li class=\"x\">b</li>\n");
  EXPECT_EQ(select("p"), "<p class=\"main\">p</p>");
  EXPECT_EQ(select("#menu"), html.substr(0, html.find("\n<p")));
  // A class selector matches one whole word of the attribute: "main" is found in "nav main", but
  // ".na" below does not match "nav". The two matches are joined by a line break.
  EXPECT_EQ(select(".main"), html.substr(0, html.find("\n<p")) + "\n<p class=\"main\">p</p>");
  EXPECT_EQ(select(".nav"), select("ul"));
  EXPECT_EQ(select(".na"), "");
  EXPECT_EQ(select(" "), "");
}

TEST(TextDocumentTest, TagListKeepsElementsOfAnyListedTag) {
  // Entries match without regard to case or outer blanks, and the empty one matches nothing. The
  // result follows the document's order, h1 before h2, not the order of the list.
  EXPECT_EQ(Loaded("<h1>t</h1>\r\n<p>x</p><em>e</em><h2>u</h2>",
                   [](TTextDocument& d) { DocumentItemsOpC(d.Items, true, {"h2", " H1 ", ""}); }),
            "<h1>t</h1>\r\n<h2>u</h2>");
}

TEST(TextDocumentTest, EditRemovesMatchingElementsWithTheirContent) {
  // The nested <b> goes with its parent, while the text on both sides stays untouched: "keep" and
  // " this" close up. The second span has no class and remains.
  EXPECT_EQ(Loaded("<div>keep<span class=\"ad\">x<b>y</b></span> this</div><span>s</span>",
                   [](TTextDocument& d) { DocumentItemsOpD(d.Items, ".ad"); }),
            "<div>keep this</div><span>s</span>");
}

TEST(TextDocumentTest, CommentsGoAndWithTheFlagScriptsAndStylesToo) {
  const std::string html = "<p>a<!-- c --></p><script>s()</script><style>p{}</style>";
  EXPECT_EQ(Loaded(html, [](TTextDocument& d) { DocumentOpE(d, "", false); }),
            "<p>a</p><script>s()</script><style>p{}</style>");
  EXPECT_EQ(Loaded(html, [](TTextDocument& d) { DocumentOpE(d, "", true); }), "<p>a</p>");
}

TEST(TextDocumentTest, ClearEmptiesTheDocument) {
  TTextDocument document;
  document.LoadText("<p>x</p>");
  document.Clear();
  EXPECT_EQ(document.SaveText(), "");
  EXPECT_EQ(DocumentItemCount(document.Items), 0);
}

TEST(TextDocumentTest, DeepAndLongInputsNeedNoRecursion) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<b>";
  for (int i = 0; i < 200000; ++i) deep += "</i>";
  TTextDocument document;
  document.LoadText(deep);
  EXPECT_EQ(DocumentItemCount(document.Items), 200000);
  // The <b> elements are never closed and </i> matches none of them, so the stray end tags lie
  // inside the outermost <b> and go with it.
  DocumentItemsOpD(document.Items, "b");
  EXPECT_EQ(document.SaveText(), "");
  // Open quotes: each tag would otherwise be scanned to the end of the text.
  std::string quotes;
  // Every third piece opens a double quote and the others a single one, so a quote often has to
  // look past the other kind for its partner.
  for (int i = 0; i < 100000; ++i) quotes += i % 3 ? "<a x='" : "<b y=\"";
  document.LoadText(quotes);
  EXPECT_EQ(document.SaveText(), quotes);
}

}  // namespace
