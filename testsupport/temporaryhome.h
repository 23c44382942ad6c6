// HOME pointed at a fresh temporary folder for the lifetime of the object, so
// that per-user files are written there; the old HOME comes back afterwards.
#ifndef TAVINOR_TESTSUPPORT_TEMPORARYHOME_H
#define TAVINOR_TESTSUPPORT_TEMPORARYHOME_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TemporaryHome
{
public:
    TemporaryHome() : m_savedHome(qgetenv("HOME"))
    {
        if (m_folder.isValid())
            qputenv("HOME", QFile::encodeName(m_folder.path()));
    }
    ~TemporaryHome() { qputenv("HOME", m_savedHome); }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedHome;
};

#endif
