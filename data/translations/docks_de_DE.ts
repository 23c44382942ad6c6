<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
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
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Glättet das Rauschen der dunklen Aufnahmen vor dem Zusammenfügen.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Verschiebt die Gewichtung zu den dunkleren oder helleren Aufnahmen.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Macht die Übergänge zwischen den Aufnahmen weicher.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Gewichtet alle Aufnahmen gleich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Bevorzugt an jeder Stelle die Aufnahme mit den meisten Details.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Vorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Wählen Sie, wie die Aufnahmen zusammengefügt werden.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Zusammenführung.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget tavin</source>
        <translation>&lt;p&gt;Wählen Sie, wie die Bilder der Reihe zu einem zusammengefügt werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Schwellwertkarten</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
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
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM weich</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>nach Helligkeit</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>nach Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>nach Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget tavin</source>
        <translation>&lt;p&gt;Die Bilder der Reihe: ein- und ausschalten, gewichten und ihre Gewichtungskarten ansehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Tavinor</source>
        <translation>Über Tavinor</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>TAVIN About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright &amp;#169; die Entwickler von Tavinor. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Tavinor verwendet:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, das plattformübergreifende Anwendungsgerüst&lt;/li&gt;&lt;li&gt;FreeImage mit seinen Codecs: libjpeg, libpng, libtiff, zlib, OpenJPEG, OpenEXR, libwebp und der JPEG-XR-Bibliothek&lt;/li&gt;&lt;li&gt;LibRaw für Kamera-RAW-Dateien&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt 6: GNU Lesser General Public License Version 3.&lt;/p&gt;&lt;p&gt;FreeImage: GNU General Public License Version 2 oder 3, oder die FreeImage Public License.&lt;/p&gt;&lt;p&gt;LibRaw: GNU Lesser General Public License Version 2.1 oder die Common Development and Distribution License 1.0.&lt;/p&gt;&lt;p&gt;Die Lizenztexte liegen den Bibliotheken unter /usr/share/doc bei.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf verwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>History löschen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenz-Player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
