/*
 * Supplies the list of related command-line tools for the guide, together with the paragraph that
 * introduces it. The list is a constant table handed out as a read-only view, so nothing is built
 * or copied when it is read. The introduction has four language variants but each tool only two
 * descriptions: a French reader gets the French introduction above English descriptions.
 */
#include "app/guide/guide_tools.h"

#include <array>

namespace {

// Each row is the id, the shared English text, then the German one. The descriptions start with a
// small letter and a verb because they read on from the command's name. The row order is the order
// callers see, and the ids stay in capitals because the tools page leaves out an entry by
// comparing upper-case ids. A row removed without lowering the 18 would leave an entry of three
// empty views at the end.
constexpr std::array<TGuideTool, 18> kTools{{
    {"ICONV", "converts a text from one character encoding to another.",
     "wandelt einen Text von einer Zeichenkodierung in eine andere um."},
    {"UCONV", "converts encodings with ICU and can transliterate or normalize on the way.",
     "wandelt Kodierungen mit ICU um und kann dabei transliterieren oder normalisieren."},
    {"RECODE", "recodes files in place between many character sets and surfaces.",
     "kodiert Dateien an Ort und Stelle zwischen vielen Zeichensätzen um."},
    {"DOS2UNIX", "turns CR LF line breaks into LF and can remove a byte-order mark.",
     "macht aus CR-LF-Zeilenumbrüchen LF und kann eine Bytereihenfolge-Markierung entfernen."},
    {"UNIX2DOS", "turns LF line breaks into CR LF.", "macht aus LF-Zeilenumbrüchen CR LF."},
    {"UCHARDET", "guesses the encoding of a file from its bytes.", "errät die Kodierung einer Datei aus ihren Bytes."},
    {"ENCA", "detects and converts the encoding of texts, above all in Eastern European languages.",
     "erkennt und wandelt die Kodierung von Texten um, vor allem in osteuropäischen Sprachen."},
    {"FILE", "names the type of a file, for text files with encoding and line breaks.",
     "nennt den Typ einer Datei, bei Textdateien mit Kodierung und Zeilenumbrüchen."},
    {"SED", "edits a stream of text line by line with regular expressions.",
     "bearbeitet einen Textstrom Zeile für Zeile mit regulären Ausdrücken."},
    {"TR", "translates or deletes single characters.", "ersetzt oder löscht einzelne Zeichen."},
    {"AWK", "processes texts made of fields and records with a small language.",
     "verarbeitet Texte aus Feldern und Datensätzen mit einer kleinen Sprache."},
    {"FOLD", "wraps long lines at a width.", "bricht lange Zeilen bei einer Breite um."},
    {"EXPAND", "replaces tabs with spaces.", "ersetzt Tabulatoren durch Leerzeichen."},
    {"UNEXPAND", "replaces runs of spaces with tabs.", "ersetzt Folgen von Leerzeichen durch Tabulatoren."},
    {"SORT", "sorts the lines of texts.", "sortiert die Zeilen von Texten."},
    {"UNIQ", "removes or counts repeated lines that follow each other.",
     "entfernt oder zählt aufeinanderfolgende gleiche Zeilen."},
    {"COLUMN", "sets out a text in columns or as a table.", "ordnet einen Text in Spalten oder als Tabelle an."},
    {"XMLLINT", "checks XML files and writes them out formatted.", "prüft XML-Dateien und gibt sie formatiert aus."},
}};

}  // namespace

// The span points into the table, which lives as long as the program, and the views in it point to
// string literals. Callers may therefore keep either without copying.
std::span<const TGuideTool> GuideTools() { return kTools; }

const TGuideText kGuideToolsIntro{
    "These tools of a Linux system do related work on text files. Most come with the distribution or are one "
    "package away; each explains itself with --help or its manual page.",
    "Diese Werkzeuge eines Linux-Systems erledigen verwandte Arbeiten an Textdateien. Die meisten bringt die "
    "Distribution mit oder sie sind ein Paket entfernt; jedes erklärt sich mit --help oder seiner Handbuchseite.",
    "Ces outils d'un système Linux font un travail voisin sur les fichiers texte. La plupart sont fournis par la "
    "distribution ou à un paquet près ; chacun s'explique avec --help ou sa page de manuel.",
    "Deze hulpmiddelen van een Linux-systeem doen verwant werk aan tekstbestanden. De meeste horen bij de distributie "
    "of zijn één pakket ver weg; elk legt zichzelf uit met --help of zijn handleidingpagina.",
};
