<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Benchmark</name>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Banding removal</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Colour cloud removal</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Hot pixel removal</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Noise reduction &amp; optimisation</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining the exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating the exposure series optimisation</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating the alignment</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating the HDR picture</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing picture</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Die Projektdatei enthält ungültige Bildgrößen.</source>
        <translation>The project file holds invalid picture sizes.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded picture file has too low a resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded picture file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The largest number of picture files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Three (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Five (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nine (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>A file could not be read</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the previews of the exposure series</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic pictures</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all pictures could be loaded.</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Korrekturbilder verrechnen</source>
        <translation>Applying correction frames</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master picture is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring master picture</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method of automatic edge matching should be used?</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>holds a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>holds too little information</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>reached no improvement</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Loading picture</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Bild ist zu groß und kann nicht geladen werden.</source>
        <translation>The picture is too large to be loaded.</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not a picture</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Really delete the selected correction?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Really delete all corrections?</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Retouch</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Closes the benchmark window.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bild einladen</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Load pictures</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stack picture sequence</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing print</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Create texture</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML export</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
</context>
</TS>
