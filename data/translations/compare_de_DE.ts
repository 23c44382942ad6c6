<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vorher/Nachher-Vergleich</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie: links vorher, rechts nachher.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie: oben vorher, unten nachher.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Vertauscht die beiden Seiten.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Markiert Bildpunkte, deren Helligkeit im gewählten Bereich liegt.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Wechselt die Markierung: nahe den Grenzen, zwischen den Grenzen, außerhalb der Grenzen.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsgrenze; Doppelklick auf einen Griff setzt ihn zurück.</translation>
    </message>
</context>
</TS>
