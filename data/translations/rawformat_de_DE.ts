<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte Kameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Nur die Kameras eines Herstellers zeigen</translation>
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
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Öffnet diese Liste in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Liste der unterstützten Kameras schließen</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
</TS>
