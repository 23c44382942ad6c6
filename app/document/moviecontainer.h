// The before-and-after movie: fourteen finished JPEG frames of 800 x 600
// packed unchanged into a QuickTime container of the Motion-JPEG kind
// ("jpeg" samples), one video track of fourteen samples in one chunk.
//
// The container is written byte by byte here: "ftyp", "wide", "mdat" with the
// frames in order, then "moov" (736 bytes) with the frame sizes in "stsz".
// With T the frames' total size the file is exactly T + 772 bytes long.
#ifndef TAVINOR_APP_DOCUMENT_MOVIECONTAINER_H
#define TAVINOR_APP_DOCUMENT_MOVIECONTAINER_H

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

namespace Movie {

constexpr int iFRAMES = 14;
constexpr int iFRAME_WIDTH = 800;
constexpr int iFRAME_HEIGHT = 600;

// The picture size inside the 800 x 600 frame for a w x h image (single
// precision, truncated): widthOption > 0 asks for that width (at most 800),
// otherwise 800; the height then follows the aspect and is limited to 600.
// An empty size for a non-positive image size.
QSize OutputSize(int imageWidth, int imageHeight, int widthOption);

// The whole movie for the frames in order (a missing frame counts as empty);
// more than fourteen frames are ignored.
QByteArray BuildContainer(const QList<QByteArray> &frames);

// Writes BuildContainer(frames) to path through a temporary file and a
// rename; false with *error set when the file cannot be written (an older
// file of that name is then left intact).
bool WriteContainer(const QString &path, const QList<QByteArray> &frames, QString *error = nullptr);

// The chosen name with ".mov" appended unless it already ends so (any case).
QString MoviePath(const QString &chosen);

} // namespace Movie

#endif
