<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: processed image on the left, original on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: original on the left, processed image on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: processed image on the left, the same part of the original on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original on the left, the same part of the processed image on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Bilinear interpolation instead of nearest neighbour.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview with the visible part; click or drag to jump there.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifier: shows the area around the pointer three times larger.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier centred on the pointer.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the pointer.</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_TAVIN</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_TAVIN</source>
        <translation>Tavinor result</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Accept the processed image and close the window.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Discard the processed image and close the window.</translation>
    </message>
</context>
</TS>
