<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung tavin</source>
        <translation>RAW Development</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavin Topic</source>
        <translation>&lt;b&gt;RAW development&lt;/b&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavin</source>
        <translation>&lt;p&gt;These options apply whenever camera RAW files and exposure series are loaded: colour space, white balance and the alignment of the pictures of a series. Confirm them with the arrow button; the pictures are then loaded with them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatic rotation&lt;/b&gt; turns each picture upright as the camera recorded it in the picture's EXIF data.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>The kind of scene the pictures show.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults and cellars</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants and flowers</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Changes the size of the loaded pictures.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Size of the loaded pictures as a share of their pixel count: 100 % keeps the size, 25 % halves both sides.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>The filter used to scale the pictures.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>Box (1st order B-spline)</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>Cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>Catmull-Rom spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Lanczos (sinc)</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts the loaded pictures into the chosen colour space. Switched off, they keep the colour space they were stored in.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space of the loaded pictures. sRGB leaves them unchanged.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrects the colours for the light the pictures were taken in.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light sources with their colour temperature. Choose the light the pictures were taken in.</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Mid-morning/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature of the light in kelvin. Type a value or click into the colour strip.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options for decoding camera RAW files.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises the decoded RAW picture automatically.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turns each picture upright as the camera recorded it (EXIF orientation).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduces the noise of the pictures while they are loaded.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Quick noise reduction, done together with the other preparation steps.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>A separate, more careful noise reduction pass.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>The most thorough noise reduction; takes longest.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the noise reduction: sharp keeps more detail, soft removes more noise.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Reduce noise more in dark pictures</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Raises the strength for darker pictures, which carry more noise.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes single bright pixels that a warm sensor leaves.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposure of the series after loading.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Evens out the exposure steps between the pictures of the series.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Corrects colour casts in dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extract detail in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Brings out detail in bright areas.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Works on the camera's original sensor data where the file holds them.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the pictures of a series to each other, to make up for camera movement between the shots.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment, for series shot from a tripod.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Balanced alignment for most hand-held series.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>More careful alignment for strongly shifted pictures; takes longer.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>The most precise alignment; takes longest.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Crop aligned pictures automatically</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Cuts away the borders that alignment leaves empty.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>How pixels are interpolated when the pictures are moved into place. Smoother curves reduce alignment artefacts.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-curve, quadratic</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-curve, cubic</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects sideways and vertical shifts between the pictures.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects a turn of the camera between the shots.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects small changes of scale between the shots.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects local movement, shear and rotation in parts of the picture.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro detail</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligns the finest structures as well; takes longer.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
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
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the search for the best alignment.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches for a match, in pixels.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches for the best alignment with a genetic algorithm: finds large shifts, takes longer.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts: things that moved between the shots of a series.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local detection</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Looks for moving things area by area, tuned to the chosen kind of subject.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>The kind of subject that moved.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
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
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly the ghost removal is blended in.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost detection: soft finds large movements, sharp small ones.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>360° panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Treats the pictures as a 360-degree panorama whose left and right edges join.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Returns every option to its default.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Shows this window each time pictures are loaded.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Accepts the options and closes the window.</translation>
    </message>
</context>
</TS>
