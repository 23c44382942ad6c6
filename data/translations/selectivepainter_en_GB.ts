<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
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
        <translation>Blend in the original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>More colour</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Less colour</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Shift hue</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>More detail</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Less detail</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>More contrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Less contrast</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask together with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the dependent mask?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontally</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scroll vertically</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Effect masks</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Picture masks</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Texture masks</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D masks</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Switch the mask on or off</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choose the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Delete the mask with all its settings</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Strength of the mask's effect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undo the last change of the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Invert the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clear the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrink the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrink the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grow the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grow the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooth the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooth the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copy the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Paste the copied mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Save the mask as a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Load the mask from a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Reset the values</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Load the mask's picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Tile the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keep the picture's aspect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Mirror the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Flip the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Move the picture horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Move the picture vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Specularity of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Share of the picture's structure</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Colour from texture or picture</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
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
        <translation>Paint the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint the mask up to the opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase the mask down to the opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth the mask under the brush</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Make the mask from colour or brightness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill an area</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Plain brush</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Brush that stops at edges</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Pick by colour</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by brightness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Tolerance of the pick</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Brush opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Sensitivity of the edge detection</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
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
        <translation>Opacity of the mask display</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Colour of the mask display</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selective painter</translation>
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
        <translation>Actual size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Magnification</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Colour wheel in steps</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Close the colour wheel</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Really replace the current texture database?</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Really reset the current texture database?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Manage the texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Load a texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Save the texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Remove the own textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Close the selection</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Make a texture from a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Delete the texture</translation>
    </message>
</context>
</TS>
