// The buffer files of project participants (masks and images of the
// selective painter), written or read all at once, one worker job per file.
// A file holds the buffer's bytes, or while the engine's buffer compression
// is on the qCompress form (a 4-byte big-endian length, then a zlib stream);
// it is written through a temporary file and replaced as a whole.
#ifndef TAVINOR_DOCUMENT_BUFFERFILES_H
#define TAVINOR_DOCUMENT_BUFFERFILES_H

#include <QString>

namespace BufferFiles {

// count entries of five parallel lists; an entry with a null buffer is
// skipped. 0 when every file was written (read completely), 1 when one was
// not, -2 when a list pointer is null (nothing touched). Writes the
// diagnostic line "<name> - Error:<result> - Time: <ms> ms".
int Save(int count, QString *paths, unsigned char **buffers, int *widths, int *heights, int *bytesPerPixel);
int Load(int count, QString *paths, unsigned char **buffers, int *widths, int *heights, int *bytesPerPixel);

} // namespace BufferFiles

#endif
