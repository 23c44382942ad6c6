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
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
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
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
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
        <source>Lichter</source>
        <translation>lights</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light mood</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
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
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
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
        <source>Tooltip ColorTones Reset</source>
        <translation>Switches the colour toning off.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Warm orange toning, like sepia.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Cool blue toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Green toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Cyan toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Blue-green toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Violet toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Yellow toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Red toning.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 1</source>
        <translation>Reduces noise over the whole picture.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 2-8</source>
        <translation>Reduces noise only in the area shown by the symbol.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Colour reference of the human eye (the default).</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Takes the colour reference from the mean colour of the picture.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Blue colour reference: protects blue areas such as sky.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Cyan colour reference: protects cyan areas such as water.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Yellow colour reference: protects yellow areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Green colour reference: protects green areas such as foliage.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Orange colour reference: protects orange areas such as skin.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Red colour reference: protects red areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Violet colour reference: protects violet areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Neutral colour reference: red, green and blue count equally.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowArea Button</source>
        <translation>Draws the outline of the chosen area on the preview.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Shows only the blue channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Shows only the colours, to judge the colour noise.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Shows the difference between the source and the result: what the noise reduction removed.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Shows only the green channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Shows only the brightness, to judge the luminance noise.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Shows the picture in colour.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Shows only the red channel.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Switches the colour filter off.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: lightens the sky and darkens red and yellow tones.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter: lightens sky and water and darkens warm tones.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: darkens the sky slightly and gives clouds more contrast.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: lightens foliage and darkens red tones.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: darkens blue sky and lightens skin tones.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: darkens blue sky strongly and lightens skin and red tones.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter: lightens red and blue tones and darkens green.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Neutral conversion without a colour filter.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Opens the browser that shows your picture with every film type.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Gives the picture the look of a chosen photographic film.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Applies the film type after the other finishing steps.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Applies the film type before the other finishing steps.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Switches the film type off.</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/haze</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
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
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>vegetation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>The hue of the toning.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>How strongly the toning covers the picture.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>How colourful the toning is.</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Uses your own noise reduction settings.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Aims for a soft result with as little noise as possible.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Aims for an even balance of smoothness and detail.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Aims for a grainy result that keeps the most detail.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseArea Slider</source>
        <translation>Size of the chosen area.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Contrast of the difference display.</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tints the picture with a colour tone and its complementary colour, as in split-toned prints.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>How much of the film&apos;s grain is added.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film look acts.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>The colour tone the filter lets through: this colour becomes lighter, its opposite darker.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>How strongly the colour filter acts.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Softer light with deeper shadows, as at dusk.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Dark, night-time light that keeps the lights glowing.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Bright, natural daylight.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Sets the mood of the light: daylight, dusk or night.</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Shows the areas in which the noise is measured.</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>The colour noise measured in the source picture.</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Measures the noise of the picture and reduces it, automatically or by hand.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smooths the borders between the structures.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>How strongly the finishing acts on this structure.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>&lt;b&gt;Old town&lt;/b&gt;&lt;br/&gt;Separates sky, wood and stone, and concrete or clouds.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>&lt;b&gt;Flowers&lt;/b&gt;&lt;br/&gt;Separates sky, blossoms and vegetation.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>&lt;b&gt;Colour&lt;/b&gt;&lt;br/&gt;Separates strong, normal and weak colours.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Sets all structure sliders to 100%.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>&lt;b&gt;Brightness&lt;/b&gt;&lt;br/&gt;Separates lights, midtones and shadows.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>&lt;b&gt;Landscape&lt;/b&gt;&lt;br/&gt;Separates vegetation, blue sky and clouds or haze.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>&lt;b&gt;Snowy mountains&lt;/b&gt;&lt;br/&gt;Separates snow or clouds, blue sky and vegetation.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>&lt;b&gt;Sharpness&lt;/b&gt;&lt;br/&gt;Separates areas of high, medium and low sharpness.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>&lt;b&gt;Beach&lt;/b&gt;&lt;br/&gt;Separates sand, water or sky, and clouds or spray.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>&lt;b&gt;Forest&lt;/b&gt;&lt;br/&gt;Separates green leaves, autumn leaves and sky or clouds.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>&lt;b&gt;Desert&lt;/b&gt;&lt;br/&gt;Separates sand or stone, vegetation and sky or clouds.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Sets all structure sliders to 0%.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure detection.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Shows the detected structures in colour on the preview.</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Detects the structures in the picture, such as sky, vegetation or stone, and lets you set how strongly the finishing acts on each of them.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects fine detail from the light mood.</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Finds the best noise reduction for this picture automatically.</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Finds the best noise reduction automatically and sharpens the picture as well.</translation>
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
