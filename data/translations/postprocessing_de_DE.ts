<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>&gt; 60000</source>
        <translation>&gt; 60000</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Bereich reduzieren</source>
        <translation>Bereich reduzieren</translation>
    </message>
    <message>
        <source>Bereichsgröße</source>
        <translation>Bereichsgröße</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>Darkframe</source>
        <translation>Darkframe</translation>
    </message>
    <message>
        <source>Darkframe entfernen?</source>
        <translation>Darkframe entfernen?</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Differenz-Kontrast</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Entrauschen erfolgreich</source>
        <translation>Entrauschen erfolgreich</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Entrauschungs-Farbraum</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Ergebnisbild-Rauschen:</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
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
        <source>Farbfilter aktiv</source>
        <translation>Farbfilter aktiv</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Farbtonung aktiv</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>Filmkorn FAMILY_TAVIN</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>Flatframe</source>
        <translation>Flatframe</translation>
    </message>
    <message>
        <source>Flatframe Stärke</source>
        <translation>Flatframe Stärke</translation>
    </message>
    <message>
        <source>Flatframe entfernen?</source>
        <translation>Flatframe entfernen?</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Fotofilm aktiv</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fraktales Korn aktiv</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO-Wert der Aufnahme</translation>
    </message>
    <message>
        <source>Ihr Bild ist jetzt fertig entrauscht.&lt;br/&gt;&lt;br/&gt;Es enthält jetzt %1-mal weniger Bildrauschen.</source>
        <translation>Ihr Bild ist jetzt fertig entrauscht.&lt;br/&gt;&lt;br/&gt;Es enthält jetzt %1-mal weniger Bildrauschen.</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Informations-Assistent</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation>Korrekturbilder</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <source>Korrekturradius</source>
        <translation>Korrekturradius</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen TAVIN</source>
        <translation>Lokale Anpassungen öffnen</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natürliches Filmkorn</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natürliches Korn aktiv</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Operator entfernen</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimierungs-Assistent aktiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Quellbild-Farbrauschen:</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Quellbild-Rauschen:</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Rauschverhalten</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Soll das Darkframe wirklich entfernt werden?</source>
        <translation>Soll das Darkframe wirklich entfernt werden?</translation>
    </message>
    <message>
        <source>Soll das Flatframe wirklich entfernt werden?</source>
        <translation>Soll das Flatframe wirklich entfernt werden?</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Schaltet die Farbtonung aus.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Warme Orangetonung, ähnlich Sepia.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Kühle Blautonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Grüntonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Cyantonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Blaugrüne Tonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Violette Tonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Gelbtonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Rottonung.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 1</source>
        <translation>Entrauscht das ganze Bild.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 2-8</source>
        <translation>Entrauscht nur den Bereich, den das Symbol zeigt.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Farbbezug des menschlichen Auges (Standard).</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Nimmt den Farbbezug aus der mittleren Farbe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Blauer Farbbezug: schont blaue Bereiche wie Himmel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Cyan-Farbbezug: schont cyanfarbene Bereiche wie Wasser.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Gelber Farbbezug: schont gelbe Bereiche.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Grüner Farbbezug: schont grüne Bereiche wie Laub.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Oranger Farbbezug: schont orange Bereiche wie Haut.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Roter Farbbezug: schont rote Bereiche.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Violetter Farbbezug: schont violette Bereiche.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Neutraler Farbbezug: Rot, Grün und Blau zählen gleich.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowArea Button</source>
        <translation>Zeichnet den Umriss des gewählten Bereichs in die Vorschau.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Zeigt nur den Blaukanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Zeigt nur die Farben, um das Farbrauschen zu beurteilen.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Zeigt den Unterschied zwischen Ausgangsbild und Ergebnis: was die Entrauschung entfernt hat.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Zeigt nur den Grünkanal.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Zeigt nur die Helligkeit, um das Luminanzrauschen zu beurteilen.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Zeigt das Bild in Farbe.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Zeigt nur den Rotkanal.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Schaltet den Farbfilter aus.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: hellt den Himmel auf und dunkelt Rot- und Gelbtöne ab.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter: hellt Himmel und Wasser auf und dunkelt warme Töne ab.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: dunkelt den Himmel leicht ab und gibt Wolken mehr Kontrast.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: hellt Laub auf und dunkelt Rottöne ab.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: dunkelt blauen Himmel ab und hellt Hauttöne auf.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: dunkelt blauen Himmel stark ab und hellt Haut und Rottöne auf.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter: hellt Rot- und Blautöne auf und dunkelt Grün ab.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Neutrale Umwandlung ohne Farbfilter.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Öffnet den Browser, der Ihr Bild mit jedem Filmtyp zeigt.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Gibt dem Bild den Look eines gewählten Fotofilms.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Wendet den Filmtyp nach den übrigen Bearbeitungsschritten an.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Wendet den Filmtyp vor den übrigen Bearbeitungsschritten an.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Schaltet den Filmtyp aus.</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Wirkungsbereich</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color aktiv</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>gringe Farbe</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>homogen</source>
        <translation>homogen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>keine Sonderfunktionen aktiv</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>lokale Anpassungen</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Der Farbton der Tonung.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Wie stark die Tonung das Bild überdeckt.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Wie farbig die Tonung ist.</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Verwendet Ihre eigenen Entrauschungs-Einstellungen.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Zielt auf ein weiches Ergebnis mit möglichst wenig Rauschen.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Zielt auf ein ausgewogenes Verhältnis von Glätte und Detail.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Zielt auf ein körniges Ergebnis, das die meisten Details erhält.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseArea Slider</source>
        <translation>Größe des gewählten Bereichs.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Kontrast der Differenzanzeige.</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild mit einem Farbton und seiner Gegenfarbe, wie bei geteilt getonten Abzügen.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Wie viel Filmkorn hinzukommt.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Wie stark der Film-Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Der Farbton, den der Filter durchlässt: Diese Farbe wird heller, ihre Gegenfarbe dunkler.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Wie stark der Farbfilter wirkt.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Weicheres Licht mit tieferen Schatten, wie in der Dämmerung.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Dunkles, nächtliches Licht, das die Lichter leuchten lässt.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Helles, natürliches Tageslicht.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Stellt die Stimmung des Lichts ein: Tageslicht, Dämmerung oder Nacht.</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Zeigt die Bereiche, in denen das Rauschen gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Das im Ausgangsbild gemessene Farbrauschen.</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Misst das Rauschen des Bildes und verringert es, automatisch oder von Hand.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättet die Übergänge zwischen den Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Wie stark die Bearbeitung auf diese Struktur wirkt.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>&lt;b&gt;Altstadt&lt;/b&gt;&lt;br/&gt;Trennt Himmel, Holz und Stein sowie Beton oder Wolken.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>&lt;b&gt;Blumen&lt;/b&gt;&lt;br/&gt;Trennt Himmel, Blüten und Pflanzen.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>&lt;b&gt;Farbe&lt;/b&gt;&lt;br/&gt;Trennt kräftige, normale und schwache Farben.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Setzt alle Struktur-Regler auf 100%.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>&lt;b&gt;Helligkeit&lt;/b&gt;&lt;br/&gt;Trennt Lichter, Mitteltöne und Schatten.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>&lt;b&gt;Landschaft&lt;/b&gt;&lt;br/&gt;Trennt Pflanzen, blauen Himmel sowie Wolken oder Dunst.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>&lt;b&gt;Schneeberge&lt;/b&gt;&lt;br/&gt;Trennt Schnee oder Wolken, blauen Himmel und Pflanzen.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>&lt;b&gt;Schärfe&lt;/b&gt;&lt;br/&gt;Trennt Bereiche hoher, mittlerer und geringer Schärfe.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>&lt;b&gt;Strand&lt;/b&gt;&lt;br/&gt;Trennt Sand, Wasser oder Himmel sowie Wolken oder Gischt.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>&lt;b&gt;Wald&lt;/b&gt;&lt;br/&gt;Trennt grünes Laub, Herbstlaub und Himmel oder Wolken.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>&lt;b&gt;Wüste&lt;/b&gt;&lt;br/&gt;Trennt Sand oder Stein, Pflanzen und Himmel oder Wolken.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Setzt alle Struktur-Regler auf 0%.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Strukturerkennung.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Zeigt die erkannten Strukturen farbig in der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Erkennt die Strukturen im Bild, etwa Himmel, Pflanzen oder Stein, und lässt Sie einstellen, wie stark die Bearbeitung auf jede davon wirkt.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt feine Details vor der Lichtwirkung.</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Ermittelt automatisch die beste Entrauschung für dieses Bild.</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Ermittelt automatisch die beste Entrauschung und schärft das Bild zusätzlich.</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
</context>
</TS>
