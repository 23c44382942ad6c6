<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Eigenes Verhältnis A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Fotoabzug</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm 110</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic-Film 126</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte, groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte (USA)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte (USA), groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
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
        <translation>Setzt die Auswahl auf die Vorgabe des gewählten Seitenverhältnisses zurück.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis, das die Auswahl einhält.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breite des eigenen Seitenverhältnisses A : B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhe des eigenen Seitenverhältnisses A : B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Hilfslinien nach der Drittelregel.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Markiert die Mitte der Auswahl.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spiegelt die Goldene Spirale waagerecht.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spiegelt die Goldene Spirale senkrecht.</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text, der in das gespeicherte Bild geschrieben wird.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Dunkler Hintergrund hinter dem Text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Normale Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text am unteren Bildrand.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text am oberen Bildrand.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Setzt alle Einstellungen des Fensters zurück.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Speichert das Bild mit diesem Ausschnitt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließt das Fenster, ohne zu speichern.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Schneidet die Belichtungsreihe auf die Auswahl zu.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließt das Fenster, ohne zuzuschneiden.</translation>
    </message>
</context>
</TS>
