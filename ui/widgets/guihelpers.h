// Free functions that the editors, labels and tool windows share: reading
// mouse buttons, sizing and spacing controls, painting overlays on images,
// shortening, translating and formatting texts, copying folders and filling
// image buffers with a checkerboard.
//
// The overlay painters draw in the painter's current pen and brush. The
// shadowed forms first draw the same shape one pixel down and to the right in
// a shadow pen (a copy of the current pen in dark grey 0x2E2E2E, given the
// width passed when that is above 0; -1 keeps the pen's own width), so that a
// thin overlay stays visible on light and dark picture content alike. Every
// shadowed painter, both rectangle painters and the polygon painter leave the
// painter's state as they found it.
//
// The painters and text functions belong to the GUI thread; the buffer and
// file functions hold no state and run anywhere.
#ifndef TAVINOR_UI_WIDGETS_GUIHELPERS_H
#define TAVINOR_UI_WIDGETS_GUIHELPERS_H

#include "ui/widgets/helpertypes.h"

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdarg>
#include <cstddef>

class QFont;
class QGridLayout;
class QHBoxLayout;
class QImage;
class QPainter;
class QPixmap;
class QVBoxLayout;

namespace GUI {

// The style sheet of the search fields above the catalogue and preset lists,
// with the colour scheme's tokens still in it (the main window replaces them).
extern const char *const kFilterSearchFieldStyle;

// --- mouse buttons, pixmaps and control sizes --------------------------------

// The left button acts, the right one opens context menus.
bool IsActionButton(Qt::MouseButton button);
bool IsContextButton(Qt::MouseButton button);
bool IsActionButtonPressed(Qt::MouseButtons buttons);
bool IsContextButtonPressed(Qt::MouseButtons buttons);

// Not null and holding a picture.
bool IsPixmapValid(const QPixmap *pixmap);

// h * 1.3 and w * 1.3 + 6, rounded in single precision.
int AdjustHeight(int h);
int AdjustWidth(int w);
// Spacing 20 for grids and rows, 4 for columns. A null layout is left alone.
void AdjustLayout(QGridLayout *layout);
void AdjustLayout(QHBoxLayout *layout);
void AdjustLayout(QVBoxLayout *layout);

// --- overlay painters --------------------------------------------------------

// An X of two diagonals of length size through the centre (rounded to whole
// pixels).
void DrawCross(QPainter &painter, const QPointF &centre, float size);
// An upright cross: a horizontal and a vertical line of length size.
void DrawCross2(QPainter &painter, const QPointF &centre, float size);
// The ellipse covering the pixels centre.x - rx .. centre.x + rx and
// centre.y - ry .. centre.y + ry; nothing when a radius is below 1.
void DrawEllipse(QPainter &painter, const QPoint &centre, int rx, int ry);
void DrawEllipse(QPainter &painter, const QPoint &centre, int r);
// The arc of the circle DrawEllipse(centre, r) draws, from start degrees over
// span degrees (counter-clockwise for a positive span, 0 at three o'clock);
// nothing when r < 1.
void DrawArc(QPainter &painter, const QPoint &centre, int r, int start, int span);
// The one-pixel outline of exactly the rectangle's pixels in colour, filled
// with the current brush; nothing for an invalid rectangle.
void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &colour);
// A bevel frame: right and bottom edges in b, then top and left edges in a,
// so that the top-right and bottom-left corners end in a.
void DrawRectangle(QPainter &painter, const QRect &rect, const QColor &a, const QColor &b);
// The polygon's outline in the current pen over a fill in the current brush
// that sits one pixel inside the outline on the upper and left sides (odd-even
// rule); nothing for count 0.
void DrawPolygon(QPainter &painter, const QPoint *points, unsigned int count);

void DrawShadowedCross(QPainter &painter, const QPointF &centre, float size, int width);
void DrawShadowedCross2(QPainter &painter, const QPointF &centre, float size, int width);
void DrawShadowedEllipse(QPainter &painter, const QPoint &centre, int r, int width);
void DrawShadowedArc(QPainter &painter, const QPoint &centre, int r, int start, int span, int width);
// The arc in the rectangle (Qt's arc geometry), start and span in degrees.
void DrawShadowedArc(QPainter &painter, const QRect &rect, int start, int span, int width);
void DrawShadowedLine(QPainter &painter, const QLine &line, int width);
// The text with its baseline starting at (x, y); the pen width is kept.
void DrawShadowedText(QPainter &painter, int x, int y, const QString &text);

// --- texts -------------------------------------------------------------------

// The text shortened in its middle to n characters: the text itself when it
// is not longer, empty for n <= 1, else the first n / 2 characters, the
// separator and the last n - n / 2 characters.
QString SplitString(const QString &text, const QString &separator, int n);
// The longest middle-shortened form of the text (SplitString) that is at most
// width minus two average character widths wide in font; empty when nothing
// fits.
QString TruncateString(const QString &text, const QString &separator, const QFont &font, int width);
// The text cut at every separator (empty parts kept), each part translated in
// the context, the translations joined with joiner. Empty when the context,
// the text or the separator is empty.
QString TranslateString(const QString &context, const QString &text, const QString &separator,
                        const QString &joiner);
// "512 MB", "1.5 GB": megabytes below 1000 MB, gigabytes above, one decimal
// at most.
QString CreateMemorySizeString(quint64 bytes);

} // namespace GUI

namespace Helper {

// --- image buffers -----------------------------------------------------------

// Paints an n by n checkerboard over the image, top-left cell in a, writing
// alpha as well. Cells are the longer side / n but at least 16 pixels, so a
// small image shows fewer cells. False, with nothing drawn, for a null image,
// n < 1, an invalid colour or an image no painter can open.
bool DrawCheckerboard(QImage &image, int n, const QColor &a, const QColor &b);
// Every 0xAARRGGBB source pixel becomes three 16-bit samples R, G, B
// (each byte repeated); alpha is dropped. Nothing for a null pointer.
void ConvertRGB888toRGB48(const CSize &size, unsigned short *destination, const unsigned int *source);
// The grey checkerboard of a 16-bit RGB buffer (24 cells, dark 0x585858 in the
// top-left corner, light 0xA8A8A8) written as width * height * 3 samples.
// False, with the samples untouched, for an empty size, a null pointer or a
// size too large for a picture.
bool FillRGB48Checkerboard(const CSize &size, unsigned short *samples);

// --- formatted output --------------------------------------------------------

// std::snprintf into buffer (at most size bytes with the closing zero) and its
// va_list form; the result is the standard one (-1 for a null format or a null
// buffer with a size).
int StrPrintF(char *buffer, std::size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
int StrPrintFV(char *buffer, std::size_t size, const char *format, va_list args)
    __attribute__((format(printf, 3, 0)));

// --- files and threads -------------------------------------------------------

// Copies a file or a whole folder tree; true on success.
// - A folder: the destination folder is made inside its existing parent
//   (kept when it exists), then every entry (hidden ones included) is copied
//   in turn; the first failure ends the copy with false and leaves what was
//   copied. A destination inside the source is refused.
// - A file onto an existing one: without bOverwrite nothing happens (true);
//   with it the copy goes to a temporary file beside the target, which then
//   replaces the target, so a failed copy leaves the old target intact.
// - Symbolic links inside a folder are recreated with the same target,
//   never followed (the source path itself is followed). Pipes, sockets and
//   devices are not copied: they answer false.
bool CopyPath(const QString &source, const QString &destination, bool bOverwrite);

class CSleep
{
public:
    // Blocks the calling thread.
    static void msleep(unsigned long ms);
};

// Per-user application data has no folder of its own here: the empty text.
QString GetAppDataPath();

} // namespace Helper

#endif
