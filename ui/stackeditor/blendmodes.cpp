#include "ui/stackeditor/blendmodes.h"

#include <QtGlobal>

namespace BlendModes {

#define BLEND(id, key) {id, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", key)}

const SEntry kEntries[kCount] = {
    BLEND(0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")),
    BLEND(1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")),
    BLEND(2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")),
    BLEND(4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")),
    BLEND(3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")),
    BLEND(5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")),
    BLEND(6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")),
    BLEND(26, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")),
    BLEND(27, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")),
    BLEND(30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")),
    BLEND(7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")),
    BLEND(8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")),
    BLEND(10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")),
    BLEND(31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")),
    BLEND(9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")),
    BLEND(12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")),
    BLEND(13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")),
    BLEND(18, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")),
    BLEND(19, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")),
    BLEND(20, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")),
    BLEND(14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")),
    BLEND(15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")),
    BLEND(16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")),
    BLEND(17, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")),
    BLEND(22, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")),
    BLEND(23, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")),
    BLEND(28, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")),
    BLEND(29, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")),
    BLEND(21, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")),
    BLEND(11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")),
    BLEND(24, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")),
    BLEND(25, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")),
    BLEND(32, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren")),
    BLEND(33, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")),
    BLEND(34, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren")),
    BLEND(35, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren")),
    BLEND(36, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren")),
    BLEND(37, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal")),
    BLEND(38, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal")),
    BLEND(39, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal")),
    BLEND(40, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal")),
    BLEND(41, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal")),
    BLEND(42, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal")),
};

#undef BLEND

} // namespace BlendModes
