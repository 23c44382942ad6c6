// Small files for the batch tests: raw bytes and uniform grey pictures
// (the format from the file name's ending).
#ifndef TAVINOR_TESTS_BATCHFILES_H
#define TAVINOR_TESTS_BATCHFILES_H

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writePicture(const QString &path, int w, int h, int shade = 120)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(shade, shade, shade));
    const bool camera = path.endsWith(QLatin1String(".CR2"));
    ASSERT_TRUE(image.save(path, camera ? "JPG" : nullptr));
}

#endif
