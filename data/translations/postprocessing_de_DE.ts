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
        <source>X Color aktiv</source>
        <translation>X Color aktiv</translation>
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
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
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
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>lokale Anpassungen</translation>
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
        <source>unbekannt</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
</context>
</TS>
