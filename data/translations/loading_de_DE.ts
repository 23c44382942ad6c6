<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Banding entfernen</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Farbwolkung entfernen</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Hotpixel entfernen</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Entrauschen &amp; Optimieren</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Die Projektdatei enthält ungültige Bildgrößen.</source>
        <translation>Die Projektdatei enthält ungültige Bildgrößen.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Drei (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Fünf (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neun (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Eine Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Erzeuge Luminanz-Karte</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Korrekturbilder verrechnen</source>
        <translation>Korrekturbilder verrechnen</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Bild ist zu groß und kann nicht geladen werden.</source>
        <translation>Das Bild ist zu groß und kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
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
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Schließt das Benchmark-Fenster.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
</context>
</TS>
