<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>&lt;h2&gt;Willkommen bei Tavinor&lt;/h2&gt;
&lt;p&gt;Tavinor befreit Ihre Fotos von Bildrauschen und hilft Ihnen, sie anschlie&amp;szlig;end fertigzustellen: Luminanz- und Farbrauschen, Streifen, Dark- und Flatframes, dazu Sch&amp;auml;rfe, Belichtung, Farbe und viele weitere Effekte &amp;ndash; mit einer Vorschau, die jeder &amp;Auml;nderung sofort folgt.&lt;/p&gt;
&lt;p&gt;&lt;img src="images\startup.png"&gt;&lt;/p&gt;
&lt;h3&gt;In drei Schritten zum Ergebnis&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Bild laden:&lt;/b&gt; &amp;Ouml;ffnen Sie ein Foto &amp;uuml;ber &amp;bdquo;Tavinor Einzelbild laden...&amp;ldquo; oder ziehen Sie es in dieses Fenster.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rauschen reduzieren:&lt;/b&gt; W&amp;auml;hlen Sie Filter und Einstellungen; die Vorschau zeigt die Wirkung sofort.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ergebnis speichern:&lt;/b&gt; Berechnen Sie das Bild in voller Gr&amp;ouml;&amp;szlig;e und speichern Sie es als Bilddatei.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Tavinor im Internet&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HomepageURL TAVIN PRO</source>
        <translation>https://www.tavinor.example/</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURLindex_de.html</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
</context>
</TS>
