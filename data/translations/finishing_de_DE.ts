<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Fügt dem fertigen Bild wieder Filmkorn hinzu: natürliches und fraktales Korn, unabhängig voneinander.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Setzt das natürliche Filmkorn auf seine Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Schaltet das natürliche Filmkorn ein oder aus.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Würfelt ein neues Zufallsmuster für das Korn.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Wählt die Form der Körner.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Stärke des natürlichen Korns als ISO-Wert.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Größe der Körner.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn vor allem in den hellen Bereichen.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn vor allem in den dunklen Bereichen.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in hellen und dunklen Bereichen, kaum in den Mitteltönen.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Setzt das fraktale Filmkorn auf seine Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Schaltet das fraktale Filmkorn ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Stärke des fraktalen Korns als ISO-Wert.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Feinheit des fraktalen Korns; höhere Werte rechnen länger.</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Funktionen des Finalisierens von ihren Standardwerten abweichen.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Zum Finalisieren wechseln.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Farbfilter zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zum Finalisieren wechseln.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Fotofilm zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zum Finalisieren wechseln.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Optimierung abschalten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Zum Finalisieren wechseln.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>X Color zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Zum Finalisieren wechseln.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Farbtonung zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zum Finalisieren wechseln, wo das natürliche Korn eingestellt wird.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Natürliches Korn auf seine Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zum Finalisieren wechseln, wo das fraktale Korn eingestellt wird.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Fraktales Korn auf seine Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Beendet die Bearbeitung und gibt das Ergebnis an Lightroom zurück.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Beendet die Bearbeitung und gibt das Ergebnis an Photoshop zurück.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Beendet die Bearbeitung und gibt das Ergebnis an Photoshop Elements zurück.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Bricht ab, ohne etwas zurückzugeben, und schließt das Programm.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Lokale Anpassungen mit gemalten Masken.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Wendet die lokalen Anpassungen vor dem Fotofilm an.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen TAVIN</source>
        <translation>Öffnet das Fenster der lokalen Anpassungen.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Schaltet die lokalen Anpassungen im Ergebnis ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Entfernt Kratzer und Sensorflecken mit Stempeln.</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Korrekturfenster.</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Schaltet die Korrekturen im Ergebnis ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimiert Entrauschung, Tonwert, Klarheit, Farbdynamik und Schärfe.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Zeigt die Varianten der Optimierungstypen.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Wählt den Optimierungstyp.</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Löscht alle gemerkten Trends.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Schaltet alle Optimierungen ein.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Schaltet alle Optimierungen ab.</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimale Entrauschung ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Verschiebt die Entrauschung gegenüber dem berechneten Wert.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimaler Tonwert ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Verschiebt den Tonwert gegenüber dem berechneten Wert.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimale Klarheit ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Verschiebt die Klarheit gegenüber dem berechneten Wert.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimale Farbdynamik ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Verschiebt die Farbdynamik gegenüber dem berechneten Wert.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimale Schärfe ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Verschiebt die Schärfe gegenüber dem berechneten Wert.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseDarkDelete Button</source>
        <translation>Entfernt das Darkframe wieder aus dem Dokument.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseDarkFrame Button</source>
        <translation>Schaltet die Darkframe-Korrektur ein oder aus: Hotpixel, die das Darkframe zeigt, werden im Bild repariert. Das Darkframe wird zuvor mit dem Knopf zwischen den beiden Augen geladen.</translation>
    </message>
    <message>
        <source>Tooltip DarkShowButton</source>
        <translation>Zeigt das Darkframe an Stelle des Ergebnisses.</translation>
    </message>
    <message>
        <source>Tooltip DarkFlatFrameLoad Button</source>
        <translation>Lädt ein Korrekturbild zum Foto: ein Darkframe (mit abgedeckter Optik aufgenommen) oder ein Flatframe (eine gleichmäßig helle Fläche). Die Korrektur wird danach mit dem Knopf „Darkframe“ oder „Flatframe“ eingeschaltet.</translation>
    </message>
    <message>
        <source>Tooltip FlatShowButton</source>
        <translation>Zeigt das Flatframe an Stelle des Ergebnisses.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseFlatFrame Button</source>
        <translation>Schaltet die Flatframe-Korrektur ein oder aus: Vignettierung und Staubflecken, die das Flatframe zeigt, werden im Bild ausgeglichen. Das Flatframe wird zuvor mit dem Knopf zwischen den beiden Augen geladen.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseFlatDelete Button</source>
        <translation>Entfernt das Flatframe wieder aus dem Dokument.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIteration Slider</source>
        <translation>Wie oft die Reparatur der Hotpixel wiederholt wird.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseSigma Slider</source>
        <translation>Ab welcher Helligkeit ein Punkt des Darkframes als Hotpixel gilt.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMatrix Slider</source>
        <translation>Radius der Umgebung, aus der ein Hotpixel ersetzt wird.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseCloud Slider</source>
        <translation>Stärke der Farbwolken-Korrektur nach der Reparatur der Hotpixel.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseFlatIntensity Slider</source>
        <translation>Stärke der Flatframe-Korrektur.</translation>
    </message>
</context>
</TS>
