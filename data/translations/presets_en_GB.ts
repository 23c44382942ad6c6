<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Full frame</translation>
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
        <translation>Night shot</translation>
    </message>
    <message>
        <source>astro</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>APS-C</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>Vollformat</source>
        <translation>Full frame</translation>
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
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget tavin</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br/&gt;Click a thumbnail to apply its preset to the picture. The buttons above filter by category, the search field by name and tag.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br/&gt;&lt;b&gt;Import and export&lt;/b&gt;&lt;br/&gt;Export writes the highlighted preset into a single file; imported files become user presets.</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combine presets&lt;/b&gt;&lt;br/&gt;The effects of preset B are appended to those of preset A; the result is stored as a new user preset.</translation>
    </message>
</context>
</TS>
