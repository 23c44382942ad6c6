<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet diese Liste in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Liste der Tastaturkürzel schließen</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastaturkürzel</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selektiver Pinsel</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Stempel-Retusche</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometriemasken</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Startseite (neues Projekt)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Bildreihe laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Bildreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Tavinor Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über Tavinor</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF-Daten anzeigen</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm anzeigen</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum ersten Bild</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum letzten Bild</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Originalgröße (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Malen: hinzufügen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Malen: hinzufügen an Kanten begrenzt</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Malen: entfernen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Malen: entfernen an Kanten begrenzt</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Malen: glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Strahlen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung schwächer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung stärker</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinsel härter</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinsel weicher</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maske ein/ausblenden</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherigen Stempel wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächsten Stempel wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stempel ein/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neuer Stempel</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Gewählten Stempel löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Stempel größer</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Stempel kleiner</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherige Form wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste Form wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Gewählte Form löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine Formen zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Gewählte Form zeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle Formen zeigen</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Nach unten verschieben</translation>
    </message>
</context>
</TS>
