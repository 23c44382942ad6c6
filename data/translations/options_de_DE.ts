<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Setzt alle Einstellungen dieses Dialogs auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Übernimmt die geänderten Einstellungen und schließt den Dialog.</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Schließt den Dialog, ohne die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Übernimmt die geänderten Einstellungen; der Dialog bleibt offen.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Der Name, unter dem das Ergebnis gespeichert wird. Gibt es schon eine Datei dieses Namens, wird eine fortlaufende Nummer angehängt, damit nichts überschrieben wird.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Abtastdichte Stufe 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Abtastdichte Stufe 6</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Die gewählte Datei ist kein startbares Programm.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR Optionen</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm tavin</source>
        <translation>&lt;b&gt;Einstellungen&lt;/b&gt;&lt;p&gt;Die Standardordner für Projekte, Bilder, Ergebnisse und Voreinstellungen, die Anzeigesprache, die Fortschrittsanzeige und, auf der Seite Export, die externen Bildbearbeiter, an die ein Bild übergeben werden kann.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips&lt;/b&gt; erklären ein Bedienelement, wenn der Mauszeiger darauf ruht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;: wie viele Undo-Stufen aufbewahrt werden, wie viel Speicherplatz dafür frei bleiben muss und ob Projekte sie speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;Speicherformate&lt;/b&gt;&lt;p&gt;Qualität und Kompression der JPEG-, TIFF- und PNG-Dateien, die das Programm schreibt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatiken&lt;/b&gt;&lt;p&gt;Was das Programm selbständig erledigt: automatische Entrauschung, Sicherheitsabfragen und Informationsdialoge, Undo-Punkte vor den Editoren, das Fenster zur Bildvorbereitung beim Import, das Beschnittfenster beim Speichern und wie der Bilddaten-Browser startet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache wird ab dem nächsten Programmstart verwendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping Optionen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Qualitätsstufen verlangsamen jede Berechnung.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
</TS>
