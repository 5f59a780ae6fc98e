/*
 * Holds the guide's advice on reporting a problem as constant data: nine blocks, each in four
 * languages, and the caption of one link. There is no logic here. A reader picks a block by its
 * place in the array and a variant through the members TGuideText inherits, so both the order of
 * the blocks and the order of the strings inside a block carry meaning. No text holds the "%1"
 * mark, so With would return the chosen variant unchanged. The page names inside the sentences are
 * plain words, not looked up anywhere, and must be kept in step by hand.
 */
#include "app/guide/guide_report_texts.h"

// Each block lists its variants as English, German, French, Dutch; the first also serves every
// other language. Neighbouring literals without a comma are joined into one string, so a wrapped
// sentence needs its blank before the closing quote: "was Sie " and "beobachten." become "was Sie
// beobachten.". A comma lost between two variants would join them and move the later ones up by
// one language. The 9 is repeated in the header. A tenth block fails to compile until both are
// raised, while a removed block compiles and leaves an empty one at the end.
const std::array<TGuideText, 9> kGuideReportBlocks{{
    {"How to report a problem", "So melden Sie ein Problem", "Comment signaler un problème",
     "Zo meldt u een probleem"},
    {"Look at the documentation that comes with the program first: it may already describe what you see.",
     "Sehen Sie zuerst in die Dokumentation, die dem Programm beiliegt: Vielleicht beschreibt sie schon, was Sie "
     "beobachten.",
     "Consultez d'abord la documentation fournie avec le programme : elle décrit peut-être déjà ce que vous "
     "observez.",
     "Kijk eerst in de documentatie die bij het programma hoort: misschien beschrijft die al wat u ziet."},
    {"Send the report to whoever gave you the program: the packager of your distribution or the place you built it "
     "from.",
     "Schicken Sie die Meldung an die Stelle, von der Sie das Programm haben: an den Paketbetreuer Ihrer "
     "Distribution oder dorthin, woher Sie die Quellen haben.",
     "Envoyez le rapport à ceux qui vous ont fourni le programme : le mainteneur du paquet de votre distribution "
     "ou l'endroit d'où viennent les sources.",
     "Stuur de melding naar wie u het programma gaf: de pakketbeheerder van uw distributie of de plek waar de "
     "broncode vandaan komt."},
    {"Name the program's version and date; the License page shows them.",
     "Nennen Sie Version und Datum des Programms; die Seite Lizenz zeigt beide.",
     "Indiquez la version et la date du programme ; la page Licence les affiche.",
     "Noem de versie en de datum van het programma; de pagina Licentie toont ze."},
    {"Name your distribution and its release, and your desktop with X11 or Wayland.",
     "Nennen Sie Ihre Distribution und deren Version sowie Ihre Arbeitsumgebung mit X11 oder Wayland.",
     "Indiquez votre distribution et sa version, ainsi que votre bureau avec X11 ou Wayland.",
     "Noem uw distributie en de versie ervan, en uw bureaublad met X11 of Wayland."},
    {"Describe the steps that lead to the problem, what you expected and what happened instead.",
     "Beschreiben Sie die Schritte, die zum Problem führen, was Sie erwartet haben und was stattdessen geschah.",
     "Décrivez les étapes qui mènent au problème, ce que vous attendiez et ce qui s'est passé à la place.",
     "Beschrijf de stappen die tot het probleem leiden, wat u verwachtte en wat er in plaats daarvan gebeurde."},
    {"Attach a small file that shows the problem, with nothing private in it, and name the encoding and line break "
     "you chose for input and output.",
     "Fügen Sie eine kleine Datei bei, die das Problem zeigt und nichts Privates enthält, und nennen Sie Kodierung "
     "und Zeilenumbruch, die Sie für Ein- und Ausgabe gewählt haben.",
     "Joignez un petit fichier qui montre le problème, sans rien de privé, et indiquez l'encodage et le saut de "
     "ligne choisis pour l'entrée et la sortie.",
     "Voeg een klein bestand bij dat het probleem toont, zonder iets persoonlijks, en noem de codering en het "
     "regeleinde die u voor invoer en uitvoer koos."},
    {"A saved settings file helps: the settings page of the options writes one.",
     "Eine gespeicherte Einstellungsdatei hilft: Die Einstellungsseite der Optionen schreibt eine.",
     "Un fichier de paramètres enregistré aide : la page des paramètres des options en écrit un.",
     "Een opgeslagen instellingenbestand helpt: de instellingenpagina van de opties schrijft er een."},
    {"For an unattended run, quote the whole command line, its exit status and the lines it wrote to standard error. "
     "After a crash, start the program from a terminal and quote what it writes there.",
     "Zitieren Sie bei einem unbeaufsichtigten Lauf die ganze Befehlszeile, ihren Rückgabewert und die Zeilen auf "
     "der Standardfehlerausgabe. Starten Sie das Programm nach einem Absturz aus einem Terminal und zitieren Sie, "
     "was es dort schreibt.",
     "Pour une exécution sans surveillance, citez la ligne de commande entière, son code de sortie et les lignes "
     "écrites sur la sortie d'erreur. Après un plantage, lancez le programme depuis un terminal et citez ce qu'il y "
     "écrit.",
     "Citeer bij een onbewaakte uitvoering de hele opdrachtregel, de afsluitcode en de regels op de standaardfout. "
     "Start het programma na een crash vanuit een terminal en citeer wat het daar schrijft."},
}};

// The order of languages is the same as in the blocks above. The extern declaration in the
// included header gives this constant external linkage; without it a const at namespace scope
// would stay private to this source.
const TGuideText kGuideDocumentationLink{"Open the documentation", "Dokumentation öffnen",
                                         "Ouvrir la documentation", "Documentatie openen"};
