<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Lightframes+ Dark/Flat</source>
        <translation>Lightframes+ Dark/Flat</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Bildausrichtungs-Modus</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Welchen Ausrichtungs-Typ möchten Sie verwenden?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Störungen entfernen</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Sigma-Clipping</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Nicht lineare Anpassung</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Das Dunkelbild hat nicht die Größe des Ergebnisbildes.</source>
        <translation>Das Dunkelbild hat nicht die Größe des Ergebnisbildes.</translation>
    </message>
    <message>
        <source>Das Flatfield-Bild hat nicht die Größe des Ergebnisbildes.</source>
        <translation>Das Flatfield-Bild hat nicht die Größe des Ergebnisbildes.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Blendet jedes Bild weich in das nächste über.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Stellt ein, wie lange die Überblendung dauert.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Spielt die Folge vorwärts, dann rückwärts.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Spielt die Folge vorwärts.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Spielt die Folge rückwärts.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Startet oder hält die Wiedergabe an.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Stellt ein, wie schnell die Bilder aufeinander folgen.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Setzt die Einstellungen des Players zurück.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Schließt den Sequence Player.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Stellt die Vergrößerung der Schablonenansicht ein.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Markiert, wo die Schablonen variieren.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stellt ein, wie stark die Schablone von Strich zu Strich variiert.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Schaltet die gewählte Schablone ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt, woher jede Schablone ihre Pixel nimmt.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Berechnet alle Schablonen neu.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Entfernt alle Schablonen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Ein Klick ins Bild setzt eine neue Schablone.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Stellt die Größe der nächsten Schablone ein.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Stellt die Größe der gewählten Schablone ein.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Sucht die beste Quelle für die gewählte Schablone.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Entfernt die gewählte Schablone.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Übernimmt die Schablonen und schließt das Fenster.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Die gewählte Voreinstellung konnte nicht gelesen werden.</source>
        <translation>Die gewählte Voreinstellung konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätze Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Wählt den Ordner, aus dem die Stapelverarbeitung ihre Bilder liest.</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Zuordnungsverfahren wählen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Liest auch die Bilder aller Unterordner.</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Wählt den Ordner, in den die Ergebnisse geschrieben werden.</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Speicherformat wählen</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Verschiebt die Quelldateien jeder Reihe in einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Der Name jedes Ergebnisses, gebildet aus den Platzhaltern der Maske.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>Stellt die letzte Namensmaske wieder her.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Setzt die Standard-Namensmaske.</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Löscht die Quelldateien, sobald ihr Ergebnis gespeichert ist.</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Schreibt die Ergebnisse in einen neuen Unterordner des Ausgabeordners.</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Liest nur Dateien des gewählten Typs.</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Liest nur Dateien, deren Name diesen Text enthält.</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>Leert den Textfilter.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR-Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Behandelt die Bilder als 360-Grad-Panoramen, linker und rechter Rand schließen aneinander an.</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>Ermittelt die Stärke der Entrauschung für jedes Bild selbst.</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>Automatische Entrauschungsstärke</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Post-Processing-Voreinstellung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiert jedes Ergebnis vor dem Speichern automatisch.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Stapelverarbeitung Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser beenden</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Legt fest, wie stark jede Belichtung in die Verrechnung eingeht.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Nimmt die Belichtung in die Verrechnung auf oder lässt sie weg.</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Ein Bild der Reihe; ein Klick zeigt es an.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Zeigt, wo diese Belichtung in die Verrechnung eingeht.</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Kennzeichnet eine aus einem anderen Bild berechnete Belichtung.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Stellt ein, wie stark diese Belichtung in die Verrechnung eingeht.</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Stellt den Lichtwert (EV) dieses Bildes ein.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>Dateiformat wird nicht unterstützt:</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Tavinor Einzelbild laden...</source>
        <translation>Tavinor Einzelbild laden...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Bildsequenz stapeln...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>History anzeigen...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Orbavine'-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Orbavine'-Produktfamilie.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Belichtungsreihe erzeugen...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung tavin...</source>
        <translation>RAW-Entwicklung...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Tavinor Homepage</source>
        <translation>Tavinor Homepage</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Über Tavinor...</source>
        <translation>Über Tavinor...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastaturkürzel...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Unterstützte RAW-Formate...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Oberfläche ein/ausblenden</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Farbschema 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Farbschema 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Farbschema 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Farbschema 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Farbschema 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Farbschema 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Farbschema 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden.</source>
        <translation>Das Addon konnte nicht vollständig importiert werden.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>Der temporäre Ordner konnte nicht angelegt werden.</source>
        <translation>Der temporäre Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Störungen entfernen</translation>
    </message>
    <message>
        <source>Die Zeilen %1 bis %2 konnten aus keinem Bild gelesen werden.</source>
        <translation>Die Zeilen %1 bis %2 konnten aus keinem Bild gelesen werden.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Der Ordner, den die Projektdialoge zuerst öffnen.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Der Ordner, den die Dialoge für Belichtungsreihen zuerst öffnen.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Der Ordner, den die Dialoge für Einzelbilder zuerst öffnen.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Der Ordner, in den Ergebnisse zuerst gespeichert werden.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Der Ordner, aus dem Voreinstellungen gelesen und in den sie gespeichert werden.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Das Gamma für Fließkomma-Bildformate.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet das HDR-Gamma auch in der Bildanzeige an.</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips aktivieren</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ToolTips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach einer halben Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach einer Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Legt fest, wann das Fortschrittsfenster erscheint.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Stellt ein, wie stark Projekte beim Speichern komprimiert werden.</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Behält die Undo-Schritte im gespeicherten Projekt.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Die größte Zahl gehaltener Undo-Schritte.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Der Speicherplatz in GB, den Undo-Schritte immer frei lassen.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Vorschau zeigt jedes Pixel des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Die Vorschau wird verkleinert berechnet.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Die Größe der Vorschau in Megapixeln.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Das Dateiformat exportierter Bilder.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Speichert exportierte Bilder neben ihrer Quelle.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Prefix eingeben</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Suffix eingeben</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Das Programm, das Ergebnisbilder extern öffnet.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Höhere Qualität dauert länger.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Stellt die Form des Glättungsfensters ein.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Zeigt die Wirkung der Qualitätseinstellungen.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Höhere Raten dauern länger und geben feinere Ergebnisse.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Die Interpolation der Glättung.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Macht die automatische Optimierung dunkler oder heller.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Zeigt die Wirkung der Belichtungskurve.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Wie oft das Tonemapping wiederholt wird.</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Wählt vorgegebene Gewichte für Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Das Gewicht von Rot in der Luminanz.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Das Gewicht von Grün in der Luminanz.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Das Gewicht von Blau in der Luminanz.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Das Farbbild der Luminanz-Vorschau.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Das Bild als Luminanz mit diesen Gewichten.</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Höhere Qualität gibt größere Dateien.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Speichert JPEG-Dateien mit optimierter Kodierung.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Speichert JPEG-Dateien, die schrittweise laden.</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Die Kompression gespeicherter TIFF-Dateien.</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Die Kompression gespeicherter PNG-Dateien.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Speichert PNG-Dateien, die schrittweise laden.</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Verrechnen zuerst angezeigt wird.</translation>
    </message>
    <message>
        <source>Entrauschungsverhalten</source>
        <translation>Entrauschungsverhalten</translation>
    </message>
    <message>
        <source>Automatische Entrauschungsoptimierung aktiv</source>
        <translation>Automatische Entrauschungsoptimierung aktiv</translation>
    </message>
    <message>
        <source>tooltip Automatische Entrauschungsoptimierung aktivieren</source>
        <translation>Ermittelt für jedes neue Bild die beste Entrauschung.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Körnungs-Engine auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Setzt die Körnungseinstellungen für jedes neue Bild zurück.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Zeigt jede Sicherheitsabfrage wieder, auch abgeschaltete.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Zeigt jeden Informationsdialog wieder, auch abgeschaltete.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Setzt einen Undo-Punkt vor der RAW-Entwicklung.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Setzt einen Undo-Punkt vor dem HDR-Painter.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Setzt einen Undo-Punkt vor der Sensorfehlerkorrektur.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Setzt einen Undo-Punkt vor dem selektiven Zeichnen.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt das Vorbereitungsfenster beim Import von Bildern.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Beim Speichern das Beschnittfenster anzeigen</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Öffnet vor dem Speichern eines Bildes das Beschnittfenster.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Öffnet den Bilddatenbrowser im zuletzt genutzten Ordner.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Bezieht Unterordner im Bilddatenbrowser und in der Stapelverarbeitung ein.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild mit einer Farbe.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Entfernt die Farbtonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Tönt das Bild mit der Farbe dieses Knopfes.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Stellt den Farbton der Tonung ein.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Stellt die Sättigung der Tonung ein.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Stellt ein, wie stark die Tonung das Bild deckt.</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Stellt ein, wie die Körnung der Helligkeit des Bildes folgt.</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Markiert die Bereiche, an denen das Rauschen gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Wählt die Entrauschung, die am besten zum Bild passt.</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Wählt die beste Entrauschung mit zusätzlicher Schärfung.</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Behält die eigenen Entrauschungseinstellungen.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Entrauscht für glatte Flächen.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Entrauscht für einen gleichmäßigen Eindruck.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Entrauscht behutsam und behält etwas Korn.</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Stellt ein, wie viel Farbrauschen des Quellbildes erhalten bleibt.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Misst das Rauschen über alle Farben.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Misst das Rauschen an Flächen in Weiß.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Misst das Rauschen an Flächen in Rot.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Misst das Rauschen an Flächen in Orange.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Misst das Rauschen an Flächen in Gelb.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Misst das Rauschen an Flächen in Grün.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Misst das Rauschen an Flächen in Cyan.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Misst das Rauschen an Flächen in Blau.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Misst das Rauschen an Flächen in Violett.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Gewichtet die Farben, wie das Auge sie sieht.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Zeigt das Bild in Farbe.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Zeigt die Luminanz des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Zeigt das Rauschen als Farbkarte.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Zeigt den Rotkanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Zeigt den Grünkanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Zeigt den Blaukanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Zeigt, was die Entrauschung entfernt.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Stellt den Kontrast der Differenzansicht ein.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 1</source>
        <translation>Wählt den ersten Messbereich.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 2-8</source>
        <translation>Wählt einen weiteren Messbereich.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowArea Button</source>
        <translation>Zeigt den gewählten Messbereich im Bild.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseArea Slider</source>
        <translation>Stellt die Größe der Messbereiche ein.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Entfernt den Filmtyp.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Öffnet den Browser der Filmtypen.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Gibt dem Bild den Charakter eines analogen Films.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Wählt den vorigen Filmtyp.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Wählt den nächsten Filmtyp.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stellt ein, wie stark der Filmcharakter wirkt.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Stellt die Stärke der Filmkörnung ein.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Entfernt den Farbfilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Weiß.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Rot.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Orange.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Gelb.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Grün.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Cyan.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Blau.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Wandelt in Schwarzweiß wie durch einen Filter in Violett.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Wählt die Farbe, die im Schwarzweißbild am hellsten wird.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stellt ein, wie stark die gewählte Farbe aufhellt.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wählt die Lichtwirkung des Tonemappings.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tonemapping für Bilder bei Tageslicht.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tonemapping für Bilder in der Dämmerung.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tonemapping für Nachtaufnahmen.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt feine Details vor dem Einebnen durch das Tonemapping.</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Lässt die Strukturen, wie sie sind.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Strukturen von Wiesen, Himmel und Wolken.</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Strukturen von Holz, Stein und Beton.</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strukturen von Sand, Wasser und Gischt.</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Strukturen von Blüten und Blättern.</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Strukturen von grünem Laub und Herbstlaub.</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Strukturen von Sand und Steinen.</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Strukturen von Schnee, Fels und Wolken.</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Behandelt das Bild nach seiner Schärfe.</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Behandelt Lichter, Mitteltöne und Schatten getrennt.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Behandelt das Bild nach der Stärke seiner Farben.</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>gringe Farbe</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Hebt die Strukturen des Bildes hervor oder mildert sie.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Markiert die im Bild gefundenen Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Setzt alle Strukturregler auf null.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Setzt alle Strukturregler auf voll.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Stellt die Stärke der Struktur ein.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Stellt ein, wie stark die Struktur geglättet wird.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Die erste zu kombinierende Voreinstellung.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der ersten Voreinstellung.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Die zweite zu kombinierende Voreinstellung.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der zweiten Voreinstellung.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der kombinierten Voreinstellung.</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HandOff</name>
    <message>
        <source>Die Datei ist zu groß.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>ImportPath ist nicht der Ordner der Übergabedatei.</source>
        <translation>ImportPath ist nicht der Ordner der Übergabedatei.</translation>
    </message>
    <message>
        <source>Ungültiger Bildname: %1</source>
        <translation>Ungültiger Bildname: %1</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat: %1</source>
        <translation>Unbekanntes Bildformat: %1</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht gefunden: %1</source>
        <translation>Das Bild wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>ExportPath ist nicht der Ordner der Übergabedatei.</source>
        <translation>ExportPath ist nicht der Ordner der Übergabedatei.</translation>
    </message>
    <message>
        <source>ExportImage fehlt.</source>
        <translation>ExportImage fehlt.</translation>
    </message>
    <message>
        <source>Ungültige Ergebnisdatei: %1</source>
        <translation>Ungültige Ergebnisdatei: %1</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>10:16</source>
        <translation>10:16</translation>
    </message>
    <message>
        <source>10:17</source>
        <translation>10:17</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>16:25</source>
        <translation>16:25</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>17:10</source>
        <translation>17:10</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>25:16</source>
        <translation>25:16</translation>
    </message>
    <message>
        <source>2:1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>2:3</source>
        <translation>2:3</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>3:4</source>
        <translation>3:4</translation>
    </message>
    <message>
        <source>3:5</source>
        <translation>3:5</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>4:5</source>
        <translation>4:5</translation>
    </message>
    <message>
        <source>5:3</source>
        <translation>5:3</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>9:16</source>
        <translation>9:16</translation>
    </message>
</context>
<context>
    <name>FilmTypes</name>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Sommerwiese</source>
        <translation>Sommerwiese</translation>
    </message>
    <message>
        <source>Küstenlicht</source>
        <translation>Küstenlicht</translation>
    </message>
    <message>
        <source>Warmer Abend</source>
        <translation>Warmer Abend</translation>
    </message>
    <message>
        <source>Kräftige Dias</source>
        <translation>Kräftige Dias</translation>
    </message>
    <message>
        <source>Blasse Erinnerung</source>
        <translation>Blasse Erinnerung</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Sofortbild</translation>
    </message>
    <message>
        <source>Grau klassisch</source>
        <translation>Grau klassisch</translation>
    </message>
    <message>
        <source>Grau hart</source>
        <translation>Grau hart</translation>
    </message>
    <message>
        <source>Grau weich</source>
        <translation>Grau weich</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Blaudruck</source>
        <translation>Blaudruck</translation>
    </message>
    <message>
        <source>Kaltes Licht</source>
        <translation>Kaltes Licht</translation>
    </message>
</context>
</TS>
