<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Der Operator „Tonemapping Fattal“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 0</source>
        <translation>Stellt „Radius“ des Operators „Tonemapping Fattal“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 1</source>
        <translation>Stellt „Intensität“ des Operators „Tonemapping Fattal“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 2</source>
        <translation>Stellt „Lichtkompression“ des Operators „Tonemapping Fattal“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 3</source>
        <translation>Stellt „Makrodetail“ des Operators „Tonemapping Fattal“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 4</source>
        <translation>Stellt „Mikrodetail“ des Operators „Tonemapping Fattal“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal 5</source>
        <translation>Stellt „Maskierung“ des Operators „Tonemapping Fattal“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Der Operator „Maske entfernen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Der Operator „Maske - Details“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 0</source>
        <translation>Stellt „Details“ des Operators „Maske - Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 1</source>
        <translation>Stellt „Maske glätten“ des Operators „Maske - Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 2</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Maske - Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 3</source>
        <translation>Stellt „Maske invertieren“ des Operators „Maske - Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail 4</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Maske - Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Der Operator „Maske - Farbton“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 0</source>
        <translation>Stellt „Toleranz“ des Operators „Maske - Farbton“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 1</source>
        <translation>Stellt „Maske glätten“ des Operators „Maske - Farbton“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 2</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Maske - Farbton“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 3</source>
        <translation>Stellt „Maske invertieren“ des Operators „Maske - Farbton“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 4</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Maske - Farbton“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor 5</source>
        <translation>Stellt „Farbton“ des Operators „Maske - Farbton“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Der Operator „Maske - Lichter“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 0</source>
        <translation>Stellt „Lichter“ des Operators „Maske - Lichter“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 1</source>
        <translation>Stellt „Maske glätten“ des Operators „Maske - Lichter“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 2</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Maske - Lichter“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 3</source>
        <translation>Stellt „Maske invertieren“ des Operators „Maske - Lichter“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights 4</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Maske - Lichter“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Der Operator „Maske - Schatten“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 0</source>
        <translation>Stellt „Schatten“ des Operators „Maske - Schatten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 1</source>
        <translation>Stellt „Maske glätten“ des Operators „Maske - Schatten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 2</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Maske - Schatten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 3</source>
        <translation>Stellt „Maske invertieren“ des Operators „Maske - Schatten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows 4</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Maske - Schatten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Der Operator „Maske - MinMax“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 0</source>
        <translation>Stellt „Schwarzpunkt“ des Operators „Maske - MinMax“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 1</source>
        <translation>Stellt „Weißpunkt“ des Operators „Maske - MinMax“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 2</source>
        <translation>Stellt „Maske glätten“ des Operators „Maske - MinMax“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 3</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Maske - MinMax“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 4</source>
        <translation>Stellt „Maske invertieren“ des Operators „Maske - MinMax“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax 5</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Maske - MinMax“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Der Operator „Maske - Gradation“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 0</source>
        <translation>Stellt „Maske glätten“ des Operators „Maske - Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 1</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Maske - Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 2</source>
        <translation>Stellt „Maske invertieren“ des Operators „Maske - Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 3</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Maske - Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation 4</source>
        <translation>Stellt „Luminanz“ des Operators „Maske - Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Der Operator „Mask Entrauschen Luminance (HD)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 0</source>
        <translation>Stellt „Schärfe“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 1</source>
        <translation>Stellt „Qualität“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 2</source>
        <translation>Stellt „Details“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 3</source>
        <translation>Stellt „Maske glätten“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 4</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 5</source>
        <translation>Stellt „Maske invertieren“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 6</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD 7</source>
        <translation>Stellt „Maskierung“ des Operators „Mask Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Der Operator „Mask Schärfen Luminance (HD)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 0</source>
        <translation>Stellt „Stärke“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 1</source>
        <translation>Stellt „Qualität“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 2</source>
        <translation>Stellt „Details“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 3</source>
        <translation>Stellt „Maske glätten“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 4</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 5</source>
        <translation>Stellt „Maske invertieren“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 6</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen 7</source>
        <translation>Stellt „Maskierung“ des Operators „Mask Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Der Operator „Entrauschen Farbwolken“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 0</source>
        <translation>Stellt „Radius“ des Operators „Entrauschen Farbwolken“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 1</source>
        <translation>Stellt „Stärke“ des Operators „Entrauschen Farbwolken“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds 2</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen Farbwolken“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Der Operator „Entrauschen Luminance (UHD)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 0</source>
        <translation>Stellt „Schärfe“ des Operators „Entrauschen Luminance (UHD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 1</source>
        <translation>Stellt „Qualität“ des Operators „Entrauschen Luminance (UHD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD 2</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen Luminance (UHD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Der Operator „Entrauschen (Gap Fill)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 0</source>
        <translation>Stellt „Grenzwert“ des Operators „Entrauschen (Gap Fill)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 1</source>
        <translation>Stellt „Iterationen“ des Operators „Entrauschen (Gap Fill)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 2</source>
        <translation>Stellt „Glätten“ des Operators „Entrauschen (Gap Fill)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill 3</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen (Gap Fill)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Der Operator „Details restaurieren“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 0</source>
        <translation>Stellt „Radius“ des Operators „Details restaurieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 1</source>
        <translation>Stellt „Intensität“ des Operators „Details restaurieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover 2</source>
        <translation>Stellt „Maskierung“ des Operators „Details restaurieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Der Operator „Dither (Floyd Steinberg)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS 0</source>
        <translation>Stellt „Intensität“ des Operators „Dither (Floyd Steinberg)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Der Operator „Entrauschen (Farbe)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 0</source>
        <translation>Stellt „Radius“ des Operators „Entrauschen (Farbe)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 1</source>
        <translation>Stellt „Intensität“ des Operators „Entrauschen (Farbe)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor 2</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen (Farbe)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Der Operator „Entrauschen (Flächen glätten)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 0</source>
        <translation>Stellt „Radius“ des Operators „Entrauschen (Flächen glätten)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 1</source>
        <translation>Stellt „Intensität“ des Operators „Entrauschen (Flächen glätten)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten 2</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen (Flächen glätten)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Der Operator „Entrauschen (Banding)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 0</source>
        <translation>Stellt „Radius“ des Operators „Entrauschen (Banding)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 1</source>
        <translation>Stellt „Intensität“ des Operators „Entrauschen (Banding)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding 2</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen (Banding)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Der Operator „Entrauschen (soften)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 0</source>
        <translation>Stellt „Radius“ des Operators „Entrauschen (soften)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 1</source>
        <translation>Stellt „Konturen“ des Operators „Entrauschen (soften)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 2</source>
        <translation>Stellt „Stärke“ des Operators „Entrauschen (soften)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 3</source>
        <translation>Stellt „Qualität“ des Operators „Entrauschen (soften)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften 4</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen (soften)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Der Operator „Schärfen HD Gradient“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 0</source>
        <translation>Stellt „Radius“ des Operators „Schärfen HD Gradient“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 1</source>
        <translation>Stellt „Konturen“ des Operators „Schärfen HD Gradient“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 2</source>
        <translation>Stellt „Stärke“ des Operators „Schärfen HD Gradient“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 3</source>
        <translation>Stellt „Qualität“ des Operators „Schärfen HD Gradient“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen 4</source>
        <translation>Stellt „Maskierung“ des Operators „Schärfen HD Gradient“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Der Operator „Schärfen Luminance (HD)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 0</source>
        <translation>Stellt „Stärke“ des Operators „Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 1</source>
        <translation>Stellt „Qualität“ des Operators „Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen 2</source>
        <translation>Stellt „Maskierung“ des Operators „Schärfen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Der Operator „Schärfen Luminance (UHD)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 0</source>
        <translation>Stellt „Stärke“ des Operators „Schärfen Luminance (UHD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 1</source>
        <translation>Stellt „Qualität“ des Operators „Schärfen Luminance (UHD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen 2</source>
        <translation>Stellt „Maskierung“ des Operators „Schärfen Luminance (UHD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Der Operator „Entrauschen (Median)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian 0</source>
        <translation>Stellt „Schärfe“ des Operators „Entrauschen (Median)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian 1</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen (Median)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Der Operator „Himmel entrauschen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 0</source>
        <translation>Stellt „Radius“ des Operators „Himmel entrauschen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 1</source>
        <translation>Stellt „Schärfe“ des Operators „Himmel entrauschen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth 2</source>
        <translation>Stellt „Himmelfarbe“ des Operators „Himmel entrauschen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Der Operator „Entrauschen Luminance (HD)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 0</source>
        <translation>Stellt „Schärfe“ des Operators „Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 1</source>
        <translation>Stellt „Qualität“ des Operators „Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD 2</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen Luminance (HD)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Der Operator „Entrauschen Luminance (HD iter)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 0</source>
        <translation>Stellt „Schärfe“ des Operators „Entrauschen Luminance (HD iter)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 1</source>
        <translation>Stellt „Qualität“ des Operators „Entrauschen Luminance (HD iter)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 2</source>
        <translation>Stellt „Iterationen“ des Operators „Entrauschen Luminance (HD iter)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD 3</source>
        <translation>Stellt „Maskierung“ des Operators „Entrauschen Luminance (HD iter)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Der Operator „Erosion“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 0</source>
        <translation>Stellt „Qualität“ des Operators „Erosion“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 1</source>
        <translation>Stellt „Schärfe“ des Operators „Erosion“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode 2</source>
        <translation>Stellt „Maskierung“ des Operators „Erosion“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Der Operator „Dilatation“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 0</source>
        <translation>Stellt „Qualität“ des Operators „Dilatation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 1</source>
        <translation>Stellt „Schärfe“ des Operators „Dilatation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate 2</source>
        <translation>Stellt „Maskierung“ des Operators „Dilatation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Der Operator „Local Contrast (Mask)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 0</source>
        <translation>Stellt „Radius“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 1</source>
        <translation>Stellt „Stärke“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 2</source>
        <translation>Stellt „Details“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 3</source>
        <translation>Stellt „Maske glätten“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 4</source>
        <translation>Stellt „Luminanz addieren“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 5</source>
        <translation>Stellt „Maske invertieren“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 6</source>
        <translation>Stellt „Maske anzeigen“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast 7</source>
        <translation>Stellt „Maskierung“ des Operators „Local Contrast (Mask)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Der Operator „Luminanz Kontrast“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 0</source>
        <translation>Stellt „Stärke“ des Operators „Luminanz Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 1</source>
        <translation>Stellt „Details“ des Operators „Luminanz Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 2</source>
        <translation>Stellt „Helligkeit“ des Operators „Luminanz Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast 3</source>
        <translation>Stellt „Maskierung“ des Operators „Luminanz Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Der Operator „Helligkeit ebnen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 0</source>
        <translation>Stellt „Stärke“ des Operators „Helligkeit ebnen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 1</source>
        <translation>Stellt „Glättung“ des Operators „Helligkeit ebnen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 2</source>
        <translation>Stellt „Helligkeit“ des Operators „Helligkeit ebnen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance 3</source>
        <translation>Stellt „Basisfarbe“ des Operators „Helligkeit ebnen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Der Operator „Nebel reduzieren“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog 0</source>
        <translation>Stellt „Stärke“ des Operators „Nebel reduzieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Der Operator „Spitzlichter wiederherstellen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 0</source>
        <translation>Stellt „Stärke“ des Operators „Spitzlichter wiederherstellen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 1</source>
        <translation>Stellt „Glättung“ des Operators „Spitzlichter wiederherstellen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover 2</source>
        <translation>Stellt „Kontrast“ des Operators „Spitzlichter wiederherstellen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Der Operator „Weiche Details“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 0</source>
        <translation>Stellt „Glättung“ des Operators „Weiche Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 1</source>
        <translation>Stellt „Details“ des Operators „Weiche Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail 2</source>
        <translation>Stellt „Maskierung“ des Operators „Weiche Details“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Der Operator „Helligkeit Kontrast Gamma“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 0</source>
        <translation>Stellt „Helligkeit“ des Operators „Helligkeit Kontrast Gamma“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 1</source>
        <translation>Stellt „Kontrast“ des Operators „Helligkeit Kontrast Gamma“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 2</source>
        <translation>Stellt „Gamma Korrektur“ des Operators „Helligkeit Kontrast Gamma“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools 3</source>
        <translation>Stellt „Maskierung“ des Operators „Helligkeit Kontrast Gamma“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Der Operator „Licht/Schatten anpassen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 0</source>
        <translation>Stellt „Lichter abschneiden“ des Operators „Licht/Schatten anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 1</source>
        <translation>Stellt „Schatten abschneiden“ des Operators „Licht/Schatten anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 2</source>
        <translation>Stellt „Lichter anpassen“ des Operators „Licht/Schatten anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow 3</source>
        <translation>Stellt „Schatten anpassen“ des Operators „Licht/Schatten anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Der Operator „manueller Schwarz/Weißpunkt“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint 0</source>
        <translation>Stellt „Schwarzpunkt“ des Operators „manueller Schwarz/Weißpunkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint 1</source>
        <translation>Stellt „Weißpunkt“ des Operators „manueller Schwarz/Weißpunkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Der Operator „Vignettierung“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 0</source>
        <translation>Stellt „Intensität“ des Operators „Vignettierung“ ein: unter 50 % dunkelt sie den Rand ab, über 50 % hellt sie ihn auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 1</source>
        <translation>Stellt „Schärfe“ des Operators „Vignettierung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 2</source>
        <translation>Stellt „Seitenverhältnis“ des Operators „Vignettierung“ ein: bei 0 % ein Kreis, bei 100 % eine Ellipse in den Proportionen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 3</source>
        <translation>Stellt „Position“ des Operators „Vignettierung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette 4</source>
        <translation>Stellt „Farbton“ des Operators „Vignettierung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Der Operator „Gradationskurve“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange 0</source>
        <translation>Stellt „Gradation“ des Operators „Gradationskurve“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Der Operator „Gradationskurve (logarithm.)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange 0</source>
        <translation>Stellt „Gradation“ des Operators „Gradationskurve (logarithm.)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Der Operator „Tonwerte justieren“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 0</source>
        <translation>Stellt „tiefe Schatten“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 1</source>
        <translation>Stellt „Tiefen“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 2</source>
        <translation>Stellt „Dunkle Töne“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 3</source>
        <translation>Stellt „Mitteltöne“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 4</source>
        <translation>Stellt „Helle Töne“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 5</source>
        <translation>Stellt „Lichter“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 6</source>
        <translation>Stellt „Spitzlichter“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance 7</source>
        <translation>Stellt „helle Lichter“ des Operators „Tonwerte justieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Der Operator „Körnung hinzufügen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 0</source>
        <translation>Stellt „Körnung“ des Operators „Körnung hinzufügen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 1</source>
        <translation>Stellt „Glättung“ des Operators „Körnung hinzufügen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain 2</source>
        <translation>Stellt „Maskierung“ des Operators „Körnung hinzufügen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Der Operator „Fraktales_Korn“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 0</source>
        <translation>Stellt „ISO“ des Operators „Fraktales_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 1</source>
        <translation>Stellt „Zufall“ des Operators „Fraktales_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 2</source>
        <translation>Stellt „Iterationen“ des Operators „Fraktales_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain 3</source>
        <translation>Stellt „Maskierung“ des Operators „Fraktales_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Der Operator „Analoges_Korn“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 0</source>
        <translation>Stellt „Typ“ des Operators „Analoges_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 1</source>
        <translation>Stellt „ISO“ des Operators „Analoges_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 2</source>
        <translation>Stellt „Größe“ des Operators „Analoges_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 3</source>
        <translation>Stellt „Zufall“ des Operators „Analoges_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 4</source>
        <translation>Stellt „Maskierung“ des Operators „Analoges_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain 5</source>
        <translation>Stellt „Farbton“ des Operators „Analoges_Korn“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Der Operator „Local Contrast“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 0</source>
        <translation>Stellt „Radius“ des Operators „Local Contrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 1</source>
        <translation>Stellt „Stärke“ des Operators „Local Contrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast 2</source>
        <translation>Stellt „Maskierung“ des Operators „Local Contrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Der Operator „Weicher Kontrast“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 0</source>
        <translation>Stellt „Glättung“ des Operators „Weicher Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 1</source>
        <translation>Stellt „Stärke“ des Operators „Weicher Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast 2</source>
        <translation>Stellt „Maskierung“ des Operators „Weicher Kontrast“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Der Operator „Farbdynamik“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance 0</source>
        <translation>Stellt „Dynamik“ des Operators „Farbdynamik“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance 1</source>
        <translation>Stellt „Maskierung“ des Operators „Farbdynamik“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Der Operator „Chromatische Korrektur“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 0</source>
        <translation>Stellt „Beugung Grün“ des Operators „Chromatische Korrektur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 1</source>
        <translation>Stellt „Beugung Blau“ des Operators „Chromatische Korrektur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 2</source>
        <translation>Stellt „Beugung Rot“ des Operators „Chromatische Korrektur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 3</source>
        <translation>Stellt „Zoom“ des Operators „Chromatische Korrektur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom 4</source>
        <translation>Stellt „Zentrum“ des Operators „Chromatische Korrektur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Der Operator „RGB Transformation (autom.)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform 0</source>
        <translation>Stellt „Helligkeit“ des Operators „RGB Transformation (autom.)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform 1</source>
        <translation>Stellt „Iterationen“ des Operators „RGB Transformation (autom.)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Der Operator „RGB Transformation“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 0</source>
        <translation>Stellt „Rot Schwarzpunkt“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 1</source>
        <translation>Stellt „Rot Gamma“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 2</source>
        <translation>Stellt „Rot Weißpunkt“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 3</source>
        <translation>Stellt „Grün Schwarzpunkt“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 4</source>
        <translation>Stellt „Grün Gamma“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 5</source>
        <translation>Stellt „Grün Weißpunkt“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 6</source>
        <translation>Stellt „Blau Schwarzpunkt“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 7</source>
        <translation>Stellt „Blau Gamma“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform 8</source>
        <translation>Stellt „Blau Weißpunkt“ des Operators „RGB Transformation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Der Operator „Farbwert kalibrieren“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 0</source>
        <translation>Stellt „Rot“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 1</source>
        <translation>Stellt „Grün“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 2</source>
        <translation>Stellt „Blau“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 3</source>
        <translation>Stellt „Luminanz“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 4</source>
        <translation>Stellt „Glättung“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 5</source>
        <translation>Stellt „Anzeige“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate 6</source>
        <translation>Stellt „Farbton“ des Operators „Farbwert kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Der Operator „Farbton korrigieren“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 0</source>
        <translation>Stellt „Farbton“ des Operators „Farbton korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 1</source>
        <translation>Stellt „Sättigung“ des Operators „Farbton korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 2</source>
        <translation>Stellt „Belichtung“ des Operators „Farbton korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 3</source>
        <translation>Stellt „Toleranz“ des Operators „Farbton korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL 4</source>
        <translation>Stellt „Farbe“ des Operators „Farbton korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Der Operator „Farbkanal Sigmoid“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 0</source>
        <translation>Stellt „Rotwert“ des Operators „Farbkanal Sigmoid“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 1</source>
        <translation>Stellt „Rot Breite“ des Operators „Farbkanal Sigmoid“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 2</source>
        <translation>Stellt „Grünwert“ des Operators „Farbkanal Sigmoid“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 3</source>
        <translation>Stellt „Grün Breite“ des Operators „Farbkanal Sigmoid“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 4</source>
        <translation>Stellt „Blauwert“ des Operators „Farbkanal Sigmoid“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor 5</source>
        <translation>Stellt „Blau Breite“ des Operators „Farbkanal Sigmoid“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Der Operator „Chrominanz ausgleichen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 0</source>
        <translation>Stellt „Stärke“ des Operators „Chrominanz ausgleichen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 1</source>
        <translation>Stellt „Iterationen“ des Operators „Chrominanz ausgleichen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma 2</source>
        <translation>Stellt „Maskierung“ des Operators „Chrominanz ausgleichen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Der Operator „Farbkanal Gradation“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 0</source>
        <translation>Stellt „Rot“ des Operators „Farbkanal Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 1</source>
        <translation>Stellt „Grün“ des Operators „Farbkanal Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation 2</source>
        <translation>Stellt „Blau“ des Operators „Farbkanal Gradation“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Der Operator „Farbkanal Gradation (logarithm.)“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 0</source>
        <translation>Stellt „Rot“ des Operators „Farbkanal Gradation (logarithm.)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 1</source>
        <translation>Stellt „Grün“ des Operators „Farbkanal Gradation (logarithm.)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation 2</source>
        <translation>Stellt „Blau“ des Operators „Farbkanal Gradation (logarithm.)“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Der Operator „Farbkanäle mischen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 0</source>
        <translation>Stellt „Rot-Grün“ des Operators „Farbkanäle mischen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 1</source>
        <translation>Stellt „Rot-Blau“ des Operators „Farbkanäle mischen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange 2</source>
        <translation>Stellt „Grün-Blau“ des Operators „Farbkanäle mischen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Der Operator „chromatische Aberrationen korrigieren“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration 0</source>
        <translation>Stellt „Radius“ des Operators „chromatische Aberrationen korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration 1</source>
        <translation>Stellt „Schärfe“ des Operators „chromatische Aberrationen korrigieren“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Der Operator „Farbleuchtkraft“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity 0</source>
        <translation>Stellt „Stärke“ des Operators „Farbleuchtkraft“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity 1</source>
        <translation>Stellt „Maskierung“ des Operators „Farbleuchtkraft“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Der Operator „Farbtemperatur“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature 0</source>
        <translation>Stellt „Temperatur“ des Operators „Farbtemperatur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature 1</source>
        <translation>Stellt „Maskierung“ des Operators „Farbtemperatur“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Der Operator „Farbton Sättigung Belichtung“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 0</source>
        <translation>Stellt „Farbton“ des Operators „Farbton Sättigung Belichtung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 1</source>
        <translation>Stellt „Sättigung“ des Operators „Farbton Sättigung Belichtung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 2</source>
        <translation>Stellt „Belichtung“ des Operators „Farbton Sättigung Belichtung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL 3</source>
        <translation>Stellt „Maskierung“ des Operators „Farbton Sättigung Belichtung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Der Operator „Farbtöne anpassen“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 0</source>
        <translation>Stellt „Rot“ des Operators „Farbtöne anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 1</source>
        <translation>Stellt „Gelb“ des Operators „Farbtöne anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 2</source>
        <translation>Stellt „Grün“ des Operators „Farbtöne anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 3</source>
        <translation>Stellt „Cyan“ des Operators „Farbtöne anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 4</source>
        <translation>Stellt „Blau“ des Operators „Farbtöne anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift 5</source>
        <translation>Stellt „Violett“ des Operators „Farbtöne anpassen“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Der Operator „Farbtöne belichten“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 0</source>
        <translation>Stellt „Rot“ des Operators „Farbtöne belichten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 1</source>
        <translation>Stellt „Gelb“ des Operators „Farbtöne belichten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 2</source>
        <translation>Stellt „Grün“ des Operators „Farbtöne belichten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 3</source>
        <translation>Stellt „Cyan“ des Operators „Farbtöne belichten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 4</source>
        <translation>Stellt „Blau“ des Operators „Farbtöne belichten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose 5</source>
        <translation>Stellt „Violett“ des Operators „Farbtöne belichten“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Der Operator „Licht/Schatten färben“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow 0</source>
        <translation>Stellt „Lichter färben“ des Operators „Licht/Schatten färben“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow 1</source>
        <translation>Stellt „Schatten färben“ des Operators „Licht/Schatten färben“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Der Operator „manueller Weißabgleich“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance 0</source>
        <translation>Stellt „Farbe“ des Operators „manueller Weißabgleich“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Der Operator „Farbbalance“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 0</source>
        <translation>Stellt „Cyan-Rot“ des Operators „Farbbalance“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 1</source>
        <translation>Stellt „Magenta-Grün“ des Operators „Farbbalance“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance 2</source>
        <translation>Stellt „Gelb-Blau“ des Operators „Farbbalance“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Der Operator „Farbpalette“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 0</source>
        <translation>Stellt „Rot“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 1</source>
        <translation>Stellt „Orange“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 2</source>
        <translation>Stellt „Gelb“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 3</source>
        <translation>Stellt „Grün“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 4</source>
        <translation>Stellt „Himmelblau“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 5</source>
        <translation>Stellt „Königsblau“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 6</source>
        <translation>Stellt „Lila“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette 7</source>
        <translation>Stellt „Magenta“ des Operators „Farbpalette“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Der Operator „manueller RGB-Punkt“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 0</source>
        <translation>Stellt „Dunkelrot“ des Operators „manueller RGB-Punkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 1</source>
        <translation>Stellt „Hellrot“ des Operators „manueller RGB-Punkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 2</source>
        <translation>Stellt „Dunkelgrün“ des Operators „manueller RGB-Punkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 3</source>
        <translation>Stellt „Hellgrün“ des Operators „manueller RGB-Punkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 4</source>
        <translation>Stellt „Dunkelblau“ des Operators „manueller RGB-Punkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint 5</source>
        <translation>Stellt „Hellblau“ des Operators „manueller RGB-Punkt“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Der Operator „kantenerhaltende Weichzeichnung“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 0</source>
        <translation>Stellt „Radius“ des Operators „kantenerhaltende Weichzeichnung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 1</source>
        <translation>Stellt „Schärfe“ des Operators „kantenerhaltende Weichzeichnung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth 2</source>
        <translation>Stellt „Maskierung“ des Operators „kantenerhaltende Weichzeichnung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Der Operator „Farbton Weichzeichnung“ wirkt in der Reihenfolge des Stapels auf das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 0</source>
        <translation>Stellt „Radius“ des Operators „Farbton Weichzeichnung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 1</source>
        <translation>Stellt „Schärfe“ des Operators „Farbton Weichzeichnung“ ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth 2</source>
        <translation>Stellt „Farbton“ des Operators „Farbton Weichzeichnung“ ein.</translation>
    </message>
    <message>
        <source>tooltip layer mode</source>
        <translation>Wie das Ergebnis des Operators mit dem Bild darunter verrechnet wird, und mit welcher Deckkraft.</translation>
    </message>
    <message>
        <source>tooltip geometry</source>
        <translation>Beschränkt den Operator auf Bereiche des Bildes.</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Farbe im Bild aufnehmen: mit der linken Maustaste ins Bild klicken, beliebig oft; eine Taste oder ein Klick anderswo beendet die Aufnahme.</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild wählen: mit der linken Maustaste ins Bild klicken; eine Taste oder ein Klick anderswo beendet die Auswahl.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage für Kurven kopieren.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage für Kurven einfügen.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden.</translation>
    </message>
    <message>
        <source>Kurvendatei</source>
        <translation>Kurvendatei</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>eigene Kurve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>strecken</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>überstrecken</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>eigene Kurve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>überall gleich</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>gleichmäßig ansteigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Mitte betont</translation>
    </message>
</context>
</TS>
