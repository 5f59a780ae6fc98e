/*
 * Supplies the sentences that the options window shows beside its controls or in a message. Each
 * text function hands the language id and four wordings to SelectLanguageText and returns the
 * chosen one as a string of the caller's own. No language is remembered here, so a caller must ask
 * again after a change, as the layout pass and the button actions of the integration page do.
 */
#include "app/settings/options_window_texts.h"

#include "app/settings/language_variant.h"

// "Note" and "Text" become "<b>Note</b><br>Text". Both parts are joined without escaping, so they
// have to be valid markup already.
std::string InfoCaption(const std::string& first, const std::string& text) {
  return "<b>" + first + "</b>" + std::string(kInfoSeparator) + text;
}

// The wordings are told apart by position alone: English, German, French, Dutch. Two of them
// swapped would still compile and show the wrong language.
std::string EncodingsInfoText(int32_t language_id) {
  return std::string(SelectLanguageText(
      language_id, "New conversions start with this encoding; each one can still choose its own.",
      "Neue Umwandlungen beginnen mit dieser Kodierung; jede kann weiterhin ihre eigene wählen.",
      "Les nouvelles conversions commencent avec cet encodage ; chacune peut toujours choisir le sien.",
      "Nieuwe conversies beginnen met deze codering; elke conversie kan nog steeds een eigen kiezen."));
}

std::string LanguagesInfoText(int32_t language_id) {
  return std::string(SelectLanguageText(
      language_id, "The language changes at once; remember it to start in it next time.",
      "Die Sprache wechselt sofort; speichern Sie sie, um beim nächsten Start in ihr zu beginnen.",
      "La langue change immédiatement ; mémorisez-la pour démarrer avec elle la prochaine fois.",
      "De taal wisselt meteen; onthoud haar om de volgende keer in deze taal te starten."));
}

// The French and Dutch sentences are adjacent literals that the compiler joins. The space before
// the break keeps the words apart, as in "dans " and "son", and a comma there would turn the rest
// into another argument.
std::string SettingsInfoText(int32_t language_id) {
  return std::string(SelectLanguageText(
      language_id, "Profiles are settings files beside the default file; a portable copy keeps them in its own folder.",
      "Profile sind Einstellungsdateien neben der Standarddatei; eine portable Kopie hält sie im eigenen Ordner.",
      "Les profils sont des fichiers de réglages à côté du fichier par défaut ; une copie portable les garde dans "
      "son propre dossier.",
      "Profielen zijn instellingenbestanden naast het standaardbestand; een draagbare kopie bewaart ze in haar eigen "
      "map."));
}

// LayOutIntegrationPage places this under a bold first line from the language table.
std::string IntegrationInfoText(int32_t language_id) {
  return std::string(SelectLanguageText(
      language_id, "The entries are written to your own desktop folders; no administrator rights are needed.",
      "Die Einträge werden in Ihre eigenen Desktop-Ordner geschrieben; Administratorrechte sind nicht nötig.",
      "Les entrées sont écrites dans vos propres dossiers du bureau ; aucun droit d'administrateur n'est requis.",
      "De items worden in uw eigen bureaubladmappen geschreven; beheerdersrechten zijn niet nodig."));
}

// Shown when block C's button is clicked. It sends the user to the file types first, the
// registration that block B's button carries out.
std::string SendToText(int32_t language_id) {
  return std::string(SelectLanguageText(
      language_id,
      "Desktops have no common Send To menu. Once the file types are registered, choose the program under "
      "\"Open With\" in your file manager.",
      "Desktops haben kein gemeinsames Senden-an-Menü. Wählen Sie nach dem Registrieren der Dateitypen das "
      "Programm unter \"Öffnen mit\" in Ihrem Dateimanager.",
      "Les bureaux n'ont pas de menu Envoyer vers commun. Une fois les types de fichiers enregistrés, choisissez "
      "le programme sous « Ouvrir avec » dans votre gestionnaire de fichiers.",
      "Bureaubladen hebben geen gemeenschappelijk Kopiëren naar-menu. Kies na het registreren van de "
      "bestandstypen het programma onder \"Openen met\" in uw bestandsbeheerder."));
}

// Block D's counterpart, which also names registering the file types as the first step, so its
// wording has to stay in line with block B.
std::string DesktopShortcutText(int32_t language_id) {
  return std::string(SelectLanguageText(
      language_id,
      "Register the file types first; then drag the program from your desktop's application menu onto the desktop.",
      "Registrieren Sie zuerst die Dateitypen; ziehen Sie dann das Programm aus dem Anwendungsmenü auf den Desktop.",
      "Enregistrez d'abord les types de fichiers ; faites ensuite glisser le programme du menu des applications "
      "vers le bureau.",
      "Registreer eerst de bestandstypen; sleep daarna het programma vanuit het toepassingsmenu naar het "
      "bureaublad."));
}
