<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>percent</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>nightshot</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>astro</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Prozentual</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>APS-C</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>Vollformat</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favouriten</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget tavin</source>
        <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br/&gt;Ein Klick auf ein Vorschaubild wendet die Voreinstellung auf das Bild an. Die Schaltflächen darüber filtern nach Kategorie, das Suchfeld nach Name und Stichwort.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br/&gt;&lt;b&gt;Import und Export&lt;/b&gt;&lt;br/&gt;Exportiert wird die markierte Voreinstellung als einzelne Datei; importierte Dateien werden zu Benutzer-Voreinstellungen.</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br/&gt;Die Effekte von Voreinstellung B werden an die von Voreinstellung A angehängt; das Ergebnis wird als neue Benutzer-Voreinstellung gespeichert.</translation>
    </message>
</context>
</TS>
