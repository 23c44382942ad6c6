<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<!-- Received documents, hand-off files, drops and sending results on. -->
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Nothing can be loaded while the batch processing runs.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new image data can be loaded during a calculation.</translation>
    </message>
    <message>
        <source>Die Übergabedatei ist ungültig.</source>
        <translation>The hand-off file is invalid.</translation>
    </message>
    <message>
        <source>Soll das Addon &quot;%1&quot; importiert werden?</source>
        <translation>Import the add-on &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>ImportPath ist nicht der Ordner der Übergabedatei.</source>
        <translation>ImportPath is not the folder of the hand-off file.</translation>
    </message>
    <message>
        <source>ExportPath ist nicht der Ordner der Übergabedatei.</source>
        <translation>ExportPath is not the folder of the hand-off file.</translation>
    </message>
    <message>
        <source>ExportImage fehlt.</source>
        <translation>ExportImage is missing.</translation>
    </message>
    <message>
        <source>Ungültiger Bildname: %1</source>
        <translation>Invalid image name: %1</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat: %1</source>
        <translation>Unknown image format: %1</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gefunden: %1</source>
        <translation>Image not found: %1</translation>
    </message>
    <message>
        <source>Ungültige Ergebnisdatei: %1</source>
        <translation>Invalid result file: %1</translation>
    </message>
</context>
</TS>
