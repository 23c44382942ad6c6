<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Show the cameras of one manufacturer only</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Opens this list in your web browser</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Close the list of supported cameras</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all manufacturers</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filter</translation>
    </message>
</context>
</TS>
