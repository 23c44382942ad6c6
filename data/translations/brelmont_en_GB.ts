<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME TAVIN</source>
        <translation>Tavinor</translation>
    </message>
    <message>
        <source>TAVIN VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>V2.27.02713</source>
        <translation>V2.27.02713</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Tavinor Start</source>
        <translation>&lt;h2&gt;Welcome to Tavinor&lt;/h2&gt;
&lt;p&gt;Tavinor removes noise from your photographs and helps you finish them afterwards: luminance and colour noise, banding, dark and flat frames, plus sharpening, exposure, colour and many more effects &amp;ndash; with a preview that follows every change at once.&lt;/p&gt;
&lt;p&gt;&lt;img src="images\startup.png"&gt;&lt;/p&gt;
&lt;h3&gt;Three steps to your result&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Load a picture:&lt;/b&gt; open a photograph with &amp;ldquo;Load single image...&amp;rdquo; or drop it onto this window.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Reduce the noise:&lt;/b&gt; choose filters and settings; the preview shows their effect at once.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Save the result:&lt;/b&gt; compute the picture at full size and save it as an image file.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Tavinor on the web&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HomepageURL TAVIN PRO</source>
        <translation>https://www.tavinor.example/</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURLindex_en.html</translation>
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
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Tavinor Einzelbild laden...</source>
        <translation>Load single image...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Stack image sequence...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Tavinor Projektdatei</source>
        <translation>Tavinor project file</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Reduced preview on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time computation on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining time</translation>
    </message>
</context>
</TS>
