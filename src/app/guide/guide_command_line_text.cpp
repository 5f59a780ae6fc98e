/*
 * Builds the command-line page as markup from fixed texts in four languages and from shared
 * constants for the switch names, exit statuses and start delay. GuideCommandLineText appends the
 * sections in page order, and small helpers join the keys, the switch names and the example
 * command. In picks a text's language, and With also fills its %1. The tables are constant, and
 * the option captions are matched to the key groups by position.
 */
#include "app/guide/guide_command_line_text.h"

#include <array>
#include <vector>

#include "app/command_line/batch_options.h"
#include "app/command_line/command_line_switches.h"
#include "app/conversion/batch_exit_status.h"
#include "app/guide/guide_markup.h"
#include "app/guide/guide_text.h"
#include "app/settings/settings_extension.h"
#include "app/startup/app_shell.h"
#include "text/encoding/code_page_names.h"

namespace {

constexpr std::string_view kListSeparator = ", ";

// Holds what follows the program's name, which GuideCommandLineText puts in front because it is
// the same in each language. The texts stand in the order English, German, French, Dutch, here and
// in the tables below.
constexpr TGuideText kUsage{
    "[switches] [files] [folders] [settings files] [key=value ...]",
    "[Schalter] [Dateien] [Ordner] [Einstellungsdateien] [Schlüssel=Wert ...]",
    "[options] [fichiers] [dossiers] [fichiers de paramètres] [clé=valeur ...]",
    "[schakelaars] [bestanden] [mappen] [instellingenbestanden] [sleutel=waarde ...]",
};

// The dot stands in the text, so the extension put in for %1 has to come without one.
constexpr TGuideText kAbout{
    "Files and folders named on the command line go into the list, a folder's files through a scan. A file ending in "
    ".%1 is read as settings.",
    "Auf der Befehlszeile genannte Dateien und Ordner kommen in die Liste, die Dateien eines Ordners über eine Suche. "
    "Eine Datei mit der Endung .%1 wird als Einstellungen gelesen.",
    "Les fichiers et dossiers nommés sur la ligne de commande entrent dans la liste, ceux d'un dossier par une "
    "recherche. Un fichier qui se termine par .%1 est lu comme paramètres.",
    "Bestanden en mappen op de opdrachtregel komen in de lijst, de bestanden van een map via een zoekactie. Een "
    "bestand dat eindigt op .%1 wordt als instellingen gelezen.",
};

constexpr TGuideText kSwitchesHeading{"Switches", "Schalter", "Options de démarrage", "Schakelaars"};

// One line of the switch list. An empty ShortSwitch means that the switch has a single spelling,
// and SwitchLine then leaves out the separator.
struct TSwitchText {
  std::string_view Switch;
  std::string_view ShortSwitch;
  TGuideText Text;
};

// The page lists the switches in this order. SwitchLine fills a %1 with the start delay in
// milliseconds; of these five, the text of kWaitSwitch uses it.
constexpr std::array<TSwitchText, 5> kSwitches{{
    {kBatchSwitch, kBatchSwitchShort,
     {"converts every listed file without a window, then ends.",
      "wandelt alle aufgeführten Dateien ohne Fenster um und endet dann.",
      "convertit tous les fichiers indiqués sans fenêtre, puis se termine.",
      "zet alle genoemde bestanden om zonder venster en stopt daarna."}},
    {kWaitSwitch, {},
     {"waits %1 ms before looking for a running instance.",
      "wartet %1 ms, bevor nach einer laufenden Instanz gesucht wird.",
      "attend %1 ms avant de chercher une instance en cours.",
      "wacht %1 ms voordat naar een draaiende instantie wordt gezocht."}},
    {kHiddenSwitch, {},
     {"starts without showing the window.", "startet, ohne das Fenster zu zeigen.",
      "démarre sans afficher la fenêtre.", "start zonder het venster te tonen."}},
    {kTraySwitch, {},
     {"starts hidden with an icon in the notification area, where the desktop has one.",
      "startet verborgen mit einem Symbol im Infobereich, wo die Arbeitsumgebung einen hat.",
      "démarre caché avec une icône dans la zone de notification, si le bureau en a une.",
      "start verborgen met een pictogram in het meldingengebied, waar het bureaublad er een heeft."}},
    {kHelpSwitch, kHelpSwitchShort,
     {"prints the help with every option and its values, then ends.",
      "gibt die Hilfe mit allen Optionen und ihren Werten aus und endet dann.",
      "affiche l'aide avec toutes les options et leurs valeurs, puis se termine.",
      "toont de hulp met alle opties en hun waarden en stopt daarna."}},
}};

constexpr TGuideText kOptionsHeading{"Options of an unattended run", "Optionen eines unbeaufsichtigten Laufs",
                                     "Options d'une exécution sans surveillance", "Opties van een onbewaakte uitvoering"};

constexpr TGuideText kOptionsAbout{
    "Options are written key=value; only a run with %1 takes them. Booleans take 1 or 0.",
    "Optionen werden als Schlüssel=Wert geschrieben; nur ein Lauf mit %1 nimmt sie an. Wahrheitswerte sind 1 oder 0.",
    "Les options s'écrivent clé=valeur ; seule une exécution avec %1 les prend. Les booléens valent 1 ou 0.",
    "Opties worden als sleutel=waarde geschreven; alleen een uitvoering met %1 neemt ze aan. Booleaanse waarden zijn "
    "1 of 0.",
};

// The array size has to match the keys: a key taken out without lowering the 7 leaves an empty
// last entry, and Listed would then end the line with a stray separator after "open".
constexpr std::array<std::string_view, 7> kOutputKeys{"out", "folder", "name", "extension", "ext", "open", "delete"};
constexpr std::array<std::string_view, 7> kScanKeys{"recursive", "patterns",   "regex",     "regexcase",
                                                    "useregex",  "hidden",     "skipbinary"};
constexpr std::array<std::string_view, 5> kConversionKeys{"inbreak", "outbreak", "incode", "outcode", "bom"};
// The spans point into the three key arrays, which live as long as the program, so callers of
// GuideOptionGroups may keep them.
const std::array<TGuideOptionGroup, 3> kGroups{{{kOutputKeys}, {kScanKeys}, {kConversionKeys}}};

// Captions for kGroups by index: 0 output, 1 scan, 2 conversion. A group added there needs its
// caption at the same place here, since the page's loop runs over kGroups and uses one index for
// both.
constexpr std::array<TGuideText, 3> kGroupTexts{{
    {"Output, where %1 keeps the source's folder, name or extension:",
     "Ausgabe, wobei %1 Ordner, Name oder Endung der Quelle beibehält:",
     "Sortie, où %1 garde le dossier, le nom ou l'extension de la source :",
     "Uitvoer, waarbij %1 de map, de naam of de extensie van de bron behoudt:"},
    {"Scan of the folders:", "Suche in den Ordnern:", "Recherche dans les dossiers :", "Zoeken in de mappen:"},
    {"Line breaks, encodings and byte-order mark, with the names the help lists:",
     "Zeilenumbrüche, Kodierungen und Bytereihenfolge-Markierung, mit den Namen, die die Hilfe nennt:",
     "Sauts de ligne, encodages et marque d'ordre des octets, avec les noms que l'aide indique :",
     "Regeleinden, coderingen en bytevolgordemarkering, met de namen die de hulp noemt:"},
}};

constexpr TGuideText kExitHeading{"Exit statuses", "Rückgabewerte", "Codes de sortie", "Afsluitcodes"};

// One line of the exit list. Status is printed from the constant, so the page follows if its
// number changes.
struct TExitText {
  int Status;
  TGuideText Text;
};

constexpr std::array<TExitText, 3> kExits{{
    {kExitSucceeded,
     {"every file was converted or needed no change.", "jede Datei wurde umgewandelt oder brauchte keine Änderung.",
      "chaque fichier a été converti ou n'avait besoin d'aucun changement.",
      "elk bestand is omgezet of had geen wijziging nodig."}},
    {kExitFailed,
     {"a file failed; standard error has a line for each.",
      "eine Datei ist gescheitert; die Standardfehlerausgabe hat eine Zeile für jede.",
      "un fichier a échoué ; la sortie d'erreur a une ligne pour chacun.",
      "een bestand is mislukt; de standaardfout heeft een regel voor elk."}},
    {kExitUsage,
     {"the command line cannot run; nothing was converted.",
      "die Befehlszeile ist nicht ausführbar; nichts wurde umgewandelt.",
      "la ligne de commande ne peut pas s'exécuter ; rien n'a été converti.",
      "de opdrachtregel kan niet worden uitgevoerd; er is niets omgezet."}},
}};

constexpr TGuideText kExampleHeading{"Example", "Beispiel", "Exemple", "Voorbeeld"};

// Says in words what ExampleCommand writes out: the folder notes, UTF-8, LF and /tmp/converted. A
// change to one needs the same change in the other.
constexpr TGuideText kExampleText{
    "converts the files of the folder notes to UTF-8 with LF line breaks and writes them into /tmp/converted.",
    "wandelt die Dateien des Ordners notes nach UTF-8 mit LF-Zeilenumbrüchen um und schreibt sie nach /tmp/converted.",
    "convertit les fichiers du dossier notes en UTF-8 avec des sauts de ligne LF et les écrit dans /tmp/converted.",
    "zet de bestanden van de map notes om naar UTF-8 met LF-regeleinden en schrijft ze naar /tmp/converted.",
};

// Puts the separator before each key but the first, told by the list still being empty: "out" and
// "folder" give "out, folder", and no keys give an empty string.
std::string Listed(std::span<const std::string_view> keys) {
  std::string list;
  for (const std::string_view key : keys) {
    if (!list.empty()) list.append(kListSeparator);
    list.append(key);
  }
  return list;
}

// Both spellings share one bold run, with the description after it in plain type.
std::string SwitchLine(const TSwitchText& entry, int32_t language_id) {
  std::string names(entry.Switch);
  if (!entry.ShortSwitch.empty()) names.append(kListSeparator).append(entry.ShortSwitch);
  return GuideBold(names) + " " + entry.Text.With(language_id, std::to_string(kStartDelayMs));
}

// The values of outcode and outbreak are looked up instead of typed, so the example keeps to the
// names those functions give.
std::string ExampleCommand() {
  return std::string(kProgramName) + " " + std::string(kBatchSwitch) + " notes folder=/tmp/converted outcode=" +
         CodePageAltName(cpUtf8) + " outbreak=" + LineBreakAltName(lbLF);
}

}  // namespace

std::span<const TGuideOptionGroup> GuideOptionGroups() { return kGroups; }

std::string GuideCommandLineText(int32_t language_id) {
  std::string text = GuideParagraph(GuideBold(std::string(kProgramName) + " " + std::string(kUsage.In(language_id))));
  text += GuideParagraph(kAbout.With(language_id, kSettingsExtension));
  text += GuideHeading(kSwitchesHeading.In(language_id));
  // The lines are gathered first because GuideLines ends the paragraph after its last line; a call
  // for each switch would set every one apart as a paragraph of its own.
  TStringArray switches;
  for (const TSwitchText& entry : kSwitches) switches.push_back(SwitchLine(entry, language_id));
  text += GuideLines(switches);
  text += GuideHeading(kOptionsHeading.In(language_id));
  text += GuideParagraph(kOptionsAbout.With(language_id, kBatchSwitch));
  for (size_t group = 0; group < kGroups.size(); ++group) {
    // Caption and keys are two lines of one paragraph. The marker is passed for each group, while
    // the output caption alone has a %1 to fill.
    text += GuideLines({kGroupTexts[group].With(language_id, kOutputDefaultMarker), GuideBold(Listed(kGroups[group].Keys))});
  }
  text += GuideHeading(kExitHeading.In(language_id));
  TStringArray exits;
  for (const TExitText& entry : kExits) {
    exits.push_back(GuideBold(std::to_string(entry.Status)) + " " + std::string(entry.Text.In(language_id)));
  }
  text += GuideLines(exits);
  text += GuideHeading(kExampleHeading.In(language_id));
  return text + GuideLines({GuideBold(ExampleCommand()), std::string(kExampleText.In(language_id))});
}
