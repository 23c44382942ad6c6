<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Smooths the noise of the dark exposures before they are merged.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the merge towards the darker or the brighter exposures.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Softens the transitions between the exposures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Weights every exposure equally.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Prefers the exposure with the most detail at each place.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choose how the exposures are merged.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the merge.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget tavin</source>
        <translation>&lt;p&gt;Choose how the images of the series are merged into one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>local threshold maps</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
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
        <translation>Cancel</translation>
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
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM soft</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>by luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>by congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>by luminance and congruence</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget tavin</source>
        <translation>&lt;p&gt;The images of the series: switch them on or off, weight them and view their weight maps.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Tavinor</source>
        <translation>About Tavinor</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>TAVIN About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright &amp;#169; the Tavinor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;Home page: &lt;a href="CODE_HOMEPAGEURL"&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Tavinor is built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, the cross-platform application framework&lt;/li&gt;&lt;li&gt;FreeImage, with the codecs it brings: libjpeg, libpng, libtiff, zlib, OpenJPEG, OpenEXR, libwebp and the JPEG XR library&lt;/li&gt;&lt;li&gt;LibRaw, for camera RAW files&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt 6: GNU Lesser General Public License version 3.&lt;/p&gt;&lt;p&gt;FreeImage: GNU General Public License version 2 or 3, or the FreeImage Public License.&lt;/p&gt;&lt;p&gt;LibRaw: GNU Lesser General Public License version 2.1 or the Common Development and Distribution License 1.0.&lt;/p&gt;&lt;p&gt;The licence texts are installed with the libraries under /usr/share/doc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a gradient preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
