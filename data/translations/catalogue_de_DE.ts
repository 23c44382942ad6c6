<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Operatoren. Ein Doppelklick fügt den Operator der Filterliste hinzu.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Alle verfügbaren Filter. Ein Doppelklick fügt einen Filter der Liste der gewählten Filter hinzu; das Kontextmenü blendet Kategorien ein und aus.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die gewählten Filter in der Reihenfolge ihrer Anwendung. Ziehen ändert die Reihenfolge, das Häkchen schaltet einen Filter ein oder aus, ein Doppelklick entfernt ihn.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Filter aller Wichtigkeitsstufen zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Nur die wichtigsten Filter zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Nur Filter mittlerer Wichtigkeit zeigen</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Nur Spezialfilter zeigen</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filter nach Namen suchen: es bleiben nur Filter sichtbar, deren Name den Text enthält.</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Kategorien zeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Kunst</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>nur panoramafähige Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Kategorien ausblenden</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>bis hier aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
</TS>
