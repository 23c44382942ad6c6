<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>The operator “Tone mapping (Fattal)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 0</source>
        <translation>Sets the “Radius” control of the operator “Tone mapping (Fattal)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 1</source>
        <translation>Sets the “Intensity” control of the operator “Tone mapping (Fattal)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 2</source>
        <translation>Sets the “Light compression” control of the operator “Tone mapping (Fattal)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 3</source>
        <translation>Sets the “Macro detail” control of the operator “Tone mapping (Fattal)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 4</source>
        <translation>Sets the “Micro detail” control of the operator “Tone mapping (Fattal)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 5</source>
        <translation>Sets the “Masking” control of the operator “Tone mapping (Fattal)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>The operator “Remove mask” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>The operator “Mask - details” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 0</source>
        <translation>Sets the “Details” control of the operator “Mask - details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 1</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask - details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 2</source>
        <translation>Sets the “Add luminance” control of the operator “Mask - details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 3</source>
        <translation>Sets the “Invert mask” control of the operator “Mask - details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 4</source>
        <translation>Sets the “Show mask” control of the operator “Mask - details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>The operator “Mask - hue” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 0</source>
        <translation>Sets the “Tolerance” control of the operator “Mask - hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 1</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask - hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 2</source>
        <translation>Sets the “Add luminance” control of the operator “Mask - hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 3</source>
        <translation>Sets the “Invert mask” control of the operator “Mask - hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 4</source>
        <translation>Sets the “Show mask” control of the operator “Mask - hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 5</source>
        <translation>Sets the “Hue” control of the operator “Mask - hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>The operator “Mask - highlights” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 0</source>
        <translation>Sets the “Highlights” control of the operator “Mask - highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 1</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask - highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 2</source>
        <translation>Sets the “Add luminance” control of the operator “Mask - highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 3</source>
        <translation>Sets the “Invert mask” control of the operator “Mask - highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 4</source>
        <translation>Sets the “Show mask” control of the operator “Mask - highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>The operator “Mask - shadows” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 0</source>
        <translation>Sets the “Shadows” control of the operator “Mask - shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 1</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask - shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 2</source>
        <translation>Sets the “Add luminance” control of the operator “Mask - shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 3</source>
        <translation>Sets the “Invert mask” control of the operator “Mask - shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 4</source>
        <translation>Sets the “Show mask” control of the operator “Mask - shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>The operator “Mask - min/max” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 0</source>
        <translation>Sets the “Black point” control of the operator “Mask - min/max”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 1</source>
        <translation>Sets the “White point” control of the operator “Mask - min/max”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 2</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask - min/max”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 3</source>
        <translation>Sets the “Add luminance” control of the operator “Mask - min/max”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 4</source>
        <translation>Sets the “Invert mask” control of the operator “Mask - min/max”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 5</source>
        <translation>Sets the “Show mask” control of the operator “Mask - min/max”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>The operator “Mask - tone curve” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 0</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask - tone curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 1</source>
        <translation>Sets the “Add luminance” control of the operator “Mask - tone curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 2</source>
        <translation>Sets the “Invert mask” control of the operator “Mask - tone curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 3</source>
        <translation>Sets the “Show mask” control of the operator “Mask - tone curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 4</source>
        <translation>Sets the “Luminance” control of the operator “Mask - tone curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>The operator “Mask denoise luminance (HD)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 0</source>
        <translation>Sets the “Sharpness” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 1</source>
        <translation>Sets the “Quality” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 2</source>
        <translation>Sets the “Details” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 3</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 4</source>
        <translation>Sets the “Add luminance” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 5</source>
        <translation>Sets the “Invert mask” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 6</source>
        <translation>Sets the “Show mask” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 7</source>
        <translation>Sets the “Masking” control of the operator “Mask denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>The operator “Mask sharpen luminance (HD)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 0</source>
        <translation>Sets the “Strength” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 1</source>
        <translation>Sets the “Quality” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 2</source>
        <translation>Sets the “Details” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 3</source>
        <translation>Sets the “Smooth mask” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 4</source>
        <translation>Sets the “Add luminance” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 5</source>
        <translation>Sets the “Invert mask” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 6</source>
        <translation>Sets the “Show mask” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 7</source>
        <translation>Sets the “Masking” control of the operator “Mask sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>The operator “Denoise colour blotches” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 0</source>
        <translation>Sets the “Radius” control of the operator “Denoise colour blotches”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 1</source>
        <translation>Sets the “Strength” control of the operator “Denoise colour blotches”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 2</source>
        <translation>Sets the “Masking” control of the operator “Denoise colour blotches”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>The operator “Denoise luminance (UHD)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 0</source>
        <translation>Sets the “Sharpness” control of the operator “Denoise luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 1</source>
        <translation>Sets the “Quality” control of the operator “Denoise luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 2</source>
        <translation>Sets the “Masking” control of the operator “Denoise luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>The operator “Denoise (gap fill)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 0</source>
        <translation>Sets the “Threshold” control of the operator “Denoise (gap fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 1</source>
        <translation>Sets the “Iterations” control of the operator “Denoise (gap fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 2</source>
        <translation>Sets the “Smoothing” control of the operator “Denoise (gap fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 3</source>
        <translation>Sets the “Masking” control of the operator “Denoise (gap fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>The operator “Restore details” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 0</source>
        <translation>Sets the “Radius” control of the operator “Restore details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 1</source>
        <translation>Sets the “Intensity” control of the operator “Restore details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 2</source>
        <translation>Sets the “Masking” control of the operator “Restore details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>The operator “Dither (Floyd-Steinberg)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS 0</source>
        <translation>Sets the “Intensity” control of the operator “Dither (Floyd-Steinberg)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>The operator “Denoise (colour)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 0</source>
        <translation>Sets the “Radius” control of the operator “Denoise (colour)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 1</source>
        <translation>Sets the “Intensity” control of the operator “Denoise (colour)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 2</source>
        <translation>Sets the “Masking” control of the operator “Denoise (colour)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>The operator “Denoise (smooth areas)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 0</source>
        <translation>Sets the “Radius” control of the operator “Denoise (smooth areas)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 1</source>
        <translation>Sets the “Intensity” control of the operator “Denoise (smooth areas)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 2</source>
        <translation>Sets the “Masking” control of the operator “Denoise (smooth areas)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>The operator “Denoise (banding)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 0</source>
        <translation>Sets the “Radius” control of the operator “Denoise (banding)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 1</source>
        <translation>Sets the “Intensity” control of the operator “Denoise (banding)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 2</source>
        <translation>Sets the “Masking” control of the operator “Denoise (banding)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>The operator “Denoise (soften)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 0</source>
        <translation>Sets the “Radius” control of the operator “Denoise (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 1</source>
        <translation>Sets the “Contours” control of the operator “Denoise (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 2</source>
        <translation>Sets the “Strength” control of the operator “Denoise (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 3</source>
        <translation>Sets the “Quality” control of the operator “Denoise (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 4</source>
        <translation>Sets the “Masking” control of the operator “Denoise (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>The operator “Sharpen HD gradient” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 0</source>
        <translation>Sets the “Radius” control of the operator “Sharpen HD gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 1</source>
        <translation>Sets the “Contours” control of the operator “Sharpen HD gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 2</source>
        <translation>Sets the “Strength” control of the operator “Sharpen HD gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 3</source>
        <translation>Sets the “Quality” control of the operator “Sharpen HD gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 4</source>
        <translation>Sets the “Masking” control of the operator “Sharpen HD gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>The operator “Sharpen luminance (HD)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 0</source>
        <translation>Sets the “Strength” control of the operator “Sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 1</source>
        <translation>Sets the “Quality” control of the operator “Sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 2</source>
        <translation>Sets the “Masking” control of the operator “Sharpen luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>The operator “Sharpen luminance (UHD)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 0</source>
        <translation>Sets the “Strength” control of the operator “Sharpen luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 1</source>
        <translation>Sets the “Quality” control of the operator “Sharpen luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 2</source>
        <translation>Sets the “Masking” control of the operator “Sharpen luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>The operator “Denoise (median)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian 0</source>
        <translation>Sets the “Sharpness” control of the operator “Denoise (median)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian 1</source>
        <translation>Sets the “Masking” control of the operator “Denoise (median)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>The operator “Denoise sky” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 0</source>
        <translation>Sets the “Radius” control of the operator “Denoise sky”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 1</source>
        <translation>Sets the “Sharpness” control of the operator “Denoise sky”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 2</source>
        <translation>Sets the “Sky colour” control of the operator “Denoise sky”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>The operator “Denoise luminance (HD)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 0</source>
        <translation>Sets the “Sharpness” control of the operator “Denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 1</source>
        <translation>Sets the “Quality” control of the operator “Denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 2</source>
        <translation>Sets the “Masking” control of the operator “Denoise luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>The operator “Denoise luminance (HD iterative)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 0</source>
        <translation>Sets the “Sharpness” control of the operator “Denoise luminance (HD iterative)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 1</source>
        <translation>Sets the “Quality” control of the operator “Denoise luminance (HD iterative)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 2</source>
        <translation>Sets the “Iterations” control of the operator “Denoise luminance (HD iterative)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 3</source>
        <translation>Sets the “Masking” control of the operator “Denoise luminance (HD iterative)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>The operator “Erosion” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 0</source>
        <translation>Sets the “Quality” control of the operator “Erosion”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 1</source>
        <translation>Sets the “Sharpness” control of the operator “Erosion”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 2</source>
        <translation>Sets the “Masking” control of the operator “Erosion”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>The operator “Dilation” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 0</source>
        <translation>Sets the “Quality” control of the operator “Dilation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 1</source>
        <translation>Sets the “Sharpness” control of the operator “Dilation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 2</source>
        <translation>Sets the “Masking” control of the operator “Dilation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>The operator “Local contrast (mask)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 0</source>
        <translation>Sets the “Radius” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 1</source>
        <translation>Sets the “Strength” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 2</source>
        <translation>Sets the “Details” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 3</source>
        <translation>Sets the “Smooth mask” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 4</source>
        <translation>Sets the “Add luminance” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 5</source>
        <translation>Sets the “Invert mask” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 6</source>
        <translation>Sets the “Show mask” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 7</source>
        <translation>Sets the “Masking” control of the operator “Local contrast (mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>The operator “Luminance contrast” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 0</source>
        <translation>Sets the “Strength” control of the operator “Luminance contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 1</source>
        <translation>Sets the “Details” control of the operator “Luminance contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 2</source>
        <translation>Sets the “Brightness” control of the operator “Luminance contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 3</source>
        <translation>Sets the “Masking” control of the operator “Luminance contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>The operator “Even out brightness” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 0</source>
        <translation>Sets the “Strength” control of the operator “Even out brightness”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 1</source>
        <translation>Sets the “Smoothing” control of the operator “Even out brightness”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 2</source>
        <translation>Sets the “Brightness” control of the operator “Even out brightness”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 3</source>
        <translation>Sets the “Base colour” control of the operator “Even out brightness”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>The operator “Reduce haze” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog 0</source>
        <translation>Sets the “Strength” control of the operator “Reduce haze”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>The operator “Recover highlights” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 0</source>
        <translation>Sets the “Strength” control of the operator “Recover highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 1</source>
        <translation>Sets the “Smoothing” control of the operator “Recover highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 2</source>
        <translation>Sets the “Contrast” control of the operator “Recover highlights”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>The operator “Soft details” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 0</source>
        <translation>Sets the “Smoothing” control of the operator “Soft details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 1</source>
        <translation>Sets the “Details” control of the operator “Soft details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 2</source>
        <translation>Sets the “Masking” control of the operator “Soft details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>The operator “Brightness contrast gamma” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 0</source>
        <translation>Sets the “Brightness” control of the operator “Brightness contrast gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 1</source>
        <translation>Sets the “Contrast” control of the operator “Brightness contrast gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 2</source>
        <translation>Sets the “Gamma correction” control of the operator “Brightness contrast gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 3</source>
        <translation>Sets the “Masking” control of the operator “Brightness contrast gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>The operator “Adjust highlights/shadows” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 0</source>
        <translation>Sets the “Clip highlights” control of the operator “Adjust highlights/shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 1</source>
        <translation>Sets the “Clip shadows” control of the operator “Adjust highlights/shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 2</source>
        <translation>Sets the “Adjust highlights” control of the operator “Adjust highlights/shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 3</source>
        <translation>Sets the “Adjust shadows” control of the operator “Adjust highlights/shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>The operator “Manual black/white point” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint 0</source>
        <translation>Sets the “Black point” control of the operator “Manual black/white point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint 1</source>
        <translation>Sets the “White point” control of the operator “Manual black/white point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>The operator “Vignetting” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 0</source>
        <translation>Sets the “Intensity” control of the operator “Vignetting”: below 50 % it darkens the edges, above 50 % it brightens them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 1</source>
        <translation>Sets the “Sharpness” control of the operator “Vignetting”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 2</source>
        <translation>Sets the “Aspect ratio” control of the operator “Vignetting”: at 0 % a circle, at 100 % an ellipse in the picture’s proportions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 3</source>
        <translation>Sets the “Position” control of the operator “Vignetting”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 4</source>
        <translation>Sets the “Hue” control of the operator “Vignetting”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>The operator “Tone curve” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange 0</source>
        <translation>Sets the “Tone curve” control of the operator “Tone curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>The operator “Tone curve (logarithmic)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange 0</source>
        <translation>Sets the “Tone curve” control of the operator “Tone curve (logarithmic)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>The operator “Adjust tonal values” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 0</source>
        <translation>Sets the “Deepest shadows” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 1</source>
        <translation>Sets the “Deep shadows” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 2</source>
        <translation>Sets the “Dark tones” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 3</source>
        <translation>Sets the “Midtones” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 4</source>
        <translation>Sets the “Light tones” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 5</source>
        <translation>Sets the “Highlights” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 6</source>
        <translation>Sets the “Specular highlights” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 7</source>
        <translation>Sets the “Brightest highlights” control of the operator “Adjust tonal values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>The operator “Add grain” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 0</source>
        <translation>Sets the “Grain” control of the operator “Add grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 1</source>
        <translation>Sets the “Smoothing” control of the operator “Add grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 2</source>
        <translation>Sets the “Masking” control of the operator “Add grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>The operator “Fractal grain” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 0</source>
        <translation>Sets the “ISO” control of the operator “Fractal grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 1</source>
        <translation>Sets the “Randomness” control of the operator “Fractal grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 2</source>
        <translation>Sets the “Iterations” control of the operator “Fractal grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 3</source>
        <translation>Sets the “Masking” control of the operator “Fractal grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>The operator “Analogue grain” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 0</source>
        <translation>Sets the “Type” control of the operator “Analogue grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 1</source>
        <translation>Sets the “ISO” control of the operator “Analogue grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 2</source>
        <translation>Sets the “Size” control of the operator “Analogue grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 3</source>
        <translation>Sets the “Randomness” control of the operator “Analogue grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 4</source>
        <translation>Sets the “Masking” control of the operator “Analogue grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 5</source>
        <translation>Sets the “Hue” control of the operator “Analogue grain”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>The operator “Local contrast” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 0</source>
        <translation>Sets the “Radius” control of the operator “Local contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 1</source>
        <translation>Sets the “Strength” control of the operator “Local contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 2</source>
        <translation>Sets the “Masking” control of the operator “Local contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>The operator “Soft contrast” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 0</source>
        <translation>Sets the “Smoothing” control of the operator “Soft contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 1</source>
        <translation>Sets the “Strength” control of the operator “Soft contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 2</source>
        <translation>Sets the “Masking” control of the operator “Soft contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>The operator “Vibrance” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance 0</source>
        <translation>Sets the “Vibrance” control of the operator “Vibrance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance 1</source>
        <translation>Sets the “Masking” control of the operator “Vibrance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>The operator “Chromatic correction” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 0</source>
        <translation>Sets the “Green diffraction” control of the operator “Chromatic correction”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 1</source>
        <translation>Sets the “Blue diffraction” control of the operator “Chromatic correction”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 2</source>
        <translation>Sets the “Red diffraction” control of the operator “Chromatic correction”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 3</source>
        <translation>Sets the “Zoom” control of the operator “Chromatic correction”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 4</source>
        <translation>Sets the “Centre” control of the operator “Chromatic correction”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>The operator “RGB transformation (automatic)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform 0</source>
        <translation>Sets the “Brightness” control of the operator “RGB transformation (automatic)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform 1</source>
        <translation>Sets the “Iterations” control of the operator “RGB transformation (automatic)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>The operator “RGB transformation” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 0</source>
        <translation>Sets the “Red black point” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 1</source>
        <translation>Sets the “Red gamma” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 2</source>
        <translation>Sets the “Red white point” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 3</source>
        <translation>Sets the “Green black point” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 4</source>
        <translation>Sets the “Green gamma” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 5</source>
        <translation>Sets the “Green white point” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 6</source>
        <translation>Sets the “Blue black point” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 7</source>
        <translation>Sets the “Blue gamma” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 8</source>
        <translation>Sets the “Blue white point” control of the operator “RGB transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>The operator “Calibrate colour values” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 0</source>
        <translation>Sets the “Red” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 1</source>
        <translation>Sets the “Green” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 2</source>
        <translation>Sets the “Blue” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 3</source>
        <translation>Sets the “Luminance” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 4</source>
        <translation>Sets the “Smoothing” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 5</source>
        <translation>Sets the “Display” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 6</source>
        <translation>Sets the “Hue” control of the operator “Calibrate colour values”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>The operator “Correct hue” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 0</source>
        <translation>Sets the “Hue” control of the operator “Correct hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 1</source>
        <translation>Sets the “Saturation” control of the operator “Correct hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 2</source>
        <translation>Sets the “Exposure” control of the operator “Correct hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 3</source>
        <translation>Sets the “Tolerance” control of the operator “Correct hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 4</source>
        <translation>Sets the “Colour” control of the operator “Correct hue”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>The operator “Colour channel sigmoid” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 0</source>
        <translation>Sets the “Red value” control of the operator “Colour channel sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 1</source>
        <translation>Sets the “Red width” control of the operator “Colour channel sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 2</source>
        <translation>Sets the “Green value” control of the operator “Colour channel sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 3</source>
        <translation>Sets the “Green width” control of the operator “Colour channel sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 4</source>
        <translation>Sets the “Blue value” control of the operator “Colour channel sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 5</source>
        <translation>Sets the “Blue width” control of the operator “Colour channel sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>The operator “Balance chrominance” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 0</source>
        <translation>Sets the “Strength” control of the operator “Balance chrominance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 1</source>
        <translation>Sets the “Iterations” control of the operator “Balance chrominance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 2</source>
        <translation>Sets the “Masking” control of the operator “Balance chrominance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>The operator “Colour channel curve” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 0</source>
        <translation>Sets the “Red” control of the operator “Colour channel curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 1</source>
        <translation>Sets the “Green” control of the operator “Colour channel curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 2</source>
        <translation>Sets the “Blue” control of the operator “Colour channel curve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>The operator “Colour channel curve (logarithmic)” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 0</source>
        <translation>Sets the “Red” control of the operator “Colour channel curve (logarithmic)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 1</source>
        <translation>Sets the “Green” control of the operator “Colour channel curve (logarithmic)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 2</source>
        <translation>Sets the “Blue” control of the operator “Colour channel curve (logarithmic)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>The operator “Mix colour channels” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 0</source>
        <translation>Sets the “Red-green” control of the operator “Mix colour channels”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 1</source>
        <translation>Sets the “Red-blue” control of the operator “Mix colour channels”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 2</source>
        <translation>Sets the “Green-blue” control of the operator “Mix colour channels”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>The operator “Correct chromatic aberration” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration 0</source>
        <translation>Sets the “Radius” control of the operator “Correct chromatic aberration”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration 1</source>
        <translation>Sets the “Sharpness” control of the operator “Correct chromatic aberration”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>The operator “Colour luminosity” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity 0</source>
        <translation>Sets the “Strength” control of the operator “Colour luminosity”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity 1</source>
        <translation>Sets the “Masking” control of the operator “Colour luminosity”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>The operator “Colour temperature” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature 0</source>
        <translation>Sets the “Temperature” control of the operator “Colour temperature”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature 1</source>
        <translation>Sets the “Masking” control of the operator “Colour temperature”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>The operator “Hue saturation exposure” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 0</source>
        <translation>Sets the “Hue” control of the operator “Hue saturation exposure”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 1</source>
        <translation>Sets the “Saturation” control of the operator “Hue saturation exposure”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 2</source>
        <translation>Sets the “Exposure” control of the operator “Hue saturation exposure”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 3</source>
        <translation>Sets the “Masking” control of the operator “Hue saturation exposure”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>The operator “Adjust hues” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 0</source>
        <translation>Sets the “Red” control of the operator “Adjust hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 1</source>
        <translation>Sets the “Yellow” control of the operator “Adjust hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 2</source>
        <translation>Sets the “Green” control of the operator “Adjust hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 3</source>
        <translation>Sets the “Cyan” control of the operator “Adjust hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 4</source>
        <translation>Sets the “Blue” control of the operator “Adjust hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 5</source>
        <translation>Sets the “Violet” control of the operator “Adjust hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>The operator “Expose hues” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 0</source>
        <translation>Sets the “Red” control of the operator “Expose hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 1</source>
        <translation>Sets the “Yellow” control of the operator “Expose hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 2</source>
        <translation>Sets the “Green” control of the operator “Expose hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 3</source>
        <translation>Sets the “Cyan” control of the operator “Expose hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 4</source>
        <translation>Sets the “Blue” control of the operator “Expose hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 5</source>
        <translation>Sets the “Violet” control of the operator “Expose hues”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>The operator “Tint highlights/shadows” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow 0</source>
        <translation>Sets the “Tint highlights” control of the operator “Tint highlights/shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow 1</source>
        <translation>Sets the “Tint shadows” control of the operator “Tint highlights/shadows”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>The operator “Manual white balance” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance 0</source>
        <translation>Sets the “Colour” control of the operator “Manual white balance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>The operator “Colour balance” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 0</source>
        <translation>Sets the “Cyan-red” control of the operator “Colour balance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 1</source>
        <translation>Sets the “Magenta-green” control of the operator “Colour balance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 2</source>
        <translation>Sets the “Yellow-blue” control of the operator “Colour balance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>The operator “Colour palette” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 0</source>
        <translation>Sets the “Red” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 1</source>
        <translation>Sets the “Orange” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 2</source>
        <translation>Sets the “Yellow” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 3</source>
        <translation>Sets the “Green” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 4</source>
        <translation>Sets the “Sky blue” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 5</source>
        <translation>Sets the “Royal blue” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 6</source>
        <translation>Sets the “Purple” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 7</source>
        <translation>Sets the “Magenta” control of the operator “Colour palette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>The operator “Manual RGB point” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 0</source>
        <translation>Sets the “Dark red” control of the operator “Manual RGB point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 1</source>
        <translation>Sets the “Light red” control of the operator “Manual RGB point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 2</source>
        <translation>Sets the “Dark green” control of the operator “Manual RGB point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 3</source>
        <translation>Sets the “Light green” control of the operator “Manual RGB point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 4</source>
        <translation>Sets the “Dark blue” control of the operator “Manual RGB point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 5</source>
        <translation>Sets the “Light blue” control of the operator “Manual RGB point”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>The operator “Edge-preserving blur” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 0</source>
        <translation>Sets the “Radius” control of the operator “Edge-preserving blur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 1</source>
        <translation>Sets the “Sharpness” control of the operator “Edge-preserving blur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 2</source>
        <translation>Sets the “Masking” control of the operator “Edge-preserving blur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>The operator “Hue blur” acts on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 0</source>
        <translation>Sets the “Radius” control of the operator “Hue blur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 1</source>
        <translation>Sets the “Sharpness” control of the operator “Hue blur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 2</source>
        <translation>Sets the “Hue” control of the operator “Hue blur”.</translation>
    </message>
    <message>
        <source>tooltip layer mode</source>
        <translation>How the operator's result is combined with the picture below it, and at which opacity.</translation>
    </message>
    <message>
        <source>tooltip geometry</source>
        <translation>Limits the operator to areas of the picture.</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pick a colour from the picture: left-click into the picture as often as you like; a key or a click elsewhere ends picking.</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choose a position in the picture: left-click into the picture; a key or a click elsewhere ends choosing.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the curve clipboard.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the curve clipboard.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load the curve from a file.</translation>
    </message>
    <message>
        <source>Kurvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>custom curve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>over-exposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>under-exposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>over-expand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>artistic</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>custom curve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>everywhere alike</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>evenly rising</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>cut the extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>protect highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centre weighted</translation>
    </message>
</context>
</TS>
