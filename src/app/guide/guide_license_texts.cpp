#include "app/guide/guide_license_texts.h"

const TGuideText kGuideLicenseText{
    "This program comes as it is, without any warranty. The documentation that comes with it says what it does and "
    "how it is built.",
    "Dieses Programm wird so geliefert, wie es ist, ohne jede Gewährleistung. Die beiliegende Dokumentation sagt, "
    "was es tut und wie es gebaut wird.",
    "Ce programme est fourni tel quel, sans aucune garantie. La documentation qui l'accompagne dit ce qu'il fait "
    "et comment il se construit.",
    "Dit programma wordt geleverd zoals het is, zonder enige garantie. De bijgeleverde documentatie zegt wat het "
    "doet en hoe het wordt gebouwd.",
};

const TGuideText kGuideCopyrightPrefix{"Copyright © ", "Copyright © ", "Copyright © ", "Copyright © "};

// Starts with a space in each language, as the prefix ends with one, because LicensePage sets the
// years between the two and adds no space itself.
const TGuideText kGuideCopyrightHolder{" the %1 authors", " die Autoren von %1", " les auteurs de %1",
                                       " de auteurs van %1"};

const TGuideText kGuideDateLine{"Version of %1", "Stand vom %1", "Version du %1", "Versie van %1"};

const TGuideText kGuideExtraLinesHeading{"Further information", "Weitere Angaben", "Autres informations",
                                         "Verdere informatie"};
