<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Before/after comparison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical divider: before on the left, after on the right.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal divider: before above, after below.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal divider from top right to bottom left.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal divider from top left to bottom right.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swaps the two sides.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marks the pixels whose brightness lies in the chosen band.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Cycles the marking: near the limits, between the limits, outside the limits.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper brightness limit; a double click on a grip resets it.</translation>
    </message>
</context>
</TS>
