<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Adds the operator “Tonemapping Fattal” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 0</source>
        <translation>Sets “Radius” of the operator “Tonemapping Fattal”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 1</source>
        <translation>Sets “Intensität” of the operator “Tonemapping Fattal”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 2</source>
        <translation>Sets “Lichtkompression” of the operator “Tonemapping Fattal”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 3</source>
        <translation>Sets “Makrodetail” of the operator “Tonemapping Fattal”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 4</source>
        <translation>Sets “Mikrodetail” of the operator “Tonemapping Fattal”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 5</source>
        <translation>Sets “Maskierung” of the operator “Tonemapping Fattal”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Adds the operator “Maske entfernen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Adds the operator “Maske - Details” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 0</source>
        <translation>Sets “Details” of the operator “Maske - Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 1</source>
        <translation>Sets “Maske glätten” of the operator “Maske - Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 2</source>
        <translation>Sets “Luminanz addieren” of the operator “Maske - Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 3</source>
        <translation>Sets “Maske invertieren” of the operator “Maske - Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 4</source>
        <translation>Sets “Maske anzeigen” of the operator “Maske - Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Adds the operator “Maske - Farbton” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 0</source>
        <translation>Sets “Toleranz” of the operator “Maske - Farbton”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 1</source>
        <translation>Sets “Maske glätten” of the operator “Maske - Farbton”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 2</source>
        <translation>Sets “Luminanz addieren” of the operator “Maske - Farbton”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 3</source>
        <translation>Sets “Maske invertieren” of the operator “Maske - Farbton”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 4</source>
        <translation>Sets “Maske anzeigen” of the operator “Maske - Farbton”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 5</source>
        <translation>Sets “Farbton” of the operator “Maske - Farbton”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Adds the operator “Maske - Lichter” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 0</source>
        <translation>Sets “Lichter” of the operator “Maske - Lichter”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 1</source>
        <translation>Sets “Maske glätten” of the operator “Maske - Lichter”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 2</source>
        <translation>Sets “Luminanz addieren” of the operator “Maske - Lichter”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 3</source>
        <translation>Sets “Maske invertieren” of the operator “Maske - Lichter”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 4</source>
        <translation>Sets “Maske anzeigen” of the operator “Maske - Lichter”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Adds the operator “Maske - Schatten” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 0</source>
        <translation>Sets “Schatten” of the operator “Maske - Schatten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 1</source>
        <translation>Sets “Maske glätten” of the operator “Maske - Schatten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 2</source>
        <translation>Sets “Luminanz addieren” of the operator “Maske - Schatten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 3</source>
        <translation>Sets “Maske invertieren” of the operator “Maske - Schatten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 4</source>
        <translation>Sets “Maske anzeigen” of the operator “Maske - Schatten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Adds the operator “Maske - MinMax” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 0</source>
        <translation>Sets “Schwarzpunkt” of the operator “Maske - MinMax”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 1</source>
        <translation>Sets “Weißpunkt” of the operator “Maske - MinMax”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 2</source>
        <translation>Sets “Maske glätten” of the operator “Maske - MinMax”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 3</source>
        <translation>Sets “Luminanz addieren” of the operator “Maske - MinMax”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 4</source>
        <translation>Sets “Maske invertieren” of the operator “Maske - MinMax”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 5</source>
        <translation>Sets “Maske anzeigen” of the operator “Maske - MinMax”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Adds the operator “Maske - Gradation” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 0</source>
        <translation>Sets “Maske glätten” of the operator “Maske - Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 1</source>
        <translation>Sets “Luminanz addieren” of the operator “Maske - Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 2</source>
        <translation>Sets “Maske invertieren” of the operator “Maske - Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 3</source>
        <translation>Sets “Maske anzeigen” of the operator “Maske - Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 4</source>
        <translation>Sets “Luminanz” of the operator “Maske - Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Adds the operator “Mask Entrauschen Luminance (HD)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 0</source>
        <translation>Sets “Schärfe” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 1</source>
        <translation>Sets “Qualität” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 2</source>
        <translation>Sets “Details” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 3</source>
        <translation>Sets “Maske glätten” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 4</source>
        <translation>Sets “Luminanz addieren” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 5</source>
        <translation>Sets “Maske invertieren” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 6</source>
        <translation>Sets “Maske anzeigen” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 7</source>
        <translation>Sets “Maskierung” of the operator “Mask Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Adds the operator “Mask Schärfen Luminance (HD)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 0</source>
        <translation>Sets “Stärke” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 1</source>
        <translation>Sets “Qualität” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 2</source>
        <translation>Sets “Details” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 3</source>
        <translation>Sets “Maske glätten” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 4</source>
        <translation>Sets “Luminanz addieren” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 5</source>
        <translation>Sets “Maske invertieren” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 6</source>
        <translation>Sets “Maske anzeigen” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 7</source>
        <translation>Sets “Maskierung” of the operator “Mask Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Adds the operator “Entrauschen Farbwolken” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 0</source>
        <translation>Sets “Stärke” of the operator “Entrauschen Farbwolken”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 1</source>
        <translation>Sets “Radius” of the operator “Entrauschen Farbwolken”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 2</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen Farbwolken”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Adds the operator “Entrauschen Luminance (UHD)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 0</source>
        <translation>Sets “Schärfe” of the operator “Entrauschen Luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 1</source>
        <translation>Sets “Qualität” of the operator “Entrauschen Luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 2</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen Luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Adds the operator “Entrauschen (Gap Fill)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 0</source>
        <translation>Sets “Stärke” of the operator “Entrauschen (Gap Fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 1</source>
        <translation>Sets “Radius” of the operator “Entrauschen (Gap Fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 2</source>
        <translation>Sets “Schwelle” of the operator “Entrauschen (Gap Fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 3</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen (Gap Fill)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Adds the operator “Details restaurieren” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 0</source>
        <translation>Sets “Radius” of the operator “Details restaurieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 1</source>
        <translation>Sets “Stärke” of the operator “Details restaurieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 2</source>
        <translation>Sets “Maskierung” of the operator “Details restaurieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Adds the operator “Dither (Floyd Steinberg)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS 0</source>
        <translation>Sets “Stufen” of the operator “Dither (Floyd Steinberg)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Adds the operator “Entrauschen (Farbe)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 0</source>
        <translation>Sets “Radius” of the operator “Entrauschen (Farbe)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 1</source>
        <translation>Sets “Stärke” of the operator “Entrauschen (Farbe)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 2</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen (Farbe)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Adds the operator “Entrauschen (Flächen glätten)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 0</source>
        <translation>Sets “Radius” of the operator “Entrauschen (Flächen glätten)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 1</source>
        <translation>Sets “Schwelle” of the operator “Entrauschen (Flächen glätten)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 2</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen (Flächen glätten)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Adds the operator “Entrauschen (Banding)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 0</source>
        <translation>Sets “Radius” of the operator “Entrauschen (Banding)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 1</source>
        <translation>Sets “Schwelle” of the operator “Entrauschen (Banding)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 2</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen (Banding)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Adds the operator “Entrauschen (soften)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 0</source>
        <translation>Sets “Radius” of the operator “Entrauschen (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 1</source>
        <translation>Sets “Stärke” of the operator “Entrauschen (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 2</source>
        <translation>Sets “Schwelle” of the operator “Entrauschen (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 3</source>
        <translation>Sets “Iterationen” of the operator “Entrauschen (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 4</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen (soften)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Adds the operator “Schärfen HD Gradient” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 0</source>
        <translation>Sets “Radius” of the operator “Schärfen HD Gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 1</source>
        <translation>Sets “Stärke” of the operator “Schärfen HD Gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 2</source>
        <translation>Sets “Schwelle” of the operator “Schärfen HD Gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 3</source>
        <translation>Sets “Iterationen” of the operator “Schärfen HD Gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 4</source>
        <translation>Sets “Maskierung” of the operator “Schärfen HD Gradient”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Adds the operator “Schärfen Luminance (HD)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 0</source>
        <translation>Sets “Stärke” of the operator “Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 1</source>
        <translation>Sets “Qualität” of the operator “Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 2</source>
        <translation>Sets “Maskierung” of the operator “Schärfen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Adds the operator “Schärfen Luminance (UHD)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 0</source>
        <translation>Sets “Stärke” of the operator “Schärfen Luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 1</source>
        <translation>Sets “Qualität” of the operator “Schärfen Luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 2</source>
        <translation>Sets “Maskierung” of the operator “Schärfen Luminance (UHD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Adds the operator “Entrauschen (Median)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian 0</source>
        <translation>Sets “Radius” of the operator “Entrauschen (Median)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian 1</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen (Median)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Adds the operator “Himmel entrauschen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 0</source>
        <translation>Sets “Radius” of the operator “Himmel entrauschen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 1</source>
        <translation>Sets “Schärfe” of the operator “Himmel entrauschen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 2</source>
        <translation>Sets “Himmelfarbe” of the operator “Himmel entrauschen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Adds the operator “Entrauschen Luminance (HD)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 0</source>
        <translation>Sets “Schärfe” of the operator “Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 1</source>
        <translation>Sets “Qualität” of the operator “Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 2</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen Luminance (HD)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Adds the operator “Entrauschen Luminance (HD iter)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 0</source>
        <translation>Sets “Schärfe” of the operator “Entrauschen Luminance (HD iter)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 1</source>
        <translation>Sets “Qualität” of the operator “Entrauschen Luminance (HD iter)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 2</source>
        <translation>Sets “Iterationen” of the operator “Entrauschen Luminance (HD iter)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 3</source>
        <translation>Sets “Maskierung” of the operator “Entrauschen Luminance (HD iter)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Adds the operator “Erosion” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 0</source>
        <translation>Sets “Qualität” of the operator “Erosion”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 1</source>
        <translation>Sets “Schärfe” of the operator “Erosion”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 2</source>
        <translation>Sets “Maskierung” of the operator “Erosion”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Adds the operator “Dilatation” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 0</source>
        <translation>Sets “Qualität” of the operator “Dilatation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 1</source>
        <translation>Sets “Schärfe” of the operator “Dilatation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 2</source>
        <translation>Sets “Maskierung” of the operator “Dilatation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Adds the operator “Local Contrast (Mask)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 0</source>
        <translation>Sets “Radius” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 1</source>
        <translation>Sets “Stärke” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 2</source>
        <translation>Sets “Details” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 3</source>
        <translation>Sets “Maske glätten” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 4</source>
        <translation>Sets “Luminanz addieren” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 5</source>
        <translation>Sets “Maske invertieren” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 6</source>
        <translation>Sets “Maske anzeigen” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 7</source>
        <translation>Sets “Maskierung” of the operator “Local Contrast (Mask)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Adds the operator “Luminanz Kontrast” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 0</source>
        <translation>Sets “Radius” of the operator “Luminanz Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 1</source>
        <translation>Sets “Stärke” of the operator “Luminanz Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 2</source>
        <translation>Sets “Schwelle” of the operator “Luminanz Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 3</source>
        <translation>Sets “Maskierung” of the operator “Luminanz Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Adds the operator “Helligkeit ebnen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 0</source>
        <translation>Sets “Radius” of the operator “Helligkeit ebnen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 1</source>
        <translation>Sets “Stärke” of the operator “Helligkeit ebnen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 2</source>
        <translation>Sets “Lichter” of the operator “Helligkeit ebnen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 3</source>
        <translation>Sets “Schatten” of the operator “Helligkeit ebnen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Adds the operator “Nebel reduzieren” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog 0</source>
        <translation>Sets “Stärke” of the operator “Nebel reduzieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Adds the operator “Spitzlichter wiederherstellen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 0</source>
        <translation>Sets “Stärke” of the operator “Spitzlichter wiederherstellen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 1</source>
        <translation>Sets “Glättung” of the operator “Spitzlichter wiederherstellen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 2</source>
        <translation>Sets “Kontrast” of the operator “Spitzlichter wiederherstellen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Adds the operator “Weiche Details” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 0</source>
        <translation>Sets “Stärke” of the operator “Weiche Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 1</source>
        <translation>Sets “Details” of the operator “Weiche Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 2</source>
        <translation>Sets “Maskierung” of the operator “Weiche Details”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Adds the operator “Helligkeit Kontrast Gamma” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 0</source>
        <translation>Sets “Helligkeit” of the operator “Helligkeit Kontrast Gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 1</source>
        <translation>Sets “Kontrast” of the operator “Helligkeit Kontrast Gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 2</source>
        <translation>Sets “Gamma” of the operator “Helligkeit Kontrast Gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 3</source>
        <translation>Sets “Maskierung” of the operator “Helligkeit Kontrast Gamma”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Adds the operator “Licht/Schatten anpassen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 0</source>
        <translation>Sets “Lichter abschneiden” of the operator “Licht/Schatten anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 1</source>
        <translation>Sets “Schatten abschneiden” of the operator “Licht/Schatten anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 2</source>
        <translation>Sets “Lichter anpassen” of the operator “Licht/Schatten anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 3</source>
        <translation>Sets “Schatten anpassen” of the operator “Licht/Schatten anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Adds the operator “manueller Schwarz/Weißpunkt” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint 0</source>
        <translation>Sets “Schwarzpunkt” of the operator “manueller Schwarz/Weißpunkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint 1</source>
        <translation>Sets “Weißpunkt” of the operator “manueller Schwarz/Weißpunkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Adds the operator “Vignettierung” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 0</source>
        <translation>Sets “Intensity” of the operator “Vignetting”: below 50 % it darkens the edges, above 50 % it brightens them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 1</source>
        <translation>Sets “Sharpness” of the operator “Vignetting”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 2</source>
        <translation>Sets “Aspect ratio” of the operator “Vignetting”: at 0 % a circle, at 100 % an ellipse in the picture’s proportions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 3</source>
        <translation>Sets “Position” of the operator “Vignettierung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 4</source>
        <translation>Sets “Farbton” of the operator “Vignettierung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Adds the operator “Gradationskurve” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange 0</source>
        <translation>Sets “Gradation” of the operator “Gradationskurve”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Adds the operator “Gradationskurve (logarithm.)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange 0</source>
        <translation>Sets “Gradation” of the operator “Gradationskurve (logarithm.)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Adds the operator “Tonwerte justieren” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 0</source>
        <translation>Sets “Schwarz” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 1</source>
        <translation>Sets “Tiefen” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 2</source>
        <translation>Sets “Dunkle Töne” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 3</source>
        <translation>Sets “Mitteltöne” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 4</source>
        <translation>Sets “Helle Töne” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 5</source>
        <translation>Sets “Lichter” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 6</source>
        <translation>Sets “Spitzlichter” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 7</source>
        <translation>Sets “Weiß” of the operator “Tonwerte justieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Adds the operator “Körnung hinzufügen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 0</source>
        <translation>Sets “Körnung” of the operator “Körnung hinzufügen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 1</source>
        <translation>Sets “Glättung” of the operator “Körnung hinzufügen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 2</source>
        <translation>Sets “Maskierung” of the operator “Körnung hinzufügen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Adds the operator “Fraktales_Korn” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 0</source>
        <translation>Sets “ISO” of the operator “Fraktales_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 1</source>
        <translation>Sets “Zufall” of the operator “Fraktales_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 2</source>
        <translation>Sets “Qualität” of the operator “Fraktales_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 3</source>
        <translation>Sets “Maskierung” of the operator “Fraktales_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Adds the operator “Analoges_Korn” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 0</source>
        <translation>Sets “Typ” of the operator “Analoges_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 1</source>
        <translation>Sets “ISO” of the operator “Analoges_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 2</source>
        <translation>Sets “Größe” of the operator “Analoges_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 3</source>
        <translation>Sets “Zufall” of the operator “Analoges_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 4</source>
        <translation>Sets “Maskierung” of the operator “Analoges_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 5</source>
        <translation>Sets “Farbe” of the operator “Analoges_Korn”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Adds the operator “Local Contrast” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 0</source>
        <translation>Sets “Radius” of the operator “Local Contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 1</source>
        <translation>Sets “Stärke” of the operator “Local Contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 2</source>
        <translation>Sets “Maskierung” of the operator “Local Contrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Adds the operator “Weicher Kontrast” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 0</source>
        <translation>Sets “Stärke” of the operator “Weicher Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 1</source>
        <translation>Sets “Glättung” of the operator “Weicher Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 2</source>
        <translation>Sets “Maskierung” of the operator “Weicher Kontrast”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Adds the operator “Farbdynamik” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance 0</source>
        <translation>Sets “Dynamik” of the operator “Farbdynamik”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance 1</source>
        <translation>Sets “Maskierung” of the operator “Farbdynamik”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Adds the operator “Chromatische Korrektur” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 0</source>
        <translation>Sets “Beugung Grün” of the operator “Chromatische Korrektur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 1</source>
        <translation>Sets “Beugung Blau” of the operator “Chromatische Korrektur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 2</source>
        <translation>Sets “Beugung Rot” of the operator “Chromatische Korrektur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 3</source>
        <translation>Sets “Zoom” of the operator “Chromatische Korrektur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 4</source>
        <translation>Sets “Zentrum” of the operator “Chromatische Korrektur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Adds the operator “RGB Transformation (autom.)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform 0</source>
        <translation>Sets “Stärke” of the operator “RGB Transformation (autom.)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform 1</source>
        <translation>Sets “Toleranz” of the operator “RGB Transformation (autom.)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Adds the operator “RGB Transformation” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 0</source>
        <translation>Sets “Rot Schwarzpunkt” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 1</source>
        <translation>Sets “Rot Gamma” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 2</source>
        <translation>Sets “Rot Weißpunkt” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 3</source>
        <translation>Sets “Grün Schwarzpunkt” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 4</source>
        <translation>Sets “Grün Gamma” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 5</source>
        <translation>Sets “Grün Weißpunkt” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 6</source>
        <translation>Sets “Blau Schwarzpunkt” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 7</source>
        <translation>Sets “Blau Gamma” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 8</source>
        <translation>Sets “Blau Weißpunkt” of the operator “RGB Transformation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Adds the operator “Farbwert kalibrieren” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 0</source>
        <translation>Sets “Rot” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 1</source>
        <translation>Sets “Grün” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 2</source>
        <translation>Sets “Blau” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 3</source>
        <translation>Sets “Sättigung” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 4</source>
        <translation>Sets “Helligkeit” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 5</source>
        <translation>Sets “Toleranz” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 6</source>
        <translation>Sets “Farbe” of the operator “Farbwert kalibrieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Adds the operator “Farbton korrigieren” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 0</source>
        <translation>Sets “Farbton” of the operator “Farbton korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 1</source>
        <translation>Sets “Sättigung” of the operator “Farbton korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 2</source>
        <translation>Sets “Belichtung” of the operator “Farbton korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 3</source>
        <translation>Sets “Toleranz” of the operator “Farbton korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 4</source>
        <translation>Sets “Farbe” of the operator “Farbton korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Adds the operator “Farbkanal Sigmoid” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 0</source>
        <translation>Sets “Rotwert” of the operator “Farbkanal Sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 1</source>
        <translation>Sets “Rot Breite” of the operator “Farbkanal Sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 2</source>
        <translation>Sets “Grünwert” of the operator “Farbkanal Sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 3</source>
        <translation>Sets “Grün Breite” of the operator “Farbkanal Sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 4</source>
        <translation>Sets “Blauwert” of the operator “Farbkanal Sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 5</source>
        <translation>Sets “Blau Breite” of the operator “Farbkanal Sigmoid”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Adds the operator “Chrominanz ausgleichen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 0</source>
        <translation>Sets “Stärke” of the operator “Chrominanz ausgleichen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 1</source>
        <translation>Sets “Iterationen” of the operator “Chrominanz ausgleichen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 2</source>
        <translation>Sets “Maskierung” of the operator “Chrominanz ausgleichen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Adds the operator “Farbkanal Gradation” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 0</source>
        <translation>Sets “Rot” of the operator “Farbkanal Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 1</source>
        <translation>Sets “Grün” of the operator “Farbkanal Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 2</source>
        <translation>Sets “Blau” of the operator “Farbkanal Gradation”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Adds the operator “Farbkanal Gradation (logarithm.)” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 0</source>
        <translation>Sets “Rot” of the operator “Farbkanal Gradation (logarithm.)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 1</source>
        <translation>Sets “Grün” of the operator “Farbkanal Gradation (logarithm.)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 2</source>
        <translation>Sets “Blau” of the operator “Farbkanal Gradation (logarithm.)”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Adds the operator “Farbkanäle mischen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 0</source>
        <translation>Sets “Rot-Grün” of the operator “Farbkanäle mischen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 1</source>
        <translation>Sets “Rot-Blau” of the operator “Farbkanäle mischen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 2</source>
        <translation>Sets “Grün-Blau” of the operator “Farbkanäle mischen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Adds the operator “chromatische Aberrationen korrigieren” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration 0</source>
        <translation>Sets “Radius” of the operator “chromatische Aberrationen korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration 1</source>
        <translation>Sets “Schärfe” of the operator “chromatische Aberrationen korrigieren”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Adds the operator “Farbleuchtkraft” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity 0</source>
        <translation>Sets “Stärke” of the operator “Farbleuchtkraft”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity 1</source>
        <translation>Sets “Maskierung” of the operator “Farbleuchtkraft”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Adds the operator “Farbtemperatur” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature 0</source>
        <translation>Sets “Temperatur” of the operator “Farbtemperatur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature 1</source>
        <translation>Sets “Maskierung” of the operator “Farbtemperatur”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Adds the operator “Farbton Sättigung Belichtung” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 0</source>
        <translation>Sets “Farbton” of the operator “Farbton Sättigung Belichtung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 1</source>
        <translation>Sets “Sättigung” of the operator “Farbton Sättigung Belichtung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 2</source>
        <translation>Sets “Belichtung” of the operator “Farbton Sättigung Belichtung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 3</source>
        <translation>Sets “Maskierung” of the operator “Farbton Sättigung Belichtung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Adds the operator “Farbtöne anpassen” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 0</source>
        <translation>Sets “Rot” of the operator “Farbtöne anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 1</source>
        <translation>Sets “Gelb” of the operator “Farbtöne anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 2</source>
        <translation>Sets “Grün” of the operator “Farbtöne anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 3</source>
        <translation>Sets “Cyan” of the operator “Farbtöne anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 4</source>
        <translation>Sets “Blau” of the operator “Farbtöne anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 5</source>
        <translation>Sets “Violett” of the operator “Farbtöne anpassen”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Adds the operator “Farbtöne belichten” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 0</source>
        <translation>Sets “Rot” of the operator “Farbtöne belichten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 1</source>
        <translation>Sets “Gelb” of the operator “Farbtöne belichten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 2</source>
        <translation>Sets “Grün” of the operator “Farbtöne belichten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 3</source>
        <translation>Sets “Cyan” of the operator “Farbtöne belichten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 4</source>
        <translation>Sets “Blau” of the operator “Farbtöne belichten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 5</source>
        <translation>Sets “Violett” of the operator “Farbtöne belichten”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Adds the operator “Licht/Schatten färben” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow 0</source>
        <translation>Sets “Lichter färben” of the operator “Licht/Schatten färben”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow 1</source>
        <translation>Sets “Schatten färben” of the operator “Licht/Schatten färben”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Adds the operator “manueller Weißabgleich” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance 0</source>
        <translation>Sets “Farbe” of the operator “manueller Weißabgleich”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Adds the operator “Farbbalance” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 0</source>
        <translation>Sets “Cyan-Rot” of the operator “Farbbalance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 1</source>
        <translation>Sets “Magenta-Grün” of the operator “Farbbalance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 2</source>
        <translation>Sets “Gelb-Blau” of the operator “Farbbalance”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Adds the operator “Farbpalette” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 0</source>
        <translation>Sets “Rot” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 1</source>
        <translation>Sets “Orange” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 2</source>
        <translation>Sets “Gelb” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 3</source>
        <translation>Sets “Grün” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 4</source>
        <translation>Sets “Himmelblau” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 5</source>
        <translation>Sets “Königsblau” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 6</source>
        <translation>Sets “Lila” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 7</source>
        <translation>Sets “Magenta” of the operator “Farbpalette”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Adds the operator “manueller RGB-Punkt” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 0</source>
        <translation>Sets “Dunkelrot” of the operator “manueller RGB-Punkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 1</source>
        <translation>Sets “Hellrot” of the operator “manueller RGB-Punkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 2</source>
        <translation>Sets “Dunkelgrün” of the operator “manueller RGB-Punkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 3</source>
        <translation>Sets “Hellgrün” of the operator “manueller RGB-Punkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 4</source>
        <translation>Sets “Dunkelblau” of the operator “manueller RGB-Punkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 5</source>
        <translation>Sets “Hellblau” of the operator “manueller RGB-Punkt”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Adds the operator “kantenerhaltende Weichzeichnung” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 0</source>
        <translation>Sets “Radius” of the operator “kantenerhaltende Weichzeichnung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 1</source>
        <translation>Sets “Schärfe” of the operator “kantenerhaltende Weichzeichnung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 2</source>
        <translation>Sets “Maskierung” of the operator “kantenerhaltende Weichzeichnung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Adds the operator “Farbton Weichzeichnung” to the stack (double click). Operators act on the picture in stack order.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 0</source>
        <translation>Sets “Radius” of the operator “Farbton Weichzeichnung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 1</source>
        <translation>Sets “Schärfe” of the operator “Farbton Weichzeichnung”.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 2</source>
        <translation>Sets “Farbton” of the operator “Farbton Weichzeichnung”.</translation>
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
