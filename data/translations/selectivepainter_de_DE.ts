<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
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
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Farbe verstärken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Farbe abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details abschwächen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Horizontal verschieben</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Vertikal verschieben</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Horizontale Verzerrung</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Vertikale Verzerrung</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Effektmasken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Bildmasken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Texturmasken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-Masken</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Maske ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Maske auswählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Maske mit allen Einstellungen löschen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke des Effekts der Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Letzte Änderung der Maske zurücknehmen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Maske leicht verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Maske stark verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Maske leicht vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Maske stark vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Maske leicht glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Maske stark glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Kopierte Maske einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Maske als Bild speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Maske aus einem Bild laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Werte zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Bild für die Maske laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Bild kacheln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Seitenverhältnis des Bildes beibehalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Bild spiegeln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Bild kippen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Bild horizontal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Bild vertikal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanz der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Anteil der Bildstruktur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontale Verzerrung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertikale Verzerrung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Farbe aus Textur oder Bild</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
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
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Maske malen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Maske bis zur Deckkraft malen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Maske radieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Maske bis zur Deckkraft radieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Maske unter dem Pinsel glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Maske aus Farbe oder Helligkeit erzeugen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fläche füllen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Einfacher Pinsel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinsel mit Kantenerkennung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Nach Farbe auswählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Nach Helligkeit auswählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Toleranz der Auswahl</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Empfindlichkeit der Kantenerkennung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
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
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Deckkraft der Maskenanzeige</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Farbe der Maskenanzeige</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selektiver Pinsel</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Farbkreis in Stufen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Farbkreis schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Texturdatenbank verwalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Eigene Texturen entfernen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Auswahl schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Textur aus einem Bild erzeugen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Textur löschen</translation>
    </message>
</context>
</TS>
