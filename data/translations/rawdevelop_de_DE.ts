<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung tavin</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavin Topic</source>
        <translation>&lt;b&gt;RAW-Entwicklung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavin</source>
        <translation>&lt;p&gt;Diese Optionen gelten, wenn Kamera-RAW-Dateien und Belichtungsreihen geladen werden: Farbraum, Weißabgleich und die Ausrichtung der Bilder einer Reihe. Bestätigen Sie sie mit der Pfeiltaste; die Bilder werden dann damit geladen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Die &lt;b&gt;automatische Drehung&lt;/b&gt; stellt jedes Bild so auf, wie die Kamera es in den EXIF-Daten des Bildes vermerkt hat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Die Art der Szene, die die Bilder zeigen.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe und Keller</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Pflanzen und Blumen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Ändert die Größe der geladenen Bilder.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Größe der geladenen Bilder als Anteil ihrer Pixelzahl: 100 % behält die Größe, 25 % halbiert beide Seiten.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Der Filter, mit dem die Bilder skaliert werden.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>Box (B-Spline 1. Ordnung)</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bikubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Catmull-Rom-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos (Sinc)</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt die geladenen Bilder in den gewählten Farbraum um. Ausgeschaltet behalten sie den Farbraum, in dem sie gespeichert sind.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Farbraum der geladenen Bilder. sRGB lässt sie unverändert.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Korrigiert die Farben für das Licht, in dem die Bilder aufgenommen wurden.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquellen mit ihrer Farbtemperatur. Wählen Sie das Licht, in dem die Bilder aufgenommen wurden.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur des Lichts in Kelvin. Geben Sie einen Wert ein oder klicken Sie in den Farbstreifen.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Optionen für das Entwickeln von Kamera-RAW-Dateien.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatische Optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert das entwickelte RAW-Bild automatisch.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Stellt jedes Bild so auf, wie die Kamera es vermerkt hat (EXIF-Ausrichtung).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauscht die Bilder schon beim Laden.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelle Entrauschung zusammen mit den übrigen Vorbereitungsschritten.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Ein eigener, gründlicherer Entrauschungsdurchgang.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Die gründlichste Entrauschung; dauert am längsten.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke der Entrauschung: scharf erhält mehr Details, weich entfernt mehr Rauschen.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Erhöht die Stärke bei dunkleren Bildern, die mehr Rauschen enthalten.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt einzelne helle Pixel, die ein warmer Sensor hinterlässt.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtung der Reihe nach dem Laden.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Gleicht die Belichtungsstufen zwischen den Bildern der Reihe an.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Korrigiert Farbstiche in dunklen Bereichen.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details in hellen Bereichen hervor.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Arbeitet mit den originalen Sensordaten der Kamera, wo die Datei sie enthält.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder einer Reihe aneinander aus, um Kamerabewegungen zwischen den Aufnahmen auszugleichen.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung, für Reihen vom Stativ.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausgewogene Ausrichtung für die meisten Reihen aus der Hand.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Gründlichere Ausrichtung für stark verschobene Bilder; dauert länger.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Die genaueste Ausrichtung; dauert am längsten.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die Ränder ab, die beim Ausrichten leer bleiben.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Wie Pixel interpoliert werden, wenn die Bilder verschoben werden. Weichere Kurven verringern Ausrichtungsartefakte.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratisch</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-Kurve, quadratisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-Kurve, kubisch</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Korrigiert seitliche und senkrechte Verschiebungen zwischen den Bildern.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Korrigiert eine Drehung der Kamera zwischen den Aufnahmen.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Korrigiert kleine Maßstabsänderungen zwischen den Aufnahmen.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Korrigiert örtliche Bewegung, Scherung und Drehung in Teilen des Bildes.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Richtet auch die feinsten Strukturen aus; dauert länger.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Suche nach der besten Ausrichtung.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung nach einer Übereinstimmung sucht, in Pixeln.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die beste Ausrichtung mit einem genetischen Algorithmus: findet große Verschiebungen, dauert länger.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder: Dinge, die sich zwischen den Aufnahmen einer Reihe bewegt haben.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Erkennung verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Sucht bewegte Dinge Bereich für Bereich, abgestimmt auf die gewählte Art des Motivs.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Die Art des bewegten Motivs.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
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
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Wie stark die Geisterbildkorrektur eingeblendet wird.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbilderkennung: weich findet große Bewegungen, scharf kleine.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>360°-Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Behandelt die Bilder als 360-Grad-Panorama, dessen linker und rechter Rand aneinanderstoßen.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Setzt alle Optionen auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Laden von Bildern.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Übernimmt die Optionen und schließt das Fenster.</translation>
    </message>
</context>
</TS>
