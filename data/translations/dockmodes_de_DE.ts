<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Zeigt das unbearbeitete Bild (links) und das Ergebnis (rechts) Pixel für Pixel um den Mauszeiger. %1 hält die Stelle fest, ein Klick auf das Bild wechselt die Ansicht.</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Zeigt die Felder zum Finalisieren: Entrauschen, Körnung, Sensorfehler und lokale Anpassungen.</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Zeigt den Filterkatalog, die gewählten Filter und den Informations-Assistenten.</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Speichert das Ergebnis als Animation für Webseiten.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel, der in der Animation erscheint.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Name, der in der Animation erscheint.</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG-Qualität der Bilder der Animation.</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Berechnet die Animation und speichert sie.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget tavin VERSION_PRO</source>
        <translation>&lt;b&gt;Entrauschen und Finalisieren&lt;/b&gt;&lt;p&gt;Im Modus Finalisieren stehen Entrauschen, Körnung, Sensorfehler und lokale Anpassungen bereit; im Expertenmodus der Filterkatalog mit den gewählten Filtern. Die Lupe vergleicht Bild und Ergebnis unter dem Mauszeiger.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
