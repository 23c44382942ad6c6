<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Maske</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der gewählten Fläche: von der Raute über die Ellipse bis zum Rechteck.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Wie hart der Rand der gewählten Fläche ausläuft.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Wie stark die gewählte Fläche wirkt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Entfernt alle Flächen dieses Filters.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Neue Fläche, in der der Filter wirkt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Neue Fläche, die den Filter ausspart.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Kehrt die gewählte Fläche um: einschließend wird ausschließend und umgekehrt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Legt eine Kopie der gewählten Fläche in die Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Entfernt die gewählte Fläche.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Kehrt alle Flächen um.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Keine Maskenvorschau.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Maskenvorschau der gewählten Fläche und der Fläche unter dem Mauszeiger. Rechtsklick: Deckkraft der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Maskenvorschau aller Flächen. Rechtsklick: Deckkraft der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Wählt die nächste Fläche.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Wählt die vorige Fläche.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Schließt den Editor; alle Änderungen bleiben erhalten.</translation>
    </message>
</context>
</TS>
