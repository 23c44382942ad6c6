<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Computing the rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Computing the shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Computing the zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Computing the detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Computing the micro-detail alignment</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series hold?</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>What kind of pictures do you want to stack?</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Lightframes+ Dark/Flat</source>
        <translation>Light frames + dark/flat</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Alignment mode</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Which kind of alignment do you want to use?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Remove disturbances</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Which method do you want to use to remove disturbances?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Sigma clipping</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Non-linear fit</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Das Dunkelbild hat nicht die Größe des Ergebnisbildes.</source>
        <translation>The dark frame does not have the size of the result picture.</translation>
    </message>
    <message>
        <source>Das Flatfield-Bild hat nicht die Größe des Ergebnisbildes.</source>
        <translation>The flat-field picture does not have the size of the result picture.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour blotches</translation>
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
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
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
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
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
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green diffraction</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue diffraction</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red diffraction</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Zoom</source>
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
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Rescue highlights</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>&lt;b&gt;Blend pictures&lt;/b&gt;&lt;br&gt;Blends each picture smoothly into the next.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>&lt;b&gt;Blend weight&lt;/b&gt;&lt;br&gt;Sets how long the blending lasts.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>&lt;b&gt;Back and forth&lt;/b&gt;&lt;br&gt;Plays the sequence forwards, then backwards.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>&lt;b&gt;Forwards&lt;/b&gt;&lt;br&gt;Plays the sequence forwards.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>&lt;b&gt;Backwards&lt;/b&gt;&lt;br&gt;Plays the sequence backwards.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>&lt;b&gt;Play/pause&lt;/b&gt;&lt;br&gt;Starts or stops playing.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>&lt;b&gt;Speed&lt;/b&gt;&lt;br&gt;Sets how fast the pictures follow each other.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>&lt;b&gt;Defaults&lt;/b&gt;&lt;br&gt;Resets the player settings.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>&lt;b&gt;Close&lt;/b&gt;&lt;br&gt;Closes the sequence player.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>&lt;b&gt;Zoom&lt;/b&gt;&lt;br&gt;Sets the magnification of the stencil view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>&lt;b&gt;Show variation&lt;/b&gt;&lt;br&gt;Marks where the stencils vary.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>&lt;b&gt;Variation&lt;/b&gt;&lt;br&gt;Sets how much the stencil varies from stroke to stroke.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>&lt;b&gt;Stencil active&lt;/b&gt;&lt;br&gt;Switches the selected stencil on or off.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>&lt;b&gt;Show sources&lt;/b&gt;&lt;br&gt;Shows where each stencil takes its pixels from.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>&lt;b&gt;Recompute all&lt;/b&gt;&lt;br&gt;Computes every stencil again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>&lt;b&gt;Delete all&lt;/b&gt;&lt;br&gt;Removes every stencil.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>&lt;b&gt;New stencil&lt;/b&gt;&lt;br&gt;Click into the picture to place a new stencil.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>&lt;b&gt;New stencil size&lt;/b&gt;&lt;br&gt;Sets the size of the next stencil you place.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>&lt;b&gt;Stencil size&lt;/b&gt;&lt;br&gt;Sets the size of the selected stencil.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>&lt;b&gt;Best match&lt;/b&gt;&lt;br&gt;Finds the best source for the selected stencil.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>&lt;b&gt;Delete&lt;/b&gt;&lt;br&gt;Removes the selected stencil.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>&lt;b&gt;Finish&lt;/b&gt;&lt;br&gt;Applies the stencils and closes the window.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing pictures</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>Die gewählte Voreinstellung konnte nicht gelesen werden.</source>
        <translation>The chosen preset could not be read.</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>abgeschlossen</source>
        <translation>processed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time left</translation>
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
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>&lt;b&gt;Source folder&lt;/b&gt;&lt;br&gt;Chooses the folder the batch reads its pictures from.</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>&lt;b&gt;Grouping&lt;/b&gt;&lt;br&gt;Chooses how the pictures are grouped into series.</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>&lt;b&gt;Include subfolders&lt;/b&gt;&lt;br&gt;Also reads the pictures of every subfolder.</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>&lt;b&gt;Output folder&lt;/b&gt;&lt;br&gt;Chooses the folder the results are written to.</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>&lt;b&gt;File format&lt;/b&gt;&lt;br&gt;Chooses the format the results are saved in.</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>&lt;b&gt;Sort files on disk&lt;/b&gt;&lt;br&gt;Moves the source files of each series into a folder of their own.</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>&lt;b&gt;Name mask&lt;/b&gt;&lt;br&gt;The name of each result, built from the placeholders of the mask.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>&lt;b&gt;Reset&lt;/b&gt;&lt;br&gt;Restores the last name mask.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>&lt;b&gt;Default&lt;/b&gt;&lt;br&gt;Sets the standard name mask.</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>&lt;b&gt;Delete originals&lt;/b&gt;&lt;br&gt;Deletes the source files once their result is saved.</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>&lt;b&gt;Subfolder&lt;/b&gt;&lt;br&gt;Writes the results into a new subfolder of the output folder.</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>&lt;b&gt;File type&lt;/b&gt;&lt;br&gt;Reads only files of the chosen type.</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>&lt;b&gt;Text filter&lt;/b&gt;&lt;br&gt;Reads only files whose names hold this text.</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>&lt;b&gt;Clear filter&lt;/b&gt;&lt;br&gt;Clears the text filter.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR preset</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>&lt;b&gt;360° panorama&lt;/b&gt;&lt;br&gt;Treats the pictures as 360-degree panoramas, so the left and right edges join.</translation>
    </message>
    <message>
        <source>tooltip DeNoise Automatik</source>
        <translation>&lt;b&gt;Automatic denoising&lt;/b&gt;&lt;br&gt;Finds the denoising strength for each picture by itself.</translation>
    </message>
    <message>
        <source>DeNoise AutoStärke</source>
        <translation>Automatic denoising strength</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Post-processing preset</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>&lt;b&gt;Automatic optimisation&lt;/b&gt;&lt;br&gt;Optimises each result automatically before it is saved.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Single pictures</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>&lt;b&gt;Defaults&lt;/b&gt;&lt;br&gt;Resets the batch settings to their standard values.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>&lt;b&gt;Cancel&lt;/b&gt;&lt;br&gt;Stops the running batch.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>&lt;b&gt;Start&lt;/b&gt;&lt;br&gt;Starts processing the listed series.</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>&lt;b&gt;Close&lt;/b&gt;&lt;br&gt;Closes the batch window.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>&lt;b&gt;Weight presets&lt;/b&gt;&lt;br&gt;Sets how strongly each exposure counts in the merge.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>&lt;b&gt;Exposure on/off&lt;/b&gt;&lt;br&gt;Takes the exposure into the merge or leaves it out.</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>&lt;b&gt;Exposure&lt;/b&gt;&lt;br&gt;A picture of the series; click to show it.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>&lt;b&gt;Weight map&lt;/b&gt;&lt;br&gt;Shows where this exposure counts in the merge.</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>&lt;b&gt;Synthetic&lt;/b&gt;&lt;br&gt;Marks an exposure computed from another picture.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>&lt;b&gt;Remove picture&lt;/b&gt;&lt;br&gt;Removes this picture from the series.</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>&lt;b&gt;Weight&lt;/b&gt;&lt;br&gt;Sets how strongly this exposure counts in the merge.</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>&lt;b&gt;Exposure value&lt;/b&gt;&lt;br&gt;Sets the exposure value (EV) of this picture.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were found.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory to crop the picture.</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>File format not supported:</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result picture...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result picture...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Orbavine'-Produktfamilie.</source>
        <translation>Sends the current picture to the chosen program of the 'Orbavine' family.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result picture externally</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create exposure series...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung tavin...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Tavinor Homepage</source>
        <translation>Tavinor home page</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über Tavinor...</source>
        <translation>About Tavinor...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Supported RAW formats...</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Colour scheme 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Colour scheme 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Colour scheme 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Colour scheme 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Colour scheme 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Colour scheme 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Colour scheme 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden.</source>
        <translation>The add-on could not be imported completely.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect at the next start of the program.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacked result picture</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to combine the pictures</translation>
    </message>
    <message>
        <source>Der temporäre Ordner konnte nicht angelegt werden.</source>
        <translation>The temporary folder could not be created.</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Remove disturbances</translation>
    </message>
    <message>
        <source>Die Zeilen %1 bis %2 konnten aus keinem Bild gelesen werden.</source>
        <translation>Rows %1 to %2 could not be read from any picture.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single pictures</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result pictures</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>&lt;b&gt;Projects&lt;/b&gt;&lt;br&gt;The folder the project dialogs open first.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;br&gt;The folder the series dialogs open first.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>&lt;b&gt;Single pictures&lt;/b&gt;&lt;br&gt;The folder the picture dialogs open first.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>&lt;b&gt;Result pictures&lt;/b&gt;&lt;br&gt;The folder results are saved to first.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;The folder presets are read from and saved to.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>&lt;b&gt;HDR gamma&lt;/b&gt;&lt;br&gt;The gamma used for floating-point picture formats.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the picture view</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>&lt;b&gt;HDR gamma in the view&lt;/b&gt;&lt;br&gt;Also applies the HDR gamma to the picture view.</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>&lt;b&gt;OpenCL&lt;/b&gt;&lt;br&gt;Switches computing on the graphics card on or off.</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tool tips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>&lt;b&gt;Tool tips&lt;/b&gt;&lt;br&gt;Shows or hides these help texts.</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After half a second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After one second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>&lt;b&gt;Progress window&lt;/b&gt;&lt;br&gt;Chooses when the progress window appears.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>&lt;b&gt;Project compression&lt;/b&gt;&lt;br&gt;Sets how strongly projects are compressed when saved.</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo steps in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>&lt;b&gt;Undo in projects&lt;/b&gt;&lt;br&gt;Keeps the undo steps in the saved project.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>&lt;b&gt;Undo steps&lt;/b&gt;&lt;br&gt;The most undo steps kept.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>&lt;b&gt;Free disk space&lt;/b&gt;&lt;br&gt;The disk space in GB that undo steps always leave free.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>&lt;b&gt;1:1 pixels&lt;/b&gt;&lt;br&gt;The preview shows every pixel of the picture.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>&lt;b&gt;Fast&lt;/b&gt;&lt;br&gt;The preview is computed at a reduced size.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>&lt;b&gt;Preview size&lt;/b&gt;&lt;br&gt;The size of the preview in megapixels.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>&lt;b&gt;Export format&lt;/b&gt;&lt;br&gt;The file format of exported pictures.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save exports in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>&lt;b&gt;Original folder&lt;/b&gt;&lt;br&gt;Saves exported pictures beside their source.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>&lt;b&gt;Prefix&lt;/b&gt;&lt;br&gt;Text put before the name of exported files.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>&lt;b&gt;Suffix&lt;/b&gt;&lt;br&gt;Text put after the name of exported files.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>&lt;b&gt;External editor&lt;/b&gt;&lt;br&gt;The program that opens result pictures externally.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Computing quality</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>&lt;b&gt;Computing quality&lt;/b&gt;&lt;br&gt;Higher quality takes longer.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>&lt;b&gt;Superquadric&lt;/b&gt;&lt;br&gt;Sets the shape of the smoothing window.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>&lt;b&gt;Quality preview&lt;/b&gt;&lt;br&gt;Shows the effect of the quality settings.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>&lt;b&gt;Sampling rate&lt;/b&gt;&lt;br&gt;Higher rates take longer and give finer results.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>&lt;b&gt;Smoothing mode&lt;/b&gt;&lt;br&gt;The interpolation used for smoothing.</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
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
        <source>m_pOptimizeSlider</source>
        <translation>&lt;b&gt;Exposure curve&lt;/b&gt;&lt;br&gt;Makes the automatic optimisation darker or brighter.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>&lt;b&gt;Preview&lt;/b&gt;&lt;br&gt;Shows the effect of the exposure curve.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>&lt;b&gt;Iterations&lt;/b&gt;&lt;br&gt;How often the tone mapping is repeated.</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>&lt;b&gt;Luminance weights&lt;/b&gt;&lt;br&gt;Chooses preset weights of red, green and blue.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>&lt;b&gt;Red&lt;/b&gt;&lt;br&gt;The weight of red in the luminance.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>&lt;b&gt;Green&lt;/b&gt;&lt;br&gt;The weight of green in the luminance.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>&lt;b&gt;Blue&lt;/b&gt;&lt;br&gt;The weight of blue in the luminance.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>&lt;b&gt;Colour&lt;/b&gt;&lt;br&gt;The colour picture for the luminance preview.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>&lt;b&gt;Luminance&lt;/b&gt;&lt;br&gt;The picture as luminance with these weights.</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>&lt;b&gt;JPEG quality&lt;/b&gt;&lt;br&gt;Higher quality gives larger files.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>&lt;b&gt;Optimised JPEG&lt;/b&gt;&lt;br&gt;Saves JPEG files with optimised coding.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>&lt;b&gt;Progressive JPEG&lt;/b&gt;&lt;br&gt;Saves JPEG files that load in steps.</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>&lt;b&gt;TIFF compression&lt;/b&gt;&lt;br&gt;The compression of saved TIFF files.</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>&lt;b&gt;PNG compression&lt;/b&gt;&lt;br&gt;The compression of saved PNG files.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>&lt;b&gt;Interlaced&lt;/b&gt;&lt;br&gt;Saves PNG files that load in steps.</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR picture</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>&lt;b&gt;First picture&lt;/b&gt;&lt;br&gt;Which picture is shown first after merging.</translation>
    </message>
    <message>
        <source>Entrauschungsverhalten</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>Automatische Entrauschungsoptimierung aktiv</source>
        <translation>Automatic denoising optimisation on</translation>
    </message>
    <message>
        <source>tooltip Automatische Entrauschungsoptimierung aktivieren</source>
        <translation>&lt;b&gt;Automatic denoising&lt;/b&gt;&lt;br&gt;Finds the best denoising for each new picture.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its defaults</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>&lt;b&gt;Grain engine&lt;/b&gt;&lt;br&gt;Resets the grain settings for each new picture.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask for confirmation</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>&lt;b&gt;Confirmations&lt;/b&gt;&lt;br&gt;Shows every confirmation again, also those switched off.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information boxes</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>&lt;b&gt;Information boxes&lt;/b&gt;&lt;br&gt;Shows every information box again, also those switched off.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>&lt;b&gt;Undo point&lt;/b&gt;&lt;br&gt;Sets an undo point before the RAW development.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>&lt;b&gt;Undo point&lt;/b&gt;&lt;br&gt;Sets an undo point before the HDR painter.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>&lt;b&gt;Undo point&lt;/b&gt;&lt;br&gt;Sets an undo point before the sensor defect correction.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>&lt;b&gt;Undo point&lt;/b&gt;&lt;br&gt;Sets an undo point before selective painting.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Picture preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show picture preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>&lt;b&gt;Picture preparation&lt;/b&gt;&lt;br&gt;Shows the preparation window when pictures are imported.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Saving pictures</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show the crop window when saving</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>&lt;b&gt;Crop on saving&lt;/b&gt;&lt;br&gt;Opens the crop window before a picture is saved.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Picture browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Start the picture browser in the folder used last</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>&lt;b&gt;Last folder&lt;/b&gt;&lt;br&gt;Opens the picture browser in the folder used last.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>Turn on 'include subfolders' in the picture browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>&lt;b&gt;Subfolders&lt;/b&gt;&lt;br&gt;Includes subfolders in the picture browser and batch processing.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>&lt;b&gt;Colour toning&lt;/b&gt;&lt;br&gt;Tints the picture with a colour.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>&lt;b&gt;Reset&lt;/b&gt;&lt;br&gt;Removes the colour toning.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>&lt;b&gt;Toning 1&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>&lt;b&gt;Toning 2&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>&lt;b&gt;Toning 3&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>&lt;b&gt;Toning 4&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>&lt;b&gt;Toning 5&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>&lt;b&gt;Toning 6&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>&lt;b&gt;Toning 7&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>&lt;b&gt;Toning 8&lt;/b&gt;&lt;br&gt;Tints the picture with the colour of this button.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>&lt;b&gt;Hue&lt;/b&gt;&lt;br&gt;Sets the hue of the toning.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>&lt;b&gt;Saturation&lt;/b&gt;&lt;br&gt;Sets the saturation of the toning.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>&lt;b&gt;Opacity&lt;/b&gt;&lt;br&gt;Sets how strongly the toning covers the picture.</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>&lt;b&gt;Noise behaviour&lt;/b&gt;&lt;br&gt;Sets how the film grain follows the brightness of the picture.</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>&lt;b&gt;Show measuring areas&lt;/b&gt;&lt;br&gt;Marks the areas the noise is measured on.</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>&lt;b&gt;Best preset&lt;/b&gt;&lt;br&gt;Chooses the denoising that suits the picture best.</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>&lt;b&gt;Sharpening preset&lt;/b&gt;&lt;br&gt;Chooses the best denoising with added sharpening.</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>&lt;b&gt;Custom&lt;/b&gt;&lt;br&gt;Keeps your own denoising settings.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>&lt;b&gt;Soft&lt;/b&gt;&lt;br&gt;Denoises for smooth areas.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>&lt;b&gt;Even&lt;/b&gt;&lt;br&gt;Denoises for an even look.</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>&lt;b&gt;Grainy&lt;/b&gt;&lt;br&gt;Denoises gently and keeps some grain.</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>&lt;b&gt;Source colour noise&lt;/b&gt;&lt;br&gt;Sets how much colour noise of the source is kept.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>&lt;b&gt;Average&lt;/b&gt;&lt;br&gt;Measures the noise over all colours.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>&lt;b&gt;Reference: white&lt;/b&gt;&lt;br&gt;Measures the noise on white areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>&lt;b&gt;Reference: red&lt;/b&gt;&lt;br&gt;Measures the noise on red areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>&lt;b&gt;Reference: orange&lt;/b&gt;&lt;br&gt;Measures the noise on orange areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>&lt;b&gt;Reference: yellow&lt;/b&gt;&lt;br&gt;Measures the noise on yellow areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>&lt;b&gt;Reference: green&lt;/b&gt;&lt;br&gt;Measures the noise on green areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>&lt;b&gt;Reference: cyan&lt;/b&gt;&lt;br&gt;Measures the noise on cyan areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>&lt;b&gt;Reference: blue&lt;/b&gt;&lt;br&gt;Measures the noise on blue areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>&lt;b&gt;Reference: violet&lt;/b&gt;&lt;br&gt;Measures the noise on violet areas.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>&lt;b&gt;Eye&lt;/b&gt;&lt;br&gt;Weighs the colours as the eye sees them.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>&lt;b&gt;Colour&lt;/b&gt;&lt;br&gt;Shows the picture in colour.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>&lt;b&gt;Luminance&lt;/b&gt;&lt;br&gt;Shows the luminance of the picture.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>&lt;b&gt;Colour map&lt;/b&gt;&lt;br&gt;Shows the noise as a colour map.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>&lt;b&gt;Red&lt;/b&gt;&lt;br&gt;Shows the red channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>&lt;b&gt;Green&lt;/b&gt;&lt;br&gt;Shows the green channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>&lt;b&gt;Blue&lt;/b&gt;&lt;br&gt;Shows the blue channel.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>&lt;b&gt;Difference&lt;/b&gt;&lt;br&gt;Shows what the denoising removes.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>&lt;b&gt;Difference contrast&lt;/b&gt;&lt;br&gt;Sets the contrast of the difference view.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 1</source>
        <translation>&lt;b&gt;Area 1&lt;/b&gt;&lt;br&gt;Selects the first measuring area.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 2-8</source>
        <translation>&lt;b&gt;Areas 2-8&lt;/b&gt;&lt;br&gt;Selects a further measuring area.</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowArea Button</source>
        <translation>&lt;b&gt;Show area&lt;/b&gt;&lt;br&gt;Shows the selected measuring area in the picture.</translation>
    </message>
    <message>
        <source>tooltip DeNoiseArea Slider</source>
        <translation>&lt;b&gt;Area size&lt;/b&gt;&lt;br&gt;Sets the size of the measuring areas.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>&lt;b&gt;Reset&lt;/b&gt;&lt;br&gt;Removes the film type.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>&lt;b&gt;Film browser&lt;/b&gt;&lt;br&gt;Opens the browser of film types.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>&lt;b&gt;Film type&lt;/b&gt;&lt;br&gt;Gives the picture the look of an analogue film.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>&lt;b&gt;Previous&lt;/b&gt;&lt;br&gt;Chooses the previous film type.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>&lt;b&gt;Next&lt;/b&gt;&lt;br&gt;Chooses the next film type.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>&lt;b&gt;Intensity&lt;/b&gt;&lt;br&gt;Sets how strongly the film look acts.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>&lt;b&gt;Grain&lt;/b&gt;&lt;br&gt;Sets the strength of the film grain.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>&lt;b&gt;Reset&lt;/b&gt;&lt;br&gt;Removes the colour filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>&lt;b&gt;White filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a white filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>&lt;b&gt;Red filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a red filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>&lt;b&gt;Orange filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a orange filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>&lt;b&gt;Yellow filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a yellow filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>&lt;b&gt;Green filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a green filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>&lt;b&gt;Cyan filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a cyan filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>&lt;b&gt;Blue filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a blue filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>&lt;b&gt;Violet filter&lt;/b&gt;&lt;br&gt;Converts to black and white as through a violet filter.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>&lt;b&gt;Hue&lt;/b&gt;&lt;br&gt;Chooses the colour that turns brightest in black and white.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>&lt;b&gt;Intensity&lt;/b&gt;&lt;br&gt;Sets how strongly the chosen colour lightens.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>&lt;b&gt;Light effect&lt;/b&gt;&lt;br&gt;Chooses the lighting character of the tone mapping.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>&lt;b&gt;Daylight&lt;/b&gt;&lt;br&gt;Tone mapping for pictures in daylight.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>&lt;b&gt;Dusk&lt;/b&gt;&lt;br&gt;Tone mapping for pictures at dusk.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>&lt;b&gt;Night&lt;/b&gt;&lt;br&gt;Tone mapping for pictures at night.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>&lt;b&gt;Detail protection&lt;/b&gt;&lt;br&gt;Keeps fine details from being flattened by the tone mapping.</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>&lt;b&gt;No structure type&lt;/b&gt;&lt;br&gt;Leaves the structures as they are.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>&lt;b&gt;Landscape&lt;/b&gt;&lt;br&gt;Structures of meadows, sky and clouds.</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>&lt;b&gt;Old town&lt;/b&gt;&lt;br&gt;Structures of wood, stone and concrete.</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>&lt;b&gt;Beach&lt;/b&gt;&lt;br&gt;Structures of sand, water and spray.</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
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
        <source>tooltip Struktur Typ Blumen</source>
        <translation>&lt;b&gt;Flowers&lt;/b&gt;&lt;br&gt;Structures of blossoms and leaves.</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>&lt;b&gt;Forest&lt;/b&gt;&lt;br&gt;Structures of green and autumn leaves.</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>&lt;b&gt;Desert&lt;/b&gt;&lt;br&gt;Structures of sand and stones.</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stones</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>&lt;b&gt;Snowy mountains&lt;/b&gt;&lt;br&gt;Structures of snow, rock and clouds.</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>&lt;b&gt;Sharpness&lt;/b&gt;&lt;br&gt;Treats the picture by its sharpness.</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>&lt;b&gt;Brightness&lt;/b&gt;&lt;br&gt;Treats highlights, midtones and shadows apart.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>&lt;b&gt;Colour&lt;/b&gt;&lt;br&gt;Treats the picture by the strength of its colours.</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>&lt;b&gt;Structure assistant&lt;/b&gt;&lt;br&gt;Brings out or softens the structures of the picture.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>&lt;b&gt;Show structures&lt;/b&gt;&lt;br&gt;Marks the structures found in the picture.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>&lt;b&gt;All to zero&lt;/b&gt;&lt;br&gt;Sets every structure slider to zero.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>&lt;b&gt;All to full&lt;/b&gt;&lt;br&gt;Sets every structure slider to full.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>&lt;b&gt;Structure&lt;/b&gt;&lt;br&gt;Sets the strength of the structure.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>&lt;b&gt;Smoothing&lt;/b&gt;&lt;br&gt;Sets how much the structure is smoothed.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>&lt;b&gt;Preset A&lt;/b&gt;&lt;br&gt;The first preset to combine.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>&lt;b&gt;Preset A&lt;/b&gt;&lt;br&gt;Preview of the first preset.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>&lt;b&gt;Preset B&lt;/b&gt;&lt;br&gt;The second preset to combine.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>&lt;b&gt;Preset B&lt;/b&gt;&lt;br&gt;Preview of the second preset.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>&lt;b&gt;Result&lt;/b&gt;&lt;br&gt;Preview of the combined preset.</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: read the log or continue</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The picture file could not be loaded again</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded picture file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Computing the white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Computing the denoising</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing pictures</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>10:16</source>
        <translation>10:16</translation>
    </message>
    <message>
        <source>10:17</source>
        <translation>10:17</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>16:25</source>
        <translation>16:25</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>17:10</source>
        <translation>17:10</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>25:16</source>
        <translation>25:16</translation>
    </message>
    <message>
        <source>2:1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>2:3</source>
        <translation>2:3</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>3:4</source>
        <translation>3:4</translation>
    </message>
    <message>
        <source>3:5</source>
        <translation>3:5</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>4:5</source>
        <translation>4:5</translation>
    </message>
    <message>
        <source>5:3</source>
        <translation>5:3</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>9:16</source>
        <translation>9:16</translation>
    </message>
</context>
<context>
    <name>FilmTypes</name>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Sommerwiese</source>
        <translation>Summer meadow</translation>
    </message>
    <message>
        <source>Küstenlicht</source>
        <translation>Coastal light</translation>
    </message>
    <message>
        <source>Warmer Abend</source>
        <translation>Warm evening</translation>
    </message>
    <message>
        <source>Kräftige Dias</source>
        <translation>Vivid slides</translation>
    </message>
    <message>
        <source>Blasse Erinnerung</source>
        <translation>Faded memory</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instant photo</translation>
    </message>
    <message>
        <source>Grau klassisch</source>
        <translation>Grey classic</translation>
    </message>
    <message>
        <source>Grau hart</source>
        <translation>Grey hard</translation>
    </message>
    <message>
        <source>Grau weich</source>
        <translation>Grey soft</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Blaudruck</source>
        <translation>Cyanotype</translation>
    </message>
    <message>
        <source>Kaltes Licht</source>
        <translation>Cold light</translation>
    </message>
</context>
</TS>
