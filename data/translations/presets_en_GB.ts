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
</context>
</TS>
