#include "ui/stackeditor/blendmodes.h"

#include <QtGlobal>

namespace BlendModes {

#define BLEND(id, key) {id, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", key)}

const SEntry kEntries[kCount] = {
    BLEND(0, "Blendmode Normal"),
    BLEND(1, "Blendmode Aufhellen"),
    BLEND(2, "Blendmode Abdunkeln"),
    BLEND(4, "Blendmode Durchschnitt"),
    BLEND(3, "Blendmode Multiplizieren"),
    BLEND(5, "Blendmode Länge"),
    BLEND(6, "Blendmode Doppelte Stärke"),
    BLEND(26, "Blendmode Kubisch"),
    BLEND(27, "Blendmode Euklidisch"),
    BLEND(30, "Blendmode Überblenden"),
    BLEND(7, "Blendmode Differenz"),
    BLEND(8, "Blendmode Negation"),
    BLEND(10, "Blendmode Ausschluss"),
    BLEND(31, "Blendmode Invers Addieren"),
    BLEND(9, "Blendmode Negativ Multiplizieren"),
    BLEND(12, "Blendmode Weiches Licht"),
    BLEND(13, "Blendmode Hartes Licht"),
    BLEND(18, "Blendmode Lineares Licht"),
    BLEND(19, "Blendmode Strahlendes Licht"),
    BLEND(20, "Blendmode Lichtpunkt"),
    BLEND(14, "Blendmode Farbig abwedeln"),
    BLEND(15, "Blendmode Farbig nachbelichten"),
    BLEND(16, "Blendmode Linear abwedeln"),
    BLEND(17, "Blendmode Linear nachbelichten"),
    BLEND(22, "Blendmode Reflektieren"),
    BLEND(23, "Blendmode Leuchten"),
    BLEND(28, "Blendmode Farbe expandieren"),
    BLEND(29, "Blendmode Farbe komprimieren"),
    BLEND(21, "Blendmode Harte Mischung"),
    BLEND(11, "Blendmode Quadratische Division"),
    BLEND(24, "Blendmode Phoenix"),
    BLEND(25, "Blendmode Division"),
    BLEND(32, "Blendmode Schatten dominieren"),
    BLEND(33, "Blendmode Mitteltöne dominieren"),
    BLEND(34, "Blendmode Lichter dominieren"),
    BLEND(35, "Blendmode Graustufen dominieren"),
    BLEND(36, "Blendmode Farben dominieren"),
    BLEND(37, "Blendmode Rotkanal"),
    BLEND(38, "Blendmode Grünkanal"),
    BLEND(39, "Blendmode Blaukanal"),
    BLEND(40, "Blendmode kein Rotkanal"),
    BLEND(41, "Blendmode kein Grünkanal"),
    BLEND(42, "Blendmode kein Blaukanal"),
};

#undef BLEND

} // namespace BlendModes
