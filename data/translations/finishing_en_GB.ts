<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Adds film grain back to the finished picture: natural and fractal grain, each on its own.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Puts the natural grain back to its defaults.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Switches the natural grain on or off.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Draws a new random pattern for the grain.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Chooses the shape of the grains.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Strength of the natural grain as an ISO value.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Size of the grains.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain over the whole picture.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain mainly in the bright areas.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain mainly in the dark areas.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in bright and dark areas, hardly in the mid-tones.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Puts the fractal grain back to its defaults.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Switches the fractal grain on or off.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Strength of the fractal grain as an ISO value.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Fineness of the fractal grain; higher values take longer.</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Shows which finishing functions differ from their defaults.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Switch to finishing.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Reset the colour filter.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Switch to finishing.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Reset the film type.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Switch to finishing.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switch the optimisation off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Switch to finishing.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Reset X Color.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Switch to finishing.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Reset the colour toning.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Switch to finishing, where the natural grain is set.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Put the natural grain back to its defaults.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Switch to finishing, where the fractal grain is set.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Put the fractal grain back to its defaults.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finishes the work and hands the result back to Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finishes the work and hands the result back to Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finishes the work and hands the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancels without handing anything back and closes the program.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Local adjustments through painted masks.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Applies the local adjustments before the film type.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen TAVIN</source>
        <translation>Opens the local adjustments window.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Switches the local adjustments in the result on or off.</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Removes scratches and sensor dust with clone stencils.</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the correction window.</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Switches the corrections in the result on or off.</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimises noise reduction, tone, clarity, colour dynamics and sharpness.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Shows the variants of the optimisation types.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Chooses the optimisation type.</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Deletes all remembered trends.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switches every optimisation on.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switches every optimisation off.</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimisation.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimal noise reduction on or off.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Moves the noise reduction away from the computed value.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimal tone on or off.</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Moves the tone away from the computed value.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimal clarity on or off.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Moves the clarity away from the computed value.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimal colour dynamics on or off.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Moves the colour dynamics away from the computed value.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimal sharpness on or off.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Moves the sharpness away from the computed value.</translation>
    </message>
    <message>
        <source>Filmkorn FAMILY_TAVIN</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural grain</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Tonal range</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Colour filter active</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film type active</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimisation assistant active</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color active</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Colour toning active</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain active</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain active</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions active</translation>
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
        <source>lokale Anpassungen</source>
        <translation>local adjustments</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen TAVIN</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Switch all on</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tone</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal dynamics</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Entrauschen erfolgreich</source>
        <translation>Noise reduction done</translation>
    </message>
    <message>
        <source>Ihr Bild ist jetzt fertig entrauscht.&lt;br/&gt;&lt;br/&gt;Es enthält jetzt %1-mal weniger Bildrauschen.</source>
        <translation>Your picture is now free of noise.&lt;br/&gt;&lt;br/&gt;It now holds %1 times less noise.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseDarkDelete Button</source>
        <translation>Removes the dark frame from the document again.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseDarkFrame Button</source>
        <translation>Switches the dark-frame correction on or off: the hot pixels that the dark frame shows are repaired in the picture. Load the dark frame first with the button between the two eyes.</translation>
    </message>
    <message>
        <source>Tooltip DarkShowButton</source>
        <translation>Shows the dark frame in place of the result.</translation>
    </message>
    <message>
        <source>Tooltip DarkFlatFrameLoad Button</source>
        <translation>Loads a correction frame for the photo: a dark frame (taken with the lens covered) or a flat frame (an evenly lit surface). Then switch the correction on with the “Darkframe” or “Flatframe” button.</translation>
    </message>
    <message>
        <source>Tooltip FlatShowButton</source>
        <translation>Shows the flat frame in place of the result.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseFlatFrame Button</source>
        <translation>Switches the flat-frame correction on or off: the vignetting and dust spots that the flat frame shows are evened out in the picture. Load the flat frame first with the button between the two eyes.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseFlatDelete Button</source>
        <translation>Removes the flat frame from the document again.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIteration Slider</source>
        <translation>How many times the repair of the hot pixels is repeated.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseSigma Slider</source>
        <translation>The brightness from which a point of the dark frame counts as a hot pixel.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMatrix Slider</source>
        <translation>Radius of the neighbourhood a hot pixel is filled from.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseCloud Slider</source>
        <translation>Strength of the colour-cloud correction after the hot pixels are repaired.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseFlatIntensity Slider</source>
        <translation>Strength of the flat-frame correction.</translation>
    </message>
</context>
</TS>
