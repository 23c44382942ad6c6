<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<!-- Received documents, hand-off files, drops and sending results on. -->
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>Die Übergabedatei ist ungültig.</source>
        <translation>Die Übergabedatei ist ungültig.</translation>
    </message>
    <message>
        <source>Soll das Addon &quot;%1&quot; importiert werden?</source>
        <translation>Soll das Addon &quot;%1&quot; importiert werden?</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ImportPath ist nicht der Ordner der Übergabedatei.</source>
        <translation>ImportPath ist nicht der Ordner der Übergabedatei.</translation>
    </message>
    <message>
        <source>ExportPath ist nicht der Ordner der Übergabedatei.</source>
        <translation>ExportPath ist nicht der Ordner der Übergabedatei.</translation>
    </message>
    <message>
        <source>ExportImage fehlt.</source>
        <translation>ExportImage fehlt.</translation>
    </message>
    <message>
        <source>Ungültiger Bildname: %1</source>
        <translation>Ungültiger Bildname: %1</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat: %1</source>
        <translation>Unbekanntes Bildformat: %1</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gefunden: %1</source>
        <translation>Das Bild wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Ungültige Ergebnisdatei: %1</source>
        <translation>Ungültige Ergebnisdatei: %1</translation>
    </message>
</context>
</TS>
