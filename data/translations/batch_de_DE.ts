<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Bild deaktivieren</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavin</source>
        <translation>Eine im Quellordner gefundene Reihe. Nehmen Sie das Häkchen weg, um sie bei der Stapelverarbeitung auszulassen; das Kontextmenü verschiebt, entfernt oder deaktiviert einzelne Bilder.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavin Browser</source>
        <translation>Eine im Ordner gefundene Reihe. Ein Doppelklick öffnet sie als Projekt; das Kontextmenü verschiebt, entfernt oder deaktiviert einzelne Bilder.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Datei konnte nicht gespeichert werden: </source>
        <translation>Datei konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname: </source>
        <translation>Ungültiger Dateiname: </translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>%1-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama mode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Die Dateisortierung ist eingeschaltet: Die Stapelverarbeitung kopiert die Bilder nach der Namensmaske in den Zielordner, statt sie zu berechnen.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Bilder anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Entrausch-Automatik</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext tavin</source>
        <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;p&gt;Wählen Sie einen Quellordner: Seine Bilder werden zu Reihen gruppiert und als Vorschau gezeigt. Wählen Sie Zielordner, Zielformat und die Verarbeitung (Entrausch-Automatik, eine Voreinstellung, automatische Bildoptimierung) und starten Sie. Jede angehakte Reihe wird berechnet und gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext tavin</source>
        <translation>&lt;b&gt;Bilddaten-Browser&lt;/b&gt;&lt;p&gt;Wählen Sie einen Ordner: Seine Bilder werden zu Reihen gruppiert und als Vorschau gezeigt. Ein Doppelklick auf eine Reihe öffnet sie als Projekt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Order wird nach Bildmaterial durchsucht...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Noise:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Previews der gefundenen Bilder werden erzeugt...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>ausgewogen</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
</context>
</TS>
