<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links das bearbeitete Bild, rechts das Original.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links das Original, rechts das bearbeitete Bild.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das bearbeitete Bild, rechts derselbe Ausschnitt des Originals.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts derselbe Ausschnitt des bearbeiteten Bildes.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Bilineare Interpolation statt nächster Nachbar.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht mit dem sichtbaren Ausschnitt; Klicken oder Ziehen springt dorthin.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe: zeigt die Umgebung des Mauszeigers dreifach vergrößert.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig über dem Mauszeiger.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger.</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_TAVIN</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_TAVIN</source>
        <translation>Tavinor-Ergebnis</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Das bearbeitete Bild übernehmen und das Fenster schließen.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Das bearbeitete Bild verwerfen und das Fenster schließen.</translation>
    </message>
</context>
</TS>
