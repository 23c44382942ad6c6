<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Picture's own ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Own ratio A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo print</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 6 x 4.5</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film 110</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic film 126</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>35 mm half frame</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>ISO A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>ISO B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>ISO C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Golden section</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postcard, large</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postcard (US)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postcard (US), large</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(upright)</translation>
    </message>
    <message>
        <source>(10 x 7)</source>
        <translation>(10 x 7 cm)</translation>
    </message>
    <message>
        <source>(7 x 10)</source>
        <translation>(7 x 10 cm)</translation>
    </message>
    <message>
        <source>(13 x 9)</source>
        <translation>(13 x 9 cm)</translation>
    </message>
    <message>
        <source>(9 x 13)</source>
        <translation>(9 x 13 cm)</translation>
    </message>
    <message>
        <source>(13 x 10)</source>
        <translation>(13 x 10 cm)</translation>
    </message>
    <message>
        <source>(10 x 13)</source>
        <translation>(10 x 13 cm)</translation>
    </message>
    <message>
        <source>(15 x 10)</source>
        <translation>(15 x 10 cm)</translation>
    </message>
    <message>
        <source>(10 x 15)</source>
        <translation>(10 x 15 cm)</translation>
    </message>
    <message>
        <source>(18 x 13)</source>
        <translation>(18 x 13 cm)</translation>
    </message>
    <message>
        <source>(13 x 18)</source>
        <translation>(13 x 18 cm)</translation>
    </message>
    <message>
        <source>(19 x 13)</source>
        <translation>(19 x 13 cm)</translation>
    </message>
    <message>
        <source>(13 x 19)</source>
        <translation>(13 x 19 cm)</translation>
    </message>
    <message>
        <source>(24 x 18)</source>
        <translation>(24 x 18 cm)</translation>
    </message>
    <message>
        <source>(18 x 24)</source>
        <translation>(18 x 24 cm)</translation>
    </message>
    <message>
        <source>(30 x 20)</source>
        <translation>(30 x 20 cm)</translation>
    </message>
    <message>
        <source>(20 x 30)</source>
        <translation>(20 x 30 cm)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Puts the selection back to the default of the chosen aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>The aspect ratio the selection keeps.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width of your own aspect ratio A : B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height of your own aspect ratio A : B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guide lines.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Guide lines on the golden section.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Guide lines on the rule of thirds.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marks the centre of the selection.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirrors the golden spiral horizontally.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirrors the golden spiral vertically.</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Caption written into the saved picture.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Dark background behind the caption.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small caption.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normal caption.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large caption.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom edge.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top edge.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Resets every setting of this window.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Saves the picture with this crop.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Closes the window without saving.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crops the exposure series to the selection.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Closes the window without cropping.</translation>
    </message>
</context>
</TS>
