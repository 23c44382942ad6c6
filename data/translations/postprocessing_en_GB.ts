<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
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
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Bereich reduzieren</source>
        <translation>Limit the area</translation>
    </message>
    <message>
        <source>Bereichsgröße</source>
        <translation>Area size</translation>
    </message>
    <message>
        <source>Darkframe</source>
        <translation>Dark frame</translation>
    </message>
    <message>
        <source>Darkframe entfernen?</source>
        <translation>Remove dark frame?</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Difference contrast</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Noise reduction colour reference</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Result noise:</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Colour correction</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Flatframe</source>
        <translation>Flat frame</translation>
    </message>
    <message>
        <source>Flatframe Stärke</source>
        <translation>Flat frame strength</translation>
    </message>
    <message>
        <source>Flatframe entfernen?</source>
        <translation>Remove flat frame?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>To compare the optimisation assistant&apos;s presets well, the tone and clarity optimisations should be on. Do you want to switch them on?</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>ISO of the shot</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation>Correction frames</translation>
    </message>
    <message>
        <source>Korrekturradius</source>
        <translation>Correction radius</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light mood</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch on optimisations?</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Source colour noise:</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Source noise:</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Soll das Darkframe wirklich entfernt werden?</source>
        <translation>Do you really want to remove the dark frame?</translation>
    </message>
    <message>
        <source>Soll das Flatframe wirklich entfernt werden?</source>
        <translation>Do you really want to remove the flat frame?</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the operator &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Do you want to delete all trends?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>homogen</source>
        <translation>even</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
</context>
</TS>
