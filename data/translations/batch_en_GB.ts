<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut picture</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate picture</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move picture to a new series</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavin</source>
        <translation>A series found in the source folder. Untick it to leave it out of the batch run; the context menu moves, removes or deactivates single pictures.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavin Browser</source>
        <translation>A series found in the folder. A double click opens it as a project; the context menu moves, removes or deactivates single pictures.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Datei konnte nicht gespeichert werden: </source>
        <translation>File could not be saved: </translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname: </source>
        <translation>Invalid file name: </translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groups of %1 pictures</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Sorting files on disk is switched on: the batch run copies the pictures into the target folder, named by the name mask, instead of processing them.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image Browser</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the pictures or start the calculation</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Search for pictures finished</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Sort files on disk</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no picture files.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single pictures</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Automatic noise reduction</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext tavin</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;p&gt;Choose a source folder: its pictures are grouped into series and shown as previews. Choose the target folder and format and the processing (automatic noise reduction, a preset, automatic optimisation), then start. Every ticked series is calculated and saved.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext tavin</source>
        <translation>&lt;b&gt;Image browser&lt;/b&gt;&lt;p&gt;Choose a folder: its pictures are grouped into series and shown as previews. A double click on a series opens it as a project.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Searching the folder for pictures...</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>PP Voreinstellung Noise:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creating previews of the pictures found...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch Processing</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a subfolder for each series</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>all pictures</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>balanced</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic picture optimisation</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
</TS>
