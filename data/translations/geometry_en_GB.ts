<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Mask</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint display</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete every shape?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Outline of the chosen shape: from a diamond through an ellipse to a rectangle.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>How hard the edge of the chosen shape fades out.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the chosen shape acts.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Removes every shape of this filter.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>New shape in which the filter acts.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>New shape that keeps the filter out.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Turns the chosen shape round: including becomes excluding and back.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Places a copy of the chosen shape in the middle of the picture.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Removes the chosen shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Turns every shape round.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>No mask preview.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Mask preview of the chosen shape and the shape under the pointer. Right click: preview strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Mask preview of every shape. Right click: preview strength.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Chooses the next shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Chooses the previous shape.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Closes the editor; every change is kept.</translation>
    </message>
</context>
</TS>
