<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Werte auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Wendet die Werte auf alle Bilder des Dokuments an und schließt das Fenster.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne das Dokument zu ändern.</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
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
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Unbearbeitet</source>
        <translation>Unbearbeitet</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das entzerrte Bild so ein, dass keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama: linker und rechter Rand gehen ineinander über.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Blendet ein Raster über der großen Vorschau ein, zum Ausrichten der Verzeichnung.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Klicken Sie danach in der großen Vorschau auf eine Stelle, die neutral grau oder weiß sein soll.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Setzt die Weißabgleich-Farbe auf den Wert des Profils zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Werte dieses Bereichs auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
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
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der großen Vorschau. Auch mit dem Mausrad oder einem Doppelklick in die Vorschau.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Werte auf die im Profil gespeicherten zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Gespeicherte Kameraprofile. Das Profil der Kamera des Bildes wird beim Öffnen gewählt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die aktuellen Werte im gewählten Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil der Kamera, mit der das Bild aufgenommen wurde.</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden. Die bisherige Profildatei bleibt unverändert:
%1</source>
        <translation>Das Profil konnte nicht gespeichert werden. Die bisherige Profildatei bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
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
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Zeigt alle Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Zeigt nur den Bereich „%1“.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Lichts, in dem das Bild aufgenommen wurde. Kleinere Werte machen das Bild kühler, größere wärmer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Genauigkeit der Rauschminderung. Höhere Stufen sind gründlicher und rechnen länger.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stärke der Helligkeits-Rauschminderung.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entfernt großflächige Farbflecken im Rauschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Mindert Streifen, die der Sensor in dunklen Bereichen erzeugt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet feine Strukturen, die nach dem Entrauschen bleiben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entfernt einzelne helle Fehlpixel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Schärft Kanten nach dem Entrauschen wieder nach.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Verschiebt alle Farben zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Verschiebt alle Farben zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Verschiebt alle Farben zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Helligkeit der hellen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Farbe der hellen Bereiche zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Farbe der hellen Bereiche zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Farbe der hellen Bereiche zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Helligkeit der dunklen Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Farbe der dunklen Bereiche zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Farbe der dunklen Bereiche zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Farbe der dunklen Bereiche zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Gibt flauen Bildern mehr Leuchten und Tiefe.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Hellt das Bild auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Ändert die Helligkeit und schont dabei Lichter und Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Abstand zwischen hellen und dunklen Tönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Hellt die dunklen Bereiche auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Hellt die hellen Bereiche auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Helligkeit, die zu reinem Schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Helligkeit, die zu reinem Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Kontrast mittelgroßer Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Anteil der Klarheit in den dunklen Bereichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Anteil der Klarheit in den mittleren Tönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Anteil der Klarheit in den hellen Bereichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Kontrast feinster Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Anteil der Mikrodetails in den dunklen Bereichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Anteil der Mikrodetails in den mittleren Tönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Anteil der Mikrodetails in den hellen Bereichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Vergrößert oder verkleinert den Grünkanal gegen die anderen, gegen Farbsäume.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Vergrößert oder verkleinert den Blaukanal gegen die anderen, gegen Farbsäume.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Vergrößert oder verkleinert den Rotkanal gegen die anderen, gegen Farbsäume.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Entfernt farbige Säume an harten Kanten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Verstärkt blasse Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Sättigung aller Farben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sättigung der dunklen Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sättigung der hellen Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Sättigung der roten Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Sättigung der orangen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Sättigung der gelben Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Sättigung der grünen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Sättigung der himmelblauen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Sättigung der tiefblauen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Sättigung der violetten Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Sättigung der Magenta-Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Hellt die Bildränder auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Gleicht tonnen- oder kissenförmige Verzeichnung des Objektivs aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild in Bogenminuten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Kippt das Bild nach vorn oder hinten, gegen stürzende Linien.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Schwenkt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Verzerrt das Bild trapezförmig zwischen links und rechts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Verzerrt das Bild trapezförmig zwischen oben und unten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild zur linken oder rechten Seite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Macht das Bild schmaler oder breiter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Entfernt Dunst und Nebel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Holt Zeichnung in fast weißen Bereichen zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tönt das Bild bräunlich wie alte Fotos.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Fügt Korn wie bei analogem Film hinzu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Verlaufsfilter vom oberen Rand: hellt auf oder dunkelt ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Verlaufsfilter vom unteren Rand: hellt auf oder dunkelt ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Verlaufsfilter vom linken Rand: hellt auf oder dunkelt ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Verlaufsfilter vom rechten Rand: hellt auf oder dunkelt ab.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Rot-, Grün- und Blauanteil des Weißabgleichs (0 bis 255).</translation>
    </message>
</context>
</TS>
