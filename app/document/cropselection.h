// A crop as the geometry and result-writing code needs it: the relative
// selection, the aspect ratio to keep and the caption to burn in. The crop
// dialog's own record converts to it.
#ifndef TAVINOR_CROPSELECTION_H
#define TAVINOR_CROPSELECTION_H

#include <QString>

#include <functional>

class QPainter;

struct SCropSelection {
    // Relative to the image, each 0..1.
    float fLeft = 0.0f;
    float fTop = 0.0f;
    float fRight = 1.0f;
    float fBottom = 1.0f;
    // Width : height to keep; 0 or less is a free ratio.
    float fAspectRatio = -1.0f;
    // Caption (empty for none), drawn by drawCaption in white onto a black
    // picture of the crop's size.
    QString strText;
    bool bTextBackground = false;
    std::function<void(QPainter &painter)> drawCaption;

    // Something to do: a part of the picture chosen or a caption given.
    bool IsUsed() const
    {
        return fLeft > 0.0f || fTop > 0.0f || fRight < 1.0f || fBottom < 1.0f || !strText.isEmpty();
    }
};

#endif
