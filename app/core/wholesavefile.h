// A QSaveFile that commits only a file written whole. QSaveFile keeps small
// writes in a buffer, loses the error of writing it out later and then
// commits the cut-off file of a full disk; it also commits after a write that
// went only part of the way. This one writes unbuffered and refuses the
// commit (the old file stays) after any write that fell short.
#ifndef TAVINOR_WHOLESAVEFILE_H
#define TAVINOR_WHOLESAVEFILE_H

#include <QSaveFile>

class WholeSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    bool open(OpenMode mode) override { return QSaveFile::open(mode | QIODevice::Unbuffered); }

    // Hides QSaveFile::commit: call it through this type.
    bool commit()
    {
        if (m_bShort) {
            cancelWriting();
            QSaveFile::commit(); // removes the temporary file
            return false;
        }
        return QSaveFile::commit();
    }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = QSaveFile::writeData(data, length);
        if (written != length)
            m_bShort = true;
        return written;
    }

private:
    bool m_bShort = false;
};

#endif
