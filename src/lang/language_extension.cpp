/*
 * Fills the slots of UIStrings from kFirstExtensionSlot on. Offsets 0 to 3 are put together from
 * texts of the main table, offsets 4 to 10 are literals. ExtendLanguage loads the English
 * literals, lets a language overwrite them and then builds the derived texts, so the main table
 * must already hold the wanted language when it runs.
 */
#include "lang/language_extension.h"

namespace {

constexpr const char* kExtensionJoinText = " - ";

struct TVariantSuffixes {
  const char* lineBreakNote;
  const char* encodingNote;
};

// Notes of the two option sections; ids without their own pair share a
// language-neutral one.
TVariantSuffixes VariantSuffixes(TUILanguageId id) {
  // Fewer ids have notes than have an overlay: 5, 7 and 12 get translated literals but the neutral
  // notes, which just list the line breaks and encodings.
  switch (id) {
    case 1:
      return {": Die Art des Zeilenumbruchs wird für jede Datei erkannt.",
              ": Die Kodierung wird für jede Datei erkannt, auch ohne BOM."};
    case 4:
      // The no-break space keeps the colon, which French sets off with a space, from wrapping to
      // the next line alone.
      return {"\u00A0: le type de saut de ligne est détecté pour chaque fichier.",
              "\u00A0: l'encodage est détecté pour chaque fichier, même sans BOM."};
    case 6:
      return {": het soort regeleinde wordt per bestand herkend.",
              ": de codering wordt per bestand herkend, ook zonder BOM."};
    default:
      return {": CR LF, LF, CR, NEL, LS, PS", ": ANSI, UTF-7, UTF-8, UTF-16, UTF-32"};
  }
}

void LoadExtensionOverlay(int first, TUILanguageId id) {
  switch (id) {
    case 1: LoadExtStrings1(first); break;
    case 4: LoadExtStrings4(first); break;
    case 5: LoadExtStrings5(first); break;
    case 6: LoadExtStrings6(first); break;
    case 7: LoadExtStrings7(first); break;
    case 12: LoadExtStrings12(first); break;
    default: break;  // the extension base texts stay
  }
}

}  // namespace

// Only stores the function in the hook; no text changes until ExtendLanguage is called.
void InstallLanguageExtension() { LanguageExtensionHook = ExtendLanguage; }

void ExtendLanguage(TUILanguageId id) {
  // Comes first because the loaders assign by index. The count must reach at least
  // kFirstExtensionSlot + 11, as offset 10 is the last one written.
  UIStrings.resize(UIStringCountExt);
  LoadExtStringsBase(kFirstExtensionSlot);
  // Runs after the base texts, so a slot the overlay leaves out shows English rather than the text
  // of the language used before.
  LoadExtensionOverlay(kFirstExtensionSlot, id);
  ApplyDerivedExtStrings(kFirstExtensionSlot, id);
}

// Reads slots 187, 188, 234 and 695 as they are now, so it has to run again after each language
// change. With "A" in slot 234 and "B" in slot 188, the first slot becomes "A - B".
void ApplyDerivedExtStrings(int first, TUILanguageId id) {
  const TVariantSuffixes suffixes = VariantSuffixes(id);
  UIStrings[first + 0] = UIStrings[234] + kExtensionJoinText + UIStrings[188];
  UIStrings[first + 1] = UIStrings[234] + kExtensionJoinText + UIStrings[187];
  UIStrings[first + 2] = UIStrings[695] + suffixes.lineBreakNote;
  UIStrings[first + 3] = UIStrings[695] + suffixes.encodingNote;
}

// The reference for the offsets: each language loader below fills the same 4 to 10. A new text
// needs an entry here first, then in the loaders.
void LoadExtStringsBase(int first) {
  UIStrings[first + 4] = "The file list is empty. Add files or a folder first.";
  UIStrings[first + 5] = "No option section is switched on.";
  UIStrings[first + 6] = "Switch on the line-break section, the encoding section or both.";
  UIStrings[first + 7] = "Converting encodings";
  UIStrings[first + 8] = "Converting line breaks";
  UIStrings[first + 9] = "Output folder and file names";
  UIStrings[first + 10] = "Unattended batch runs";
}

// Addresses the user formally (Fügen Sie, Schalten Sie); new texts should keep to that form.
void LoadExtStrings1(int first) {
  UIStrings[first + 4] = "Die Dateiliste ist leer. Fügen Sie zuerst Dateien oder einen Ordner hinzu.";
  UIStrings[first + 5] = "Kein Optionsbereich ist eingeschaltet.";
  UIStrings[first + 6] = "Schalten Sie den Bereich Zeilenumbrüche, den Bereich Kodierung oder beide ein.";
  UIStrings[first + 7] = "Kodierungen umwandeln";
  UIStrings[first + 8] = "Zeilenumbrüche umwandeln";
  UIStrings[first + 9] = "Ausgabeordner und Dateinamen";
  UIStrings[first + 10] = "Unbeaufsichtigte Stapelläufe";
}

void LoadExtStrings4(int first) {
  UIStrings[first + 4] = "La liste des fichiers est vide. Ajoutez d'abord des fichiers ou un dossier.";
  UIStrings[first + 5] = "Aucune section d'options n'est activée.";
  UIStrings[first + 6] = "Activez la section des sauts de ligne, celle de l'encodage, ou les deux.";
  UIStrings[first + 7] = "Convertir les encodages";
  UIStrings[first + 8] = "Convertir les sauts de ligne";
  UIStrings[first + 9] = "Dossier et noms des fichiers de sortie";
  UIStrings[first + 10] = "Traitements par lots sans surveillance";
}

// Uses the informal imperative (Aggiungi, Attiva), unlike the German and French texts.
void LoadExtStrings5(int first) {
  UIStrings[first + 4] = "L'elenco dei file è vuoto. Aggiungi prima dei file o una cartella.";
  UIStrings[first + 5] = "Nessuna sezione di opzioni è attivata.";
  UIStrings[first + 6] = "Attiva la sezione delle interruzioni di riga, quella della codifica o entrambe.";
  UIStrings[first + 7] = "Convertire le codifiche";
  UIStrings[first + 8] = "Convertire le interruzioni di riga";
  UIStrings[first + 9] = "Cartella e nomi dei file di uscita";
  UIStrings[first + 10] = "Elaborazioni in batch non presidiate";
}

void LoadExtStrings6(int first) {
  UIStrings[first + 4] = "De bestandslijst is leeg. Voeg eerst bestanden of een map toe.";
  UIStrings[first + 5] = "Er is geen optiegedeelte ingeschakeld.";
  UIStrings[first + 6] = "Schakel het gedeelte regeleinden, het gedeelte codering of beide in.";
  UIStrings[first + 7] = "Coderingen omzetten";
  UIStrings[first + 8] = "Regeleinden omzetten";
  UIStrings[first + 9] = "Uitvoermap en bestandsnamen";
  UIStrings[first + 10] = "Onbewaakte batchverwerking";
}

// The spelling is Brazilian (arquivos, seção), which new texts for this id should follow.
void LoadExtStrings7(int first) {
  UIStrings[first + 4] = "A lista de arquivos está vazia. Adicione primeiro arquivos ou uma pasta.";
  UIStrings[first + 5] = "Nenhuma seção de opções está ativada.";
  UIStrings[first + 6] = "Ative a seção de quebras de linha, a seção de codificação ou ambas.";
  UIStrings[first + 7] = "Converter codificações";
  UIStrings[first + 8] = "Converter quebras de linha";
  UIStrings[first + 9] = "Pasta e nomes dos arquivos de saída";
  UIStrings[first + 10] = "Execuções em lote sem supervisão";
}

// Uses the formal imperative (Añada, Active). Its notes at offsets 2 and 3 come from the neutral
// pair.
void LoadExtStrings12(int first) {
  UIStrings[first + 4] = "La lista de archivos está vacía. Añada primero archivos o una carpeta.";
  UIStrings[first + 5] = "No hay ninguna sección de opciones activada.";
  UIStrings[first + 6] = "Active la sección de saltos de línea, la de codificación o ambas.";
  UIStrings[first + 7] = "Convertir codificaciones";
  UIStrings[first + 8] = "Convertir saltos de línea";
  UIStrings[first + 9] = "Carpeta y nombres de los archivos de salida";
  UIStrings[first + 10] = "Procesos por lotes desatendidos";
}
